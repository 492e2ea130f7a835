#include "core/services/fuel/rate_setup.h"

#include <algorithm>
#include <cctype>

#include "core/include/rate_picks_in_use.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/fuel/fuel_blocks.h"
#include "core/services/fuel/fuel_load.h"
#include "core/services/fuel/rate_picks.h"

namespace ovt {

bool loadFuelCostFile(const Chars<256>& name) {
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

}  // namespace ovt
