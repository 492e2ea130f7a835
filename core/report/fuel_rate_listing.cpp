/*
 * Prints the fuel-rate blocks in use, grouped by fuel, with Lines sending each finished line to
 * the report unit or the diagnostics. RptFuel walks the block table once per fuel, keeps the
 * blocks that usedByFuel accepts and has rateBlockLines word them with the label from unitLabel.
 * The unit labels stay cached between listings, and the house file name is taken from, and changed
 * in, the shared FILNAM record.
 */
#include "core/report/fuel_rate_listing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/files/file_units.h"
#include "core/services/fuel/fuel_blocks.h"
#include "core/services/fuel/fuel_listing.h"
#include "core/services/fuel/rate_picks.h"
#include "core/services/startup/per_startup.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kHeading = 1155;
constexpr int32_t kNoBlockUsed = 1154;
constexpr int32_t kUnitLabelsBefore = 10135;  // + fuel type

// The units labels, read on the first listing after each start-up.
const RateUnitLabels& unitLabels() {
    static PerStartup<RateUnitLabels, RateUnitLabels (*)()> labels(
        [] { return readRateUnitLabels(kUnitLabelsBefore); });
    return labels.get();
}

// A unit or fuel number outside the label table gives eight blanks. The view points to static or
// cached storage, not to a local copy.
std::string_view unitLabel(int32_t g) {
    static const Chars<8> none = blanks<8>();
    const int32_t u = FUELC01.FUELUNT(g), k = FUELC01.FUELTYP(g);
    if (u < 1 || u > int32_t(kUnitsPerFuel) || k < 1 || k > kFuelTypes) return none.view();
    return unitLabels()(u, k).view();
}

class Lines {
public:
    explicit Lines(ListingTo to) : to_(to) {}
    void put(const std::string& line) const {
        if (to_ == ListingTo::Diagnostics) {
            ROUTSTR(line);
        } else {
            writeLine(DEVICE.LO, line);
        }
    }
    void put(std::string_view format, std::initializer_list<format::Value> items) const {
        for (const std::string& line : format::write(format, items).records) put(line);
    }

private:
    ListingTo to_;
};

// A block counts when its own fuel is k and at least one rate period of that fuel has picked it.
bool usedByFuel(int32_t g, int32_t k) {
    if (FUELC01.FUELTYP(g) != k) return false;
    for (int32_t m = 1; m <= kRatePeriods; ++m) {
        if (blockInUse(k, m) == g) return true;
    }
    return false;
}

// The house file name trimmed, its NUL characters replaced by "|" in HFILE1.
std::string houseFileName() {
    Chars<256>& name = FILNAM.HFILE1;
    const std::size_t length = trimmed(name.view()).size();
    std::replace(name.c, name.c + length, '\0', '|');
    return std::string(name.c, length);
}

}  // namespace

void RptFuel(std::string_view mark, ListingTo to) {
    unitLabels();
    const Lines out(to);
    const std::string name = houseFileName();
    out.put("(/)", {});
    out.put(messageText(kHeading), {mark, "***", "***", name});
    for (int32_t k = 1; k <= kFuelTypes; ++k) {
        // With mark "p" the first line group of each fuel carries an 's'. It is blanked after the
        // first block, or goes on the no-block line if none was listed.
        std::string entryMark(1, mark == "p" ? 's' : ' ');
        int32_t listed = 0;
        for (int32_t g = 1; g <= tableCount(); ++g) {
            if (!usedByFuel(g, k)) continue;
            ++listed;
            for (const std::string& line : rateBlockLines(g, entryMark, unitLabel(g))) out.put(line);
            entryMark.assign(1, ' ');
        }
        if (listed == 0) out.put(messageText(kNoBlockUsed), {entryMark, REPTCHC.RESC11(std::size_t(k))});
    }
}

}  // namespace ovt

// Reads exactly one character, so the mark needs no terminating NUL.
void RptFuel(char* mark) { ovt::RptFuel(std::string_view(mark, 1)); }
