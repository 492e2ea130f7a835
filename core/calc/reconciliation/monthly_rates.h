// Calendar-month rates of the fitted merged meters (MetWin) over one common
// comparison window: each meter's cumulative consumption advanced day by
// day with its temperature model times the correction factor of the reading
// interval the day lies in (MTRADV), so it meets every reading exactly; the
// month-end values, differenced and divided by the month's days, are
// MONRAT. The window runs from the month after the latest first reading (or
// the start of the temperature data) to the month before the earliest last
// reading (or its end).
#pragma once

#include <cstdint>

#include "core/export.h"

// status 0 when the window holds at least one day and the rates were made,
// 1 otherwise; verbose nonzero writes Imeter.Doc.
OVT_API void MetWin(int32_t& status, const int32_t& verbose);

// Advances value, merged meter s's consumption at the end of day1, to the
// end of day2; j is the corrected point that ends the interval holding day
// day1 + 1, moved on as days pass corrected points. Sets AVGCOR.
OVT_API void MTRADV(const int32_t& s, const int32_t& verbose, int32_t& j, const int32_t& day1, const int32_t& day2,
                    float& value);
