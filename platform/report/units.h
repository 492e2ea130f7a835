// The units parameter of a report: 1 prints the stored metric values, 2 and
// 3 convert volumes, areas, energies and hot-water use to imperial or US
// units. Costs, ratings and plain numbers print as stored.
#pragma once

#include <string>

#include "platform/report/layout.h"

namespace ovt::report {

inline constexpr int kMetricUnits = 1;
inline constexpr int kImperialUnits = 2;
inline constexpr int kUsUnits = 3;

// The stored (metric) value in the units of the parameter.
double convertedValue(double stored, Quantity quantity, int units);

// A converted number with its decimals and unit symbol, in the C locale
// ("1397.91", "$1397.91", "52.30 MBtu").
std::string formattedNumber(double converted, Quantity quantity, int units, bool french);

}  // namespace ovt::report
