// What start-up loaded, printed by the plain host when it has no command,
// and the check that it loaded the data files it can go on without.
#pragma once

#include <cstdio>
#include <string>

namespace ovt::host {

void printStartupReport(std::FILE* out);

// Start-up goes on without the foundation parameter file or the weather
// library it could not read, and the house fails later at an odd place (a
// build answers "WTHRF out of Range"). Empty when both were loaded, else
// which one was not and whether it is missing or could not be read.
std::string dataFilesNotLoaded();

}  // namespace ovt::host
