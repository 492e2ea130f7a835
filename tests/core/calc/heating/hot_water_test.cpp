#include "core/calc/heating/hot_water.h"

#include <gtest/gtest.h>

#include "core/records/fuelc.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "tests/core/calc/calc_fixture.h"

namespace ovt {
namespace {

class HotWaterTest : public testing::CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        PARM.TANNUAL() = 6.0f;
        PARM.WTHCSA() = 0.0f;
        RAWDAT.HORANN = 4000.0f;
        RAWDAT.DHWANN = 24000.0f;
        RAWDAT.DHWTMP() = 55.0f;
        RAWDAT.DHWOCC() = 3.0f;
        for (int s = 1; s <= 2; ++s) {
            RAWDAT.DHWIDX(s) = 0;
            RAWDAT.DHWEQP(s) = 0;
            RAWDAT.GenDat(7 + s) = 0.0f;
            RAWDAT.DHWPIL(s) = 0.0f;
        }
        for (int m = 1; m <= 12; ++m) {
            RAWDAT.DHWMON(1, m) = 5.0f;
            RAWDAT.DHWMON(3, m) = 2000.0f;
            RAWDAT.DHWMON(4, m) = 20.0f;
            RAWDAT.DHWMON(5, m) = 20.0f;
            PARM.HHOR(m) = 300.0f;
        }
    }
    ~HotWaterTest() override {
        PARM = parm_;
        FUELC01 = fuel_;
    }

    static void system(int s, int equipment, int fuel, float factor, float volume) {
        RAWDAT.DHWEQP(s) = int16_t(equipment);
        RAWDAT.DHWFUL(s) = int16_t(fuel);
        RAWDAT.DHWEF(s) = factor;
        RAWDAT.DHWVOL(s) = volume;
    }
    static void runYear() {
        for (int32_t m = 0; m <= 13; ++m) DHWSYS(m);
    }

private:
    ParmRecord parm_ = PARM;
    Fuelc01Record fuel_ = FUELC01;
};

TEST_F(HotWaterTest, GasTankMonthAgainstHandValues) {
    // Gas, equipment 2: loss fraction 0.314113; E = 0.55, no pilot:
    // u = 0.45, a = 0.257002, b = 0.308649, UA = b 15.2543 / E = 8.56049 W/K.
    system(1, 2, 2, 0.55f, 151.0f);
    DHWSYS(0);
    DHWSYS(1);
    // Tank loss (0.93 x 55 - 20) x UA x 31 x 0.0864 = 714.22 MJ; flue a x N = 514.00.
    EXPECT_NEAR(RAWDAT.GenDat(40), 714.22f, 0.05f);
    EXPECT_NEAR(FUELC01.DEVMON(4, 1), 2000.0f + 714.22f + 514.00f, 0.1f);
    EXPECT_FLOAT_EQ(FUELC01.DEVMON(3, 1), 0.0f);
    // Common heat ((-5 x 0.37 - 3.7) + 0.5 x 0.83) x 31 + G 31, G = 3.828571, plus T.
    EXPECT_NEAR(RAWDAT.DHWMON(6, 1), -40.4993f + 714.22f, 0.05f);
    // Reference (55 - 6) x 1.72 x 17082 / 45.5 for a fuel-fired system.
    EXPECT_NEAR(SUMMR1.DHWREF, 31641.12f, 0.5f);
    EXPECT_EQ(SUMMR1.DHWFC1(), 2);
    EXPECT_EQ(FUELC01.DEVFUL(3), 2);
}

TEST_F(HotWaterTest, OneSystemYearMovesItsEnergyIntoTheFirstColumn) {
    system(1, 5, 1, 1.2f, 0.0f);  // electric, no tank, type 5: N / E with E = 0.9999
    runYear();
    for (int m = 1; m <= 12; ++m) {
        EXPECT_NEAR(FUELC01.DEVMON(3, m), 2000.0f / 0.9999f, 0.01f) << m;
        EXPECT_FLOAT_EQ(FUELC01.DEVMON(4, m), 0.0f);
    }
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(40), 0.0f);  // no loss
    EXPECT_NEAR(SUMMR1.DHWFU1, 12 * 2000.0f / 0.9999f, 0.5f);
    EXPECT_FLOAT_EQ(SUMMR1.DHWFU2, 0.0f);
    EXPECT_FLOAT_EQ(SUMMR1.DHWFUT, SUMMR1.DHWFU1);
    EXPECT_FLOAT_EQ(SUMMR1.DHWEN1(), SUMMR1.DHWFU1);
    EXPECT_NEAR(RAWDAT.DHWEFF(1), 24000.0f * 100.0f / SUMMR1.DHWFU1, 1e-3f);
    EXPECT_NEAR(SUMMR1.DHWREF, 49.0f * 1.075f * 17082.0f / 45.5f, 0.5f);
}

TEST_F(HotWaterTest, ElectricTankWithoutTankLossTermUsesTheFactorLoss) {
    system(1, 2, 1, 0.8f, 0.0f);  // electric type 2 without a tank: T = (1 - E) N / E
    DHWSYS(0);
    DHWSYS(1);
    EXPECT_NEAR(RAWDAT.GenDat(40), 0.2f * 2000.0f / 0.8f, 0.01f);
    EXPECT_NEAR(FUELC01.DEVMON(4, 1), 2000.0f + 500.0f, 0.01f);
}

TEST_F(HotWaterTest, TwoSystemsShareTheLoadAndTheEfficiencies) {
    system(1, 5, 1, 0.9f, 0.0f);
    system(2, 5, 1, 0.5f, 0.0f);
    runYear();
    EXPECT_NEAR(FUELC01.DEVMON(3, 7), 1500.0f / 0.9f, 0.01f);
    EXPECT_NEAR(FUELC01.DEVMON(4, 7), 500.0f / 0.5f, 0.01f);
    EXPECT_NEAR(RAWDAT.DHWEFF(1), 90.0f, 1e-3f);
    EXPECT_NEAR(RAWDAT.DHWEFF(2), 50.0f, 1e-3f);
    EXPECT_NEAR(SUMMR1.DHWFUT, SUMMR1.DHWFU1 + SUMMR1.DHWFU2, 0.01f);
    EXPECT_NEAR(RAWDAT.DHWMON(6, 7) / RAWDAT.DHWMON(7, 7), 3.0f, 1e-4f);  // common heat 75 : 25
}

TEST_F(HotWaterTest, EdgeCases) {
    // No hot-water system: no reference energy, months do nothing.
    system(1, 1, 1, 0.9f, 0.0f);
    FUELC01.DEVMON(4, 1) = 77.0f;
    runYear();
    EXPECT_FLOAT_EQ(SUMMR1.DHWREF, 0.0f);
    EXPECT_FLOAT_EQ(FUELC01.DEVMON(4, 1), 77.0f);

    // A solar-assisted arrangement whose contribution exceeds the load: cut
    // to the load, net 0; no draw gives no solar share at all.
    RAWDAT.DHWIDX(1) = 2;
    RAWDAT.DHWIDX(2) = 1;
    system(2, 2, 5, 0.9f, 0.0f);
    system(1, 5, 1, 0.9f, 0.0f);
    RAWDAT.CSIARA() = 5.0f;
    PARM.WTHCSA() = 5000.0f;
    DHWSYS(0);
    DHWSYS(1);
    EXPECT_FLOAT_EQ(SUMMR1.DHWSLM(1), 2000.0f);
    EXPECT_FLOAT_EQ(FUELC01.DEVMON(4, 1), 0.0f);
    RAWDAT.DHWANN = 0.0f;
    DHWSYS(0);
    DHWSYS(1);
    EXPECT_FLOAT_EQ(SUMMR1.DHWSLM(1), 0.0f);
}

// Each set-up gives the fuel codes of the house's own systems, whatever the
// set-up before it gave: after a gas and an oil system, a house without hot
// water has no fuel for devices 3 and 4, which the costs would otherwise
// bill at the minimum charge of the fuels before.
TEST_F(HotWaterTest, TheSetUpGivesOnlyTheFuelsOfTheHousesOwnSystems) {
    struct Case {
        const char* house;
        int order1, order2;  // DHWIDX
        int equipment1, fuel1, equipment2, fuel2;
        int codes[2];  // DHWFC1, DHWFC2
    };
    const Case cases[] = {
        {"no hot-water system", 0, 0, 1, 7, 1, 7, {0, 0}},
        {"one electric system", 0, 0, 5, 1, 1, 7, {1, 0}},
        {"solar-assisted with a propane backup", 2, 1, 2, 4, 2, 6, {0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.house);
        RAWDAT.DHWIDX(1) = RAWDAT.DHWIDX(2) = 0;
        system(1, 2, 2, 0.55f, 151.0f);
        system(2, 2, 3, 0.55f, 151.0f);
        DHWSYS(0);
        ASSERT_EQ(SUMMR1.DHWFC1(), 2);
        ASSERT_EQ(SUMMR1.DHWFC2(), 3);
        RAWDAT.DHWIDX(1) = int16_t(c.order1);
        RAWDAT.DHWIDX(2) = int16_t(c.order2);
        system(1, c.equipment1, c.fuel1, 0.9f, 0.0f);
        system(2, c.equipment2, c.fuel2, 0.9f, 0.0f);
        DHWSYS(0);
        EXPECT_EQ(SUMMR1.DHWFC1(), c.codes[0]);
        EXPECT_EQ(SUMMR1.DHWFC2(), c.codes[1]);
        EXPECT_EQ(FUELC01.DEVFUL(3), c.codes[0]);
        EXPECT_EQ(FUELC01.DEVFUL(4), c.codes[1]);
    }
}

TEST_F(HotWaterTest, LowEnergyFactorIsReportedAndReplaced) {
    system(1, 5, 1, 0.05f, 0.0f);
    DHWSYS(0);
    DHWSYS(1);
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_NE(boxTexts()[0].find("0.0500"), std::string::npos) << boxTexts()[0];
    EXPECT_NEAR(FUELC01.DEVMON(4, 1), 2000.0f / 0.3f, 0.05f);
    DHWSYS(2);  // month 2 keeps the month-1 factor without a second message
    EXPECT_EQ(boxTexts().size(), 1u);
    EXPECT_NEAR(FUELC01.DEVMON(4, 2), 2000.0f / 0.3f, 0.05f);
}

}  // namespace
}  // namespace ovt
