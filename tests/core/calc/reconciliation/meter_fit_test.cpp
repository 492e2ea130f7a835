// The temperature fit of a merged meter and its correction factors, on a
// year whose months each have one temperature and whose readings fall on
// month ends.
#include "core/calc/reconciliation/meter_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "core/calc/reconciliation/calendar_days.h"
#include "core/calc/reconciliation/meter_documents.h"
#include "core/records/reconciliation_tables.h"
#include "core/services/dates/julian_day.h"
#include "reconciliation_fixture.h"

namespace ovt::testing {
namespace {

constexpr float kIntercept = 10.0f, kSlope = -0.5f;

// The month's temperature in 2019: 14 in January down to 3 in December.
float monthTemperature(int32_t month) { return 15.0f - float(month); }

class MeterFitTest : public ReconciliationTest {
protected:
    void SetUp() override {
        ReconciliationTest::SetUp();
        temperatures(2019, 2019, [](int32_t d) { return monthTemperature(dateOfDay(d).month); });
        readings(1, 3, {});
    }
    static int32_t monthEnd(int32_t month) {
        return month == 0 ? day(2019, 1, 1) - 1 : lastDayOfMonth(2019, month);
    }
    // Points at the ends of months 0 (the day before the series) .. last,
    // consuming `use(month)` a day.
    void monthlyPoints(int32_t last, float (*use)(int32_t) = [](int32_t m) {
        return kIntercept + kSlope * monthTemperature(m);
    }) {
        Mcp001Record& t = MCP001;
        double cumulative = 0.0;
        t.RDGNUM(1) = last + 1;
        t.RDGDTE(1, 1) = monthEnd(0);
        t.RDGCUM(1, 1) = 0.0f;
        for (int32_t m = 1; m <= last; ++m) {
            cumulative += double(use(m)) * NDOM(2019, m);
            t.RDGDTE(1, m + 1) = monthEnd(m);
            t.RDGCUM(1, m + 1) = float(cumulative);
        }
    }
};

TEST_F(MeterFitTest, ThreeIntervalsAreFittedAndCorrected) {
    monthlyPoints(3);
    MetCor(1, 0);
    Mcp001Record& t = MCP001;
    ASSERT_EQ(t.FITOK(1), 1);
    EXPECT_NEAR(t.FITA(1), kIntercept, 1e-3f);
    EXPECT_NEAR(t.FITB(1), kSlope, 1e-4f);
    EXPECT_NEAR(t.FITR2(1), 1.0f, 1e-4f);
    EXPECT_EQ(t.FITBEG(1), monthEnd(0));
    // The floor is the lowest rate (January, 14 degrees) less 0.0001.
    EXPECT_NEAR(t.FITMIN(1), kIntercept + kSlope * 14.0f - 0.0001f, 1e-5f);
    EXPECT_EQ(t.FITDTE(1, 3), monthEnd(3));
    EXPECT_EQ(t.FITDTE(1, 4), 0);
    EXPECT_NEAR(t.FITX(1, 2), 13.0f, 1e-4f);
    // Measured equals predicted: every factor is 1.
    EXPECT_EQ(MCP001.correctedPoints(1), 4);
    for (int j = 2; j <= 4; ++j) EXPECT_NEAR(MCP001.CORFAC(1, j), 1.0f, 1e-4f) << j;
    EXPECT_EQ(MCP001.CORDTE(1, 4), monthEnd(3));
    EXPECT_TRUE(std::filesystem::exists(home.path() / "MeterFit.Doc"));
}

TEST_F(MeterFitTest, TwoIntervalsAreNotEnough) {
    monthlyPoints(2);
    MetCor(1, 0);
    EXPECT_EQ(MCP001.FITOK(1), 0);
    EXPECT_TRUE(shownBox("Not Enough Data to Fit"));
}

TEST_F(MeterFitTest, PointsBeforeTheSeriesAndRepeatedDatesOpenNoInterval) {
    monthlyPoints(3);
    Mcp001Record& t = MCP001;
    // Insert a point a month before the series, and repeat February's end
    // with more consumption booked on it.
    std::vector<std::pair<int32_t, float>> points{{day(2018, 12, 1), -50.0f}};
    for (int32_t i = 1; i <= t.RDGNUM(1); ++i) points.emplace_back(t.RDGDTE(1, i), t.RDGCUM(1, i));
    const float shift = 25.0f;
    points.insert(points.begin() + 3, {t.RDGDTE(1, 3), t.RDGCUM(1, 3) - shift});
    t.RDGNUM(1) = int32_t(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        t.RDGDTE(1, int(i + 1)) = points[i].first;
        t.RDGCUM(1, int(i + 1)) = points[i].second;
    }
    MetCor(1, 1);
    ASSERT_EQ(t.FITOK(1), 1);
    EXPECT_EQ(t.FITBEG(1), monthEnd(0));
    EXPECT_EQ(t.correctedPoints(1), 4);
    // February's interval ends at the first of the two points on its end;
    // what the second adds goes to March.
    EXPECT_EQ(t.CORDTE(1, 3), monthEnd(2));
    EXPECT_EQ(t.CORCUM(1, 3), points[3].second);
    EXPECT_EQ(t.CORDTE(1, 4), monthEnd(3));
    for (int j = 2; j <= 4; ++j) EXPECT_TRUE(std::isfinite(t.CORFAC(1, j)) && t.CORFAC(1, j) > 0.0f) << j;
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(std::isnan(t.FITX(1, i)));
    // The corrections' document stays open until the next document.
    closeDocument();
    EXPECT_TRUE(std::filesystem::exists(home.path() / "Cmeter.Doc"));
}

TEST_F(MeterFitTest, NoReadingInsideTheSeriesIsAlerted) {
    series(1, {{day(2020, 1, 31), 0.0f}, {day(2020, 2, 28), 10.0f}});
    MetCor(1, 0);
    EXPECT_EQ(MCP001.FITOK(1), 0);
    EXPECT_TRUE(shownBox("Boo CTEMP"));
}

TEST_F(MeterFitTest, IntervalsTheModelPredictsNothingForKeepTheFactorOne) {
    // A meter that recorded nothing: the model is the floor just below 0.
    monthlyPoints(3, [](int32_t) { return 0.0f; });
    MetCor(1, 0);
    ASSERT_EQ(MCP001.FITOK(1), 1);
    EXPECT_EQ(MCP001.FITB(1), 0.0f);
    EXPECT_LT(MCP001.FITMIN(1), 0.0f);
    for (int j = 2; j <= 4; ++j) EXPECT_EQ(MCP001.CORFAC(1, j), 1.0f) << j;
}

}  // namespace
}  // namespace ovt::testing
