// The units parameter of a report: 1 prints the stored metric values, 2 and
// 3 convert volumes, areas, energies, hot-water use, power, leakage areas
// (stored in square centimetres) and degree days (stored in Celsius degree
// days) to imperial or US units. Other quantities print as stored, with
// their unit symbol.
#pragma once

#include <string>

#include "platform/report/layout.h"

namespace ovt::report {

inline constexpr int kMetricUnits = 1;
inline constexpr int kImperialUnits = 2;
inline constexpr int kUsUnits = 3;

// The stored (metric) value in the units of the parameter.
double convertedValue(double stored, Quantity quantity, int units);

// A converted number with its decimals and unit symbol ("1397.91",
// "$1397.91", "52.30 MBtu"); in French with a decimal comma and French
// symbols ("1397,91 $").
std::string formattedNumber(double converted, Quantity quantity, int units, bool french);

// A number with `decimals` decimals, a decimal comma in French; one that
// rounds to zero has no minus sign.
std::string fixedNumber(double value, int decimals, bool french);

}  // namespace ovt::report
