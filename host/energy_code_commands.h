// The energy-code commands of ovthost:
//   code-mode    switches the session to the energy-code weather library
//                WTHECOD.DIR beside the one in use, moves the house to its
//                code city (ECHAND 2) and loads that city's weather
//   house-mode   back to WTH910.DIR, the house to its location (ECHAND 3)
//   code-check   the house data check, then the energy-code check of the
//                house in metric units; prints the status and the detail
//                of a failed requirement, and fails unless it passed
#pragma once

#include <string>

namespace ovt::host {

std::string codeMode();
std::string houseMode();
std::string codeCheck();

}  // namespace ovt::host
