/*
 * Generates foundation 1 as a walkout basement from the dimensions in the model. BuildWalkout
 * reads them into a Shape, has the shape tested and its areas calculated, and hands both to the
 * writers of the foundation record, exposed areas, summary, floor header, pony wall and windows.
 * These write straight into the shared global records, so a run that stops halfway leaves part of
 * its data there. The caller must therefore go by status, which becomes 1 only at the very end.
 */
#include "core/quickentry/generator/walkout.h"

#include <algorithm>
#include <string>

#include "core/quickentry/generator/foundation_configuration.h"
#include "core/quickentry/generator/foundation_generator.h"
#include "core/quickentry/generator/house_sections.h"
#include "core/quickentry/generator/windows.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/walkout_geometry.h"
#include "core/quickentry/window_code.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/device.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/integer_part.h"

namespace ovt::generator {
namespace {

constexpr int32_t kNoWalkoutTypeAlert = 1077;
// Keeps the pony wall from being written with no area when the calculated upper area is zero or
// tiny.
constexpr float kSmallestPonyArea = 1.0f;   // m2
constexpr int32_t kRowMiddle = 4;           // QemOpt(4)

// The walkout shape in metres: the type 1..4 and the dimensions of the
// walkout dialog, inside the foundation walls.
struct Shape {
    int32_t type = 0;
    float t = 0;
    // L1 is the inside length and L2 the inside width. L3 is the stretch of L1 at full depth, L4
    // the stretch at the open end in types 2 and 4, and the grade slopes between them.
    float L1 = 0, L2 = 0, L3 = 0, L4 = 0;
    // d1 to d4 are depths below grade, so H - d1 is the height above grade at that place. d5 is
    // the strip of foundation wall above grade, under the pony part of types 3 and 4.
    float d1 = 0, d2 = 0, d3 = 0, d4 = 0, d5 = 0;
    float H = 0;
    bool upperWall() const { return type == 3 || type == 4; }  // types with a pony part
    bool twoSides() const { return type == 2 || type == 4; }   // exposed on its length and ends
};

// QemOpt(82) 1 or 2 and QemOpt(81) 1 or 2 name the four types; 0 otherwise.
int32_t walkoutType() {
    const int32_t sides = QEM001.QemOpt(82);
    const int32_t upper = QEM001.QemOpt(81);
    if ((sides != 1 && sides != 2) || (upper != 1 && upper != 2)) return 0;
    // Sides 2 with upper 1 gives type 2, and sides 2 with upper 2 gives 2 + 2 = 4. Even types are
    // therefore the two-sided ones and types above 2 have the pony part, which upperWall and
    // twoSides rely on.
    return sides + 2 * (upper - 1);
}

Shape shapeOfModel() {
    const Qem001Record& m = QEM001;
    Shape s;
    s.type = walkoutType();
    s.t = m.DFLTD01(2, 3);
    // The model holds outside dimensions, so both wall thicknesses come off: 10 m with 0.2 m walls
    // leaves 9.6 m.
    s.L1 = m.QemRel(98) - 2 * s.t;
    s.L2 = m.QemRel(97) - 2 * s.t;
    // Only one wall lies at the end of these stretches, and a stretch shorter than the wall is
    // thick becomes 0 rather than negative.
    s.L3 = std::max(m.QemRel(232) - s.t, 0.0f);
    s.L4 = std::max(m.QemRel(233) - s.t, 0.0f);
    s.d1 = m.QemRel(235);
    s.d2 = m.QemRel(236);
    s.d3 = m.QemRel(237);
    s.d4 = m.QemRel(238);
    s.d5 = m.QemRel(239);
    s.H = m.QemRel(234);
    return s;
}

// The facade of each walkout class (QemOpt(7) 3..6: a front, back, left or
// right walkout, as the side check of Main Selectors reads them) that stays
// below grade and gets no basement windows: the wall opposite the walkout
// side (facades 1 front, 2 right, 3 back, 4 left).
int32_t facadeWithoutWindows(int32_t foundationType) {
    // The index is the type less 3, so the caller must make sure the type is 3 to 6. A front
    // walkout, type 3, yields facade 3, the back.
    constexpr int32_t facades[4] = {3, 1, 2, 4};
    return facades[foundationType - 3];
}

// The member order must match the order of WALKAREA's results, since BuildWalkout fills this
// struct by position.
struct Areas {
    float above, below, upper, floor, slab;  // WALKAREA's out(1..5)
};

// rSpecExposed(1, 1..4): the exposed perimeter and the exposed wall areas
// above grade, below grade and of the upper wall. An attached house counts
// its two end walls (a1, a2, ...) and, at a row end, the side wall (a3 ...).
void writeExposedAreas(const Shape& s, const Areas& out) {
    Bsmt96Record& fdn = BSMT96;
    const int32_t attachment = QEM001.QemOpt(4);
    const float H = s.H, L1 = s.L1, L2 = s.L2, L3 = s.L3, L4 = s.L4;
    const float d1 = s.d1, d2 = s.d2, d3 = s.d3, d4 = s.d4, d5 = s.d5;
    float e = 0, above = 0, below = 0, upper = 0;
    if (attachment == 1) {
        // The full-height open part, the end plus a stretch L4 on both sides, is reported as
        // perimeter e. Its wall area is taken out of above or upper so that it is not counted
        // twice: L2 = 8, L4 = 3 and H = 2.4 give 14 m and remove 33.6 m2.
        const float open = L2 + 2 * L4;
        e = s.twoSides() ? open : 0.0f;
        above = out.above - (s.type == 2 ? H * open : 0.0f);
        below = out.below;
        upper = out.upper - (s.type == 4 ? H * open : 0.0f);
    } else {
        // Attachments 2 and 3 are row ends, which have one long side exposed as well; from 4 on
        // only the two ends of the house are.
        const bool end = attachment < kRowMiddle;
        const float run = L1 - L3 - L4;
        switch (s.type) {
            case 1:
                // Each end wall is a trapezoid, its mean height times L2. With H = 2.4, d1 = 1.8,
                // d4 = 1.6 and L2 = 8 the first end has 5.6 m2 above and 13.6 m2 below grade,
                // together the whole wall of 19.2 m2.
                above = (2 * H - d1 - d4) * L2 / 2 + (2 * H - d2 - d3) * L2 / 2;
                below = (d4 + d1) * L2 / 2 + (d3 + d2) * L2 / 2;
                if (end) {
                    // Both long sides are added up and halved, so the one exposed side of a row
                    // end counts with the mean of the two.
                    above += ((H - d4) * L3 + (H - d1) * L3 + (L1 - L3) * (2 * H - d1 - d2) / 2 +
                              (L1 - L3) * (2 * H - d3 - d4) / 2) / 2;
                    below += (d4 * L3 + d1 * L3 + (d4 + d3) * (L1 - L3) / 2 + (L1 - L3) * (d2 + d1) / 2) / 2;
                }
                break;
            case 2:
                above = (2 * H - d1 - d4) * L2 / 2;
                below = (d4 + d1) * L2 / 2;
                if (end) {
                    // Along run the depth falls from d1 or d4 to zero, which makes the mean height
                    // above grade (2H - d1) / 2 or (2H - d4) / 2. The open stretch L4 is left out
                    // here because it is counted in e.
                    above += ((H - d4) * L3 + (H - d1) * L3 + (2 * H - d1) * run / 2 + run * (2 * H - d4) / 2) / 2;
                    below += d1 * L3 + (run * d4 / 2 + run * d1 / 2) / 2;
                }
                // The open end L2 is exposed in both cases, and a row end adds the open stretch of
                // its one free side.
                e = end ? L2 + L4 : L2;
                break;
            case 3:
                above = L2 * d5 + L2 * d5;
                below = L2 * d1 + L2 * d2;
                // The upper wall begins above the strip d5, so each height is H less the depth and
                // less d5.
                upper = (H - d1 - d5) * L2 + (H - d2 - d5) * L2;
                if (end) {
                    above += L1 * d5;
                    below += d1 * L3 + (L1 - L3) * (d2 + d1) / 2;
                    upper += (H - d1 - d5) * L3 + (L1 - L3) * (2 * H - 2 * d5 - d1 - d2) / 2;
                }
                break;
            default:  // 4
                above = L2 * d5;
                below = L2 * d1;
                upper = (H - d1 - d5) * L2;
                if (end) {
                    // The strip stops where the open stretch L4 begins, as that part is already in
                    // e.
                    above += (L1 - L4) * d5;
                    below += d1 * L3 + run * d1 / 2;
                    upper += (H - d1 - d5) * L3 + run * (2 * H - 2 * d5 - d1) / 2;
                }
                e = end ? L2 + L4 : L2;
                break;
        }
    }
    fdn.rSpecExposed(1, 1) = e;
    fdn.rSpecExposed(1, 2) = above;
    fdn.rSpecExposed(1, 3) = below;
    fdn.rSpecExposed(1, 4) = upper;
    ROUTSTR(composeLine("(a,i3,4f10.2)", {"Walkout Exposed", fdn.iSpecExposed(1), e, above, below, upper}));
}

void writeFoundationRecord(const Shape& s, int32_t Cnr) {
    Bsmt96Record& fdn = BSMT96;
    fdn.iFndatn(1, 1) = 7;
    fdn.iFndatn(1, 2) = 1;
    fdn.iFndatn(1, 3) = Cnr;
    fdn.rFndatn(1, 1) = s.H;
    fdn.rFndatn(1, 2) = s.d1;
    fdn.rFndatn(1, 3) = s.d2;
    fdn.rFndatn(1, 4) = s.d3;
    fdn.rFndatn(1, 5) = s.d4;
    fdn.rFndatn(1, 9) = s.d5;
    fdn.rFndatn(1, 18) = s.L1;
    fdn.rFndatn(1, 28) = s.L2;
    fdn.rFndatn(1, 29) = s.L3;
    fdn.rFndatn(1, 30) = s.L4;
    fdn.iSpecExposed(1) = 1;
    fdn.iAttach(1, 1) = 0;
}

void writeSummary(const Shape& s, const Areas& out, float ph, WorkResults& rQemRel) {
    Qem001Record& m = QEM001;
    if (s.twoSides()) {
        // The perimeter is split into the part with soil against it and the open part. For L1 =
        // 10, L2 = 8 and L4 = 3 these are 22 and 14 m, together the full 36 m.
        rQemRel(51) = 2 * (s.L1 - s.L4) + s.L2;
        rQemRel(53) = s.L2 + 2 * s.L4;
    } else {
        rQemRel(51) = 2 * (s.L1 + s.L2);
        rQemRel(53) = 0.0f;
    }
    rQemRel(45) = out.floor;
    rQemRel(47) = out.slab;
    rQemRel(27) = rQemRel(39) = out.above + out.upper;
    rQemRel(28) = rQemRel(44) = out.below;
    m.QemRel(177) = s.H;
    m.QemRel(176) = ph + s.d5;
    m.QemRel(96) = ph;
}

// The floor header runs along the exposed walls: all around a detached
// house, the two ends and the side at a row end, the two ends mid-row.
void writeFloorHeader(const Shape& s, float PP, int32_t Cnr) {
    const float height = QEM001.QemRel(130);
    const int32_t attachment = QEM001.QemOpt(4);
    // With L1 = 10 and L2 = 8 the header is 36 m long when detached, 26 m at a row end and 16 m
    // mid-row.
    const float length = attachment == 1 ? PP : attachment < kRowMiddle ? 2 * s.L2 + s.L1 : 2 * s.L2;
    writeBasementFloorHeader(height, length, Cnr);
    ROUTSTR(composeLine("(a,3f10.2)", {"Floor Hdr", height, length, height * length}));
}

// The pony wall of the walkout types that have one; false when it has no
// construction.
bool writeUpperWall(const Areas& out, float PP, int32_t Cnr) {
    const float area = std::max(out.upper, kSmallestPonyArea);
    QEM001.QemRel(91) = area;
    const std::optional<std::string> code = ponyWallCode();
    // The pony wall is written around the full perimeter PP at the mean height that gives its
    // area: 18 m2 over 36 m is 0.5 m high.
    if (code) writePonyWall(area / PP, PP, area, *code, Cnr, " -PW");
    return code.has_value();
}

// Basement windows of the facades above grade, in two passes per facade:
// 40 percent of the facade's target area, then the rest with windows of the
// other code. At most ten windows make an entry, and an orientation holds
// at most ten entries.
void placeBasementWindows(int32_t mode, const Shape& s, const HeightsAbove& above, float winW,
                          const FacadeValues& facadeRatios, float FA, WorkResults& rQemRel) {
    const Qem001Record& m = QEM001;
    const std::string_view level = s.upperWall() ? "P1 " : "B1 ";
    const float winH = m.DFLTD01(1, 12);
    const float U = winW * winH;
    // The window area is a divisor below; without a default window size no windows are placed.
    if (U <= 0) return;
    for (int32_t i = 1; i <= 4; ++i) {
        const int32_t o = facadeOrientation(i);
        const int32_t g = 17 + o;
        const float T = facadeRatios(i) * FA;
        // Numbering continues after the entries the orientation already has, so those are kept.
        int32_t r = RAWDAT.SectNum()(g);
        float sum = 0;
        if (T > 0.1f) {
            float f = 0.4f;
            for (int32_t j = 1; j <= 2; ++j) {
                // For T = 10 and U = 1.5 the first pass takes 4 / 1.5, so 2 windows of 3 m2 in
                // all. The remaining share is 0.7, and the second pass takes 7 / 1.5, so 4
                // windows.
                const int32_t n = std::min(integerPart(T * f / U), kWindowEntries);
                const float Aw = static_cast<float>(n) * U;
                if (n > 0 && r < kWindowEntries) {
                    ++r;
                    Chars<10> code = chars<10>("000000");
                    BLDCOD(j, 0, std::span<char>(code.c, code.size()));
                    const std::string windowCode(code.view().substr(0, 6));
                    writeWindow(o, r, {level, winW, winH, n, Aw, m.DFLTD01(3, 11), m.DFLTD01(3, 12) + above(4),
                                       windowCode});
                    sum += Aw;
                    if (mode == 1) {
                        ROUTSTR(composeLine("(a,2x,5i4,2x,a,f8.2)", {" Walkout Windows", i, g, j, r, n, windowCode, Aw}));
                    }
                }
                f = (T - Aw) / T;
            }
        }
        RAWDAT.SectNum()(g) = static_cast<int16_t>(r);
        // Added to the facade's total rather than stored, because the storeys' windows are summed
        // in the same element.
        rQemRel(28 + i) += sum;
    }
}

}  // namespace

// An unknown type or a refused shape returns with both walkoutFlag and status 0. A missing pony
// wall construction or missing basement parts returns later, with walkoutFlag 1 and status 0.
void BuildWalkout(const int32_t& mode, const HeightsAbove& above, const float& winW, const int32_t& Cnr,
                  float& heatedArea, FacadeValues& facadeRatios, WorkResults& rQemRel, int32_t& walkoutFlag,
                  int32_t& status) {
    Qem001Record& m = QEM001;
    status = 0;
    walkoutFlag = 0;
    if (m.QemOpt(7) < 1 || m.QemOpt(7) > 10) m.QemOpt(7) = 1;
    const int32_t foundationType = m.QemOpt(7);
    m.QemOpt(83) = 0;
    const Shape s = shapeOfModel();
    if (s.type == 0) {
        int32_t answer = 0;
        ALERT(kNoWalkoutTypeAlert, kAlertOk, answer);
        return;
    }
    BSMT96.iFndatn(1, 4) = s.type;
    ROUTSTR(composeLine("(a,i3)", {"Walkout type =", s.type}));
    int32_t refused = 0;
    TESTWALKOUT(s.type, s.L1, s.L2, s.L3, s.L4, s.d1, s.d2, s.d3, s.d4, s.d5, s.H, refused);
    if (refused != 0) return;

    float out[kWalkoutAreas] = {};
    int32_t areaStatus = 0;
    WALKAREA(s.type, s.L1, s.L2, s.L3, s.L4, s.d1, s.d2, s.d3, s.d4, s.d5, s.H, out, areaStatus);
    const Areas areas{out[0], out[1], out[2], out[3], out[4]};
    walkoutFlag = 1;
    // Changes the caller's ratios, and has to happen before the windows are placed from them
    // below.
    if (foundationType >= 3 && foundationType <= 6) facadeRatios(facadeWithoutWindows(foundationType)) = 0.0f;

    float ph = 0.0f;
    if (s.upperWall()) {
        // The pony height is what remains above the depth d1 and the strip d5: 2.4 - 1.2 - 0.3 =
        // 0.9 m. Less than 1 cm, or a negative rest, is replaced by the default height.
        ph = s.H - s.d1 - s.d5;
        if (ph < 0.01f) {
            ph = qem::kDefaultPonyHeightMetres;
            m.QemRel(96) = qem::kDefaultPonyHeightMetres;
        }
    }
    const float FA = s.L1 * s.L2;
    const float PP = 2 * (s.L1 + s.L2);
    if (mode == 1) ROUTSTR(composeLine("(a,4f10.2)", {" Width, Depth, Thick FlrAr", s.L2, s.L1, s.t, FA}));

    // Comes before writeExposedAreas, whose diagnostic line reads the iSpecExposed(1) set here.
    writeFoundationRecord(s, Cnr);
    writeExposedAreas(s, areas);
    writeSummary(s, areas, ph, rQemRel);
    writeFloorHeader(s, PP, Cnr);
    if (s.upperWall() && !writeUpperWall(areas, PP, Cnr)) return;

    int32_t parts = 0;
    BsmParts(parts);
    if (parts == 0) return;
    int32_t config = 0;
    float overlap = s.d1;
    FdnConfig(kWallsAndFloor, config, overlap, substitutionOf(mode));
    BSMT96.iFndatn(1, 11) = config;
    BSMT96.rFndatn(1, 17) = overlap;
    writeFoundationTexts(false);
    Bsmt96cRecord& texts = BSMT96C;
    texts.FndNam(1, 3).assign("Added to Slab");
    texts.cFnd10(1, 2) = QEM002.QemCod(15);
    texts.FndNam(1, 4).assign(QEM002.QemCod(15).view());
    // Added only after the last early return, so a walkout that fails does not enlarge the heated
    // area.
    heatedArea += FA;

    if (!windowTableCustomised()) placeBasementWindows(mode, s, above, winW, facadeRatios, FA, rQemRel);

    const float headerVolume = FA * m.QemRel(130);
    const float basementVolume = FA * s.H;
    // setVolumeAndAirTightness later adds this element to the house volume. A floor of 80 m2 with
    // a 0.3 m header and H = 2.4 gives 24 + 192 = 216 m3.
    RAWDAT.GenDat(2) = headerVolume + basementVolume;
    rQemRel(34) = basementVolume;
    BSMT96.rFndatn(1, 26) = basementVolume;  // the foundation's air volume
    ROUTSTR(composeLine("(a,3f10.2)", {"Walkout vol=", headerVolume, basementVolume, RAWDAT.GenDat(2)}));
    CALDAT.BSMTFL = 1;
    status = 1;
}

}  // namespace ovt::generator
