// The energy savings calculator: the base case, each selected conservation
// measure alone and all of them together, one row of results per case in
// the savings table of QEM001 (ECMval, ECMopt3).
#pragma once

#include <cstdint>

namespace ovt::savings {

// The case of a row in ECMopt3: 1 the base case, 2..17 measure m alone,
// 18 the selected measures together.
inline constexpr int32_t kBaseRow = 1;
inline constexpr int32_t kCombinedRow = 18;

// Payback shown when the cost saving is too small to divide by.
inline constexpr float kNoPayback = 999.0f;

// Whether measure m counts: its flag set and, for the window measures, the
// window flag as well.
bool selected(int32_t m);

// status: that of the post-calculation check, or the temporary house file's
// when saving, restoring or deleting it failed.
void run(int32_t& status);

}  // namespace ovt::savings
