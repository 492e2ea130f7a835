// The comparison window of the fitted meters and their calendar-month rates.
#include "core/calc/reconciliation/monthly_rates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/calc/reconciliation/calendar_days.h"
#include "core/records/reconciliation_tables.h"
#include "core/services/dates/julian_day.h"
#include "reconciliation_fixture.h"

namespace ovt::testing {
namespace {

class MonthlyRatesTest : public ReconciliationTest {
protected:
    void SetUp() override {
        ReconciliationTest::SetUp();
        // Runs after the base SetUp, which clears MCP001 and would wipe the series. The sine
        // argument goes from 0 to 364 / 58 = 6.28, about one full cycle a year between -10 and 10.
        temperatures(2019, 2019, [](int32_t d) { return 10.0f * std::sin(float(d % 365) / 58.0f); });
    }
    // Merged meter s corrected at these dates with these factors (the
    // first point's factor is not used), the model a + b T.
    void corrected(int32_t s, const std::vector<std::pair<int32_t, float>>& points, float a = 1.0f, float b = 0.0f) {
        Mcp001Record& t = MCP001;
        for (std::size_t j = 0; j < points.size(); ++j) {
            t.CORDTE(s, int(j + 1)) = points[j].first;
            t.CORFAC(s, int(j + 1)) = points[j].second;
            t.CORCUM(s, int(j + 1)) = float(j) * 100.0f;
        }
        t.correctedPoints(s) = int32_t(points.size());
        t.FITA(s) = a;
        t.FITB(s) = b;
        // Far below any a + b T in these tests, where the model stays between 1 and 7.
        t.FITMIN(s) = -1000.0f;
    }
    int32_t window() {
        // Starts at a value that is neither the 0 of success nor the 1 of failure, so a call that
        // left the status alone would be noticed.
        int32_t status = -1;
        MetWin(status, 0);
        return status;
    }
    // Entry 1 of TMPCUM is the first day of the series, so a month's sum is its last entry less
    // the one before its first. March 2019 has first = 60 and takes entry 90 less entry 59, over
    // 31 days. January has no entry before it and subtracts 0.
    float meanTemperature(int32_t month) const {
        const int32_t first = day(2019, month, 1) - MCP001.TMPDY0;
        const int32_t nd = NDOM(2019, month);
        return (MCP001.TMPCUM(first + nd - 1) - (first > 1 ? MCP001.TMPCUM(first - 1).get() : 0.0f)) / float(nd);
    }
};

// The latest first point is February 5, so March is the first whole month, and the earliest last
// point is November 3, so October is the last. That makes eight rates, and the ninth must stay 0.
TEST_F(MonthlyRatesTest, TheWindowIsTheWholeMonthsAllMetersCover) {
    corrected(1, {{day(2019, 1, 10), 1.0f}, {day(2019, 6, 15), 1.0f}, {day(2019, 12, 20), 1.0f}});
    corrected(2, {{day(2019, 2, 5), 1.0f}, {day(2019, 7, 1), 1.0f}, {day(2019, 11, 3), 1.0f}});
    ASSERT_EQ(window(), 0);
    Mcp001Record& t = MCP001;
    EXPECT_EQ(t.WINBEG, day(2019, 3, 1));
    EXPECT_EQ(t.WINYR2(), 2019);
    EXPECT_EQ(t.WINMO2(), 10);
    for (int s = 1; s <= 2; ++s) {
        for (int m = 1; m <= 8; ++m) EXPECT_NEAR(t.MONRAT(s, m), 1.0f, 1e-4f) << s << " " << m;
        EXPECT_EQ(t.MONRAT(s, 9), 0.0f);
    }
}

TEST_F(MonthlyRatesTest, WithFactorsOfOneARateIsTheModelAtTheMonthsMeanTemperature) {
    // The first point lies on the day before the series starts, so January counts as wholly
    // covered. The model is linear in T, which is why the mean of its daily values equals its
    // value at the mean temperature.
    corrected(1, {{MCP001.TMPDY0, 1.0f}, {day(2019, 5, 20), 1.0f}, {MCP001.TMPDYN, 1.0f}}, 5.0f, -0.2f);
    ASSERT_EQ(window(), 0);
    EXPECT_EQ(MCP001.WINBEG, day(2019, 1, 1));
    EXPECT_EQ(MCP001.WINMO2(), 12);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_NEAR(MCP001.MONRAT(1, m), 5.0f - 0.2f * meanTemperature(m), 1e-3f) << m;
    }
}

TEST_F(MonthlyRatesTest, AMonthHoldingAReadingTakesEachIntervalsFactorForItsDays) {
    // A factor belongs to the interval that ends at its point, the point's day included. June 1 to
    // 15 therefore take 2 and June 16 to 30 take 1.
    corrected(1, {{MCP001.TMPDY0, 1.0f}, {day(2019, 6, 15), 2.0f}, {MCP001.TMPDYN, 1.0f}});
    ASSERT_EQ(window(), 0);
    EXPECT_NEAR(MCP001.MONRAT(1, 5), 2.0f, 1e-4f);          // May
    EXPECT_NEAR(MCP001.MONRAT(1, 6), 45.0f / 30.0f, 1e-4f);  // 15 days at 2, 15 at 1
    EXPECT_NEAR(MCP001.MONRAT(1, 7), 1.0f, 1e-4f);
    EXPECT_NEAR(MCP001.AVGCOR, 1.0f, 1e-6f);  // December, one interval
}

TEST_F(MonthlyRatesTest, AWindowStartingTheDayAfterAPointStartsFromItsValue) {
    // A point on the last day of February leaves March whole, so the window opens on March 1 and
    // not a month later. Rates are counted from the window's first month, which makes number 7
    // September.
    corrected(1, {{day(2019, 2, 28), 1.0f}, {day(2019, 8, 31), 3.0f}, {MCP001.TMPDYN, 1.0f}});
    ASSERT_EQ(window(), 0);
    EXPECT_EQ(MCP001.WINBEG, day(2019, 3, 1));
    EXPECT_NEAR(MCP001.MONRAT(1, 1), 3.0f, 1e-4f);  // March, the second interval's factor
    EXPECT_NEAR(MCP001.MONRAT(1, 7), 1.0f, 1e-4f);  // September
}

TEST_F(MonthlyRatesTest, NoFittedMeterOrAnEmptyWindowFails) {
    EXPECT_EQ(window(), 1);
    // March 10 to April 20 contains no whole calendar month, so a fitted meter alone is not
    // enough. WINBEG keeps the 0 of the cleared table.
    corrected(1, {{day(2019, 3, 10), 1.0f}, {day(2019, 4, 20), 1.0f}});
    EXPECT_EQ(window(), 1);
    EXPECT_EQ(MCP001.WINBEG, 0);
}

}  // namespace
}  // namespace ovt::testing
