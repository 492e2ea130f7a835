// The building heat balance end to end on the reference house: against the
// monthly balance on the same house, repeated runs, the outputs only it
// writes, and a model failure that must leave no results.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reference_house_fixture.h"
#include "core/calc/balance/building_balance.h"
#include "core/records/caldat.h"
#include "core/records/coolcm.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/records/device.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/format/format.h"

namespace ovt {
namespace {

class BuildingBalanceRun : public testing::ReferenceHouseTest {
protected:
    // One run of the calculation with the building heat balance.
    static int32_t calculateBuilding() {
        QEM005.QemInfo5.assign("Garage house");
        return calculate();
    }
};

float deliveredHeat() {
    float sum = 0.0f;
    for (int m = 1; m <= 12; ++m) sum += HEATPM.HTLODM(m);
    return sum;
}

template <typename Record>
bool sameBytes(const Record& a, const Record& b) {
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

TEST_F(BuildingBalanceRun, ItAgreesWithTheMonthlyBalanceAndFillsItsOwnOutputs) {
    ASSERT_EQ(calculate(), 1);
    const float monthlyLoss = CALDAT.ANNBAL(4);
    const float monthlyHeat = deliveredHeat();
    const float monthlyJanuary = CALDAT.TmHLR(1);

    ASSERT_EQ(calculateBuilding(), 1);
    EXPECT_EQ(RAWDAT.GenDes(61), 1);
    const float loss = CALDAT.ANNBAL(4);
    // Without cooling, a heat-recovery ventilator or a heat pump the two
    // set-ups give this house the same conductances and plant.
    EXPECT_NEAR(loss, monthlyLoss, 0.1f * monthlyLoss);
    EXPECT_NEAR(deliveredHeat(), monthlyHeat, 0.15f * monthlyHeat);
    EXPECT_NEAR(CALDAT.TmHLR(1), monthlyJanuary, 0.1f * monthlyJanuary);

    // The conductances kept for the room and basement models.
    EXPECT_NEAR(ROOMDAT.componentConductance(2), CALDAT.ARNET(2) / CALDAT.RSITYP(2), 1e-3f);
    EXPECT_FLOAT_EQ(ROOMDAT.componentConductance(1), RAWDAT.AtticC(5));
    EXPECT_FLOAT_EQ(ROOMDAT.foundationConductance(), 0.0f) << "the basement has no edge conductance entered";
    EXPECT_FLOAT_EQ(ROOMDAT.sizedCapacityW(), RAWDAT.GenDat(56) * 1000.0f);
    EXPECT_FLOAT_EQ(SUMMR1.QWINORI(1, 9), CALDAT.CMPANN(3));

    // A heated month fills the utilisation rows and its balance temperature.
    for (int r : {2, 3, 4, 8, 9}) {
        SCOPED_TRACE(r);
        EXPECT_GT(SUMMR1.MONTAB(r, 1), 0.0f);
    }
    EXPECT_LT(SUMMR1.MONTAB(9, 1), RAWDAT.TMAIN) << "the balance temperature lies below the set point";
    EXPECT_GT(SUMMR1.MONTAB(1, 1), PARM.TMPMON(1)) << "the attic is warmer than the outdoor air";
}

TEST_F(BuildingBalanceRun, ARepeatedRunGivesTheSameRecords) {
    ASSERT_EQ(calculateBuilding(), 1);
    const auto caldat = std::make_unique<CaldatRecord>(CALDAT);
    const auto heatpm = std::make_unique<HeatpmRecord>(HEATPM);
    const auto coolcm = std::make_unique<CoolcmRecord>(COOLCM);
    const auto summr1 = std::make_unique<Summr1Record>(SUMMR1);
    const auto hrvdat = std::make_unique<HrvdatRecord>(HRVDAT);
    ASSERT_EQ(calculateBuilding(), 1);
    EXPECT_TRUE(sameBytes(*caldat, CALDAT));
    EXPECT_TRUE(sameBytes(*heatpm, HEATPM));
    EXPECT_TRUE(sameBytes(*coolcm, COOLCM));
    EXPECT_TRUE(sameBytes(*summr1, SUMMR1));
    EXPECT_TRUE(sameBytes(*hrvdat, HRVDAT));
}

TEST_F(BuildingBalanceRun, JanuaryRunsEveryPassAndOtherMonthsStopWhenTheHeatSettles) {
    ASSERT_EQ(calculateBuilding(), 1);
    balance::BuildingBalance b;
    b.run.building = true;
    ASSERT_TRUE(balance::buildingBalanceSetUp(b));
    int settled = 0, unheated = 0;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        ASSERT_TRUE(balance::monthBalance(b.run, m));
        const int passes = b.run.passes[m - 1];
        if (CALDAT.AUXHT(m) <= 0.1f) {
            EXPECT_EQ(passes, 1) << "a month without auxiliary heat ends after its first pass";
            EXPECT_FLOAT_EQ(HEATPM.HTLODM(m), 0.0f);
            ++unheated;
        } else if (m == 1) {
            EXPECT_EQ(passes, 8) << "January never stops early";
        } else {
            EXPECT_GE(passes, 2) << "a settled month compares two passes";
            if (passes < 8) ++settled;
        }
    }
    EXPECT_GE(settled, 3);
    EXPECT_GE(unheated, 1) << "the summer needs no heat";
}

TEST_F(BuildingBalanceRun, AHouseWithoutConductanceHasTheDefaultBalanceTemperature) {
    ASSERT_EQ(calculateBuilding(), 1);
    balance::BuildingBalance b;
    b.run.building = true;
    ASSERT_TRUE(balance::buildingBalanceSetUp(b));
    // A month without heat, whose balance temperature the heating
    // equipment does not refine.
    int m = 1;
    for (; m <= 12; ++m) {
        ASSERT_TRUE(balance::monthBalance(b.run, m));
        if (CALDAT.AUXHT(m) <= 0.1f) break;
    }
    ASSERT_LE(m, 12);
    EXPECT_FLOAT_EQ(SUMMR1.TBALM(m), CALDAT.YUCON(1, m) / CALDAT.YUCON(2, m));
    // No window, wall, other or attic conductance: no balance to divide.
    CALDAT.QSUNX(m) = 0.0f;
    b.run.Uw = b.run.Uo = 0.0f;
    b.run.attic.present = false;
    ASSERT_TRUE(balance::monthBalance(b.run, m));
    EXPECT_FLOAT_EQ(CALDAT.YUCON(2, m), 0.0f);
    EXPECT_FLOAT_EQ(SUMMR1.TBALM(m), 18.0f);
}

TEST_F(BuildingBalanceRun, AnAirConditionerRunsTheDesignCoolingMonth) {
    RAWCHR.AIRCON.assign("Y");
    COOLCM.COOLTS = 25.0f;
    ASSERT_EQ(calculateBuilding(), 1);
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_NEAR(COOLCM.CLUAM(m),
                    CALDAT.UAWIN(m) + ROOMDAT.componentConductance(1) + ROOMDAT.componentConductance(2) +
                        ROOMDAT.componentConductance(3) + ROOMDAT.componentConductance(4),
                    1e-3f * COOLCM.CLUAM(m));
    }
    balance::BuildingBalance b;
    ASSERT_TRUE(balance::buildingStart(b));
    balance::buildingComponentLosses(b);
    ASSERT_TRUE(balance::buildingCoolingDesign(b));
    EXPECT_FLOAT_EQ(b.run.coolingSetPoint, 25.0f);
    EXPECT_TRUE(b.run.airConditioner);
}

TEST_F(BuildingBalanceRun, TheYearsSumsBecomeItsAnnualElements) {
    ASSERT_EQ(calculateBuilding(), 1);
    struct Case {
        bool heatPump;
        float delivered, pumpEnergy;
        float efficiency, pumpRatio;  // RAWDAT 47310 without a heat pump; HEATPM ratio 13 with one
    };
    // Energy E = auxiliary 10 + fans 5 + main heating 50 (+ 0.00001).
    const Case cases[] = {
        {false, 50.0f, 0.0f, 50.0f / 65.0f, 0.0f},
        {false, 100.0f, 0.0f, 1.0f, 0.0f},  // at most 1
        {true, 100.0f, 20.0f, 0.0f, 100.0f / 85.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.heatPump << " " << c.delivered);
        balance::BalanceRun run;
        run.heatPump = c.heatPump;
        run.year.hours = 8760.0f;
        run.year.delivered = c.delivered;
        run.year.auxiliary = 10.0f;
        run.year.equipmentFans = 5.0f;
        run.year.mainHeating = 50.0f;
        run.year.heatPump = c.pumpEnergy;
        run.year.achHours = 0.3f * 8760.0f;
        run.year.efficiencyWeight = 3.0f;  // no bin weight: the divisor is 0.001
        run.year.ventilationHours = 876.0f;
        RAWDAT.values47310(1) = 0.0f;
        HEATPM.heatingRatio(13) = 0.0f;
        balance::annualResults(run);
        if (c.heatPump) {
            EXPECT_NEAR(HEATPM.heatingRatio(13), c.pumpRatio, 1e-5f);
            EXPECT_FLOAT_EQ(HEATPM.HPENRG(13), c.pumpEnergy);
        } else {
            EXPECT_NEAR(RAWDAT.values47310(1), c.efficiency, 1e-5f);
        }
        EXPECT_FLOAT_EQ(HEATPM.BKENRG(13), 50.0f);
        EXPECT_NEAR(CALDAT.MONACH(13), 0.3f, 1e-6f) << "over the 8760 hours of every year";
        EXPECT_NEAR(HRVDAT.HRVEFM(13), 3000.0f, 1e-2f);
        EXPECT_NEAR(HRVDAT.ventilationShare(), 10.0f, 1e-4f) << "percent of the year";
    }
}

TEST_F(BuildingBalanceRun, CrawlSpaceWindowSharesNeedACrawlSpaceConductance) {
    ASSERT_EQ(calculateBuilding(), 1);
    for (int j = 1; j <= 8; ++j) SUMMR1.QWINORI(3, j) = 7.0f;
    RAWDAT.GenDat(42) = 500.0f;  // a crawl-space loss without conductance to share it by
    RAWDAT.GenDat(19) = 0.0f;
    balance::BalanceRun run;
    balance::annualResults(run);
    for (int j = 1; j <= 8; ++j) EXPECT_FLOAT_EQ(SUMMR1.QWINORI(3, j), 7.0f) << j;
    RAWDAT.GenDat(42) = 500.0f;
    RAWDAT.GenDat(19) = 2.0f;
    balance::annualResults(run);
    for (int j = 1; j <= 8; ++j) EXPECT_FLOAT_EQ(SUMMR1.QWINORI(3, j), 0.0f) << "no window in the crawl space";
    EXPECT_TRUE(std::isfinite(CALDAT.ANNBAL(4)));
}

std::vector<std::string> formatProblems;

// Every trace line of a run, with the heat-pump months and the supplementary
// heaters' pilots, fits its format.
TEST_F(BuildingBalanceRun, ItsTraceLinesFitTheirFormats) {
    RAWDAT.GenDes(24) = 1;
    RAWDAT.GenDat(363) = 1.5f;
    ASSERT_EQ(calculateBuilding(), 1);
    ROUTSTR("");  // the router has looked at its switch file before the sink is replaced
    formatProblems.clear();
    format::setDiagnosticSink([](std::string_view line) { formatProblems.emplace_back(line); });
    DEVICE.IODFLT(42) = 1;
    BHB();
    DEVICE.IODFLT(42) = 0;
    format::setDiagnosticSink([](std::string_view line) { ROUTSTR(line); });
    EXPECT_EQ(RAWDAT.GenDes(13), 1);
    for (const std::string& p : formatProblems) ADD_FAILURE() << p;
}

TEST_F(BuildingBalanceRun, AFailedSetUpLeavesNoResults) {
    ASSERT_EQ(calculateBuilding(), 1);
    // A month whose temperature spread the set-up cannot use.
    PARM.TSIG(3) = 0.0f;
    BHB();
    EXPECT_EQ(RAWDAT.GenDes(13), 0);
}

}  // namespace
}  // namespace ovt
