// Psychrometric functions: which fit serves each side of a range edge, the
// fits against published values, and the searches on the wet bulb.
#include "core/calc/psychro/psychrometrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr float kSeaLevel = 101325.0f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A value at a range edge and just across it: each must lie with its own fit
// (values of the two fits at the edge worked out in double precision), well
// inside the gap between the fits.
struct Edge {
    float at;
    double atEdge;      // the fit that owns the edge
    double acrossEdge;  // the fit on the other side
    float across;       // direction of the other side
};

void expectEdge(float (*fit)(const float&), const Edge& e) {
    const double tolerance = std::fabs(e.atEdge - e.acrossEdge) / 3.0;
    const float beyond = std::nextafter(e.at, e.across);
    EXPECT_NEAR(fit(e.at), e.atEdge, tolerance) << e.at;
    EXPECT_NEAR(fit(beyond), e.acrossEdge, tolerance) << beyond;
}

TEST(SaturationPressure, EachRangeEdgeBelongsToItsStatedFit) {
    const Edge edges[] = {
        {-40.0f, 12.849408, 12.8502, kInfinity},      {-20.0f, 103.2338, 103.25016, kInfinity},
        {0.0f, 610.86, 610.775, kInfinity},           {10.0f, 1226.961, 1226.9534, kInfinity},
        {20.0f, 2336.528, 2336.5182, kInfinity},      {30.0f, 4241.4198, 4241.4462, -kInfinity},
        {40.0f, 7375.023552, 7374.9336, -kInfinity},
    };
    // At 80 °C the two fits agree within what single precision resolves.
    for (const Edge& e : edges) expectEdge(PSYPSAT, e);
    EXPECT_EQ(PSYPSAT(0.0f), 610.86f);
}

TEST(SaturationPressure, ColdEndIsHeldAtMinus60) {
    EXPECT_EQ(PSYPSAT(-70.0f), PSYPSAT(-60.0f));
    EXPECT_NE(PSYPSAT(-59.0f), PSYPSAT(-60.0f));
    EXPECT_NEAR(PSYPSAT(-60.0f), 1.08, 0.03);  // over ice
}

TEST(SaturationTemperature, EachRangeEdgeBelongsToItsStatedFit) {
    const Edge edges[] = {
        {12.842f, -39.976424, -39.992197, kInfinity},   {103.25f, -20.007062, -19.990740, kInfinity},
        {610.8f, -0.0025586, 0.0056037, kInfinity},     {1227.0f, 10.003997, 10.004481, kInfinity},
        {2336.6f, 20.003513, 20.003689, kInfinity},     {4241.5f, 30.002810, 30.002717, -kInfinity},
        {7375.0f, 40.001353, 40.001847, -kInfinity},    {19920.0f, 60.012195, 60.000895, -kInfinity},
        {101330.0f, 100.012603, 99.999130, -kInfinity},
    };
    for (const Edge& e : edges) expectEdge(PSYTSAT, e);
}

// Saturation pressures of the steam tables, Pa.
TEST(SaturationPressure, FitsMatchPublishedValues) {
    const struct {
        float T;
        float P;
    } published[] = {{-40, 12.84f}, {-20, 103.26f}, {0.01f, 611.66f}, {10, 1228.1f}, {20, 2339.3f},
                     {30, 4246.0f},  {40, 7384.9f},  {60, 19946.0f},  {80, 47414.0f}, {100, 101418.0f}};
    for (const auto& p : published) EXPECT_NEAR(PSYPSAT(p.T), p.P, 0.002f * p.P) << p.T;
}

TEST(SaturationTemperature, IsCloseToButNotTheExactInverse) {
    int exact = 0;
    for (float T : {-50.0f, -30.0f, -10.0f, 5.0f, 15.0f, 25.0f, 35.0f, 50.0f, 70.0f, 90.0f}) {
        const float back = PSYTSAT(PSYPSAT(T));
        EXPECT_NEAR(back, T, 0.1f) << T;
        if (back == T) ++exact;
    }
    EXPECT_LT(exact, 3);
}

// Humidity ratios of saturated air at sea level (ASHRAE tables), within the
// accuracy of the pressure fits.
TEST(HumidityRatio, SaturatedAirMatchesPublishedValues) {
    const struct {
        float T;
        float W;
    } published[] = {{0, 0.003789f}, {10, 0.007661f}, {20, 0.014758f}, {30, 0.027329f}, {40, 0.049141f}};
    for (const auto& p : published) EXPECT_NEAR(PSYWRH(p.T, 1.0f, kSeaLevel), p.W, 0.01f * p.W) << p.T;
    EXPECT_NEAR(PSYWRH(20.0f, 0.5f, kSeaLevel), 0.00726f, 0.00005f);
}

TEST(HumidityRatio, VapourAtOrAboveTheTotalPressureTakesTheFloor) {
    EXPECT_EQ(PSYWRH(100.0f, 1.5f, kSeaLevel), 0.00001f);
    EXPECT_EQ(PSYWRH(25.0f, 1.0f, PSYPSAT(25.0f)), 0.00001f);
    EXPECT_EQ(PSYWRH(20.0f, -0.5f, kSeaLevel), 0.00001f);
    float TWB = 100.0f;
    EXPECT_EQ(PSYWTP(100.0f, TWB, kSeaLevel), 0.00001f);
}

TEST(DewPoint, OfSaturatedAirIsTheDryBulb) {
    for (float T : {-10.0f, 5.0f, 24.0f, 35.0f}) {
        EXPECT_NEAR(PSYTDP(PSYWRH(T, 1.0f, kSeaLevel), kSeaLevel), T, 0.05f) << T;
    }
}

TEST(WetBulbRatio, EqualBulbsGiveTheSaturationRatio) {
    for (float T : {-5.0f, 12.0f, 26.7f, 35.0f}) {
        float TWB = T;
        const float Ps = PSYPSAT(T);
        EXPECT_FLOAT_EQ(PSYWTP(T, TWB, kSeaLevel), 0.62198f * Ps / (kSeaLevel - Ps)) << T;
    }
}

TEST(WetBulbRatio, WetBulbAboveTheDryBulbIsMovedBelowIt) {
    for (float over : {0.005f, 3.0f}) {
        float TWB = 25.0f + over;
        float moved = 24.9f;
        EXPECT_FLOAT_EQ(PSYWTP(25.0f, TWB, kSeaLevel), PSYWTP(25.0f, moved, kSeaLevel));
        EXPECT_FLOAT_EQ(TWB, 24.9f);
    }
    // 35 °C dry bulb, 24 °C wet bulb: about 0.0144 (ASHRAE chart).
    float TWB = 24.0f;
    EXPECT_NEAR(PSYWTP(35.0f, TWB, kSeaLevel), 0.0144f, 0.0003f);
}

TEST(WetBulbSearch, SaturatedAirAnswersTheDryBulbAtOnce) {
    float W = PSYWRH(22.0f, 1.0f, kSeaLevel);
    EXPECT_EQ(PSYTWD(22.0f, W, kSeaLevel), 22.0f);
}

TEST(WetBulbSearch, FindsTheWetBulbOfTheRatio) {
    float W = 0.0144f;
    float found = PSYTWD(35.0f, W, kSeaLevel);
    EXPECT_NEAR(found, 24.0f, 0.3f);
    float check = found;
    EXPECT_NEAR(PSYWTP(35.0f, check, kSeaLevel), 0.0144f, 0.0144f * 0.00002f);
    float dry = 0.0f;
    PSYTWD(20.0f, dry, kSeaLevel);
    EXPECT_EQ(dry, 0.00001f);
}

struct State {
    float W, TWB, TDP;
};

State stateOf(float TDB, float W) {
    State s{W, 0.0f, 0.0f};
    PSYDBW(0, TDB, kSeaLevel, s.W, s.TWB, s.TDP);
    return s;
}

TEST(StateOfAir, WetBulbAndDewPointOfAState) {
    const State s = stateOf(35.0f, 0.0144f);
    EXPECT_NEAR(s.TWB, 24.0f, 0.3f);
    EXPECT_NEAR(s.W, 0.0144f, 0.0144f * 0.00002f);
    EXPECT_FLOAT_EQ(s.TDP, PSYTDP(s.W, kSeaLevel));
    EXPECT_LT(s.TDP, s.TWB);
    EXPECT_LT(s.TWB, 35.0f);
}

TEST(StateOfAir, SupersaturatedAirIsDriedUntilItsDewPointIsBelowTheDryBulb) {
    const float saturated = PSYWRH(20.0f, 1.0f, kSeaLevel);
    const State s = stateOf(20.0f, 2.0f * saturated);
    EXPECT_LE(s.W, saturated * 1.001f);
    EXPECT_GT(s.W, 0.81f * saturated);
    EXPECT_LE(s.TDP, 20.0f + 0.05f);
    EXPECT_NEAR(s.TWB, 20.0f, 0.5f);
}

TEST(StateOfAir, ResultDependsOnlyOnTheArguments) {
    const State a1 = stateOf(30.0f, 0.008f);
    const State aAfterA = stateOf(30.0f, 0.008f);
    const State bAfterA = stateOf(-5.0f, 0.0015f);
    const State bAfterB = stateOf(-5.0f, 0.0015f);
    const State aAfterB = stateOf(30.0f, 0.008f);
    for (const State& a : {aAfterA, aAfterB}) {
        EXPECT_EQ(a.TWB, a1.TWB);
        EXPECT_EQ(a.TDP, a1.TDP);
        EXPECT_EQ(a.W, a1.W);
    }
    EXPECT_EQ(bAfterA.TWB, bAfterB.TWB);
    EXPECT_EQ(bAfterA.TDP, bAfterB.TDP);
    EXPECT_EQ(bAfterA.W, bAfterB.W);
}

}  // namespace
