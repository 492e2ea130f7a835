// WGAINF: the design cooling gain of one window per m2 of glazing, from a
// table of design gains by glass group, design dry-bulb temperature and
// orientation, corrected for the window's own solar value and resistance,
// its tilt and the latitude.
#pragma once

#include <cstdint>
#include <string_view>

namespace ovt {

// code: the 6-character window code (its first digit gives the glass
// group); group: the window group 1..8 (orientation, S first, clockwise to
// SW); tilt in degrees from horizontal; rsi: raised to 0.05 in place when
// lower; solar: the window's solar value. W/m2.
float WGAINF(std::string_view code, int32_t group, float tilt, float& rsi, float solar);

// The daily temperature range of the cooling design month GenDes(12), C;
// 0 with a diagnostic when the month is not 1..12.
float coolingMonthRange();

}  // namespace ovt
