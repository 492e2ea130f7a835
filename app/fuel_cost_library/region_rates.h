// The shipped rates of a house's region. The default fuel-cost file holds
// one set of blocks per region, in the weather library's region order, each
// set opening with its electricity block (data/fuel/rates-2023.txt): region
// n's set runs from the n-th electricity block to the next one. The build's
// sample house and Lumiva's new houses are priced with them; another library
// gives a region the blocks bearing the ids of the region's shipped ones.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/fuel_cost_library/fuel_cost_data.h"

namespace ovt::fuelcost {

using RatePicks = std::array<int32_t, kFuels>;

// The pick of each fuel for `region` among the blocks of the core's loaded
// table: the position, among that fuel's blocks, of the region's block of
// that fuel; 0 where the region has none (natural gas in some regions).
RatePicks regionRatePicks(int32_t region);

// The ids of `region`'s blocks in the text fuel-cost file `shipped` (a
// Windows-1252 path), per fuel; empty where the region has none or the file
// does not read.
std::array<std::string, kFuels> regionRateIds(std::string_view shipped, int32_t region);

// The pick of each fuel among the blocks of the core's loaded table: the
// position of the block of that fuel whose id is the fuel's id; 0 where the
// id is empty or no block bears it.
RatePicks picksOfIds(const std::array<std::string, kFuels>& ids);

// The id of the `pick`-th block of fuel `fuel` (0 electricity) in the core's
// loaded table, as the rate dialog lists it; empty when there is none.
std::string rateIdOfPick(std::size_t fuel, int32_t pick);

// Prices the working house from the fuel-cost file `costs` (a Windows-1252
// path) with the picks `picksOfTable` gives once the file is loaded as the
// house's: the picks set in the model, the house kept as the base case and
// priced from them. False, with the house's picks cleared, when nothing was
// priced (the file did not load, or no fuel has a pick).
bool priceWithRates(std::string_view costs, const std::function<RatePicks()>& picksOfTable);

// The same with the region's set of blocks of the shipped file `costs`.
bool priceWithRegionRates(std::string_view costs);

}  // namespace ovt::fuelcost
