// The basement zone by temperature bin: one bin's balance worked by hand
// (floating, held at the set point on both sides of the hold limit, shared
// heating, cooling, radiant entries), then months on a small fixture of four
// bins (set-up, January's share from pass 2, supplementary heaters, the
// design bin and the monthly stores in their records).
#include <gtest/gtest.h>

#include <cstddef>

#include "basement_fixture.h"
#include "core/calc/foundation/basement_balance.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/heatpm.h"
#include "core/records/pagbrk.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "foundation_fixture.h"

namespace ovt {
namespace {

class BasementBinTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        CALDAT.BSMTFL = 1;
        PARM.TGRND = 8.0f;
        b.HEATED = 1;
        b.GMAIN = 100;
        b.GAG = 20;
        b.GAIR = 10;
        b.GWALL = 60;
        b.QSOL = 100;
        b.QINT = 200;
        b.QVAR = 50;
        b.TSET = 10;
        b.TCOOLB = 99;
        air[1] = 0.0f;   // outdoor
        air[2] = 21.0f;  // main floors
    }
    void solve() { BASEMENT_BIN(0, air, b); }

    BsmBalRecord b{};
    float air[32] = {};
};

// Floating: (100 x 21 + 100 + 200 - 50 + 60 x 8 + 30 x 0) / 190.
constexpr float kFloating = 2830.0f / 190.0f;

TEST_F(BasementBinTest, HeldAtTheSetPointOnlyWhenTheFloatIsAtLeast006KBelow) {
    solve();
    EXPECT_NEAR(b.TBSM, kFloating, 1e-4f);
    EXPECT_EQ(b.QHEAT, 0.0f);
    EXPECT_NEAR(b.QMAIN, (21.0f - kFloating) * 100, 1e-2f);

    b.TSET = 15.0f;  // 0.105 K above the float
    solve();
    EXPECT_EQ(b.TBSM, 15.0f);
    EXPECT_NEAR(b.QHEAT, 7 * 60 + 30 * 15 + 50 - (6 * 100 + 300), 1e-3f);
    EXPECT_EQ(b.TBPREV, 15.0f);

    b.TSET = kFloating + 0.05f;
    solve();
    EXPECT_NEAR(b.TBSM, kFloating, 1e-4f);
    EXPECT_EQ(b.QHEAT, 0.0f);

    b.HEATED = 0;
    b.TSET = 15.0f;
    solve();
    EXPECT_NEAR(b.TBSM, kFloating, 1e-4f);
    EXPECT_EQ(b.QHEAT, 0.0f);
}

TEST_F(BasementBinTest, ASharedBasementTakesItsShareOfTheHouseLoad) {
    b.SHARED = 1;
    b.SHARE = 0.1f;
    b.QHOUSE = 1000.0f;
    solve();
    EXPECT_NEAR(b.TBSM, 2930.0f / 190.0f, 1e-4f);
    EXPECT_NEAR(b.QHEAT, 100.0f, 1e-2f);
    b.QHOUSE = 0.1f;  // no house load: no share, and it floats
    solve();
    EXPECT_NEAR(b.TBSM, kFloating, 1e-4f);
    EXPECT_EQ(b.QHEAT, 0.0f);
}

TEST_F(BasementBinTest, ACooledBasementIsCooledDownToItsSetPoint) {
    b.COOLED = 1;
    b.TCOOLB = 14.0f;
    solve();
    EXPECT_EQ(b.TBSM, 14.0f);
    EXPECT_NEAR(b.QCOOL, -(6 * 60 + 30 * 14 + 50 - (7 * 100 + 300)), 1e-3f);
    b.COOLED = 0;
    solve();
    EXPECT_EQ(b.QCOOL, 0.0f);
}

TEST_F(BasementBinTest, RadiantEntriesRaiseTheTemperatureAboveAndWarmTheFloor) {
    b.RADUP = 1;
    b.TRAD5 = 33.0f;
    b.FRAD5 = 0.5f;
    b.RUNF = 0.5f;
    solve();
    EXPECT_NEAR(b.QMAIN, (24.0f - b.TBSM) * 100, 1e-2f);  // 21 + 12 x 0.25
    b.RADUP = 0;
    b.RADFLR = 1;
    b.GFLOOR = 10;
    b.TRAD6 = 40.0f;
    b.FRAD6 = 0.4f;
    b.TBPREV = 15.0f;
    solve();
    EXPECT_NEAR(b.DTRAD, 5.0f, 1e-5f);
    EXPECT_NEAR(b.TBSM, (2830.0f + 10 * 8 - 10 * 5) / 200.0f, 1e-4f);
}

TEST_F(BasementBinTest, WithoutABasementNothingIsSolved) {
    CALDAT.BSMTFL = 0;
    b.TBSM = -1.0f;
    b.QHEAT = 5.0f;
    solve();
    EXPECT_EQ(b.QHEAT, 0.0f);
    EXPECT_EQ(b.TBSM, -1.0f);
}

class BasementMonthTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        testing::fillBasement();
        BSMT96.rFndatn(1, 16) = 2.0f;  // floor above: 40 W/K
        CALDAT.BSMTFL = 1;
        RAWDAT.GenDes(18) = 1;
        RAWDAT.GenDat(38) = 0.2f;
        RAWDAT.TBSMNT = 19.0f;
        RAWDAT.wallLeakageShare() = 0.5f;
        RAWDAT.floorLeakageShare() = 0.2f;
        CALDAT.componentTable(2, 2) = 150.0f;   // ARNET(28), main walls
        CALDAT.componentTable(10, 2) = 21.6f;   // ARNET(36)
        CALDAT.componentTable(14, 2) = 3.0f;    // ARNET(40)
        CALDAT.componentTable(26, 2) = 80.0f;   // ARNET(52)
        CALDAT.VolHse = 400.0f;
        PARM.TGRND = 8.0f;
        PARM.DHDBT = -4.0f;
        ROOMDAT.BINHLF = 1.0f;  // design threshold -5
        PAGBRK.NBIN = 4;
        const float w[] = {0.3f, 0.4f, 0.3f, 0.001f}, Tout[] = {5, 0, -6, -10}, Qh[] = {1000, 2000, 3000, 4000};
        for (int k = 1; k <= 4; ++k) {
            PAGBRK.FBIN(k) = w[k - 1];
            ROOMDAT.TBIN(k) = Tout[k - 1];
            ROOMDAT.TINBIN(k) = 21.0f;
            ROOMDAT.QINFBN(k) = 0.2f;
            ROOMDAT.QAIRBN(k) = 0.4f;
            ROOMDAT.QHBIN(k) = Qh[k - 1];
            ROOMDAT.PLRBIN(k) = 0.2f * k;
        }
        for (int m = 1; m <= 12; ++m) ROOMDAT.FHLmon(1, 1, m) = 30.0f;
        xfr[0] = 99.0f;   // no cooling
        xfr[1] = 150.0f;  // solar
        xfr[2] = 250.0f;  // internal
        xfr[4] = 100.0f;  // circulation fan
    }
    void month(int m, int pass) { BASEMENTHL(m, pass, found, init, xfr, air, b); }
    float rx(int word) const { return xfr[word - 1]; }

    int32_t found = -1, init = 1;
    float xfr[kRealXfrWords] = {};
    float air[32] = {};
    BsmBalRecord b{};
};

TEST_F(BasementMonthTest, SetUpGathersTheBasementFoundations) {
    BSMT96.iFndatn(2, 1) = 3;  // a slab is no part of the zone
    month(3, 1);
    EXPECT_EQ(init, 0);
    const float gag = 1.5f + 6.0f + 1.0f + 1.5f + 20.0f * 17.6f / 21.6f;
    EXPECT_NEAR(b.GAG, gag, 1e-4f);
    EXPECT_EQ(rx(9), b.GAG);
    EXPECT_EQ(rx(18), b.GAG);
    EXPECT_NEAR(b.GMAIN0, 40 + 50 * 0.2f + 0.25f * 100, 1e-4f);
    EXPECT_EQ(ROOMDAT.GMAIN0, b.GMAIN0);
    EXPECT_FLOAT_EQ(b.GWALL, 60.0f);
    const float fB = 0.5f * 24.6f / 174.6f;
    EXPECT_NEAR(b.FMAIN, 1 - fB, 1e-6f);
    EXPECT_NEAR(ROOMDAT.GMAINAIR, 1005 * 1.177f * (1 - fB), 1e-2f);
    EXPECT_NEAR(b.AIRFR, fB * 1005 * 1.177f, 1e-3f);
    EXPECT_NEAR(ROOMDAT.GXZONE, fB * 1005 * 1.177f * 16 / (24.6f * 0.5f + 16), 1e-3f);
    EXPECT_TRUE(b.HEATED);
    EXPECT_FALSE(b.SHARED);
    EXPECT_EQ(b.TSET, 19.0f);
}

TEST_F(BasementMonthTest, TheDesignBinAndTheLastWeightedBinDecide) {
    month(2, 1);
    EXPECT_EQ(found, 1);
    EXPECT_FLOAT_EQ(rx(15), 3.1f);
    EXPECT_NEAR(rx(8), (ROOMDAT.QXBIN(3) + ROOMDAT.QLBIN2(3)), 1e-2f);
    EXPECT_EQ(ROOMDAT.QXBIN(4), 0.0f);  // weight 0.001: skipped
    // A month without a bin colder than the threshold.
    ROOMDAT.TBIN(3) = -4.0f;
    xfr[7] = 0.0f;
    month(3, 1);
    EXPECT_EQ(found, 0);
    EXPECT_FLOAT_EQ(rx(15), 4.1f);
    EXPECT_EQ(rx(8), 0.0f);
}

TEST_F(BasementMonthTest, MonthlySumsLandInTheirRecords) {
    month(2, 1);
    float heat = 0, main = 0, cool = 0;
    for (int k = 1; k <= 3; ++k) {
        heat += PAGBRK.FBIN(k) * ROOMDAT.QXBIN(k);
        main += PAGBRK.FBIN(k) * ROOMDAT.QLBIN2(k);
        cool += PAGBRK.FBIN(k) * ROOMDAT.QCBBIN(k);
    }
    EXPECT_GT(heat, 0.0f);  // held at 19 in the colder bins
    EXPECT_NEAR(rx(6), heat, 1e-2f);
    EXPECT_NEAR(rx(7), main, 1e-2f);
    EXPECT_NEAR(CALDAT.QGNCM2(2), cool, 1e-3f);
    EXPECT_NEAR(CALDAT.MONAC2(2), 0.4f, 1e-5f);
    EXPECT_NEAR(ROOMDAT.ZONET(25), 21.0f, 1e-4f);
    EXPECT_EQ(PARM.TBSMON(2), ROOMDAT.ZONET(26));
    EXPECT_GT(ROOMDAT.ZONET(26), 8.0f);
    EXPECT_NEAR(ROOMDAT.BsmSig(), 250.0f, 1e-3f);
    EXPECT_NEAR(ROOMDAT.BsmSsg(), 150.0f, 1e-3f);
    EXPECT_GT(ROOMDAT.BsmStl(), 0.0f);
    EXPECT_NEAR(CALDAT.QCOMPM(2, 11), 60 * (ROOMDAT.ZONET(26) - 8) + 30, 1e-2f);  // QVAR = QV1 x FAG
    for (int k = 12; k <= 17; ++k) EXPECT_EQ(CALDAT.QCOMPM(2, k), 0.0f);
    // BsmStl, BsmSig and BsmSsg are ZONET(32..34), at their bytes of ROOMDAT.
    auto at = [](const R4& field) {
        return reinterpret_cast<const unsigned char*>(&field) - reinterpret_cast<const unsigned char*>(&ROOMDAT);
    };
    EXPECT_EQ(at(ROOMDAT.BsmStl()), 1960324);
    EXPECT_EQ(at(ROOMDAT.BsmSsg()), 1960332);
    EXPECT_EQ(at(ROOMDAT.ZONET(1)), 1960200);
    EXPECT_EQ(at(ROOMDAT.basementHeater1(1)), 2172232);
    EXPECT_EQ(at(ROOMDAT.basementHeater2(1)), 2172328);
    EXPECT_EQ(at(ROOMDAT.QCBBIN(1)), 1961000);
    EXPECT_FLOAT_EQ(rx(17), b.GMAIN);
    EXPECT_FLOAT_EQ(rx(14), b.GWALL);
}

TEST_F(BasementMonthTest, TwoSupplementaryHeatersShareTheNeed) {
    month(2, 1);
    float need[4];
    for (int k = 1; k <= 3; ++k) need[k] = ROOMDAT.QXBIN(k);
    ASSERT_GT(need[3], 150.0f);
    RAWDAT.SUPPCT(4, 2) = 50.0f;
    ROOMDAT.SupCal(2, 1) = 200.0f;  // heater 1: 100 W this month
    RAWDAT.SUPPCT(5, 2) = 100.0f;
    ROOMDAT.SupCal(2, 2) = 50.0f;   // heater 2: 50 W
    month(2, 1);
    float h1 = 0, h2 = 0;
    for (int k = 1; k <= 3; ++k) {
        const float s1 = need[k] > 0.1f ? std::min(100.0f, need[k]) : 0.0f;
        const float s2 = need[k] > 0.1f ? std::min(need[k] - s1, 50.0f) : 0.0f;
        EXPECT_NEAR(ROOMDAT.QXBIN(k), need[k] - s1 - s2, 1e-2f) << k;
        h1 += PAGBRK.FBIN(k) * s1;
        h2 += PAGBRK.FBIN(k) * s2;
    }
    EXPECT_NEAR(ROOMDAT.basementHeater1(2), h1, 1e-3f);
    EXPECT_NEAR(ROOMDAT.basementHeater2(2), h2, 1e-3f);
    // RealXFR(8) keeps the need before the heaters.
    EXPECT_NEAR(rx(8), need[3] + ROOMDAT.QLBIN2(3), 1e-2f);
}

TEST_F(BasementMonthTest, JanuaryFixesTheShareFromItsSecondPass) {
    RAWDAT.GenDes(22) = 2;  // heated by a share of the central system
    xfr[3] = 0.25f;
    month(1, 1);
    EXPECT_TRUE(b.SHARED);
    EXPECT_FLOAT_EQ(b.SHARE, 0.25f);
    EXPECT_FLOAT_EQ(rx(15), 3.1f);
    xfr[15] = 5000.0f;  // house load at the design bin
    month(1, 2);
    // Basement held at 19 in the design bin (outdoors -6, main floors 21).
    const float Tb = 19.0f, GAIR = rx(12);
    const float need = (GAIR + b.GAG) * (Tb + 6) + (Tb - 8) * 60 + 30 - ((21 - Tb) * b.GMAIN + 150 + 250);
    EXPECT_NEAR(rx(4), need / 5000.0f, 1e-4f);
    EXPECT_EQ(b.SHARE, rx(4));
    // Later months carry it; a house load below 1 W stands for 1.0E9.
    month(2, 2);
    EXPECT_EQ(b.SHARE, rx(4));
    xfr[15] = 0.5f;
    month(1, 2);
    EXPECT_NEAR(rx(4), need / 1.0e9f, 1e-9f);
}

// Set far above the main floors, the basement would need more than the whole
// house load at the design bin (most of it passed up to the main floors):
// its share is the whole load, and in every bin it takes the house's load,
// not more than the heating system delivers.
TEST_F(BasementMonthTest, AShareIsAtMostTheWholeHouseLoad) {
    RAWDAT.GenDes(22) = 2;
    RAWDAT.TBSMNT = 30.0f;
    month(1, 1);
    xfr[15] = 500.0f;  // house load at the design bin
    month(1, 2);
    const float Tb = 30.0f, GAIR = rx(12);
    const float need = (GAIR + b.GAG) * (Tb + 6) + (Tb - 8) * 60 + 30 - ((21 - Tb) * b.GMAIN + 150 + 250);
    ASSERT_GT(need, 500.0f);
    EXPECT_EQ(rx(4), 1.0f);
    EXPECT_EQ(b.SHARE, 1.0f);
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(ROOMDAT.QXBIN(k), ROOMDAT.QHBIN(k), 0.5f) << k;
}

TEST_F(BasementMonthTest, CirculationCouplesTheMainFloorsAfterTheFirstPass) {
    HEATPM.FURFANY = 1;
    ROOMDAT.FANEM = 10.0f;
    CONDAT.HRSMON(1) = 744.0f;
    CONDAT.HRSMON(2) = 672.0f;
    month(1, 1);
    EXPECT_EQ(rx(17), b.GMAIN0);
    month(1, 2);
    EXPECT_NEAR(rx(17), b.GMAIN0 + 250 * 10 / 744.0f, 1e-4f);
    month(2, 1);
    EXPECT_NEAR(rx(17), b.GMAIN0 + 250 * 10 / 672.0f, 1e-4f);
    HEATPM.FURFANY = 2;
    init = 1;
    month(2, 1);
    EXPECT_EQ(rx(17), b.GMAIN0);
}

TEST_F(BasementMonthTest, ACooledBasementStoresItsCoolingLoad) {
    RAWCHR.AIRCON.assign("Y");
    RAWDAT.GenDes(19) = 1;
    xfr[0] = 12.0f;  // cooling set point below the floating temperature of the warm bin
    ROOMDAT.TBIN(1) = 30.0f;
    month(7, 1);
    EXPECT_TRUE(b.COOLED);
    EXPECT_GT(ROOMDAT.QCBBIN(1), 0.0f);
    EXPECT_NEAR(CALDAT.QGNCM2(7), 0.3f * ROOMDAT.QCBBIN(1) + 0.4f * ROOMDAT.QCBBIN(2) + 0.3f * ROOMDAT.QCBBIN(3), 1e-2f);
}

TEST_F(BasementMonthTest, RadiantEntriesAreSetUpWithTheirLimits) {
    RAWDAT.GenDes(62) = 2;
    RAWDAT.radiantPanelShare(6) = 40.0f;
    RAWDAT.radiantPanelTemperature(6) = 20.0f;
    RAWDAT.radiantPanelShare(5) = 0.01f;
    RAWDAT.radiantPanelTemperature(5) = 30.0f;
    month(2, 1);
    EXPECT_TRUE(b.RADFLR);
    EXPECT_FLOAT_EQ(b.TRAD6, 33.0f);
    EXPECT_FLOAT_EQ(b.FRAD6, 0.4f);
    EXPECT_FALSE(b.RADUP);  // 0.01 percent: off
}

}  // namespace
}  // namespace ovt
