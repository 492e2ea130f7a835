// Which rate block prices each fuel. A house picks one block per fuel in
// the quick-entry model (QemOpt(103) electricity to QemOpt(107) wood: the
// block's position among the fuel's blocks, from 1, 0 for no pick). The
// calculation prices a fuel at its own pick; once any fuel has a pick, a
// fuel without one is priced at its first block; with no pick at all the
// house is not priced. The calculation, the rate dialog and the new house's
// box take the block from here, so that they always name the same one.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/records/qem001.h"

namespace ovt {

inline constexpr std::size_t kPickedFuels = 5;
inline constexpr std::size_t kFirstRatePick = 103;  // QemOpt(103 + k): the pick of fuel k (0 electricity)

using FuelRatePicks = std::array<int32_t, kPickedFuels>;

// The block each fuel is priced at with `picks`: its position among the
// fuel's blocks, 0 for every fuel when none has a pick.
inline FuelRatePicks ratePicksInUse(const FuelRatePicks& picks) {
    const bool any = std::any_of(picks.begin(), picks.end(), [](int32_t pick) { return pick > 0; });
    FuelRatePicks inUse{};
    if (!any) return inUse;
    for (std::size_t k = 0; k < picks.size(); ++k) inUse[k] = std::max<int32_t>(picks[k], 1);
    return inUse;
}

// The house's picks as the model holds them.
inline FuelRatePicks houseRatePicks() {
    FuelRatePicks picks{};
    for (std::size_t k = 0; k < picks.size(); ++k) picks[k] = QEM001.QemOpt(kFirstRatePick + k);
    return picks;
}

}  // namespace ovt
