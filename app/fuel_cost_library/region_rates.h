// The shipped rates of a house's region. The default fuel-cost file holds
// one set of blocks per region, in the weather library's region order, each
// set opening with its electricity block (data/fuel/rates-2023.txt): region
// n's set runs from the n-th electricity block to the next one. The build's
// sample house and Lumiva's new houses are priced with them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "app/fuel_cost_library/fuel_cost_data.h"

namespace ovt::fuelcost {

// The pick of each fuel for `region` among the blocks of the core's loaded
// table: the position, among that fuel's blocks, of the region's block of
// that fuel; 0 where the region has none (natural gas in some regions).
std::array<int32_t, kFuels> regionRatePicks(int32_t region);

// Prices the working house with its region's blocks of the fuel-cost file
// `costs` (a Windows-1252 path): the file loaded as the house's, the picks
// set in the model, the house kept as the base case and priced from them.
// False, with the house's picks cleared, when nothing was priced (the file
// did not load, or holds no set for the region).
bool priceWithRegionRates(std::string_view costs);

}  // namespace ovt::fuelcost
