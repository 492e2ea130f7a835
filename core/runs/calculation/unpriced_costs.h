// The fuel-rate listing in the diagnostics after a calculation that tried to
// price the house's fuels and could not (a block whose units do not suit
// its fuel, or a fuel without a block): the blocks the months would have
// used, to see why. The calculation names the failure; the run lists.
#pragma once

namespace ovt {

void listRatesOfUnpricedCosts();

}  // namespace ovt
