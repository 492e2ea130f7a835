// The comparison table: column `slot` of CmpVal (CMPDAT) filled with the
// results of the house in memory, about 120 items, always in metric units
// (the house is converted to metric first). Items 1-47 are the heat-loss
// breakdown by the three component groups of HLGTAB with their sums, the
// air leakage and the ventilation; items 48-118 volumes, air leakage,
// ventilation, the annual balance, cooling, hot water, energy by fuel,
// costs, heating and cooling system energies (the item table of the
// comparison). The house's foundation loss HTLOSS(10) is shared out over
// the basement floor, headers and pony walls (items 17, 116, 117) by their
// areas over their resistances.
//
// Items 85-89 are the annual consumption of each fuel in its own unit,
// items 90-95 the costs of the fuels and their total; a cost without a rate
// (the house has none) is 0 in the table, and the column keeps that it has
// no rate.
// Items 50, 67 and 82-84 name results this calculation does not compute;
// they stay 0 and the listing says so.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ovt {

void fillComparisonColumn(int32_t slot);

// False for the items whose result the calculation does not compute.
bool comparisonItemCalculated(int32_t item);

// Whether the cost item `item` (90-94 a fuel's, 95 the total) of the house
// in column `slot` has no rate: a cost the house's calculation could not
// price, as calc shows it. Set with the column.
bool comparisonCostWithoutRate(int32_t slot, int32_t item);

// The column heading of a house file name (without folder): the name cut
// before its last ".", 1 to 8 characters.
std::string comparisonTag(std::string_view fileName);

}  // namespace ovt
