// The house's base loads (its daily electric use and how it is given, the
// occupants, the gas stove and dryer and their fuel) are the base case's:
// no conservation measure holds them, so the savings calculator prices
// every row with the base case's. The upgrade case takes them too, so that
// it is priced as its rows are.
#pragma once

namespace ovt::lumiva {

// Whether the upgrade image holds base loads of its own (a house saved so).
bool upgradeHoldsOwnBaseLoads();

// The base image's base loads into the working case.
void takeBaseCaseBaseLoads();

}  // namespace ovt::lumiva
