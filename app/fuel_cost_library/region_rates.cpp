#include "app/fuel_cost_library/region_rates.h"

#include <algorithm>

#include "core/include/ovtcore.h"

namespace ovt::fuelcost {
namespace {

constexpr int32_t kElectricity = 1;
constexpr std::size_t kFirstPick = 103;  // QemOpt(102 + fuel): the block's position among the fuel's blocks, 0 none

void setPicks(const std::array<int32_t, kFuels>& picks) {
    for (std::size_t f = 0; f < picks.size(); ++f) QEM001.QemOpt(kFirstPick + f) = picks[f];
}

}  // namespace

std::array<int32_t, kFuels> regionRatePicks(int32_t region) {
    std::array<int32_t, kFuels> picks{};
    std::array<int32_t, kFuels> seen{};
    int32_t set = 0;
    const int32_t blocks = std::min<int32_t>(FUELC01.NUMFUEL, int32_t(fuelBlockCapacity));
    for (int32_t g = 1; g <= blocks; ++g) {
        const int32_t fuel = FUELC01.FUELTYP(g);
        if (fuel < 1 || fuel > kFuels) continue;
        if (fuel == kElectricity) ++set;
        ++seen[std::size_t(fuel - 1)];
        int32_t& pick = picks[std::size_t(fuel - 1)];
        if (set == region && pick == 0) pick = seen[std::size_t(fuel - 1)];
    }
    return picks;
}

bool priceWithRegionRates(std::string_view costs) {
    FILNAM.FCPTH.assign(costs);
    setPicks({});
    FUELC01.FCFLdd = 0;
    FUELC01.FRSet = 1;
    FUELC01.FCCalc = 1;
    FuelRates();
    if (FUELC01.FCFLdd == 0) return false;
    const std::array<int32_t, kFuels> picks = regionRatePicks(RAWDAT.WTHREG);
    if (picks[std::size_t(kElectricity - 1)] == 0) return false;
    setPicks(picks);
    int32_t status = -1;
    MEMTRAN(MEMTRAN_SAVBASE, status);
    FuelRates();
    return RAWDAT.GenDes(21) == 1;
}

}  // namespace ovt::fuelcost
