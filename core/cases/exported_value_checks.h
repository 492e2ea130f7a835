// The range checks of an exported house: before an export writes its row,
// values of the house in the records and of the case calculated before it
// (the caller's iExtra and rExtra) are tested against the range table; each
// value outside its range raises an alert, findings of the run follow, and a
// summary gives the number of failures. The house is never changed.
//
// The run and its range column follow from iExtra(22) and the status passed
// in: iExtra(22) = 1 an upgrade-only run (column 2, the table's second
// plane); else status 0 a comparison run (column 1); else a house-standard
// run (column 3).
#pragma once

#include <cstdint>
#include <span>

namespace ovt {

inline constexpr int32_t kUpgradeOnlyRun = 1;  // iExtra(22) of an upgrade-only run

// status is 1 on return when no check failed, 0 when at least one did.
// iExtra holds at least 22 elements, rExtra at least 75.
void checkExportedValues(int32_t& status, std::span<const int32_t> iExtra, std::span<const float> rExtra);

}  // namespace ovt
