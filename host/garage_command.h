// The garage command of ovthost:
//   garage      runs the garage manager on the open house (in metric units,
//               as the calculation runs it) and prints its status and, per
//               component type of the garage, the items kept, the net area
//               and the effective resistance.
#pragma once

#include <string>

namespace ovt::host {

std::string garageCheck();

}  // namespace ovt::host
