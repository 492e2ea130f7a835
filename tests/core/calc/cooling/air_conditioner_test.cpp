#include <gtest/gtest.h>

#include <string>

#include "core/calc/cooling/cooling.h"
#include "core/calc/cooling/unit_curves.h"
#include "core/calc/psychro/psychrometrics.h"
#include "core/records/coolcm.h"
#include "core/services/alerts/diagnostic_router.h"
#include "tests/core/calc/calc_fixture.h"

namespace ovt {
namespace {

constexpr const char* kNoApparatusDewPoint = "BYPASS_FACTOR_R : Sensible Heat Factor too high or too low";
constexpr const char* kNegativeBypass = "The Air Conditioner BYPASS FACTOR at rating conditions is too low (";
constexpr int32_t kTracedBin = 23;

// A 5.2 kW unit rated at 600 L/s with a sensible heat ratio of 0.75 (rated
// bypass factor 0.609), cooling a house at 24 °C on a 30 °C day.
class AirConditionerTest : public testing::CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        CoolcmRecord& c = COOLCM;
        c.ACCAPC = 5200.0f;
        c.ACSHRR = 0.75f;
        c.ACFLWR = 600.0f;
        c.ACFLOW = 600.0f;
        c.ACFAN = 465.0f;
        c.ACFANL = 0;
        c.COP = 3.0f;
    }

    struct Result {
        float wunused = -1.0f, win = 0.0f, qlat = -1.0f, cap = 0.0f, rtf = 0.0f, copx = 0.0f;
    };

    Result perform(float qsens, float qlatg, float wout, float minf, int32_t src = 0, float ewt = 0.0f,
                   int32_t dbg = 0) {
        Result r;
        const int32_t ibin = kTracedBin;
        ACPERF(ibin, dbg, tin, r.wunused, tout, r.win, qsens, qlatg, 0.0f, src, wout, kHfg, minf, r.qlat, r.cap,
               r.rtf, r.copx, ewt);
        return r;
    }

    // The passes of the moisture iteration, from its trace.
    int tracedPasses(float qsens, float qlatg, float wout, float minf, Result& r) {
        home.write("ROutStr.Ovt", "");
        resetDiagnosticRouter();
        r = perform(qsens, qlatg, wout, minf, 0, 0.0f, 1);
        resetDiagnosticRouter();
        const std::string log = home.read("ROutStr.Txt");
        int passes = 0;
        for (std::size_t at = log.find(" ACPERF pass"); at != std::string::npos; at = log.find(" ACPERF pass", at + 1)) {
            ++passes;
        }
        if (log.find(" ACPERF dry coil") != std::string::npos) ++passes;
        return passes;
    }

    float startingRatio() const { return PSYWRH(tin, 0.5f, 101325.0f); }

    static constexpr float kHfg = 2.45e6f;
    float tin = 24.0f;
    float tout = 30.0f;
};

TEST_F(AirConditionerTest, RatedBypassFactorAndItsTwoFailures) {
    struct Case {
        float shrr;
        int32_t ierr;
        const char* message;
    };
    const Case cases[] = {
        {0.75f, 0, nullptr},
        {0.5f, 214, kNoApparatusDewPoint},   // the line misses the saturation curve
        {0.9f, 214, kNegativeBypass},        // the coil would leave air below the dew point
    };
    for (const Case& c : cases) {
        boxes.clear();
        float bf = -9.0f;
        int32_t ierr = -1;
        BYPASS_FACTOR_R(0.5f, 10000.0f, c.shrr, bf, ierr);
        EXPECT_EQ(ierr, c.ierr) << c.shrr;
        if (c.message == nullptr) {
            EXPECT_TRUE(boxes.shown().empty());
            EXPECT_NEAR(bf, 0.09915f, 5e-4f) << "by hand from the rating line";
        } else {
            ASSERT_EQ(boxes.shown().size(), 1u) << c.shrr;
            EXPECT_NE(boxes.shown()[0].text.find(c.message), std::string::npos) << boxes.shown()[0].text;
        }
    }
    EXPECT_TRUE(shownBox("is too low (    -0.245 ).  Try reducing the Sensible heat ratio, or the indoor fan flow rate."));
}

TEST_F(AirConditionerTest, RatingFailuresGiveTheFailedRunTimeFraction) {
    struct Case {
        float capacity, flow, shrr;
        const char* message;
    };
    const Case cases[] = {
        {5200.0f, 600.0f, 0.5f, kNoApparatusDewPoint},
        {10000.0f, 500.0f, 0.9f, kNegativeBypass},
        {5200.0f, 0.0f, 0.75f, nullptr},  // no rated flow: a diagnostic only
    };
    for (const Case& c : cases) {
        boxes.clear();
        COOLCM.ACCAPC = c.capacity;
        COOLCM.ACFLWR = COOLCM.ACFLOW = c.flow;
        COOLCM.ACSHRR = c.shrr;
        // The indoor flow keeps 600 L/s where the rated flow is missing.
        if (c.flow == 0.0f) COOLCM.ACFLOW = 600.0f;
        EXPECT_EQ(perform(3000.0f, 100.0f, 0.012f, 0.05f).rtf, -234.0f) << c.shrr;
        EXPECT_EQ(boxes.shown().size(), c.message == nullptr ? 0u : 1u) << c.shrr;
        if (c.message != nullptr) {
            EXPECT_TRUE(shownBox(c.message)) << c.shrr;
        }
    }
    COOLCM.ACFLWR = 600.0f;
    COOLCM.ACFLOW = 0.0f;
    EXPECT_EQ(perform(3000.0f, 100.0f, 0.012f, 0.05f).rtf, -234.0f) << "no indoor air flow";
}

TEST_F(AirConditionerTest, SensibleHeatRatioOfADryAndAWetCoil) {
    const float he = HAIR(25.0f, 0.013f);
    float wl = 0.0f;
    // All the air bypassing the coil, or no capacity: nothing condenses.
    EXPECT_EQ(SENS_HEAT_RATIO(5000.0f, 0.6f, 25.0f, 0.0093f, 1.18f, 1.0f, wl), 1.0f);
    EXPECT_EQ(wl, 0.0093f);
    EXPECT_EQ(SENS_HEAT_RATIO(0.0f, 0.6f, 25.0f, 0.0093f, 1.18f, 0.2f, wl), 1.0f);
    // A wet coil: the leaving air is drier and carries less enthalpy than
    // the entering air by the capacity over the mass flow.
    const float shr = SENS_HEAT_RATIO(5000.0f, 0.6f, 25.0f, 0.013f, 1.18f, 0.2f, wl);
    EXPECT_NEAR(shr, 0.87493f, 1e-3f) << "by hand";
    EXPECT_NEAR(wl, 0.012653f, 1e-5f);
    // The same coil on drier air stays dry: its ratio comes out above 1.
    float dryLeaving = 0.0f;
    EXPECT_GT(SENS_HEAT_RATIO(5000.0f, 0.6f, 25.0f, 0.0093f, 1.18f, 0.2f, dryLeaving), 1.0f);
    EXPECT_NEAR((he - HAIR(25.0f, wl)) / (5000.0f / (1.18f * 0.6f)), 1.0f - shr, 1e-3f);
}

TEST_F(AirConditionerTest, ADryCoilEndsInTheFirstPassAtHalfSaturation) {
    // A coil rated all sensible has its apparatus dew point above the dew
    // point of the air its fan has warmed.
    COOLCM.ACSHRR = 1.0f;
    Result r;
    EXPECT_EQ(tracedPasses(500.0f, 100.0f, 0.012f, 0.05f, r), 1);
    EXPECT_EQ(r.win, startingRatio());
    EXPECT_EQ(r.qlat, 0.0f);
    EXPECT_EQ(r.wunused, 0.0f);
    EXPECT_NEAR(r.rtf, cooling::runTimeFraction(1, 500.0f / r.cap), 1e-5f);
}

TEST_F(AirConditionerTest, TheIterationStopsAtTheThirdSmallestStep) {
    // No moisture comes in and the unit is off: every step is the floor.
    Result r;
    EXPECT_EQ(tracedPasses(0.0f, 0.0f, 0.005f, 0.05f, r), 3);
    EXPECT_NEAR(r.win - startingRatio(), 3e-5f, 1e-7f);
    EXPECT_EQ(r.rtf, 0.0f);
}

TEST_F(AirConditionerTest, TheIterationStopsAfterThirtyPasses) {
    // Far more moisture than the coil can take: each pass raises the ratio
    // by almost the largest step, 0.001.
    Result r;
    EXPECT_EQ(tracedPasses(3000.0f, 1.0e6f, 0.0f, 0.0f, r), 30);
    EXPECT_GT(r.win - startingRatio(), 0.028f);
    EXPECT_LE(r.win - startingRatio(), 0.0300001f);
}

TEST_F(AirConditionerTest, FullLoadRunsThePartLoadCurveUnclamped) {
    const Result r = perform(50000.0f, 100.0f, 0.012f, 0.05f);
    EXPECT_FLOAT_EQ(r.rtf, 1.0003223f);
    EXPECT_GT(r.qlat, 0.0f);
    EXPECT_LT(r.win, 0.0135f);
}

TEST_F(AirConditionerTest, GroundCoupledSourcesAtZeroWaterTemperature) {
    struct Case {
        int32_t src;
        float capacityFactor, copFactor;
    };
    for (const Case& c : {Case{1, 1.06396f, 1.17355f}, Case{2, 1.20963f, 1.55746f}}) {
        const Result r = perform(3000.0f, 100.0f, 0.012f, 0.05f, c.src, 0.0f);
        EXPECT_FLOAT_EQ(r.cap, 5200.0f * c.capacityFactor) << c.src;
        EXPECT_FLOAT_EQ(r.copx, 3.0f * c.copFactor) << c.src;
    }
    // The air-cooled unit follows the outdoor temperature instead.
    const Result cool = perform(3000.0f, 100.0f, 0.012f, 0.05f);
    tout = 35.0f;
    const Result hot = perform(3000.0f, 100.0f, 0.012f, 0.05f);
    EXPECT_LT(hot.cap, cool.cap);
    EXPECT_LT(hot.copx, cool.copx);
}

// The earlier model, with the coil rated as the cooling set-up rates it.
class EarlierModelTest : public AirConditionerTest {
protected:
    void SetUp() override {
        AirConditionerTest::SetUp();
        CoolcmRecord& c = COOLCM;
        float flow = 0, cap = 0, shr = 0, bf = 0, fanh = 0, dhad = 0, mflow = 0;
        int32_t status = -1;
        COILRT(1.0f, 600.0f, 5200.0f, 0.75f, flow, 465.0f, cap, shr, bf, fanh, dhad, mflow, 0, status);
        ASSERT_EQ(status, 0);
        c.ACBPF = bf;
        c.ACDHAD = dhad;
        c.ACFANH = fanh;
        c.ACMFLW = mflow;
    }

    struct Old {
        float wunused = -1, wdry = 0, win = 0, shr = 0, shr2 = 0, qlat = 0, cap = 0, rtf = 0, copx = 0;
    };

    Old old(float qsens, float wfree) {
        Old o;
        ACPOLD(1, 0, tin, o.wunused, tout, o.wdry, o.win, o.shr, o.shr2, qsens, 100.0f, 0.0f, 0, 0.012f, kHfg,
               0.05f, wfree, o.qlat, o.cap, o.rtf, o.copx, 0.0f);
        return o;
    }
};

TEST_F(EarlierModelTest, DryAndWetCoil) {
    const Old dry = old(3000.0f, 0.005f);
    EXPECT_GT(dry.wdry, 0.005f);
    EXPECT_EQ(dry.win, 0.005f);
    EXPECT_EQ(dry.shr, 1.0f);
    EXPECT_EQ(dry.shr2, 1.0f);

    const Old wet = old(3000.0f, 0.015f);
    EXPECT_LE(wet.wdry, 0.015f);
    EXPECT_LT(wet.win, 0.015f) << "the coil takes moisture out";
    EXPECT_GT(wet.win, 0.0f);
    EXPECT_LT(wet.shr, 1.0f);
    EXPECT_EQ(wet.shr2, wet.shr);
    EXPECT_FLOAT_EQ(wet.qlat, (0.012f - wet.win) * 0.05f * kHfg + 100.0f);
    EXPECT_EQ(wet.wunused, 0.0f);
}

TEST_F(EarlierModelTest, TheRunTimeFractionIsClampedAtOne) {
    EXPECT_EQ(old(50000.0f, 0.015f).rtf, 1.0f);
    const Old part = old(1000.0f, 0.015f);
    EXPECT_GT(part.rtf, 0.0f);
    EXPECT_LT(part.rtf, 1.0f);
}

TEST(CoilRatingTest, CapacityAndSensibleRatioFollowTheFlowRatio) {
    struct Case {
        float ratio, shrr;
        int32_t status;
        float flow, cap, shr;
    };
    // cap = ratio^0.08755 x 5200, shr = ratio^0.401 x shrr.
    const Case cases[] = {
        {1.0f, 0.75f, 0, 600.0f, 5200.0f, 0.75f},
        {0.8f, 0.75f, 0, 480.0f, 5099.398f, 0.6858045f},
        {1.5f, 0.9f, 0, 900.0f, 5387.908f, 1.0f},          // the ratio is capped at 1
        {0.3f, 0.6f, 10520, 180.0f, 4679.779f, 0.3702345f},  // below 0.4: no rating
    };
    for (const Case& c : cases) {
        float flow = 0, cap = 0, shr = 0, bf = -9, fanh = 0, dhad = 0, mflow = 0;
        int32_t status = -1;
        COILRT(c.ratio, 600.0f, 5200.0f, c.shrr, flow, 465.0f, cap, shr, bf, fanh, dhad, mflow, 1, status);
        EXPECT_EQ(status, c.status) << c.ratio;
        EXPECT_FLOAT_EQ(flow, c.flow) << c.ratio;
        EXPECT_NEAR(cap, c.cap, 0.05f) << c.ratio;
        EXPECT_NEAR(shr, c.shr, 1e-5f) << c.ratio;
        if (c.status != 0) {
            EXPECT_EQ(bf, -9.0f) << "nothing rated";
            continue;
        }
        EXPECT_NEAR(mflow, 1.177f * c.flow * 0.001f, 1e-6f);
        EXPECT_NEAR(fanh, 465.0f / mflow, 0.01f);
        EXPECT_GT(dhad, 0.0f);
    }
}

TEST(CoilRatingTest, BypassFactorOfTheRating) {
    struct Case {
        float capr, shrr;
        int32_t fanmode;
        float bf;
    };
    // By hand from the rating line (see the air-conditioner model).
    const Case cases[] = {
        {3000.0f, 0.75f, 0, 0.70518f},
        {10000.0f, 0.75f, 0, 0.01628f},
        {10000.0f, 1.0f, 0, -0.58689f},
        {10000.0f, 0.75f, 1, -0.04610f},  // the fan's heat counted on the coil
    };
    for (const Case& c : cases) {
        float flow = 0, cap = 0, shr = 0, bf = 0, fanh = 0, dhad = 0, mflow = 0;
        int32_t status = -1;
        COILRT(1.0f, 500.0f, c.capr, c.shrr, flow, 387.5f, cap, shr, bf, fanh, dhad, mflow, c.fanmode, status);
        EXPECT_EQ(status, 0);
        EXPECT_NEAR(bf, c.bf, 2e-3f) << c.capr << " " << c.shrr << " " << c.fanmode;
    }
    // No flow: the mass flow keeps its floor.
    float flow = 0, cap = 0, shr = 0, bf = 0, fanh = 0, dhad = 0, mflow = 0;
    int32_t status = -1;
    COILRT(1.0f, 0.0f, 3000.0f, 0.75f, flow, 0.0f, cap, shr, bf, fanh, dhad, mflow, 0, status);
    EXPECT_EQ(mflow, 1e-5f);
}

}  // namespace
}  // namespace ovt
