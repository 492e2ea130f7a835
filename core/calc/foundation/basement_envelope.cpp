/*
 * Gathers the conductances from a basement to the outdoors, the ground and the floor above, and
 * lists its components, for the monthly balance and the design load alike. basementEnvelope passes
 * one BasementEnvelope through the add functions, and their order matters: addWall needs the
 * openings summed by addWindows and addDoors and the pony wall conductance from addPonyWalls.
 * Exposed areas and shares are read from rFndatn, where BASEMENT_AREAS stores them. EnvelopeUse
 * selects the differences between the two uses. basementAboveGradeShares repeats the sums for the
 * basements to split a given loss among their above-grade parts.
 */
#include "core/calc/foundation/basement_envelope.h"

#include <algorithm>
#include <string_view>

#include "core/calc/foundation/foundation_lines.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/foundation_kinds.h"
#include "core/records/parameter_set.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"

namespace ovt::foundation {
namespace {

// Location codes of windows and doors (SUMMR1 placement tables).
constexpr int kInBasementWall = 10;
constexpr int kInPonyWall = 15;
constexpr int kInDoor = 3;
constexpr int kDoorRow = 9;
constexpr int kDoors = 3, kFloorHeaders = 14, kPonyWalls = 15;  // component types
// Orientations 1 to 8 are therefore types 18 to 25.
constexpr int kFirstWindowType = 17;                           // window orientation j is type 17 + j
constexpr int kWallFlag = 4, kFloorFlag = 5;                   // configuration feature flags

// Keeps the loops inside the record when the stored count is negative or too large.
int entries(int type) { return std::clamp<int>(RAWDAT.NCOMP(type), 0, maxEntries); }

std::string_view routineName(EnvelopeUse use) {
    return use == EnvelopeUse::Monthly ? "BasementU_Values" : "BASEMENT2_Design_Heat_Loss_Gain";
}

// A / R of a component; a component without a resistance adds nothing.
float conductance(float area, float rsi) {
    if (rsi > 0.0f) return area / rsi;
    route("(a,2f10.3)", {" Basement component without RSI, no conductance:", area, rsi});
    return 0.0f;
}

// An area of a warning in the house's units, with its label.
struct ShownArea {
    float value;
    std::string label;
};
ShownArea shownArea(float m2) {
    if (RAWCHR.IUNITS.view() == "M") return {m2, std::string(REPTCHC.UNTLBL(1, 2).view().substr(0, 2))};
    return {m2 * CONDAT.CNVFAC(kSquareMetresToSquareFeet), std::string(REPTCHC.UNTLBL(2, 2).view().substr(0, 3))};
}

void ponyWarning(int p, int i, float openings, EnvelopeUse use) {
    // Entry 56 holds gross less attached, so this difference gives the attached pony area back.
    // The gross is the foundation's figure, not that of wall p alone.
    const float gross = BSMT96.rFndatn(i, 35), attached = gross - BSMT96.rFndatn(i, 56);
    const ShownArea g = shownArea(gross), o = shownArea(openings), a = shownArea(attached);
    const std::string format =
        "('Warning: Pony wall #',I3,' in foundation #',I3,' does not have sufficient area to account',3X,A1,"
        "'for all the',' attachments.  Please edit the data. ',2A1,'Gross Pony wall area=',F11.3,1X,A,A1,"
        "'Area of Windows, Doors in Pony wall=',F11.3,1X,A,A1,'Attached area above grade=',F11.3,1X,A,5X,'" +
        std::string(routineName(use)) + "')";
    routeAndShow(format, {p, i, "\n", "\n", "\n", g.value, g.label, "\n", o.value, o.label, "\n", a.value, a.label});
}

void wallWarning(int i, float AG, float openings, float attached, EnvelopeUse use) {
    const ShownArea g = shownArea(AG), o = shownArea(openings), a = shownArea(attached);
    const std::string format =
        "('Warning: Foundation #',I3,' does not have sufficient area to account',3X,A1,'for all the',"
        "' attachments.  Please edit the data.',2A1,'Gross A/G wall area=',F11.3,1X,A,A1,"
        "'AreaNon of Windows, Doors=',F11.3,1X,A,A1,'Attached area above grade=',F11.3,1X,A,5X,'" +
        std::string(routineName(use)) + "')";
    routeAndShow(format, {i, "\n", "\n", "\n", g.value, g.label, "\n", o.value, o.label, "\n", a.value, a.label});
}

std::string trimmedName(const Chars<16>& name) { return std::string(trimmed(name.view())); }

void addWindows(int i, EnvelopeUse use, bool on, BasementEnvelope& e) {
    for (int j = 1; j <= 8; ++j) {
        const int type = kFirstWindowType + j;
        for (int k = 1; k <= entries(type); ++k) {
            if (SUMMR1.WGROUP(j, k) < 2) continue;
            const int code = SUMMR1.WHSTYP(j, k), at = SUMMR1.WHSENT(j, k);
            const float A = CALDAT.SectArea(type, k), R = CALDAT.SectRSI(type, k);
            std::string_view label;
            if (code == kInBasementWall && at == i) {
                e.uWin += conductance(A, R);
                e.openings += A;
                label = " Window in BWAG";
            } else if (code == kInPonyWall && at == i) {
                // Left out of openings, which addWall takes off the above-grade wall; addPonyWalls
                // finds the openings of a pony wall from that wall's own areas.
                e.uWin += conductance(A, R);
                label = " Window in Pony";
            } else if (code == kInDoor && at >= 1 && at <= static_cast<int>(maxEntries) && SUMMR1.WHSENT(kDoorRow, at) == i) {
                // For a window in a door, at is the door's number, and the foundation is found one
                // step further on: a window in door 4 counts here when door 4 is placed in
                // foundation i. The range check on at has to come before that lookup.
                e.uDoorWin += conductance(A, R);
                e.openings += A;
                label = use == EnvelopeUse::Monthly ? " xWindow in Door" : " Window in Door";
            } else {
                continue;
            }
            trace(on, "(a,4i4,2f8.1,f8.4)", {label, j, k, code, at, e.openings, A, R});
            e.components.push_back({trimmedName(RAWCHR.WinLbl(j, k)), R, A, A});
        }
    }
}

void addDoors(int i, BasementEnvelope& e) {
    for (int d = 1; d <= entries(kDoors); ++d) {
        const int code = SUMMR1.WHSTYP(kDoorRow, d);
        if ((code != kInBasementWall && code != kInPonyWall) || SUMMR1.WHSENT(kDoorRow, d) != i) continue;
        // The net area goes into both sums because addWindows has already counted the glass in
        // doors; the gross area is only listed.
        const float A = CALDAT.ARNETH(3, d), R = CALDAT.SectRSI(kDoors, d);
        e.uDoor += conductance(A, R);
        e.openings += A;
        e.components.push_back({trimmedName(RAWCHR.SectLbl(kDoors, d)), R, CALDAT.SectArea(kDoors, d), A});
    }
}

void addFloorHeaders(int i, bool on, BasementEnvelope& e) {
    for (int h = 1; h <= entries(kFloorHeaders); ++h) {
        if (RAWDAT.HdrFnd(h) != i) continue;
        const float A = CALDAT.SectArea(kFloorHeaders, h), R = CALDAT.SectRSI(kFloorHeaders, h);
        e.uHdr += conductance(A, R);
        trace(on, "(A,3I4,2F8.1,F8.4)", {" Basement floor header", h, i, entries(kFloorHeaders), A, e.uHdr, R});
        e.components.push_back({trimmedName(RAWCHR.SectLbl(kFloorHeaders, h)), R, A, A});
    }
}

void addPonyWalls(int i, EnvelopeUse use, Warnings warnings, BasementEnvelope& e) {
    for (int p = 1; p <= entries(kPonyWalls); ++p) {
        if (RAWDAT.LinRef(p) != i) continue;
        const float gross = CALDAT.SectArea(kPonyWalls, p), R = CALDAT.SectRSI(kPonyWalls, p);
        const float openings = gross - CALDAT.ARNETH(6, p);
        // The openings are the wall's gross less its net area: 20 and 17 make 3, and an exposed
        // pony area of 12 leaves 9. When attachments leave less than the openings need, the result
        // is negative and becomes 0.
        float net = BSMT96.rFndatn(i, 56) - openings;
        if (net < 0.0f) {
            if (warnings == Warnings::Shown) ponyWarning(p, i, openings, use);
            net = 0.0f;
        }
        e.uPony += conductance(net, R);
        e.components.push_back({std::string(trimmed(composeLine("(a,i2)", {"Pony wall", p}))), R, gross, net});
    }
}

// The opaque above-grade wall: the correlation's above-grade conductance
// Sag shared by the part of the whole above-grade wall (the walls of a
// walkout's slab part among it) that is neither opening nor attached. The
// monthly balance adds the conductance of a walkout's slab part.
void addWall(int i, EnvelopeUse use, bool on, Warnings warnings, BasementEnvelope& e) {
    auto r = [i](int k) { return BSMT96.rFndatn(i, k).get(); };
    const float Sag = r(10), FAG = r(24), AG = r(33), attached = AG - r(54);
    const bool monthly = use == EnvelopeUse::Monthly;
    const float walkout = monthly ? r(20) : 0.0f;
    float a = FAG;
    // Without pony wall conductance the share comes from areas: AG 50, openings 5 and attached 10
    // leave 35 / 50 = 0.7 of Sag. Otherwise FAG is used as stored.
    if (e.uPony <= 0.01f) {
        a = AG - e.openings - attached;
        // rFndatn(i, 54) is not clipped, so attached can exceed AG; that, or too many openings,
        // makes the remainder negative.
        if (a < 0.0f) {
            if (warnings == Warnings::Shown) wallWarning(i, AG, e.openings, attached, use);
            a = 0.0f;
        } else {
            a /= std::max(monthly ? 1.0f : 0.1f, AG);
        }
    }
    e.uWall = Sag * a + walkout;
    trace(on, "(a,i3,5f10.3)", {" Bsm1 uWall", i, Sag, a, e.openings, attached, e.uWall});
}

void addFloorAbove(int i, BasementEnvelope& e) {
    auto r = [i](int k) { return BSMT96.rFndatn(i, k).get(); };
    // A missing resistance becomes 0.1, which keeps the division for uFloor finite.
    e.floorRsi = r(16) < 0.01f ? 0.1f : r(16);
    e.floorArea = BSMT96.iFndatn(i, 4) >= 1 ? r(18) * r(28) : r(5);
    e.uFloor = e.floorArea / e.floorRsi;
}

// Ground: through the below-grade walls, or split between walls and a
// radiant floor by their resistances.
void addGround(int i, EnvelopeUse use, bool on, BasementEnvelope& e) {
    auto r = [i](int k) { return BSMT96.rFndatn(i, k).get(); };
    const float SbgAvg = r(11), FWO = r(25), FBG = r(31), walkout = r(21);
    // Without a radiant floor the whole ground loss is put on the walls. gFloor stays 0, so the
    // radiant floor's temperature drops out of the design load.
    e.gWall = walkout * FWO + SbgAvg * FBG;
    e.gFloor = 0.0f;
    const float percent = RAWDAT.radiantPanelShare(6);
    const bool radiant = RAWDAT.GenDes(62) == 2 &&
                         (use == EnvelopeUse::Monthly ? percent > 0.1f : 0.01f * percent > 0.0001f);
    if (!radiant) return;
    const int configuration = BSMT96.iFndatn(i, 11);
    const float Gw = r(34) / (r(19) + r(15) + radiantAddedResistance(configuration, kWallFlag));
    const float Gf = r(36) / (r(14) + radiantAddedResistance(configuration, kFloorFlag));
    // Gw and Gf only set the split of SbgAvg: with 30 and 10, S is 40, so three quarters go to the
    // walls, reduced to the exposed share FBG, and one quarter to the floor. The minimum of 0.1
    // prevents a division by zero.
    const float S = std::max(0.1f, Gw + Gf);
    e.gWall = Gw * SbgAvg * FBG / S + walkout * FWO;
    e.gFloor = Gf * SbgAvg / S + walkout * FWO;
    trace(on, "(a,7f12.2)", {"RadFSs-Totals", Gw, Gf, S, SbgAvg, FBG, e.gWall, e.gFloor});
}

}  // namespace

float radiantAddedResistance(int configuration, int flag) {
    // The range check protects the table lookup. A configuration outside it gets the larger
    // resistance, like one whose flag is not 1.
    const bool known = configuration >= 1 && configuration <= static_cast<int>(maxParameterSets);
    return known && PARM.PRMFLG(configuration, flag) == 1 ? 0.006f : 0.346f;
}

BasementEnvelope basementEnvelope(int i, EnvelopeUse use, bool on, Warnings warnings) {
    BasementEnvelope e;
    addWindows(i, use, on, e);
    addDoors(i, e);
    addFloorHeaders(i, on, e);
    addPonyWalls(i, use, warnings, e);
    addWall(i, use, on, warnings, e);
    addFloorAbove(i, e);
    addGround(i, use, on, e);
    return e;
}

AboveGradeShares basementAboveGradeShares(float loss) {
    AboveGradeShares u;
    for (int i = 1; i <= static_cast<int>(maxFoundations); ++i) {
        if (!isBasement(BSMT96.iFndatn(i, 1))) continue;
        // Quiet, so that a pass made only to find shares does not write the area warnings.
        const BasementEnvelope e = basementEnvelope(i, EnvelopeUse::Monthly, false, Warnings::Quiet);
        u.walls += e.uWall;
        u.headers += e.uHdr;
        u.ponyWalls += e.uPony;
    }
    const float total = u.walls + u.headers + u.ponyWalls;
    if (total <= 0.0f) return {};
    // Each part gets loss in proportion to its conductance: 500 over 30, 10 and 10 is 10 per unit,
    // giving 300, 100 and 100. The test above catches a house without basements, where the total
    // is 0.
    const float perConductance = loss / total;
    return {u.walls * perConductance, u.headers * perConductance, u.ponyWalls * perConductance};
}

}  // namespace ovt::foundation
