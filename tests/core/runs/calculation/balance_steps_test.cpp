// Steps of the monthly balance on values set by the test: the window
// conductance with night covers, the design heating capacity, and the attic
// ceilings' loss split into the balance terms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/calc/balance/balance_run.h"
#include "core/calc/calc_fixture.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/heatpm.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"

namespace ovt {
namespace {

using balance::BalanceRun;

// The steps work directly on shared records, so the fixture copies the six below when it is built
// and writes them back in its destructor, after the test body has ended. The copies live on the
// heap.
class BalanceSteps : public testing::CalcTest {
private:
    std::unique_ptr<RawdatRecord> rawdat_ = std::make_unique<RawdatRecord>(RAWDAT);
    std::unique_ptr<CaldatRecord> caldat_ = std::make_unique<CaldatRecord>(CALDAT);
    std::unique_ptr<HeatpmRecord> heatpm_ = std::make_unique<HeatpmRecord>(HEATPM);
    std::unique_ptr<Summr1Record> summr1_ = std::make_unique<Summr1Record>(SUMMR1);
    std::unique_ptr<CondatRecord> condat_ = std::make_unique<CondatRecord>(CONDAT);
    std::unique_ptr<ParmRecord> parm_ = std::make_unique<ParmRecord>(PARM);

public:
    ~BalanceSteps() override {
        RAWDAT = *rawdat_;
        CALDAT = *caldat_;
        HEATPM = *heatpm_;
        SUMMR1 = *summr1_;
        CONDAT = *condat_;
        PARM = *parm_;
    }
};

TEST_F(BalanceSteps, AWindowCoveredHalfTheDayLosesThroughBothResistances) {
    // Starts from an empty record, so the window set below is the only part with an area.
    CALDAT = CaldatRecord{};
    CALDAT.ARNET(18) = 2.0f;
    CALDAT.RSITYP(18) = 0.5f;
    // The cover adds its 0.5 to the window's own 0.5, so the covered hours see a resistance of
    // 1.0.
    CALDAT.WINCOV(1) = 0.5f;
    RAWDAT.TMAIN = 21.0f;
    // A sunset hour angle of half pi means a day of twelve hours, which leaves the window covered
    // for the other twelve.
    for (int m = 1; m <= 12; ++m) PARM.WSSET(m) = CONDAT.PI * 0.5f;
    balance::windowLosses();
    // Half the hours at A / 1.0, half at A / 0.5: 1.5 A.
    for (int m = 1; m <= 12; ++m) EXPECT_NEAR(CALDAT.QSUNX(m), 1.5f * 2.0f, 1e-5f);
    EXPECT_NEAR(CALDAT.CMPMON(1, 18), (21.0f - PARM.TEFFM(1)) * 3.0f, 1e-3f);
    // Were the conductance added to what the first run left, the value would now be 6.
    balance::windowLosses();
    EXPECT_NEAR(CALDAT.QSUNX(1), 3.0f, 1e-5f) << "a second run starts from no conductance";
}

TEST_F(BalanceSteps, TheDoorsAnnualLossGoesToTheDoorRowOfTheWindowTable) {
    CALDAT = CaldatRecord{};
    SUMMR1.QWINORI(1, 9) = 0.0f;
    RAWDAT.TMAIN = 21.0f;
    CALDAT.ARNET(3) = 4.0f;
    CALDAT.RSITYP(3) = 0.4f;
    for (int m = 1; m <= 12; ++m) {
        PARM.TEFFM(m) = 5.0f - m * 0.5f;
        // 30 days of 86400 s are 2.592 million seconds, so watts times this figure give MJ.
        CONDAT.SECMON(m) = 2.592f;
    }
    BalanceRun run;
    balance::aboveGradeLosses(run);
    float annual = 0.0f;  // the doors' conductance is 4.0 / 0.4 = 10 W/K
    // The differences run from 16.5 in January to 22 in December and add up to 231, so the year's
    // loss is 231 x 10 x 2.592 = 5987.5 MJ.
    for (int m = 1; m <= 12; ++m) annual += (21.0f - PARM.TEFFM(m)) * 10.0f * 2.592f;
    EXPECT_NEAR(CALDAT.CMPANN(3), annual, 1e-4f * annual);
    EXPECT_GT(SUMMR1.QWINORI(1, 9), 0.0f);
    EXPECT_FLOAT_EQ(SUMMR1.QWINORI(1, 9), CALDAT.CMPANN(3)) << "the doors' row of the house report";
}

TEST_F(BalanceSteps, TheDesignCapacityIsTheNextHalfKilowattAboveTheLoad) {
    struct Case {
        float load, entered, capacity, design;
    };
    // Sizing factor 1.0: the design capacity is the next multiple of 500 W
    // above the load; an entered capacity above 90 % of it stays.
    for (const Case c : {Case{12345.0f, 0.0f, 12.5f, 12.5f}, Case{12000.0f, 0.0f, 12.5f, 12.5f},
                         Case{12000.0f, 11.3f, 11.3f, 12.5f}, Case{12000.0f, 11.25f, 12.5f, 12.5f}}) {
        SCOPED_TRACE(c.load + c.entered);
        RAWDAT.GenDat(117) = 1.0f;
        RAWDAT.GenDes(71) = 1;
        RAWDAT.HTGCAP = c.entered;
        HEATPM.FURFANY = 1;
        ROOMDAT.TOTHL = c.load;
        BalanceRun run;
        balance::designCapacity(run);
        EXPECT_FLOAT_EQ(CALDAT.DSGNHL(), c.load);
        EXPECT_FLOAT_EQ(RAWDAT.GenDat(56), c.design);
        // The chosen capacity goes to both the entered value and the furnace's, while GenDat(56)
        // keeps the design figure even when a smaller entry stays.
        EXPECT_FLOAT_EQ(RAWDAT.HTGCAP, c.capacity);
        EXPECT_FLOAT_EQ(HEATPM.FURCAP, c.capacity);
    }
}

TEST_F(BalanceSteps, TheAtticTermsGiveTheAtticLossAtTheMonthlyMean) {
    CALDAT = CaldatRecord{};
    RAWDAT.TMAIN = 21.0f;
    RAWDAT.GenDat(4) = 100.0f;
    RAWDAT.GenDat(5) = 7.0f;
    RAWDAT.GenDat(6) = 0.45f;
    RAWDAT.GenDat(7) = 0.35f;
    RAWDAT.ATCROF() = 110.0f;
    RAWDAT.ATCGBL() = 12.0f;
    RAWDAT.ATCVOL() = 60.0f;
    RAWDAT.ATCACH() = 0.5f;
    RAWDAT.ABSVL2() = 0.84f;
    RAWDAT.GenDes(62) = 2;            // radiant panels, the first heating the ceiling
    RAWDAT.GenDat(319) = 30.0f;
    RAWDAT.GenDat(317) = 35.0f;
    RAWDAT.workValues34600(17) = 0.0f;  // no flat ceilings
    CALDAT.ARNET(1) = 100.0f;
    CALDAT.RSITYP(1) = 7.0f;
    for (int m = 1; m <= 12; ++m) ROOMDAT.FCOLD(m) = 0.5f;
    BalanceRun run;
    // The three steps share one BalanceRun and keep this order: the attic's coefficients, the
    // panels' share, then the losses. The two functions called in the loop read their terms from
    // that same run.
    balance::atticCoefficients(run);
    balance::radiantPanels(run);
    balance::aboveGradeLosses(run);
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        // The loss is written as a straight line in the month's mean temperature: a constant less
        // a slope times TMON. It has to agree with the loss that aboveGradeLosses stored for the
        // component.
        const float split = balance::atticCeilingConstant(run, m) - balance::atticCeilingPerDegree(run) * PARM.TMON(m);
        // The tolerance is a thousandth of the loss but never below 0.001, so a month with a loss
        // near zero is not held to an impossible precision.
        EXPECT_NEAR(split, CALDAT.CMPMON(m, 1), 1e-3f * std::max(1.0f, std::fabs(split)));
    }
    // Two sides that were both zero would agree as well; a January loss above July's shows that
    // the terms do carry the season.
    EXPECT_GT(CALDAT.CMPMON(1, 1), CALDAT.CMPMON(7, 1));
}

}  // namespace
}  // namespace ovt
