// The annual summary of a calculation: the 22 end uses with their categories
// and fuels, the monthly energy of each energy-using device, the space-heating
// energy, the energy of the house as designed and its target under the
// high-efficiency house standard, the credits, the rating terms, the
// consumption of each fuel in its own unit, the greenhouse-gas emissions and
// the monthly fuel costs. Energies MJ unless a field says kWh.
#pragma once

#include <cstdint>

#include "core/export.h"

// FULSUM: status is always 0 on return.
OVT_API void FULSUM(int32_t& status);
// GHGSUM: the emissions by fuel, their total and the total at a rating of
// 68, for the house's heating fuel hf.
OVT_API void GHGSUM(const int32_t& hf);

namespace ovt {

// The fuel costs that close the summary.
void fuelCosts();
// The cost of quantity Q under rate block b.
float blockCost(int b, float Q);
// Wood factor of wood kind u (outside 1..4 counts as 3).
float woodFactor(int u);
// The units code of the house's other energy credit k (1..7): 1 MBtu, 2 kWh,
// 3 GJ. Kinds 1, 2, 4 and 5 are kWh; 3, 6 and 7 are entered in the house's
// units, a code outside 1..3 counting as kWh.
int creditUnits(int k);
// Credit k (2..7) as stored in GenDat(127 + k), converted from its units
// into kWh.
float creditKilowattHours(int k);

}  // namespace ovt
