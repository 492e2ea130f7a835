// Calendar dates and Julian day numbers (1 January 2000 is 2451545), and the
// length of a month. Dates are Gregorian.
#pragma once

#include <cstdint>

#include "core/export.h"

// op 1: dayno from year, month, day; op 2: year, month, day from dayno; any
// other op does nothing. Conversions within the month of the previous op-1
// call are counted from it.
OVT_API void JGDATE(const int32_t& op, int32_t& dayno, int32_t& year, int32_t& month,
                    int32_t& day);

// Days in the month (1-12) of the year.
OVT_API int32_t NDOM(const int32_t& year, const int32_t& month);
