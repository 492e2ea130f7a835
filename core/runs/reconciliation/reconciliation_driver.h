// The reconciliation driver (RECDRV) by operation: 0 resets the year slots;
// 2 selects the weather of up to four consecutive years from the name of the
// user's weather, whose name ends in its year (a name ending in 2019 is
// followed by the same name ending in 2020); 3 calculates the house once
// per year under that weather, collects the calculated monthly consumption
// by fuel and runs the meter operations; 4 writes the report; 6 draws the
// chart. YRNAME derives the name of a later year, YRCOPY copies the house's
// meters into a year slot.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt {

enum ReconciliationDriverOperation : int32_t {
    RECOPT_RESET = 0,
    RECOPT_SELECT = 2,
    RECOPT_CALCULATE = 3,
    RECOPT_REPORT = 4,
    RECOPT_CHART = 6,
};

// The station of a year that is a user weather file (YRWIX).
inline constexpr int32_t kUserWeatherYear = -13;

}  // namespace ovt

// status is 0, or the number of the alert that stopped the operation, or
// the status of the meter operations. work: 32 bytes of the caller's, unused.
OVT_API void RECDRV(const int32_t& recopt, int32_t* work, int32_t& status);

// newname20 = name20 with its 2 to 4 trailing digits replaced by their
// value plus offset (asterisks when it needs more digits), year = that
// value; status 0, or 1 (nothing written) without 2 to 4 trailing digits.
OVT_API void YRNAME(const int32_t& offset, const char* name20, char* newname20, int32_t& year, int32_t& status);

// Copies the house's meters (the first 64 readings of each) into year slot k.
OVT_API void YRCOPY(const int32_t& k);
