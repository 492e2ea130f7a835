// The values of the detailed house that no house builder form holds as the
// house is read: the daily base load, which the calculation adds to every
// month's electricity as it stands (-1,000 kWh a day gave a negative total),
// and the room counts the ventilation capacity adds up.
#pragma once

#include <cstdint>

#include "core/house/house_refusal.h"

namespace ovt::house {

// True when the house's values hold; otherwise a box names the house file
// in HFILE1, the value and its range, and status becomes kHouseValueRefused.
bool houseValuesHold(int32_t& status, HouseCheck check = HouseCheck::Reading);

}  // namespace ovt::house
