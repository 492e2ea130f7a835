// Sections of the house report whose own work comes later. Each takes the
// driver's line mark and writes nothing yet: the systems section (air
// leakage, ventilation, heating and the room-by-room values) and the energy
// results (with the rating summary and the fuel-rate listing).
#pragma once

#include <string_view>

namespace ovt {

void RptSys(std::string_view mark);
void RptNrg(std::string_view mark);

}  // namespace ovt
