#include "core/services/fuel/rate_picks.h"

#include <algorithm>

#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt {

RatePickIds FRSelID = [] {
    RatePickIds ids;
    for (Chars<8>& id : ids) id.blank();
    return ids;
}();

namespace {

bool picksVary() {
    for (int32_t k = 1; k <= kFuelTypes; ++k) {
        for (int32_t m = 2; m <= kRatePeriods; ++m) {
            const int16_t pick = RAWDAT.FRSel(k, m);
            if (pick > 0 && pick != RAWDAT.FRSel(k, 1)) return true;
        }
    }
    return false;
}

// The house's rates can no longer be found in the table.
void dropRates(int32_t& n) {
    FUELC01.FCFLdd = 0;
    FUELC01.FRSet = 0;
    n = 0;
}

void picksToIds(int32_t& n) {
    n = picksVary() ? kRatePeriods : 1;
    for (int32_t k = 1; k <= kFuelTypes; ++k) {
        const BlocksOfFuel listed = blocksOfFuel(k);
        if (listed.count == 0) {
            ROUTSTR(composeLine("(2a,2i5,a)", {" FRLOAD error: No data for", " fuel type=", k,
                                               FUELC01.NUMFUEL, " <--NUMFUEL"}));
            dropRates(n);
            return;
        }
        for (int32_t m = 1; m <= n; ++m) {
            int32_t j = RAWDAT.FRSel(k, m);
            if (j < 1 || j > listed.count) {
                ROUTSTR(composeLine("(2a,4i5)", {" FRLOAD error: ", " fuel type=", k,
                                                 FUELC01.NUMFUEL, j, 0}));
                j = 1;
            }
            FRSelID(k, m) = FUELC02.FuelID(listed.block[j - 1]);
        }
    }
}

// The ordinal of the block with this id among the listed blocks, 0 if none.
int32_t ordinalOf(const Chars<8>& id, const BlocksOfFuel& listed) {
    for (int32_t j = 1; j <= listed.count; ++j) {
        if (FUELC02.FuelID(listed.block[j - 1]).view() == id.view()) return j;
    }
    return 0;
}

void idsToPicks(int32_t& n) {
    // The picks hold twelve periods whatever count a house file stated.
    const int32_t periods = std::clamp(n, 0, kRatePeriods);
    for (int32_t k = 1; k <= kFuelTypes; ++k) {
        const BlocksOfFuel listed = blocksOfFuel(k);
        for (int32_t m = 1; m <= periods; ++m) {
            const int32_t j = ordinalOf(FRSelID(k, m), listed);
            if (j == 0) {
                ROUTSTR(composeLine("(3a,3i5)",
                                    {" FRLOAD error:", "FuelId ?? = ", FRSelID(k, m), k, 0}));
                dropRates(n);
                return;
            }
            RAWDAT.FRSel(k, m) = int16_t(j);
            if (n < kRatePeriods) {
                for (int32_t month = 2; month <= kRatePeriods; ++month) {
                    RAWDAT.FRSel(k, month) = int16_t(j);
                }
            }
        }
    }
}

}  // namespace

void FRLOAD(int32_t mode, int32_t& n) {
    if (mode == kPicksToIds) {
        picksToIds(n);
    } else {
        idsToPicks(n);
    }
}

int32_t blockInUse(int32_t k, int32_t m) {
    const BlocksOfFuel listed = blocksOfFuel(k);
    const int32_t pick = std::max<int32_t>(RAWDAT.FRSel(k, m), 1);
    return pick <= listed.count ? listed.block[pick - 1] : 0;
}

}  // namespace ovt
