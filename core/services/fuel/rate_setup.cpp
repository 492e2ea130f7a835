#include "core/services/fuel/rate_setup.h"

#include <algorithm>
#include <cctype>

#include "core/records/economics.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/fuel/fuel_blocks.h"
#include "core/services/fuel/fuel_load.h"
#include "core/services/fuel/rate_picks.h"

namespace ovt {
namespace {

constexpr int32_t kCaseImages = 2;

// The house's pick of fuel k (0 electricity), in the model and both case
// images, whose rate picks are the house's.
void setHousePick(std::size_t k, int32_t pick) {
    const std::size_t option = kFirstRatePick + k;
    QEM001.QemOpt(option) = pick;
    for (int32_t slot = 1; slot <= kCaseImages; ++slot) ECODAT.CaseOpt(slot, option) = pick;
}

}  // namespace

PickedBlockIds pickedBlockIds() {
    const FuelRatePicks picks = houseRatePicks();
    PickedBlockIds ids;
    for (int32_t k = 1; k <= kFuelTypes; ++k) {
        Chars<8>& id = ids[std::size_t(k - 1)];
        id.blank();
        const int32_t pick = picks[std::size_t(k - 1)];
        const BlocksOfFuel listed = blocksOfFuel(k);
        if (pick >= 1 && pick <= listed.count) id = FUELC02.FuelID(listed.block[pick - 1]);
    }
    return ids;
}

bool loadFuelCostFile(const Chars<256>& name) {
    const PickedBlockIds picked = pickedBlockIds();
    Chars<256> file = name;
    int32_t ok = 0;
    // No file named (a house opened without the new-house step): nothing
    // failed, so the active fuel library loads without an alert.
    if (!trimmed(name.view()).empty()) FuelLD(file, 0, ok);
    if (ok == 0) {
        file.assign(FILNAM.CURFIL(3).view());
        FuelLD(file, 0, ok);
    }
    FUELC01.FCFLdd = int16_t(ok != 0 ? 1 : 0);
    if (ok == 0) {
        FUELC02.FCFiln.blank();
        return false;
    }
    Chars<256> loaded = FILNAM.HFILE1;
    std::transform(loaded.c, loaded.c + loaded.size(), loaded.c,
                   [](char c) { return char(std::toupper(static_cast<unsigned char>(c))); });
    FUELC02.FCFiln = loaded;
    FILNAM.FCPTH = loaded;
    // The library in use saved again may place the house's blocks elsewhere, or lack one.
    followPickedBlocks(picked);
    return true;
}

void applyQuickEntryRatePicks() {
    static_assert(std::size_t(kFuelTypes) == kPickedFuels);
    const FuelRatePicks inUse = ratePicksInUse(houseRatePicks());
    if (inUse == FuelRatePicks{}) {
        RAWDAT.GenDes(21) = 0;
        return;
    }
    for (int32_t f = 1; f <= kFuelTypes; ++f) {
        const auto pick = int16_t(inUse[std::size_t(f - 1)]);
        for (int32_t m = 1; m <= kRatePeriods; ++m) RAWDAT.FRSel(f, m) = pick;
    }
    FUELC01.FRSet = 1;
    FUELC01.FCCalc = 1;
    RAWDAT.GenDes(21) = 1;
}

int32_t followPickedBlocks(const PickedBlockIds& picked) {
    const FuelRatePicks picks = houseRatePicks();
    const FuelRatePicks inUse = ratePicksInUse(picks);
    if (inUse == FuelRatePicks{}) return 0;
    for (int32_t k = 1; k <= kFuelTypes; ++k) {
        const std::size_t f = std::size_t(k - 1);
        for (int32_t m = 1; m <= kRatePeriods; ++m) RAWDAT.FRSel(k, m) = int16_t(inUse[f]);
        // A fuel whose block is not followed keeps the one its place gives.
        const int32_t g = blockInUse(k, 1);
        Chars<8> id = picked[f];
        if (picks[f] < 1 || trimmed(id.view()).empty()) {
            if (g == 0) continue;
            id = FUELC02.FuelID(g);
        }
        FRSelID(k, 1) = id;
    }
    int32_t periods = 1;
    FRLOAD(kIdsToPicks, periods);
    for (int32_t k = 1; k <= kFuelTypes; ++k) {
        for (int32_t m = 2; m <= kRatePeriods; ++m) FRSelID(k, m) = FRSelID(k, 1);
        if (picks[std::size_t(k - 1)] > 0) setHousePick(std::size_t(k - 1), RAWDAT.FRSel(k, 1));
    }
    return periods;
}

}  // namespace ovt
