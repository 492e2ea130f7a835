// The energy-code run (ECHAND operations 1 and 4) and its passes (ECCALRPT).
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt::energy_code {

// Operation 1 runs the comparison, 4 runs it and writes the energy-code
// report of the design house; the status: 0 on success, else the operation
// (a run stopped early or a calculation that failed). Any other operation
// answers itself and does nothing.
int32_t energyCodeRun(int32_t op);

}  // namespace ovt::energy_code

// ECCALRPT: one pass of the energy-code run (2 report, 3 design, 4
// reference, others the house as it is with summary and report); a failed
// house check returns its status in pass.
OVT_API void ECCALRPT(int32_t& pass);
