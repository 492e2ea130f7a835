// BuildC: the ceiling model's split of the top floor, the half storey with
// its walls and refusals, the heel height from "HH=", the ceiling code check
// and the attic defaults.
#include <gtest/gtest.h>

#include <cmath>

#include "core/quickentry/generator/ceilings.h"
#include "core/quickentry/generator/house_sections.h"
#include "core/records/condat.h"
#include "generator_fixture.h"

namespace ovt::testing {
namespace {

using generator::ARNET;
using generator::BuildC;

// Runs the ceiling generator on a 10 by 10 plan held in shared global records and checks the
// areas, names, codes and messages it leaves there. SetUp fills the option and code records that
// BuildC reads; each test then overrides a few of them and calls run, or calls the code check or
// attic defaults directly on section records it filled itself. Ceilings are section group 1 and
// walls group 2. In ARNET the area of section k stands at k + 3 and the group's total at 2, so
// ARNET(1, 5) is ceiling 2 and ARNET(2, 7) is wall 4.
class CeilingsTest : public GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        QEM001.QemOpt(6) = 1;
        QEM001.QemOpt(15) = 2;   // attic with gable ends
        QEM001.QemOpt(39) = 4;   // cathedral
        QEM001.QemOpt(48) = 1;   // roof walls take the main-wall code
        QEM002.QemCod(1).assign("1221100000");
        QEM002.QemCod(2).assign("1420400000");
        // This is the main-wall code, which the cathedral gable wall is expected to take over
        // because of option 48.
        QEM002.QemCod(3).assign("1130200000");
        QEM002.QemCod(13).assign("101");
        state.rQemRel(1) = 10.0f;
        state.rQemRel(2) = 10.0f;
    }
    // nWall and area go in and come out: the walls built so far and the top-floor area enter, the
    // new wall count and the total ceiling area return. The status starts at -1, so a BuildC that
    // never set it would match neither the 1 of success nor the 0 of a refusal.
    int32_t run(int32_t half, int32_t& nWall, float& area, int32_t metric = 1) {
        int32_t ok = -1;
        BuildC(metric, half, nWall, area, state.rQemRel, ok);
        return ok;
    }
    // Labels are padded with blanks to 16 characters, so the expected names carry their trailing
    // blanks.
    static std::string name(int j, int k) { return std::string(RAWCHR.SectLbl(j, k).view().substr(0, 16)); }
};

// Of the 100 of plan area 60 stay flat and 40 lie under the slope of 0.5, whose surface is 40 *
// sqrt(1 + 0.25) = 44.72.
TEST_F(CeilingsTest, CeilingTypeSplitsTheTopFloorBetweenFlatAndSloped) {
    QEM001.QemOpt(27) = 5;  // 60 % flat
    QEM001.QemRel(122) = 0.5f;
    int32_t nWall = 1;
    float area = 100.0f;
    ASSERT_EQ(run(0, nWall, area), 1);
    EXPECT_EQ(RAWDAT.SectNum()(1), 2);
    EXPECT_NEAR(ARNET(1, 4), 60.0f, 1e-4);
    const float surface = 40.0f * std::sqrt(1.25f);
    EXPECT_NEAR(ARNET(1, 5), surface, 1e-4);
    EXPECT_NEAR(ARNET(1, 2), 60.0f + surface, 1e-3);
    // The split is also written back to the caller's values: the flat area at 57, the sloped
    // surface, not its plan area, at 58.
    EXPECT_NEAR(state.rQemRel(57), 60.0f, 1e-4);
    EXPECT_NEAR(state.rQemRel(58), surface, 1e-4);
    EXPECT_EQ(name(1, 1), "Ceiling01       ");
    EXPECT_EQ(name(1, 2), "Ceiling02       ");
    EXPECT_NEAR(RAWDAT.SectDim()(1, 1, 1), 0.13f, 1e-6);  // default heel of the attic
    EXPECT_EQ(RAWDAT.SectDim()(1, 1, 2), 0.0f);           // no heel under a cathedral ceiling
    EXPECT_NEAR(RAWDAT.RoofSlp(1), 0.25f, 1e-6);
    EXPECT_NEAR(RAWDAT.RoofSlp(2), 0.5f, 1e-6);
    // The flat ceiling's side is that of a square with its area.
    EXPECT_NEAR(RAWDAT.SectAD(1, 1, 1), std::sqrt(60.0f), 1e-4);
    // The gable ends of the sloped ceiling are wall 2 with the main-wall code.
    EXPECT_EQ(nWall, 2);
    EXPECT_EQ(name(2, 2), "CathGable02     ");
    // The rise to the ridge is 10 / 2 * 0.5 = 2.5. Two triangular ends of 10 * 2.5 / 2 make 25,
    // the same as one rectangle of 2.5 by 10, which is how the wall is stored.
    EXPECT_NEAR(RAWDAT.SectDim()(2, 1, 2), 2.5f, 1e-5);
    EXPECT_NEAR(RAWDAT.SectDim()(2, 2, 2), 10.0f, 1e-5);
    EXPECT_NEAR(ARNET(2, 5), 25.0f, 1e-4);
    EXPECT_NEAR(ARNET(2, 2), 25.0f, 1e-4);
    EXPECT_EQ(RAWCHR.SectCod()(2, 2).view(), "1130200000");
    // Volume under the slope: sqrt(b W / D) b s / 4.
    EXPECT_NEAR(RAWDAT.HSEVOL, std::sqrt(40.0f) * 40.0f * 0.5f * 0.25f, 1e-3);
}

// Type 12 takes the areas from values 57 and 58. When both are next to nothing the type itself is
// changed to 1 and the whole 100 becomes flat. With only a sloped surface of 50 at slope 1, that
// ceiling is ceiling 1, over a plan area of 50 / sqrt(2) = 35.36.
TEST_F(CeilingsTest, EnteredAreasAndTheirFallback) {
    struct Case {
        const char* what;
        float flat, sloped;
        int32_t flagSloped;
        int32_t type;      // QemOpt(27) after the step
        int16_t ceilings;
        float planArea;    // plan area of the sloped ceiling, or the flat area
    };
    const Case cases[] = {
        {"too little entered: all flat", 0.05f, 0.05f, 0, 1, 1, 100.0f},
        {"sloped surface entered", 0.0f, 50.0f, 1, 12, 1, 50.0f / std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QEM001.QemOpt(27) = 12;
        QEM001.QemRel(57) = c.flat;
        QEM001.QemRel(58) = c.sloped;
        QEM001.QemRel(122) = 1.0f;
        // Cleared for each case, so the volume checked below comes from this case alone.
        RAWDAT.HSEVOL = 0;
        int32_t nWall = 1;
        float area = 100.0f;
        ASSERT_EQ(run(0, nWall, area), 1);
        EXPECT_EQ(QEM001.QemOpt(27), c.type);
        EXPECT_EQ(RAWDAT.SectNum()(1), c.ceilings);
        EXPECT_EQ(QEM001.QemRelFlg(58), c.flagSloped);
        if (c.type == 12) {
            EXPECT_NEAR(ARNET(1, 4), 50.0f, 1e-4);
            // The space under the slope is figured on a square of the plan area: sqrt(35.36) *
            // 35.36 * 1 / 4 = 52.56.
            EXPECT_NEAR(RAWDAT.HSEVOL, std::sqrt(c.planArea) * c.planArea * 0.25f, 1e-3);
        } else {
            EXPECT_NEAR(ARNET(1, 4), c.planArea, 1e-4);
        }
    }
}

// The values entered at 120 and 121 must not reach the roof slope or the heel once option 15 is 5.
// The ceiling then counts in NFLCLG and not as an attic.
TEST_F(CeilingsTest, FlatRoofHasNoSlopeAndNoHeel) {
    QEM001.QemOpt(27) = 1;
    QEM001.QemOpt(15) = 5;
    QEM001.QemRel(120) = 0.4f;
    QEM001.QemRel(121) = 0.3f;
    int32_t nWall = 1;
    float area = 80.0f;
    ASSERT_EQ(run(0, nWall, area), 1);
    EXPECT_EQ(RAWDAT.RoofSlp(1), 0.0f);
    EXPECT_EQ(RAWDAT.SectDim()(1, 1, 1), 0.0f);
    EXPECT_EQ(RAWDAT.NFLCLG(), 1);
    EXPECT_EQ(RAWDAT.NATCLG(), 0);
}

// The plan is 8 wide and 10 long. At slope 1 the ridge stands 8 / 2 = 4.0 high, the kneewalls of
// 1.0 take 1.0 off each side of the floor (8 - 2 = 6.0), and at 2.4 the flat ceiling is 8 - 4.8 =
// 3.2 wide.
TEST_F(CeilingsTest, HalfStoreyWithKneewalls) {
    QEM001.QemOpt(136) = 2;
    QEM001.QemRel(62) = 1.0f;  // kneewall
    QEM001.QemRel(63) = 2.4f;  // ceiling
    QEM001.QemRel(64) = 1.0f;  // slope
    state.rQemRel(1) = 8.0f;
    state.rQemRel(2) = 10.0f;
    int32_t nWall = 2;  // two main storeys below the half storey
    float area = 80.0f;
    ASSERT_EQ(run(1, nWall, area), 1);
    // Ridge 4.0, floor width 6.0, ceiling width 3.2: the half storey is wall
    // 3, its kneewall wall 4.
    EXPECT_EQ(nWall, 4);
    EXPECT_EQ(name(2, 4), "KneeWall04      ");
    // The height of 2.0 is the kneewall of 1.0 plus the 1.0 of floor behind it, over both long
    // sides.
    EXPECT_NEAR(RAWDAT.SectDim()(2, 1, 4), 2.0f, 1e-5);   // e / s + e
    EXPECT_NEAR(RAWDAT.SectDim()(2, 2, 4), 20.0f, 1e-5);  // 2 L
    EXPECT_NEAR(ARNET(2, 7), 40.0f, 1e-4);
    EXPECT_EQ(std::string(RAWCHR.LintelName(4).view().substr(0, 6)), "101 LV");
    // t is the trapezoid of one gable above the kneewall: 1.4 high, 6.0 wide below and 3.2 above,
    // 6.44 in area. Both gables together are 2 * 6 * 1 + 2 * 6.44 = 24.88.
    const float t = (2.4f - 1.0f) * (3.2f + 6.0f) * 0.5f;
    const float gable = 2 * 6.0f + 2 * t;
    EXPECT_NEAR(ARNET(2, 6), gable, 1e-4);
    EXPECT_NEAR(RAWDAT.SectDim()(2, 1, 3), 2.4f, 1e-5);
    // The wall keeps its area of 24.88 at the ceiling height of 2.4, so its length is worked back
    // as 10.37 and is no side of the plan.
    EXPECT_NEAR(RAWDAT.SectDim()(2, 2, 3), gable / 2.4f, 1e-4);
    // The volume is 6.44 * 10 above the kneewall plus 6 * 10 * 1 below it, 124.4 in all; the floor
    // area next to it is 60.
    EXPECT_NEAR(state.rQemRel(3), 10.0f * t + 60.0f, 1e-3);
    EXPECT_NEAR(state.rQemRel(4), 60.0f, 1e-4);
    // A flat ceiling between the slopes and the sloped ceiling.
    EXPECT_EQ(RAWDAT.SectNum()(1), 2);
    EXPECT_NEAR(ARNET(1, 4), (8.0f - 4.8f) * 10.0f, 1e-3);
    const float sloped = 2 * 10.0f * 1.4f * std::sqrt(2.0f);
    EXPECT_NEAR(ARNET(1, 5), sloped, 1e-3);
    // The area passed in as 80 comes back as the ceiling total, 32 flat plus 39.6 sloped.
    EXPECT_NEAR(area, 32.0f + sloped, 1e-3);
    EXPECT_EQ(QEM001.QemOpt(15), 2);
    EXPECT_EQ(QEM001.QemOpt(39), 4);
}

// A refused half storey returns 0, shows exactly one box and leaves no ceiling recorded. The
// ceiling must lie below the ridge and above the kneewall, and equality is refused in both cases:
// with a width of 8 and slope 1 the ridge is 4.0, the same as the first case's ceiling.
TEST_F(CeilingsTest, HalfStoreyRefusals) {
    struct Case {
        const char* what;
        float knee, ceiling, slope;
        // With 0 the message gives the heights in feet while the entries stay in metres: 2.4 /
        // 0.3048 = 7.87.
        int32_t metric;
        const char* shown;  // the two heights as the message shows them
    };
    const Case cases[] = {
        {"ceiling at the ridge", 0.0f, 4.0f, 1.0f, 1, "4.00"},
        {"no slope", 0.0f, 2.4f, 0.0f, 1, "0.00"},
        {"kneewall up to the ceiling", 2.4f, 2.4f, 1.0f, 1, "2.40"},
        {"heights in feet", 2.4f, 2.4f, 1.0f, 0, "7.87"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        QEM001.QemOpt(136) = 2;
        QEM001.QemRel(62) = c.knee;
        QEM001.QemRel(63) = c.ceiling;
        QEM001.QemRel(64) = c.slope;
        state.rQemRel(1) = 8.0f;
        int32_t nWall = 1;
        float area = 80.0f;
        EXPECT_EQ(run(1, nWall, area, c.metric), 0);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(boxHolds(c.shown));
        EXPECT_EQ(RAWDAT.SectNum()(1), 0);
    }
}

TEST_F(CeilingsTest, HeelHeightFromTheProjectLine) {
    struct Case {
        const char* line;
        int32_t units;
        float heel;
        bool error;
    };
    const Case cases[] = {
        {"HH=0.25", 1, 0.25f, false},
        {"HH=1.0", 2, 0.3048f, false},
        {"HH=abc", 1, 0.7f, true},
        {"hh=0.25", 1, 0.7f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        boxes.clear();
        QEM002.QemInfo(3).assign(c.line);
        QEM001.QemOpt(6) = c.units;
        QEM001.QemOpt(27) = 1;
        QEM001.QemRel(121) = 0.7f;
        QEM001.QemRel(123) = 0.7f;
        int32_t nWall = 1;
        float area = 50.0f;
        run(0, nWall, area);
        EXPECT_NEAR(QEM001.QemRel(121), c.heel, 1e-5);
        EXPECT_NEAR(QEM001.QemRel(123), c.heel, 1e-5);
        EXPECT_EQ(boxHolds(" Error reading HH=, input =HH=abc"), c.error);
    }
}

// The kind, stored in SectInt, decides which code characters suit: 2 is an attic and 4 a cathedral
// ceiling. In these rows a second character of 4 brings the third under test, and a second
// character of 2 the fifth. A blank fifth character passes, as do a ceiling of only 0.19 and kind
// 1.
TEST_F(CeilingsTest, CodeCheckByRoofKind) {
    struct Case {
        const char* code;
        int32_t kind;
        float area;
        int32_t alert;     // 0: the code suits
        const char* shown;
    };
    const Case cases[] = {
        {"1221100000", 2, 10.0f, 0, ""},
        {"1221A00000", 2, 10.0f, 494, "character 5 (A)"},
        {"1221A00000", 4, 10.0f, 0, ""},
        {"1221900000", 4, 10.0f, 0, ""},
        {"1221800000", 4, 10.0f, 494, "character 5 (8)"},
        {"1221 00000", 4, 10.0f, 0, ""},
        {"1421100000", 2, 10.0f, 493, "character 3 (2)"},
        {"1411100000", 2, 10.0f, 0, ""},
        {"1411100000", 6, 10.0f, 0, ""},
        {"1411100000", 4, 10.0f, 493, "character 3 (1)"},
        {"1221A00000", 2, 0.19f, 0, ""},
        {"1221A00000", 1, 10.0f, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " kind " + std::to_string(c.kind));
        boxes.clear();
        RAWDAT.SectNum()(1) = 1;
        ARNET(1, 4) = c.area;
        RAWCHR.SectCod()(1, 1).assign(c.code);
        RAWDAT.SectInt()(1, 1, 1) = static_cast<int16_t>(c.kind);
        EXPECT_EQ(generator::checkCeilingCodes(), c.alert == 0);
        EXPECT_EQ(boxes.shown().size(), c.alert == 0 ? 0u : 1u);
        if (c.alert != 0) {
            EXPECT_TRUE(boxHolds(std::string("code ") + c.code));
            EXPECT_TRUE(boxHolds(c.shown));
        }
        // The ceiling total is brought up to date by the check itself, even when it refuses the
        // code.
        EXPECT_EQ(ARNET(1, 2), c.area);
    }
}

// With an attic of 100, a slope of 0.5 and a width of 10, the ridge is 2.5 high: the two gables
// make 25, the roof 100 * sqrt(1.25) = 111.8 and the volume 100 * 2.5 / 2 = 125. The cathedral
// ceiling of 20 adds nothing to these.
TEST_F(CeilingsTest, AtticDefaultsInTheCoreUnits) {
    struct Case {
        int32_t unitSystem;
        float factor;
    };
    // The factor 5.678263 turns a metric thermal resistance into the imperial unit.
    for (const Case& c : {Case{1, 1.0f}, Case{2, 5.678263f}}) {
        SCOPED_TRACE(c.unitSystem);
        ECODEA.UNTSYS = c.unitSystem;
        RAWDAT.SectNum()(1) = 2;
        RAWDAT.SectInt()(1, 1, 1) = 2;
        ARNET(1, 4) = 100.0f;
        RAWDAT.RoofSlp(1) = 0.5f;
        RAWDAT.SectInt()(1, 1, 2) = 4;
        ARNET(1, 5) = 20.0f;
        generator::setAtticDefaults(10.0f);
        EXPECT_EQ(RAWDAT.NATCLG(), 1);
        EXPECT_EQ(RAWDAT.NFLCLG(), 1);
        EXPECT_NEAR(RAWDAT.ATCGBL(), 25.0f, 1e-4);
        EXPECT_NEAR(RAWDAT.ATCROF(), 100.0f * std::sqrt(1.25f), 1e-3);
        EXPECT_NEAR(RAWDAT.ATCVOL(), 125.0f, 1e-3);
        // Each row holds the slot in block C, the material choice and the offset of its list in
        // the resistance table. {3, 2, 11} reads resistance 13 into C(3), and D(4) keeps the
        // choice plus one, 3.
        const int materials[4][3] = {{2, 4, 0}, {3, 2, 11}, {5, 5, 0}, {6, 1, 17}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(RAWDAT.ceilingBlockC(materials[i][0]),
                        CONDAT.atticLayerResistances(materials[i][1] + materials[i][2]) * c.factor, 1e-5);
            EXPECT_EQ(RAWDAT.ceilingBlockD(3 + i), materials[i][1] + 1);
        }
        EXPECT_NEAR(RAWDAT.ATCACH(), 0.5f, 1e-6);
        EXPECT_NEAR(RAWDAT.ABSVL2(), 0.84f, 1e-6);
        EXPECT_EQ(RAWDAT.ABSOP2(), 4);
    }
}

// A gable area left from before must be cleared when no attic remains. The first two material
// slots fall to 1, which is choice 0 by the plus-one rule, while the last two keep the values they
// have with an attic.
TEST_F(CeilingsTest, CathedralOnlyHouseHasNoAtticValues) {
    RAWDAT.SectNum()(1) = 1;
    RAWDAT.SectInt()(1, 1, 1) = 4;
    ARNET(1, 4) = 60.0f;
    RAWDAT.ATCGBL() = 9.0f;
    generator::setAtticDefaults(10.0f);
    EXPECT_EQ(RAWDAT.NATCLG(), 0);
    EXPECT_EQ(RAWDAT.NFLCLG(), 1);
    EXPECT_EQ(RAWDAT.ATCGBL(), 0.0f);
    EXPECT_EQ(RAWDAT.ceilingBlockD(3), 1);
    EXPECT_EQ(RAWDAT.ceilingBlockD(4), 1);
    EXPECT_EQ(RAWDAT.ceilingBlockD(5), 6);
    EXPECT_EQ(RAWDAT.ceilingBlockD(6), 2);
}

}  // namespace
}  // namespace ovt::testing
