// The daily outdoor temperature series of a reconciliation: for each year,
// in ascending order, the daily temperatures of a temperature file (GetTmp)
// or synthetic ones made from the station's monthly means (SynTmp), kept as
// the running sum TMPCUM of MCP001, so that the mean of days d1+1..d2 is
// (TMPCUM(d2) - TMPCUM(d1)) / (d2 - d1).
//
// Both routines append to one series: one running sum (double) and one day
// counter, restarted when the year's position is 1. The series never passes
// the 1463 entries of TMPCUM.
//
// A temperature file: a header "(4I5,A40)" (first year, first month, last
// year, last month, description), then per month a line "(4I5,A40)" (year,
// month, days of the month) and its daily values "(11F7.2)", eleven a line.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt {

// The running sum at day k of the series: 0 for k < 1, and the last entry
// of TMPCUM for a k past it.
float temperatureSumAt(int32_t k);

}  // namespace ovt

// unit: the unit to read on (left open for the caller to close); k: year
// slot 1..4; file256: the file's path; status: in, the year's position
// among the reconciliation's years (1 restarts the series), out 0 when the
// year was added, else unchanged; diag: nonzero for diagnostic lines.
OVT_API void GetTmp(const int32_t& unit, const int32_t& k, const char* file256, int32_t& status,
                    const int32_t& diag);

// Synthetic daily temperatures of `year` for slot k from the monthly means
// MONTMP of the station loaded: from 0.05 below each month's mean rising by
// 0.1 over the month. name256 is only shown in the diagnostic line.
OVT_API void SynTmp(const int32_t& k, const int32_t& year, const char* name256, int32_t& status,
                    const int32_t& diag);
