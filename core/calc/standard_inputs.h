// Standard inputs of the rating and standard-input runs: fixed occupancy,
// temperatures, hot-water draw, base loads, air-leakage site codes and
// switches written over the house's own values, in the house's units.
#pragma once

#include <cstdint>

namespace ovt {

// SetSTDin: writes the standard inputs of application mode 2 or 5, 3 or 6
// (reported as a wrong mode, then written), or 4; every mode clears
// GenDes(26), and other modes change nothing else.
void SetSTDin(int32_t mode);

}  // namespace ovt
