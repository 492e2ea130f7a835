// Checks the calculation run makes at its start: whether the running edition
// offers the house's program mode, and whether the ventilation capacity
// meets the F326 standard.
#pragma once

#include <cstdint>

#include "core/export.h"

// reset = 1 when the program mode was refused and set back to the
// general mode 1 (after a core message box naming both modes), else 0; the
// run then does not calculate the house. In the interactive program the
// house's application (QemOpt(165), in both case images too) becomes the
// general use with it, so the next calculation runs in the general mode.
OVT_API void CHKPGMODE(int32_t& reset);

// Runs the house data check in metric units with the F326 ventilation
// capacity check on; pass = its result (1 passes, 0 fails). The house comes
// back in its own units with every value the check did not change as it
// was; no diagnostic line is written during the check.
OVT_API void CHECKF326(int32_t& pass);
