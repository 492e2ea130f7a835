// The flues the check of a tested house narrowed or closed to fit its
// measured leakage, closing the air-leakage block: each with the diameter
// entered (the house's, in the report's length unit) and the one the
// calculation used; or, for flues held at the most of the leakage they can
// take, their share of it as entered and as held.
#include <string>

#include "core/records/as_operated_flues.h"
#include "core/records/rawdat.h"
#include "core/report/report_lines.h"
#include "core/report/systems_section.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/flue_used.h"

namespace ovt::report {
namespace {

enum Text : int32_t { kHeading = 1924, kNarrowed = 1925, kClosed = 1926, kShareBound = 1927 };
constexpr float kPercent = 100.0f;
enum List : int32_t { kOtherAppliances = 65, kFlueNames = 66 };
enum FlueName : int32_t { kApplianceOfNoKind = 1, kHeating = 2, kFirstHotWater = 3, kSecondHotWater = 4 };
constexpr int16_t kFirstApplianceKind = 2;  // list 65 begins with no appliance

// An other heating appliance by its number and kind, as the heating block
// lists them; the other flues by what they serve.
std::string flueName(FlueOpening o) {
    switch (o) {
    case FlueOpening::Appliance1:
    case FlueOpening::Appliance2: {
        const int32_t number = o == FlueOpening::Appliance1 ? 1 : 2;
        const int32_t kind = RAWDAT.GenDes(std::size_t(7 + number));
        const std::string name = kind >= kFirstApplianceKind ? listItemText(kOtherAppliances, kind)
                                                             : listItemText(kFlueNames, kApplianceOfNoKind);
        return composeLine("(I1,'. ',A)", {number, std::string(trimmed(name))});
    }
    case FlueOpening::HotWater1: return listItemText(kFlueNames, kFirstHotWater);
    case FlueOpening::HotWater2: return listItemText(kFlueNames, kSecondHotWater);
    case FlueOpening::Heating: break;
    }
    return listItemText(kFlueNames, kHeating);
}

}  // namespace

void writeNarrowedFlues(const SystemsSection& s) {
    bool headed = false;
    for (const FlueOpening o : kFlueOpeningOrder) {
        const AsOperatedFlue& flue = AS_OPERATED_FLUES[o];
        if (flue.narrowed == 0) continue;
        if (!headed) writeNumbered(kHeading, {s.M, std::string(trimmed(s.label(4)))});
        headed = true;
        const float entered = flueDiameter(o);
        if (flue.used > 0.0f) {
            writeNumbered(kNarrowed, {flueName(o), entered, flueUsed(o, s.metric)});
        } else {
            writeNumbered(kClosed, {flueName(o), entered});
        }
    }
    const FlueShareBound& bound = AS_OPERATED_FLUES.bound;
    if (bound.taken != 0) writeNumbered(kShareBound, {bound.entered * kPercent, bound.held * kPercent});
}

}  // namespace ovt::report
