#include <gtest/gtest.h>

#include <cmath>

#include "core/calc/cooling/cooling.h"
#include "core/calc/cooling/unit_curves.h"

namespace ovt {
namespace {

// Hand values from the definitions: enthalpy with constant specific heats,
// the standard atmosphere, dry-air density from the ideal gas law.
TEST(MoistAirTest, PropertiesMatchHandValues) {
    EXPECT_FLOAT_EQ(HGVAP(20.0f), 2537.1f);
    EXPECT_FLOAT_EQ(HAIR(25.0f, 0.01f), 25150.0f + 25461.25f);
    EXPECT_FLOAT_EQ(HAIR(0.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(CPAIR(0.01f), 1024.05f);
    EXPECT_FLOAT_EQ(PATM(0.0f), 101325.0f);
    EXPECT_NEAR(PATM(1000.0f), 89874.52f, 0.5f);
    EXPECT_NEAR(PATM(2000.0f), 79495.12f, 0.5f);
    EXPECT_NEAR(PDRY(0.01f, 101325.0f), 99721.50f, 0.1f);
    EXPECT_NEAR(RHOAIR(20.0f, 0.01f, 0.0f), 1.185269f, 1e-5f);
    EXPECT_NEAR(RHOAIR(20.0f, 0.01f, 1000.0f), 1.051325f, 1e-5f);
}

TEST(MoistAirTest, PressureAboveTheStandardAtmosphereIsZeroNotANumber) {
    EXPECT_EQ(PATM(50000.0f), 0.0f);
    EXPECT_EQ(RHOAIR(20.0f, 0.01f, 50000.0f), 0.0f);
}

TEST(MoistAirTest, SaturationFitMatchesItsQuadratic) {
    EXPECT_FLOAT_EQ(saturationRatioFit(0.0f), 0.0042065f);
    EXPECT_NEAR(saturationRatioFit(10.0f), 0.007438f, 1e-7f);
    EXPECT_NEAR(saturationRatioFit(25.0f), 0.0203624f, 1e-7f);
}

TEST(MoistAirTest, HumidityFromWetAndDryBulb) {
    struct Case {
        float twb, tdb, W;
    };
    // Saturated air (wet bulb = dry bulb) has the saturation ratio of the
    // exponential fit; drier air has less.
    const Case cases[] = {
        {20.0f, 20.0f, 0.01511620f},
        {20.0f, 30.0f, 0.01095956f},
        {15.0f, 25.0f, 0.00678500f},
        {25.0f, 35.0f, 0.01636068f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(WFRWB(c.twb, c.tdb), c.W, 2e-7f) << c.twb << " " << c.tdb;
    }
}

TEST(AirConditionerCurvesTest, RunTimeFractionAndPartLoadFactor) {
    struct Case {
        int32_t k;
        float p, rtf, plf;
    };
    const Case cases[] = {
        {1, 1.0f, 1.0003223f, 0.9996778f},  // over 1 at full load: the curve is a model fit
        {1, 0.5f, 0.5461006f, 0.9155822f},
        {2, 1.0f, 1.0000846f, 0.9999155f},
        {2, 0.5f, 0.5256220f, 0.9512539f},
        {3, 1.0f, 1.0005657f, 0.9994346f},
        {3, 0.5f, 0.5632597f, 0.8876900f},
        {1, 0.0f, 0.0101858f, 0.0f},
        {7, 1.0f, 1.0003223f, 0.9996778f},  // an unknown set is the model's set 1
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(cooling::runTimeFraction(c.k, c.p), c.rtf, 1e-6f) << c.k << " " << c.p;
        EXPECT_NEAR(Plf_Heat_Pump(c.k, c.p), c.plf, 1e-6f) << c.k << " " << c.p;
    }
}

TEST(AirConditionerCurvesTest, PartLoadRatioCountsTheFanOnlyInModeOne) {
    EXPECT_FLOAT_EQ(PART_LOAD_RATIO(3000.0f, 6000.0f, -1000.0f, 1), 0.6f);
    EXPECT_FLOAT_EQ(PART_LOAD_RATIO(3000.0f, 6000.0f, -1000.0f, 0), 0.5f);
    EXPECT_FLOAT_EQ(PART_LOAD_RATIO(3000.0f, 6000.0f, -1000.0f, 2), 0.5f);
    // A fan that takes the whole capacity leaves nothing to share the load.
    EXPECT_EQ(PART_LOAD_RATIO(3000.0f, 1000.0f, -1000.0f, 1), 0.0f);
    EXPECT_EQ(PART_LOAD_RATIO(3000.0f, 0.0f, 0.0f, 0), 0.0f);
}

TEST(AirConditionerCurvesTest, GroundCoupledFactorsAtZeroWaterTemperatureAreTheirConstants) {
    EXPECT_FLOAT_EQ(cooling::groundCapacityFactor(1, 0.0f), 1.06396f);
    EXPECT_FLOAT_EQ(cooling::groundCopFactor(1, 0.0f), 1.17355f);
    EXPECT_FLOAT_EQ(cooling::groundCapacityFactor(2, 0.0f), 1.20963f);
    EXPECT_FLOAT_EQ(cooling::groundCopFactor(2, 0.0f), 1.55746f);
    // At 20 °C: 1.06396 - 0.1214 - 0.0177992 and 1.17355 - 0.3678 + 0.02601736.
    EXPECT_NEAR(cooling::groundCapacityFactor(1, 20.0f), 0.9247608f, 1e-6f);
    EXPECT_NEAR(cooling::groundCopFactor(1, 20.0f), 0.8317674f, 1e-6f);
}

TEST(AirConditionerCurvesTest, EnteringWaterLineRunsFromTheAnnualMeanToTwentyFive) {
    struct Case {
        float design, balance, annual;
    };
    const Case cases[] = {{30.0f, 15.0f, 6.0f}, {31.0f, 18.5f, 9.2f}, {30.0f, 35.0f, 6.0f}};
    for (const Case& c : cases) {
        const cooling::EnteringWater line = cooling::enteringWaterLine(c.design, c.balance, c.annual);
        EXPECT_NEAR(line.at(c.balance), c.annual, 1e-4f) << c.balance;
        EXPECT_NEAR(line.at(c.design), 25.0f, 1e-4f) << c.balance;
    }
    // Balance point and design temperature within 0.1 K: a difference of
    // 1 K stands in, e1 = 6 and e2 = 25, so EWT(t) = 19 t + 30.05 x 6 - 30 x 25.
    const cooling::EnteringWater close = cooling::enteringWaterLine(30.05f, 30.0f, 6.0f);
    EXPECT_NEAR(close.at(30.0f), 19.0f * 30.0f + 30.05f * 6.0f - 750.0f, 1e-3f);
    EXPECT_TRUE(std::isfinite(close.slope));
}

TEST(AirConditionerCurvesTest, AirCooledCurvesAtTheRatingPointAreNearOne) {
    // The curves are normalised at 19.4 °C (67 F) wet bulb and 35 °C (95 F).
    EXPECT_NEAR(cooling::airCooledCapacityFactor(19.4444f, 35.0f), 1.0f, 0.01f);
    EXPECT_NEAR(cooling::airCooledInputFactor(19.4444f, 35.0f), 1.0f, 0.01f);
    // The flow correction: 0.8 + 0.2 V / Vr.
    const float atRating = cooling::ACCAPF(1000.0f, 19.4444f, 35.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(cooling::ACCAPF(1000.0f, 19.4444f, 35.0f, 0.5f, 1.0f), atRating * 0.9f);
}

}  // namespace
}  // namespace ovt
