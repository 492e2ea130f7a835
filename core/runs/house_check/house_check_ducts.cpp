// The ducts of a balanced ventilator: where they run and the sizes they
// take when none were entered.
#include "core/records/hrvdat.h"
#include "core/records/rawdat.h"
#include "core/runs/house_check/house_check_steps.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"

namespace ovt::house_check {
namespace {

constexpr int32_t kDuctWithoutSpace = 5;
constexpr int32_t kDuctAlert = 196;
constexpr int32_t kFirstDuctLine = 1470;
constexpr int32_t kDuctLocations = 190;
// Defaults: length m, diameter mm, insulation RSI.
constexpr float kDuctLength = 3.0f;
constexpr float kDuctDiameter = 152.4f;
constexpr float kDuctInsulation = 0.7f;

bool spaceMissing(int32_t location, const Spaces& spaces) {
    switch (location) {
    case 1: return !spaces.basement;
    case 2: return !spaces.crawlSpace;
    case 3: return !spaces.attic;
    default: return false;
    }
}

}  // namespace

// The ducts of a balanced ventilator run through the basement, the crawl
// space or the attic the house must have; their missing sizes take
// defaults. 5 when a duct has no place to run, else 0.
int32_t checkDucts(const Spaces& spaces) {
    if (RAWDAT.VNTTYP != 2) return 0;
    HrvdatRecord& h = HRVDAT;
    int32_t status = 0;
    for (int32_t d = 1; d <= 2; ++d) {
        const int32_t location = h.DCTLOC(d);
        if (spaceMissing(location, spaces)) {
            alertWith(kDuctAlert, composeLine(messageText(kFirstDuctLine + d - 1), {listItemText(kDuctLocations, location)}));
            status = kDuctWithoutSpace;
        }
    }
    for (int32_t d = 1; d <= 2; ++d) {
        if (h.DCTKND(d) < 2) h.DCTKND(d) = 1;
        if (h.DCTSEAL(d) < 1) h.DCTSEAL(d) = 2;
        if (h.DCTLEN(d) < 0.01f) h.DCTLEN(d) = kDuctLength;
        if (h.DCTDIA(d) < 50.0f) h.DCTDIA(d) = kDuctDiameter;
        if (h.DCTRSI(d) < 0.1f) h.DCTRSI(d) = kDuctInsulation;
    }
    return status;
}

}  // namespace ovt::house_check
