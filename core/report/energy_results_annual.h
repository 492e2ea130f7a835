// The annual lines of the energy results section before the base loads:
// the design heat loss, the heat balance and the space-heating energy
// (annual summary flag), the air conditioner's design and annual cooling
// line, and the hot-water load and energies. Calculated houses only.
#pragma once

#include "core/report/energy_results_setup.h"

namespace ovt::energy_results {

void writeHeatLossAndBalance(const EnergySection& s);
void writeAnnualCooling(const EnergySection& s);
void writeAnnualHotWater(const EnergySection& s);

}  // namespace ovt::energy_results
