// Whether a fuel's cost is shown as having no rate, wherever a fuel's
// annual cost is shown: the calculation could not price the house's fuels
// (the house has no rates) and the house uses the fuel, `quantity` being
// its annual consumption (for the total, the house's annual energy). A cost
// of 0.00 there would read as free; a fuel the house does not use costs
// 0.00, priced or not.
#pragma once

namespace ovt {

inline bool costWithoutRate(bool housePriced, float quantity) { return !housePriced && quantity > 0.0f; }

}  // namespace ovt
