#include "host/foundation_commands.h"

#include <cstdio>

#include "core/include/ovtcore.h"
#include "host/report_calculation.h"

namespace ovt::host {
namespace {

const char* kindName(int kind) {
    switch (kind) {
        case 2: return "basement";
        case 3: return "slab on grade";
        case 4: return "closed crawl space";
        case 5: return "vented crawl space";
        case 6: return "open crawl space";
        case 7: return "walkout basement";
        default: return "foundation";
    }
}

std::string line(const char* format, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// What the exposure and design slots of foundation i hold depends on its
// kind: a basement's shares of its walls and walkout, its exposed areas and
// design loads; a slab's share of its perimeter; an enclosed crawl space's
// shares of its wall and perimeter. An open crawl space has none (the
// check leaves its volume in the walkout share's slot).
std::string exposure(int i, int kind) {
    auto r = [i](int k) { return static_cast<double>(BSMT96.rFndatn(i, k).get()); };
    switch (kind) {
        case 2:
        case 7:
            return line("  exposed shares: above grade %.4f  walkout %.4f  below grade %.4f\n", r(24), r(25), r(31)) +
                   line("  exposed areas: above grade %.3f m2  below grade %.3f m2  pony wall %.3f m2\n", r(54), r(55),
                        r(56)) +
                   line("  design loss %.1f W  design gain %.1f W\n", r(39), r(40));
        case 3: return line("  exposed share of the perimeter %.4f\n", r(25));
        case 4:
        case 5: return line("  exposed shares: crawl-space wall %.4f  perimeter %.4f\n", r(24), r(25));
        case 6: return "  open to the outdoor air: no exposed shares\n";
        default: return {};
    }
}

// A walkout whose slab is at grade (walkout types 2 and 4) has a slab part,
// correlated on its own.
constexpr int kWalkoutKind = 7;
bool hasSlabPart(int walkoutType) { return walkoutType == 2 || walkoutType == 4; }

bool hasFoundations() {
    for (int i = 1; i <= static_cast<int>(maxFoundations); ++i) {
        if (BSMT96.iFndatn(i, 1) > 1) return true;
    }
    return false;
}

}  // namespace

std::string foundationLossReport() {
    std::string report;
    for (int i = 1; i <= static_cast<int>(maxFoundations); ++i) {
        const int kind = BSMT96.iFndatn(i, 1);
        if (kind <= 1) continue;
        auto r = [i](int k) { return static_cast<double>(BSMT96.rFndatn(i, k).get()); };
        report += line("Foundation %d: %s (kind %d)\n", i, kindName(kind), kind);
        report += line("  Sag %.3f W/K  SbgAvg %.3f W/K  SbgVar %.3f W/K  Phase %.4f\n", r(10), r(11), r(12), r(13));
        if (kind == kWalkoutKind && hasSlabPart(BSMT96.iFndatn(i, 4))) {
            report += line("  slab part: Sag %.3f W/K  SbgAvg %.3f W/K  SbgVar %.3f W/K  Phase %.4f\n", r(20), r(21),
                           r(22), r(23));
        }
        report += exposure(i, kind);
    }
    return report.empty() ? "The house has no foundations\n" : report;
}

// The figures are the calculation's: a house with foundations is calculated
// first; one without says so at once. They are listed in metric units, as
// their labels say: a house of imperial or US units is converted for the
// listing and back.
std::string foundationLoss() {
    if (hasFoundations()) {
        if (std::string refusal = calculateForReport(); !refusal.empty()) return refusal;
    }
    const char userUnits = RAWCHR.IUNITS(1);
    if (userUnits != 'M') ::CVUNIT(&userUnits, 1, "M", 1);
    std::fputs(foundationLossReport().c_str(), stdout);
    if (userUnits != 'M') ::CVUNIT("M", 1, &userUnits, 1);
    return {};
}

}  // namespace ovt::host
