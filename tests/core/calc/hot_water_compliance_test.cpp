// DHWCOMPLY: the stand-by loss of electric tanks in each unit system, the
// energy-factor thresholds of fuel-fired heaters, and when it complains.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/calc/equipment/equipment_functions.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/services/startup/startup_constants.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::testing {
namespace {

constexpr float kBtuPerWatt = 3.412141f;
constexpr float kLitresPerImperialGallon = 4.54609f;
constexpr float kUsPerImperialGallon = 1.20095f;

class HotWaterComplianceTest : public ::testing::Test {
protected:
    void SetUp() override {
        setStartupConstants();
        DEVICE.IODFLT(42) = 0;
    }
    void TearDown() override {
        CONDAT = condat_;
        DEVICE = device_;
    }

    struct Answer {
        bool complies;
        float loss, allowed;
    };
    Answer comply(int32_t fuel, int32_t equipment, float EF, float V, float R, int32_t units) {
        Answer a{false, -1.0f, -1.0f};
        a.complies = DHWCOMPLY(fuel, equipment, EF, V, R, units, a.loss, a.allowed) != 0;
        return a;
    }

    ScriptedMessageBoxes boxes;

private:
    CondatRecord condat_ = CONDAT;
    DeviceRecord device_ = DEVICE;
};

// 180 L: UA of EF 0.9 is 1.6949 W/K, 63.05 W against 65.79 W allowed; EF
// 0.88 gives 2.0801 W/K and 77.38 W; RSI 1.76 of added insulation on the
// 1.28 m tank (0.375 m across, 3.458 m2) brings it to 1.0104 W/K, 37.59 W.
TEST_F(HotWaterComplianceTest, ElectricTankStandbyLossInEachUnitSystem) {
    const float imperialV = 180.0f / kLitresPerImperialGallon;
    const float usV = imperialV * kUsPerImperialGallon;
    const struct {
        const char* name;
        float EF, V, R;
        int32_t units;
        bool complies;
        float loss, allowed;
    } cases[] = {
        {"metric, no insulation", 0.9f, 180.0f, 0.0f, 1, true, 63.05f, 65.79f},
        {"metric, too lossy", 0.88f, 180.0f, 0.0f, 1, false, 77.38f, 65.79f},
        {"metric, insulation added", 0.88f, 180.0f, 1.76f, 1, true, 37.59f, 65.79f},
        {"metric, insulation of 0.01 ignored", 0.88f, 180.0f, 0.01f, 1, false, 77.38f, 65.79f},
        {"imperial gallons and R-value", 0.88f, imperialV, 1.76f / 0.1761101f, 2, true,
         37.59f * kBtuPerWatt, 65.79f * kBtuPerWatt},
        {"US gallons", 0.9f, usV, 0.0f, 3, true, 63.05f * kBtuPerWatt, 65.79f * kBtuPerWatt},
        {"US gallons, too lossy", 0.88f, usV, 0.0f, 3, false, 77.38f * kBtuPerWatt, 65.79f * kBtuPerWatt},
    };
    for (const auto& c : cases) {
        const Answer a = comply(1, 2, c.EF, c.V, c.R, c.units);
        EXPECT_EQ(a.complies, c.complies) << c.name;
        EXPECT_NEAR(a.loss, c.loss, 0.002f * c.loss) << c.name;
        EXPECT_NEAR(a.allowed, c.allowed, 0.002f * c.allowed) << c.name;
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(HotWaterComplianceTest, TanklessElectricHeatersAndTinyTanksComply) {
    for (int32_t equipment : {4, 5}) {
        const Answer a = comply(1, equipment, 0.1f, 180.0f, 0.0f, 1);
        EXPECT_TRUE(a.complies) << equipment;
        EXPECT_EQ(a.loss, 0.0f);
        EXPECT_EQ(a.allowed, 0.0f);
    }
    const Answer tiny = comply(1, 2, 0.5f, 0.1f, 0.0f, 1);
    EXPECT_TRUE(tiny.complies);
    EXPECT_EQ(tiny.loss, 0.0f);
    EXPECT_EQ(tiny.allowed, 0.0f);
}

// A factor of 0 has no stand-by conductance to work with; a factor above 1
// (a heat-pump tank) gives a negative one that insulation does not change.
TEST_F(HotWaterComplianceTest, FactorsWithoutAConductance) {
    const Answer zero = comply(1, 2, 0.0f, 180.0f, 1.0f, 1);
    EXPECT_FALSE(zero.complies);
    EXPECT_EQ(zero.loss, 0.0f);
    const Answer heatPump = comply(1, 6, 1.901f, 180.0f, 1.0f, 1);
    EXPECT_TRUE(heatPump.complies);
    EXPECT_TRUE(std::isfinite(heatPump.loss));
    EXPECT_LT(heatPump.loss, 0.0f);
}

TEST_F(HotWaterComplianceTest, FuelFiredHeatersByTheirEnergyFactor) {
    const struct {
        int32_t fuel;
        float EF;
        bool complies;
    } cases[] = {
        {2, 0.58f, true},  {2, 0.579f, false}, {4, 0.58f, true}, {4, 0.579f, false},
        {3, 0.57f, true},  {3, 0.569f, false}, {5, 0.9f, false}, {6, 0.9f, false},
    };
    for (const auto& c : cases) {
        const Answer a = comply(c.fuel, 2, c.EF, 151.4f, 0.0f, 2);
        EXPECT_EQ(a.complies, c.complies) << c.fuel << " " << c.EF;
        EXPECT_EQ(a.loss, 0.0f);
        EXPECT_EQ(a.allowed, 0.0f);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(HotWaterComplianceTest, ValidGasHeatersRaiseNoBoxIllArgumentsDo) {
    for (int32_t equipment : {10, 11, 12}) comply(2, equipment, 0.62f, 151.4f, 0.0f, 1);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(comply(7, 2, 0.9f, 151.4f, 0.0f, 1).complies);
    EXPECT_FALSE(comply(2, 13, 0.9f, 151.4f, 0.0f, 1).complies);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_NE(boxes.shown()[0].text.find(" ill Arguments in Call to DHWCOMPLY   F"), std::string::npos);
}

}  // namespace
}  // namespace ovt::testing
