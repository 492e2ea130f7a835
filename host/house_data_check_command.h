// The ovthost command `check`: runs the house data check on the open house
// and prints its status, then one line per component type with entries:
// type, count, gross area, net area and effective RSI.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ovt::host {

// Runs the house data check in metric units (a house in other units is
// converted for it and back afterwards, as the calculation does), then
// `andThen` with its status while the house is still metric.
void inMetricAfterHouseDataCheck(const std::function<void(int32_t status)>& andThen);

// Empty: the check always prints its status.
std::string houseDataCheck();

}  // namespace ovt::host
