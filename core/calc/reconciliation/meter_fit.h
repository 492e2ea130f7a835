// The temperature fit of a merged meter and its corrections (MetCor): the
// mean daily consumption of each reading interval inside the temperature
// series regressed on the interval's mean daily temperature, a floor at the
// lowest interval rate, and per interval the ratio of the measured amount
// to the model's. MetFitDoc stores the fit and writes MeterFit.Doc.
//
// A point dated on or before the start of its interval (a repeated date, or
// dates out of order) opens no interval of its own: its consumption goes to
// the next interval, in the fit and in the corrections alike. An interval
// whose model predicts nothing above 0 keeps the factor 1.
#pragma once

#include <cstdint>

#include "core/export.h"

// FITOK(s) = 1 when merged meter s was fitted; verbose nonzero writes
// Cmeter.Doc.
OVT_API void MetCor(const int32_t& s, const int32_t& verbose);

// Stores the fit of merged meter s over its n intervals (day1 the date that
// starts the first, days(i) the end of interval i, x and y their mean daily
// temperature and consumption, stats REGSUM's) and writes MeterFit.Doc
// headed by title80.
OVT_API void MetFitDoc(const int32_t& s, const int32_t& n, const int32_t& day1, const int32_t* days,
                       const float* x, const float* y, const float* stats, const char* title80);
