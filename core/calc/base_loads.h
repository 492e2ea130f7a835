// Base loads: the house's daily electricity for appliances and lighting
// (kWh a day), split into three parts in the ratio 3 : 14 : 3 plus an extra
// part, and the fuel energy of a fuel-fired stove or clothes dryer, from the
// number of occupants and the stove and dryer choices.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt {

// BASELOADS (below), answering false when it refused a fuel-fired dryer
// vented indoors: its results are then not valid for a calculation.
bool computeBaseLoads(const int32_t& n, const int32_t& stoveFuel, const int32_t& dryerFuel, int32_t& vent,
                      float& BLDAY, float& part12, float& part13, float& part14, float& BLXTRA, float& stoveEnergy,
                      float& dryerEnergy);

}  // namespace ovt

// BASELOADS: from n occupants, the stove and dryer fuels (above 1 burns
// fuel) and the dryer vent (1 outdoors, 3 indoors, 5 no dryer; any other
// value is reported and becomes 1), the daily base load BLDAY, its parts
// GenDat(12..14) and BLXTRA, and the stove and dryer fuel energies.
OVT_API void BASELOADS(const int32_t& n, const int32_t& stoveFuel, const int32_t& dryerFuel,
                       int32_t& vent, float& BLDAY, float& part12, float& part13, float& part14,
                       float& BLXTRA, float& stoveEnergy, float& dryerEnergy);

// ARCBAS: the default daily base load for n occupants, kWh rounded to one
// decimal; a stove or dryer option of 1 means it burns fuel.
OVT_API float ARCBAS(const int32_t& n, const int32_t& stoveOption, const int32_t& dryerOption);
