// The photovoltaic command of ovthost:
//   pv          runs the PV model on the open house (its results cleared as
//               a calculation clears them first) and prints each month's
//               radiation on the array plane, clearness index, mean power and
//               energy, and the annual values, in metric units.
#pragma once

#include <string>

namespace ovt::host {

std::string photovoltaics();

}  // namespace ovt::host
