// The design heat loss and gain of the foundations for the room-by-room
// loads: slabs and crawl spaces here, basements through the basement design
// routine, summed by class into the house record (GenDat(106..108) losses
// and GenDat(110..112) gains of basements, crawl spaces and slabs).
#pragma once

#include <cstdint>

#include "core/records/fields.h"

namespace ovt {

// W(k, 1) the design loss of foundation k, W(k, 2) its design gain
// (negative: heat flowing out of the house), W(k, 3) the part of a
// basement's loss its rooms carry. W.
using FoundationDesignLoads = Array<float, 24, 3>;

// FND_Design_Heat_Loss: every foundation of the house into W and the class
// sums.
void FND_Design_Heat_Loss(FoundationDesignLoads& W);

// SLABDHL: slab k from its edge and ground conductances (rFndatn(k, 10),
// (k, 11)) over its exposed share of perimeter.
void SLABDHL(int32_t k, FoundationDesignLoads& W, bool trace);

// CRAWLDHL: crawl space k from the balance temperature of the space between
// the floor above, its walls and windows, its air change and the ground; a
// heated crawl space ("H") is held at 15 C at least. Writes the heater load
// rFndatn(k, 39), floor loss rFndatn(k, 43) and gain rFndatn(k, 44).
void CRAWLDHL(int32_t k, FoundationDesignLoads& W, bool trace);

}  // namespace ovt
