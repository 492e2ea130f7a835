#include "core/runs/foundation/foundation_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/codes/assembly_resistance.h"
#include "core/quickentry/walkout_geometry.h"
#include "core/records/dirwth.h"
#include "core/runs/house_check/house_check_fixture.h"
#include "core/services/params/foundation_configurations.h"

namespace ovt {
namespace {

class FoundationCheckOp1 : public testing::HouseCheckTest {
protected:
    FoundationCheckOp1() {
        DIRWTH.NPARM = 5;
        for (int32_t p = 1; p <= 5; ++p) {
            PARM.iUnInsul(p) = 0;
            for (int32_t k = 1; k <= 3; ++k) PARM.partPresent(p, k) = 1;
        }
        RAWDAT.GenDes(1) = 1;
    }
    ~FoundationCheckOp1() override {
        DIRWTH.NPARM = nparm_;
    }

    int32_t check(int32_t op = 1) {
        int32_t units = 1;
        int32_t status = -99;
        AssemblyArguments arguments;
        BsmChk(op, units, status, arguments);
        return status;
    }

    // A rectangular foundation of type t: length, width, height and depth.
    static void rectangle(int32_t f, int32_t t, float length, float width, float height, float depth) {
        BSMT96.iFndatn(f, 1) = t;
        BSMT96.iFndatn(f, 11) = 1;
        BSMT96.iFndatn(f, 12) = 1;
        BSMT96.rFndatn(f, 4) = length;
        BSMT96.rFndatn(f, 18) = width;
        BSMT96.rFndatn(f, 1) = height;
        BSMT96.rFndatn(f, 2) = depth;
        BSMT96C.cFnd10(f, 2).assign("0000000000");
    }
    // A walkout of the given kind: W 10, L2 8, L3 3, L4 2, D 1, then the
    // walkout's own heights, H 2.5.
    static void walkout(int32_t f, int32_t kind) {
        BSMT96.iFndatn(f, 1) = 7;
        BSMT96.iFndatn(f, 4) = kind;
        BSMT96.iFndatn(f, 11) = 3;
        const float values[][2] = {{18, 10.0f}, {28, 8.0f}, {29, 3.0f}, {30, 2.0f}, {2, 1.0f}, {3, 1.5f},
                                   {4, 2.0f},   {5, 0.5f},  {9, 0.5f},  {1, 2.5f}};
        for (const auto& v : values) BSMT96.rFndatn(f, static_cast<int32_t>(v[0])) = v[1];
    }
    static void shares(int32_t f, int32_t other, float length) {
        BSMT96.iFndatn(f, 8) = other;
        BSMT96.rFndatn(f, 8) = length;
    }
    static float rf(int32_t f, int32_t k) { return BSMT96.rFndatn(f, k); }

private:
    int32_t nparm_ = DIRWTH.NPARM;
};

TEST_F(FoundationCheckOp1, ShapesGivenByPerimeterAndArea) {
    rectangle(1, 2, 0.0f, 0.0f, 2.4f, 1.8f);
    BSMT96.iFndatn(1, 12) = 2;
    BSMT96.rFndatn(1, 3) = 24.0f;
    BSMT96.rFndatn(1, 5) = 20.0f;
    rectangle(2, 2, 0.0f, 0.0f, 2.4f, 1.8f);
    BSMT96.iFndatn(2, 12) = 2;
    BSMT96.rFndatn(2, 3) = 10.0f;
    BSMT96.rFndatn(2, 5) = 30.0f;
    EXPECT_EQ(check(), 0);
    EXPECT_FLOAT_EQ(rf(1, 4), 10.0f);
    EXPECT_FLOAT_EQ(rf(1, 18), 2.0f);
    EXPECT_FLOAT_EQ(rf(2, 4), 2.5f);
    EXPECT_FLOAT_EQ(rf(2, 18), 2.5f);
    EXPECT_EQ(shownWith("No rectangle has this perimeter and area"), 1);
    EXPECT_EQ(shownWith("Basement #  2"), 1);
    EXPECT_EQ(RAWDAT.GenDes(78), 2);
}

TEST_F(FoundationCheckOp1, APlainBasementsAreasAndEntries) {
    rectangle(1, 2, 12.0f, 8.0f, 2.4f, 1.8f);  // P 40
    BSMT96.rFndatn(1, 16) = 1.5f;
    EXPECT_EQ(check(), 0);
    EXPECT_NEAR(CALDAT.ARENT(10, 1), 24.0f, 1e-4f);
    EXPECT_NEAR(CALDAT.ARENT(11, 1), 72.0f, 1e-4f);
    EXPECT_FLOAT_EQ(CALDAT.ARENT(12, 1), 96.0f);
    EXPECT_FLOAT_EQ(CALDAT.ARENT(26, 1), 96.0f);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(26, 1), 1.5f);
    EXPECT_NEAR(RAWDAT.WCFrel()(10, 1, 1), 0.6f, 1e-5f);
    EXPECT_NEAR(RAWDAT.WCFrel()(11, 1, 1), 1.8f, 1e-5f);
    EXPECT_EQ(RAWDAT.NCOMP(10), 1);
    EXPECT_EQ(RAWDAT.NCOMP(26), 1);
    EXPECT_EQ(BSMT96.iFndatn(1, 10), 1);
    EXPECT_EQ(CALDAT.BSMTFL, 1);
    EXPECT_EQ(RAWCHR.foundationLetters(3), 'I');
    EXPECT_NEAR(rf(1, 38), 96.0f * 2.4f, 1e-3f);
    EXPECT_NEAR(RAWDAT.GenDat(2), 96.0f * 2.4f, 1e-3f);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(115), 96.0f);
}

// The floor above a basement is framed across the side of the square of its
// area: the layer calculation gets that dimension from the entry, so even
// with the diagnostics switch set no box reports it missing, and the RSI is
// that of a floor framed across that side.
TEST_F(FoundationCheckOp1, AFramedFloorAboveIsFramedAcrossTheSideOfItsSquare) {
    DEVICE.diagnosticsSwitch() = 1;
    rectangle(1, 2, 12.0f, 8.0f, 2.4f, 1.8f);  // floor 96 m2
    BSMT96C.cFnd10(1, 2).assign("4231000661");
    const float height = RAWDAT.WCFrel()(18, 1, 1);
    EXPECT_EQ(check(), 0);
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text;
    EXPECT_FLOAT_EQ(RAWDAT.SectAD(11, 1, 1), std::sqrt(96.0f));
    EXPECT_FLOAT_EQ(RAWDAT.WCFrel()(18, 1, 1), height);

    // type 26, entry 1, a floor, framing mode 2 (one dimension), 96 m2 across sqrt(96) m
    const std::array<int32_t, 8> integers{26, 1, 3, 0, 0, 2, 0, 0};
    std::array<float, 8> reals{96.0f, 96.0f, 0.0f, 0.0f, 0.0f, std::sqrt(96.0f), 0.0f, 0.0f};
    NCALLAY(integers, reals, false, "4231000661", "000", std::string(16, ' '));
    EXPECT_GT(reals[2], 0.1f);
    EXPECT_FLOAT_EQ(CALDAT.ELANET(26, 1), reals[2]);
    EXPECT_FLOAT_EQ(rf(1, 16), reals[2]);
}

// iFndatn(i,2) is the input form (1 full, 2 short), not a configuration: no
// foundation gets an exterior code from it; each keeps the codes entered.
TEST_F(FoundationCheckOp1, EveryFoundationKeepsTheCodesEntered) {
    for (const int32_t t : {2, 3, 4, 5, 6, 7}) {
        for (const int32_t form : {1, 2}) {
            for (const char* exterior : {"00", "30", "F0"}) {
                SCOPED_TRACE(::testing::Message() << "type " << t << ", form " << form << ", exterior " << exterior);
                BSMT96 = Bsmt96Record{};
                if (t == 7) {
                    walkout(1, 2);
                } else {
                    rectangle(1, t, 12.0f, 8.0f, 2.4f, t == 2 ? 1.8f : 0.0f);
                }
                BSMT96.iFndatn(1, 2) = form;
                BSMT96C.cFnd2(1, 1).assign("A1");
                BSMT96C.cFnd2(1, 2).assign(exterior);
                BSMT96.rFndatn(1, 19) = 1.76f;
                EXPECT_EQ(check(), 0);
                EXPECT_EQ(BSMT96C.cFnd2(1, 1).view(), "A1");
                EXPECT_EQ(BSMT96C.cFnd2(1, 2).view(), exterior);
                EXPECT_FLOAT_EQ(rf(1, 19), 1.76f);
            }
        }
    }
}

TEST_F(FoundationCheckOp1, SharedWallsOfTwoFoundations) {
    struct Case {
        float first, second;
        int shown;
    };
    for (const Case c : {Case{6.0f, 6.05f, 0}, Case{6.0f, 6.2f, 1}}) {
        boxes.clear();
        rectangle(1, 2, 12.0f, 8.0f, 2.4f, 1.8f);
        rectangle(2, 2, 12.0f, 8.0f, 2.4f, 1.8f);
        shares(1, 2, c.first);
        shares(2, 1, c.second);
        EXPECT_EQ(check(), 0);
        EXPECT_EQ(shownWith("Warning: foundation  1 shares"), c.shown);
        EXPECT_FLOAT_EQ(rf(2, 8), c.shown ? 6.0f : c.second);
    }
}

TEST_F(FoundationCheckOp1, SharedWallsLongerThanTheBasementsPerimeter) {
    rectangle(1, 2, 3.0f, 2.0f, 2.4f, 1.8f);  // P 10
    rectangle(2, 2, 6.0f, 6.0f, 2.4f, 1.8f);
    rectangle(3, 2, 6.0f, 6.0f, 2.4f, 1.8f);
    shares(1, 2, 6.0f);
    shares(2, 1, 6.0f);  // the same pair, counted once
    shares(3, 1, 5.0f);  // only 4 m are left
    EXPECT_EQ(check(), 1519);
    EXPECT_EQ(shownWith("Basement  1: only    4.00 m of perimeter"), 1);
    EXPECT_FLOAT_EQ(rf(1, 3), 10.0f);
}

TEST_F(FoundationCheckOp1, OpenAndVentedCrawlSpacesTogetherStop) {
    rectangle(1, 6, 10.0f, 5.0f, 1.0f, 0.0f);
    rectangle(2, 5, 10.0f, 5.0f, 1.0f, 0.0f);
    EXPECT_EQ(check(), 1914);
    EXPECT_EQ(shownWith("open and enclosed crawl spaces cannot be calculated together"), 1);

    BSMT96.iFndatn(1, 1) = 4;
    boxes.clear();
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(RAWDAT.NCOMP(5), 2);
    EXPECT_FLOAT_EQ(CALDAT.ARGROS(5), 60.0f);
    EXPECT_FLOAT_EQ(CALDAT.ARGROS(7), 100.0f);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(1), 100.0f);
    EXPECT_EQ(RAWCHR.foundationLetters(1), 'I');
}

TEST_F(FoundationCheckOp1, PartsTheSetLacksLoseTheirValuesUpToTheLastSet) {
    for (const int32_t set : {4, 5}) {
        rectangle(1, 2, 12.0f, 8.0f, 2.4f, 1.8f);
        BSMT96.iFndatn(1, 2) = 1;
        BSMT96.iFndatn(1, 11) = set;
        for (int32_t k = 1; k <= 3; ++k) PARM.partPresent(set, k) = 0;
        BSMT96.rFndatn(1, 15) = 2.0f;
        BSMT96.rFndatn(1, 19) = 1.76f;
        BSMT96.rFndatn(1, 14) = 1.0f;
        BSMT96C.cFnd7(1).assign("1234567");
        BSMT96C.cFnd2(1, 2).assign("30");
        BSMT96C.cFnd5(1).assign("12345");
        EXPECT_EQ(check(), 0);
        EXPECT_FLOAT_EQ(rf(1, 15), 0.0f) << set;
        EXPECT_FLOAT_EQ(rf(1, 19), 0.0f) << set;
        EXPECT_FLOAT_EQ(rf(1, 14), 0.0f) << set;
        EXPECT_EQ(BSMT96C.cFnd7(1).view(), "0000000");
        EXPECT_EQ(BSMT96C.cFnd2(1, 2).view(), "00");
        EXPECT_EQ(BSMT96C.cFnd5(1).view(), "00000");
    }
    BSMT96.iFndatn(1, 11) = 6;  // past NPARM
    EXPECT_EQ(check(), 1072);
}

TEST_F(FoundationCheckOp1, PonyWallsTakeTheBasementsOpenings) {
    rectangle(1, 2, 12.0f, 8.0f, 2.4f, 1.8f);
    BSMT96C.FndNam(1, 1).assign("Main basement");
    RAWDAT.LinRef(1) = 1;
    CALDAT.ARENT(15, 1) = 5.0f;
    RAWDAT.WCFrel()(15, 1, 1) = 0.5f;
    window(1, 1, "B1", 1, 1.0f, 1.0f);
    window(1, 2, "B2", 1, 1.0f, 1.0f);
    door(1, "B1", 0.9f, 2.0f, 0.5f);
    EXPECT_EQ(check(), 0);
    EXPECT_FLOAT_EQ(CALDAT.ARENT(15, 1), 20.0f);
    EXPECT_EQ(RAWDAT.NCOMP(15), 1);
    EXPECT_EQ(RAWCHR.CmpNam(15, 1).view().substr(0, 13), "Main basement");
    EXPECT_EQ(RAWCHR.LocCod(1, 1).view(), "P1 ");
    EXPECT_EQ(RAWCHR.LocCod(1, 2).view(), "B2 ");
    EXPECT_EQ(RAWCHR.LocCod(9, 1).view(), "P1 ");
    // The pony wall's half metre adds to the basement's height.
    EXPECT_NEAR(rf(1, 53), 96.0f * 2.9f, 1e-3f);
}

TEST_F(FoundationCheckOp1, WalkoutsWithASlabPart) {
    for (const int32_t kind : {2, 4}) {
        SCOPED_TRACE(kind);
        walkout(1, kind);
        PARM.walkoutWord(3) = 17;
        std::array<float, kWalkoutAreas> areas{};
        int32_t status = 0;
        WALKAREA(kind, 10.0f, 8.0f, 3.0f, 2.0f, 1.0f, 1.5f, 2.0f, 0.5f, 0.5f, 2.5f, areas.data(), status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(check(), 0);
        EXPECT_FLOAT_EQ(CALDAT.ARENT(10, 1), areas[0]);
        EXPECT_FLOAT_EQ(CALDAT.ARENT(11, 1), areas[1]);
        EXPECT_FLOAT_EQ(CALDAT.ARENT(12, 1), areas[3]);
        EXPECT_FLOAT_EQ(CALDAT.ARENT(13, 1), areas[4]);
        EXPECT_FLOAT_EQ(CALDAT.ARENT(26, 1), areas[3] + areas[4]);
        EXPECT_FLOAT_EQ(RAWDAT.WCFrel()(10, 2, 1), 2.0f * (10.0f - 2.0f) + 8.0f);
        EXPECT_FLOAT_EQ(RAWDAT.WCFrel()(11, 2, 1), 2.0f * 2.0f + 8.0f);
        EXPECT_EQ(BSMT96.iFndatn(1, 6), 17);
        EXPECT_EQ(RAWDAT.GenDes(97), 2);
        EXPECT_EQ(RAWDAT.NCOMP(13), 1);
        EXPECT_FLOAT_EQ(CALDAT.ARGROS(13), areas[4]);
        EXPECT_FLOAT_EQ(CALDAT.ARGROS(12), areas[3]);
        EXPECT_EQ(RAWDAT.LinRef(1), kind == 4 ? 1 : 0);
        EXPECT_FLOAT_EQ(RAWDAT.GenDat(115), 80.0f);
        RAWDAT.LinRef(1) = 0;
    }
    // A shape the walkout rules refuse ends the check with their status.
    BSMT96.rFndatn(1, 29) = 10.0f;  // L3 equal to W
    BSMT96.iFndatn(1, 4) = 1;
    EXPECT_NE(check(), 0);
}

TEST_F(FoundationCheckOp1, OtherOperationsAndABrokenParameterTable) {
    EXPECT_EQ(check(3), -1);
    EXPECT_EQ(shownWith("ill bbobobo"), 1);
    PARM.iUnInsul(2) = 6;
    EXPECT_EQ(check(), 5);
    EXPECT_EQ(shownWith("The iUnInsul array is out to lunch"), 1);
}

TEST_F(FoundationCheckOp1, InsulationCategoriesOfTheSets) {
    const int32_t parts[][3] = {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
    for (int32_t p = 1; p <= 5; ++p) {
        for (int32_t k = 1; k <= 3; ++k) PARM.partPresent(p, k) = parts[p - 1][k - 1];
    }
    const InsulationCategories categories = insulationCategories();
    EXPECT_EQ(categories[0], 1);
    EXPECT_EQ(categories[1], 2);
    EXPECT_EQ(categories[2], 3);
    EXPECT_EQ(categories[3], 3);
    EXPECT_EQ(categories[4], 4);
    EXPECT_EQ(categories[5], 0) << "beyond the sets of the table";
    // A table whose sets change is seen by the next check.
    for (int32_t k = 1; k <= 3; ++k) PARM.partPresent(1, k) = 1;
    EXPECT_EQ(insulationCategories()[0], 4);
}

// Wood walls insulated inside and not outside hold one layer of
// insulation: their sets count as a wall and its floor, as concrete walls
// insulated inside do, though the wood walls mark every wood set's second
// part; a wood set insulated outside, or concrete walls insulated on both
// sides, keep two layers.
TEST_F(FoundationCheckOp1, WoodWallsInsulatedInsideHoldOneLayer) {
    DIRWTH.NPARM = 145;
    resetFoundationConfigurations();
    struct Set {
        int32_t p;
        bool wood;
        std::array<int32_t, 3> parts;
        int32_t category;
    };
    const Set sets[] = {
        {13, true, {0, 1, 0}, 2},   // BWNN_1: no insulation, the wall's own resistance
        {108, true, {1, 1, 0}, 2},  // BBIN_1: inside, floor uninsulated
        {111, true, {1, 1, 1}, 3},  // BBIA_1: inside, whole slab on top
        {87, true, {0, 1, 1}, 3},   // BBEB_1: outside, whole slab under
        {114, false, {1, 1, 1}, 4}, // BCCB_9: inside and outside, whole slab under
    };
    for (const Set& s : sets) {
        PARM.categoryWord(s.p) = s.wood ? 1 : 0;
        for (int32_t k = 1; k <= 3; ++k) PARM.partPresent(s.p, k) = s.parts[static_cast<std::size_t>(k - 1)];
    }
    const InsulationCategories categories = insulationCategories();
    for (const Set& s : sets) EXPECT_EQ(categories[static_cast<std::size_t>(s.p - 1)], s.category) << "set " << s.p;
    resetFoundationConfigurations();
}

}  // namespace
}  // namespace ovt
