/*
 * Exercises CALSET, the set-up step of the calculation, through the global records it reads and
 * writes. Each test starts from the baseline house of the fixture, changes the few fields it is
 * about, calls run() and compares the settled records with numbers worked out by hand or
 * recomputed in the test. The status that run() returns separates a complete set-up from unusable
 * weather, which stops it midway, and from a leakage exponent out of range, which is only
 * reported. Two tests also read the message boxes, and the last one reads the diagnostic log.
 */
#include "core/calc/calculation_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calc_fixture.h"
#include "core/calc/window_solar.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/heatpm.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt {
namespace {

class CalsetTest : public testing::CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        RawdatRecord& r = RAWDAT;
        r.TMAIN = 21.0f;
        r.TBSMNT = 19.0f;
        r.DHWTMP() = 55.0f;
        r.DHWUSE = 225.0f;
        r.GenDat(15) = 1.0f;  // depth of the ground temperature, m
        // With 0 the monthly ground temperatures GenDat(26) to GenDat(37) are calculated; a test
        // that enters its own sets 2.
        r.GenDes(59) = 0;
        r.ABSOP1() = 4;
        r.ABSOP2() = 4;
        r.GenDes(15) = 2;
        r.GenDes(4) = 2;
        // No windows in any of the eight directions, so a test that needs some enters the count
        // and the data itself.
        for (int k = 18; k <= 25; ++k) r.NTRIES()(k) = 0;
        CALDAT.C = 0.012f;
        CALDAT.E1 = 0.65f;
    }

    int32_t run() {
        // Starts at a value that no test expects, so a CALSET that left the status alone could not
        // pass for success.
        int32_t status = -1;
        CALSET(status);
        return status;
    }
};

TEST_F(CalsetTest, DegreeDayDistributionAtTheMainFloorTemperature) {
    ASSERT_EQ(run(), 0);
    // By hand, Ottawa January (-10.8 C, spread 2.9) and July (20.9 C, 1.1)
    // at 21 C.
    EXPECT_NEAR(CONDAT.SIGMON(1), 16.14652f, 1e-4f);
    // Both fractions follow 1 / (1 + exp(-3.396 h)), with h the floor temperature less the month's
    // mean, over SIGMON. July: h = (21 - 20.9) / 6.1245 = 0.0163, which gives 0.5139; January's h
    // of 1.97 puts nearly the whole month below 21 C.
    EXPECT_NEAR(ROOMDAT.FCOLD(1), 0.998756f, 1e-5f);
    EXPECT_NEAR(PARM.TEFFM(1), -10.80592f, 1e-3f);
    // SIGMON is the spread times the square root of the days in the month: 1.1 x sqrt(31) =
    // 6.1245.
    EXPECT_NEAR(CONDAT.SIGMON(7), 6.124541f, 1e-4f);
    EXPECT_NEAR(ROOMDAT.FCOLD(7), 0.513859f, 1e-5f);
    EXPECT_NEAR(PARM.TEFFM(7), 19.69925f, 1e-3f);
    // Seconds in the month, in millions: 28 days of 86,400 s are 2.4192.
    EXPECT_FLOAT_EQ(CONDAT.SECMON(2), 28.0f * 0.0864f);
    float horizontal = 0.0f;
    for (int m = 1; m <= 12; ++m) horizontal += PARM.HHOR(m);
    EXPECT_FLOAT_EQ(RAWDAT.HORANN, horizontal);
}

TEST_F(CalsetTest, GroundAndMainsWavesFollowTheStationsTemperatures) {
    ASSERT_EQ(run(), 0);
    // Hand fit of Ottawa: TG0 = 8.680, TG1 = -14.511, PG = 0.3606.
    EXPECT_NEAR(RAWDAT.GenDat(16), 14.5108f, 1e-3f);
    // GenDat(16) holds the size of the wave without the sign of TG1, and GenDat(65) holds PG.
    EXPECT_NEAR(RAWDAT.GenDat(65), 0.360643f, 1e-4f);
    int coldest = 1;
    for (int m = 1; m <= 12; ++m) {
        // The ground temperatures are stored twice, in GenDat from index 26 and in TSRCM from
        // index 1, and the copies must agree exactly.
        EXPECT_EQ(HEATPM.TSRCM(m), RAWDAT.GenDat(25 + m)) << m;
        if (RAWDAT.GenDat(25 + m) < RAWDAT.GenDat(25 + coldest)) coldest = m;
    }
    EXPECT_EQ(coldest, 2) << "the ground at 1 m is coldest in late winter";
    EXPECT_NEAR(RAWDAT.GenDat(26), 1.33f, 0.01f);
    EXPECT_NEAR(RAWDAT.GenDat(33), 17.53f, 0.01f);

    // Mains 9.7 + 3.889 sin((m + 7) pi/6); January's draw and energy by hand.
    EXPECT_NEAR(RAWDAT.DHWMON(1, 1), 6.332f, 2e-3f);
    EXPECT_NEAR(RAWDAT.DHWMON(1, 8), 13.589f, 2e-3f);
    // January: the mains are at 6.332 C, so the tank at 55 C needs a rise of 48.668. The draw is
    // ((60 - 6.332) x 3 / 48.668 + 1) x 225 x 0.25 = 242.34, and the energy 31 x 48.668 x 242.34 x
    // 0.004187 = 1530.8.
    EXPECT_NEAR(RAWDAT.DHWMON(2, 1), 242.337f, 0.02f);
    EXPECT_NEAR(RAWDAT.DHWMON(3, 1), 1530.83f, 0.2f);
    float year = 0.0f;
    for (int m = 1; m <= 12; ++m) year += RAWDAT.DHWMON(3, m);
    EXPECT_NEAR(RAWDAT.DHWANN, year, 1e-2f);
}

// The mains wave sin((m + lag) pi/6) peaks where m + lag = 15, so the warmest month is 15 - lag:
// lag 6 gives September, 7 August and 8 July. The cases sit on both sides of each limit to show
// that 5 and 15 C already belong to the longer lag.
TEST_F(CalsetTest, MainsLagDependsOnTheAnnualTemperature) {
    struct Case {
        float annual;
        int warmestMonth;
    };
    // Lag 6 below 5 C, 7 from 5 C, 8 from 15 C.
    for (const Case c : {Case{4.9f, 9}, Case{5.0f, 8}, Case{14.9f, 8}, Case{15.0f, 7}}) {
        PARM.TANNUAL() = c.annual;
        ASSERT_EQ(run(), 0);
        int warmest = 1;
        for (int m = 1; m <= 12; ++m) {
            if (RAWDAT.DHWMON(1, m) > RAWDAT.DHWMON(1, warmest)) warmest = m;
        }
        EXPECT_EQ(warmest, c.warmestMonth) << c.annual;
    }
}

TEST_F(CalsetTest, EnteredGroundTemperaturesAreKeptAndCopied) {
    RAWDAT.GenDes(59) = 2;
    for (int m = 1; m <= 12; ++m) RAWDAT.GenDat(25 + m) = float(m);
    ASSERT_EQ(run(), 0);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(RAWDAT.GenDat(25 + m), float(m));
        EXPECT_EQ(HEATPM.TSRCM(m), float(m));
    }
}

TEST_F(CalsetTest, ATankNotWarmerThanTheMainsCountsOneDegreeAbove) {
    // The mains swing between 5.811 and 13.589 C, so even in February the true rise is only 0.19
    // and the floor of 1 applies all year. In August the draw becomes ((60 - 13.589) x 3 / 1 + 1)
    // x 56.25 = 7888; without the floor the rise would be negative.
    RAWDAT.DHWTMP() = 6.0f;  // below the summer mains
    ASSERT_EQ(run(), 0);
    for (int m = 1; m <= 12; ++m) {
        const float mains = RAWDAT.DHWMON(1, m);
        const float rise = std::max(6.0f - mains, 1.0f);
        const float volume = ((60.0f - mains) * 3.0f / rise + 1.0f) * 225.0f * 0.25f;
        EXPECT_NEAR(RAWDAT.DHWMON(2, m), volume, 1e-3f * volume) << m;
        EXPECT_NEAR(RAWDAT.DHWMON(3, m), CONDAT.DAYMON(m) * rise * volume * 0.004187f,
                    1e-3f * RAWDAT.DHWMON(3, m))
            << m;
        EXPECT_TRUE(std::isfinite(RAWDAT.DHWMON(3, m)));
    }
}

TEST_F(CalsetTest, AMonthWithoutSpreadStopsTheSetUp) {
    PARM.TSIG(3) = 0.19f;
    // A marker value: months 1 and 2 must lose it, while month 3, where the set-up stops, and
    // month 4 after it must still hold it.
    for (int m = 1; m <= 12; ++m) PARM.TEFFM(m) = 99.0f;
    // A foundation and an empty preset give the later steps something to do, so finding their
    // results untouched shows that they were not reached.
    BSMT96.iFndatn(1, 1) = 2;
    BSMT96.rFndatn(1, 12) = 0.5f;
    RAWDAT.GenDes(42) = 0;
    EXPECT_EQ(run(), kCalsetUnusableWeather);
    EXPECT_NE(PARM.TEFFM(1), 99.0f);
    EXPECT_NE(PARM.TEFFM(2), 99.0f);
    EXPECT_EQ(PARM.TEFFM(3), 99.0f);
    EXPECT_EQ(PARM.TEFFM(4), 99.0f);
    EXPECT_EQ(ROOMDAT.FHLmon(1, 1, 1), 0.0f) << "no foundation losses";
    EXPECT_EQ(RAWDAT.GenDes(42), 0) << "no presets";
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_NE(boxTexts()[0].find("month  3 is  0.190"), std::string::npos) << boxTexts()[0];
}

TEST_F(CalsetTest, AbsorptanceOptionsComeFromTheListOrTheUser) {
    struct Case {
        int16_t option;
        float value;
        int16_t settledOption;
        float settledValue;
    };
    const Case cases[] = {
        {1, 0.55f, 1, 0.55f},   // the user's own value
        {1, 1.2f, 10, 0.70f},   // out of range: option 10, the mid colour
        {1, -0.1f, 10, 0.70f},
        {4, 0.0f, 4, 0.84f},
        {2, 0.0f, 2, 0.26f},
        {0, 0.3f, 10, 0.70f},   // outside 1..11
        {12, 0.3f, 10, 0.70f},
    };
    // CALSET writes the settled option and value back into the records, so both surfaces are
    // entered anew for each case. A listed option replaces the entered value: option 4 turns 0
    // into 0.84, and SAFAC becomes 0.84 / 34.08 = 0.02465.
    for (const Case& c : cases) {
        RAWDAT.ABSOP1() = c.option;
        RAWDAT.ABSVL1 = c.value;
        RAWDAT.ABSOP2() = c.option;
        RAWDAT.ABSVL2() = c.value;
        ASSERT_EQ(run(), 0);
        EXPECT_EQ(RAWDAT.ABSOP1(), c.settledOption) << c.option << " " << c.value;
        EXPECT_FLOAT_EQ(RAWDAT.ABSVL1, c.settledValue) << c.option << " " << c.value;
        EXPECT_EQ(RAWDAT.ABSOP2(), c.settledOption);
        EXPECT_FLOAT_EQ(RAWDAT.ABSVL2(), c.settledValue);
        EXPECT_FLOAT_EQ(COOLCM.SAFAC, c.settledValue / 34.08f);
    }
}

TEST_F(CalsetTest, WindowGainsAreSummedByGainGroup) {
    RawdatRecord& r = RAWDAT;
    // Four south windows: groups 1, 2 and 3, and a flat roof window in group 1.
    r.NTRIES()(18) = 4;
    const int16_t groups[] = {1, 2, 3, 1};
    for (int i = 1; i <= 4; ++i) {
        CALDAT.ARENT(18, i) = 2.0f;
        r.WINSHG(1, i) = 0.5f;
        r.WINCF(1, i) = i == 2 ? 0.8f : 0.0f;  // 0 counts as 1
        r.WINHT(1, i) = 1.2f;
        SUMMR1.WGROUP(1, i) = groups[i - 1];
    }
    // The tilt flag makes window 4 take the horizontal sun HHOR in place of the sun on direction
    // 1.
    ROOMDAT.WTILTF(1, 4) = 1;
    ROOMDAT.WTILT(1, 4) = 0.5f;
    ASSERT_EQ(run(), 0);
    for (int m = 1; m <= 12; ++m) {
        // Gain factor x area x the month's shading x the correction f. Here 0.5 x 2.0 = 1, so the
        // shading and f alone set the result.
        const auto aperture = [&](int i, float f) { return 0.5f * 2.0f * ROOMDAT.WSHADE(1, i, m) * f; };
        const float s = PARM.SOLV(1, m);
        EXPECT_NEAR(CALDAT.QSUN1(m), s * aperture(1, 1.0f) + PARM.HHOR(m) * aperture(4, 1.0f), 1e-3f) << m;
        // 11.5741 is 1,000,000 / 86,400, which turns MJ a day into W. Groups 2 and 3 are
        // converted, while group 1 above stays unconverted.
        EXPECT_NEAR(ROOMDAT.QSUN2(m), s * aperture(2, 0.8f) * 11.5741f, 1e-2f) << m;
        EXPECT_NEAR(CALDAT.QSUN3(m), s * aperture(3, 1.0f) * 11.5741f, 1e-2f) << m;
        // The aperture sum covers groups 2 and 3 only; neither window of group 1 counts in it.
        EXPECT_NEAR(ROOMDAT.WAPER(1, m), (aperture(2, 0.8f) + aperture(3, 1.0f)) * 11.5741f, 1e-4f);
        float vertical = 0.0f;
        for (int k = 1; k <= 8; ++k) vertical += PARM.SOLV(k, m);
        // 1.44676 is an eighth of 11.5741, so SVERT is the mean over the eight directions,
        // converted like the gains.
        EXPECT_NEAR(CALDAT.SVERT(m), vertical * 1.44676f, 1e-3f);
        EXPECT_NEAR(CALDAT.TSOLAR(m), CALDAT.SVERT(m) * COOLCM.SAFAC, 1e-4f);
    }
}

TEST_F(CalsetTest, LeakageExponentOutsideHalfToOneIsReported) {
    // Both ends of the range are themselves accepted, without a box.
    for (const float exponent : {0.5f, 1.0f}) {
        CALDAT.E1 = exponent;
        EXPECT_EQ(run(), 0) << exponent;
    }
    EXPECT_TRUE(boxTexts().empty());
    CALDAT.E1 = 1.05f;
    EXPECT_EQ(run(), kCalsetLeakageOutOfRange);
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_NE(boxTexts()[0].find("flow exponent"), std::string::npos) << boxTexts()[0];
    EXPECT_NE(boxTexts()[0].find("0.01200"), std::string::npos) << boxTexts()[0];
    EXPECT_NE(boxTexts()[0].find("1.0500"), std::string::npos) << boxTexts()[0];
    EXPECT_NE(RAWDAT.DHWANN, 0.0f) << "everything else is complete";
}

TEST_F(CalsetTest, EquipmentPresetsAndResistanceFloor) {
    CALDAT.RSITYP(2) = 0.05f;
    CALDAT.RSITYP(3) = 2.5f;
    HEATPM.FURFANY = 0;
    COOLCM.ACFAN = 0.05f;
    COOLCM.ACFLOW = 300.0f;
    RAWDAT.GenDes(101) = 1;
    RAWCHR.HTPUMP.assign("Y");
    COOLCM.COOLCAP = 5000.0f;
    RAWDAT.GenDes(15) = 3;
    RAWDAT.GenDes(4) = 9;
    RAWDAT.GenDes(42) = 0;
    RAWDAT.GenDes(43) = 3;
    RAWDAT.HTGTYP() = 2;
    ASSERT_EQ(run(), 0);
    // The floor works entry by entry: 0.05 rises to 0.1, and 2.5 passes unchanged.
    EXPECT_FLOAT_EQ(CALDAT.RSITYP(2), 0.1f);
    EXPECT_FLOAT_EQ(CALDAT.RSITYP(3), 2.5f);
    EXPECT_EQ(COOLCM.ACFANM, 2);
    EXPECT_EQ(COOLCM.ACON, -1);
    EXPECT_EQ(COOLCM.ACFLOW, 0.0f);
    EXPECT_EQ(COOLCM.DesACa, 3);
    EXPECT_EQ(COOLCM.COOLCAP, 0.0f);
    EXPECT_FLOAT_EQ(RAWDAT.MASSDT, 5.5f);
    EXPECT_EQ(CALDAT.MASSTB, CONDAT.wallClassValues(4));
    // The empty GenDes(42) receives its preset of 1, while GenDes(43), already 3, is kept.
    EXPECT_EQ(RAWDAT.GenDes(42), 1);
    EXPECT_EQ(RAWDAT.GenDat(257), 100.0f);
    EXPECT_EQ(RAWDAT.GenDes(43), 3);
    EXPECT_EQ(HEATPM.BKTYPE, 2);
}

TEST_F(CalsetTest, DiagnosticsTraceTheWavesTheHotWaterAndTheFoundations) {
    // The marker file has to exist before the router is reset and CALSET runs, and the second
    // reset has to come before the log is read.
    home.write("ROutStr.Ovt", "      \r\n");
    resetDiagnosticRouter();
    DEVICE.IODFLT(42) = 1;
    BSMT96.iFndatn(1, 1) = 7;
    BSMT96.iFndatn(1, 4) = 2;
    RAWDAT.NTRIES()(18) = 1;
    CALDAT.ARENT(18, 1) = 1.0f;
    // Group 0 is none of the three gain groups, which brings out the last of the expected lines.
    SUMMR1.WGROUP(1, 1) = 0;
    ASSERT_EQ(run(), 0);
    resetDiagnosticRouter();
    const std::string lines = home.read("ROutStr.Txt");
    for (const char* expected : {" CALSET month, TMON, sin, cos  1", " CALSET TG0, TG1, PG, G1, G2",
                                 " CALSET DHW 12", " Foundation   1   7", " WalkT2Slab   1   7", " FHLmon",
                                 " A/C DesACa, GenDes(105)", " Window without a gain group: k, i, group   1   1   0"}) {
        EXPECT_NE(lines.find(expected), std::string::npos) << expected;
    }
    // Fortran-style output fills a field with asterisks when the number is too wide for it.
    EXPECT_EQ(lines.find("*****"), std::string::npos) << "no field overflows";
}

}  // namespace
}  // namespace ovt
