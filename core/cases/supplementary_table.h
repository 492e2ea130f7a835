// SupTxt: the supplementary end-use table beside a results table, for the
// utility report edition: the house's annual energy by fuel (electricity,
// natural gas, oil, propane, wood) and end use (space heating, cooling, hot
// water, appliances), 20 values in kWh after the identifier of the house.
//
// The file is the results-table path with "Sup" in place of its last three
// characters: a header of 21 quoted names, TAB between them, and the value
// line "(A1,A,2A1,20(F10.1,A1))" (the identifier in double quotes, then a TAB
// and each value in 10 characters); no TAB ends a line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/export.h"

namespace ovt::results {

// The unit both tables are written on.
inline constexpr int32_t kTableUnit = 23;

// The supplementary path of a results-table path.
std::string supplementaryPath(std::string_view tablePath);

// Writes the table of the house in memory; 0, or the I/O status of the
// failing open, write or close (nothing is reported).
int32_t writeSupplementaryTable(std::string_view tablePath);

}  // namespace ovt::results

// path256: the results-table path, blank-padded; status as above.
OVT_API void SupTxt(char* path256, int32_t* status);
