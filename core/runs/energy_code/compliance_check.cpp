// ECHECK: the house against the prescriptive requirements of the
// energy-code tables for its code city and fuel, after the house check has
// filled the effective resistances. It stops at the first requirement that
// fails and answers its status, with the alert of that number; on the way
// it records the component kinds in ECRES for the reference house.
#include <algorithm>
#include <array>

#include "core/codes/energy_code/location_column.h"
#include "core/records/bsmt96.h"
#include "core/records/energy_code.h"
#include "core/records/foundation_kinds.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/energy_code/energy_code_run.h"
#include "core/runs/energy_code/envelope_checks.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/params/foundation_configurations.h"
#include "core/services/texts/text_store.h"

namespace {

using namespace ovt;
using namespace ovt::energy_code;

// Any other operation still clears the foundation rows of ECRES and validates the city and fuel
// column, then answers 0 without testing a single requirement.
constexpr int32_t kAllChecks = 1;
constexpr int32_t kTablesMissingMessage = 1058;
constexpr int32_t kColumns = 4;
// Kind numbers are the second index of ecRSI. Some are also stored in column 2 of ECRES, where -3
// is the main wall kind negated.
enum Kind : int32_t { kMainWallKind = 3, kCrawlWallKind = 11 };
enum Part : int32_t { kWalls = 1, kFloor = 2 };
// These are return statuses and alert numbers at once, so changing one changes the alert shown.
// kBelow is shared by slabs, basements and crawl spaces; the label and values passed with it tell
// the failures apart.
enum Status : int32_t { kBelow = 222, kRadiantFloorBelow = 227, kHeatedCrawlFloorBelow = 220,
                        kNeedsEdgeFeature = 226, kRadiantNeedsEdgeFeature = 223, kNeedsFullWall = 224,
                        kNeedsCoverage = 228 };
constexpr int32_t kComponentDetail = 2138;
constexpr int32_t kComponentLabels = 521;
enum Label : int32_t { kCrawlWallsLabel = 2, kFloorAboveCrawlLabel = 4, kWallsAboveGradeLabel = 7,
                       kWallsBelowGradeLabel = 8 };
constexpr int32_t kFoundationTypes = 644;
// Metres, applied in two ways: to the part of a basement wall standing above grade, and to the
// whole wall height of a heated crawl space.
constexpr float kAboveGradeLimit = 1.2f;

// Feature codes of a configuration set, by the groups the coverage rules use.
struct Features {
    // Only the first count entries mean anything. With count 0, any() is false for every group, so
    // the set is treated as having no feature at all.
    std::array<int32_t, kFeatureCodes> codes{};
    int32_t count = 0;
    bool any(std::initializer_list<int32_t> group) const {
        return std::any_of(codes.begin(), codes.begin() + count,
                           [&](int32_t c) { return std::find(group.begin(), group.end(), c) != group.end(); });
    }
};
// Code 38 belongs to this group and to kCoverFeatures, so one such feature meets both the edge
// rule and the coverage test.
constexpr std::initializer_list<int32_t> kEdgeFeatures = {15, 33, 35, 38};   // A
constexpr std::initializer_list<int32_t> kFullWallFeatures = {2, 9};         // B
constexpr std::initializer_list<int32_t> kCoverFeatures = {5, 36, 38};       // C
constexpr std::initializer_list<int32_t> kDeepFeature = {4};                 // D
constexpr std::initializer_list<int32_t> kOverlapFeature = {12};             // E
// Interior wall insulation, and the codes that say where it stops short of
// the full height: 0.6 m below grade, or overlapping exterior insulation
// (whose own feature then says what the set covers). Feature 3, stopping
// 0.2 m above the floor, covers as much as the full height does.
constexpr std::initializer_list<int32_t> kInteriorFeature = {14};
constexpr std::initializer_list<int32_t> kInteriorBelowGradeFeature = {23};
constexpr std::initializer_list<int32_t> kInteriorOverlapFeature = {24};
constexpr float kCoveredDepth = 0.8f;  // m below grade

Features featuresOf(int32_t set) {
    Features f;
    int32_t status = 0;
    // A set number below 1 is looked up as set 1. When the lookup fails the count is zeroed, so a
    // partly filled list is never tested.
    BSMCFGL(std::max(set, 1), f.count, f.codes.data(), status);
    if (status != 0) f.count = 0;
    return f;
}

// One call's working values.
struct CodeCheck {
    int32_t iWth = 0;
    HouseColumn column;
    bool cityTwo = false;

    // Needs iWth and LocCol already range-checked by codeCheck, as neither is tested here.
    float rsi(int32_t kind) const { return ECODEA.ecRSI(column.LocCol, kind, iWth); }
    // A value below 1 means the column does not permit the case. Offsets 7 and 15 reach rows 8..11
    // and 16..19 for columns 1..4; the lower rows of the same table give fuelWeights its heat pump
    // row.
    float permission(int32_t offset) const { return float(ECODEA.ecFuelCol(column.LocCol + offset, iWth).get()); }
};

float foundationTable(const Array<R4, kCodeCities, 4, 7, 2, 2>& table, const CodeCheck& run, const FoundationCase& c,
                      int32_t part) {
    // The case indexes go to the table unchecked; checkFoundations calls indexesInTables first for
    // that reason.
    return table(run.iWth, c.iFloor, c.iFuel, c.inPlace, part);
}

// The slab-edge rule of slabs and basements without a feature of A.
int32_t edgeRule(const CodeCheck& run, const Features& features, bool radiant) {
    if (features.any(kEdgeFeatures)) return 0;
    // Radiant heating makes the edge feature compulsory. Without it, the feature is needed only
    // where the column's permission is below 1.
    if (radiant) return failPlain(kRadiantNeedsEdgeFeature);
    return run.permission(15) < 1.0f ? failPlain(kNeedsEdgeFeature) : 0;
}

// An interior set is accepted as the exterior sets of its extent are: full
// height and to 0.2 m above the floor as covering the wall, to 0.6 m below
// grade by the depth rule of exterior insulation below grade. The feature
// groups of the coverage rule name no interior set of our configuration
// table, and giving one such a feature would change its calculation.
bool interiorCovers(const Features& features, float depth) {
    // An overlapping interior set is left to the caller's kOverlapFeature test, which looks at the
    // depth of the exterior insulation instead.
    if (!features.any(kInteriorFeature) || features.any(kInteriorOverlapFeature)) return false;
    // With insulation ending 0.6 m below grade, a basement 0.9 m deep is accepted and one 0.7 m
    // deep is not.
    if (features.any(kInteriorBelowGradeFeature)) return depth >= kCoveredDepth;
    return true;
}

int32_t checkSlab(const CodeCheck& run, int32_t i, const FoundationCase& c, const Features& features,
                  const std::string& label) {
    const bool radiant = radiantIn(kRadiantSlabs);
    const float factor = radiant ? 1.0f : 0.6f;
    // A table value of 2.0 asks for 2.0 * 0.6 - 0.173 = 1.027 of an ordinary slab and 2.0 - 0.173
    // = 1.827 of a radiant one.
    const float R = foundationTable(ECODEA.ecFnd3, run, c, kWalls) * factor - 0.173f;
    // Recorded before the comparison, so the kind is there even when the slab fails.
    ECODEA.ECRES(4 + i, 1) = 3;
    const float value = BSMT96.floorRsi(i);
    if (value < R) {
        return fail(radiant ? kRadiantFloorBelow : kBelow, kComponentDetail, {label, i, rsiUnits(), value, R});
    }
    return edgeRule(run, features, radiant);
}

int32_t checkBasement(const CodeCheck& run, int32_t i, const FoundationCase& c, const Features& features,
                      const std::string& label) {
    const bool radiant = radiantIn(kRadiantBasementFloors);
    // Under this rule the alternative tables, which have no city index, replace the city's own,
    // and the two coverage requirements further down are skipped. The resistance and edge rules
    // still apply.
    const bool cityTwoRule = run.cityTwo && foundationSwitch(i, 3) == 1;
    // Picks the table value and its deduction together by one foundation switch: switch 5 for the
    // floor, 4 for the walls. The deduction follows the switch even when the alternative tables
    // are used.
    auto base = [&](int32_t part, int32_t switchNumber, float deductionOn, float deductionOff) {
        const bool on = foundationSwitch(i, switchNumber) != 0;
        const float value = cityTwoRule ? float((on ? ECODEA.ecAltFnd2 : ECODEA.ecAltFnd1)(c.iFloor, c.iFuel, c.inPlace, part))
                                        : foundationTable(on ? ECODEA.ecFnd2 : ECODEA.ecFnd1, run, c, part);
        return std::pair{value, on ? deductionOn : deductionOff};
    };
    const auto [floorBase, floorDeduction] = base(kFloor, 5, 0.012f, 0.173f);
    // For a base of 1.5 without radiant heating the floor needs 0.9 - 0.173 = 0.727 with switch 5
    // off, and 0.9 - 0.012 = 0.888 with it on.
    const float R = floorBase * (radiant ? 1.0f : 0.6f) - floorDeduction;
    ECODEA.ECRES(4 + i, 1) = 2;
    if (BSMT96.floorRsi(i) < R) {
        return fail(radiant ? kRadiantFloorBelow : kBelow, kComponentDetail,
                    {label, i, rsiUnits(), BSMT96.floorRsi(i).get(), R});
    }
    const float W = BSMT96.wallInsulationRsi(i) + BSMT96.addedWallRsi(i);
    const int32_t type = BSMT96.iFndatn(i, 1);
    // A wall 2.4 m high and 1.0 m below grade shows 1.4 m, so it must also meet the main wall
    // value: a table entry of 3.0 asks for 0.6 * 3.0 - 0.346 = 1.454. At exactly 1.2 m this test
    // is skipped and column 2 of ECRES stays 0.
    if (BSMT96.wallHeight(i) - BSMT96.depthBelowGrade(i) > kAboveGradeLimit) {
        ECODEA.ECRES(4 + i, 2) = -3;
        const float above = 0.6f * run.rsi(kMainWallKind) - 0.346f;
        if (W < above) {
            return fail(kBelow, kComponentDetail,
                        {listItemText(kComponentLabels, kWallsAboveGradeLabel), type, rsiUnits(), W, above});
        }
    }
    const auto [wallBase, wallDeduction] = base(kWalls, 4, 0.006f, 0.346f);
    const float depth = BSMT96.depthBelowGrade(i);
    const bool full = features.any(kFullWallFeatures);
    // Any one of these is enough. A full-wall feature counts as coverage too, so a set that meets
    // the stricter rule below also meets the looser one.
    const bool covered = features.any(kCoverFeatures) || full ||
                         (features.any(kDeepFeature) && depth >= kCoveredDepth) ||
                         (features.any(kOverlapFeature) && BSMT96.insulationDepth(i) >= 0.6f) ||
                         interiorCovers(features, depth);
    ROUTSTR(composeLine("(a,2i3,4L4,2f8.3)",
                        {" ECheckCov:LBW", run.column.LocCol + 7, int32_t(run.permission(7)), full,
                         features.any(kCoverFeatures), features.any(kDeepFeature), features.any(kOverlapFeature),
                         depth, BSMT96.insulationDepth(i).get()}));
    if (!cityTwoRule) {
        // Where the permission is below 1, only features 2 or 9 will do; an interior set or
        // partial coverage is refused however deep the basement.
        if (run.permission(7) < 1.0f && !full) return failPlain(kNeedsFullWall);
        if (run.permission(7) >= 1.0f && !covered) return failPlain(kNeedsCoverage);
    }
    // The wall factor stays 0.6 even with a radiant floor. A base of 2.0 gives 1.2 - 0.346 = 0.854
    // with switch 4 off and 1.194 with it on.
    const float wallR = wallBase * 0.6f - wallDeduction;
    if (diagnosticsOn()) ROUTSTR(composeLine("(a,3f8.3)", {" ECheck1: LBW", W, wallBase, wallDeduction}));
    ECODEA.ECRES(4 + i, 1) = 2;
    if (W < wallR) {
        ROUTSTR(composeLine("(a,2f8.3)", {" ECheck0: LBW", W, wallBase}));
        return fail(kBelow, kComponentDetail,
                    {listItemText(kComponentLabels, kWallsBelowGradeLabel), i, rsiUnits(), W, wallR});
    }
    // Tested last, so a shortfall in resistance or coverage is the one reported when both are
    // present.
    return edgeRule(run, features, radiant);
}

int32_t checkCrawlSpace(const CodeCheck& run, int32_t i, const FoundationCase& c, const std::string& label) {
    const int32_t type = BSMT96.iFndatn(i, 1);
    // For an open or 'U' crawl space the floor above is what gets checked, against the exposed
    // floor value with no deduction. The crawl space's own floor and walls are not looked at.
    if (type == kOpenCrawlSpace || RAWCHR.CRWLHT() == 'U') {
        const int32_t kind = exposedFloorKind(BSMT96C.FndFlrCode(i).view());
        ECODEA.ECRES(4 + i, 3) = kind;
        const float R = run.rsi(kind) * (radiantIn(kRadiantCrawlFloors) ? 1.0f : 0.6f);
        const float value = BSMT96.floorAboveRsi(i);
        if (value < R) {
            return fail(kBelow, kComponentDetail,
                        {listItemText(kComponentLabels, kFloorAboveCrawlLabel), type, rsiUnits(), value, R});
        }
        return 0;
    }
    // A heated crawl space where the column does not permit one is refused
    // with the alert of its status, as a slab is.
    if (run.permission(15) < 1.0f) return failPlain(kNeedsEdgeFeature);
    const float R = foundationTable(ECODEA.ecFnd3, run, c, kWalls) * 0.6f - 0.173f;
    ECODEA.ECRES(4 + i, 1) = 3;
    if (BSMT96.floorRsi(i) < R) {
        return fail(kHeatedCrawlFloorBelow, kComponentDetail, {label, i, rsiUnits(), BSMT96.floorRsi(i).get(), R});
    }
    // A wall of up to 1.2 m is held to the crawl wall value, a taller one to the main wall value.
    // Total height decides here, not the part above grade as in a basement.
    const int32_t kind = BSMT96.wallHeight(i) <= kAboveGradeLimit ? kCrawlWallKind : kMainWallKind;
    ECODEA.ECRES(4 + i, 2) = kind;
    const float wallR = 0.6f * run.rsi(kind);
    if (BSMT96.wallInsulationRsi(i) < wallR) {
        return fail(kBelow, kComponentDetail, {listItemText(kComponentLabels, kCrawlWallsLabel), type, rsiUnits(),
                                               BSMT96.wallInsulationRsi(i).get(), wallR});
    }
    return 0;
}

bool indexesInTables(const FoundationCase& c) {
    // The limits mirror the 4, 7 and 2 of the foundation tables' dimensions and must change with
    // them.
    return c.iFloor >= 1 && c.iFloor <= 4 && c.iFuel >= 1 && c.iFuel <= 7 && c.inPlace >= 1 && c.inPlace <= 2;
}

int32_t checkFoundations(const CodeCheck& run) {
    for (int32_t i = 1; i <= kCheckedFoundations; ++i) {
        const int32_t type = BSMT96.iFndatn(i, 1);
        const int32_t set = BSMT96.iFndatn(i, 11);
        // Foundations count from 1 in the records but from 0 in the column's array.
        const FoundationCase& c = run.column.foundations[std::size_t(i - 1)];
        if (type > 1 && diagnosticsOn()) {
            ROUTSTR(" Foundation #, Set#, iWth, iFloor, iFuel, inPlace");
            ROUTSTR(composeLine("(8i5)", {i, set, run.iWth, c.iFloor, c.iFuel, c.inPlace}));
        }
        if (type == kWalkoutBasement) {
            COREMB("ECHECK does not yet handle Walkouts, Draft only Aug1199");
            continue;
        }
        // Relies on the numeric order of the type codes: whatever lies between kBasement and
        // kOpenCrawlSpace and is neither slab nor basement goes to checkCrawlSpace. A foundation
        // skipped here keeps a zero row in ECRES.
        if (type < kBasement || type > kOpenCrawlSpace || !indexesInTables(c)) continue;
        const std::string label = listItemText(kFoundationTypes, type);
        int32_t status = 0;
        if (type == kSlabOnGrade) status = checkSlab(run, i, c, featuresOf(set), label);
        else if (type == kBasement) status = checkBasement(run, i, c, featuresOf(set), label);
        else status = checkCrawlSpace(run, i, c, label);
        // Foundations after the first failing one are not visited, so their ECRES rows remain
        // zero.
        if (status != 0) return status;
    }
    return 0;
}

int32_t codeCheck(int32_t op) {
    // Rows 5..10 hold the foundation kinds of this house only.
    for (int32_t row = 5; row <= 10; ++row) {
        // Row 4 + i belongs to foundation i. Clearing precedes every early return, and it matters
        // because the checks write only the columns that apply to a foundation's type.
        for (int32_t j = 1; j <= 64; ++j) ECODEA.ECRES(row, j) = 0;
    }
    if (!tablesLoaded()) {
        COREMB(messageText(kTablesMissingMessage));
        // The same status answers missing tables, a bad city and a bad fuel column; only the
        // message box tells them apart.
        return kNoCodeCity;
    }
    CodeCheck run;
    run.iWth = RAWDAT.WTHRF;
    const int32_t bound = codeCitiesInUse();
    if (run.iWth < 1 || run.iWth > bound) {
        COREMB(composeLine("(a,i5,a,i3)", {"ECHECK - Weather city # WTHRF=", run.iWth, " is out of range 1..", bound}));
        return kNoCodeCity;
    }
    run.cityTwo = run.iWth == 2;
    run.column = houseColumn(run.iWth);
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,4i5)", {" Begin ECheck : Iop, Wth=", op, run.iWth, run.column.LocCol,
                                         run.column.foundations[0].iFuel}));
    }
    // Every later rsi() and permission() call indexes with this column, so it has to be settled
    // before the first check.
    if (run.column.LocCol < 1 || run.column.LocCol > kColumns) {
        COREMB(composeLine("(a,i5,a,i3)", {"ECHECK - fuel column LocCol=", run.column.LocCol, " is out of range 1..",
                                            kColumns}));
        return kNoCodeCity;
    }
    const int32_t fuel = std::max<int32_t>(RAWDAT.SpcFuel(), 1);
    if (op == kAllChecks) {
        if (const int32_t status = checkFuel(fuel, run.iWth); status != 0) return status;
    }
    if (op != kAllChecks) return 0;
    // Each check runs only if the one before it answered 0, so the order decides which failure the
    // user sees.
    int32_t status = checkLeakage(kTooLeakyForTheCode);
    if (status == 0) status = checkCodesPresent();
    if (status == 0) status = checkFoundationCodes(kCheckedFoundations);
    if (status != 0) return status;
    // The lambdas hold run by reference and must not outlive this call. A table value of 3.0 asks
    // for 3.0 of a ceiling, 2.25 of a wall and 1.8 of a floor.
    const EnvelopeRequirements requirements{
        .ceiling = [&run](int32_t kind) { return run.rsi(kind); },
        .wall = [&run] { return 0.75f * run.rsi(kMainWallKind); },
        .floor = [&run](int32_t kind) { return 0.6f * run.rsi(kind); },
        .traceWall = [&run](int32_t kind) {
            ROUTSTR(composeLine("(a,3i5)", {" ECheck : LocCol,ii,iWth", run.column.LocCol, kind, run.iWth}));
        }};
    status = checkEnvelope(requirements);
    return status != 0 ? status : checkFoundations(run);
}

}  // namespace

// The incoming status is overwritten, not read. The energy-code run calls this with operation 1
// inside checkHouseInMetric, which suits the metre limits used here, and calculates neither house
// if the status is not 0.
void ECHECK(const int32_t& Iop, int32_t& status) { status = codeCheck(Iop); }
