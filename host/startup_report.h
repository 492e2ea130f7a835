// What start-up loaded, printed by the plain host when it has no command.
#pragma once

#include <cstdio>

namespace ovt::host {

void printStartupReport(std::FILE* out);

}  // namespace ovt::host
