#include "core/services/fuel/rate_picks.h"

#include <algorithm>

#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {

RatePickIds FRSelID = [] {
    RatePickIds ids;
    for (Chars<8>& id : ids) id.blank();
    return ids;
}();

namespace {

// A pick whose block the table lacks, one whose id blocks of the fuel
// share, and one whose place now holds another block: the fuel, the id, the
// house's fuel-cost file, the block taken (its id and name).
constexpr int32_t kBlockMissingMessage = 1135;
constexpr int32_t kSharedIdMessage = 1136;
constexpr int32_t kBlockMovedMessage = 1137;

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

bool holdsId(const BlocksOfFuel& listed, int32_t j, const Chars<8>& id) {
    return j >= 1 && j <= listed.count && FUELC02.FuelID(listed.block[j - 1]).view() == id.view();
}

// The ordinal of the block a pick names by its id among the listed blocks:
// the pick's own block when it has the id (two blocks of a fuel may share
// one), else the first that has it; 0 when none has.
int32_t ordinalOf(const Chars<8>& id, int32_t pick, const BlocksOfFuel& listed) {
    if (holdsId(listed, pick, id)) return pick;
    for (int32_t j = 1; j <= listed.count; ++j) {
        if (holdsId(listed, j, id)) return j;
    }
    return 0;
}

bool sharedId(const Chars<8>& id, const BlocksOfFuel& listed) {
    int32_t holders = 0;
    for (int32_t j = 1; j <= listed.count; ++j) holders += holdsId(listed, j, id) ? 1 : 0;
    return holders > 1;
}

std::string_view fuelName(int32_t k) { return trimmed(REPTCHC.RESC11(std::size_t(k)).view()); }

// The user is told which block prices a fuel whose pick names no block of
// the table, or a block found elsewhere than the pick's place.
void tellBlockTaken(int32_t message, int32_t k, const Chars<8>& id, int32_t g) {
    const std::string line =
        composeLine(messageText(message), {fuelName(k), trimmed(id.view()), trimmed(FUELC02.FCFiln.view()),
                                           trimmed(FUELC02.FuelID(g).view()), trimmed(FUELC02.FUELNM(g).view())});
    ROUTSTR(line);
    COREMB(trimmed(line));
}

void idsToPicks(int32_t& n) {
    // The picks hold twelve periods whatever count a house file stated.
    const int32_t periods = std::clamp(n, 0, kRatePeriods);
    for (int32_t k = 1; k <= kFuelTypes; ++k) {
        const BlocksOfFuel listed = blocksOfFuel(k);
        bool told = false;
        for (int32_t m = 1; m <= periods; ++m) {
            const Chars<8>& id = FRSelID(k, m);
            const int32_t place = RAWDAT.FRSel(k, m);
            int32_t j = ordinalOf(id, place, listed);
            if (j == 0) {
                ROUTSTR(composeLine("(3a,3i5)", {" FRLOAD error:", "FuelId ?? = ", id, k, 0}));
                if (listed.count == 0) {
                    dropRates(n);
                    return;
                }
                // The other fuels keep their blocks; this one is priced as
                // a fuel without a pick, at its first block, which it now names.
                j = 1;
                if (!told) tellBlockTaken(kBlockMissingMessage, k, id, listed.block[0]);
                told = true;
                FRSelID(k, m) = FUELC02.FuelID(listed.block[0]);
            } else if (j != place && (place >= 1 || sharedId(id, listed))) {
                // The block at the pick's place no longer has the id (renamed,
                // deleted, or blocks added above it), or a pick without a
                // place (a house saved without its quick-entry picks) names
                // an id blocks share: the fuel is priced at another block.
                if (!told) {
                    const int32_t message = sharedId(id, listed) ? kSharedIdMessage : kBlockMovedMessage;
                    tellBlockTaken(message, k, id, listed.block[j - 1]);
                }
                told = true;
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
