// SPCE03 functions 3 to 6: the conversions both ways, their limits, and the
// tank energy factor by class, fuel and volume unit.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "core/calc/equipment/equipment_functions.h"
#include "core/records/device.h"

namespace {

// Function numbers as SPCE03 expects them in its first argument.
constexpr int32_t kFurnace = 3;
constexpr int32_t kHeatPump = 4;
constexpr int32_t kAirConditioner = 5;
constexpr int32_t kTank = 6;

// Runs a function on IntVal(1..4) and IntVal(9), RealVal(1); RealVal(2) and
// the rest of the arrays are watched for writes outside what is used.
struct FunctionCall {
    // Nine elements, because the volume unit is read from IntVal(9), which is index 8 here.
    std::array<int32_t, 9> intVal{};
    std::array<float, 4> realVal{};
};

FunctionCall run(int32_t function, std::array<int32_t, 4> first, int32_t unit, float x) {
    FunctionCall c;
    for (int k = 0; k < 4; ++k) c.intVal[k] = first[k];
    c.intVal[8] = unit;
    // The negative values mark elements that a function should leave alone; one that changes shows
    // a write to the wrong place.
    c.realVal = {x, -7.0f, -8.0f, -9.0f};
    SPCE03(function, c.intVal.data(), c.realVal.data());
    return c;
}

struct ConversionCase {
    const char* name;
    std::array<int32_t, 4> intVal;
    float x;
    float expected;
};

// For the functions that convert in place: the result replaces RealVal(1), and RealVal(2) must
// keep its marker. The tolerance of 0.005 allows for expected values rounded to a few decimals.
void expectCases(int32_t function, std::initializer_list<ConversionCase> cases) {
    for (const ConversionCase& c : cases) {
        const FunctionCall out = run(function, c.intVal, 0, c.x);
        EXPECT_NEAR(out.realVal[0], c.expected, 0.005f) << c.name;
        EXPECT_EQ(out.realVal[1], -7.0f) << c.name;
    }
}

// Direction 1 turns an annual efficiency into a steady-state one and direction 2 turns it back, as
// the gas pair 70 and 76.67 shows. The annual value may not exceed the steady-state one, so where
// the conversion would cross them the input is returned. Any other direction only limits the value
// to 0 to 100. Electric and wood heating skip even that limit, so 150 stays 150.
TEST(FurnaceEfficiency, ConvertsBothWaysWithinItsLimits) {
    expectCases(kFurnace, {
        // {fuel, equipment type, ignition class, direction}
        {"oil, annual to steady state", {3, 2, 1, 1}, 80.0f, 82.93f},
        {"gas: never below the annual value", {2, 2, 1, 1}, 90.0f, 90.0f},
        {"gas, annual to steady state", {2, 2, 1, 1}, 70.0f, 76.67f},
        {"gas, steady state to annual", {2, 2, 1, 2}, 76.67f, 70.0f},
        {"gas: never above the steady-state value", {2, 2, 1, 2}, 95.0f, 95.0f},
        {"gas, steady state to annual below 0", {2, 2, 1, 2}, 30.0f, 0.0f},
        {"propane, type 5", {4, 5, 1, 1}, 80.0f, 85.78f},
        {"gas, second class", {2, 2, 2, 1}, 80.0f, 81.11f},
        {"oil, second class type 1", {3, 1, 2, 1}, 80.0f, 81.74f},
        {"type and class limited to 6 and 2", {2, 9, 3, 1}, 80.0f, 80.0f},
        {"type and class limited to 1 and 1", {4, 0, 0, 1}, 80.0f, 80.0f},
        {"efficiency limited to 100", {2, 2, 1, 1}, 150.0f, 100.0f},
        {"no direction: limited only", {2, 2, 1, 3}, -4.0f, 0.0f},
        {"electric heating is not converted", {1, 2, 1, 1}, 150.0f, 150.0f},
        {"wood heating is not converted", {5, 2, 1, 1}, 80.0f, 80.0f},
    });
}

// The class 1 results lie on 0.376 * x + 0.78: 20 gives 8.3 and 0.3 gives 0.8928. Going back from
// 0.5 the line gives about -0.74, which is held to 0.3. Inputs are limited to 0.3 to 20 before
// they are converted.
TEST(HeatPumpRating, ClimateClassTwoHasItsOwnLine) {
    expectCases(kHeatPump, {
        // {direction, climate class}
        {"above 20 taken as 20", {1, 1}, 25.0f, 8.3f},
        {"class 2", {1, 2}, 10.0f, 3.928f},
        {"back to the rating", {2, 1}, 8.3f, 20.0f},
        {"class 2 back", {2, 2}, 3.928f, 10.0f},
        {"below 0.3 taken as 0.3", {1, 1}, 0.1f, 0.8928f},
        {"result held to 0.3", {2, 1}, 0.5f, 0.3f},
        {"no direction: limited", {3, 1}, 25.0f, 20.0f},
    });
}

// Same layout as the heat pump cases, but the climate class in the second element must make no
// difference.
TEST(AirConditionerRating, OneLineForEveryClimate) {
    expectCases(kAirConditioner, {
        {"rating to COP", {1, 1}, 13.0f, 2.923f},
        {"class 2 alike", {1, 2}, 13.0f, 2.923f},
        {"COP to rating", {2, 2}, 2.923f, 13.0f},
    });
}

struct TankCase {
    const char* name;
    int32_t fuel;
    int32_t tankClass;
    int32_t unit;
    float volume;
    float expected;
};

// Each class has a reference factor for a tank of 151.4 L, which is scaled by the ratio of a
// linear loss term at the actual volume to the same term at 151.4. For class 1 gas at 100 L that
// is 0.56 * 0.92064 / 0.87985, about 0.586, so a smaller tank rates higher. Classes outside 1 to 5
// fall back to 1.
TEST(TankEnergyFactor, ScalesTheReferenceFactorOfTheClass) {
    const float gas = 0.63f * (1.0f - 100.0f * 0.0007936f) / (0.63f * (1.0f - 151.4f * 0.0007936f));
    // Uses 500 L although the case enters 800, because the volume is capped before scaling.
    const float gasLarge = (1.0f - 500.0f * 0.0006173f) / (1.0f - 151.4f * 0.0006173f);
    const float oilSmall = (1.0f - 100.0f * 0.0004401f) / (1.0f - 151.4f * 0.0004401f);
    const TankCase cases[] = {
        {"reference tank, class 1", 1, 1, 1, 151.4f, 0.56f},
        {"smaller tank, class 1", 1, 1, 1, 100.0f, 0.56f * gas},
        {"class 0 taken as 1", 2, 0, 1, 100.0f, 0.56f * gas},
        {"class 6 taken as 1", 2, 6, 1, 100.0f, 0.56f * gas},
        {"class 3, volume above 500 L taken as 500", 2, 3, 1, 800.0f, 0.6f * gasLarge},
        {"class 5 does not depend on volume", 1, 5, 1, 40.0f, 0.82f},
        {"oil, reference tank", 3, 1, 1, 151.4f, 0.55f},
        {"oil, class 5", 3, 5, 1, 151.4f, 0.72f},
        {"oil, smaller tank", 3, 2, 1, 100.0f, 0.57f * oilSmall},
        {"imperial gallons", 1, 1, 2, 100.0f / 4.54609f, 0.56f * gas},
        {"US gallons", 1, 1, 3, 100.0f / 3.78541f, 0.56f * gas},
        {"other units are litres", 1, 1, 7, 100.0f, 0.56f * gas},
    };
    for (const TankCase& c : cases) {
        // Fuel and class go into the second and third elements here, not the first two as in the
        // rating functions.
        const FunctionCall out = run(kTank, {0, c.fuel, c.tankClass, 0}, c.unit, c.volume);
        EXPECT_NEAR(out.realVal[1], c.expected, 0.00005f) << c.name;
        // The energy factor is returned in RealVal(2), and the volume stays as entered even when
        // it was given in gallons.
        EXPECT_EQ(out.realVal[0], c.volume) << c.name;
        EXPECT_EQ(out.realVal[2], -8.0f) << c.name;
    }
    // At the reference volume the ratio is exactly 1, so the factor must come out without any
    // rounding.
    EXPECT_EQ(run(kTank, {0, 1, 1, 0}, 1, 151.4f).realVal[1], 0.56f);
}

// Numbers just outside the handled range, and a negative one, must return with the efficiency and
// the first integer untouched.
TEST(EquipmentFunctions, UnknownFunctionsChangeNothing) {
    for (int32_t function : {0, 7, -1}) {
        const FunctionCall out = run(function, {1, 2, 1, 1}, 1, 80.0f);
        EXPECT_EQ(out.realVal[0], 80.0f) << function;
        EXPECT_EQ(out.intVal[0], 1) << function;
    }
}

}  // namespace
