/*
 * Runs ECHECK and HERSCHECK on a house that passes, changed in one respect at a time, and compares
 * the status returned and the message box shown. Most tests hand a table of changes to
 * expectCases, which resets the house before each one, so the order of the cases does not matter.
 * The checks work on global records, so code that follows such a table has to call reset itself.
 * Foundation cases also need a configuration set: setWhere finds one by its feature codes, or the
 * test names it by number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/energy_code/energy_code_run.h"
#include "core/services/params/foundation_configurations.h"
#include "energy_code_fixture.h"

namespace ovt::testing {
namespace {

// The status starts at -1, which no test expects, so a check that returned without setting it
// could not pass as 0. Operation 1 tests the components too; with 2 a ceiling without a code still
// passes.
int32_t codeCheck(int32_t op = 1) {
    int32_t status = -1;
    ECHECK(op, status);
    return status;
}

// Starts from -1 for the same reason as codeCheck, and takes the same two operations.
int32_t ratingCheck(int32_t op = 1) {
    int32_t status = -1;
    HERSCHECK(op, status);
    return status;
}

// The change is applied to a freshly reset house, so a row states only what differs from a passing
// one. The text must not be null, because its first character is read to tell a text from none.
struct CheckCase {
    const char* name;
    std::function<void()> change;
    int32_t status;
    const char* shown;  // a text of the box shown, or "" for none
};

class EnergyCodeChecks : public EnergyCodeTest {
protected:
    // A text has to appear in exactly one box, while an empty one demands that no box was shown at
    // all, so a passing case also proves that nothing was reported.
    void expectCases(const std::vector<CheckCase>& cases, const std::function<int32_t()>& check) {
        for (const CheckCase& c : cases) {
            reset();
            // Cleared after the reset and before the change, so the count covers this case alone.
            boxes.clear();
            c.change();
            EXPECT_EQ(check(), c.status) << c.name;
            if (*c.shown != '\0') {
                EXPECT_EQ(boxesWith(c.shown), 1) << c.name;
            } else {
                // front() would be invalid on an empty list, but gtest evaluates the streamed
                // message only when the expectation fails, and then there is a box.
                EXPECT_TRUE(boxes.shown().empty()) << c.name << ": " << boxes.shown().front().text;
            }
        }
    }

    // The first configuration set whose feature codes satisfy `test`.
    static int32_t setWhere(const std::function<bool(const std::vector<int32_t>&)>& test) {
        for (int32_t set = 1; set <= 145; ++set) {
            std::array<int32_t, kFeatureCodes> codes{};
            int32_t n = 0, status = 0;
            BSMCFGL(set, n, codes.data(), status);
            // Without n > 0 a set that has no codes would satisfy a test of the form !has(...) and
            // be taken for a set that lacks the feature.
            if (status == 0 && n > 0 && test(std::vector<int32_t>(codes.begin(), codes.begin() + n))) return set;
        }
        // Reached when no set fits. Set 1 is read again so that the message tells a failed read
        // from a test that nothing meets; the test has failed by then, and returning 1 only gives
        // the caller an index in range.
        int32_t n = 0, status = 0;
        std::array<int32_t, kFeatureCodes> codes{};
        BSMCFGL(1, n, codes.data(), status);
        ADD_FAILURE() << "no configuration set as asked; set 1: " << n << " codes, status " << status;
        return 1;
    }
    // One code of the group is enough, so !has means that none of them occurs.
    static bool has(const std::vector<int32_t>& codes, std::initializer_list<int32_t> group) {
        return std::any_of(codes.begin(), codes.end(),
                           [&](int32_t c) { return std::find(group.begin(), group.end(), c) != group.end(); });
    }
};

// Turns radiant heating on and gives it to one place, chosen by the index: the cases here pass 319
// for the ceiling and 331 for the slab.
void radiant(int32_t genDat) {
    RAWDAT.GenDes(62) = 2;
    RAWDAT.GenDat(std::size_t(genDat)) = 1.0f;
}

// Each limit is a factor times a table value, and equality passes: the ceiling needs 0.75 x 4 =
// 3.00, so 3.0 passes and 2.99 answers 212. The leakage cases scale with Sarea + 0.01, which makes
// the ratio 2 or 2.01 whatever the area of the house.
TEST_F(EnergyCodeChecks, EachRequirementFailsWithItsStatusAndDetailAndEqualValuesPass) {
    // Both radiant cases use a ceiling of 4.7, which is above the ordinary 3.00 but below 1.2 x 4
    // = 4.80. It fails only when CmpInt is 2; with 4 the ordinary factor applies and the same
    // ceiling passes.
    expectCases(
        {
            {"compliant", [] {}, 0, ""},
            {"ceiling at 0.75 x 4", [] { CALDAT.ELANET(1, 1) = 3.0f; }, 0, ""},
            {"ceiling below", [] { CALDAT.ELANET(1, 1) = 2.99f; }, 212, "Ceiling  1: RSI   2.99 is below the required    3.00"},
            {"cathedral ceiling at 0.6 x 2",
             [] { RAWCHR.CmpCod(1, 1).assign("2401230000"); CALDAT.ELANET(1, 1) = 1.2f; }, 0, ""},
            {"cathedral ceiling below",
             [] { RAWCHR.CmpCod(1, 1).assign("2401230000"); CALDAT.ELANET(1, 1) = 1.19f; }, 212, "required    1.20"},
            {"radiant ceiling below 1.2 x 4",
             [] { radiant(319); RAWDAT.CmpInt(1, 1, 1) = 2; CALDAT.ELANET(1, 1) = 4.7f; }, 221, "required    4.80"},
            {"radiant heating elsewhere leaves the ceiling to its factor",
             [] { radiant(319); RAWDAT.CmpInt(1, 1, 1) = 4; CALDAT.ELANET(1, 1) = 4.7f; }, 0, ""},
            {"wall at 0.75 x 3", [] { CALDAT.ELANET(2, 1) = 2.25f; }, 0, ""},
            {"wall below", [] { CALDAT.ELANET(2, 1) = 2.24f; }, 213, "Main wall  1: RSI   2.24"},
            {"exempt library wall", [] { RAWCHR.CmpCod(2, 1).assign("1690000000"); CALDAT.ELANET(2, 1) = 0.5f; }, 0, ""},
            {"floor at 0.6 x 5", [] { CALDAT.ELANET(4, 1) = 3.0f; }, 0, ""},
            {"floor below", [] { CALDAT.ELANET(4, 1) = 2.99f; }, 222, "Exposed floors  1: RSI   2.99"},
            {"kind-7 floor below 0.6 x 5.5",
             [] { RAWCHR.CmpCod(4, 1).assign("46A1020000"); CALDAT.ELANET(4, 1) = 3.2f; }, 222, "required    3.30"},
            {"leakage ratio 2", [] { CALDAT.ELACAL = 2.0f * (CALDAT.Sarea + 0.01f); }, 0, ""},
            {"leaky", [] { CALDAT.ELACAL = 2.01f * (CALDAT.Sarea + 0.01f); }, 211, "2.01 cm2/m2"},
            {"leaky, as the code says", [] { CALDAT.ELACAL = 2.01f * (CALDAT.Sarea + 0.01f); }, 211,
             "too leaky for the energy code"},
            {"propane not covered", [] { RAWDAT.SpcFuel() = 4; ECODEA.ecFuelOK(3, 5) = 0.0f; }, 216, "Propane"},
            {"electricity never screened",
             [] { RAWDAT.SpcFuel() = 1; for (int r = 1; r <= 6; ++r) ECODEA.ecFuelOK(r, 5) = 0.0f; }, 0, ""},
            {"ceiling without code", [] { RAWCHR.CmpCod(1, 1).assign("0"); }, 220, "no construction code"},
            {"basement without its floor code",
             [] { foundation(1, 2, 1); BSMT96C.FndFlrCode(1).assign("0"); }, 220, "the floor code is missing"},
        },
        [] { return codeCheck(); });
}

// The exemption begins at a thickness of 300 itself: 299.9 is still tested as an ordinary wall and
// answers 213.
TEST_F(EnergyCodeChecks, AMassiveWallIsExemptOnlyAboveItsThickness) {
    for (const auto& [thickness, status] : {std::pair{299.9f, 213}, std::pair{300.0f, 0}}) {
        compliantHouse();
        userCode(1, "U100010000", 1);
        layer(1, 1, 5, "MLA59000", 0.01f, thickness);
        RAWCHR.CmpCod(2, 1).assign("U100010000");
        // Well below the 0.75 x 3 = 2.25 asked of a wall, so a status of 0 can only come from the
        // exemption.
        CALDAT.ELANET(2, 1) = 1.0f;
        EXPECT_EQ(codeCheck(), status) << thickness;
        // The kind recorded for an exempt wall is 0 and for a tested one 1. The reference house
        // reads this row later and leaves a wall of kind 0 at its design value unless it is
        // credited otherwise.
        EXPECT_EQ(ECODEA.ECRES(2, 1), status == 0 ? 0 : 1) << thickness;
    }
}

// The upper limit in the box follows the weather library: 34 for the code library, 20 when it
// holds only 20 cities, and 0 for the main library, where no city can pass.
TEST_F(EnergyCodeChecks, CitiesTheTablesDoNotHoldAndMissingTablesAnswer998WithABox) {
    expectCases(
        {
            {"city 0", [] { RAWDAT.WTHRF = 0; }, 998, "WTHRF=    0 is out of range 1.. 34"},
            {"city 35", [] { RAWDAT.WTHRF = 35; }, 998, "WTHRF=   35 is out of range 1.. 34"},
            {"a library of fewer cities", [] { useLibrary("Dat/WTHECOD.DIR", 20); RAWDAT.WTHRF = 21; }, 998,
             "is out of range 1.. 20"},
            {"the main library", [] { useLibrary("Dat/WTH910.DIR", 121); }, 998, "is out of range 1..  0"},
            {"no tables", [] { DEVICE.IODFLT(15) = 0; }, 998, "NECH8004.bin"},
            {"a column the tables cannot hold", [] { ECODEA.ecFuelCol(2, 5) = 5; }, 998, "LocCol"},
        },
        [] { return codeCheck(); });
    // The last case left the tables missing and a column out of range, so the house has to be put
    // back before a check that should pass.
    reset();
    useLibrary("Dat/wthecod.dir", kCodeCities);
    EXPECT_EQ(codeCheck(), 0) << "the library's name counts whatever its case";
}

// Under operation 1 the missing ceiling code would answer 220 and the wall of zero resistance 213.
// Operation 2 reports neither, yet still refuses city 0.
TEST_F(EnergyCodeChecks, AnotherOperationChecksOnlyTheCityAndColumn) {
    RAWCHR.CmpCod(1, 1).assign("0");
    CALDAT.ELANET(2, 1) = 0.0f;
    EXPECT_EQ(codeCheck(2), 0);
    EXPECT_TRUE(boxes.shown().empty());
    RAWDAT.WTHRF = 0;
    EXPECT_EQ(codeCheck(2), 998);
}

TEST_F(EnergyCodeChecks, TheFoundationRowsOfAnEarlierHouseAreCleared) {
    // Rows 5 to 10 belong to the foundations, row 4 + n to foundation n. Stale kinds left there
    // would be read as requirements when the reference house is built.
    ECODEA.ECRES(7, 1) = 3;
    ECODEA.ECRES(10, 3) = 7;
    ASSERT_EQ(codeCheck(), 0);
    EXPECT_EQ(ECODEA.ECRES(7, 1), 0);
    EXPECT_EQ(ECODEA.ECRES(10, 3), 0);
    // The kinds found for the ceiling, the main wall and the exposed floor, by which the reference
    // house picks its requirements.
    EXPECT_EQ(ECODEA.ECRES(1, 1), 2);
    EXPECT_EQ(ECODEA.ECRES(2, 1), 1);
    EXPECT_EQ(ECODEA.ECRES(4, 1), 6);
    EXPECT_EQ(ECODEA.ECRES(1, 2), 1) << "rows 1..4 start at 1";
}

TEST_F(EnergyCodeChecks, SlabsAndCrawlSpacesMeetTheirFloorAndEdgeRules) {
    // A set counts as having an edge feature when it holds any one of these four codes.
    const int32_t edge = setWhere([](const auto& c) { return c.size() > 0 && has(c, {15, 33, 35, 38}); });
    const int32_t noEdge = setWhere([](const auto& c) { return !has(c, {15, 33, 35, 38}); });
    // The table value takes the factor first and the deduction of 0.173 after it. With a table
    // value of 2.0 the limit is 1.2 - 0.173 = 1.027, shown as 1.03, and a radiant slab at factor
    // 1.0 needs 1.827, shown as 1.83.
    const float slabR = kSlabRequirement * 0.6f - 0.173f;
    // In the cases without an edge feature the floor is at 3.0, above either limit, so only the
    // edge rule can fail. Setting ecFuelCol(16, 5) to 0 withdraws the permission: the same slab
    // answers 226 with it at 0 and passes otherwise.
    expectCases(
        {
            {"slab at its requirement", [&] { foundation(1, 3, edge); BSMT96.floorRsi(1) = slabR; }, 0, ""},
            {"slab below", [&] { foundation(1, 3, edge); BSMT96.floorRsi(1) = slabR - 0.01f; }, 222, "Slab on grade  1"},
            {"radiant slab below 1.0 x",
             [&] { radiant(331); foundation(1, 3, edge); BSMT96.floorRsi(1) = 1.8f; }, 227, "required    1.83"},
            {"slab without an edge feature where not permitted",
             [&] { foundation(1, 3, noEdge); BSMT96.floorRsi(1) = 3.0f; ECODEA.ecFuelCol(16, 5) = 0; }, 226,
             "edge insulation"},
            {"radiant slab without an edge feature",
             [&] { radiant(331); foundation(1, 3, noEdge); BSMT96.floorRsi(1) = 3.0f; }, 223, "radiant floor needs"},
            {"slab without an edge feature where permitted",
             [&] { foundation(1, 3, noEdge); BSMT96.floorRsi(1) = 3.0f; }, 0, ""},
            {"heated crawl space not permitted",
             [&] { foundation(2, 4, edge); RAWCHR.CRWLHT() = 'H'; ECODEA.ecFuelCol(16, 5) = 0; }, 226,
             "edge insulation"},
            {"heated crawl floor below",
             [&] { foundation(2, 4, edge); RAWCHR.CRWLHT() = 'H'; BSMT96.floorRsi(2) = 0.5f; }, 220, "required    1.03"},
            {"short crawl wall below kind 11",
             [&] { foundation(2, 4, edge); RAWCHR.CRWLHT() = 'H'; BSMT96.floorRsi(2) = 2.0f;
                   // The floor at 2.0 clears its own limit of 1.03, so the 222 comes from the
                   // wall, 0.01 under the 1.20 it needs. The height of 1.2 is in metres and is not
                   // that limit.
                   BSMT96.wallHeight(2) = 1.2f; BSMT96.wallInsulationRsi(2) = 1.19f; }, 222, "required    1.20"},
            {"unheated crawl space tests its floor above",
             [&] { foundation(2, 4, edge); RAWCHR.CRWLHT() = 'U'; BSMT96.floorAboveRsi(2) = 2.99f; }, 222,
             "Floor above crawl space  4"},
        },
        [] { return codeCheck(); });
}

TEST_F(EnergyCodeChecks, BasementsMeetTheirCoverageRulesAndCityTwoItsOwnTables) {
    // A covered basement needs a code from both groups: one for the wall and one for the edge.
    const int32_t full = setWhere([](const auto& c) { return has(c, {2, 9}) && has(c, {15, 33, 35, 38}); });
    const int32_t bare = setWhere([](const auto& c) { return !has(c, {2, 9, 5, 36, 38, 4, 12, 14}); });
    // Floor and walls at 2.0 meet their requirements, so a case fails only through its set or
    // through the one value it lowers afterwards.
    auto basement = [](int32_t set) {
        foundation(1, 2, set);
        BSMT96.floorRsi(1) = 2.0f;
        BSMT96.wallInsulationRsi(1) = 2.0f;
    };
    // The bare set answers 228 by default and 224 once ecFuelCol(8, 5) is 0. The last two cases
    // share the set, the switch and a floor of 1.6, so the city alone decides between 222 and 0.
    expectCases(
        {
            {"covered basement", [&] { basement(full); }, 0, ""},
            {"no coverage", [&] { basement(bare); }, 228, "does not cover"},
            {"not full height where that is required",
             [&] { basement(bare); ECODEA.ecFuelCol(8, 5) = 0; }, 224, "full height"},
            {"walls below", [&] { basement(full); BSMT96.wallInsulationRsi(1) = 0.8f; }, 222,
             "Basement walls below grade  1"},
            {"city two's own floor requirement",
             [&] { RAWDAT.WTHRF = 2; basement(full); PARM.PRMFLG(full, 3) = 1; BSMT96.floorRsi(1) = 1.6f; }, 222,
             "required    1.63"},
            {"the same floor elsewhere", [&] { basement(full); PARM.PRMFLG(full, 3) = 1; BSMT96.floorRsi(1) = 1.6f; },
             0, ""},
        },
        [] { return codeCheck(); });
}

// Each coverage a basement's walls can have, by the configuration set that
// stands for it (the sets of the shipped parameter file, by number): inside
// full height or to 0.2 m above the floor covers the wall as outside full
// height does; inside or outside to 0.6 m below grade, and outside below
// grade only, cover it from 0.8 m below grade down; interior insulation
// overlapping exterior insulation below grade is taken by the exterior
// part's rule; an uninsulated wall is never covered.
TEST_F(EnergyCodeChecks, ABasementIsCoveredAsItsSetSaysItsInsulationCoversTheWall) {
    // These numbers are positions in the parameter file, so renumbering its sets would break this
    // test, unlike those that search with setWhere.
    enum Set : int32_t {
        BCIN_1 = 1, BCIN_2 = 2, BCIN_4 = 4, BCEN_2 = 6, BCEN_4 = 8, BCNN_2 = 10, BCCN_2 = 12, BCIB_2 = 20,
        BCEN_6 = 110, BCIB_10 = 125
    };
    struct Case {
        const char* coverage;
        int32_t set;
        float depth;  // below grade, m
        int32_t status;
    };
    // Partial coverage is tried on both sides of the limit: a depth of 0.8 passes and 0.79 answers
    // 228. Full-height coverage is tried at 0.5, where a partial one would fail.
    const Case cases[] = {
        {"inside full height", BCIN_1, 2.0f, 0},
        {"inside full height, shallow", BCIN_1, 0.5f, 0},
        {"inside full height, a perimeter strip under the slab", BCIB_2, 0.5f, 0},
        {"inside to 0.2 m above the floor", BCIN_2, 0.5f, 0},
        {"inside to 0.6 m below grade, deep", BCIN_4, 0.8f, 0},
        {"inside to 0.6 m below grade, shallow", BCIN_4, 0.79f, 228},
        {"inside to 0.6 m below grade with a strip, deep", BCIB_10, 0.8f, 0},
        {"inside to 0.6 m below grade with a strip, shallow", BCIB_10, 0.79f, 228},
        {"outside full height", BCEN_2, 0.5f, 0},
        {"outside below grade, deep", BCEN_4, 0.8f, 0},
        {"outside below grade, shallow", BCEN_4, 0.79f, 228},
        {"outside to 0.6 m below grade, deep", BCEN_6, 0.8f, 0},
        {"inside overlapping outside below grade, deep", BCCN_2, 0.8f, 0},
        {"inside overlapping outside below grade, shallow", BCCN_2, 0.79f, 228},
        {"uninsulated", BCNN_2, 2.0f, 228},
    };
    for (const Case& c : cases) {
        reset();
        boxes.clear();
        foundation(1, 2, c.set);
        BSMT96.depthBelowGrade(1) = c.depth;
        // Keeps 0.4 m of wall above grade at every depth, so the wall is taller than its buried
        // part.
        BSMT96.wallHeight(1) = c.depth + 0.4f;
        BSMT96.floorRsi(1) = 2.0f;
        BSMT96.wallInsulationRsi(1) = 2.0f;
        EXPECT_EQ(codeCheck(), c.status) << c.coverage;
        EXPECT_EQ(boxesWith("does not cover"), c.status == 228 ? 1 : 0) << c.coverage;
    }
    // A covered wall still has to meet its requirement.
    reset();
    foundation(1, 2, BCIN_1);
    BSMT96.floorRsi(1) = 2.0f;
    BSMT96.wallInsulationRsi(1) = 0.8f;
    EXPECT_EQ(codeCheck(), 222);
    EXPECT_EQ(boxesWith("Basement walls below grade  1"), 1);
}

// The ratio limit for leakage is the one ECHECK uses, with another text. The main library is
// accepted here, with cities 1 to 121, and there the propane that fails on the code library is not
// screened.
TEST_F(EnergyCodeChecks, TheRatingCheckTestsCodesButNoResistance) {
    expectCases(
        {
            {"compliant", [] {}, 0, ""},
            {"no resistance at all",
             [] { CALDAT.ELANET(1, 1) = 0.0f; CALDAT.ELANET(2, 1) = 0.0f; CALDAT.ELANET(4, 1) = 0.0f; }, 0, ""},
            {"ceiling without code", [] { RAWCHR.CmpCod(1, 1).assign("0"); }, 220, "no construction code"},
            {"a foundation past the sixth", [] { foundation(9, 3, 1); PARM.PRMFLG(1, 8) = 1;
                                                  // The kinds of foundations have rows for the first
                                                  // six only, but a missing code on the ninth is still
                                                  // reported.
                                                  BSMT96C.FndCfgCode(9).assign("00000"); }, 220,
             "Foundation  9 (Slab on grade)"},
            {"leaky", [] { CALDAT.ELACAL = 2.01f * (CALDAT.Sarea + 0.01f); }, 211, "too leaky to be rated"},
            {"propane not covered", [] { RAWDAT.SpcFuel() = 4; ECODEA.ecFuelOK(3, 5) = 0.0f; }, 216, "Propane"},
            {"propane on the main library",
             [] { useLibrary("Dat/WTH910.DIR", 121); RAWDAT.SpcFuel() = 4; ECODEA.ecFuelOK(3, 5) = 0.0f; }, 0, ""},
            {"city 0", [] { RAWDAT.WTHRF = 0; }, 998, "HERSCHECK - Weather city # =    0"},
            {"above the library", [] { useLibrary("Dat/WTH910.DIR", 121); RAWDAT.WTHRF = 122; }, 998,
             "is out of range 1..121"},
            {"no tables", [] { DEVICE.IODFLT(15) = 0; }, 998, "NECH8004.bin"},
        },
        [] { return ratingCheck(); });
    // The case before left the tables missing, which would answer 998 instead.
    reset();
    RAWCHR.CmpCod(1, 1).assign("0");
    EXPECT_EQ(ratingCheck(2), 0);
}

}  // namespace
}  // namespace ovt::testing
