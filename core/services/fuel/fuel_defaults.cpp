/*
 * Appends a default rate block for each fuel type that a set of blocks lacks, and can later
 * recognise such a block by its content. addDefaultBlocks works on whichever view it is given.
 * FUELDF runs it on the core's table, stores the new count, reports the additions when diagnostics
 * are on, and calls FRLOAD last if its conditions hold. A table that fills up ends the additions
 * early, and the blocks added before that stay.
 */
#include "core/services/fuel/fuel_defaults.h"

#include <algorithm>
#include <string>

#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/fuel/rate_picks.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kTableFullMessage = 1118;
constexpr int32_t kFuelsLeftWithoutRatesMessage = 8999;
constexpr int32_t kDefaultsAssumedMessage = 1634;
constexpr int32_t kFuelNamesList = 96;
constexpr int32_t kFuelRatePeriodsWord = 21;  // GenDes(21)

// The calculation recognises a block of this name at $50 as a default and
// withholds the costs it would give.
constexpr std::string_view kDefaultBlockName = "Default rate $50/GJ !!!!!!!!!!";
// kDefaultBlockName and the text in reportDefaultForFuel spell this price out, so all three have
// to change together.
constexpr float kDefaultPrice = 50.0f;

void reportDefaultForFuel(int32_t k) {
    const std::string text = "Default rate of $50/GJ has been assumed for \r" +
                             std::string(trimmed(REPTCHC.RESC11(k).view())) +
                             "\r(Library did not specify rates for this fuel).";
    COREMB(text);
    ROUTSTR(text);
}

void reportDefaultedFuels(const DefaultsAdded& added) {
    std::string names;
    for (int32_t k = 1; k <= kFuelTypes; ++k) {
        if (added.found[k - 1] == 0) continue;
        int32_t item = k;
        Chars<64> label;
        GETTGL(kFuelNamesList, item, label);
        if (!names.empty()) names += ',';
        names += trimmed(label.view());
    }
    const std::string line = composeLine(messageText(kDefaultsAssumedMessage), {names});
    COREMB(line);
    ROUTSTR(line);
}

}  // namespace

std::string defaultBlockId(char letter, int32_t k) { return {letter, char('0' + k)}; }

DefaultBlockKind tableDefaults() {
    // The letters are a view into CTLCHR, not a copy: if they change after a block was added,
    // madeAsDefault no longer matches that block's id.
    return {.letters = CTLCHR.fuelLetters.view(), .name = kDefaultBlockName, .price = kDefaultPrice};
}

bool madeAsDefault(const FuelBlocks& blocks, int32_t g, int32_t k, const DefaultBlockKind& kind) {
    if (blocks.types(g) != k || blocks.units(g) != 1) return false;
    if (trimmed(blocks.ids(g).view()) != defaultBlockId(kind.letters[std::size_t(k - 1)], k)) return false;
    if (trimmed(blocks.names(g).view()) != trimmed(kind.name)) return false;
    for (int32_t c = 1; c <= int32_t(fuelBlockValues); ++c) {
        // Exact comparison works because 99999, 0 and the default prices 50 and 20 are whole
        // numbers that a float holds without rounding.
        const float made = c == 3 ? kOpenStepLimit : c == 4 ? kind.price : 0.0f;
        if (blocks.values(g, c) != made) return false;
    }
    return true;
}

bool DefaultsAdded::any() const {
    return std::any_of(found.begin(), found.end(), [](int32_t k) { return k != 0; });
}

DefaultsAdded addDefaultBlocks(const FuelBlocks& blocks, int32_t& count, int32_t capacity,
                               const DefaultBlockKind& kind) {
    DefaultsAdded added;
    for (int32_t k = 1; k <= kFuelTypes; ++k) {
        if (hasFuel(blocks, count, k)) continue;
        // Reached only for a fuel that is missing, so a full table that has every fuel is not
        // flagged. With 79 blocks, room for 80 and fuels 4 and 5 missing, fuel 4 becomes block 80,
        // then 81 > 80 sets full and fuel 5 gets none.
        if (count + 1 > capacity) {
            added.full = true;
            break;
        }
        ++count;
        setDefaultBlock(blocks, count, k, defaultBlockId(kind.letters[std::size_t(k - 1)], k), kind.price);
        blocks.names(count).assign(kind.name);
        added.found[k - 1] = k;
    }
    return added;
}

std::string routeFullTable(int32_t capacity) {
    const std::string full = composeLine(messageText(kTableFullMessage), {capacity});
    const std::string rest = composeLine(messageText(kFuelsLeftWithoutRatesMessage), {});
    ROUTSTR(full);
    ROUTSTR(rest);
    return full + '\r' + rest;
}

void FUELDF(std::array<int32_t, kFuelTypes>& found, int32_t& ok) {
    ok = 1;
    const int32_t capacity = tableCapacity();
    // Tests the stored count before tableCount clamps it: 90 blocks with room for 80 send this
    // line, and NUMFUEL is then written back as 80.
    if (FUELC01.NUMFUEL > capacity) {
        COREMB(composeLine("(a,2i6)", {" FUELDF: more fuel-cost blocks than the table holds",
                                       FUELC01.NUMFUEL, FUELC01.NMAXFUEL}));
    }
    int32_t count = tableCount();
    const DefaultsAdded added = addDefaultBlocks(tableBlocks(), count, capacity, tableDefaults());
    FUELC01.NUMFUEL = count;
    found = added.found;
    if (added.full) {
        routeFullTable(capacity);
        ok = 0;
    }
    if (!added.any()) return;
    if (diagnosticsOn()) {
        for (int32_t k = 1; k <= kFuelTypes; ++k) {
            if (added.found[k - 1] != 0) reportDefaultForFuel(k);
        }
        reportDefaultedFuels(added);
    }
    // Runs only after an addition, once NUMFUEL covers the new blocks. loadTable sets FCFLdd after
    // FuelLD has returned, so a load made while FCFLdd is still 0 skips this call.
    if (FUELC01.FRSet != 0 && FUELC01.FCFLdd != 0 && RAWDAT.GenDes(kFuelRatePeriodsWord) > 0) {
        int32_t n = RAWDAT.GenDes(kFuelRatePeriodsWord);
        FRLOAD(kIdsToPicks, n);
    }
}

}  // namespace ovt
