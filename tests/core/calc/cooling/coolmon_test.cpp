#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "cooling_fixture.h"
#include "core/calc/cooling/cooling.h"
#include "core/calc/cooling/house_switches.h"
#include "core/calc/psychro/psychrometrics.h"
#include "core/records/caldat.h"
#include "core/records/coolcm.h"
#include "core/records/parm.h"
#include "core/records/qem002.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"

namespace ovt {
namespace {

using CoolMonthTest = testing::CoolingTest;

// 744 kWh of sensible load a month before the correction (see the fixture).
constexpr float kUncorrectedLoad = 744.0f;

TEST_F(CoolMonthTest, TheUtilisationCorrectionComesFromTheTimeConstantUnlessTheMarkerIsThere) {
    // Degree-hours 7440 above the balance point and 3720 above the set point
    // give an estimated utilisation of (7440 - 3720) x 100 / (500 x 744) = 1;
    // with DTI = 4, eta = 1 - 0.01775928 - 0.0237992 ln 10 = 0.927441.
    season(7, 7);
    ASSERT_EQ(coolMonth(1), 0);
    ASSERT_EQ(coolMonth(7), 0);
    EXPECT_NEAR(COOLCM.CLMON1(7), kUncorrectedLoad * 0.927441f, 0.05f);

    placeNoCorrectionMarker();
    startLog();
    ASSERT_EQ(coolMonth(1), 0);
    ASSERT_EQ(coolMonth(7), 0);
    EXPECT_NEAR(COOLCM.CLMON1(7), kUncorrectedLoad, 0.01f);
    EXPECT_NE(log().find(" Bestest.Doc in the current folder"), std::string::npos) << "the marker is named";
}

TEST_F(CoolMonthTest, TheMonthsResults) {
    placeNoCorrectionMarker();
    season(7, 7);
    ASSERT_EQ(coolMonth(1), 0);
    ASSERT_EQ(coolMonth(7), 0);
    const CoolcmRecord& c = COOLCM;
    EXPECT_NEAR(ROOMDAT.CLHRON, 744.0f, 1e-3f) << "every bin ran";
    EXPECT_GT(ROOMDAT.CLRTFM, 0.0f);
    EXPECT_LE(ROOMDAT.CLRTFM, 1.0f);
    EXPECT_EQ(ROOMDAT.CLFANE, 0.0f) << "no fan power";
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(ROOMDAT.LDBIN(i), 2) << i;
    EXPECT_GT(c.CLELEC(7), 0.0f);
    EXPECT_LT(c.CLELEC(7), c.CLMON1(7) / 2.0f) << "a COP of about 3";
    EXPECT_EQ(c.CLETOT(7), c.CLELEC(7));
    EXPECT_EQ(c.CLELAT(7), 0.0f);
    EXPECT_GE(c.CLMON2(7), 0.0f);
    for (int m : {1, 6, 8, 13}) EXPECT_EQ(c.CLMON1(m), testing::CoolingTest::kUnset) << m;
}

TEST_F(CoolMonthTest, BinsBelowTheVentingBalancePointAndSmallLoadsDoNotRunTheUnit) {
    // Gains of 500 - 950 W put both balance points at 29.5 °C: the 28 °C bin
    // has no load, the 30 °C bin 50 W and the 32 °C bin 250 W.
    placeNoCorrectionMarker();
    season(7, 7);
    for (int m = 1; m <= 12; ++m) COOLCM.CLLOS8(m) = 950.0f;
    struct Case {
        float capacity;
        float load;
        bool middleRuns;
    };
    // 50 W is under 1 % of 5200 W but not of 4000 W.
    for (const Case c : {Case{5200.0f, 250.0f * 186.0f * 0.001f, false},
                         Case{4000.0f, (250.0f * 186.0f + 50.0f * 372.0f) * 0.001f, true}}) {
        COOLCM.ACCAPC = c.capacity;
        for (int i = 1; i <= 3; ++i) ROOMDAT.LDBIN(i) = 0;
        ASSERT_EQ(coolMonth(1), 0);
        ASSERT_EQ(coolMonth(7), 0);
        EXPECT_NEAR(COOLCM.CLMON1(7), c.load, 1e-3f) << c.capacity;
        EXPECT_EQ(ROOMDAT.LDBIN(1), 2) << c.capacity;
        EXPECT_EQ(ROOMDAT.LDBIN(2), c.middleRuns ? 2 : 0) << c.capacity;
        EXPECT_EQ(ROOMDAT.LDBIN(3), 0) << c.capacity;
        EXPECT_NEAR(ROOMDAT.CLHRON, c.middleRuns ? 558.0f : 186.0f, 1e-3f) << c.capacity;
    }
}

TEST_F(CoolMonthTest, HouseTextSwitches) {
    struct Case {
        const char* city;
        const char* province;
        const char* postal;
        const char* line4;
        cooling::HouseSwitches expected;
    };
    const Case cases[] = {
        {"", "", "", "", {}},
        {"MGAR     0.1     5.0", "", "", "", {0.05f, 5.0f, 0.1f, false, false}},
        {"MGAR     0.0    -5.0", "", "", "", {}},  // zero or negative: unchanged
        {"MGAR   100.0     0.0", "", "", "", {0.05f, 4.3f, 100.0f, false, false}},
        {"MGARabcdefgh     2.0", "", "", "", {}},  // an unreadable field stops the reading
        {"", "Eta    0.2", "", "", {0.2f, 4.3f, 0.025f, false, false}},
        {"", "Eta   -0.2", "", "", {}},
        {"", "eta    0.2", "", "", {}},  // the switches are case-sensitive
        {"", "", "OrigEta", "", {0.05f, 4.3f, 0.025f, true, false}},
        {"", "", "", "OLD_ air conditioner", {0.05f, 4.3f, 0.025f, false, true}},
        {"Ottawa", "Ontario", "K1A 0A1", "Old house", {}},
    };
    for (const Case& c : cases) {
        RAWCHR.MALCTY.assign(c.city);
        RAWCHR.MALPRV.assign(c.province);
        RAWCHR.MALPC.assign(c.postal);
        QEM002.QemInfo(4).assign(c.line4);
        const cooling::HouseSwitches k = cooling::houseSwitches();
        EXPECT_EQ(k.EMIN, c.expected.EMIN) << c.city << c.province;
        EXPECT_EQ(k.QsMult, c.expected.QsMult) << c.city;
        EXPECT_EQ(k.MGARmin, c.expected.MGARmin) << c.city;
        EXPECT_EQ(k.integralDegreeHours, c.expected.integralDegreeHours) << c.postal;
        EXPECT_EQ(k.oldModel, c.expected.oldModel) << c.line4;
    }
}

TEST_F(CoolMonthTest, SwitchesChangeTheCorrection) {
    struct Case {
        const char* city;
        const char* postal;
        float eta;
    };
    const Case cases[] = {
        // A floor of 100 h on the time constant: 1 - 0.01775928 - 0.0237992 ln 100.
        {"MGAR   100.0     5.0", "", 0.8726414f},
        // Degree-hours of the logistic: DH1 8176.43, DH2 5280.48, so an
        // estimated utilisation of 0.778481.
        {"", "OrigEta", 0.9067942f},
    };
    season(7, 7);
    for (const Case& c : cases) {
        RAWCHR.MALCTY.assign(c.city);
        RAWCHR.MALPC.assign(c.postal);
        ASSERT_EQ(coolMonth(1), 0);
        ASSERT_EQ(coolMonth(7), 0);
        EXPECT_NEAR(COOLCM.CLMON1(7), kUncorrectedLoad * c.eta, 0.05f) << c.city << c.postal;
    }
    // A switch in use is named in the diagnostics.
    startLog();
    ASSERT_EQ(coolMonth(1), 0);
    EXPECT_NE(log().find(" Cooling house-text switches: MGAR min, QsMult, EMIN, OrigEta, OLD_   0.025   4.300   0.050 T F"),
              std::string::npos);
}

TEST_F(CoolMonthTest, LatentLoadMovesTheIndoorHumidityAwayFromItsStart) {
    placeNoCorrectionMarker();
    season(7, 7);
    // A coil rated all sensible, with its fan warming the air it takes in,
    // stays dry: the house keeps the starting humidity, half saturation at
    // the set point.
    COOLCM.ACSHRR = 1.0f;
    COOLCM.ACFAN = 465.0f;
    COOLCM.ACFANL = 1;
    ASSERT_EQ(coolMonth(1), 0);
    ASSERT_EQ(coolMonth(7), 0);
    const float halfSaturated = 100.0f * PSYWRH(25.0f, 0.5f, 101325.0f) / saturationRatioFit(25.0f);
    EXPECT_NEAR(COOLCM.CLRHIN(7), halfSaturated, 1e-3f);
    EXPECT_EQ(COOLCM.CLMON2(7), 0.0f);

    // Occupants and humid outdoor air on a unit that dehumidifies.
    COOLCM.ACSHRR = 0.75f;
    RAWDAT.BLFAC = 4.0f;
    for (int i = 1; i <= 3; ++i) ROOMDAT.QAIRBN(i) = 0.5f;
    for (int m = 1; m <= 12; ++m) PARM.TWBMON(m) = 24.0f;
    ASSERT_EQ(coolMonth(1), 0);
    ASSERT_EQ(coolMonth(7), 0);
    EXPECT_GT(COOLCM.CLMON2(7), 0.0f);
    EXPECT_GT(std::fabs(COOLCM.CLRHIN(7) - halfSaturated), 2.0f) << COOLCM.CLRHIN(7);
}

TEST_F(CoolMonthTest, TheProjectLineOldSelectsTheEarlierModel) {
    // A rated sensible heat ratio the current model cannot rate: the
    // earlier model does not need it.
    season(7, 7);
    float flow = 0, cap = 0, shr = 0, bf = 0, fanh = 0, dhad = 0, mflow = 0;
    int32_t status = -1;
    COILRT(1.0f, 600.0f, 5200.0f, 0.75f, flow, 0.0f, cap, shr, bf, fanh, dhad, mflow, 0, status);
    ASSERT_EQ(status, 0);
    COOLCM.ACBPF = bf;
    COOLCM.ACDHAD = dhad;
    COOLCM.ACFANH = fanh;
    COOLCM.ACMFLW = mflow;
    COOLCM.ACSHRR = 0.3f;
    ASSERT_EQ(coolMonth(1), 0);
    EXPECT_EQ(coolMonth(7), 234);
    EXPECT_TRUE(shownBox("BYPASS_FACTOR_R : Sensible Heat Factor too high or too low"));

    QEM002.QemInfo(4).assign("OLD_");
    boxes.clear();
    ASSERT_EQ(coolMonth(1), 0);
    ASSERT_EQ(coolMonth(7), 0);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_GT(COOLCM.CLMON1(7), 0.0f);
    EXPECT_GT(COOLCM.CLELEC(7), 0.0f);
}

TEST_F(CoolMonthTest, AModelFailureStopsTheMonthAndStoresNothing) {
    struct Case {
        float capacity, flow, shrr;
        const char* message;
    };
    // Both rating failures of the coil model: no apparatus dew point, and a
    // negative bypass factor.
    const Case cases[] = {
        {5200.0f, 600.0f, 0.5f, "BYPASS_FACTOR_R : Sensible Heat Factor too high or too low"},
        {10000.0f, 500.0f, 0.9f, "The Air Conditioner BYPASS FACTOR at rating conditions is too low ("},
        {0.0f, 600.0f, 0.75f, nullptr},  // no capacity to rate: a diagnostic line only
    };
    season(7, 7);
    for (const Case& c : cases) {
        boxes.clear();
        COOLCM.ACCAPC = c.capacity;
        COOLCM.ACFLWR = COOLCM.ACFLOW = c.flow;
        COOLCM.ACSHRR = c.shrr;
        ASSERT_EQ(coolMonth(1), 0);
        // January, without cooling, has no running hours and no fan energy.
        EXPECT_EQ(ROOMDAT.CLHRON, 0.0f);
        EXPECT_EQ(ROOMDAT.CLFANE, 0.0f);
        ROOMDAT.CLHRON = ROOMDAT.CLFANE = testing::CoolingTest::kUnset;
        EXPECT_EQ(coolMonth(7), 234) << c.shrr;
        if (c.message != nullptr) {
            EXPECT_TRUE(shownBox(c.message)) << c.shrr;
        }
        EXPECT_EQ(boxes.shown().size(), c.message != nullptr ? 1u : 0u) << "the first bin stops the month";
        EXPECT_EQ(COOLCM.CLMON1(7), testing::CoolingTest::kUnset);
        EXPECT_EQ(ROOMDAT.CLHRON, testing::CoolingTest::kUnset);
        EXPECT_EQ(ROOMDAT.CLFANE, testing::CoolingTest::kUnset);
        EXPECT_EQ(ROOMDAT.LDBIN(3), 0);
    }
}

TEST_F(CoolMonthTest, TheYearSumsTheSeasonEvenWhenDecemberIsNotInIt) {
    placeNoCorrectionMarker();
    season(6, 8);
    PARM.TMON(8) = 29.0f;  // a lighter August
    for (int m = 1; m <= 12; ++m) ASSERT_EQ(coolMonth(m), 0) << m;
    const CoolcmRecord& c = COOLCM;
    EXPECT_NEAR(c.CLMON1(6), kUncorrectedLoad, 0.01f);
    EXPECT_LT(c.CLMON1(8), c.CLMON1(7));
    EXPECT_NEAR(c.CLMON1(13), c.CLMON1(6) + c.CLMON1(7) + c.CLMON1(8), 0.01f);
    EXPECT_NEAR(c.CLMON2(13), c.CLMON2(6) + c.CLMON2(7) + c.CLMON2(8), 0.01f);
    EXPECT_NEAR(c.CLELEC(13), c.CLELEC(6) + c.CLELEC(7) + c.CLELEC(8), 0.01f);
    EXPECT_EQ(c.CLETOT(13), c.CLELEC(13));
    EXPECT_EQ(c.CLELAT(13), 0.0f);
    EXPECT_GT(c.CLRHIN(13), std::min({c.CLRHIN(6), c.CLRHIN(7), c.CLRHIN(8)}) - 1e-3f);
    EXPECT_LT(c.CLRHIN(13), std::max({c.CLRHIN(6), c.CLRHIN(7), c.CLRHIN(8)}) + 1e-3f);
    for (int m : {1, 5, 9, 12}) EXPECT_EQ(c.CLMON1(m), testing::CoolingTest::kUnset) << m;
}

TEST_F(CoolMonthTest, AYearWithoutLoadSaysSoAndStoresNoYear) {
    season(7, 7);
    for (int m = 1; m <= 12; ++m) CALDAT.QINTCM(m) = -2000.0f;  // balance point above every bin
    startLog();
    for (int m = 1; m <= 12; ++m) ASSERT_EQ(coolMonth(m), 0) << m;
    EXPECT_NE(log().find("No cooling load was met by the air conditioner this year."), std::string::npos);
    EXPECT_EQ(COOLCM.CLMON1(13), testing::CoolingTest::kUnset);
    EXPECT_EQ(COOLCM.CLMON1(7), testing::CoolingTest::kUnset);
    EXPECT_EQ(ROOMDAT.CLHRON, 0.0f) << "written in a cooling month all the same";
}

}  // namespace
}  // namespace ovt
