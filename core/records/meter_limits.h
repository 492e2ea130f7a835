// What the utility data forms take for a meter and its readings (METER01),
// and what a reconciliation can take of them. A house file or a meter file
// that holds anything else is refused.
#pragma once

#include <cstdint>

#include "core/records/reconciliation_tables.h"

namespace ovt {

inline constexpr int32_t kMeterFuels = 5;   // items of the fuel list (96)
inline constexpr int32_t kMeterUnits = 11;  // items of the units list (286)
inline constexpr int32_t kMeterTypes = 3;   // items of the meter type list (207)
// The first year the meter dialog takes; the last is the current year,
// which each reader of readings takes from the calendar.
inline constexpr int32_t kFirstReadingYear = 1950;
// A register holds at most six digits; the meter listing's amount column
// (F10.3) holds no more either.
inline constexpr float kHighestReading = 999999.0F;
// The readings of a meter a reconciliation merges, and the status of a
// reconciliation stopped by a meter whose readings outgrow them.
inline constexpr int32_t kReconciledReadings = Mcp001Record::kPoints;
inline constexpr int32_t kMeterCapacityStatus = 1484;

}  // namespace ovt
