// The monthly energy profile of the energy results section (flag 15): the
// heat balance of each month, the foundations' monthly losses (when the
// house has a foundation) and the monthly zone temperatures, air-change
// rates and air-leakage and ventilation loss.
#pragma once

#include "core/report/energy_results_setup.h"

namespace ovt::energy_results {

void writeEnergyProfile(const EnergySection& s);

}  // namespace ovt::energy_results
