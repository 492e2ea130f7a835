// The holds a house file's readers run on what they read, gathered so that
// the save runs the same holds on the house it is about to write: a value
// the reader would refuse stops the save, and no file is written that
// never opens again.
#pragma once

#include <cstdint>

#include "core/house/house_refusal.h"

namespace ovt::house {

// The meters, the components' construction codes and the values of the
// detailed house, which every reader holds once the whole file is read.
// True when they hold; otherwise a box names the file and the field, and
// status becomes the refusal's status.
bool detailedHouseHolds(int32_t& status, HouseCheck check = HouseCheck::Reading);

// Every hold the current edition's reader runs on what the save writes: the
// quick-entry model with its case images and upgrade measures when the file
// carries it, then the detailed house. True when the house may be saved;
// otherwise a box names the file, the field and its value, says nothing was
// written, and status becomes the refusal's status.
bool savedHouseHolds(int32_t& status);

}  // namespace ovt::house
