// The case runs of the quick-entry house: LV8IMPORT loads a house and makes
// its base or upgrade case working (checked, generated and, when asked,
// calculated); LVFUN calculates the working case keeping the house data as
// they were, runs the energy savings calculator and resets it.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt {

inline constexpr int32_t LV8IMPORT_LOAD = 1;      // status 1 loaded, 2 with an upgrade case, 0 not loaded
inline constexpr int32_t LV8IMPORT_BASECALC = 2;  // base case working, checked, generated, calculated
inline constexpr int32_t LV8IMPORT_UPGCALC = 3;   // the same for the upgrade case
inline constexpr int32_t LV8IMPORT_BASE = 4;      // as 2 without the calculation
inline constexpr int32_t LV8IMPORT_UPG = 5;       // as 3 without the calculation

inline constexpr int32_t LVFUN_SAVINGS = 1;   // the savings calculator run
inline constexpr int32_t LVFUN_CALCCHK = 11;  // calculate, post-calculation check, house restored
inline constexpr int32_t LVFUN_CALC = 27;     // as 11 without the check
inline constexpr int32_t LVFUN_RESET = 28;    // upgrade case back to the base case, savings cleared

// The status of an unknown operation (after its message and the
// abnormal-termination report).
inline constexpr int32_t kUnknownRunOperation = 234;

// The batch marker: IODFLT(26) above this holds the version of a batch
// house file just read; carried into IODFLT(27), it makes the next call
// only clear it.
inline constexpr int32_t kBatchVersionMarker = 799;

}  // namespace ovt

OVT_API void LV8IMPORT(const int32_t& op, int32_t& status);
OVT_API void LVFUN(const int32_t& op, int32_t& status);
