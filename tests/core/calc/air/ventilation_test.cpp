/*
 * Checks heat-recovery ventilation, ventilator ducts and ventilation without recovery against
 * values worked out by hand. Each test adjusts the global records that SetUp filled, and most lay
 * out temperature bins before running the calculation for one month. Inputs and results share
 * those records, while fan heat and duct outlet temperature come back through reference arguments.
 * Bins must therefore be set before a run, and results read before the next run replaces them.
 */
#include "core/calc/air/ventilation.h"

#include <gtest/gtest.h>

#include <vector>

#include "../calc_fixture.h"
#include "core/records/hrvdat.h"
#include "core/records/pagbrk.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"

namespace ovt {
namespace {

// A ventilator of 50 L/s each way with a conductance of 60 W/K, 70 % at -10 C
// and 60 % at -25 C, 80 and 100 W of fan power, no pre-heater, no ducts;
// running all the time; the house at 21 C.
class VentilationTest : public testing::CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        HrvdatRecord& h = HRVDAT;
        h.HRVSUP = 50.0f;
        h.HRVEXH = 50.0f;
        h.HRVVLC = 60.0f;
        h.HRVEF1 = 70.0f;
        h.HRVEF2 = 60.0f;
        h.HRVT2 = -25.0f;
        h.HRVPW1 = 80.0f;
        h.HRVPW2 = 100.0f;
        h.HRVPRE = 0.0f;
        for (std::size_t d = 1; d <= 2; ++d) {
            // Zero length means no duct; the other duct values are already usable, so a test
            // switches a duct on by giving it a length.
            h.DCTLEN(d) = 0.0f;
            h.DCTDIA(d) = 152.4f;
            h.DCTSEAL(d) = 2;
            h.DCTKND(d) = 1;
            h.DCTRSI(d) = 0.7f;
            ROOMDAT.TDUCTM(1, d) = 15.0f;
        }
        RAWDAT.TMAIN = 21.0f;
        RAWDAT.GenDes(42) = 1;
        RAWDAT.GenDat(257) = 100.0f;
    }

    // Bins of January at these temperatures, sharing the hours equally.
    void bins(const std::vector<float>& temperatures) {
        // Entries past NBIN keep the values of an earlier, longer call, so NBIN must always match
        // the list.
        PAGBRK.NBIN = int32_t(temperatures.size());
        for (std::size_t i = 1; i <= temperatures.size(); ++i) {
            ROOMDAT.TBIN(i) = temperatures[i - 1];
            PAGBRK.FBIN(i) = 1.0f / float(temperatures.size());
            ROOMDAT.TINBIN(i) = 21.0f;
        }
    }

    float recover(int32_t m = 1) {
        // Starts at an impossible value, so a run that never writes the fan heat shows up.
        float fanHeat = -1.0f;
        HRVMOD(run_, m, 10.0f, fanHeat);
        return fanHeat;
    }

    VentilationRun run_;
};

TEST_F(VentilationTest, EfficiencyFallsBelowMinus10AndRisingEfficiencyIsCapped) {
    bins({0.0f, -20.0f, -25.0f, -40.0f});
    recover();
    // Without ducts or pre-heater the bin's sensible efficiency is the core's.
    EXPECT_NEAR(ROOMDAT.SEFBIN(1), 70.0f, 1e-3f);
    // The slope is (70 - 60) / 15 K, giving 63.33 % at -20 C; the same line continues past HRVT2,
    // down to 50 % at -40 C.
    EXPECT_NEAR(ROOMDAT.SEFBIN(2), 70.0f - 10.0f * 10.0f / 15.0f, 1e-3f);
    EXPECT_NEAR(ROOMDAT.SEFBIN(4), 70.0f - 30.0f * 10.0f / 15.0f, 1e-3f);

    HRVDAT.HRVEF2 = 90.0f;  // rising in the cold: capped at 90
    recover();
    EXPECT_NEAR(ROOMDAT.SEFBIN(2), 70.0f + 10.0f * 20.0f / 15.0f, 1e-3f);
    EXPECT_NEAR(ROOMDAT.SEFBIN(3), 90.0f, 1e-3f);
    EXPECT_NEAR(ROOMDAT.SEFBIN(4), 90.0f, 1e-3f);
}

TEST_F(VentilationTest, ConstantFanPowerAndTheHeatingSeasonShare) {
    // Equal to HRVPW1, so the power no longer depends on the bin's temperature.
    HRVDAT.HRVPW2 = 80.0f;
    bins({25.0f, 0.0f, -30.0f, -40.0f});
    const float fanHeat = recover();
    // 80 W in every bin; the bin at 25 C is outside the heating season.
    EXPECT_NEAR(HRVDAT.HRVKWH(1), 80.0f * 744.0f * 0.001f, 1e-3f);
    EXPECT_NEAR(ROOMDAT.VKWHC, 0.75f * 80.0f * 744.0f * 0.001f, 1e-3f);
    EXPECT_NEAR(ROOMDAT.VKWHO, 0.25f * 80.0f * 744.0f * 0.001f, 1e-3f);
    // Half of the 80 W counts as heat, weighted by the three heating bins of four: 30 W.
    EXPECT_NEAR(fanHeat, 0.75f * 40.0f, 1e-4f);
    EXPECT_NEAR(HRVDAT.HRVEFM(1), ROOMDAT.VEFSUM / ROOMDAT.VHRSUM, 1e-5f);
    EXPECT_FLOAT_EQ(ROOMDAT.VHRSUM, 0.75f);
}

TEST_F(VentilationTest, SchedulesLeaveBinsOut) {
    RAWDAT.GenDes(42) = 3;
    // The window runs from -20 to 10 C with both edges excluded, so only the bin at 0 C is
    // ventilated.
    RAWDAT.GenDat(44) = -20.0f;
    RAWDAT.GenDat(45) = 10.0f;
    bins({10.0f, 0.0f, -20.0f});
    recover();
    EXPECT_EQ(ROOMDAT.FANBIN(1), 0.0f) << "a bin at the window's upper edge is skipped";
    EXPECT_EQ(ROOMDAT.QVBIN(1), 0.0f);
    EXPECT_EQ(ROOMDAT.FANBIN(2), 1.0f);
    EXPECT_EQ(ROOMDAT.FANBIN(3), 0.0f);

    RAWDAT.GenDes(42) = 2;
    // Each month's percentage sits five words after the previous one: January at 257, February at
    // 262.
    RAWDAT.GenDat(257 + 5 * 1) = 0.0f;  // February runs 0 % of the time
    RAWDAT.GenDat(257) = 50.0f;
    bins({0.0f, -20.0f});
    recover(2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(ROOMDAT.QVBIN(i), 0.0f);
        EXPECT_EQ(ROOMDAT.FANBIN(i), 0.0f);
    }
    EXPECT_EQ(HRVDAT.HRVKWH(2), 0.0f);
    recover(1);
    EXPECT_EQ(ROOMDAT.FANBIN(1), 0.5f) << "January runs half the time";
}

TEST_F(VentilationTest, PreheaterWarmsTheAirToItsSetPoint) {
    HrvdatRecord& h = HRVDAT;
    h.HRVPRE = 1000.0f;
    // The rise of 100 W from HRVPW1 to HRVPW2, divided by 50 W/K, puts the set-point 2 K above
    // HRVT2.
    h.HRVPW1 = 50.0f;
    h.HRVPW2 = 150.0f;
    h.HRVVLC = 50.0f;
    bins({-30.0f});
    recover();
    // Set-point 100 / 50 - 25 = -23 C: 7 K x 50 W/K of pre-heat, 2 x 25 W of fans.
    EXPECT_NEAR(h.HRVKWH(1), (350.0f + 50.0f) * 744.0f * 0.001f, 1e-3f);
}

TEST_F(VentilationTest, OneBinWithBothDuctsByHand) {
    HrvdatRecord& h = HRVDAT;
    h.DCTLEN(1) = 3.0f;
    h.DCTLEN(2) = 3.0f;
    bins({-15.0f});
    const float fanHeat = recover();
    EXPECT_NEAR(ROOMDAT.QVBIN(1), 664.8468f, 2e-3f);
    EXPECT_NEAR(ROOMDAT.SEFBIN(1), 65.92853f, 1e-3f);
    // Agrees with the fan heat below: 63.75781 kWh over 744 h is 85.696 W, and half of that is
    // 42.848 W.
    EXPECT_NEAR(h.HRVKWH(1), 63.75781f, 1e-3f);
    EXPECT_NEAR(ROOMDAT.DCTQS, 32.63674f, 1e-3f);
    EXPECT_NEAR(ROOMDAT.DCTQE, 19.58851f, 1e-3f);
    EXPECT_NEAR(fanHeat, 42.84799f, 1e-3f);
}

TEST_F(VentilationTest, DuctWhoseLeakageTakesTheFlowGivesTheAmbient) {
    HrvdatRecord& h = HRVDAT;
    h.HRVSUP = 0.1f;
    h.DCTLEN(1) = 3.0f;
    h.DCTSEAL(1) = 3;
    float outlet = 0.0f;
    VentilatorDucts ducts;
    // The call with 0 must precede the call with 1, on the same ducts object; 15 C is the TDUCTM
    // from SetUp, not the -20 C passed in.
    DUCTHG(ducts, 0, 1, 0.0f, outlet, false);
    DUCTHG(ducts, 1, 1, -20.0f, outlet, false);
    EXPECT_FLOAT_EQ(outlet, 15.0f);
}

TEST_F(VentilationTest, VentilationWithoutRecovery) {
    HrvdatRecord& h = HRVDAT;
    h.HRVSUP = 30.0f;
    h.HRVEXH = 50.0f;
    h.HRVPW1 = 80.0f;
    bins({25.0f, 0.0f});
    float fanHeat = -1.0f;
    VNTBIN(run_, 1, 10.0f, fanHeat);
    // The 80 W divide as the flows do, 30 to 50: the 30 W reduce the bin's load, and the other 50
    // W, times the half of the month that needs heating, give fanHeat.
    EXPECT_FLOAT_EQ(ROOMDAT.FANHT, 30.0f);
    EXPECT_NEAR(ROOMDAT.QVBIN(2), 21.0f * 60.0f - 30.0f, 1e-3f);
    EXPECT_NEAR(fanHeat, 0.5f * 50.0f, 1e-4f);
    EXPECT_NEAR(h.HRVKWH(1), 80.0f * 744.0f * 0.001f, 1e-3f);
    EXPECT_NEAR(ROOMDAT.VKWHC, 40.0f * 744.0f * 0.001f, 1e-3f);
    EXPECT_FLOAT_EQ(ROOMDAT.VOPFRM, 1.0f);
}

}  // namespace
}  // namespace ovt
