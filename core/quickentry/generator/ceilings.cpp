/*
 * Turns the plan size and the model's ceiling entries into the ceilings of the house record, with
 * the kneewalls and gable walls the roof needs. BuildC runs the steps: a heel override from the
 * project text, then one of two layouts (halfStorey or ceilingModel), then the code check and the
 * attic defaults, which read back the ceilings just written and so must come last. Both layouts
 * write ceilings through writeCeiling and added walls through writeRoofWall. The work array brings
 * width and depth in and takes areas out, and choices made on the way are stored back in the
 * model.
 */
#include "core/quickentry/generator/ceilings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/quickentry/ceiling_types.h"
#include "core/quickentry/generator/house_sections.h"
#include "core/quickentry/model_conventions.h"
#include "core/records/caldat.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/length_constants.h"

namespace ovt::generator {
namespace {

constexpr float kSmallestComponent = 0.1f;  // m2
constexpr float kDefaultHeel = 0.13f;       // m, heel of an attic ceiling
constexpr float kDefaultSlope = 0.25f;      // rise over run
constexpr float kUnset = 0.001f;
constexpr int32_t kAttic = 2;
constexpr int32_t kCathedral = 4;
constexpr int32_t kFlatRoof = 5;
constexpr int32_t kAllSloped = qem::kAllSlopedCeilings;
constexpr int32_t kAreasEntered = qem::kCeilingsFromDetails;

// One ceiling component as written to the house record.
struct Ceiling {
    float area;
    int32_t roofKind;
    float heel;
    float slope;
    int32_t codeElement;  // QemCod element of its code
    int32_t rsiElement;   // QemRel element of the user RSI
};

// SectAD holds the side of a square of the same area, so the area must not be negative. When the
// user RSI flag is set, the no-code replaces the stored code in the record and in the label beside
// it.
void writeCeiling(int32_t k, const Ceiling& c) {
    Qem001Record& m = QEM001;
    RawdatRecord& raw = RAWDAT;
    RawchrRecord& chr = RAWCHR;
    ARNET(kCeilings, k + 3) = c.area;
    raw.SectAD(1, 2, k) = 0.0f;
    raw.SectAD(1, 1, k) = std::sqrt(c.area);
    raw.SectInt()(kCeilings, 1, k) = static_cast<int16_t>(c.roofKind);
    raw.SectInt()(kCeilings, 2, k) = 2;
    raw.SectInt()(kCeilings, 3, k) = 1;
    raw.SectDim()(kCeilings, 1, k) = c.heel;
    raw.RoofSlp(k) = c.slope;
    const bool userRsi = m.QemRelFlg(c.rsiElement) != 0;
    const std::string_view code = userRsi ? qem::kNoCode : QEM002.QemCod(c.codeElement).view();
    chr.SectCod()(kCeilings, k).assign(code);
    chr.SectLbl(kCeilings + 8, k).assign(code);
    chr.SectLbl(kCeilings, k).assign(numberedName("Ceiling", k));
    // The code decides here, not the flag: a stored code that is itself the no-code also takes the
    // RSI entry. Other codes get 0.
    CALDAT.SectRSI(kCeilings, k) = isNoCode(code) ? m.QemRel(c.rsiElement).get() : 0.0f;
}

// Zero and negative entries count as not entered, so an entered slope of 0 becomes 0.25; only the
// flat roof kind gives a level ceiling.
float orDefault(float value, float fallback) { return value > kUnset ? value : fallback; }

// Heel height and slope of a ceiling of this roof kind from the model's
// entries.
float heelOf(int32_t kind, float entered) { return kind < kCathedral ? orDefault(entered, kDefaultHeel) : 0.0f; }
float slopeOf(int32_t kind, float entered) { return kind == kFlatRoof ? 0.0f : orDefault(entered, kDefaultSlope); }

// "HH=" and a heel height in the third project line set both heel heights.
void heelFromProjectLine() {
    Qem001Record& m = QEM001;
    const std::string_view line = QEM002.QemInfo(3).view();
    if (line.substr(0, 3) != "HH=") return;
    float heel = 0;
    if (format::read(line, "(3x,f5.0)", {heel}) != format::kOk) {
        COREMB(std::string(" Error reading HH=, input =") + std::string(line.substr(0, 8)));
        return;
    }
    // The typed text is in the user's units although the model is already metric: HH=0.5 for a
    // house described in feet is stored as 0.1524. A failed read has returned before this, leaving
    // both heels as they were.
    if (!qem::metricModel()) heel *= kMetresPerFoot;
    m.QemRel(121) = heel;
    m.QemRel(123) = heel;
}

// The code of a wall of the roof: QemCod(25), or the main-wall code when
// QemOpt(48) is 1 (the all-zero code when the main walls take the user RSI).
std::string_view roofWallCode() {
    const Qem001Record& m = QEM001;
    if (m.QemOpt(48) != 1) return QEM002.QemCod(25).view();
    return m.QemRelFlg(106) != 0 ? qem::kNoCode : QEM002.QemCod(3).view();
}

void writeRoofWall(int32_t j, float height, float length, float area, std::string_view code,
                   std::string_view stem) {
    const std::string lintel(mainWallLintel());
    MainWall wall;
    wall.height = height;
    wall.perimeter = length;
    wall.area = area;
    wall.lintelCode = lintel;
    const std::string lintelName = lintel + " LV";
    wall.lintelName = lintelName;
    wall.code = code;
    wall.name = numberedName(stem, j);
    writeMainWall(j, wall, true);
    // A wall without a code needs a resistance of its own, and takes the main walls' user RSI
    // whichever entry the no-code came from.
    if (isNoCode(code)) CALDAT.SectRSI(kMainWalls, j) = QEM001.QemRel(106);
}

// Works on the roof's cross-section: w is the span (the shorter side), L the ridge length, e the
// kneewall height, c the ceiling height and r the ridge height, all above the storey's floor. A
// ridge or kneewall that does not fit the ceiling is reported and returns false before any wall or
// ceiling is written.
bool halfStorey(int32_t metric, int32_t& nWall, float& area, WorkResults& work) {
    Qem001Record& m = QEM001;
    RawdatRecord& raw = RAWDAT;
    const float w = std::min(work(1), work(2));
    const float L = std::max(work(1), work(2));
    ROUTSTR(composeLine("(a,2i5,5f10.4)", {" Ceiling Half-storey Model", m.QemOpt(135), m.QemOpt(136),
                                             m.QemRel(62), m.QemRel(63), m.QemRel(64), w, L}));
    const float e = m.QemOpt(136) == 2 ? m.QemRel(62).get() : 0.0f;
    const float c = m.QemRel(63);
    const float s = m.QemRel(64);
    const float shown = metric != 0 ? 1.0f : kFeetPerMetre;
    // A roof without slope has no ridge above the ceiling.
    const float r = s > 0 ? w * s * 0.5f : 0.0f;
    if (s <= 0 || r - c < 0.01f) {
        COREMB(composeLine(messageText(kRidgeBelowCeilingMessage), {r * shown, c * shown}));
        return false;
    }
    if (e - c > -0.01f) {
        COREMB(composeLine(messageText(kKneewallAboveCeilingMessage), {e * shown, c * shown}));
        return false;
    }
    // f is the floor width between the kneewalls and g the width of the flat ceiling. With w = 8,
    // s = 1, e = 1 and c = 2.5, r is 4, f is 6 and g is 3. The checks above keep e below c and c
    // below r, so both widths stay positive.
    const float f = w - 2 * e / s;
    const float g = (r - c) * w / r;
    ROUTSTR(composeLine("(a,10x,6f10.4)", {" Ceiling Half-storey Model", e, c, s, r, f, g}));

    // Storey walls have odd numbers and roof walls the even number that follows: two storeys give
    // gable wall 3 and kneewall 4. It is worked out here because nWall changes below.
    const int32_t wallOfStorey = 2 * nWall - 1;
    float kneeArea = 0, kneeVolume = 0;
    if (e > 0.1f) {
        const int32_t knee = wallOfStorey + 1;
        nWall = knee;
        // e / s is the floor strip cut off behind the kneewall on each side, so the height covers
        // kneewall and strip together: 1 / 1 + 1 = 2 in the example.
        const float height = e / s + e;
        const float perimeter = 2 * L;
        writeRoofWall(knee, height, perimeter, std::max(kSmallestComponent, height * perimeter), roofWallCode(),
                      "KneeWall");
        kneeArea = e * f;
        kneeVolume = e * f * L;
        ROUTSTR(composeLine("(a,i4,7f10.4)", {" Kneewall   Debug 1", knee, height, perimeter, e, f, kneeArea,
                                               kneeVolume, s}));
    }
    // Trapezoid of the gable between kneewall top and ceiling: (2.5 - 1) * (3 + 6) / 2 = 6.75.
    const float t = (c - e) * (g + f) * 0.5f;
    ROUTSTR(composeLine("(a,i4,7f10.4)", {" Eaves Gable End   ", wallOfStorey, t, c, e, g, f, L, s}));
    // Both gable ends count towards the wall area, 2 * 6 + 2 * 6.75 = 25.5, while the volume below
    // takes the section once along the ridge.
    const float gableArea = std::max(kSmallestComponent, 2 * kneeArea + 2 * t);
    work(3) = L * t + kneeVolume;
    {
        const std::string lintel(mainWallLintel());
        const std::string lintelName = lintel + " LV";
        RAWCHR.LinCod(1, wallOfStorey).assign(lintel);
        RAWCHR.LintelName(wallOfStorey).assign(lintelName);
        raw.SectDim()(kMainWalls, 1, wallOfStorey) = c;
        // A length chosen so that height times length gives the gable area, since the real shape
        // is not a rectangle.
        raw.SectDim()(kMainWalls, 2, wallOfStorey) = gableArea / c;
        ARNET(kMainWalls, wallOfStorey + 3) = gableArea;
    }
    ROUTSTR(composeLine("(a,i4,7f10.4)", {" 1/2 Storey Debug 1", wallOfStorey, gableArea, work(3), c, e, t, L, s}));

    int32_t k = 0;
    float total = 0;
    const float slope = orDefault(s, kDefaultSlope);
    if (r - c > 0.1f) {
        const float flat = std::max(kSmallestComponent, (w - 2 * c / s) * L);
        m.QemOpt(15) = kAttic;
        writeCeiling(++k, {flat, kAttic, orDefault(m.QemRel(121), kDefaultHeel), slope, 1, 104});
        work(57) = flat;
        total += flat;
        ROUTSTR(composeLine("(a,i4,8f9.2)", {" 1/2 Storey DebugHH", k, flat, raw.SectDim()(kCeilings, 1, k), slope,
                                              w, L, c, s, r}));
    }
    // The root turns a rise into the length along the slope; for the two sides with L = 10 this is
    // 2 * 10 * 1.5 * 1.414 = 42.4.
    const float sloped = std::max(kSmallestComponent, 2 * L * (c - e) * std::sqrt(1 + 1 / (s * s)));
    m.QemOpt(39) = kCathedral;
    writeCeiling(++k, {sloped, kCathedral, 0.0f, slope, 2, 105});
    work(58) = sloped;
    total += sloped;
    raw.SectNum()(kCeilings) = static_cast<int16_t>(k);
    area = total;
    work(4) = f * L;
    m.QemRelFlg(57) = 0;
    m.QemRelFlg(58) = 0;
    ROUTSTR(composeLine("(a,i4,8f9.2)", {" 1/2 Storey DebugHH", k, sloped, total, work(4), w, L, c, s, e}));
    return true;
}

// Splits the top floor between a flat and a sloped ceiling, either by the areas entered or by the
// share the ceiling type stands for. Flags 57 and 58 are set only for entered areas, and the
// sloped branch relies on them to tell which kind of area b is.
void ceilingModel(int32_t& nWall, float area, WorkResults& work) {
    Qem001Record& m = QEM001;
    RawdatRecord& raw = RAWDAT;
    const float W = work(1), D = work(2);
    const int32_t type = qem::builtCeilingType();
    m.QemOpt(27) = type;
    float a, b;
    bool flatPresent, slopedPresent;
    if (type == kAreasEntered) {
        a = m.QemRel(57);
        b = m.QemRel(58);
        flatPresent = a > 0.1f;
        slopedPresent = b > 0.1f;
        m.QemRelFlg(57) = flatPresent ? 1 : 0;
        m.QemRelFlg(58) = slopedPresent ? 1 : 0;
    } else {
        // Each type step moves a tenth of the floor area to the sloped part: type 3 with 100 m2
        // gives 80 flat and 20 sloped.
        a = static_cast<float>(110 - 10 * type) * 0.01f * area;
        b = area - a;
        flatPresent = type < kAllSloped;
        slopedPresent = type >= 2;
        m.QemRelFlg(57) = 0;
        m.QemRelFlg(58) = 0;
    }
    const int32_t flatKind = m.QemOpt(15);
    const float flatHeel = heelOf(flatKind, m.QemRel(121));
    ROUTSTR(composeLine("(a,5i4,2f8.1,f9.3,2i4)", {" Ceiling Debug", m.QemOpt(27), m.QemOpt(15), m.QemOpt(16),
                                                   m.QemOpt(39), m.QemOpt(40), a, b, flatHeel, 1, type}));
    int32_t k = 0;
    if (flatPresent) {
        writeCeiling(++k, {a, flatKind, flatHeel, slopeOf(flatKind, m.QemRel(120)), 1, 104});
        work(57) = a;
    }
    if (slopedPresent) {
        const int32_t kind = m.QemOpt(39);
        const float s = slopeOf(kind, m.QemRel(122));
        const float rise = std::sqrt(1 + s * s);
        float surface;
        // An entered area is the sloping surface, a share of the floor is its plan area. From here
        // on b must be the plan area: at slope 0.75 the factor is 1.25, so 20 m2 of plan matches
        // 25 m2 of surface.
        if (m.QemRelFlg(58) != 0) {
            surface = b;
            b = surface / rise;
        } else {
            surface = b * rise;
        }
        writeCeiling(++k, {surface, kind, heelOf(kind, m.QemRel(123)), s, 2, 105});
        work(58) = surface;
        // The sloped part is given the proportions of the house, so its span is the root of b * W
        // / D, and the space under it is a triangular prism. With b = 20, W = 8, D = 10 and s =
        // 0.75 the span is 4 and the volume 15.
        const float volume = D > 0 ? std::sqrt(b * W / D) * b * s * 0.25f : 0.0f;
        // Added to what the record already holds, so running this step twice on one record would
        // count the space twice.
        raw.HSEVOL += volume;
        ROUTSTR(composeLine("(a,3f8.2,L4)", {" Cathedral A, As, Vol", b, surface, volume,
                                             format::Value::logical(m.QemRelFlg(58) != 0)}));
        // The gable ends under the slope.
        const int32_t j = 2 * nWall;
        nWall = j;
        // Two triangular gables of this height make one rectangle h by W: slope 0.75 over 8 m
        // gives 3 m and 24 m2.
        const float h = s * W * 0.5f;
        std::string_view code;
        if (m.QemOpt(48) != 1) {
            code = QEM002.QemCod(25).view();
            // Without a roof wall code the main-wall code is used, and the option is stored so
            // that the model shows the same choice.
            if (isNoCode(code)) {
                code = QEM002.QemCod(3).view();
                m.QemOpt(48) = 1;
            }
        } else {
            code = roofWallCode();
        }
        writeRoofWall(j, h, W, std::max(kSmallestComponent, h * W), code, "CathGable");
        ROUTSTR(composeLine("(a,2i4,4f10.4,2a)", {" CathGable Debug", j, kind, h, W, h * W, s, "  Code=", code}));
    }
    raw.SectNum()(kCeilings) = static_cast<int16_t>(k);
}

}  // namespace

void BuildC(const int32_t& metric, const int32_t& half, int32_t& nWall, float& area, WorkResults& work,
            int32_t& ok) {
    // Set first so that the early return from a failed half storey reports failure.
    ok = 0;
    RAWDAT.ATCSW() = 2;
    ROUTSTR(composeLine("(a,i4,2f9.2)", {" BuildC  Wi, De", nWall, work(1), work(2)}));
    heelFromProjectLine();
    // The ridge runs along the depth, except in a half storey, where it follows the longer side.
    float ridgeLength = work(2);
    if (half != 0) {
        if (!halfStorey(metric, nWall, area, work)) return;
        ridgeLength = std::max(work(1), work(2));
    } else {
        ceilingModel(nWall, area, work);
    }
    // The result is kept rather than returned at once, so the attic defaults are written even when
    // a code does not suit its roof.
    const bool codesSuit = checkCeilingCodes();
    setAtticDefaults(ridgeLength);
    ok = codesSuit ? 1 : 0;
}

}  // namespace ovt::generator
