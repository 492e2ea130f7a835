// The set-up of the building heat balance on records the test fills: the
// heating plant sized in 500 W steps, the component conductances it keeps
// for the room and basement models, appliance gains, tank zones, the
// foundation conductance and the cooling set point without cooling.
#include <gtest/gtest.h>

#include <memory>

#include "core/calc/balance/building_balance.h"
#include "core/calc/foundation/foundation_fixture.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/foundation_kinds.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"

namespace ovt {
namespace {

using balance::BuildingBalance;

class BuildingSetUp : public testing::FoundationTest {
protected:
    void SetUp() override {
        RAWDAT.TMAIN = 21.0f;
        for (int m = 1; m <= 12; ++m) {
            PARM.TEFFM(m) = -5.0f;
            PARM.TMPMON(m) = -5.0f;
        }
    }

private:
    std::unique_ptr<HrvdatRecord> hrvdat_ = std::make_unique<HrvdatRecord>(HRVDAT);

public:
    ~BuildingSetUp() override { HRVDAT = *hrvdat_; }
};

TEST_F(BuildingSetUp, ThePlantIsSizedInHalfKilowattStepsUnlessAnAdequateCapacityIsEntered) {
    struct Case {
        float load, entered;
        int16_t sizedPlant;  // GenDes(71)
        float sizedW, furnace, fan;
    };
    // Sizing factor 1, fan mode 1, standard fan motor of 19.4 W per kW.
    const Case cases[] = {
        {0.0f, 0.0f, 1, 500.0f, 0.5f, 0.5f * 19.4f},         // no load still gets one step
        {1000.0f, 0.0f, 1, 1500.0f, 1.5f, 1.5f * 19.4f},     // an exact multiple moves up a step
        {1234.0f, 0.0f, 1, 1500.0f, 1.5f, 1.5f * 19.4f},
        {1499.0f, 0.0f, 1, 1500.0f, 1.5f, 1.5f * 19.4f},
        {1234.0f, 1.36f, 1, 1500.0f, 1.36f, 0.0f},           // above 90 % of 1.5 kW: kept, no fan sized
        {1234.0f, 1.35f, 1, 1500.0f, 1.5f, 1.5f * 19.4f},    // at 90 %: replaced
        {1234.0f, 9.0f, 2, 1500.0f, 1.5f, 1.5f * 19.4f},     // a sized plant ignores the entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.load << " W, entered " << c.entered);
        RAWDAT.GenDat(117) = 1.0f;
        RAWDAT.GenDes(71) = c.sizedPlant;
        RAWDAT.GenDes(122) = 1;
        RAWDAT.SHCAP() = c.entered;
        HEATPM.FURFANY = 1;
        HEATPM.QFFAN = 0.0f;
        ROOMDAT.TOTHL = c.load;
        BuildingBalance b;
        balance::buildingPlant(b);
        EXPECT_FLOAT_EQ(CALDAT.DSGNHL(), c.load);
        EXPECT_FLOAT_EQ(ROOMDAT.sizedCapacityW(), c.sizedW);
        EXPECT_FLOAT_EQ(RAWDAT.GenDat(56), c.sizedW * 0.001f);
        EXPECT_FLOAT_EQ(HEATPM.FURCAP, c.furnace);
        EXPECT_FLOAT_EQ(RAWDAT.SHCAP(), c.furnace);
        EXPECT_NEAR(HEATPM.QFFAN, c.fan, 1e-4f);
    }
}

TEST_F(BuildingSetUp, ASizedPlantSetsTheFansOfItsFanMode) {
    struct Case {
        int16_t mode, motor;  // HEATPM fan mode, GenDes(122)
        bool heatPump;
        float heatPumpFan;
        float furnaceFan, lowSpeed, heatPumpFanAfter, gainFan;
    };
    // 4 kW sized plant: P = 4 x 19.4 = 77.6 W, or 4 x 11.968 = 47.872 W.
    const Case cases[] = {
        {2, 1, false, 0.0f, 77.6f, 0.0f, 0.0f, 77.6f},          // continuous fan: counted as gain
        {3, 1, false, 0.0f, 77.6f, 77.6f * 0.8f, 0.0f, 0.0f},   // two-speed fan
        {3, 2, false, 0.0f, 47.872f, 47.872f * 0.510625f, 0.0f, 0.0f},
        {1, 1, true, 100.0f, 77.6f, 0.0f, 100.0f, 0.0f},        // the heat pump's fan is the stronger
        {1, 1, true, 50.0f, 77.6f, 0.0f, 77.6f, 0.0f},          // the heat pump's fan grows
        {0, 1, false, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},            // no fan
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " motor " << c.motor << " pump " << c.heatPump);
        RAWDAT.GenDat(117) = 1.0f;
        RAWDAT.GenDes(71) = 2;
        RAWDAT.GenDes(122) = c.motor;
        HEATPM.FURFANY = c.mode;
        HEATPM.QFFAN = 0.0f;
        HEATPM.QHPFAN = c.heatPumpFan;
        ROOMDAT.TOTHL = 3600.0f;
        BuildingBalance b;
        b.run.heatPump = c.heatPump;
        balance::buildingPlant(b);
        EXPECT_NEAR(HEATPM.QFFAN, c.furnaceFan, 1e-3f);
        EXPECT_NEAR(RAWDAT.GenDat(97), c.lowSpeed, 1e-3f);
        EXPECT_NEAR(HEATPM.QHPFAN, c.heatPumpFanAfter, 1e-3f);
        EXPECT_NEAR(b.run.furnaceFan, c.gainFan, 1e-3f);
        EXPECT_NEAR(b.run.foundationFan, c.gainFan, 1e-3f);
    }
}

TEST_F(BuildingSetUp, ComponentConductancesAppliancesAndTanksAreKeptForTheModels) {
    CONDAT.SECMON(1) = 2.6784f;
    for (int m = 2; m <= 12; ++m) CONDAT.SECMON(m) = 2.592f;
    CALDAT.ARNET(2) = 100.0f;  // walls RSI 2.5: 40 W/K
    CALDAT.RSITYP(2) = 2.5f;
    CALDAT.ARNET(3) = 4.0f;    // doors RSI 1: 4 W/K
    CALDAT.RSITYP(3) = 1.0f;
    CALDAT.ARNET(4) = 10.0f;   // exposed floor RSI 4.5 + 0.5: 2 W/K
    CALDAT.RSITYP(4) = 4.5f;
    // Appliances: wood 10 MJ/day on the main floors, gas 10 MJ/day in the
    // basement, oil elsewhere and two entries of fuels that add nothing.
    const struct {
        int16_t fuel, zone;
        float mjDay;
    } appliances[] = {{5, 1, 10.0f}, {2, 2, 10.0f}, {3, 3, 10.0f}, {0, 1, 10.0f}, {1, 1, 10.0f}};
    int a = 1;
    for (const auto& e : appliances) {
        RAWDAT.applianceSettings(1, a) = e.fuel;
        RAWDAT.applianceSettings(2, a) = e.zone;
        RAWDAT.APLMJD(a) = e.mjDay;
        ++a;
    }
    RAWDAT.DHWLOC(1) = 2;
    RAWDAT.DHWLOC(2) = 7;
    ROOMDAT.sizedCapacityW() = 1234.0f;  // left by an earlier run

    BuildingBalance b;
    balance::buildingComponentLosses(b);

    EXPECT_FLOAT_EQ(ROOMDAT.componentConductance(2), 40.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.componentConductance(3), 4.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.componentConductance(4), 2.0f);
    EXPECT_FLOAT_EQ(ROOMDAT.componentConductance(1), 0.0f) << "no ceiling area";
    EXPECT_FLOAT_EQ(b.run.Uw, 40.0f);
    EXPECT_FLOAT_EQ(b.run.Uo, 6.0f);
    EXPECT_NEAR(CALDAT.CMPMON(1, 3), 26.0f * 4.0f, 1e-3f);
    EXPECT_FLOAT_EQ(SUMMR1.QWINORI(1, 9), CALDAT.CMPANN(3)) << "the doors' annual loss";
    EXPECT_NEAR(CALDAT.CMPANN(3), 104.0f * (2.6784f + 11 * 2.592f), 1e-2f);
    EXPECT_NEAR(b.run.mainAppliances, 34.7222f, 1e-3f);
    EXPECT_NEAR(b.run.basementAppliances, 92.5926f, 1e-3f);
    EXPECT_EQ(b.tankZone[0], 26);
    EXPECT_EQ(b.tankZone[1], 31);
    EXPECT_FLOAT_EQ(ROOMDAT.sizedCapacityW(), 0.0f) << "the plant words are cleared before sizing";
}

TEST_F(BuildingSetUp, TheFoundationConductanceWeightsBasementsByTheirExposedShare) {
    struct Case {
        float net, gross;
        int16_t houseType;
        float expected;
    };
    // A basement of edge 10 W/K and factor 0.5, a walkout of 4 W/K.
    const Case cases[] = {
        {20.0f, 40.0f, 1, (5.0f + 4.0f) * 0.5f},
        {20.0f, 40.0f, 6, (10.0f + 4.0f) * 0.5f},  // the house type ignores the factor
        {20.0f, 0.0f, 1, 0.0f},                    // no gross area: no division
        {0.0f, 40.0f, 1, 0.0f},                    // no basement wall above grade
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.net << "/" << c.gross << " type " << c.houseType);
        CALDAT = CaldatRecord{};
        BSMT96.iFndatn(1, 1) = kBasement;
        BSMT96.rFndatn(1, 10) = 10.0f;
        BSMT96.rFndatn(1, 24) = 0.5f;
        BSMT96.iFndatn(2, 1) = kWalkoutBasement;
        BSMT96.rFndatn(2, 10) = 4.0f;
        BSMT96.rFndatn(2, 24) = 0.25f;
        CALDAT.ARNET(10) = c.net;
        CALDAT.ARGROS(10) = c.gross;
        ROOMDAT.foundationConductance() = 77.0f;
        BuildingBalance b;
        b.run.basementFactor = c.houseType != 6 && c.houseType != 8;
        balance::buildingComponentLosses(b);
        EXPECT_FLOAT_EQ(ROOMDAT.foundationConductance(), c.expected);
    }
}

TEST_F(BuildingSetUp, WithoutCoolingTheSetPointIsOutOfReachAndNoDesignMonthRuns) {
    RAWCHR.AIRCON.assign("N");
    ROOMDAT.NROOM = 0;
    COOLCM.COOLTS = 25.0f;
    COOLCM.ACFANL = 2;
    for (int m = 1; m <= 12; ++m) COOLCM.CLUAM(m) = -1.0f;
    RAWDAT.GenDes(12) = 7;
    BuildingBalance b;
    EXPECT_TRUE(balance::buildingCoolingDesign(b));
    EXPECT_FLOAT_EQ(b.run.coolingSetPoint, 99.0f);
    EXPECT_FALSE(b.coolingFan);
    EXPECT_FALSE(b.run.airConditioner);
    EXPECT_FLOAT_EQ(COOLCM.CLUAM(7), -1.0f) << "no cooling conductance without cooling";
}

}  // namespace
}  // namespace ovt
