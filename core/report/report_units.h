// The unit system a report is written in, as its unit labels and its
// trailer name it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ovt::report {

// The report is in US units: imperial values with the US gallon.
bool usUnitsReport();

// Unit label n (8 characters) of unit system `system` (1 metric, 2 imperial
// or US), or its first `length` characters. The labels whose gallon is the
// same word in both systems (tank volumes, oil and propane) name the US
// gallon in a report in US units, so that a reader does not take them for
// imperial gallons.
std::string reportUnitLabel(int32_t system, int32_t n, std::size_t length = 8);

}  // namespace ovt::report
