// The end uses of a calculated house, made of the devices of the annual
// summary that the fuels are made of, so that they add to the fuels: each
// device counted in its end-use category as the house report's fuel table
// counts it (a ventilator's fans of the heating hours are space heating,
// those of the cooling hours cooling), the base loads those the calculation
// counted from the grid, with the fuel-burning appliances among the
// appliances and the fans of the hours without heating or cooling among the
// other loads.
// Energies in the house's energy unit (MJ, or MBtu for a house in other
// units) unless a name says kWh.
#pragma once

#include <cstdint>

namespace ovt {

enum EndUseCategory : int32_t { kSpaceHeatingUse = 1, kCoolingUse = 2, kHotWaterUse = 3 };

// The devices burning fuel f (1..5).
float fuelEnergy(int32_t fuel);
// The devices of category c that burn one of the five fuels.
float endUseEnergy(EndUseCategory category);
// The appliances that burn a fuel other than electricity.
float fuelApplianceEnergy();
// The fans of the hours without heating or cooling.
float fansOutsideHeatingAndCooling();

// The base loads the calculation counted from the grid, kWh a year.
struct BaseLoadEnergies {
    float lighting, appliances, other, exterior;
};
BaseLoadEnergies countedBaseLoadEnergies();

}  // namespace ovt
