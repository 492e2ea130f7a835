// Checks of a loaded house that later subsystems own (the construction
// codes, the calculation, the quick-entry builder). The house file handler
// calls them where its load says, each a named function that does nothing
// yet and answers the neutral status. The issue that builds a routine
// replaces its entry here.
#pragma once

#include <cstdint>

namespace ovt {

// Quick-entry foundation and interior values and the interior wall details
// of the loaded house. Pending: changes nothing.
void SETIWD();

// The check of the loaded house's air tightness as operated. Pending:
// changes nothing.
void CHECK_AS_OP();

}  // namespace ovt
