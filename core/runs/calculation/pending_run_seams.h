// Routines of the calculation run whose own work comes later. Each answers
// the neutral status and changes nothing, so a run goes on as if the house
// needed none of them: the house report and the research export write
// nothing.
#pragma once

#include <cstdint>

namespace ovt {

// The house report into the report unit: nothing written.
void HSERPT(int32_t unit);
// The research export beside the house file: nothing written.
void ExportEE();

}  // namespace ovt
