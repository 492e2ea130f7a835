// Attic heat loss: the attic node's coefficients and temperature, radiant
// panels, houses without attic and the zero-resistance guard.
#include "core/calc/balance/attic_heat_loss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/calc/foundation/foundation_fixture.h"
#include "core/records/caldat.h"
#include "core/records/device.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/calc/format_problems.h"

namespace ovt {
namespace {

class AtticTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        RAWDAT.TMAIN = 21.0f;
        PARM.TEFFM(1) = -10.0f;  // a 31 K difference
        PARM.TMPMON(1) = -8.0f;
        PARM.SOLHOR(1) = 5.0f;
        RAWDAT.ABSVL2() = 0.9f;
        RAWDAT.GenDat(4) = 100.0f;  // ceiling: 100 m2 at RSI 5 -> 20 W/K
        RAWDAT.GenDat(5) = 5.0f;
        RAWDAT.ATCROF() = 120.0f;   // roof: 60 W/K
        RAWDAT.GenDat(7) = 2.0f;
        RAWDAT.ATCGBL() = 10.0f;    // gables: 10 W/K
        RAWDAT.GenDat(6) = 1.0f;
        RAWDAT.ATCVOL() = 200.0f;   // 0.5 air changes: 32.8579 W/K
        RAWDAT.ATCACH() = 0.5f;
        RAWDAT.AtticC(5) = 22.0f;
        CALDAT.ARNET(1) = 100.0f;
        CALDAT.DTSOLW(1) = 2.0f;
        ROOMDAT.FCOLD(1) = 0.5f;
    }
    static void panels(float t1, float pct1, float t2, float pct2) {
        RAWDAT.GenDes(62) = 2;
        RAWDAT.GenDat(317) = t1;
        RAWDAT.GenDat(319) = pct1;
        RAWDAT.GenDat(321) = t2;
        RAWDAT.GenDat(323) = pct2;
    }
    static void run() {
        const int32_t m = 1;
        ATTICHL(m);
    }
};

TEST_F(AtticTest, AtticNodeCoefficientsTemperatureAndLoss) {
    run();
    EXPECT_NEAR(RAWDAT.AtticC(1), 20.0f, 1e-4);
    EXPECT_NEAR(RAWDAT.AtticC(2), 0.1627897f, 1e-6);
    EXPECT_NEAR(RAWDAT.AtticC(3), 0.8372103f, 1e-6);
    EXPECT_NEAR(RAWDAT.AtticC(4), 122.8579f, 1e-3);
    EXPECT_NEAR(RAWDAT.ATSOL(1), 0.9091483f, 1e-5);
    EXPECT_NEAR(SUMMR1.MONTAB(1, 1), -2.3699506f, 1e-4);
    EXPECT_NEAR(CALDAT.QCOMPM(1, 1), 1149.399f, 1e-2);
    EXPECT_FLOAT_EQ(ROOMDAT.componentConductance(1), 22.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.roofSolarReduction(1), 0.0f);  // only for a house without attic
}

TEST_F(AtticTest, RadiantPanelsRaiseTheCeilingSide) {
    struct Case {
        float t1, pct1, t2, pct2;
        float attic, loss;
    };
    // Ti = 21 + (T1 - 21) x 0.5 x share1, d2 = (T2 - 21) x 0.5 x share2.
    const Case cases[] = {
        {20.9f, 50.0f, 25.0f, 20.0f, -1.9629763f, 1200.0595f},  // 20.9 counts as 31: Ti 23.5, d2 0.4
        {21.0f, 50.0f, 25.0f, 20.0f, -2.3699506f, 1158.1990f},  // 21.0 stays: Ti 21, d2 0.4
        {31.0f, 0.01f, 25.0f, 0.01f, -2.3699506f, 1149.3990f},  // shares of 0.01 % are off
    };
    for (const Case& c : cases) {
        panels(c.t1, c.pct1, c.t2, c.pct2);
        run();
        EXPECT_NEAR(SUMMR1.MONTAB(1, 1), c.attic, 1e-4) << c.t1 << " " << c.pct1;
        EXPECT_NEAR(CALDAT.QCOMPM(1, 1), c.loss, 1e-2) << c.t1 << " " << c.pct1;
    }
    RAWDAT.GenDes(62) = 1;  // panels entered, heating not radiant
    run();
    EXPECT_NEAR(CALDAT.QCOMPM(1, 1), 1149.399f, 1e-2);
}

TEST_F(AtticTest, WithoutAtticTheRoofSunReducesTheLoss) {
    RAWDAT.GenDat(4) = 0.001f;  // not above the limit: no attic
    for (int k = 1; k <= 4; ++k) RAWDAT.AtticC(k) = 7.0f;
    SUMMR1.MONTAB(1, 1) = 99.0f;
    run();
    EXPECT_NEAR(ROOMDAT.roofSolarReduction(1), 33.621885f, 1e-4);
    EXPECT_NEAR(CALDAT.QCOMPM(1, 1), 648.37812f, 1e-2);
    for (int k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(RAWDAT.AtticC(k), 7.0f) << k;
    EXPECT_FLOAT_EQ(SUMMR1.MONTAB(1, 1), 99.0f);
    EXPECT_FLOAT_EQ(RAWDAT.ATSOL(1), 0.0f);
}

TEST_F(AtticTest, NoCeilingAreaWritesOnlyTheCoefficients) {
    CALDAT.ARNET(1) = 0.00001f;
    CALDAT.QCOMPM(1, 1) = 5.0f;
    run();
    EXPECT_NEAR(RAWDAT.AtticC(4), 122.8579f, 1e-3);
    EXPECT_FLOAT_EQ(CALDAT.QCOMPM(1, 1), 5.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.componentConductance(1), 0.0f);
    EXPECT_FLOAT_EQ(SUMMR1.MONTAB(1, 1), 0.0f);
    EXPECT_FLOAT_EQ(RAWDAT.ATSOL(1), 0.0f);
}

TEST_F(AtticTest, ZeroResistancesGiveZeroTermsNotInfinities) {
    RAWDAT.GenDat(5) = 0.0f;  // ceiling resistance missing: U1 = 0
    run();
    EXPECT_FLOAT_EQ(RAWDAT.AtticC(1), 0.0f);
    EXPECT_NEAR(RAWDAT.AtticC(4), 102.8579f, 1e-3);
    EXPECT_TRUE(std::isfinite(CALDAT.QCOMPM(1, 1)));

    RAWDAT.GenDat(6) = 0.0f;
    RAWDAT.GenDat(7) = 0.0f;
    RAWDAT.ATCACH() = 0.0f;  // nothing conducts: Ut = 0
    run();
    for (int k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(RAWDAT.AtticC(k), 0.0f) << k;
    EXPECT_FLOAT_EQ(RAWDAT.ATSOL(1), 0.0f);
    EXPECT_FLOAT_EQ(SUMMR1.MONTAB(1, 1), 0.0f);  // Ta = 0 x Tmean + 0 x Ti + 0
    EXPECT_NEAR(CALDAT.QCOMPM(1, 1), 31.0f * 22.0f, 1e-3);
}

// The January traces and the zero-division lines fit their formats.
TEST_F(AtticTest, DiagnosticLinesFitTheirFormats) {
    testing::collectFormatProblems();
    DEVICE.IODFLT(42) = 1;
    run();
    RAWDAT.GenDat(5) = 0.0f;
    run();
    testing::routeFormatDiagnostics();
    EXPECT_TRUE(testing::formatProblems().empty()) << testing::formatProblems().front();
}

}  // namespace
}  // namespace ovt
