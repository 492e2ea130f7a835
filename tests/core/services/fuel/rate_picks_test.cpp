// The house's rate picks and their block ids: one period or twelve, picks
// beyond a fuel's blocks, and ids a new table lacks.
#include <gtest/gtest.h>

#include <string>

#include "core/services/alerts/compose.h"
#include "core/services/fuel/rate_picks.h"
#include "fuel_fixture.h"

namespace ovt::testing {
namespace {

class RatePicksTest : public FuelTest {
protected:
    void SetUp() override {
        FuelTest::SetUp();
        // Electricity blocks 1, 3 and 5 of the table; one block of each other fuel.
        setTable({{"E-LOW", "", 1}, {"GAS", "", 2}, {"E-MID", "", 1}, {"OIL", "", 3},
                  {"E-HIGH", "", 1}, {"PROPANE", "", 4}, {"WOOD", "", 5}});
        FUELC01.FCFLdd = 1;
        FUELC01.FRSet = 1;
    }

    static void pickAllYear(int32_t k, int16_t pick) {
        for (int32_t m = 1; m <= kRatePeriods; ++m) RAWDAT.FRSel(k, m) = pick;
    }
    static void pickFirstBlocks() {
        for (int32_t k = 1; k <= kFuelTypes; ++k) pickAllYear(k, 1);
    }
    static int32_t periodsOfIds() {
        int32_t n = -1;
        FRLOAD(kPicksToIds, n);
        return n;
    }
    static std::string id(int32_t k, int32_t m) { return std::string(trimmed(FRSelID(k, m).view())); }
};

TEST_F(RatePicksTest, OnePickForTheYearGivesOnePeriodAndTheIdOfThatOrdinal) {
    pickFirstBlocks();
    pickAllYear(1, 3);
    RAWDAT.FRSel(1, 4) = 0;  // a month without a pick follows month 1
    EXPECT_EQ(periodsOfIds(), 1);
    EXPECT_EQ(id(1, 1), "E-HIGH");
    EXPECT_EQ(id(2, 1), "GAS");
    EXPECT_EQ(id(5, 1), "WOOD");
}

TEST_F(RatePicksTest, ADifferentPickInJulyGivesTwelvePeriods) {
    pickFirstBlocks();
    RAWDAT.FRSel(1, 7) = 2;
    EXPECT_EQ(periodsOfIds(), 12);
    EXPECT_EQ(id(1, 6), "E-LOW");
    EXPECT_EQ(id(1, 7), "E-MID");
    EXPECT_EQ(id(3, 12), "OIL");
}

TEST_F(RatePicksTest, APickBeyondTheFuelsBlocksTakesItsFirstBlock) {
    pickFirstBlocks();
    pickAllYear(1, 4);
    EXPECT_EQ(periodsOfIds(), 1);
    EXPECT_EQ(id(1, 1), "E-LOW");
    EXPECT_EQ(FUELC01.FRSet, 1);
}

TEST_F(RatePicksTest, AFuelWithoutBlocksDropsTheRates) {
    setTable({{"E-LOW", "", 1}, {"GAS", "", 2}});
    EXPECT_EQ(periodsOfIds(), 0);
    EXPECT_EQ(FUELC01.FCFLdd, 0);
    EXPECT_EQ(FUELC01.FRSet, 0);
}

TEST_F(RatePicksTest, IdsOfOnePeriodBecomeTheOrdinalForEveryMonth) {
    const char* ids[] = {"E-MID", "GAS", "OIL", "PROPANE", "WOOD"};
    for (int32_t k = 1; k <= kFuelTypes; ++k) FRSelID(k, 1).assign(ids[k - 1]);
    int32_t n = 1;
    FRLOAD(kIdsToPicks, n);
    EXPECT_EQ(n, 1);
    for (int32_t m = 1; m <= kRatePeriods; ++m) EXPECT_EQ(RAWDAT.FRSel(1, m), 2) << m;
    EXPECT_EQ(RAWDAT.FRSel(5, 12), 1);
}

TEST_F(RatePicksTest, TwelvePeriodsRoundTripThroughTheIds) {
    pickFirstBlocks();
    for (int32_t m = 1; m <= kRatePeriods; ++m) RAWDAT.FRSel(1, m) = int16_t(1 + m % 3);
    int32_t n = periodsOfIds();
    ASSERT_EQ(n, 12);
    for (int32_t m = 1; m <= kRatePeriods; ++m) RAWDAT.FRSel(1, m) = 0;
    FRLOAD(kIdsToPicks, n);
    EXPECT_EQ(n, 12);
    for (int32_t m = 1; m <= kRatePeriods; ++m) EXPECT_EQ(RAWDAT.FRSel(1, m), 1 + m % 3) << m;
}

// The table no longer holds the block a fuel's pick names: that fuel is
// priced at its first block, the user told which; the others keep theirs.
TEST_F(RatePicksTest, AnIdTheNewTableLacksPricesThatFuelAtItsFirstBlock) {
    pickFirstBlocks();
    pickAllYear(1, 3);
    int32_t n = periodsOfIds();
    ASSERT_EQ(id(1, 1), "E-HIGH");
    setTable({{"E-LOW", "Low", 1}, {"GAS", "", 2}, {"E-MID", "", 1}, {"OIL", "", 3}, {"PROPANE", "", 4},
              {"WOOD", "", 5}});
    FUELC02.FCFiln.assign("X.FLC");
    FRLOAD(kIdsToPicks, n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(FUELC01.FRSet, 1);
    EXPECT_EQ(FUELC01.FCFLdd, 1);
    for (int32_t m = 1; m <= kRatePeriods; ++m) EXPECT_EQ(RAWDAT.FRSel(1, m), 1) << m;
    EXPECT_EQ(RAWDAT.FRSel(2, 1), 1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "\rElectricity: the house's rate block E-HIGH is not in the fuel-cost file X.FLC; "
                                     "the fuel is priced at its first block, E-LOW (Low).");
}

// Two blocks of a fuel under one id: the pick stays at its own place when
// that block has the id; from another place it takes the first, and says so.
TEST_F(RatePicksTest, AnIdTwoBlocksShareKeepsThePicksPlaceOrNamesTheBlockTaken) {
    setTable({{"E-LOW", "", 1}, {"NG-SAME", "Gas 2023", 2}, {"NG-SAME", "Gas 2024", 2}, {"OIL", "", 3},
              {"PROPANE", "", 4}, {"WOOD", "", 5}});
    pickFirstBlocks();
    pickAllYear(2, 2);
    int32_t n = periodsOfIds();
    ASSERT_EQ(id(2, 1), "NG-SAME");
    FRLOAD(kIdsToPicks, n);
    EXPECT_EQ(RAWDAT.FRSel(2, 12), 2);
    EXPECT_TRUE(boxes.shown().empty());

    pickAllYear(2, 0);  // a house file keeps no place
    FRLOAD(kIdsToPicks, n);
    EXPECT_EQ(RAWDAT.FRSel(2, 12), 1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("Natural gas: more than one rate block has the id NG-SAME"), std::string::npos)
        << boxes.shown()[0].text;
    EXPECT_NE(boxes.shown()[0].text.find("priced at the first, NG-SAME (Gas 2023)."), std::string::npos)
        << boxes.shown()[0].text;
}

TEST_F(RatePicksTest, APeriodCountBeyondTwelveReadsOnlyTheTwelvePeriods) {
    const char* ids[] = {"E-HIGH", "GAS", "OIL", "PROPANE", "WOOD"};
    for (int32_t k = 1; k <= kFuelTypes; ++k) {
        for (int32_t m = 1; m <= kRatePeriods; ++m) FRSelID(k, m).assign(ids[k - 1]);
    }
    int32_t n = 40;
    FRLOAD(kIdsToPicks, n);
    EXPECT_EQ(RAWDAT.FRSel(1, 12), 3);
    EXPECT_EQ(FUELC01.FRSet, 1);
}

}  // namespace
}  // namespace ovt::testing
