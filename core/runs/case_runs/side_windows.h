// The savings calculator's row of one side's windows. A house whose window
// table neither case customised has standard windows on every side, all
// from the whole-house window choice, and the window measure of one side
// carries that choice whole: applied to the base case alone it replaces
// every window. Such a side's own saving is that of the base case in which
// only that side's windows take the codes the upgrade case gives them.
#pragma once

#include <cstdint>

namespace ovt::savings {

// Whether window measure m (a side) is to be generated as above: neither
// case's window table is customised.
bool sideOfStandardWindows(int32_t m);

// The working case generated as the base case, the windows of measure m's
// side given the codes they have in the upgrade case. The working case is
// the base case on entry; s the status of the generation.
void generateBaseWithUpgradedSide(int32_t m, int32_t& s);

}  // namespace ovt::savings
