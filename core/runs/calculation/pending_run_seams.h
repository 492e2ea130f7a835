// Routines of the calculation run whose own work comes later. Each answers
// the neutral status and changes nothing, so a run goes on as if the house
// needed none of them: the research export writes nothing.
#pragma once

#include <cstdint>

namespace ovt {

// The research export beside the house file: nothing written.
void ExportEE();

}  // namespace ovt
