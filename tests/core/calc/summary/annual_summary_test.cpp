#include "core/calc/summary/annual_summary.h"

#include <gtest/gtest.h>

#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/dirwth.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "tests/core/calc/calc_fixture.h"

namespace ovt {
namespace {

// A detached house of 500 m3 and 250 m2 of envelope in 4500 degree-days,
// gas-heated (20000 kWh), with no credits, no PV and no fuel costs.
class AnnualSummaryTest : public testing::CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        PARM.DEGDAY = 4500.0f;
        PARM.TANNUAL() = 6.0f;
        RAWDAT.GenDes(1) = 1;
        RAWDAT.GenDes(155) = 0;
        RAWDAT.programMode() = 1;
        RAWDAT.HSEVOL = 500.0f;
        CALDAT.Sarea = 250.0f;
        RAWDAT.HTGTYP() = 2;
        RAWDAT.BLDAY = 24.0f;
        for (int k = 49; k <= 55; ++k) RAWDAT.GenDes(k) = 0;
        for (int k = 140; k <= 146; ++k) RAWDAT.GenDes(k) = 0;
        RAWDAT.GenDes(24) = RAWDAT.GenDes(25) = 0;
        for (int a = 1; a <= 12; ++a) RAWDAT.APLFUL(a) = 0;
        HEATPM = HeatpmRecord{};
        HEATPM.BKENRG(13) = 20000.0f;
        HRVDAT = HrvdatRecord{};
        COOLCM = CoolcmRecord{};
        SUMMR1.FANTB = {};
        for (int k = 1; k <= 22; ++k) SUMMR1.ENDUSE(k) = 0.0f;
        SUMMR1.DHWREF = 30000.0f;
        SUMMR1.DHWFUT = 0.0f;
        SUMMR1.DHWFC1() = 0;
        SUMMR1.DHWFC2() = 0;
        RETSCR.PVCNT = 0;
        FUELC01.FCFLdd = 0;
        DIRWTH.NUMREG = 10;
        RAWDAT.WTHREG = 1;
    }
    ~AnnualSummaryTest() override {
        PARM = parm_;
        FUELC01 = fuel_;
        RETSCR = retscr_;
        DIRWTH = dirwth_;
    }
    static void summary() {
        int32_t status = -1;
        FULSUM(status);
        EXPECT_EQ(status, 0);
    }

private:
    ParmRecord parm_ = PARM;
    Fuelc01Record fuel_ = FUELC01;
    RetscrRecord retscr_ = RETSCR;
    DirwthRecord dirwth_ = DIRWTH;
};

TEST_F(AnnualSummaryTest, TargetOfDetachedAndAttachedHouses) {
    // T = (500 / 2.5 + 40) x 4500 x 49 / 6000 = 8820, gas factor 4.5.
    summary();
    EXPECT_NEAR(SUMMR1.SPCTAR, 39690.0f, 0.05f);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(135), 0.0f);
    EXPECT_NEAR(SUMMR1.Z7KTAR, 39690.0f + 30000.0f, 0.05f);  // credits off
    RAWDAT.GenDes(1) = 2;  // attached, A/V 0.5: shape factor 0.775
    summary();
    EXPECT_NEAR(SUMMR1.SPCTAR, 39690.0f * 0.775f, 0.05f);
    CALDAT.Sarea = 500.0f;  // A/V 1.0: no reduction
    summary();
    EXPECT_NEAR(SUMMR1.SPCTAR, 39690.0f, 0.05f);
    RAWDAT.HSEVOL = 0.0f;  // no volume: factor 1, no division
    summary();
    EXPECT_NEAR(SUMMR1.SPCTAR, 40.0f * 4500.0f * 49.0f / 6000.0f * 4.5f, 0.01f);
}

TEST_F(AnnualSummaryTest, FuelFactorCases) {
    struct Case { int16_t type; float hp, backup, factor; };
    const Case cases[] = {{1, 0.0f, 20000.0f, 3.6f},  {2, 20000.0f, 20000.0f, 4.5f},
                          {2, 20001.0f, 20000.0f, 3.6f}, {5, 0.0f, 20000.0f, 4.8f}};
    for (const Case& c : cases) {
        RAWDAT.HTGTYP() = c.type;
        HEATPM.HPENRG(13) = c.hp;
        HEATPM.BKENRG(13) = c.backup;
        summary();
        EXPECT_NEAR(SUMMR1.SPCTAR, 8820.0f * c.factor, 0.05f) << c.type << " " << c.hp;
    }
}

TEST_F(AnnualSummaryTest, EndUsesReachTheFuelTablesWithWoodKinds) {
    RAWDAT.HTGTYP() = 5;  // wood furnace, kind 2
    RAWDAT.GenDes(157) = 2;
    SUMMR1.DHWFC1() = 5;  // wood hot water, kind outside 1..4 counts as 3
    FUELC01.DEVFUL(3) = 5;
    RAWDAT.GenDes(158) = 9;
    SUMMR1.ENDUSE(3) = 10000.0f;
    SUMMR1.DHWFC2() = 1;
    SUMMR1.ENDUSE(4) = 0.00001f;  // too small to count
    summary();
    const float heat = 20000.0f * 3.6f;
    EXPECT_FLOAT_EQ(SUMMR1.ENDUSE(2), heat);
    EXPECT_NEAR(SUMMR1.FULCON(5, 1), heat * 7.16538e-05f * 1.29787f, 1e-3f);
    EXPECT_NEAR(SUMMR1.FULCON(5, 3), 10000.0f * 7.16538e-05f, 1e-5f);
    EXPECT_FLOAT_EQ(SUMMR1.FULCON(1, 3), 0.0f);
    // Base loads 24 kWh a day: 365 x 24 x 3.6 MJ.
    EXPECT_NEAR(SUMMR1.ENDUSE(1), 31536.0f, 0.01f);
    EXPECT_NEAR(SUMMR1.FULCON(1, 4), 31536.0f * 0.2777777f, 0.05f);
    EXPECT_NEAR(SUMMR1.FULANN(5), SUMMR1.FULCON(5, 1) + SUMMR1.FULCON(5, 3), 1e-4f);
}

TEST_F(AnnualSummaryTest, GreenhouseGasByFuelAndAtRatingSixtyEight) {
    DIRWTH.NUMREG = 14;
    RAWDAT.WTHREG = 10;  // electricity factor 224.4
    summary();
    const float gasGJ = SUMMR1.FULANN(2) * 0.001f / 0.0268391f;
    EXPECT_NEAR(gasGJ, 72.0f, 1e-3f);
    EXPECT_NEAR(RAWDAT.GenDat(99), 72.0f * 50.3239f, 0.05f);
    EXPECT_NEAR(RAWDAT.GenDat(98), 31.536f * 224.4f, 0.05f);
    EXPECT_NEAR(RAWDAT.GenDat(103), RAWDAT.GenDat(98) + RAWDAT.GenDat(99), 0.01f);
    // At 68 the gas use rises by (1.6 R - C) / 1000 / 0.8 GJ.
    const float x = (1.6f * RAWDAT.GenDat(70) - RAWDAT.GenDat(69)) * 0.001f / 0.8f;
    EXPECT_NEAR(RAWDAT.GenDat(122), RAWDAT.GenDat(103) + x * 50.3239f, 0.5f);
    // A region beyond the table uses region 2.
    RAWDAT.WTHREG = 15;
    summary();
    EXPECT_NEAR(RAWDAT.GenDat(98), 31.536f * 150.6f, 0.05f);
}

TEST_F(AnnualSummaryTest, PhotovoltaicEnergyIsCappedAtTheBaseLoad) {
    RETSCR.PV_Type() = 1;
    RETSCR.PV_Slope() = 45.0f;
    RETSCR.PV_Azimuth() = 0.0f;
    RETSCR.PV_Area() = 40.0f;
    RETSCR.PV_Loss1() = 5.0f;
    RETSCR.PV_Loss2() = 2.0f;
    RETSCR.PV_Eff1() = 95.0f;
    RETSCR.PV_Eff2() = 98.0f;
    RETSCR.PV_RefEff = 15.0f;
    RETSCR.PV_NOCT = 45.0f;
    RETSCR.PV_TempCoef = 0.4f;
    RAWDAT.BLDAY = 10.0f;
    summary();
    float used = 0.0f;
    int capped = 0;
    for (int m = 1; m <= 12; ++m) {
        const float base = CONDAT.HRSMON(m) * 10.0f / 24.0f;
        const float pv = RETSCR.PVMON(m);
        if (pv > base) ++capped;
        used += std::min(pv, base);
        EXPECT_NEAR(FUELC01.DEVMON(5, m), base - std::min(pv, base), 1e-3f) << m;
    }
    ASSERT_GT(capped, 0);
    EXPECT_NEAR(RAWDAT.GenDat(144), used, 0.01f);
    EXPECT_NEAR(SUMMR1.ENDUSE(1), 10.0f * 1314.0f - used * 3.6f, 0.05f);
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_NE(boxTexts()[0].find("Jul"), std::string::npos) << boxTexts()[0];
    EXPECT_EQ(RAWDAT.GenDes(143), 2);
}

// The end uses of a heat pump's backup and of the supplementary heaters
// have the fuels of the house's own equipment: none where it has none,
// whatever house was summed before it.
TEST_F(AnnualSummaryTest, EndUsesOfEquipmentTheHouseLacksHaveNoFuel) {
    HEATPM.HPcap = 7.5f;
    HEATPM.BKTYPE = 3;
    RAWDAT.GenDes(24) = 1;
    RAWDAT.SUPFUL(1) = 5;
    RAWDAT.SUPEFF(1) = 60.0f;
    summary();
    ASSERT_EQ(SUMMR1.ENDFUL(8), 3);
    ASSERT_EQ(SUMMR1.ENDFUL(21), 5);
    HEATPM.HPcap = 0.0f;
    RAWDAT.GenDes(24) = 0;
    summary();
    EXPECT_EQ(SUMMR1.ENDFUL(8), 0);
    EXPECT_EQ(SUMMR1.ENDFUL(21), 0);
    EXPECT_EQ(SUMMR1.ENDFUL(2), 2) << "the furnace's gas";
}

TEST_F(AnnualSummaryTest, SupplementaryHeatersAppliancesAndCredits) {
    // Heater 1 electric at efficiency 0 (counted as 1 %), heater 2 wood with
    // a pilot of 2.4 MJ a day; its attached-zone share is added.
    RAWDAT.GenDes(24) = RAWDAT.GenDes(25) = 1;
    RAWDAT.SUPFUL(1) = 1;
    RAWDAT.SUPEFF(1) = 0.0f;
    RAWDAT.SUPPIL(1) = 0.0f;
    RAWDAT.SUPFUL(2) = 5;
    RAWDAT.SUPEFF(2) = 50.0f;
    RAWDAT.SUPPIL(2) = 2.4f;
    for (int m = 1; m <= 12; ++m) {
        ROOMDAT.SUPQM(m, 1) = 1.0f;
        ROOMDAT.SUPQM(m, 2) = 0.0f;
        ROOMDAT.SUPQMB(m, 1) = 100.0f;
        ROOMDAT.SUPQMB(m, 2) = 50.0f;
    }
    RAWDAT.APLFUL(1) = 2;  // a gas stove and a gas dryer
    RAWDAT.APLMJD(1) = 3.0f;
    RAWDAT.APLFUL(2) = 2;
    RAWDAT.APLMJD(2) = 1.0f;
    // Credits: lighting measures 1 and 5; credit 3 in unit 1, credit 6 in an
    // unknown unit (kWh).
    RAWDAT.GenDes(49) = 1;
    RAWDAT.GenDes(50) = RAWDAT.GenDes(54) = 1;
    RAWDAT.GenDes(142) = 1;
    RAWDAT.GenDat(130) = 2.0f;
    RAWDAT.GenDes(147) = 1;
    RAWDAT.GenDes(145) = 1;
    RAWDAT.GenDat(133) = 100.0f;
    RAWDAT.GenDes(148) = 7;
    summary();
    const float hoursJan = CONDAT.HRSMON(1);
    EXPECT_NEAR(FUELC01.DEVMON(8, 1), 1.0f / 0.01f * hoursJan * 0.0036f, 1e-3f);
    EXPECT_NEAR(FUELC01.DEVMON(9, 1), 150.0f / 0.5f * hoursJan * 0.0036f + hoursJan * 0.1f, 1e-3f);
    EXPECT_EQ(FUELC01.DEVFUL(9), 5);
    EXPECT_EQ(SUMMR1.ENDFUL(22), 5);
    EXPECT_NEAR(SUMMR1.ENDUSE(17), 4.0f * 365.0f, 1e-3f);
    EXPECT_NEAR(FUELC01.DEVMON(10, 1), hoursJan * 4.0f / 24.0f, 1e-3f);
    EXPECT_EQ(FUELC01.NDEV, 10);
    // Heaters count in space heating.
    EXPECT_NEAR(SUMMR1.SPCON, 72000.0f + FUELC01.DEVANN(8) + FUELC01.DEVANN(9), 0.05f);
    const float lighting = (110 + 17) * 3.6f;
    EXPECT_NEAR(RAWDAT.GenDat(48), lighting, 1e-3f);
    EXPECT_NEAR(RAWDAT.GenDat(135), (2.0f * 293.0711f + 100.0f) * 3.6f + lighting, 0.01f);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(130), 2.0f);  // the entered value stays
    EXPECT_NEAR(SUMMR1.Z7KTAR, RAWDAT.GenDat(135) + SUMMR1.SPCTAR + 30000.0f, 0.05f);
}

}  // namespace
}  // namespace ovt
