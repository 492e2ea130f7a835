// The attached garage: its manager, run after each pass of the building heat
// balance, and the check that validates the garage record GARAGEDAT /
// GARAGEDATC, packs its item lists, and forms net areas, resistances and
// window values. The check borrows the house's placement table (ATTACH),
// the main-wall opening lists and the opening-size lists of ROOMDAT and
// gives them back as they were on every path out.
#pragma once

#include <cstdint>

#include "core/export.h"

// status 0 on success; op 0 runs nothing.
OVT_API void GARAGE_MANAGER(const int32_t& op, int32_t& status);
// status 0 when the garage is valid; otherwise the alert number of the
// problem, 2 for areas that do not add up, or minus the number of a window
// without usable values.
OVT_API void GARAGE_CHECK(int32_t& status);
// The windows of orientation `group` (1..8): packed, every value of a window
// (and its row of the placement table ATTACH) moving together, with their
// tilt, resistance and solar coefficient. metric 0: sizes in feet and R-values.
// check nonzero: tilted windows interpolated and unusable values alerted,
// `group` becoming minus the failing window's number.
OVT_API void GARAGE_WINDOWS(int32_t& group, const int32_t& metric, const int32_t& check);
