// The comparison of the metered months with the calculated ones (MetPlt op
// 1): the merged meters' monthly rates summed, the calculated consumption of
// the same months turned into the meters' units per day (FUECNV), and their
// statistics; and the chart of the two series (MetPlt op 2, PltMtr).
#pragma once

#include <cstdint>

#include "core/export.h"

// The factor from calculated consumption (kWh of electricity, MJ of the
// other fuels) to units code `units` (1..11) of fuel type `fuel` (1..5); -1
// where the pair has no factor, and for codes outside the table.
OVT_API float FUECNV(const int32_t& fuel, const int32_t& units);

// op 1 compares the months of fuel type `fuel`; any other op draws the chart
// of the last comparison. show nonzero routes the comparison's title line.
OVT_API void MetPlt(const int32_t& op, const int32_t& fuel, const int32_t& show);

// The monthly chart of the months m1/y1 .. m2/y2: the metered rates as
// markers, the calculated ones as a line, with the title, the y-axis title
// and the subtitle (70, 70 and 24 characters). status 0.
OVT_API void PltMtr(const int32_t& y1, const int32_t& m1, const int32_t& y2, const int32_t& m2, const float* metered,
                    const float* calculated, const char* title70, const char* ytitle70, const char* subtitle24,
                    int32_t& status);

// The same months as calculated against metered: one marker a month and the
// 1:1 line (a layout the reconciliation itself does not draw).
OVT_API void PltMtr2(const int32_t& y1, const int32_t& m1, const int32_t& y2, const int32_t& m2, const float* metered,
                     const float* calculated, const char* title70, const char* ytitle70, const char* subtitle24,
                     int32_t& status);

// The fit of merged meter s over its n intervals, as MetFitDoc receives it
// (day1 the start of the first interval, days(i) the end of interval i, x
// and y their mean temperature and consumption a day, stats REGSUM's), on
// two pages: the rates against the temperature with the fitted line, then
// the measured and the model's rates against the dates (a layout the
// reconciliation itself does not draw).
OVT_API void PltMtr3(const int32_t& s, const int32_t& n, const int32_t& day1, const int32_t* days, const float* x,
                     const float* y, const float* stats);
