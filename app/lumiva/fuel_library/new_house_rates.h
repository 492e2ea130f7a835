// The rates a new house starts with: those its region has in the default
// fuel-cost file, so that its first calculation is priced.
#pragma once

#include <cstdint>

#include "app/fuel_cost_library/region_rates.h"

namespace ovt::lumiva {

class COVTWINDoc;

inline constexpr int32_t kNoRegionRatesString = 62620;

// The picks the working house's region's rates have in the core's loaded
// table, as a new house gets them: the region's set of the shipped default
// file, else the blocks of the library in use bearing that set's ids; 0 for
// a fuel the library holds no such block of.
fuelcost::RatePicks RegionRatePicksOfHouse();

// Gives the just generated `house` its region's rates when it is a new
// house (no file of its own) that holds no rate picks, or still holds those
// it was given for another region; a house whose user picked other rates
// keeps them. The shipped default fuel-cost file gives the region's set of
// blocks; another default library the blocks bearing that set's ids, and a
// box names the library, the fuels of the region it has no block for and
// the block that prices each of them.
void PriceNewHouse(COVTWINDoc& house);

}  // namespace ovt::lumiva
