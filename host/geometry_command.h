// The ovthost command `geometry`: the quick-entry geometry check of the
// current model, then the summary it left in the model (footprint, floor,
// ceiling, wall and window areas, perimeters and volumes) in the house's
// units.
#pragma once

#include <string>

namespace ovt::host {

// Empty when the check passed; else why it failed (the core has shown its
// message).
std::string geometryCheck();

// The summary the last generation left in QemRel(21..59), one line each,
// in the house's units.
void printGeometrySummary();

}  // namespace ovt::host
