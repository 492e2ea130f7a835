// The rating summary and its checks: lines by programme kind, the rounding
// of the rating, the star string, and the window, hot-water and air
// conditioner checks of the house standard.
#include "core/report/rating_summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/codes/window_rating.h"
#include "core/include/ovtcore.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "house_report_fixture.h"

namespace ovt::testing {
namespace {

using report::RecordedLine;

// Two views of one run serve these tests: summary() returns the numbered lines that HERSSUM
// recorded, and fileHas() looks in the report file for text that may carry no number. The
// programme kind goes in through GenDes(87), so a test sets its other record values before calling
// summary().
class RatingSummaryTest : public HouseReportTest {
protected:
    void SetUp() override {
        HouseReportTest::SetUp();
        DEVICE.IODFLT(42) = 0;
        DEVICE.IODFLT(43) = 0;
        HRVDAT.F326OK() = 1;
        // No air conditioner, no hot-water systems and no windows: the house checks then have
        // nothing to report. The exact line lists by programme kind depend on this, and a check's
        // own test turns on just what it needs.
        RAWCHR.AIRCON.assign("N");
        RAWDAT.NDHWS() = 0;
        for (int o = 18; o <= 25; ++o) RAWDAT.NCOMP(o) = 0;
    }
    std::vector<RecordedLine> summary(int16_t kind) {
        RAWDAT.GenDes(87) = kind;
        return record([] { HERSSUM("p", true); });
    }
    // Compares whole lines, so leading and trailing blanks count as much as the words.
    bool fileHas(const std::string& line) const {
        const std::vector<std::string> file = reportFile();
        return std::find(file.begin(), file.end(), line) != file.end();
    }
};

TEST_F(RatingSummaryTest, HeadingsAndEnergyLinesByProgrammeKind) {
    struct Case {
        int16_t kind;
        std::vector<int32_t> lines;
    };
    const Case cases[] = {
        {0, {1522, 1303, 1305, 1306, 1523, 1125}},
        {1, {1522, 1303, 1305, 1306, 1523, 1125}},
        {4, {1526, 1303, 1305, 1306, 1527, 1125}},
        {6, {1302, 1303, 1305, 1306, 1308, 1125}},
        {7, {1522, 1303, 1305, 1306, 1523, 1125}},
        {3, {1302, 1303, 1305, 1306, 1308, 1125, 1629}},
        {5, {1125}},
    };
    for (const Case& c : cases) EXPECT_EQ(numbers(summary(c.kind)), c.lines) << c.kind;
}

TEST_F(RatingSummaryTest, TheVerdamarkRatingIsRoundedAtTheHalf) {
    // 72.5 is exact in binary, so it is a true tie: rounding half up gives 73, where rounding half
    // to even would give 72. The value just below, 72.49, must still give 72.
    for (const float rating : {72.5f, 72.49f}) {
        RAWDAT.GenDat(78) = rating;
        const auto lines = linesOf(summary(2), 1525);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].items[0], rating == 72.5f ? "73" : "72");
    }
}

// Whether NoRound.Ovt is in the home folder is found once per start-up of
// the core: a marker put there after a summary shows the unrounded rating
// once the core has started again.
TEST_F(RatingSummaryTest, TheUnroundedRatingFollowsTheHomeFoldersMarkerAtEachStartUp) {
    const std::string unrounded = " Verdamark Rating (not rounded) =   72.4567";
    // GenDat(78) and GenDat(123) differ on purpose, 72.5 against 72.4567, so the expected text can
    // only come from the unrounded figure.
    const auto summaryOfRating = [this] {
        RAWDAT.GenDat(78) = 72.5f;
        RAWDAT.GenDat(123) = 72.4567f;
        summary(2);
    };
    summaryOfRating();
    EXPECT_FALSE(fileHas(unrounded));
    // The temporary stream is closed at the end of this statement, so the marker is on disk before
    // the next summary runs.
    std::ofstream(home.path() / "NoRound.Ovt") << "\n";
    summaryOfRating();
    EXPECT_FALSE(fileHas(unrounded)) << "found once per start-up";
    // Starts at a value that is not success, so the 1 expected below has to come from BOOTIT.
    int32_t success = -1;
    BOOTIT(success);
    ASSERT_EQ(success, 1);
    summaryOfRating();
    EXPECT_TRUE(fileHas(unrounded));
}

TEST_F(RatingSummaryTest, TheVerdamarkDiagnosticsBlockInFixedColumns) {
    DEVICE.IODFLT(43) = 1;
    RAWDAT.GenDat(78) = 72.5f;
    RAWDAT.GenDat(79) = 45.25f;
    // The diagnostics replace the numbered rating line, and their text is therefore looked for in
    // the file.
    EXPECT_FALSE(has(summary(2), 1525));
    EXPECT_TRUE(fileHas(" VERDAMARK RATING (0 to 100)                               72.5"));
    // 45.25 is an exact tie at one decimal, and formatters differ on which way it goes, so both
    // 45.2 and 45.3 are accepted.
    EXPECT_TRUE(fileHas(" Verdamark Required Ventilation Capacity                   45.2 L/s") ||
                fileHas(" Verdamark Required Ventilation Capacity                   45.3 L/s"));
}

// The figure the export and Tabulo carry as the annual greenhouse-gas
// emissions (kg a year) is labelled so here, in tonnes, with the second
// figure's difference.
TEST_F(RatingSummaryTest, TheEmissionsFiguresAreLabelledAsEmissions) {
    // In tonnes the first figure is 4500 / 1000 = 4.500, and the difference is (5250 - 4500) /
    // 1000 = 0.750.
    RAWDAT.GenDat(103) = 4500.0f;
    RAWDAT.GenDat(122) = 5250.0f;
    summary(3);
    // Builds the fixed layout: one blank, the label padded to 42 columns, then a figure ten
    // characters wide.
    const auto line = [](std::string label, const char* figure) {
        label.resize(42, ' ');
        return " " + label + figure;
    };
    EXPECT_TRUE(fileHas(line("Greenhouse-gas emissions (t/year)", "     4.500")));
    EXPECT_TRUE(fileHas(line("Difference in emissions (t/year)", "     0.750")));
}

TEST_F(RatingSummaryTest, TheHersBlockAndItsStars) {
    // Heating and hot water are held in MJ and divided by 3.6 for kWh: 36000 gives 10000 and 7200
    // gives 2000. Cooling goes the other way, from 500 kWh to 500 x 3.6 = 1800 MJ.
    SUMMR1.SPCON = 36000.0f;
    SUMMR1.DHWFUT = 7200.0f;
    SUMMR1.FULCON(1, 2) = 500.0f;
    struct Case {
        float score;
        const char* stars;
    };
    // A score as low as 0.3 still earns one star and 4.5 earns five. Both scores above five, 5.4
    // and 9.0, give the same five stars and a plus.
    for (const Case c : {Case{4.5f, "*****"}, Case{5.4f, "*****+"}, Case{0.3f, "*"}, Case{9.0f, "*****+"}}) {
        RAWDAT.GenDat(78) = 81.0f;
        RAWDAT.GenDat(79) = c.score;
        summary(5);
        const std::vector<std::string> file = reportFile();
        // The figures are read by their distance from the title, so an added or removed line
        // inside the block shifts these checks. The search takes the first title, which relies on
        // the file holding this run's summary alone.
        const auto title = std::find(file.begin(), file.end(),
                                     "p          *** HOME ENERGY RATINGS SYSTEM (HERS) SUMMARY REPORT ***");
        ASSERT_NE(title, file.end()) << c.score;
        ASSERT_LT(title + 7, file.end());
        EXPECT_EQ(*(title + 2), " Annual Space Heating Energy Consumption             =  36000. MJ = 10000.0 kWh");
        EXPECT_EQ(*(title + 3), " Annual Hot Water Energy Consumption                 =   7200. MJ =  2000.0 kWh");
        EXPECT_EQ(*(title + 4), " Annual Space Cooling Energy Consumption             =   1800. MJ =   500.0 kWh");
        EXPECT_EQ(*(title + 6), " HERS RATING (0 to 100)                                    81.0");
        const std::string scoreLine = *(title + 7);
        // The stars are the last word of the line, whatever the width of the columns before them.
        EXPECT_EQ(scoreLine.substr(scoreLine.find_last_of(' ') + 1), c.stars) << c.score;
    }
}

TEST_F(RatingSummaryTest, AFailingWindowIsListedAfterTheLineThatAnnouncesIt) {
    EXPECT_FALSE(has(summary(3), 1115)) << "no windows";
    RAWDAT.NCOMP(18) = 1;
    RAWCHR.WndCod(1, 1).assign("100000");
    RAWCHR.windowLabel(1, 1).assign("Kitchen");
    // This is the window passed to WINDOWCALC below: 90 is handed over as it stands, while 1.2 and
    // 1.0 appear there multiplied by 1000.
    RAWDAT.WndRel(1, 1, 1) = 90.0f;
    RAWDAT.WndRel(1, 3, 1) = 1.2f;
    RAWDAT.WndRel(1, 6, 1) = 1.0f;
    // A local copy goes into the call, so GenDat(24) itself cannot be changed through that
    // argument before the summary reads it.
    float leakage = RAWDAT.GenDat(24);
    char code[] = "100000";
    const WindowRating rating = WINDOWCALC(code, false, 1200.0f, 1000.0f, 90.0f, leakage);
    const PassTest test = Z7KERPASS("100000", rating.rating);
    // The test needs a window that fails a check that applies. Should the limits change so that
    // this one passes, the test stops here instead of blaming the summary for the missing line.
    ASSERT_FALSE(test.passes);
    ASSERT_TRUE(test.applies);
    EXPECT_TRUE(has(summary(3), 1115));
    const std::vector<std::string> file = reportFile();
    const auto at = std::find_if(file.begin(), file.end(),
                                 [](const std::string& l) { return l.find(" #  1  Kitchen") != std::string::npos; });
    ASSERT_NE(at, file.end());
    EXPECT_EQ(at->substr(0, 1), " ");
    // Columns count from 0: the number and label fill 17 characters from column 11, and the window
    // code starts at column 36.
    EXPECT_EQ(at->substr(11, 17), " #  1  Kitchen   ");
    EXPECT_EQ(at->substr(36, 6), "100000");
}

TEST_F(RatingSummaryTest, HotWaterTanksAreCheckedInTheOrderShownExceptSolarOnes) {
    // PDHWS picks system 2 as the first shown and SDHWS picks system 1 as the second, so the order
    // shown is the reverse of the order held.
    RAWDAT.NDHWS() = 2;
    RAWDAT.PDHWS() = 2;
    RAWDAT.SDHWS() = 1;
    RAWDAT.DHWFUL(1) = 6;  // solar: not checked
    RAWDAT.DHWFUL(2) = 2;  // gas, energy factor 0.5: fails
    RAWDAT.DHWVAL(12) = 0.5f;
    // A marker no real loss would have: a slot that still holds -1 afterwards was not written.
    // Slot 104 belongs to the first system shown and 105 to the second.
    RAWDAT.GenDat(104) = -1.0f;
    RAWDAT.GenDat(105) = -1.0f;
    const auto lines = summary(3);
    EXPECT_TRUE(has(lines, 1102)) << "the gas system is shown first";
    EXPECT_FALSE(has(lines, 1112));
    EXPECT_FALSE(has(lines, 1103));
    EXPECT_NE(RAWDAT.GenDat(104), -1.0f) << "the first shown system's stand-by loss is kept";
    EXPECT_EQ(RAWDAT.GenDat(105), -1.0f) << "the solar system is not checked";
}

TEST_F(RatingSummaryTest, TheSeasonalEfficiencyAgainstItsMinimum) {
    RAWCHR.AIRCON.assign("Y");
    // The seasonal efficiency S from the COP is (COP - 1.428) / 0.115.
    struct Case {
        float seasonal;
        int16_t lower;  // GenDes(101)
        bool fails;
    };
    // The minimum is 12, or 10.5 when GenDes(101) is 1, so 11 fails the first and meets the
    // second. No case lies exactly on a limit, because the trip through the COP in single
    // precision could land on either side.
    for (const Case c : {Case{11.0f, 0, true}, Case{12.5f, 0, false}, Case{11.0f, 1, false}, Case{10.0f, 1, true}}) {
        // Turns the formula round: a seasonal value of 11 needs a COP of 11 x 0.115 + 1.428 =
        // 2.693.
        COOLCM.COP = c.seasonal * 0.115f + 1.428f;
        RAWDAT.GenDes(101) = c.lower;
        const auto lines = linesOf(summary(3), 1100);
        EXPECT_EQ(!lines.empty(), c.fails) << c.seasonal << " " << c.lower;
        if (!lines.empty()) {
            EXPECT_EQ(lines[0].items[1], c.lower == 1 ? "10.5" : "12");
        }
    }
}

}  // namespace
}  // namespace ovt::testing
