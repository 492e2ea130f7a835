/*
 * Runs COOLSET on a house whose inputs are written straight into the shared records, then reads
 * the season flags, the unit's ratings, the monthly loads, the message boxes and the log back from
 * where the routine leaves them. Month 1 does the set-up: it checks the inputs, marks the cooling
 * months, sizes and rates the unit, and later months work from what it stored. Tests therefore
 * call month 1 first, and a set-up that failed there gives its status again in a later month.
 * Loops reuse the same records, so a case has to restore the entries that the call before it may
 * have overwritten.
 */
#include <gtest/gtest.h>

#include <string>

#include "cooling_fixture.h"
#include "core/calc/cooling/cooling.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"

namespace ovt {
namespace {

// The house of the cooling fixture with design loads from the rooms: a
// sensible gain of 2300 W (sized capacity 1.3 x 2300 = 2990 W) and 500 L/s
// of cooling air (rated fan 0.775 x 500 = 387.5 W); the season May to
// September, designed in July.
class CoolSeasonTest : public testing::CoolingTest {
protected:
    // The base set-up runs first so that the values written here stand. Zero in COOLCAP, ACFLOW
    // and ACFAN means nothing was entered, which lets the sized unit fill them; a test that wants
    // an entered unit overwrites them. The marker switches off the utilisation correction, so
    // monthly loads come out uncorrected.
    void SetUp() override {
        CoolingTest::SetUp();
        ROOMDAT.TOTHG = 2300.0f;
        ROOMDAT.TOTCF2 = 500.0f;
        ROOMDAT.TOTCLD = 3000.0f;
        RawdatRecord& r = RAWDAT;
        r.GenDes(10) = 5;
        r.GenDes(11) = 9;
        r.GenDes(12) = 7;
        r.GenDes(105) = 0;
        r.GenDat(114) = 0.0f;
        r.GenDat(118) = 1.0f;
        CoolcmRecord& c = COOLCM;
        c.COOLCAP = 0.0f;
        c.ACSHRU = 0.75f;
        c.ACFLOW = 0.0f;
        c.ACFAN = 0.0f;
        c.ACON = 1;
        c.ACTYPE = 1;
        c.CLVFLO = 100.0f;
        for (int m = 1; m <= 12; ++m) c.ACMON(m) = 0;
        placeNoCorrectionMarker();
    }

    // The status starts at -1, so a call that never wrote it could not pass for success, which is
    // 0. The default flag0 of 1 keeps the heading line out of the log.
    int32_t coolSet(int32_t m, int32_t flag0 = 1) {
        int32_t status = -1;
        COOLSET(flag0, m, status);
        return status;
    }
};

// The flags are not cleared between cases, so month 1 must also write the months outside the
// season: May to September set by the first case have to be off again in the second, and the last
// case must switch off ten months left on by a full year.
TEST_F(CoolSeasonTest, SeasonMonths) {
    struct Case {
        int16_t start, end;
        const char* months;  // '1' for a cooling month, January first
    };
    const Case cases[] = {
        {5, 9, "000011111000"},
        {11, 3, "111000000011"},  // over the turn of the year
        {4, 4, "111111111111"},   // the same month: the whole year
        {1, 12, "111111111111"},
        {12, 1, "100000000001"},
    };
    for (const Case& c : cases) {
        RAWDAT.GenDes(10) = c.start;
        RAWDAT.GenDes(11) = c.end;
        ASSERT_EQ(coolSet(1), 0) << c.start << " " << c.end;
        std::string months;
        for (int m = 1; m <= 12; ++m) months += COOLCM.ACMON(m) == 1 ? '1' : '0';
        EXPECT_EQ(months, c.months) << c.start << " " << c.end;
    }
}

// With no entered flow the unit runs at its rated 500 L/s, a flow ratio of 1, so the corrected
// capacity ACCAPC equals the rated 2990 W.
TEST_F(CoolSeasonTest, TheSizedUnitBecomesTheUnitsEntries) {
    ASSERT_EQ(coolSet(1), 0);
    const CoolcmRecord& c = COOLCM;
    EXPECT_FLOAT_EQ(c.DSNHG, 2300.0f);
    EXPECT_FLOAT_EQ(c.DSNCAP, 2990.0f);
    EXPECT_FLOAT_EQ(c.sizedCapacityCopy, 2990.0f);
    EXPECT_FLOAT_EQ(c.ACCAPR, 2990.0f);
    EXPECT_FLOAT_EQ(c.ratedCapacityCopy, 2990.0f);
    EXPECT_FLOAT_EQ(c.COOLCAP, 2990.0f);
    EXPECT_FLOAT_EQ(c.ACSHRU, 0.75f);
    EXPECT_FLOAT_EQ(c.ACFLWR, 500.0f);
    EXPECT_FLOAT_EQ(c.ACFANR, 387.5f);
    EXPECT_FLOAT_EQ(c.ACFLOW, 500.0f);
    EXPECT_FLOAT_EQ(c.ACFAN, 387.5f);
    EXPECT_FLOAT_EQ(c.ACCAPC, 2990.0f);
    EXPECT_NEAR(c.ACBPF, 0.70616f, 2e-3f);
    EXPECT_FLOAT_EQ(c.ACTOTL, 3000.0f);
    EXPECT_NEAR(c.ACDSHR, 2300.0f / 2990.0f, 1e-6f);
    EXPECT_EQ(c.ACLATX, 0.0f);
    EXPECT_TRUE(boxes.shown().empty());
}

// The sizing factor halves the rated capacity, 0.5 x 2990 = 1495 W, but leaves the design ratio at
// 2300 / 2990 = 0.769; taken from the rated capacity it would be 1.538. ACLATX is 20 here and 0
// for the same house with ACTYPE 1.
TEST_F(CoolSeasonTest, DesignRatioAndLatentVentilationTerms) {
    COOLCM.ACTYPE = 2;
    RAWDAT.GenDat(118) = 0.5f;  // a unit half the sized capacity
    ASSERT_EQ(coolSet(1), 0);
    EXPECT_FLOAT_EQ(COOLCM.ACLATX, 20.0f);
    EXPECT_FLOAT_EQ(COOLCM.ACCAPR, 1495.0f);
    EXPECT_NEAR(COOLCM.ACDSHR, 2300.0f / 2990.0f, 1e-6f) << "from the sized capacity";
}

TEST_F(CoolSeasonTest, AnEnteredUnitIsRatedAtItsOwnFlow) {
    struct Case {
        float entered;
        int16_t flowEntered;
        float flow;
        float expectedFlow, ratio, capacity;
    };
    const Case cases[] = {
        // 0.8^0.08755 x 2500 = 2451.633.
        {2500.0f, 1, 400.0f, 400.0f, 0.8f, 2451.633f},
        // An entered flow of 0.1 L/s or less takes the flow of the rating.
        {2500.0f, 1, 0.0f, 500.0f, 1.0f, 2500.0f},
        // Flow not entered: the rating's flow.
        {2500.0f, 0, 400.0f, 500.0f, 1.0f, 2500.0f},
    };
    for (const Case& c : cases) {
        // Capacity and flow are entered afresh for each case because the call writes the flow it
        // settled on back into ACFLOW: the second case enters 0 and reads 500. GenDes(105) decides
        // whether the entered flow counts at all, so 400 L/s gives the ratio 400 / 500 = 0.8 in
        // the first case and is ignored in the third.
        COOLCM.COOLCAP = c.entered;
        COOLCM.ACFLOW = c.flow;
        RAWDAT.GenDes(105) = c.flowEntered;
        ASSERT_EQ(coolSet(1), 0) << c.flow;
        EXPECT_FLOAT_EQ(COOLCM.COOLCAP, c.entered);
        EXPECT_FLOAT_EQ(COOLCM.ACCAPR, c.entered);
        EXPECT_FLOAT_EQ(COOLCM.ratedCapacityCopy, 2990.0f) << "the sized rating is kept";
        EXPECT_FLOAT_EQ(COOLCM.ACFLOW, c.expectedFlow) << c.flow;
        EXPECT_FLOAT_EQ(COOLCM.ACFLRT, c.ratio) << c.flow;
        EXPECT_NEAR(COOLCM.ACCAPC, c.capacity, 0.01f) << c.flow;
    }
}

TEST_F(CoolSeasonTest, AnEnteredFanStandsUnlessTheHouseHasNoAirConditioner) {
    struct Case {
        int16_t unit;
        float fan;
    };
    RAWDAT.GenDes(105) = 1;
    COOLCM.ACFLOW = 450.0f;
    for (const Case c : {Case{1, 100.0f}, Case{-1, 387.5f}}) {
        COOLCM.ACON = c.unit;
        // The second case replaces the entered 100 W by the rated 387.5 W, so the fan is entered
        // again on each pass. The flow is entered once, before the loop, and has to survive both
        // calls.
        COOLCM.ACFAN = 100.0f;
        ASSERT_EQ(coolSet(1), 0);
        EXPECT_FLOAT_EQ(COOLCM.ACFAN, c.fan) << c.unit;
        EXPECT_FLOAT_EQ(COOLCM.ACFLOW, 450.0f) << "the entered flow stands";
    }
}

// One bad input is enough: a start, end or design month outside 1 to 12, or a set point that is
// too low. The check comes before the season is marked, so the ACMON zeros from SetUp remain and
// July stores no load.
TEST_F(CoolSeasonTest, SeasonInputsOutOfRangeStopTheRun) {
    struct Case {
        int16_t start, end, design;
        float setPoint;
    };
    const Case cases[] = {
        {0, 9, 7, 25.0f},
        {5, 13, 7, 25.0f},
        {5, 9, 0, 25.0f},
        {5, 9, 7, 20.0f},  // below the main-floor temperature
    };
    for (const Case& c : cases) {
        boxes.clear();
        RAWDAT.GenDes(10) = c.start;
        RAWDAT.GenDes(11) = c.end;
        RAWDAT.GenDes(12) = c.design;
        COOLCM.COOLTS = c.setPoint;
        EXPECT_EQ(coolSet(1), 2452) << c.start << c.end << c.design;
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_NE(boxes.shown()[0].text.find(" CoolTS inputs ERROR Start/End, Design Months, CoolTS"),
                  std::string::npos);
        EXPECT_EQ(COOLCM.ACMON(7), 0) << "no season";
        EXPECT_EQ(coolSet(7), 2452) << "the run's later months fail with it";
        EXPECT_EQ(COOLCM.CLMON1(7), testing::CoolingTest::kUnset);
    }
    // The boxes are cleared at the start of each case, so this reads the box of the last one:
    // months 5, 9 and 7 with the set point of 20.
    EXPECT_TRUE(shownBox(" CoolTS inputs ERROR Start/End, Design Months, CoolTS    5    9    7    20.0   0.750"));
}

// The status tells which rating failed. In the third case the sized 2990 W unit rates normally and
// the entered 20000 W fails, giving 7002 and no stop line in the log; the others fail on the sized
// unit, for example 4.4 x 2990 = 13156 W on 500 L/s of air.
TEST_F(CoolSeasonTest, CoilRatingFailuresAlertAndStop) {
    struct Case {
        const char* what;
        float sizing, shr, entered;
        int32_t status;
        const char* alert;
        bool stoppedMessage;
    };
    const Case cases[] = {
        {"negative sizing factor", -0.5f, 1.0f, 0.0f, 7001, "is above 1: the cooling was not calculated.", true},
        {"dry rating of a large unit", 4.4f, 1.0f, 0.0f, 7001, "is below 0: the cooling was not calculated.", true},
        {"entered unit too large", 1.0f, 0.75f, 20000.0f, 7002, "is below 0: the cooling was not calculated.",
         false},
        {"sensible heat ratio too low", 1.0f, 0.3f, 0.0f, 10520, "below 0.4: the cooling was not calculated.", true},
    };
    for (const Case& c : cases) {
        startLog();
        RAWDAT.GenDat(118) = c.sizing;
        COOLCM.ACSHRU = c.shr;
        COOLCM.COOLCAP = c.entered;
        EXPECT_EQ(coolSet(1), c.status) << c.what;
        const std::string lines = log();
        ASSERT_EQ(boxes.shown().size(), 1u) << c.what;
        EXPECT_NE(boxes.shown()[0].text.find(c.alert), std::string::npos) << c.what << ": " << boxes.shown()[0].text;
        EXPECT_EQ(lines.find(" Cooling set-up stopped, status") != std::string::npos, c.stoppedMessage) << c.what;
        EXPECT_EQ(coolSet(2), c.status) << c.what;
        EXPECT_EQ(boxes.shown().size(), 1u) << "the alert is shown once: " << c.what;
    }
}

TEST_F(CoolSeasonTest, TheHeadingLineNeedsDiagnosticsAndFlagZero) {
    struct Case {
        int32_t flag0;
        int16_t diagnostics;
        bool heading;
    };
    for (const Case c : {Case{0, 1, true}, Case{1, 1, false}, Case{0, 0, false}}) {
        startLog();  // which turns the diagnostics on
        // This must follow startLog, which would otherwise turn the switch back on and spoil the
        // third case.
        DEVICE.IODFLT(42) = c.diagnostics;
        ASSERT_EQ(coolSet(1, c.flag0), 0);
        EXPECT_EQ(log().find(" Cooling: season, coil rating and monthly loads") != std::string::npos, c.heading)
            << c.flag0 << " " << c.diagnostics;
    }
}

// The twelve months run in order because the year's total, element 13, is there only after
// December, although December itself has no cooling. Months outside the season keep the unset mark
// instead of a zero.
TEST_F(CoolSeasonTest, AYearWithTheSizedUnit) {
    for (int m = 1; m <= 12; ++m) ASSERT_EQ(coolSet(m), 0) << m;
    const CoolcmRecord& c = COOLCM;
    for (int m = 1; m <= 12; ++m) {
        if (m >= 5 && m <= 9) EXPECT_GT(c.CLMON1(m), 0.0f) << m;
        else EXPECT_EQ(c.CLMON1(m), testing::CoolingTest::kUnset) << m;
    }
    EXPECT_NEAR(c.CLMON1(13), 5.0f * c.CLMON1(7), 0.05f) << "five equal months";
}

}  // namespace
}  // namespace ovt
