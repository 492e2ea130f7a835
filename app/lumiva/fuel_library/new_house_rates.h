// The rates a house takes from its region when Build House generates it:
// a new house those its region has in the default fuel-cost file, so that
// its first calculation is priced; a house moved to another region still
// holding the rates of the region it left, those of its new region.
#pragma once

#include <cstdint>

#include "app/fuel_cost_library/region_rates.h"

namespace ovt::lumiva {

class COVTWINDoc;

inline constexpr int32_t kNoRegionRatesString = 62620;
inline constexpr int32_t kRatesMovedString = 62621, kRateMovedLineString = 62622;

// The picks the working house's region's rates have in the core's loaded
// table, as a new house gets them: the region's set of the shipped default
// file, else the blocks of the library in use bearing that set's ids; 0 for
// a fuel the library holds no such block of.
fuelcost::RatePicks RegionRatePicksOfHouse();

// Gives the just generated `house` its region's rates (as
// RegionRatePicksOfHouse finds them in the library the house uses) when it
// is a new house (no file of its own) that holds no rate picks, or when
// Build House moved it, saved or not, from `leftRegion` (its region when
// Build House started) while it held that region's rates and the library
// holds rates of its new region. A house whose user picked other rates
// keeps them, as does a saved house without rates. A saved house moved is
// told in a box which block of each fuel it left and which it takes; a new
// house under a library other than the shipped file is told for which fuels
// the library holds no block of its region, naming the block that prices it.
void PriceBuiltHouse(COVTWINDoc& house, int32_t leftRegion);

}  // namespace ovt::lumiva
