// The formatter's complaints about trace lines (a bad format, an item that
// does not fit its format), collected while a test runs routines with the
// diagnostics switch on.
#pragma once

#include <string>
#include <vector>

namespace ovt::testing {

// Sends the formatter's diagnostics to an emptied list in place of the router.
void collectFormatProblems();

// Gives the formatter's diagnostics back to the router.
void routeFormatDiagnostics();

// The lines collected since collectFormatProblems.
const std::vector<std::string>& formatProblems();

}  // namespace ovt::testing
