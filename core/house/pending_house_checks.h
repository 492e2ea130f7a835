// Checks of a loaded house that later subsystems own (the construction
// codes, the calculation, the quick-entry builder). The house file handler
// calls them where its load says, each a named function that does nothing
// yet and answers the neutral status. The issue that builds a routine
// replaces its entry here.
#pragma once

#include <cstdint>

namespace ovt {

// The answer of CHECK_CEILING_HT when it did not check the ceiling (neither
// passed, 1, nor failed and corrected, 0).
inline constexpr int32_t kCeilingNotChecked = -1;

// Quick-entry foundation and interior values and the interior wall details
// of the loaded house. Pending: changes nothing.
void SETIWD();

// The check of the loaded house's air tightness as operated. Pending:
// changes nothing.
void CHECK_AS_OP();

// Checks the highest ceiling `ceiling` against the house height worked out
// from the quick-entry storeys into `height`; ok = 0 when the check failed
// and the ceiling was corrected (with show = 1 the user is told), 1 when it
// passed. Pending: ok = kCeilingNotChecked, height unchanged.
void CHECK_CEILING_HT(int32_t show, float ceiling, float& height, int32_t& ok);

}  // namespace ovt
