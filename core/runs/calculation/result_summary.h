// The result summary of a calculation run: one line per fuel with its annual
// consumption in the house's units and its cost, and a total line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ovt {

// Fuel k = 1..5: short name, GenDat(71 + k) with the fuel's unit label and
// FCTOT(k); then the total line: the label, GenDat(77) with the energy unit
// (GJ, or million BTU outside metric) and FCTOT(6).
std::vector<std::string> fuelSummaryLines(std::string_view totalLabel);

// The unit label of fuel k in the house's unit system.
std::string fuelUnitLabel(int k);

}  // namespace ovt
