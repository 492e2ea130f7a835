// The conversion of a house read from an older product's file (version 799
// or less) for hosts other than the interactive program: the current
// edition's switches, foundations built from the old foundation letters
// (with their dimensions and resistances only when the import switch file
// is present), names for components, windows and foundations, the company
// stamp, and repairs of heating and hot-water choices the current edition
// does not have. The listing of the imported house goes to the log first.
#pragma once

namespace ovt {

// Converts the loaded house; false when the log could not be opened (the
// house is then left as read).
bool convertOlderHouse(bool importSwitch);

// Step by step, for the tests: the foundations (answers their count) and the
// hot-water repair.
int convertFoundations(bool importSwitch);
void repairHotWater();

}  // namespace ovt
