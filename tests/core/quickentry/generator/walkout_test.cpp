// BuildWalkout: the four walkout types of the model, foundation 1 and its
// exposed areas by attachment, the upper wall, the floor header, the
// basement windows, and the shapes it refuses.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "core/quickentry/generator/house_sections.h"
#include "core/quickentry/generator/storeys.h"
#include "core/quickentry/generator/walkout.h"
#include "core/quickentry/window_code.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "generator_fixture.h"

namespace ovt::testing {
namespace {

using generator::ARNET;

// Inside dimensions L1 = 10, L2 = 8, L3 = 3, L4 = 2 m behind walls of 0.2 m,
// depths d1..d4 = 1, 1.5, 2, 0.5, d5 = 0.5 and H = 2.5 m.
class WalkoutGeneratorTest : public GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        Qem001Record& m = QEM001;
        m.QemOpt(4) = 1;
        m.QemOpt(7) = 3;
        m.QemOpt(9) = 1;  // front faces south
        m.QemOpt(19) = 1;
        m.QemOpt(20) = 1;
        m.QemOpt(54) = 3;  // header with the user's RSI
        m.QemRel(72) = 1.3f;
        m.QemOpt(75) = 2;  // the upper wall types' pony wall: a typed RSI
        m.QemRel(90) = 1.2f;
        m.DFLTD01(2, 3) = 0.2f;
        m.DFLTD01(1, 12) = 1.5f;
        m.DFLTD01(3, 11) = 0.6f;
        m.DFLTD01(3, 12) = 0.3f;
        m.QemRel(98) = 10.4f;
        m.QemRel(97) = 8.4f;
        m.QemRel(232) = 3.2f;
        m.QemRel(233) = 2.2f;
        const float heights[5] = {1.0f, 1.5f, 2.0f, 0.5f, 0.5f};
        for (int k = 0; k < 5; ++k) m.QemRel(235 + k) = heights[k];
        m.QemRel(234) = 2.5f;
        m.QemRel(130) = 0.25f;
        QEM002.QemCod(16).assign("BL1");
        QEM002.QemCod(15).assign("10FLOOR000");
        setType(1);
    }

    // Walkout type 1..4 in the model's two choices.
    void setType(int32_t type) {
        QEM001.QemOpt(82) = type % 2 == 1 ? 1 : 2;
        QEM001.QemOpt(81) = type <= 2 ? 1 : 2;
    }

    int32_t run() {
        status = -1;
        walkoutFlag = -1;
        generator::BuildWalkout(mode, state.above, winW, cnr, heated, ratios, state.rQemRel, walkoutFlag, status);
        return status;
    }

    int32_t mode = 3;
    float winW = 1.0f;
    int32_t cnr = 4;
    float heated = 100.0f;
    generator::FacadeValues ratios{};
    int32_t walkoutFlag = -1;
    int32_t status = -1;
};

TEST_F(WalkoutGeneratorTest, EachTypeAsFoundationOne) {
    struct Case {
        int32_t type;
        float upperWall;        // pony height ph
        float perimeter51, perimeter53, floor45, slab47, above27, below28;
    };
    const Case cases[] = {
        {1, 0.0f, 36.0f, 0.0f, 80.0f, 0.0f, 48.0f, 42.0f},
        {2, 0.0f, 24.0f, 12.0f, 64.0f, 16.0f, 75.75f, 14.25f},
        {3, 1.0f, 36.0f, 0.0f, 80.0f, 0.0f, 18.0f + 28.5f, 43.5f},
        {4, 1.0f, 24.0f, 12.0f, 64.0f, 16.0f, 12.0f + 59.0f, 19.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        BSMT96 = Bsmt96Record{};
        RAWDAT.SectNum()(15) = 0;
        state.rQemRel = {};
        heated = 100.0f;
        setType(c.type);
        ASSERT_EQ(run(), 1);
        EXPECT_EQ(walkoutFlag, 1);
        const Bsmt96Record& fdn = BSMT96;
        EXPECT_EQ(fdn.iFndatn(1, 1), 7);
        EXPECT_EQ(fdn.iFndatn(1, 3), 4);
        EXPECT_EQ(fdn.iFndatn(1, 4), c.type);
        EXPECT_FLOAT_EQ(fdn.rFndatn(1, 1), 2.5f);
        EXPECT_FLOAT_EQ(fdn.rFndatn(1, 2), 1.0f);
        EXPECT_FLOAT_EQ(fdn.rFndatn(1, 5), 0.5f);
        EXPECT_FLOAT_EQ(fdn.rFndatn(1, 9), 0.5f);
        EXPECT_FLOAT_EQ(fdn.rFndatn(1, 18), 10.0f);
        EXPECT_FLOAT_EQ(fdn.rFndatn(1, 28), 8.0f);
        EXPECT_FLOAT_EQ(fdn.rFndatn(1, 29), 3.0f);
        EXPECT_FLOAT_EQ(fdn.rFndatn(1, 30), 2.0f);
        EXPECT_EQ(fdn.iSpecExposed(1), 1);
        EXPECT_FLOAT_EQ(state.rQemRel(51), c.perimeter51);
        EXPECT_FLOAT_EQ(state.rQemRel(53), c.perimeter53);
        EXPECT_FLOAT_EQ(state.rQemRel(45), c.floor45);
        EXPECT_FLOAT_EQ(state.rQemRel(47), c.slab47);
        EXPECT_FLOAT_EQ(state.rQemRel(27), c.above27);
        EXPECT_FLOAT_EQ(state.rQemRel(39), c.above27);
        EXPECT_FLOAT_EQ(state.rQemRel(28), c.below28);
        EXPECT_FLOAT_EQ(state.rQemRel(44), c.below28);
        EXPECT_FLOAT_EQ(QEM001.QemRel(177), 2.5f);
        EXPECT_FLOAT_EQ(QEM001.QemRel(176), c.upperWall + 0.5f);
        EXPECT_FLOAT_EQ(QEM001.QemRel(96), c.upperWall);
        EXPECT_EQ(RAWDAT.SectNum()(15), c.upperWall > 0 ? 1 : 0);
        EXPECT_FLOAT_EQ(heated, 180.0f) << "L1 x L2 added";
        EXPECT_FLOAT_EQ(RAWDAT.GenDat(2), 80.0f * 0.25f + 80.0f * 2.5f);
        EXPECT_FLOAT_EQ(state.rQemRel(34), 200.0f);
        EXPECT_FLOAT_EQ(BSMT96.rFndatn(1, 26), 200.0f) << "the air volume";
        EXPECT_EQ(CALDAT.BSMTFL, 1);
        EXPECT_EQ(trimmed(BSMT96C.FndNam(1, 3).view()), "Added to Slab");
        EXPECT_EQ(trimmed(BSMT96C.FndNam(1, 4).view()), "10FLOOR000");
        EXPECT_EQ(trimmed(BSMT96C.FndNam(1, 5).view()), "Bsmnt Lintel");
    }
}

// rSpecExposed(1, 1..4): exposed perimeter, areas above grade, below grade
// and of the upper wall, by type and attachment.
TEST_F(WalkoutGeneratorTest, ExposedAreasByAttachment) {
    struct Case {
        int32_t type, attachment;
        float e, above, below, upper;
    };
    const Case cases[] = {
        {1, 1, 0, 48, 42, 0},    {1, 2, 0, 34, 31, 0},         {1, 4, 0, 20, 20, 0},
        {2, 1, 12, 45.75f, 14.25f, 0}, {2, 3, 10, 29.875f, 10.875f, 0}, {2, 4, 8, 14, 6, 0},
        {3, 1, 0, 18, 43.5f, 28.5f}, {3, 2, 0, 13, 31.75f, 20.25f}, {3, 4, 0, 8, 20, 12},
        {4, 1, 12, 12, 19, 29},  {4, 2, 10, 8, 13.5f, 18.5f},  {4, 4, 8, 4, 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << ", attachment " << c.attachment);
        BSMT96 = Bsmt96Record{};
        setType(c.type);
        QEM001.QemOpt(4) = c.attachment;
        ASSERT_EQ(run(), 1);
        EXPECT_NEAR(BSMT96.rSpecExposed(1, 1), c.e, 1e-4);
        EXPECT_NEAR(BSMT96.rSpecExposed(1, 2), c.above, 1e-4);
        EXPECT_NEAR(BSMT96.rSpecExposed(1, 3), c.below, 1e-4);
        EXPECT_NEAR(BSMT96.rSpecExposed(1, 4), c.upper, 1e-4);
    }
}

TEST_F(WalkoutGeneratorTest, FloorHeaderLengthByAttachment) {
    struct Case {
        int32_t attachment;
        float length;
    };
    for (const Case c : {Case{1, 36.0f}, Case{2, 26.0f}, Case{3, 26.0f}, Case{4, 16.0f}}) {
        SCOPED_TRACE(c.attachment);
        QEM001.QemOpt(4) = c.attachment;
        ASSERT_EQ(run(), 1);
        RawdatRecord& r = RAWDAT;
        EXPECT_FLOAT_EQ(r.SectDim()(14, 1, 1), 0.25f);
        EXPECT_FLOAT_EQ(r.SectDim()(14, 2, 1), c.length);
        EXPECT_EQ(r.SectInt()(14, 2, 1), 4);
        EXPECT_EQ(r.SectInt()(14, 3, 1), 4);
        EXPECT_FLOAT_EQ(ARNET(14, 2), 0.25f * c.length);
        EXPECT_FLOAT_EQ(ARNET(14, 4), 0.25f * c.length);
        EXPECT_EQ(r.SectNum()(14), 1);
        // Named as a full basement's header is.
        EXPECT_EQ(RAWCHR.SectLbl(5, 1).view().substr(0, 7), "BWhdr01");
    }
}

// The upper wall of types 3 and 4: with d1 + d5 = H it takes 0.6 m, and an
// area below 1 m2 is raised to 1 m2.
TEST_F(WalkoutGeneratorTest, UpperWallHeightAndAreaFloors) {
    setType(3);
    QEM001.QemRel(234) = 1.5f;  // H = d1 + d5
    QEM001.QemRel(236) = 1.0f;
    QEM001.QemRel(237) = 1.0f;
    QEM001.QemRel(238) = 0.5f;
    ASSERT_EQ(run(), 1);
    EXPECT_FLOAT_EQ(QEM001.QemRel(96), 0.6f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(176), 0.6f + 0.5f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(91), 1.0f) << "upper wall area below 1 m2";
    RawdatRecord& r = RAWDAT;
    EXPECT_FLOAT_EQ(r.SectDim()(15, 2, 1), 36.0f);
    EXPECT_FLOAT_EQ(r.SectDim()(15, 1, 1), 1.0f / 36.0f);
    EXPECT_FLOAT_EQ(ARNET(15, 2), 1.0f);
    EXPECT_EQ(r.SectNum()(15), 1);
    EXPECT_EQ(trimmed(RAWCHR.SectLbl(6, 1).view()), "PonyWall-01");
    EXPECT_EQ(trimmed(RAWCHR.ponyWallLintelName(1).view()), "BL1 -PW");
    EXPECT_EQ(trimmed(RAWCHR.LinCod(3, 1).view()), "BL1");
}

TEST_F(WalkoutGeneratorTest, NoWalkoutTypeShowsAlert1077) {
    for (const int32_t upper : {0, 3}) {
        SCOPED_TRACE(upper);
        boxes.clear();
        QEM001.QemOpt(81) = upper;
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(walkoutFlag, 0);
        ASSERT_EQ(boxTexts().size(), 1u);
        EXPECT_NE(boxTexts()[0].find("walkout basement type"), std::string::npos) << boxTexts()[0];
        EXPECT_EQ(BSMT96.iFndatn(1, 1), 0) << "nothing written";
        EXPECT_EQ(BSMT96.iFndatn(1, 4), 0);
    }
}

TEST_F(WalkoutGeneratorTest, ShapeRefusedByItsCheck) {
    setType(2);
    QEM001.QemRel(235) = 3.0f;  // d1 deeper than H
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(walkoutFlag, 0);
    EXPECT_FALSE(boxTexts().empty()) << "the check explains the rule broken";
    EXPECT_EQ(BSMT96.iFndatn(1, 4), 2) << "only the type is kept";
    EXPECT_EQ(BSMT96.iFndatn(1, 1), 0);
    EXPECT_EQ(RAWDAT.SectNum()(14), 0);
}

// Windows: a target of 10 m2 with 1.5 m2 windows places 2, then 4; the
// facade that stays below grade gets none.
TEST_F(WalkoutGeneratorTest, BasementWindowsInTwoPasses) {
    ratios = {0.125f, 0.125f, 0.125f, 0.125f};  // 10 m2 of the 80 m2 floor
    ASSERT_EQ(run(), 1);
    EXPECT_FLOAT_EQ(ratios(3), 0.0f) << "QemOpt(7) = 3: no windows at the back";
    Chars<10> first = chars<10>("000000"), second = chars<10>("000000");
    BLDCOD(1, 0, std::span<char>(first.c, 10));
    BLDCOD(2, 0, std::span<char>(second.c, 10));
    // Facades 1, 2, 4 face S, E and W (orientations 1, 3, 7).
    for (const int32_t o : {1, 3, 7}) {
        SCOPED_TRACE(o);
        RawdatRecord& r = RAWDAT;
        ASSERT_EQ(r.SectNum()(17 + o), 2);
        EXPECT_EQ(r.WinNum()(o, 1), 2);
        EXPECT_EQ(r.WinNum()(o, 2), 4);
        EXPECT_FLOAT_EQ(ARNET(17 + o, 4), 3.0f);
        EXPECT_FLOAT_EQ(ARNET(17 + o, 5), 6.0f);
        EXPECT_EQ(RAWCHR.LvlCod()(o, 1).view(), "B1 ");
        EXPECT_FLOAT_EQ(r.WinDim()(o, 3, 1), 1.0f);
        EXPECT_FLOAT_EQ(r.WinDim()(o, 6, 1), 1.5f);
        EXPECT_FLOAT_EQ(r.WinDim()(o, 7, 1), 0.6f);
        EXPECT_EQ(RAWCHR.WinCodH()(o, 1).view(), first.view().substr(0, 6));
        EXPECT_EQ(RAWCHR.WinCodH()(o, 2).view(), second.view().substr(0, 6));
        const std::string label(trimmed(REPTCHC.RESC40(17 + o).view()));
        EXPECT_EQ(trimmed(RAWCHR.WinLbl(o, 2).view()), (label + "0002").substr(0, 16));
    }
    EXPECT_EQ(RAWDAT.SectNum()(17 + 5), 0) << "the back faces north";
    EXPECT_FLOAT_EQ(state.rQemRel(29), 9.0f);
    EXPECT_FLOAT_EQ(state.rQemRel(31), 0.0f);
}

// The front, back, left and right walkouts (QemOpt(7) 3 to 6) leave the
// wall opposite their walkout side below grade: back, front, right, left.
TEST_F(WalkoutGeneratorTest, WindowlessFacadeByFoundationType) {
    for (const int32_t type : {3, 4, 5, 6}) {
        SCOPED_TRACE(type);
        QEM001.QemOpt(7) = type;
        ratios = {0.1f, 0.1f, 0.1f, 0.1f};
        ASSERT_EQ(run(), 1);
        const int32_t facade = type == 3 ? 3 : type == 4 ? 1 : type == 5 ? 2 : 4;
        for (int32_t i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(ratios(i), i == facade ? 0.0f : 0.1f) << i;
    }
}

// Each walkout kind at a detached house and at the row end units whose side
// check on Main Selectors allows it, with the window shares the generator
// gives the attachment: basement windows on every wall above grade, none on
// the wall opposite the walkout side nor on a shared wall.
TEST_F(WalkoutGeneratorTest, BasementWindowsOnTheWallsAboveGrade) {
    struct Case {
        int32_t foundation, attachment;
        const char* windowed;  // front, right, back, left: the wall's letter when it has basement windows
    };
    constexpr int32_t kDetached = 1, kLeftEnd = 2, kRightEnd = 3;  // a left end unit shares its right wall
    const Case cases[] = {
        {3, kDetached, "FR-L"}, {4, kDetached, "-RBL"}, {5, kDetached, "F-BL"}, {6, kDetached, "FRB-"},
        {3, kLeftEnd, "F--L"},  {4, kLeftEnd, "--BL"},  {5, kLeftEnd, "F-BL"},  {3, kRightEnd, "FR--"},
        {4, kRightEnd, "-RB-"}, {6, kRightEnd, "FRB-"},
    };
    Qem001Record& m = QEM001;
    m.QemOpt(37) = 7;  // the window shares typed: 10 m2 of the 80 m2 floor on each wall
    for (const int32_t n : {127, 128, 129}) m.QemRel(n) = 0.125f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.foundation) + " at attachment " + std::to_string(c.attachment));
        m.QemOpt(7) = c.foundation;
        m.QemOpt(4) = c.attachment;
        generator::setStoreyRowsAndFractions(state);
        for (int32_t g = 18; g <= 25; ++g) RAWDAT.SectNum()(g) = 0;
        for (int32_t i = 1; i <= 4; ++i) state.rQemRel(28 + i) = 0.0f;
        ratios = state.G;
        ASSERT_EQ(run(), 1);
        std::string windowed = "----";
        for (int32_t i = 1; i <= 4; ++i)
            if (state.rQemRel(28 + i) > 0.0f) windowed[std::size_t(i - 1)] = "FRBL"[i - 1];
        EXPECT_EQ(windowed, c.windowed);
    }
}

// At most ten windows make an entry, so an entry's area is its count times
// the unit window; ten entries fill an orientation; a small target or a
// window of no area places none.
TEST_F(WalkoutGeneratorTest, WindowLimits) {
    struct Case {
        const char* name;
        float ratio, width;
        int16_t rowsBefore;
        int16_t rowsAfter;
        int16_t firstCount;
        float placed;
    };
    const Case cases[] = {
        {"ten windows an entry", 1.0f, 1.0f, 0, 2, 10, 30.0f},
        {"a full orientation", 1.0f, 1.0f, 10, 10, 0, 0.0f},
        {"a target of 0.1 m2 or less", 0.001f, 1.0f, 0, 0, 0, 0.0f},
        {"windows of no area", 1.0f, 0.0f, 0, 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RAWDAT.SectNum()(18) = c.rowsBefore;
        RAWDAT.WinNum()(1, 1) = 0;
        state.rQemRel(29) = 0;
        ratios = {c.ratio, 0, 0, 0};
        winW = c.width;
        ASSERT_EQ(run(), 1);
        EXPECT_EQ(RAWDAT.SectNum()(18), c.rowsAfter);
        if (c.rowsBefore == 0 && c.rowsAfter > 0) {
            EXPECT_EQ(RAWDAT.WinNum()(1, 1), c.firstCount);
            EXPECT_FLOAT_EQ(ARNET(18, 4), 15.0f);
        }
        EXPECT_FLOAT_EQ(state.rQemRel(29), c.placed);
    }
}

TEST_F(WalkoutGeneratorTest, CustomisedWindowTablePlacesNoBasementWindows) {
    QEM001.QemOptFlg(1) = 1;
    ratios = {0.5f, 0.5f, 0.5f, 0.5f};
    ASSERT_EQ(run(), 1);
    for (int32_t o = 1; o <= 8; ++o) EXPECT_EQ(RAWDAT.SectNum()(17 + o), 0) << o;
}

// The pony wall of the upper wall types has a construction or none is built:
// without a code or a resistance it would stand at the calculation's
// smallest resistance.
TEST_F(WalkoutGeneratorTest, AnUpperWallWithoutAConstructionIsRefused) {
    setType(3);
    QEM001.QemRel(90) = 0.0f;
    EXPECT_EQ(run(), 0);
    const std::vector<std::string> shown = boxTexts();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const std::string& text) {
        return text.find("The pony walls have no construction.") != std::string::npos;
    })) << ::testing::PrintToString(shown);
    EXPECT_EQ(RAWDAT.SectNum()(15), 0);
}

TEST_F(WalkoutGeneratorTest, UpperWallTypesUseTheUpperLevelCode) {
    setType(4);
    ratios = {0.125f, 0, 0, 0};
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(RAWCHR.LvlCod()(1, 1).view(), "P1 ");
}

}  // namespace
}  // namespace ovt::testing
