// WINLST: the calculation window list of one wall group of the house.
//
// The group's windows with an area are packed to the front of the group's
// window table (with their placement), each gets its RSI and SHGC from its
// code, and the group's area, average RSI and covering resistance are
// formed. A window in a foundation or pony wall, or in a door of one, counts
// toward the house's door and special-opening conductances GenDat(17),
// GenDat(18) instead of the group.
#pragma once

#include <cstdint>

namespace ovt {

// group 1..8 in; on a run the user abandons after alert 145 it becomes minus
// the number of the failing window. units 0: sizes in feet and R-values,
// otherwise metres and RSI. mode nonzero for a calculation (tilt
// interpolation, alerts and window kinds), 0 for a plain listing.
void WINLST(int32_t& group, int32_t units, int32_t mode);

// The tilt of a window in degrees from horizontal (0) to vertical (90) from
// its entered value: up to 180 a tilt, snapped to 90 within 1 degree of
// vertical and to 0 within 1 degree of 0 or 180; above 180 a kind code (182
// horizontal, 183 the slope of its host ceiling, given in degrees, any other
// vertical).
float windowTiltDegrees(float value, float hostCeilingSlope);

}  // namespace ovt
