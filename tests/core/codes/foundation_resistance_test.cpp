// Foundation wall and floor resistance: code expansion and series sums, the
// crawl-space floor addition, steel weighting, lintel depths, the additions
// that belong to walls only, guarded divisors, out-of-range arguments, the
// house-record form and the exported entry.
#include "core/codes/foundation_resistance.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "construction_fixture.h"
#include "core/codes/code_alphabet.h"
#include "core/codes/material_values.h"
#include "core/records/bsmt96.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/services/alerts/diagnostic_router.h"
#include "platform/temporary_folder.h"

namespace ovt::testing {
namespace {

// Puts the two foundation records back after each test. The copies are member initialisers, so
// they are taken before the constructor body writes the names, and the destructor body copies them
// back while they still exist.
class FoundationResistanceTest : public ConstructionCodesTest {
protected:
    FoundationResistanceTest() {
        BSMT96C.FndNam(1, 5).assign("N/A");
        BSMT96C.FndNam(1, 1).assign("Main basement");
    }
    ~FoundationResistanceTest() override {
        BSMT96 = *bsmt96_;
        BSMT96C = *bsmt96c_;
    }

    // A basement wall 2.4 m high, 40 m around with 4 corners, 96 m2, of
    // foundation 1 and component 11.
    struct Call {
        // Counting from zero, item 3 picks a wall (2) or a floor (3), item 4 the foundation and
        // item 5 the component.
        std::array<int32_t, 10> iv{0, 0, 4, 2, 1, 11, 0, 0, 0, 0};
        // Lengths are in metres and areas in square metres. The last item receives the result and
        // item 6 can be overwritten as well, so a Call that is run twice starts its second run
        // from what the first one left.
        std::array<float, 10> rv{2.4f, 40.0f, 10.0f, 0.0f, 0.0f, 0.0f, 0.0f, 96.0f, 96.0f, 0.0f};
        std::string wall = "0000000 ", exterior = "00", floor = "00000";
        bool crawl = false;

        // Lays the three codes into one 30-character text: wall from position 0, exterior from 10,
        // floor from 20. Each resize pads with blanks up to the next start, so a short code cannot
        // shift the ones after it.
        float run() {
            std::string codes = wall;
            codes.resize(10, ' ');
            codes += exterior;
            codes.resize(20, ' ');
            codes += floor;
            codes.resize(30, ' ');
            NBSMLAY(iv, rv, codes, crawl);
            return rv[9];
        }
    };
    static Call floorCall(std::string code) {
        Call c;
        c.iv[3] = 3;
        c.floor = std::move(code);
        return c;
    }

    // Resistivity times thickness of layer j in the working slot. The slot holds the construction
    // expanded last, so read this before another run replaces the layers.
    static float layerResistance(int32_t j) {
        return CODAT1.uCodRel(kWorkingSlot, j, 1) * CODAT1.uCodRel(kWorkingSlot, j, 2);
    }

private:
    std::unique_ptr<Bsmt96Record> bsmt96_ = std::make_unique<Bsmt96Record>(BSMT96);
    std::unique_ptr<Bsmt96cRecord> bsmt96c_ = std::make_unique<Bsmt96cRecord>(BSMT96C);
};

TEST_F(FoundationResistanceTest, AnInsulatedFloorWithAndWithoutTheCrawlSpaceAddition) {
    Call c = floorCall("00300");
    const float plain = c.run();
    ASSERT_EQ(CODAT1.NumLay()(kWorkingSlot), 1);
    EXPECT_EQ(CODAT2.uCodID(kWorkingSlot, 1, 1).view().substr(0, 5), "MLB15");
    // The floor character 3 gives a single layer, 152 mm of MLB15, so the whole resistance is one
    // resistivity times one thickness.
    EXPECT_NEAR(plain, materialResistivity("MLB15   ") * 152.0f, 1.0e-5f);
    c.crawl = true;
    EXPECT_NEAR(c.run(), plain + 0.037f, 1.0e-5f);
}

TEST_F(FoundationResistanceTest, AFramedWallIsItsSeriesSum) {
    // Wood 38 x 89 at 406 mm, MLB13 in the cavity, 12.7 mm finish.
    Call c;
    c.wall = "2102010 ";
    const float rsi = c.run();
    ASSERT_EQ(CODAT1.NumLay()(kWorkingSlot), 2);
    const float H = 2400.0f, P = 40000.0f, w = 38.0f, s = 406.0f;
    // The three plates take 3P of length and each stud H - 3w. There are P/s + 1 studs along the
    // wall and one extra at each of the 4 corners, 103.5 in all, which gives f = 0.141.
    const float f = (3.0f * P + (H - 3.0f * w) * (P / s + (2.0f - 1.0f) * 4.0f + 1.0f)) * w / (P * H);
    const float Rs = CODAT1.uCodRel(kWorkingSlot, 1, 1) * 89.0f;
    const float Rc = materialResistivity("MLB13   ") * 89.0f;
    // Wood and cavity act in parallel inside the framed layer; the finish, layer 2, is then added
    // in series.
    EXPECT_NEAR(rsi, 1.0f / (f / Rs + (1.0f - f) / Rc) + layerResistance(2), 1.0e-4f);
}

TEST_F(FoundationResistanceTest, SteelFramingTakesATwoThirdsSeriesOneThirdParallelMix) {
    // Steel 41 x 92 at 406 mm with MLB10 (65 mm) and an air space, finish.
    Call c;
    c.wall = "8101010 ";
    const float rsi = c.run();
    // Kind 3 marks a steel-framed layer. With another kind the weighting expected below would not
    // apply, so the test stops here.
    ASSERT_EQ(CODAT1.uCodInt(kWorkingSlot, 1, 1), 3);
    const float H = 2400.0f, P = 40000.0f, w = 41.0f, s = 406.0f, t = 92.0f;
    const float f = (3.0f * P + (H - 3.0f * w) * (P / s + 4.0f + 1.0f)) * w / (P * H);
    const float Rs = w * 2.1e-5f / 1.0f * t;
    // MLB10 fills 65 of the 92 mm, and the 27 mm left over count as an air space of 0.17.
    const float Rc = materialResistivity("MLB10   ") * 65.0f + 0.17f;
    const float Rj = 1.0f / (f / Rs + (1.0f - f) / Rc);
    const float finish = layerResistance(2);
    const float sum = Rj + finish;
    // Here the finish joins each path before the two are combined, whereas the sum above adds it
    // to the combined layer. Taking that sum twice and this value once gives the two-thirds to
    // one-third mix.
    const float parallel = 1.0f / (f / (finish + Rs) + (1.0f - f) / (finish + Rc));
    EXPECT_NEAR(rsi, (2.0f * sum + parallel) / 3.0f, 1.0e-4f);
}

TEST_F(FoundationResistanceTest, LintelsOver1400And1401MillimetreOpenings) {
    // Wood lintels of three members beside the cavity insulation; the strips
    // cover more than the net area, so the result is net area x strip
    // resistance / strip area, and the strip depth is 0.140 m up to 1400 mm
    // and 0.184 m above.
    BSMT96C.FndNam(1, 5).assign("201");
    auto result = [&](float width) {
        ROOMDAT.OPNWID(1) = width;
        ROOMDAT.OPNHGT(1) = 1000.0f;
        Call c;
        c.wall = "2102010 ";
        c.iv[5] = 10;
        c.iv[6] = 1;
        c.rv[7] = 1.5f;
        // The strips cover 1.400 x 0.140 = 0.196 m2 or 1.401 x 0.184 = 0.258 m2, both more than
        // this net 0.1 m2.
        c.rv[8] = 0.1f;
        return c.run();
    };
    const float at1400 = result(1400.0f);
    const float at1401 = result(1401.0f);
    // A lintel failure returns a negative value, and two of those would still give a positive
    // ratio, so failure is ruled out first.
    ASSERT_GT(at1400, 0.0f);
    // Net area and strip resistance are the same in both runs and cancel, leaving the inverse
    // ratio of the strip areas, about 1.315.
    EXPECT_NEAR(at1400 / at1401, (1401.0f * 0.184f) / (1400.0f * 0.140f), 2.0e-3f);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(FoundationResistanceTest, ABlankOrUnknownLintelIsAlertedAndGivesMinusOne) {
    ROOMDAT.OPNWID(1) = 900.0f;
    ROOMDAT.OPNHGT(1) = 1000.0f;
    for (const char* name : {"   ", "Lintel X"}) {
        BSMT96C.FndNam(1, 5).assign(name);
        Call c;
        c.wall = "2102010 ";
        c.iv[5] = 10;
        c.iv[6] = 1;
        c.rv[6] = 3.0f;
        c.rv[8] = 95.0f;
        EXPECT_EQ(c.run(), kFoundationLintelFailure) << name;
    }
    // One alert for each of the two names, recognised by the foundation name that the fixture
    // sets.
    EXPECT_EQ(shownWith("Main basement"), 2);
}

TEST_F(FoundationResistanceTest, DirectlyEnteredResistancesAreAddedToWallsOnly) {
    Call wall;
    wall.rv[5] = 2.0f;
    wall.rv[6] = 0.5f;
    // This wall code adds no layers, so only the two entered values remain: 2.0 + 0.5.
    EXPECT_NEAR(wall.run(), 2.5f, 1.0e-6f);
    // The eighth character must be blank for the interior addition.
    wall.wall = "00000001";
    // With that character filled the 2.0 of item 5 drops out, while the 0.5 of item 6 still
    // counts.
    EXPECT_NEAR(wall.run(), 0.5f, 1.0e-6f);
    // An exterior board: its resistance goes out and is not added.
    wall.wall = "0000000 ";
    wall.exterior = "30";
    const float withBoard = wall.run();
    EXPECT_NEAR(wall.rv[6], layerResistance(1), 1.0e-6f);
    // The board counts once, as layer 1 of the series sum. The 0.5 passed in item 6 has been
    // replaced by the board's own resistance and no longer adds anything.
    EXPECT_NEAR(withBoard, 2.0f + layerResistance(1), 1.0e-5f);

    Call floor = floorCall("00300");
    const float plain = floor.run();
    floor.rv[5] = 2.0f;
    floor.rv[6] = 0.5f;
    EXPECT_FLOAT_EQ(floor.run(), plain);
}

TEST_F(FoundationResistanceTest, ZeroDivisorsAreGuarded) {
    // A wall without perimeter: framing fraction 0.9.
    Call wall;
    wall.wall = "2102010 ";
    wall.rv[1] = 0.0f;
    EXPECT_TRUE(std::isfinite(wall.run()));
    // A framed floor 89 mm long: fraction 1; a strapped wall without net area.
    Call floor = floorCall("22300");
    floor.rv[2] = 0.089f;
    const float r = floor.run();
    // At a fraction of 1 the cavity's share, 1 - f, is zero, so the member's 89 mm alone make up
    // the result.
    EXPECT_NEAR(r, CODAT1.uCodRel(kWorkingSlot, 1, 1) * 89.0f, 1.0e-5f);
    Call strapped;
    strapped.wall = "0000030 ";
    strapped.rv[8] = 0.0f;
    EXPECT_TRUE(std::isfinite(strapped.run()));
}

TEST_F(FoundationResistanceTest, ArgumentsOutOfRangeComputeNothing) {
    for (const auto& [item, value] : std::initializer_list<std::pair<int, int32_t>>{
             {3, 4}, {3, 1}, {4, 0}, {4, 25}, {5, 0}, {5, 26}, {6, 181}}) {
        Call c;
        c.wall = "2102010 ";
        c.iv[std::size_t(item)] = value;
        // A marker: expanding this code would set the count to 2, so a 7 that survives shows that
        // the arguments were refused before any layer was written.
        CODAT1.NumLay()(kWorkingSlot) = int16_t{7};
        EXPECT_EQ(c.run(), kFoundationArgumentsOutOfRange) << item << " " << value;
        EXPECT_EQ(CODAT1.NumLay()(kWorkingSlot), 7);
    }
}

TEST_F(FoundationResistanceTest, TheHouseRecordFormReadsFoundationF) {
    BSMT96.iFndatn(3, 1) = 1;
    BSMT96.iFndatn(3, 3) = 4;
    BSMT96.rFndatn(3, 1) = 2.4f;
    BSMT96.rFndatn(3, 3) = 40.0f;
    BSMT96.rFndatn(3, 15) = 0.0f;
    // A marker as well. The exterior board's resistance must replace the 9.0, and the 9.0 must not
    // reach the sum.
    BSMT96.rFndatn(3, 19) = 9.0f;
    BSMT96C.cFnd7(3).assign("2102010");
    BSMT96C.cFnd2(3, 2).assign("30");
    BSMT96C.cFnd3(3).assign("N/A");
    RAWCHR.crawlSpaceLetters.assign("UCF");
    const float house = BSMLAY(11, 3, 2, 0, 96.0f, 96.0f);
    EXPECT_NEAR(BSMT96.rFndatn(3, 19), layerResistance(1), 1.0e-6f);
    Call c;
    c.wall = "2102010 ";
    c.exterior = "30";
    EXPECT_NEAR(house, c.run(), 1.0e-5f);
    // Components up to 10 gain 0.0037, up to 7 also 0.12 with a "C"
    // crawl-space letter, else 0.0785.
    EXPECT_NEAR(BSMLAY(10, 3, 2, 0, 96.0f, 96.0f), house + 0.0037f, 1.0e-5f);
    // Component 5 is under both limits, so the additions stack to 0.1237 here and to 0.0822 with
    // the other letter.
    EXPECT_NEAR(BSMLAY(5, 3, 2, 0, 96.0f, 96.0f), house + 0.0037f + 0.12f, 1.0e-5f);
    RAWCHR.crawlSpaceLetters.assign("UVF");
    EXPECT_NEAR(BSMLAY(5, 3, 2, 0, 96.0f, 96.0f), house + 0.0037f + 0.0785f, 1.0e-5f);
    EXPECT_EQ(BSMLAY(11, 25, 2, 0, 96.0f, 96.0f), kFoundationArgumentsOutOfRange);
}

TEST_F(FoundationResistanceTest, TheExportedEntryConvertsUnitsAndGivesPresets) {
    std::array<int32_t, 10> iv{6, 0, 4, 2, 1, 11, 0, 0, 0, 9};
    std::array<float, 10> rv{};
    std::string codes(30, ' ');
    NBSMLAYX(iv.data(), rv.data(), codes.data());
    EXPECT_FLOAT_EQ(rv[9], 1.5f);
    EXPECT_EQ(iv[1], 1);
    iv[7] = 2;
    NBSMLAYX(iv.data(), rv.data(), codes.data());
    // Item 7 set to 2 asks for imperial units, so the preset 1.5 comes back as an R-value of about
    // 8.52.
    EXPECT_FLOAT_EQ(rv[9], 1.5f * 5.678263f);
    iv[9] = 11;
    NBSMLAYX(iv.data(), rv.data(), codes.data());
    EXPECT_EQ(rv[9], 0.0f);
    // The message counts from one: its IntVal(10) is iv[9] here.
    EXPECT_EQ(shownWith("NBSMLAYX - IntVal(10) is out of range"), 1);

    // A walkout-shaped framed wall in metres, then in feet with the interior
    // resistance as an R-value: every item is converted.
    codes.replace(0, 8, "2102010 ");
    codes.replace(10, 2, "00");
    // The entry must leave this setting as it found it, so its value is kept for comparison after
    // the call.
    const int32_t level = DEVICE.IODFLT(7);
    std::array<int32_t, 10> metric{7, 0, 4, 2, 1, 11, 0, 0, 0, 0};
    std::array<float, 10> metres{2.4f, 0.0f, 0.0f, 12.0f, 8.0f, 0.0f, 1.0f, 96.0f, 96.0f, 0.0f};
    NBSMLAYX(metric.data(), metres.data(), codes.data());
    EXPECT_EQ(DEVICE.IODFLT(7), level);
    std::array<int32_t, 10> imperial = metric;
    imperial[7] = 2;
    // The same wall in feet and square feet: 2.4 m become 7.874 ft, and 5.678263 is the R-value of
    // RSI 1.0. An item left unconverted would give the calculation a different wall or resistance
    // from the metric call.
    std::array<float, 10> feet{2.4f / 0.3048f, 0.0f, 0.0f, 12.0f / 0.3048f, 8.0f / 0.3048f, 0.0f,
                               5.678263f, 96.0f / 0.09290304f, 96.0f / 0.09290304f, 0.0f};
    NBSMLAYX(imperial.data(), feet.data(), codes.data());
    EXPECT_NEAR(feet[9], metres[9] * 5.678263f, 1.0e-3f);
    EXPECT_EQ(feet[6], 5.678263f);  // the caller's values stay as given
}

TEST_F(FoundationResistanceTest, TheExportedEntryTracesItsCalculation) {
    TemporaryFolder home;
    FILNAM.HOMDIR.assign(home.path().string() + "/");
    home.write("ROutStr.Ovt", "      \r\n");
    // The folder and its ROutStr.Ovt are in place before the router starts afresh. The second
    // reset, after the call, comes before the log is read back.
    resetDiagnosticRouter();
    DEVICE.IODFLT(42) = 1;
    std::array<int32_t, 10> iv{0, 0, 4, 2, 1, 11, 0, 2, 0, 0};
    std::array<float, 10> rv{8.0f, 130.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1000.0f, 1000.0f, 0.0f};
    std::string codes = "8101010   00        00000     ";
    NBSMLAYX(iv.data(), rv.data(), codes.data());
    resetDiagnosticRouter();
    std::ifstream in(home / "ROutStr.Txt");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The seven-character wall code is logged in its ten-character form, followed by the working
    // slot 32, the wall type 2 and the component 11.
    for (const char* line : {" nBsmLay Code = 1381101000  32   2  11", " nBsmLay layer, f, Rs, Rc, Rj  1", " nBsmLay steel paths",
                             " nBsmLay additions and result", " NBSMLAYX R per RSI, RSI, R", "NBSMLAYX     0     0"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }
}

}  // namespace
}  // namespace ovt::testing
