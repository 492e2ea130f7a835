// The base loads of the energy results section's annual summary: the daily
// and annual electrical base loads with the fans and the photovoltaic
// production, the extra appliances, and, for a calculated house, the other
// energy credits and the fan energy by season.
#pragma once

#include <string_view>

#include "core/report/energy_results_setup.h"

namespace ovt::energy_results {

// True when the house has fans the base loads count: a ventilation system,
// a furnace fan, an air conditioner or a heat-recovery ventilator fan.
bool houseHasFans();

// The daily and annual base loads, fans and photovoltaic production.
void writeBaseLoads(std::string_view secMark);

// The two extra appliances that burn a fuel: kind, location and energy a
// day (MJ, or Btu when not metric).
void writeExtraAppliances(const EnergySection& s);

// The other energy credits and the fan table (calculated houses only).
void writeCreditsAndFans(std::string_view secMark);

}  // namespace ovt::energy_results
