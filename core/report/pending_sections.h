// The section of the house report whose own work comes later: the energy
// results (with the rating summary and the fuel-rate listing), which takes
// the driver's line mark and writes nothing yet.
#pragma once

#include <string_view>

namespace ovt {

void RptNrg(std::string_view mark);

}  // namespace ovt
