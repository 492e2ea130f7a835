// The meters a house file brings (METER01), checked against what the
// utility data forms take (core/records/meter_limits.h): fuel, units and
// type within their lists (a meter with readings has a type), and each
// reading a value from 0 to the highest a register holds, dated from 1950
// to the end of the current year. A reading the walk of a meter would turn
// into an overflowing day count or an amount no house uses is never read.
#pragma once

#include <cstdint>

#include "core/house/house_refusal.h"

namespace ovt::house {

// True when the meters hold; otherwise a box names the house file in
// HFILE1 and the field, and status becomes kMeterRefused.
bool metersHold(int32_t& status, HouseCheck check = HouseCheck::Reading);

}  // namespace ovt::house
