#include "core/quickentry/generator/foundation_configuration.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/quickentry/foundation_kinds.h"
#include "core/quickentry/generator/nearest_configurations.h"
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
constexpr std::array<Note, 10> kNotes = {{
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

// A number with and without the variant flag (brick veneer bearing on the
// foundation).
struct Pair {
    int32_t plain, variant;
    constexpr Pair(int32_t both) : plain(both), variant(both) {}
    constexpr Pair(int32_t a, int32_t b) : plain(a), variant(b) {}
};
// One row of the concrete-wall table by slab coverage 1..5 (5: 5 or more).
using SlabRow = std::array<Pair, 5>;

// A cell whose choice no set describes: its set is the one the table of
// nearest configurations names.
constexpr int32_t kNearest = 0;

// Column of slab coverage S: S below 1 falls in the first column where the
// row says so, else in the last.
int32_t column(int32_t S, bool belowOneAsUninsulated) {
    if (S < 1) return belowOneAsUninsulated ? 1 : 5;
    return std::min(S, 5);
}

// The choices the configuration follows: wall insulation placement P,
// interior, exterior and slab coverage, the variant flag, the slab's skirt
// and QemOpt(53) options, the wall material, whether the floor alone is a
// slab on grade (else a crawl space's) and whether the basement is a
// walkout.
struct Choices {
    int32_t P, I, E, S;
    bool v;
    int32_t skirt, option53;
    bool wood, woodFloor, slabOnGrade, walkout;
    Substitution substitution = Substitution::Logged;

    Structure walls() const {
        if (!wood) return Structure::ConcreteWalls;
        return woodFloor ? Structure::WoodWallsOnWoodFloor : Structure::WoodWallsOnConcreteFloor;
    }
    // The skirt takes precedence, as in the floor table.
    FloorOption floorOption() const {
        if (skirt == 1) return FloorOption::Skirt;
        return option53 == 1 ? FloorOption::ThermalBreak : FloorOption::None;
    }
};

// The set the table of nearest configurations names for a choice whose
// slab coverage falls in column col, if it names one.
std::optional<int32_t> namedSet(const Choices& c, Structure structure, int32_t col, FloorOption option) {
    const std::optional<NearestConfiguration> n =
        nearestConfiguration(structure, c.P, c.I, c.E, col, option, c.walkout);
    if (!n) return std::nullopt;
    return c.v ? n->brick : n->plain;
}

int32_t nearest(const Choices& c, Structure structure, int32_t col, FloorOption option) {
    return namedSet(c, structure, col, option).value_or(kUnchosen);
}

// The set of the row's cell, unless the table of nearest configurations
// names one for the choice: for a cell no set describes, or one whose set
// describes the choice in a basement but not at a walkout.
int32_t pick(const Choices& c, const SlabRow& row, int32_t col) {
    if (const std::optional<int32_t> named = namedSet(c, c.walls(), col, FloorOption::None)) return *named;
    const Pair& p = row[static_cast<std::size_t>(col - 1)];
    const int32_t set = c.v ? p.variant : p.plain;
    return set == kNearest ? kUnchosen : set;
}

int32_t concreteInterior(const Choices& c) {
    static constexpr SlabRow full = {1, 121, 72, 20, 19};
    static constexpr SlabRow part = {2, kNearest, 73, kNearest, kNearest};
    switch (c.I) {
        case 2: return pick(c, full, column(c.S, false));
        case 3: return pick(c, part, column(c.S, false));
        case 4:
            if (c.S != 1) note(1);
            return c.v ? 3 : 4;
        default: return kUnchosen;
    }
}

int32_t concreteExterior(const Choices& c) {
    static constexpr SlabRow full = {Pair(6, 5), Pair(129, 128), Pair(71, 70), Pair(100, 26), Pair(99, 25)};
    static constexpr SlabRow part = {Pair(110, 109), Pair(131, 130), Pair(98, 97), Pair(127, 126), Pair(77, 76)};
    static constexpr SlabRow below = {Pair(8, 7), Pair(8, 7), Pair(75, 74), Pair(8, 7), kNearest};
    const int32_t col = column(c.S, true);
    switch (c.E) {
        case 2: return pick(c, full, col);
        case 3: return pick(c, part, col);
        case 4:
            if (col == 2 || col == 4) note(2);
            return pick(c, below, col);
        default: return kUnchosen;
    }
}

// Interior insulation to 0.6 m below grade overlaps exterior insulation
// below grade over 0.6 m, or over the whole depth of a shallower basement.
float overlapOfAboveGrade(float depth) { return std::clamp(depth, 0.0f, kOverlapOfPartCoverage); }

// Interior insulation stopping 0.2 m above the floor overlaps exterior
// insulation reaching the footing over the depth below grade less 0.2 m.
float overlapOfPartHeight(float depth) { return std::max(0.0f, depth - kInteriorPartShortening); }

int32_t concreteBothSides(const Choices& c, float start, float& overlap) {
    static constexpr SlabRow fullFull = {68, 69, kNearest, 92, 69};
    static constexpr SlabRow fullPart = {95, kNearest, 93, 115, 114};
    static constexpr SlabRow interiorMostly = {Pair(12, 11), Pair(117, 116), Pair(117, 116), Pair(12, 11),
                                               Pair(117, 116)};
    static constexpr SlabRow partFull = {96, 94, 94, 96, 94};
    if (c.I == 2) {
        if (c.E == 2) return pick(c, fullFull, column(c.S, true));
        if (c.E == 3) {
            overlap = kOverlapOfPartCoverage;
            return pick(c, fullPart, column(c.S, true));
        }
        overlap = start;
        const int32_t col = column(c.S, false);
        if (col == 4) note(3);
        return pick(c, interiorMostly, col);
    }
    if (c.I == 3) {
        const int32_t col = column(c.S, false);
        if (c.E == 2) {
            overlap = overlapOfPartHeight(start);
            if (col == 4) note(4);
            return pick(c, partFull, col);
        }
        if (c.E == 3) {
            overlap = kOverlapOfPartCoverage;
            note(5);
        } else {
            overlap = overlapOfPartHeight(start);
        }
        if (col == 4) note(6);
        return pick(c, interiorMostly, col);
    }
    if (c.I == 4) {
        overlap = overlapOfAboveGrade(start);
        if (c.E != 4) note(7);
        if (c.S != 1) note(8);
        return c.v ? 11 : 12;
    }
    return kUnchosen;
}

int32_t concreteWalls(const Choices& c, float start, float& overlap) {
    switch (c.P) {
        case kNoWallInsulation: return c.v ? 9 : 10;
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
            if (c.I == 3) return 15;
            return insulatedFullHeightInstead(kWoodInteriorCoverageMessage, woodFloorFullHeight(c.S), c.substitution);
        case kExteriorOnly: return c.E == 2 ? 17 : 18;
        case kInteriorAndExterior: return uninsulatedWood(10);
        default: return kUnchosen;
    }
}

// Wood walls on a concrete floor by slab coverage 1..5; below 2 the floor
// counts as uninsulated.
using WoodRow = std::array<int32_t, 5>;

int32_t pickWood(const Choices& c, const WoodRow& row) {
    const int32_t col = c.S < 2 ? 1 : std::min(c.S, 5);
    const int32_t set = row[static_cast<std::size_t>(col - 1)];
    return set == kNearest ? nearest(c, Structure::WoodWallsOnConcreteFloor, col, FloorOption::None) : set;
}

// Permanent wood foundation of any other kind (concrete floor), insulated
// inside or outside, by slab coverage.
int32_t woodOnConcreteInside(const Choices& c) {
    static constexpr WoodRow full = {108, 90, 111, 112, 113};
    static constexpr WoodRow part = {kNearest, kNearest, kNearest, kNearest, kNearest};
    return pickWood(c, c.I == 3 ? part : full);
}

int32_t woodOnConcreteOutside(const Choices& c) {
    static constexpr WoodRow full = {88, kNearest, 145, 143, 87};
    static constexpr WoodRow part = {89, kNearest, kNearest, 144, 120};
    return pickWood(c, c.E == 3 ? part : full);
}

// Coverages no set of wood walls has, calculated as full height on that
// side.
Choices asFullHeight(Choices c) {
    if (c.I == kAboveGrade) c.I = kFullHeight;
    if (c.E == kBelowGrade) c.E = kFullHeight;
    return c;
}

int32_t woodOtherKind(const Choices& c) {
    switch (c.P) {
        case kNoWallInsulation: return nearest(c, Structure::WoodWallsOnConcreteFloor, kAny, FloorOption::None);
        case kInteriorOnly:
            if (c.I == 2 || c.I == 3) return woodOnConcreteInside(c);
            return insulatedFullHeightInstead(kWoodInteriorCoverageMessage, woodOnConcreteInside(asFullHeight(c)),
                                              c.substitution);
        case kExteriorOnly:
            if (c.E == 2 || c.E == 3) return woodOnConcreteOutside(c);
            return insulatedFullHeightInstead(kWoodExteriorCoverageMessage, woodOnConcreteOutside(asFullHeight(c)),
                                              c.substitution);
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

int32_t floorOnly(Choices c) {
    c.P = kNoWallInsulation;  // a floor alone: no walls
    const FloorOption option = c.floorOption();
    // A strip on top: a slab's own set without an option; else the named
    // nearest one.
    if (c.S == kStripOnTop) {
        const Structure floor = c.slabOnGrade ? Structure::SlabOnGrade : Structure::CrawlSpaceFloor;
        if (c.slabOnGrade && option == FloorOption::None) return c.v ? 105 : 104;
        return nearest(c, floor, kStripOnTop, option);
    }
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
    return {placement,
            m.QemOpt(21),
            m.QemOpt(73),
            m.QemOpt(52),
            m.QemOpt(70) > 0,
            m.QemOpt(68),
            m.QemOpt(53),
            m.QemOpt(72) == kPermanentWood,
            m.QemOpt(69) == kWoodFloor,
            qem::foundationKind(m.QemOpt(7)) == qem::kSlabKind,
            qem::foundationKind(m.QemOpt(7)) >= qem::kFirstWalkoutKind};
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
