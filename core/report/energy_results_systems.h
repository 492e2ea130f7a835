// The system descriptions of the energy results section: the air
// conditioner with its fan and set-up labels, the hot-water systems in the
// order they are shown, and the photovoltaic array.
#pragma once

#include "core/report/energy_results_setup.h"

namespace ovt::energy_results {

// LBLTAB(first..last): (1) the fan-heat mode of list 78, (2) the set-up
// word of list 79, (3..5) the cooling season's first, last and design
// months of list 38.
void fillCoolingLabels(int32_t first, int32_t last);

// The air conditioner (with an air conditioner and flag 12).
void writeAirConditioner(const EnergySection& s);
// The hot-water systems (flag 13).
void writeHotWaterSystems(const EnergySection& s);
// The photovoltaic array (with a module type of 1 or more).
void writePhotovoltaicArray(const EnergySection& s);

// The fuel of hot-water system i as the report takes it: 7 (none) without
// a system.
int32_t hotWaterFuel(int32_t i);

}  // namespace ovt::energy_results
