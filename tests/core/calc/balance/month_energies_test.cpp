// The month's fan and crankcase energies after its passes, shared by both
// balances: the heating fan by fan mode, the continuous cooling fan, and the
// crankcase heat with and without a heat pump that also cools.
#include <gtest/gtest.h>

#include <memory>

#include "core/calc/balance/balance_run.h"
#include "core/calc/foundation/foundation_fixture.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/pagbrk.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"

namespace ovt {
namespace {

class MonthEnergies : public testing::FoundationTest {
protected:
    // January, 744 h: half its hours in heating bins, 0.3 in floating bins
    // and 0.2 in cooling bins; the heating equipment reports 10 kWh of fan
    // energy and the air conditioner 4 kWh.
    void SetUp() override {
        CONDAT.HRSMON(1) = 744.0f;
        CONDAT.SECMON(1) = 2.6784f;
        PAGBRK.NBIN = 3;
        const float weights[] = {0.5f, 0.3f, 0.2f};
        const int states[] = {1, 3, 2};
        for (int i = 1; i <= 3; ++i) {
            PAGBRK.FBIN(i) = weights[i - 1];
            ROOMDAT.LDBIN(i) = states[i - 1];
        }
        ROOMDAT.FANEM = 10.0f;
        ROOMDAT.CLFANE = 4.0f;
        ROOMDAT.OFFFRM = 0.6f;
        ROOMDAT.CLRTFM = 0.1f;
        ROOMDAT.CLHRON = 100.0f;
        ROOMDAT.HPRUNF = 0.5f;
        ROOMDAT.HPSBEM = 2.0f;
        RAWDAT.GenDat(97) = 50.0f;
        COOLCM.ACFAN = 200.0f;
        COOLCM.ACSTBY = 50.0f;
        HEATPM.HPSTBY = 40.0f;
        run.furnaceFan = 100.0f;
    }

    balance::BalanceRun run;

private:
    std::unique_ptr<Fuelc01Record> fuelc_ = std::make_unique<Fuelc01Record>(FUELC01);
    std::unique_ptr<HrvdatRecord> hrvdat_ = std::make_unique<HrvdatRecord>(HRVDAT);

public:
    ~MonthEnergies() override {
        FUELC01 = *fuelc_;
        HRVDAT = *hrvdat_;
    }
};

TEST_F(MonthEnergies, HeatingFansBySpeedModeOutsideCoolingMonths) {
    struct Case {
        int16_t mode;
        float heating, floating, cooling;  // HTFANM(1); FANTB(2, 2) and FANTB(3, 2) added
    };
    // Two-speed: the low part 0.6 x 50 W x 0.744 = 22.32 kWh, spread over the
    // non-heating hours 0.3 : 0.2. Continuous: 100 W x 0.744 = 74.4 kWh, its
    // floating share and what the heating bins ran beyond the equipment's.
    const Case cases[] = {
        {3, 32.32f, 13.392f, 8.928f},
        {2, 74.4f, 0.3f * 74.4f + (74.4f * 0.5f - 10.0f), 0.2f * 74.4f},
        {1, 10.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SUMMR1.FANTB = {};
        HEATPM.FURFANY = c.mode;
        COOLCM.ACMON(1) = 0;
        balance::monthEnergies(run, 1);
        EXPECT_NEAR(HEATPM.HTFANM(1), c.heating, 1e-3f);
        EXPECT_NEAR(SUMMR1.FANTB(2, 2), c.floating, 1e-3f);
        EXPECT_NEAR(SUMMR1.FANTB(3, 2), c.cooling, 1e-3f);
        EXPECT_NEAR(SUMMR1.FANTB(1, 2), 10.0f, 1e-5f) << "the equipment's own fan energy";
        EXPECT_FLOAT_EQ(COOLCM.CLFANM(1), 0.0f) << "no cooling fan outside cooling months";
    }
}

TEST_F(MonthEnergies, CrankcaseHeatWithAndWithoutAHeatPumpThatCools) {
    struct Case {
        bool heatPump;
        int16_t pumpCools;     // ACFANM
        float pumpEnergy;      // HPENRG(1) from the equipment
        float crankcase, pumpAfter;
    };
    // Plain air conditioner: (744 - 100) h x 50 W. Heat pump that cools:
    // half of the hours it does not heat less the cooling hours, at 40 W,
    // doubled (and without its standby energy) when it hardly ran.
    const Case cases[] = {
        {false, 2, 0.0f, 644.0f * 0.05f, 0.0f},
        {true, 1, 5.0f, 136.0f * 0.04f, 7.0f},
        {true, 1, 0.05f, 2.0f * 136.0f * 0.04f, 0.05f},
        {true, 2, 5.0f, 644.0f * 0.05f, 7.0f},  // a heat pump that does not cool
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.heatPump << " " << c.pumpCools << " " << c.pumpEnergy);
        HEATPM.FURFANY = 1;
        COOLCM.ACMON(1) = 1;
        COOLCM.ACFANM = c.pumpCools;
        COOLCM.ACFANL = 1;
        COOLCM.CLETOT(1) = 0.0f;
        COOLCM.CLELEC(1) = 0.0f;
        HEATPM.HPENRG(1) = c.pumpEnergy;
        run.heatPump = c.heatPump;
        run.year.crankcase = 0.0f;
        balance::monthEnergies(run, 1);
        EXPECT_NEAR(run.year.crankcase, c.crankcase, 1e-3f);
        EXPECT_NEAR(FUELC01.DEVMON(7, 1), c.crankcase, 1e-3f) << "cooling electricity with the crankcase";
        EXPECT_NEAR(HEATPM.HPENRG(1), c.pumpAfter, 1e-4f);
    }
}

TEST_F(MonthEnergies, AContinuousCoolingFanIsSplitByTheBinStates) {
    COOLCM.ACMON(1) = 1;
    COOLCM.ACFANL = 2;
    struct Case {
        int16_t pumpCools, mode;
        float coolingFan, heatingColumn, floatingColumn;  // CLFANM(1); FANTB(1, 3), FANTB(2, 3)
    };
    // 200 W x 0.744 = 148.8 kWh. Air conditioner: the fan runs in every bin;
    // heat pump that cools, continuous heating fan: only the cooling bins'
    // share is the cooling fan's.
    const Case cases[] = {
        {2, 1, 148.8f, 74.4f, 0.3f * 148.8f + (0.2f * 148.8f - 4.0f)},
        {1, 2, 0.2f * 148.8f, 0.0f, 0.2f * 148.8f - 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pumpCools);
        SUMMR1.FANTB = {};
        COOLCM.ACFANM = c.pumpCools;
        HEATPM.FURFANY = c.mode;
        run.heatPump = c.pumpCools == 1;
        HEATPM.HPENRG(1) = 5.0f;
        balance::monthEnergies(run, 1);
        EXPECT_NEAR(COOLCM.CLFANM(1), c.coolingFan, 1e-3f);
        EXPECT_NEAR(SUMMR1.FANTB(1, 3), c.heatingColumn, 1e-3f);
        EXPECT_NEAR(SUMMR1.FANTB(2, 3), c.floatingColumn, 1e-3f);
    }
}

}  // namespace
}  // namespace ovt
