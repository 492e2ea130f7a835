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
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/foundation_kinds.h"
#include "core/records/garagedat.h"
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
#include "core/calc/format_problems.h"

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

// Every trace line of a run, with the heat-pump months and the supplementary
// heaters' pilots, fits its format.
TEST_F(BuildingBalanceRun, ItsTraceLinesFitTheirFormats) {
    RAWDAT.GenDes(24) = 1;
    RAWDAT.GenDat(363) = 1.5f;
    ASSERT_EQ(calculateBuilding(), 1);
    testing::collectFormatProblems();
    DEVICE.IODFLT(42) = 1;
    BHB();
    DEVICE.IODFLT(42) = 0;
    testing::routeFormatDiagnostics();
    EXPECT_EQ(RAWDAT.resultsFlag(), 1);
    for (const std::string& p : testing::formatProblems()) ADD_FAILURE() << p;
}

TEST_F(BuildingBalanceRun, AFailedSetUpLeavesNoResults) {
    ASSERT_EQ(calculateBuilding(), 1);
    // A month whose temperature spread the set-up cannot use.
    PARM.TSIG(3) = 0.0f;
    BHB();
    EXPECT_EQ(RAWDAT.resultsFlag(), 0);
}

// A cooling set point below the heating one stops the cooling model in
// January: the year's results are not marked complete.
TEST_F(BuildingBalanceRun, AFailedCoolingModelLeavesNoResults) {
    RAWCHR.AIRCON.assign("Y");
    COOLCM.COOLTS = 25.0f;
    ASSERT_EQ(calculateBuilding(), 1);
    boxes.clear();
    COOLCM.COOLTS = RAWDAT.TMAIN - 1.0f;
    BHB();
    EXPECT_EQ(RAWDAT.resultsFlag(), 0);
    EXPECT_TRUE(shownBox("CoolTS inputs"));
    EXPECT_FLOAT_EQ(CALDAT.ANNBAL(4), 0.0f) << "the year's loss is void";
}

// Window entry 2 of group g in the wall `address`: one window of the
// library's double glazing, vertical.
void foundationWindow(int g, const char* address, float width, float height) {
    RAWDAT.NCOMP(17 + g) = 2;
    RAWCHR.LocCod(g, 2).assign(address);
    RAWCHR.WndCod(g, 2).assign("200000");
    RAWDAT.WndInt(g, 2) = 1;
    RAWDAT.WndRel(g, 1, 2) = 181.1f;
    RAWDAT.WndRel(g, 3, 2) = width;
    RAWDAT.WndRel(g, 6, 2) = height;
    CALDAT.ARENT(17 + g, 2) = width * height;
}

// The foundation configuration of an uninsulated slab or crawl-space floor.
constexpr int32_t kUninsulatedSlab = 28;

// The garage texts, which the fixture does not keep, put back after a test.
struct KeptGarageTexts {
    std::unique_ptr<GaragedatcRecord> texts = std::make_unique<GaragedatcRecord>(GARAGEDATC);
    ~KeptGarageTexts() { GARAGEDATC = *texts; }
};

// The reference house with every zone the building balance models: its
// basement with a window, a closed crawl space with a window in its wall, a
// slab, the attic, a continuous furnace fan, and a garage with a wall and a
// ceiling of its own.
void garageHouse() {
    QEM005.QemInfo5.assign("Garage house");
    BSMT96.iFndatn(2, 1) = kClosedCrawlSpace;
    BSMT96.iFndatn(2, 10) = 1;
    BSMT96.iFndatn(2, 11) = kUninsulatedSlab;
    BSMT96.rFndatn(2, 1) = 1.0f;   // height, m
    BSMT96.rFndatn(2, 3) = 16.0f;  // perimeter, m
    BSMT96.rFndatn(2, 4) = 4.0f;
    BSMT96.rFndatn(2, 18) = 4.0f;
    BSMT96.rFndatn(2, 5) = 16.0f;  // floor, m2
    BSMT96.rFndatn(2, 16) = 2.0f;  // floor RSI
    BSMT96C.cFnd10(2, 2).assign("0000000000");
    RAWDAT.NCOMP(5) = 1;
    CALDAT.ARENT(5, 1) = 16.0f;
    CALDAT.ELANET(5, 1) = 1.5f;
    RAWCHR.CmpCod(5, 1).assign("0000000000");
    RAWCHR.CRWLTR() = 'C';
    BSMT96.iFndatn(3, 1) = kSlabOnGrade;
    BSMT96.iFndatn(3, 11) = kUninsulatedSlab;
    BSMT96.rFndatn(3, 3) = 12.0f;  // perimeter, m
    BSMT96.rFndatn(3, 4) = 3.0f;
    BSMT96.rFndatn(3, 18) = 3.0f;
    BSMT96C.cFnd10(3, 2).assign("0000000000");
    RAWCHR.foundationLetters(2) = 'S';
    foundationWindow(1, "B1", 0.9f, 0.6f);
    foundationWindow(3, "V1", 0.6f, 0.4f);
    RAWDAT.GenDes(71) = 2;  // a sized plant, whose fan is sized with it
    HEATPM.FURFANY = 2;     // the furnace fan runs continuously
    std::memset(static_cast<void*>(&GARAGEDAT), 0, sizeof GARAGEDAT);
    std::memset(static_cast<void*>(&GARAGEDATC), ' ', sizeof GARAGEDATC);
    for (int o = 1; o <= 8; ++o) {
        for (int k = 1; k <= 64; ++k) GARAGEDATC.windowCode(o, k).assign("000000");
    }
    GARAGEDAT.GARNUM = 1;
    for (int t : {1, 2}) {
        GARAGEDAT.GNCOMP(t) = 1;
        GARAGEDAT.GAREA(t, 1) = t == 1 ? 36.0f : 15.0f;
        GARAGEDAT.GRSI(t, 1) = t == 1 ? 5.0f : 2.0f;
        GARAGEDATC.constructionCode(t, 1).assign("0000000000");
    }
}

TEST_F(BuildingBalanceRun, AGarageHouseWithEveryZoneFillsItsOutputsTheSameOnEveryRun) {
    const KeptGarageTexts kept;
    garageHouse();
    const int32_t complete = calculate();
    // The only boxes are the garage's main-wall line of each pass.
    for (const auto& box : boxes.shown()) EXPECT_EQ(box.text.rfind("\rMain walls ", 0), 0u) << box.text;
    ASSERT_EQ(complete, 1);
    for (int r = 2; r <= 9; ++r) {
        float sum = 0.0f;
        for (int m = 1; m <= 12; ++m) sum += std::fabs(SUMMR1.MONTAB(r, m));
        EXPECT_GT(sum, 0.0f) << "MONTAB row " << r;
    }
    for (int r : {2, 3}) {
        float sum = 0.0f;
        for (int j = 1; j <= 8; ++j) sum += std::fabs(SUMMR1.QWINORI(r, j));
        EXPECT_GT(sum, 0.0f) << "QWINORI row " << r;
    }
    EXPECT_GT(SUMMR1.FANTB(4, 2), 0.0f) << "the furnace fan";
    for (int b = 1; b <= 3; ++b) {
        EXPECT_FLOAT_EQ(SUMMR1.FANTB(4, b), SUMMR1.FANTB(1, b) + SUMMR1.FANTB(2, b) + SUMMR1.FANTB(3, b)) << b;
    }

    const auto caldat = std::make_unique<CaldatRecord>(CALDAT);
    const auto heatpm = std::make_unique<HeatpmRecord>(HEATPM);
    const auto summr1 = std::make_unique<Summr1Record>(SUMMR1);
    const auto hrvdat = std::make_unique<HrvdatRecord>(HRVDAT);
    const auto rawdat = std::make_unique<RawdatRecord>(RAWDAT);
    ASSERT_EQ(calculate(), 1);
    EXPECT_TRUE(sameBytes(*caldat, CALDAT));
    EXPECT_TRUE(sameBytes(*heatpm, HEATPM));
    EXPECT_TRUE(sameBytes(*summr1, SUMMR1));
    EXPECT_TRUE(sameBytes(*hrvdat, HRVDAT));
    // Only the duration of the run may differ.
    rawdat->GenDat(68) = RAWDAT.GenDat(68);
    EXPECT_TRUE(sameBytes(*rawdat, RAWDAT));
}

}  // namespace
}  // namespace ovt
