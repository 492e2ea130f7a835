// The pieces of the rating runs that decide the ventilation: the critical
// month of the heating season, the target flow and its limits, and the fan
// power of the additional ventilation.
#include <gtest/gtest.h>

#include "core/runs/calculation/rating_runs.h"

namespace ovt {
namespace {

TEST(RatingRuns, TheCriticalMonthIsTheLowestOfTheSeason) {
    struct Case {
        float degreeDays;
        int lowMonth;    // the month given the lowest rate 0.10
        int tieMonth;    // a second month given 0.10 too (0 none)
        int expected;
    };
    // Every month else has 0.30. April is in the season from 3500 degree-days
    // on; October is not before it; on a tie the earlier month of the season
    // (October or November first) counts.
    for (const Case c : {Case{3500.0f, 4, 0, 4}, Case{3499.0f, 4, 0, 0}, Case{3499.0f, 3, 0, 3},
                         Case{4000.0f, 2, 11, 11}, Case{2000.0f, 1, 12, 12}, Case{2000.0f, 10, 0, 0}}) {
        SCOPED_TRACE(c.degreeDays * 100 + c.lowMonth);
        float rates[12];
        for (float& r : rates) r = 0.30f;
        rates[c.lowMonth - 1] = 0.10f;
        if (c.tieMonth > 0) rates[c.tieMonth - 1] = 0.10f;
        const CriticalMonth critical = criticalMonth(c.degreeDays, rates);
        if (c.expected == 0) {
            EXPECT_NE(critical.month, c.lowMonth);
            EXPECT_FLOAT_EQ(critical.rate, 0.30f);
        } else {
            EXPECT_EQ(critical.month, c.expected);
            EXPECT_FLOAT_EQ(critical.rate, 0.10f);
        }
    }
    float high[12];
    for (float& r : high) r = 150.0f;
    EXPECT_FLOAT_EQ(criticalMonth(4000.0f, high).rate, 99.0f) << "held within 0..99";
}

TEST(RatingRuns, TheTargetFlowIsHeldBetweenItsLimits) {
    struct Case {
        float target, volume, flow, rate;
        bool limited;
    };
    for (const Case c : {Case{0.3f, 500.0f, 41.6667f, 0.3f, false}, Case{0.3f, 1500.0f, 100.0f, 0.24f, true},
                         Case{0.3f, 200.0f, 25.0f, 0.45f, true}, Case{0.6f, 500.0f, 83.3333f, 0.6f, false}}) {
        SCOPED_TRACE(c.volume);
        const VentilationTarget t = ventilationTarget(c.target, c.volume);
        EXPECT_NEAR(t.flow, c.flow, 1e-3f);
        EXPECT_NEAR(t.rate, c.rate, 1e-5f);
        EXPECT_EQ(t.limited, c.limited);
    }
}

TEST(RatingRuns, AdditionalFanPower) {
    EXPECT_FLOAT_EQ(additionalFanPower(false, 20.0f), 40.0f);
    EXPECT_FLOAT_EQ(additionalFanPower(false, 30.0f), 45.0f);
    EXPECT_FLOAT_EQ(additionalFanPower(true, 20.0f), 40.0f);
    EXPECT_FLOAT_EQ(additionalFanPower(true, 30.0f), 60.0f);
}

TEST(RatingRuns, AVentilatorsPreheaterScalesWithTheNewFlow) {
    struct Case {
        float preheater, supply, first, second;
    };
    // Rated at 50 L/s with 30 W and 1030 W (a 1000 W pre-heater); the run
    // needs 25 L/s with 50 W of fans.
    for (const Case c : {Case{1000.0f, 50.0f, 15.0f, 515.0f}, Case{1.0f, 50.0f, 50.0f, 50.0f},
                         Case{1000.0f, 0.0f, 50.0f, 50.0f}}) {
        SCOPED_TRACE(c.preheater + c.supply);
        const VentilatorPowers p = ventilatorPowers(-25.0f, 30.0f, 1030.0f, c.preheater, c.supply, 25.0f, 50.0f);
        EXPECT_NEAR(p.first, c.first, 1e-3f);
        EXPECT_NEAR(p.second, c.second, 1e-2f);
    }
}

}  // namespace
}  // namespace ovt
