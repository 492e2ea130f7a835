// The ovthost command `check`: runs the house data check on the open house
// and prints its status, then one line per component type with entries:
// type, count, gross area, net area and effective RSI.
#pragma once

#include <string>

namespace ovt::host {

// Empty: the check always prints its status.
std::string houseDataCheck();

}  // namespace ovt::host
