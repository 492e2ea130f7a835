// The storeys of the generated house: glazed fractions by allocation and
// attachment, storey rows and heights, storey areas with the user's values,
// and the walls, floor headers, perimeters and volumes of each storey.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/quickentry/generator/house_sections.h"
#include "core/quickentry/generator/storeys.h"
#include "generator_fixture.h"

namespace ovt::testing {
namespace {

using generator::ARNET;

// Each test starts from a detached house of 10 by 8 m outside, with storey walls 2.5 m high and
// 0.2 m thick. The inside is therefore 9.6 by 7.6 m, that is 10 - 2 * 0.2 and 8 - 2 * 0.2, and
// most expected areas and perimeters below rest on these two numbers. A test changes a few
// choices, calls storeys() to pick rows and fractions, then runs setStoreyAreas or
// buildStoreyWalls on the same state and global records.
class StoreysTest : public GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        QEM001.QemOpt(4) = 1;
        QEM001.QemOpt(9) = 1;
        QEM001.QemOpt(37) = 1;
        QEM001.QemOptFlg(1) = 1;  // customised windows: none in the table
        // While this flag is set, the wall sections carry the typed resistance of 2.8;
        // WallResistanceFromItsCode clears it to have the resistance come from the wall's code
        // instead.
        QEM001.QemRelFlg(106) = 1;
        QEM001.QemRel(106) = 2.8f;
        QEM001.QemRel(131) = 0.3f;
        // The storeys take their dimensions from rows 4 to 8 of this table, so each row a model
        // can pick in these tests needs a height and a thickness.
        for (int i = 4; i <= 8; ++i) {
            QEM001.DFLTD01(1, i) = 2.5f;
            QEM001.DFLTD01(2, i) = 0.2f;
            QEM001.DFLTD01(3, i) = 1.0f;
        }
        state.W = 10.0f;
        state.D = 8.0f;
        state.Cnr = 4;
    }
    // The model and the count must be stored before the call, since the model decides the rows:
    // two storeys take rows 4 and 7 under model 2 but 4 and 5 under model 3. Call it again after
    // changing QemOpt(4) or QemOpt(37), because the fractions are worked out here.
    void storeys(int32_t model, int32_t count) {
        RAWDAT.GenDes(2) = static_cast<int16_t>(model);
        state.NumFlr = count;
        generator::setStoreyRowsAndFractions(state);
    }
    // Eleven characters hold "MainWall-01" exactly; the shorter header names come back padded,
    // which is why the expected texts end in blanks.
    static std::string name(int k) { return std::string(RAWCHR.SectLbl(2, k).view().substr(0, 11)); }
};

TEST_F(StoreysTest, GlazedFractionsByAllocationAndAttachment) {
    struct Case {
        int32_t allocation, attachment;
        std::array<float, 4> F;
    };
    // Allocations 1 to 3 spread a total of 0.15 over the four facades and 4 to 6 spread 0.10; 0
    // acts as 1. A shared wall loses its fraction without the others gaining it: attachment 2
    // clears facade 2, attachment 3 clears facade 4, and attachment 4 clears both, leaving 0.075
    // of the 0.15.
    const Case cases[] = {
        {1, 1, {0.0375f, 0.0375f, 0.0375f, 0.0375f}},
        {2, 1, {0.06f, 0.015f, 0.06f, 0.015f}},
        {3, 1, {0.075f, 0.0f, 0.075f, 0.0f}},
        {4, 1, {0.025f, 0.025f, 0.025f, 0.025f}},
        {5, 1, {0.04f, 0.01f, 0.04f, 0.01f}},
        {6, 1, {0.05f, 0.0f, 0.05f, 0.0f}},
        {0, 1, {0.0375f, 0.0375f, 0.0375f, 0.0375f}},
        {1, 2, {0.0375f, 0.0f, 0.0375f, 0.0375f}},
        {1, 3, {0.0375f, 0.0375f, 0.0375f, 0.0f}},
        {1, 4, {0.0375f, 0.0f, 0.0375f, 0.0f}},
        {7, 1, {0.11f, 0.13f, 0.12f, 0.13f}},
    };
    // Allocation 7 takes typed fractions, one value serving both side facades: 0.13 is expected
    // for F(2) and F(4), and 0.23 for G(2). All six values differ, so a mix-up between them would
    // show.
    QEM001.QemRel(124) = 0.11f;
    QEM001.QemRel(125) = 0.12f;
    QEM001.QemRel(126) = 0.13f;
    QEM001.QemRel(127) = 0.21f;
    QEM001.QemRel(128) = 0.22f;
    QEM001.QemRel(129) = 0.23f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.allocation) + "/" + std::to_string(c.attachment));
        QEM001.QemOpt(37) = c.allocation;
        QEM001.QemOpt(4) = c.attachment;
        storeys(1, 1);
        for (int f = 1; f <= 4; ++f) {
            EXPECT_NEAR(state.F(f), c.F[f - 1], 1e-6);
            // Just the typed allocation keeps separate fractions in F and G; the others give both
            // sets the same numbers.
            if (c.allocation != 7) {
                EXPECT_EQ(state.G(f), state.F(f));
            }
        }
        if (c.allocation == 7) {
            EXPECT_NEAR(state.G(2), 0.23f, 1e-6);
        }
    }
    EXPECT_NEAR(state.winA, QEM001.DFLTD01(1, 12) * QEM001.DFLTD01(2, 12), 1e-6);
}

TEST_F(StoreysTest, RowsAndHeightsAbove) {
    struct Case {
        int32_t model, count;
        std::array<int32_t, 3> rows;
        std::array<float, 3> above;
    };
    // Rows 7 and 8 get heights of their own so that the sums show which row was used. Model 4
    // stacks rows 4, 5 and 8, so 2.5 + 1.9 = 4.4 m stands above the first storey and 1.9 m above
    // the second. The 0.3 m floor headers are not part of these sums.
    QEM001.DFLTD01(1, 7) = 1.8f;
    QEM001.DFLTD01(1, 8) = 1.9f;
    const Case cases[] = {
        {1, 1, {4, 0, 0}, {0.0f, 0, 0}},
        {2, 2, {4, 7, 0}, {1.8f, 0, 0}},
        {3, 2, {4, 5, 0}, {2.5f, 0, 0}},
        {4, 3, {4, 5, 8}, {4.4f, 1.9f, 0}},
        {5, 3, {4, 5, 6}, {5.0f, 2.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        storeys(c.model, c.count);
        for (int i = 1; i <= c.count; ++i) {
            EXPECT_EQ(state.row(i), c.rows[i - 1]);
            EXPECT_NEAR(state.above(i), c.above[i - 1], 1e-5);
            // QemRel(86) then takes the height of the eaves over the first floor.
            if (i < 3) {
                EXPECT_NEAR(QEM001.QemRel(83 + i), QEM001.DFLTD01(3, 12) + c.above[i - 1], 1e-5);
            }
        }
        // The eaves height adds the first storey's own 2.5 m to what stands above it: for model 4,
        // 2.5 + 4.4 = 6.9 m plus DFLTD01(3, 12).
        EXPECT_NEAR(QEM001.QemRel(86), 2.5f + c.above[0] + QEM001.DFLTD01(3, 12), 1e-5);
    }
}

TEST_F(StoreysTest, UserStoreyAreaBeyondTheRoundingIsTaken) {
    struct Case {
        float user;
        int32_t flag;
        float area;
    };
    const float computed = 9.6f * 7.6f;
    // The computed area is 72.96 m2. A typed area 0.04 above it counts as the same value and
    // leaves the flag at 0, one 0.06 above it is kept and flagged, and zero means nothing was
    // typed.
    const Case cases[] = {{computed + 0.04f, 0, computed}, {computed + 0.06f, 1, computed + 0.06f}, {0.0f, 0, computed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        storeys(1, 1);
        QEM001.QemRel(48) = c.user;
        float largest = 0;
        ASSERT_TRUE(generator::setStoreyAreas(state, largest));
        EXPECT_EQ(QEM001.QemRelFlg(48), c.flag);
        EXPECT_NEAR(state.rQemRel(48), c.area, 1e-4);
        EXPECT_NEAR(largest, c.area, 1e-4);
        EXPECT_NEAR(state.rQemRel(1), 9.6f, 1e-5);
        EXPECT_NEAR(state.rQemRel(2), 7.6f, 1e-5);
    }
}

TEST_F(StoreysTest, ThreeStoreysWithHeadersBetweenThem) {
    storeys(5, 3);
    float largest = 0;
    ASSERT_TRUE(generator::setStoreyAreas(state, largest));
    generator::buildStoreyWalls(state, 3);
    EXPECT_EQ(RAWDAT.SectNum()(2), 5);
    // Walls and headers share one section list and one running number, so three storeys with two
    // headers between them give five entries, the headers at 2 and 4.
    const char* names[] = {"MainWall-01", "MWhdr-02   ", "MainWall-03", "MWhdr-04   ", "MainWall-05"};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(name(k), names[k - 1]);
    const float perimeter = 2 * (9.6f + 7.6f);
    EXPECT_NEAR(RAWDAT.SectDim()(2, 1, 1), 2.5f, 1e-6);
    EXPECT_NEAR(RAWDAT.SectDim()(2, 1, 2), 0.3f, 1e-6);
    EXPECT_NEAR(RAWDAT.SectDim()(2, 2, 2), perimeter, 1e-4);
    EXPECT_EQ(RAWDAT.SectInt()(2, 3, 2), 4);
    EXPECT_EQ(RAWCHR.LinCod(1, 2).view(), "N/A");
    // The total height is 3 * 2.5 + 2 * 0.3 = 8.1 m. With a perimeter of 34.4 m the walls come to
    // 278.64 m2, and the volume checked below to 72.96 * 8.1 = 590.98 m3, so the headers count in
    // both.
    EXPECT_NEAR(ARNET(2, 2), perimeter * (3 * 2.5f + 2 * 0.3f), 1e-2);
    EXPECT_NEAR(CALDAT.SectRSI(2, 3), 2.8f, 1e-6);
    const float area = 9.6f * 7.6f;
    EXPECT_NEAR(RAWDAT.HSEVOL, area * (3 * 2.5f + 2 * 0.3f), 1e-2);
    EXPECT_NEAR(state.totFlr, 3 * area, 1e-3);
    EXPECT_NEAR(state.rQemRel(26), 3 * area, 1e-3);
    EXPECT_NEAR(state.rQemRel(36), area * 2.5f, 1e-3);
}

TEST_F(StoreysTest, PerimeterByAttachment) {
    struct Case {
        int32_t attachment;
        float perimeter;
    };
    // An end unit drops one 7.6 m side and a further 1.2 m, giving 25.6 m on either side; a middle
    // unit drops both sides and 0.8 m, giving 18.4 m.
    const Case cases[] = {{1, 2 * (9.6f + 7.6f)}, {2, 2 * 9.6f + 7.6f - 1.2f}, {3, 2 * 9.6f + 7.6f - 1.2f},
                          {4, 2 * 9.6f - 0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attachment);
        QEM001.QemOpt(4) = c.attachment;
        storeys(1, 1);
        generator::buildStoreyWalls(state, 1);
        EXPECT_NEAR(RAWDAT.SectDim()(2, 2, 1), c.perimeter, 1e-4);
    }
}

TEST_F(StoreysTest, FloorOverTheGarage) {
    struct Case {
        int32_t model, count;
        int16_t exposedFloors;
    };
    for (const Case& c : {Case{1, 1, 0}, Case{3, 2, 1}}) {
        SCOPED_TRACE(c.count);
        // The section count is cleared for each case, so that the number found afterwards comes
        // from this build alone.
        RAWDAT.SectNum()(4) = 0;
        state.efg = true;
        state.gA = 20.0f;
        QEM001.QemRel(48) = 33.0f;
        storeys(c.model, c.count);
        generator::buildStoreyWalls(state, c.count);
        EXPECT_EQ(RAWDAT.SectNum()(4), c.exposedFloors);
        if (c.count == 1) {
            // A one-storey house drops the user's first-floor area.
            EXPECT_EQ(QEM001.QemRel(48), 0.0f);
            // With no storey above, the garage's 20 m2 come off the first floor: 72.96 - 20 =
            // 52.96 m2.
            EXPECT_NEAR(state.rQemRel(48), 9.6f * 7.6f - 20.0f, 1e-4);
        } else {
            // With a second storey the garage area becomes an exposed floor section instead, and
            // the typed 33 m2 stay in force.
            EXPECT_NEAR(ARNET(4, 4), 20.0f, 1e-6);
            EXPECT_NEAR(state.rQemRel(48), 33.0f, 1e-4);
        }
    }
    EXPECT_EQ(RAWCHR.SectLbl(4, 1).view().substr(0, 10), "EXPfloor01");
}

TEST_F(StoreysTest, WallResistanceFromItsCode) {
    QEM001.QemRelFlg(106) = 0;
    QEM002.QemCod(3).assign("1211230140");
    QEM002.QemCod(13).assign("101");
    storeys(1, 1);
    generator::buildStoreyWalls(state, 1);
    EXPECT_GT(CALDAT.SectRSI(2, 1), 0.5f);
    EXPECT_EQ(RAWCHR.SectCod()(2, 1).view(), "1211230140");
    EXPECT_EQ(RAWCHR.LinCod(1, 1).view(), "101");
}

TEST_F(StoreysTest, FootprintTooSmallForItsWalls) {
    // Two walls of 0.2 m leave 0.3 - 0.4 = -0.10 m inside, the width the box quotes.
    state.W = 0.3f;
    storeys(1, 1);
    float largest = 0;
    EXPECT_FALSE(generator::setStoreyAreas(state, largest));
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxHolds("The footprint is too narrow: width     -0.10"));
}

}  // namespace
}  // namespace ovt::testing

namespace ovt::testing {
namespace {

TEST_F(StoreysTest, SecondCeilingLevelOfWindowsNeedsTwoCeilings) {
    struct Case {
        int16_t ceilings;
        const char* level;
    };
    // With one ceiling a window coded for the second is moved to the first, while the main-wall
    // window keeps its code. The build rewrites the codes in place, so both are assigned again for
    // each case.
    for (const Case& c : {Case{1, "C1 "}, Case{2, "C2 "}}) {
        SCOPED_TRACE(c.ceilings);
        RAWDAT.SectNum()(1) = c.ceilings;
        RAWCHR.LvlCod()(3, 2).assign("C2 ");
        RAWCHR.LvlCod()(5, 1).assign("M1 ");
        storeys(1, 1);
        generator::buildStoreyWalls(state, 1);
        EXPECT_EQ(RAWCHR.LvlCod()(3, 2).view(), c.level);
        EXPECT_EQ(RAWCHR.LvlCod()(5, 1).view(), "M1 ");
    }
}

}  // namespace
}  // namespace ovt::testing
