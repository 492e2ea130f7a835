// The parts of the room-by-room loads that rooms take from elsewhere: the
// people, kitchen and laundry gains (ROOMGAIN) and the foundations' design
// loads shared among the rooms standing on them (FNDROOM).
#pragma once

#include <cstdint>

#include "core/calc/rooms/foundation_design_loads.h"

namespace ovt {

// ROOMGAIN: people gain to the living rooms (else the dining rooms, else
// room 1), the kitchen gain to the kitchens (else room 1), the laundry gain
// to the room or basement GenDes(128..129) names; basements count by their
// room kind iFndatn(k, 5). W.
void ROOMGAIN(bool temporaryRoom, float people, float kitchen, float laundry);

// FNDROOM: adds each foundation's share of design loss and gain, by floor
// area, into the rooms on it (ROOMFL, ROOMFG, ROOMHL, ROOMHG). With real
// rooms, a slab or crawl space that no room stands on (messages 1554,
// 1555), or a basement whose rooms carry a loss without any room on it
// (1556), adds one to `status` each and nothing is shared. The temporary
// room takes every foundation whole.
void FNDROOM(const FoundationDesignLoads& W, bool temporaryRoom, int32_t& status);

}  // namespace ovt
