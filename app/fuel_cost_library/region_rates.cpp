#include "app/fuel_cost_library/region_rates.h"

#include <algorithm>
#include <memory>

#include "app/fuel_cost_library/legacy_fuel_cost.h"
#include "core/include/ovtcore.h"

namespace ovt::fuelcost {
namespace {

constexpr int32_t kElectricity = 1;
constexpr std::size_t kFirstPick = 103;  // QemOpt(102 + fuel): the block's position among the fuel's blocks, 0 none

void setPicks(const RatePicks& picks) {
    for (std::size_t f = 0; f < picks.size(); ++f) QEM001.QemOpt(kFirstPick + f) = picks[f];
}

// Where the region's block of each fuel lies in a table of `count` blocks
// of the fuels `types`: its number in the table, and its position among
// the fuel's blocks (the pick); 0 where the region has none.
struct RegionBlocks {
    std::array<int32_t, kFuels> number{};
    RatePicks pick{};
};

RegionBlocks regionBlocks(const FuelBlockInts& types, int32_t count, int32_t region) {
    RegionBlocks found;
    std::array<int32_t, kFuels> seen{};
    int32_t set = 0;
    const int32_t blocks = std::clamp<int32_t>(count, 0, int32_t(fuelBlockCapacity));
    for (int32_t g = 1; g <= blocks; ++g) {
        const int32_t fuel = types(g);
        if (fuel < 1 || fuel > kFuels) continue;
        const auto f = std::size_t(fuel - 1);
        if (fuel == kElectricity) ++set;
        ++seen[f];
        if (set == region && found.pick[f] == 0) {
            found.pick[f] = seen[f];
            found.number[f] = g;
        }
    }
    return found;
}

// A block's id as the core compares ids: up to its first NUL, blanks trimmed.
std::string idText(const Chars<8>& id) {
    std::string text(id.view().substr(0, id.view().find('\0')));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

RatePicks regionRatePicks(int32_t region) { return regionBlocks(FUELC01.FUELTYP, FUELC01.NUMFUEL, region).pick; }

std::array<std::string, kFuels> regionRateIds(std::string_view shipped, int32_t region) {
    std::array<std::string, kFuels> ids;
    auto table = std::make_unique<FcstrecRecord>();
    if (CLegacyFuelCost::ReadTextFile(shipped, *table) != 0) return ids;
    const RegionBlocks blocks = regionBlocks(table->FUELTYP, table->blockCount, region);
    for (std::size_t f = 0; f < ids.size(); ++f)
        if (blocks.number[f] > 0) ids[f] = idText(table->FuelID(blocks.number[f]));
    return ids;
}

RatePicks picksOfIds(const std::array<std::string, kFuels>& ids) {
    RatePicks picks{};
    std::array<int32_t, kFuels> seen{};
    const int32_t blocks = std::clamp<int32_t>(FUELC01.NUMFUEL, 0, int32_t(fuelBlockCapacity));
    for (int32_t g = 1; g <= blocks; ++g) {
        const int32_t fuel = FUELC01.FUELTYP(g);
        if (fuel < 1 || fuel > kFuels) continue;
        const auto f = std::size_t(fuel - 1);
        ++seen[f];
        if (picks[f] == 0 && !ids[f].empty() && idText(FUELC02.FuelID(g)) == ids[f]) picks[f] = seen[f];
    }
    return picks;
}

std::string rateIdOfPick(std::size_t fuel, int32_t pick) {
    int32_t seen = 0;
    const int32_t blocks = std::clamp<int32_t>(FUELC01.NUMFUEL, 0, int32_t(fuelBlockCapacity));
    for (int32_t g = 1; g <= blocks && pick > 0; ++g)
        if (FUELC01.FUELTYP(g) == int32_t(fuel) + 1 && ++seen == pick) return idText(FUELC02.FuelID(g));
    return {};
}

bool priceWithRates(std::string_view costs, const std::function<RatePicks()>& picksOfTable) {
    FILNAM.FCPTH.assign(costs);
    setPicks({});
    FUELC01.FCFLdd = 0;
    FUELC01.FRSet = 1;
    FUELC01.FCCalc = 1;
    FuelRates();
    if (FUELC01.FCFLdd == 0) return false;
    const RatePicks picks = picksOfTable();
    if (picks == RatePicks{}) return false;
    setPicks(picks);
    int32_t status = -1;
    MEMTRAN(MEMTRAN_SAVBASE, status);
    FuelRates();
    return RAWDAT.GenDes(21) == 1;
}

bool priceWithRegionRates(std::string_view costs) {
    return priceWithRates(costs, [] {
        const RatePicks picks = regionRatePicks(RAWDAT.WTHREG);
        // A region without its set (no electricity block of its own) gets none.
        return picks[std::size_t(kElectricity - 1)] == 0 ? RatePicks{} : picks;
    });
}

}  // namespace ovt::fuelcost
