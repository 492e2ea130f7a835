// The total cost a host shows beside the fuels' costs. Each fuel's annual
// cost is shown to the cent, and the report program receives it so (its
// results table has no total); a total that adds those cents agrees with
// the lines above it wherever it is printed.
#pragma once

#include <cmath>
#include <span>

namespace ovt {

inline float shownCostTotal(std::span<const float> fuelCosts) {
    double cents = 0.0;
    for (const float cost : fuelCosts) cents += std::nearbyint(double(cost) * 100.0);
    return float(cents / 100.0);
}

}  // namespace ovt
