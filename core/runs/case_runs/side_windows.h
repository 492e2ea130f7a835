// The savings calculator's row of one side's windows. The window measure of
// one side carries, with that side's rows of the window table, the
// whole-house window choice and the table's customisation mark, which
// decide where the windows of every side come from: applied to a base case
// whose windows come from elsewhere (a table neither case customised, or a
// table customised in one case only) it changes the windows of every side.
// A side's own saving is that of the base case in which only that side's
// windows are those the measure gives it, the other sides keeping the base
// case's own windows.
#pragma once

#include <cstdint>

namespace ovt::savings {

// Whether measure m is the window measure of one side.
bool windowSide(int32_t m);

// The working case generated as the base case, the windows of window
// measure m's side those the base case generated with the measure applied
// has there. The working case is the base case on entry; s the status of
// the generation.
void generateBaseWithUpgradedSide(int32_t m, int32_t& s);

}  // namespace ovt::savings
