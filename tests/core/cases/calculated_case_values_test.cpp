// The values of a calculated case that an export carries in iExtra and
// rExtra: which record each element copies, the sums over components,
// windows and foundations, and the choices by heating system, supplementary
// ventilation and generation credit.
#include "core/cases/calculated_case_values.h"

#include <gtest/gtest.h>

#include <array>

#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/foundation_kinds.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "../calc/calc_fixture.h"

namespace ovt::testing {
namespace {

// Fixture for the two functions that fill the export arrays from the global records:
// takeCalculatedCase writes into rExtra alone, takeCaseHouse into both arrays. Each test sets the
// records, calls one of them and reads the elements back.
class CalculatedCaseValuesTest : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        // No expected value is -7, so an element that still holds it was not written.
        rExtra.fill(-7.0f);
        iExtra.fill(-7);
    }
    // Takes the 1-based element number used in the expectations; r(1) is rExtra[0] and r(75) the
    // last one.
    float r(int k) const { return rExtra[std::size_t(k - 1)]; }

    std::array<int32_t, 23> iExtra{};
    std::array<float, 75> rExtra{};
};

TEST_F(CalculatedCaseValuesTest, ResultsAreCopiedIntoTheirElements) {
    RawdatRecord& d = RAWDAT;
    // Each GenDat entry holds its own index, so a wrong source shows up as the wrong number.
    for (int k = 82; k <= 95; ++k) d.GenDat(std::size_t(k)) = float(k);
    d.GenDat(71) = 71.0f;
    CALDAT.HTLOSS(1) = 1.5f;
    CALDAT.HTLOSS(2) = 2.5f;
    CALDAT.HTLOSS(4) = 4.5f;
    CALDAT.HTLOSS(27) = 27.5f;
    CALDAT.DESHTL = 9000.0f;
    CALDAT.CmpA(4, 0) = 3.25f;
    HRVDAT.HRVKWH(13) = 100.0f;
    HRVDAT.HRVKWH(1) = 5000.0f;  // a month: not the year's
    SUMMR1.SPCON = 20.0f;
    takeCalculatedCase(rExtra);

    struct Case { int element; float value; };
    // Most elements are plain copies. Element 13 is scaled by 1000 (87 gives 87000), and element
    // 14 adds the year's ventilator energy, converted with 3.6, to SPCON: 100 x 3.6 + 20 = 380.
    const Case cases[] = {
        {9, 82.0f}, {10, 83.0f}, {11, 84.0f}, {12, 85.0f}, {13, 87000.0f}, {14, 380.0f},
        {20, 88.0f}, {21, 89.0f}, {22, 90.0f}, {23, 91.0f}, {24, 93.0f}, {31, 94.0f}, {32, 95.0f},
        {33, 27.5f}, {35, 1.5f}, {36, 2.5f}, {53, 4.5f}, {43, 71.0f}, {50, 9000.0f}, {55, 3.25f},
        {57, 86.0f}, {58, 92.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(r(c.element), c.value) << "rExtra(" << c.element << ")";
    for (int k : {1, 8, 15, 19, 25, 30, 38, 44, 54, 56, 59, 64, 75}) {
        EXPECT_EQ(r(k), -7.0f) << "rExtra(" << k << ") is not the calculated case's";
    }
}

TEST_F(CalculatedCaseValuesTest, LossesAddOnlyPresentComponentsAndEveryWindowAndDoor) {
    for (int k = 5; k <= 17; ++k) {
        CALDAT.HTLOSS(k) = float(k);
        // Even types are present and odd ones absent, though all have a loss. Only 6, 8, 10, 12,
        // 14 and 16 may be added, 66 in all.
        RAWDAT.NumComp(std::size_t(k)) = k % 2 == 0 ? int16_t{1} : int16_t{0};
    }
    // Present and large, so a sum that ran one type too far could not go unnoticed.
    CALDAT.HTLOSS(18) = 1000.0f;  // beyond the envelope types
    RAWDAT.NumComp(18) = 1;
    for (int z = 1; z <= 3; ++z) {
        // Three zones of eight windows at 1 give 24, and three door losses of 10 give 30, so
        // element 37 is 54.
        for (int w = 1; w <= 8; ++w) SUMMR1.WINHL(z, w) = 1.0f;
        SUMMR1.DORHL(z) = 10.0f;
    }
    takeCalculatedCase(rExtra);
    EXPECT_FLOAT_EQ(r(34), 6.0f + 8.0f + 10.0f + 12.0f + 14.0f + 16.0f);
    EXPECT_FLOAT_EQ(r(37), 24.0f + 30.0f);
}

TEST_F(CalculatedCaseValuesTest, HeatingEnergyAndEfficiencyFollowTheHeatPump) {
    SUMMR1.DEVNRG(2) = 50000.0f;
    SUMMR1.DEVNRG(7) = 20000.0f;
    SUMMR1.DEVNRG(8) = 3000.0f;
    RAWDAT.HTGEFF() = 0.92f;
    HEATPM.HPMON(13, 1) = 2.5f;
    struct Case { char pump; float energy, efficiency; };
    // With 'Y' the energy is devices 7 and 8 together, 20000 + 3000, and the efficiency is
    // HPMON(13, 1) as a percentage, 2.5 x 100. Otherwise device 2 and HTGEFF count, 0.92 x 100; a
    // blank flag is treated like 'N'.
    for (const Case& c : {Case{'Y', 23000.0f, 250.0f}, Case{'N', 50000.0f, 92.0f}, Case{' ', 50000.0f, 92.0f}}) {
        RAWCHR.HTPUMP(1) = c.pump;
        takeCalculatedCase(rExtra);
        EXPECT_FLOAT_EQ(r(45), c.energy) << c.pump;
        EXPECT_FLOAT_EQ(r(48), c.efficiency) << c.pump;
    }
}

TEST_F(CalculatedCaseValuesTest, FloorAreasAreSummedByFoundationKind) {
    Bsmt96Record& b = BSMT96;
    // The records are global, so every slot is emptied first; a kind left in an unused slot would
    // add its area to the sums.
    for (std::size_t i = 1; i <= maxFoundations; ++i) b.iFndatn(i, 1) = 0;
    struct Foundation { int kind; float floor, slab1, slab2; };
    // Basements add their floor areas, 100 + 20, and ignore the slab fields. A walkout adds its
    // two slab areas instead, 30 + 4, and its floor of 500 must not appear anywhere.
    const Foundation foundations[] = {
        {kBasement, 100.0f, 1.0f, 1.0f},      {kBasement, 20.0f, 0.0f, 0.0f},
        {kWalkoutBasement, 500.0f, 30.0f, 4.0f}, {kSlabOnGrade, 60.0f, 0.0f, 0.0f},
        {kVentedCrawlSpace, 7.0f, 0.0f, 0.0f},   {kOpenCrawlSpace, 3.0f, 0.0f, 0.0f},
        {1, 900.0f, 0.0f, 0.0f},                 // no foundation
    };
    std::size_t i = 1;
    for (const Foundation& f : foundations) {
        b.iFndatn(i, 1) = f.kind;
        b.rFndatn(i, 5) = f.floor;
        b.rFndatn(i, 36) = f.slab1;
        b.rFndatn(i, 37) = f.slab2;
        ++i;
    }
    // The closed crawl space joins the vented and open ones: 7 + 3 + 0.5 = 10.5.
    b.iFndatn(24, 1) = kClosedCrawlSpace;  // the last slot counts too
    b.rFndatn(24, 5) = 0.5f;
    takeCaseHouse(iExtra, rExtra);
    EXPECT_FLOAT_EQ(r(64), 120.0f);
    EXPECT_FLOAT_EQ(r(65), 34.0f);
    EXPECT_FLOAT_EQ(r(66), 10.5f);
    EXPECT_FLOAT_EQ(r(67), 60.0f);
}

TEST_F(CalculatedCaseValuesTest, FlowsAndCreditsFollowTheirSwitches) {
    RawdatRecord& d = RAWDAT;
    HRVDAT.HRVV17() = 30.0f;
    HRVDAT.HRVV18() = 35.0f;
    HRVDAT.HRVQ54() = 5.0f;
    d.GenDat(63) = 8.0f;
    d.GenDat(131) = 400.0f;
    d.GenDat(132) = 600.0f;
    struct Case {
        const char* what;
        int16_t ventilation, windEntered, crawlFloors;
        float produced;
        float supply, exhaust, credit, wind;
        int32_t crawl;
    };
    // Supplementary ventilation (2) adds its own flows: supply 30 + 8, exhaust 35 + 5. Produced
    // energy of 250 takes precedence over the entered credit of 400, which is used only when
    // nothing was produced. The wind credit of 600 needs its own switch.
    const Case cases[] = {
        {"supplementary ventilation, produced energy", 2, 1, 1, 250.0f, 38.0f, 40.0f, 250.0f, 600.0f, 1},
        {"no supplementary ventilation, entered credit", 1, 0, 0, 0.0f, 30.0f, 35.0f, 400.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        d.GenDes(91) = c.ventilation;
        d.GenDes(143) = 1;
        d.GenDes(144) = c.windEntered;
        d.GenDat(144) = c.produced;
        d.NumComp(15) = c.crawlFloors;
        takeCaseHouse(iExtra, rExtra);
        EXPECT_FLOAT_EQ(r(68), c.supply) << c.what;
        EXPECT_FLOAT_EQ(r(69), c.exhaust) << c.what;
        EXPECT_FLOAT_EQ(r(72), c.credit) << c.what;
        EXPECT_FLOAT_EQ(r(73), c.wind) << c.what;
        // Zero-based index: this is element 20 of iExtra.
        EXPECT_EQ(iExtra[19], c.crawl) << c.what;
    }
    // The entered 400 is still in GenDat(131); with its switch off it must not reach the credit.
    d.GenDes(143) = 0;
    d.GenDat(144) = 0.0f;
    takeCaseHouse(iExtra, rExtra);
    EXPECT_FLOAT_EQ(r(72), 0.0f) << "neither produced nor entered";
}

}  // namespace
}  // namespace ovt::testing
