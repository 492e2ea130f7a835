#include "core/quickentry/generator/foundation_configuration.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/quickentry/insulation_placement.h"
#include "core/records/bsmt96.h"
#include "core/records/parameter_set.h"
#include "core/records/parm.h"
#include "core/records/qem001.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt::generator {
namespace {

constexpr int32_t kUnchosen = 22;  // the set kept when no rule applies
constexpr int32_t kPlacementUnknown = -1;
constexpr int32_t kInsulationPlacement = 1;  // LVUTIL operation
constexpr float kOverlapOfPartCoverage = 0.6f;    // m
constexpr float kInteriorPartShortening = 0.2f;   // m

// Notes on the substitutions, kept in the words the foundation specialists
// know them by, by their marks. They go to the diagnostics, and to a box
// while the diagnostics are on.
struct Note {
    int32_t mark;
    std::string_view text;
};
constexpr std::array<Note, 12> kNotes = {{
    {1, "Basement wall Interior only Insulated Above Grade, Slab Selection = Full or Perimeter NOT allowed.  "
        "Uninsulated slab assumed."},
    {2, "Basement wall Exterior only Insulated Below Grade, Slab Selection = Perimeter is NOT allowed.  "
        "Uninsulated slab assumed."},
    {3, "Basement wall Int. + Ext., Int. Full, Exterior Below Grade, Slab Selection = Perimeter is NOT allowed.  "
        "Uninsulated slab assumed."},
    {4, "Basement wall Int. + Ext., Int. Part, Exterior Full, Slab Selection = Perimeter is NOT allowed.  "
        "Uninsulated slab assumed."},
    {5, "Basement wall Int. + Ext., Int. Part, Exterior Part is NOT allowed. Using same logic as Exterior Below "
        "grade only."},
    {6, "Basement wall Int. + Ext., Int. Part, Exterior Below Grade, Slab Selection = Perimeter is NOT allowed.  "
        "Uninsulated slab assumed."},
    {7, "Basement wall Int. + Ext., Int. Above Grade only, so ONLY Exterior Below grade only. is allowed.  BCCN_2 "
        "assumed"},
    {8, "Basement wall Int. + Ext., Int. Above Grade only, Exterior Below Grade, ONLY Uninsulated Slabs allowed."},
    {9, "PWF Basement wall Int. Only Bot of Slab Full or Peri ONLY allowed. PWF uninsulated assumed."},
    {10, "PWF Basement wall Int. + Ent. NOT allowed. PWF uninsulated assumed."},
    {11, "Basement wall Interior only Insulated Part Height, Slab Selection =2,3,4 is NOT allowed.  PWF Uninsulated "
         "slab assumed."},
    {13, "Basement wall Exterior only Insulated Part Height, Slab Selection = Perimeter is NOT allowed.  Uninsulated "
         "slab assumed."},
}};

void note(int32_t m) {
    for (const Note& n : kNotes) {
        if (n.mark != m) continue;
        ROUTSTR(n.text);
        if (diagnosticsOn()) COREMB(n.text);
    }
}

// A coverage of wood walls that no configuration of wood walls stands for
// (insulation inside above grade only; outside below grade only over a
// concrete floor) is calculated as insulated full height on that side, as
// the basement page turns it when it is shown. The user is told so, with
// the configuration that stands for the walls.
enum CoverageMessage : int32_t { kWoodInteriorCoverageMessage = 3028, kWoodExteriorCoverageMessage = 3029 };

int32_t insulatedFullHeightInstead(CoverageMessage message, int32_t config, Substitution substitution) {
    const bool known = config >= 1 && config <= static_cast<int32_t>(maxParameterSets);
    const std::string name = known ? std::string(trimmed(PARMCH.PRMNAM(static_cast<std::size_t>(config)).view()))
                                   : std::to_string(config);
    const std::string text = composeLine(messageText(message), {name});
    ROUTSTR(text);
    if (substitution == Substitution::Shown) COREMB(text);
    return config;
}

// A number with and without the variant flag.
struct Pair {
    int32_t plain, variant;
    constexpr Pair(int32_t both) : plain(both), variant(both) {}
    constexpr Pair(int32_t a, int32_t b) : plain(a), variant(b) {}
};
// One row of the concrete-wall table by slab coverage 1..5 (5: 5 or more).
using SlabRow = std::array<Pair, 5>;

// Column of slab coverage S: S below 1 falls in the first column where the
// row says so, else in the last.
int32_t column(int32_t S, bool belowOneAsUninsulated) {
    if (S < 1) return belowOneAsUninsulated ? 1 : 5;
    return std::min(S, 5);
}

int32_t pick(const SlabRow& row, int32_t col, bool v) {
    const Pair& p = row[static_cast<std::size_t>(col - 1)];
    return v ? p.variant : p.plain;
}

// The choices the configuration follows: wall insulation placement P,
// interior, exterior and slab coverage, the variant flag, the slab's skirt
// and QemOpt(53) options and the wall material.
struct Choices {
    int32_t P, I, E, S;
    bool v;
    int32_t skirt, option53;
    bool wood, woodFloor;
    Substitution substitution = Substitution::Logged;
};

int32_t concreteInterior(const Choices& c) {
    static constexpr SlabRow full = {1, 121, 72, 20, 19};
    static constexpr SlabRow part = {2, Pair(123, 122), 73, Pair(125, 124), Pair(119, 118)};
    switch (c.I) {
        case 2: return pick(full, column(c.S, false), c.v);
        case 3: return pick(part, column(c.S, false), c.v);
        case 4:
            if (c.S != 1) note(1);
            return c.v ? 3 : 4;
        default: return kUnchosen;
    }
}

int32_t concreteExterior(const Choices& c) {
    static constexpr SlabRow full = {Pair(6, 5), Pair(129, 128), Pair(71, 70), Pair(100, 26), Pair(99, 25)};
    static constexpr SlabRow part = {Pair(110, 109), Pair(131, 130), Pair(98, 97), Pair(127, 126), Pair(77, 76)};
    static constexpr SlabRow below = {Pair(8, 7), Pair(8, 7), Pair(75, 74), Pair(8, 7), Pair(75, 74)};
    const int32_t col = column(c.S, true);
    switch (c.E) {
        case 2: return pick(full, col, c.v);
        case 3: return pick(part, col, c.v);
        case 4:
            if (col == 2 || col == 4) note(2);
            return pick(below, col, c.v);
        default: return kUnchosen;
    }
}

int32_t concreteBothSides(const Choices& c, float start, float& overlap) {
    static constexpr SlabRow fullFull = {68, 69, 69, 92, 69};
    static constexpr SlabRow fullPart = {95, 93, 93, 115, 114};
    static constexpr SlabRow interiorMostly = {Pair(11, 12), Pair(117, 116), Pair(117, 116), Pair(11, 12),
                                               Pair(117, 116)};
    static constexpr SlabRow partFull = {96, 94, 94, 96, 94};
    if (c.I == 2) {
        if (c.E == 2) return pick(fullFull, column(c.S, true), c.v);
        if (c.E == 3) {
            overlap = kOverlapOfPartCoverage;
            return pick(fullPart, column(c.S, true), c.v);
        }
        overlap = start;
        const int32_t col = column(c.S, false);
        if (col == 4) note(3);
        return pick(interiorMostly, col, c.v);
    }
    if (c.I == 3) {
        const int32_t col = column(c.S, false);
        if (c.E == 2) {
            overlap = std::max(0.0f, start - kInteriorPartShortening);
            if (col == 4) note(4);
            return pick(partFull, col, c.v);
        }
        overlap = kOverlapOfPartCoverage;
        if (c.E == 3) note(5);
        if (col == 4) note(6);
        return pick(interiorMostly, col, c.v);
    }
    if (c.I == 4) {
        overlap = 0.0f;
        if (c.E != 4) note(7);
        if (c.S != 1) note(8);
        return c.v ? 12 : 11;
    }
    return kUnchosen;
}

int32_t concreteWalls(const Choices& c, float start, float& overlap) {
    switch (c.P) {
        case kNoWallInsulation: return c.v ? 10 : 9;
        case kInteriorOnly: return concreteInterior(c);
        case kExteriorOnly: return concreteExterior(c);
        case kInteriorAndExterior: return concreteBothSides(c, start, overlap);
        default: return kUnchosen;
    }
}

int32_t uninsulatedWood(int32_t m) {
    note(m);
    return 13;
}

// Permanent wood foundation of the first kind (wood floor), insulated
// inside full height, by slab coverage.
int32_t woodFloorFullHeight(int32_t S) {
    if (S < 2) return 14;
    if (S == 2 || S == 4) return 102;
    if (S == 3 || S == 5) return 103;
    return uninsulatedWood(9);
}

int32_t woodFirstKind(const Choices& c) {
    switch (c.P) {
        case kNoWallInsulation: return 13;
        case kInteriorOnly:
            if (c.I == 2) return woodFloorFullHeight(c.S);
            if (c.I == 3) return 16;
            return insulatedFullHeightInstead(kWoodInteriorCoverageMessage, woodFloorFullHeight(c.S), c.substitution);
        case kExteriorOnly: return c.E == 2 ? 17 : 18;
        case kInteriorAndExterior: return uninsulatedWood(10);
        default: return kUnchosen;
    }
}

// Permanent wood foundation of any other kind (concrete floor), insulated
// full height inside, or outside, by slab coverage.
int32_t woodOnConcreteInside(int32_t S) {
    if (S < 2) return 108;
    static constexpr std::array<int32_t, 3> bySlab = {111, 90, 112};  // S = 2, 3, 4
    return S <= 4 ? bySlab[static_cast<std::size_t>(S - 2)] : 113;
}

int32_t woodOnConcreteOutside(const Choices& c) {
    if (c.S < 2) return c.v ? 5 : 88;
    return c.S == 2 ? 26 : 25;
}

int32_t woodOtherKind(const Choices& c) {
    switch (c.P) {
        case kNoWallInsulation: return 13;
        case kInteriorOnly:
            if (c.I == 2) return woodOnConcreteInside(c.S);
            if (c.I == 3) {
                if (c.S == 3 || c.S == 5) return 80;
                // The perimeter slabs have no set with part-height walls:
                // the slab is taken as uninsulated, as the note says.
                if (c.S >= 2) note(11);
                return 91;
            }
            return insulatedFullHeightInstead(kWoodInteriorCoverageMessage, woodOnConcreteInside(c.S), c.substitution);
        case kExteriorOnly:
            if (c.E == 2) return woodOnConcreteOutside(c);
            if (c.E == 3) {
                if (c.S >= 3) return 120;
                if (c.S == 2) note(13);
                return 89;
            }
            return insulatedFullHeightInstead(kWoodExteriorCoverageMessage, woodOnConcreteOutside(c), c.substitution);
        case kInteriorAndExterior: return uninsulatedWood(10);
        default: return kUnchosen;
    }
}

int32_t wallsAndFloor(const Choices& c, float start, float& overlap) {
    const Qem001Record& m = QEM001;
    static constexpr std::array<int32_t, 8> shown = {72, 69, 21, 22, 73, 74, 52, 51};
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,8i5)", {" QemOpt", shown[0], shown[1], shown[2], shown[3], shown[4], shown[5],
                                        shown[6], shown[7]}));
        ROUTSTR(composeLine("(9i5)", {m.QemOpt(72), m.QemOpt(69), m.QemOpt(21), m.QemOpt(22), m.QemOpt(73),
                                      m.QemOpt(74), m.QemOpt(52), m.QemOpt(51), c.P}));
    }
    if (!c.wood) return concreteWalls(c, start, overlap);
    return c.woodFloor ? woodFirstKind(c) : woodOtherKind(c);
}

int32_t floorOnly(const Choices& c) {
    // Columns: skirt insulation; else QemOpt(53) = 1; else.
    struct Row { int32_t skirt, option53, other; };
    static constexpr Row uninsulated = {32, 30, 28};
    static constexpr Row coverage4 = {40, 38, 34};
    static constexpr Row coverage5 = {56, 54, 52};
    static constexpr Row otherCoverage = {64, 62, 60};
    const Row& row = c.S == 1 ? uninsulated : c.S == 4 ? coverage4 : c.S == 5 ? coverage5 : otherCoverage;
    const int32_t n = c.skirt == 1 ? row.skirt : c.option53 == 1 ? row.option53 : row.other;
    return c.v ? n + 1 : n;
}

Choices modelChoices(int32_t placement) {
    const Qem001Record& m = QEM001;
    constexpr int32_t kPermanentWood = 1, kWoodFloor = 1;
    return {placement,        m.QemOpt(21),         m.QemOpt(73), m.QemOpt(52),
            m.QemOpt(70) > 0, m.QemOpt(68),         m.QemOpt(53), m.QemOpt(72) == kPermanentWood,
            m.QemOpt(69) == kWoodFloor};
}

void configuration(int32_t mode, const Choices& c, int32_t& config, float& overlap) {
    if (mode != kWallsAndFloor && mode != kFloorOnly) return;
    const float start = overlap;
    overlap = 0.0f;
    config = mode == kFloorOnly ? floorOnly(c) : wallsAndFloor(c, start, overlap);
}

// The generator's slab step has left a slab insulation coverage with
// nothing in it (no insulation, a framing code of nothing or a value of 0):
// its slab code names no layer and its resistance is nought.
bool slabHoldsNothing() {
    const int32_t coverage = QEM001.QemOpt(52);
    constexpr float kLeastResistance = 0.01f;  // m2K/W: the correlation's smallest
    return coverage >= 2 && coverage <= 5 && BSMT96C.cFnd5(1).view() == "00000" &&
           BSMT96.rFndatn(1, 14) < kLeastResistance;
}

}  // namespace

void foundationConfiguration(int32_t mode, int32_t placement, int32_t& config, float& overlap) {
    configuration(mode, modelChoices(placement), config, overlap);
}

void FdnConfig(const int32_t& mode, int32_t& config, float& overlap, Substitution substitution) {
    // A placement LVUTIL leaves unknown picks no table row: the default set.
    int32_t placement = kPlacementUnknown;
    if (mode == kWallsAndFloor) LVUTIL(kInsulationPlacement, placement);
    Choices c = modelChoices(placement);
    c.substitution = substitution;
    // A coverage with nothing in it is an uninsulated slab: the insulated
    // slab's sets, taken at no resistance, lose far more than no insulation.
    if (slabHoldsNothing()) {
        c.S = 1;
        c.skirt = c.option53 = 2;
    }
    configuration(mode, c, config, overlap);
}

}  // namespace ovt::generator
