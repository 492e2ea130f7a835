// The calculation before a command that prints or writes a calculation's
// figures (the house report, the foundations' losses, the export row): a
// house file keeps its results only in part (a basement's floor area, the
// flow coefficient and exponent, the foundations' exposed areas and design
// loss are the calculation's and not kept), so such a command calculates
// the house first, as Lumiva's Technical Report does, and its figures are
// those of calc then the command.
#pragma once

#include <string>

namespace ovt::host {

// Calculates the house as calc does, printing nothing of it; empty when the
// house has results, else the refusal with the calculation's reason.
std::string calculateForReport();

}  // namespace ovt::host
