// The comparison of the metered months with the calculated ones: the units
// conversion, the statistics, the meters refused for their units (leaving
// no result), and the statistics of a window too short for them.
#include "core/calc/reconciliation/comparison.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/records/reconciliation_tables.h"
#include "reconciliation_fixture.h"

namespace ovt::testing {
namespace {

class ComparisonTest : public ReconciliationTest {
protected:
    // Meter s takes part with these monthly rates, the window Apr..Apr+n-1 2019.
    void window(int32_t months) {
        Mcp001Record& t = MCP001;
        t.WINBEG = day(2019, 4, 1);
        t.WINYR2() = 2019;
        t.WINMO2() = 3 + months;
        t.TMPYR(1) = 2019;
        t.TMPNYR() = 1;
    }
    void meter(int32_t s, int32_t units, float rate, int32_t months) {
        Mcp001Record& t = MCP001;
        t.correctedPoints(s) = 3;
        t.MRGUNT(s) = units;
        for (int32_t j = 1; j <= months; ++j) t.MONRAT(s, j) = rate;
    }
    static void compare(int32_t fuel) { MetPlt(1, fuel, 0); }
};

TEST_F(ComparisonTest, CalculatedMegajoulesBecomeTheMetersUnitsPerDay) {
    window(3);
    meter(1, kCubicMetreUnits, 2.0f, 3);
    meter(2, kCubicMetreUnits, 1.0f, 3);
    for (int32_t m = 4; m <= 6; ++m) MCP001.CALFUE(1, kGasFuel, m) = 3726.0f;
    compare(kGasFuel);
    Mcp001Record& t = MCP001;
    EXPECT_EQ(t.CMPNUM, 3);
    EXPECT_NEAR(t.CALMON(1), 3726.0f * 0.0268392f / 30.0f, 1e-5f);  // April, 3.333 m3 a day
    EXPECT_NEAR(t.CALMON(1), 3.333f, 1e-3f);
    EXPECT_NEAR(t.MTRMON(2), 3.0f, 1e-6f);  // both meters summed
    EXPECT_NEAR(t.AVGMTR, 3.0f, 1e-6f);
    EXPECT_NEAR(t.AVGDIF, (t.AVGCAL - 3.0f) * 100.0f / 3.0f, 1e-3f);
    EXPECT_EQ(t.CMPUNT, kCubicMetreUnits);
    EXPECT_EQ(t.CMPYR, 2019);
    EXPECT_EQ(t.CMPMO, 4);
}

// A refused comparison leaves no result: the months, statistics and count
// of an earlier comparison are cleared, not shown as its own. The box says
// which meter is in which units, the right way round.
TEST_F(ComparisonTest, MetersTheCalculationCannotBeTurnedIntoAreRefused) {
    struct Case {
        const char* what;
        int32_t fuel, units1, units2;
        const char* words;
    };
    for (const Case& c :
         {Case{"litres and imperial gallons", kOilFuel, kLitreUnits, kImperialGallonUnits,
               "Meter 2 is in imp. gal, the meters before it in L: one comparison takes one unit."},
          Case{"gas in kWh", kGasFuel, kKwhUnits, kKwhUnits, "Meter 1: Natural gas cannot be compared in kWh."},
          Case{"a units code past the table", kGasFuel, 12, 12, "cannot be compared"},
          Case{"a units code of 0", kGasFuel, 0, 0, "cannot be compared"}}) {
        MCP001 = Mcp001Record{};
        boxes.clear();
        window(3);
        MCP001.CMPNUM = 77;
        MCP001.AVGMTR = 5.0f;
        MCP001.CALMON(1) = 4.0f;
        meter(1, c.units1, 2.0f, 3);
        meter(2, c.units2, 1.0f, 3);
        compare(c.fuel);
        EXPECT_TRUE(shownBox(c.words)) << c.what;
        EXPECT_EQ(MCP001.CMPNUM, 0) << c.what;
        EXPECT_EQ(MCP001.AVGMTR, 0.0f) << c.what;
        EXPECT_EQ(MCP001.CALMON(1), 0.0f) << c.what;
        EXPECT_EQ(MCP001.MTRMON(1), 0.0f) << c.what;
    }
}

TEST_F(ComparisonTest, AWindowOfOneOrTwoMonthsHasNoRegressionAndNoDivisionByZero) {
    window(1);
    meter(1, kCubicMetreUnits, 2.0f, 1);
    MCP001.CALFUE(1, kGasFuel, 4) = 3000.0f;
    compare(kGasFuel);
    Mcp001Record& t = MCP001;
    EXPECT_EQ(t.CMPNUM, 1);
    EXPECT_TRUE(std::isfinite(t.RMSDIF));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(t.CMPREG(i), 0.0f) << i;
    // A meter that read nothing: no percentages of its mean.
    meter(1, kCubicMetreUnits, 0.0f, 1);
    compare(kGasFuel);
    EXPECT_EQ(t.AVGDIF, 0.0f);
}

}  // namespace
}  // namespace ovt::testing
