// The energy-code commands of ovthost:
//   code-mode    switches the session to the energy-code weather library
//                WTHECOD.DIR beside the one in use, moves the house to its
//                code city (ECHAND 2) and loads that city's weather
//   house-mode   back to WTH910.DIR, the house to its location (ECHAND 3)
// Each maps a location of the library the house stands on: a house on
// WTHECOD.DIR already (a second code-mode, a run of the energy-code
// application, --type 2002, which starts there) is left where it is by
// code-mode, and a house on another library (a house-mode without a
// code-mode before it) by house-mode, each saying so. Between a code-mode
// that moved the house and house-mode the run is in code mode
// (inCodeMode), where the commands the table marks are refused.
//   code-check   the house data check, then the energy-code check of the
//                house in metric units; prints the status and the detail
//                of a failed requirement, and fails unless it passed
//   energy-code [FILE]
//                the energy-code run (ECHAND 1), or the run with the report
//                (ECHAND 4) whose text is copied into FILE; prints the
//                reference and design weighted energies, their difference
//                GenDat(57) and the verdict; a run that did not complete
//                prints the core's message and fails
#pragma once

#include <string>

#include "host/commands.h"

namespace ovt::host {

std::string codeMode();
std::string houseMode();
bool inCodeMode();
std::string codeCheck();
std::string energyCodeRun(const Arguments& arguments);

}  // namespace ovt::host
