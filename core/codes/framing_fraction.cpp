#include "core/codes/framing_fraction.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/codes/section_data.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt {
namespace {

// The framing plates of a wall (bottom and two top plates) and the joist
// length taken up by the rim at each end of a floor, mm.
constexpr int32_t kLibraryWallPlates = 3;
constexpr float kRimAllowance = 89.0f;
// Ridge boards of library cathedral ceilings and flat roofs, mm.
constexpr float kCathedralRidgeBoard = 50.8f;
constexpr float kFlatRoofRidgeBoard = 38.0f;

float positive(float s) { return std::max(s, 1.0e-6f); }

void reportZeroWallArea(const ComponentGeometry& g) {
    const std::string text = composeLine(
        "(a/a/5f14.3/a/a)", {"Program ERROR", " WallP * WallH - Awind is zero, resulting in a zero divide",
                             g.perimeter, g.height, g.openingArea, g.gross, g.net,
                             "  Work-around: click the Wall/Foundation tab of all Crawl",
                             " Space foundations, then save the file."});
    COREMB(text);
    ROUTSTR(text);
}

// A floor above a crawl space has no dimension across its joists in the
// house record, so the side of the square of its area stands in for it on
// every calculation: a note for the developer, not a fault of the user's.
void reportMissingDimension(const ComponentGeometry& g) {
    const int32_t j = sectionDataIndex(g.type);
    const float value = sectionDatum(g.type, g.number);
    DBGMB(composeLine("(a,2i4,f12.3)", {"Zero SectAD(j,1,iC)=", j, g.number, value}));
    const auto& i = g.integerArguments;
    const auto& r = g.realArguments;
    DBGMB(composeLine("(a,a/7i6/8f10.3)", {" NCALLAY - Calculate effective RSI for LayCode=", g.code, i[0], i[1],
                                            i[2], i[3], i[4], i[5], i[6], r[0], r[1], r[2], r[3], r[4], r[5], r[6],
                                            r[7]}));
}

// The dimension across the joists B, mm, and the joist length L.
void joistDimensions(const ComponentGeometry& g, float& across, float& length) {
    across = g.framingMode == 3 ? (g.dimension1 + g.dimension2) * 500.0f : g.dimension1 * 1000.0f;
    if (across < 1.0f) {
        reportMissingDimension(g);
        // The side of a square of the gross area; at least 1 mm so that a
        // component without area divides by nothing.
        across = std::max(1000.0f * std::sqrt(std::max(g.gross, 0.0f)), 1.0f);
    }
    length = g.gross * 1.0e6f / across;
}

// f = part / whole, 0 with a diagnostic when the whole is not above 0.
float share(float part, float whole, const ComponentGeometry& g) {
    if (whole > 0.0f) return part / whole;
    ROUTSTR(composeLine("(a,a,2i4)", {" Framing fraction: no area left for code ", g.code, g.type, g.number}));
    return 0.0f;
}

float wallFraction(const ComponentGeometry& g, const FramedLayer& layer) {
    float plates = static_cast<float>(layer.topPlates - 1);
    float corners = static_cast<float>(layer.cornerStuds - 1);
    const float intersections = static_cast<float>(layer.intersectionStuds - 1);
    const float cripples = layer.doubleFraming == 2 ? 0.0f : 1.0f;
    if (layer.workingSlot) {
        plates = kLibraryWallPlates;
        if (g.code.size() > 1 && g.code[1] == '8') {
            corners = 1.0f;
            plates = 0.0f;
        }
    }
    const float w = layer.width;
    const float s = positive(layer.spacing);
    const float H = g.height;
    const float P = g.perimeter;
    float openingFraming = 0.0f;
    if (g.lintels) {
        const float given = g.heightAsGiven;
        const std::size_t n = std::min(g.widths.size(), g.heights.size());
        openingFraming = 1.5f * static_cast<float>(n) * (given - plates * w) + g.openingWidths;
        for (std::size_t k = 0; k < n; ++k) {
            const float studs = std::trunc(g.widths[k] / s + 0.5f);
            openingFraming += studs * g.heights[k] + cripples * (given - (plates - 1.0f) * w - g.heights[k]);
        }
    }
    float area = P * H - g.openingArea;
    if (area < 0.1f) {
        reportZeroWallArea(g);
        area = 0.9f;
    }
    const float members = P / s + 1.0f + (corners - 1.0f) * static_cast<float>(g.corners) +
                          intersections * static_cast<float>(g.intersections);
    return (P * plates + (H - plates * w) * members + openingFraming) * w / area;
}

}  // namespace

float strappingFraction(const ComponentGeometry& g, float width, float spacing) {
    if (g.kind != kWallAssembly) return std::min(width / positive(spacing), 1.0f);
    const float s = positive(spacing);
    const float H = g.height;
    const float P = g.perimeter;
    float around = 0.0f;
    if (g.lintels && g.openingWidths > 0.01f) {
        const float Lo = g.openingWidths;
        around = (2.0f - g.openingArea / (Lo * s)) * Lo + 2.0f * g.openingArea / Lo;
    }
    const float rows = H / s + 1.0f;
    const float members = rows * P + 2.0f * static_cast<float>(g.corners + g.intersections) * (H - rows * width) + around;
    return std::clamp(share(members * width, g.net * 1.0e6f, g), 0.0f, 1.0f);
}

float framedFraction(const ComponentGeometry& g, const FramedLayer& layer) {
    if (g.kind == kWallAssembly) return wallFraction(g, layer);
    if (g.framingMode == 1) return g.dimension1 * 0.01f;
    float B = 0.0f, L = 0.0f;
    joistDimensions(g, B, L);
    const float w = layer.width;
    const float s = positive(layer.spacing);
    if (g.kind == kFloorAssembly) {
        return share((B / s - 1.0f) * (L - kRimAllowance) * w,
                     (B - kRimAllowance) * (L - kRimAllowance) - g.openingArea, g);
    }
    const float net = L * B - g.openingArea;
    if (g.shape == kCathedralCeiling || g.shape == kFlatRoof) {
        float ridge = layer.ridgeBoard;
        if (layer.workingSlot && ridge < 0.1f) ridge = g.shape == kCathedralCeiling ? kCathedralRidgeBoard : kFlatRoofRidgeBoard;
        const float z = g.shape == kCathedralCeiling ? 0.5f * ridge + layer.blocking : 2.0f * ridge;
        return share(z * B + (L - z) * (B / s + 1.0f) * w, net, g);
    }
    return share((B / s + 1.0f) * L * w, net, g);
}

}  // namespace ovt
