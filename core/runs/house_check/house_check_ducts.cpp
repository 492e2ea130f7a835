// The ducts of a balanced ventilator: where they run and the sizes they
// take when none were entered.
#include <string>

#include "core/calc/air/duct_locations.h"
#include "core/records/hrvdat.h"
#include "core/records/rawdat.h"
#include "core/runs/house_check/house_check_steps.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"

namespace ovt::house_check {
namespace {

constexpr int32_t kDuctAlert = 196;
constexpr int32_t kFirstDuctLine = 1470;
constexpr int32_t kDuctLocations = 190;
// Defaults: length m, diameter mm, insulation RSI.
constexpr float kDuctLength = 3.0f;
constexpr float kDuctDiameter = 152.4f;
constexpr float kDuctInsulation = 0.7f;

bool spaceMissing(int32_t location, const Spaces& spaces) {
    switch (location) {
    case ducts::kBasement: return !spaces.basement;
    case ducts::kCrawlSpace: return !spaces.crawlSpace;
    case ducts::kAttic: return !spaces.attic;
    default: return false;
    }
}

// A duct placed in a space the house does not have (as the previous version
// saved its ratings without a basement) runs where the house's foundation
// places a generated house's ducts, and the calculation goes on with it
// there: one alert names each such duct, the space it was placed in and the
// space taken. The house then holds the space taken, so the checks that
// follow in the same calculation pass it silently.
void placeDucts(const Spaces& spaces) {
    HrvdatRecord& h = HRVDAT;
    const int16_t taken = ducts::locationOfFoundation(spaces.basement);
    std::string lines;
    for (int32_t d = 1; d <= 2; ++d) {
        const int32_t location = h.DCTLOC(d);
        if (!spaceMissing(location, spaces)) continue;
        if (!lines.empty()) lines += '\r';
        lines += composeLine(messageText(kFirstDuctLine + d - 1),
                             {listItemText(kDuctLocations, location), listItemText(kDuctLocations, taken)});
        h.DCTLOC(d) = taken;
    }
    if (!lines.empty()) alertWith(kDuctAlert, lines);
}

}  // namespace

void checkDucts(const Spaces& spaces) {
    if (RAWDAT.VNTTYP != 2) return;
    placeDucts(spaces);
    HrvdatRecord& h = HRVDAT;
    for (int32_t d = 1; d <= 2; ++d) {
        if (h.DCTKND(d) < 2) h.DCTKND(d) = 1;
        if (h.DCTSEAL(d) < 1) h.DCTSEAL(d) = 2;
        if (h.DCTLEN(d) < 0.01f) h.DCTLEN(d) = kDuctLength;
        if (h.DCTDIA(d) < 50.0f) h.DCTDIA(d) = kDuctDiameter;
        if (h.DCTRSI(d) < 0.1f) h.DCTRSI(d) = kDuctInsulation;
    }
}

}  // namespace ovt::house_check
