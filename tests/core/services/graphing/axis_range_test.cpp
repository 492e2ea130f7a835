// Axis ranges: the rounded range, interval count, minor ticks and label
// exponent of numeric axes (linear and in decades) and calendar axes, the
// conversions between day numbers and calendar units, the day numbers of
// calendar series and the extent of tick marks.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/graphing_test_support.h"
#include "core/services/graphing/page_recorder.h"

namespace ovt {
namespace {

using testing::kXAxis;
using testing::kYAxis;

int32_t dayOf(int32_t year, int32_t month, int32_t day) {
    int32_t y = 0, d = 0, n = 0;
    AGMDAY(y, d, year, month, day);
    AGDAYN(y, d, n);
    return n;
}

// Monday 3 January 2005, the Monday nearest to 1 January 2005.
const int32_t kEpoch2005 = dayOf(2005, 1, 3);

class AxisRangeTest : public testing::GraphingTest {
protected:
    AxisRangeTest() {
        INITT(120);
        BINITT();
    }
    static void set(int32_t axis, int j, float v) { AGSTOR(axis + j, v); }
    static float word(int32_t axis, int j) { return AGFTCH(axis + j); }
    static void data(int32_t axis, float lo, float hi) {
        set(axis, 11, lo);
        set(axis, 12, hi);
    }
};

TEST_F(AxisRangeTest, LinearAxisRoundsToAStepOfOneTwoTwoAndAHalfOrFive) {
    data(kXAxis, 0, 37);  // density 8 over 150..900: 7 intervals of 5.29, rounded to 10
    AGNICE(kXAxis);
    EXPECT_EQ(word(kXAxis, 5), 4);
    EXPECT_EQ(word(kXAxis, 8), 5);
    EXPECT_EQ(word(kXAxis, 16), 2);
    EXPECT_EQ(word(kXAxis, 11), 0);
    EXPECT_EQ(word(kXAxis, 12), 40);
    EXPECT_EQ(word(kXAxis, 27), 40);
}

TEST_F(AxisRangeTest, LogarithmicAxisRunsInWholeDecades) {
    set(kYAxis, 15, 2);
    data(kYAxis, 1, 1000);  // 575 units at density 8: 5 intervals of 0.6 decades, rounded to 1
    AGNICE(kYAxis);
    EXPECT_EQ(word(kYAxis, 5), 3);
    EXPECT_EQ(word(kYAxis, 8), -1);  // 191 units a decade: the logarithmic-cycle minor code
    EXPECT_EQ(word(kYAxis, 26), 0);
    EXPECT_EQ(word(kYAxis, 27), 3);
    EXPECT_FLOAT_EQ(word(kYAxis, 11), 1);
    EXPECT_FLOAT_EQ(word(kYAxis, 12), 1000);
}

TEST_F(AxisRangeTest, RequestedIntervalCounts) {
    const struct {
        float lo, hi;
        float requested;
        float count, high, exponent;
    } cases[] = {
        {0, 37, 3, 3, 60, 2},    // rounded to 2 intervals of 20, padded to the 3 requested
        {19, 41, 2, 2, 50, 1},   // 3 intervals of 20 are too many: widened to 25
        {0, 37, 1, 2, 40, 2},    // a request of 1 counts as 2
    };
    for (const auto& c : cases) {
        BINITT();
        data(kXAxis, c.lo, c.hi);
        set(kXAxis, 5, c.requested);
        AGNICE(kXAxis);
        EXPECT_EQ(word(kXAxis, 5), c.count) << c.lo << ".." << c.hi;
        EXPECT_EQ(word(kXAxis, 11), 0) << c.lo << ".." << c.hi;
        EXPECT_EQ(word(kXAxis, 12), c.high) << c.lo << ".." << c.hi;
        EXPECT_EQ(word(kXAxis, 16), c.exponent) << c.lo << ".." << c.hi;
    }
}

TEST_F(AxisRangeTest, AnAxisShorterThanOneSpacingHasOneInterval) {
    set(kXAxis, 14, 200);  // 50 units, less than the 96 of density 8
    data(kXAxis, 0, 37);
    AGNICE(kXAxis);
    EXPECT_EQ(word(kXAxis, 5), 1);
    EXPECT_EQ(word(kXAxis, 12), 50);

    BINITT();
    set(kXAxis, 14, 200);
    set(kXAxis, 3, 6);
    data(kXAxis, static_cast<float>(dayOf(2005, 1, 1)), static_cast<float>(dayOf(2005, 6, 1)));
    AGCALR(kXAxis);
    EXPECT_EQ(word(kXAxis, 5), 1);
    EXPECT_EQ(word(kXAxis, 27), 6);
}

TEST_F(AxisRangeTest, MonthsCountFromJanuaryOfTheFirstYearAndABegunMonthCounts) {
    float lo = static_cast<float>(dayOf(2005, 3, 15));
    float hi = static_cast<float>(dayOf(2005, 10, 2));
    AGCALC(lo, hi, 6, 1);
    EXPECT_EQ(lo, 2);
    EXPECT_EQ(hi, 10);
    AGCALC(lo, hi, 6, 0);
    EXPECT_EQ(lo, dayOf(2005, 3, 1));
    EXPECT_EQ(hi, dayOf(2005, 11, 1));

    lo = static_cast<float>(dayOf(2005, 11, 20));
    hi = static_cast<float>(dayOf(2006, 3, 10));
    AGCALC(lo, hi, 6, 1);
    EXPECT_EQ(hi, 15);
    AGCALC(lo, hi, 6, 0);
    EXPECT_EQ(lo, dayOf(2005, 11, 1));
    EXPECT_EQ(hi, dayOf(2006, 4, 1));  // month 16 taken within the high year
}

TEST_F(AxisRangeTest, MonthsPastTheLowYearComeBackInTheRightYearWithEitherMonthOption) {
    const struct {
        int32_t lo, hi;
        float unitHigh;
        int32_t back;
    } cases[] = {
        {dayOf(2005, 3, 1), dayOf(2005, 12, 15), 12, dayOf(2006, 1, 1)},
        {dayOf(2004, 12, 1), dayOf(2005, 12, 15), 24, dayOf(2006, 1, 1)},
        {dayOf(2004, 1, 1), dayOf(2006, 3, 2), 27, dayOf(2006, 4, 1)},
    };
    for (int32_t option : {0, 234, -234}) {
        for (const auto& c : cases) {
            float lo = 0, hi = 0;
            if (option != 0) AGCALC(lo, hi, option, 0);
            lo = static_cast<float>(c.lo);
            hi = static_cast<float>(c.hi);
            AGCALC(lo, hi, 6, 1);
            EXPECT_EQ(hi, c.unitHigh) << option;
            AGCALC(lo, hi, 6, 0);
            EXPECT_EQ(lo, c.lo) << option;
            EXPECT_EQ(hi, c.back) << option << " " << c.unitHigh;
        }
    }
}

TEST_F(AxisRangeTest, CalendarStepTables) {
    const struct {
        float kind;
        int32_t lo, hi;
        float count, unitLow, unitHigh;
    } cases[] = {
        {3, dayOf(2005, 1, 1), dayOf(2005, 1, 31), 5, 0, 35},          // 30 days in steps of 7
        {4, kEpoch2005, kEpoch2005 + 140, 5, 0, 20},                    // 20 weeks in steps of 4
        {5, kEpoch2005, kEpoch2005 + 359, 7, 0, 14},                    // 13 periods in steps of 2
        {6, dayOf(2005, 1, 15), dayOf(2007, 10, 2), 6, 0, 36},          // 34 months in steps of 6
        {7, kEpoch2005, kEpoch2005 + 91 * 9, 5, 0, 10},                 // 9 quarters in steps of 2
        {8, dayOf(2000, 3, 1), dayOf(2010, 6, 1), 6, 1998, 2010},       // 11 years in steps of 2
        {3, dayOf(2005, 1, 1), dayOf(2007, 12, 31), 9, 0, 1152},        // beyond the table: its 128 days
    };
    for (const auto& c : cases) {
        BINITT();
        set(kXAxis, 3, c.kind);
        data(kXAxis, static_cast<float>(c.lo), static_cast<float>(c.hi));
        AGCALR(kXAxis);
        EXPECT_EQ(word(kXAxis, 5), c.count) << c.kind << " " << c.unitHigh;
        EXPECT_EQ(word(kXAxis, 16), 0) << c.kind;
        EXPECT_EQ(word(kXAxis, 26), c.unitLow) << c.kind << " " << c.unitHigh;
        EXPECT_EQ(word(kXAxis, 27), c.unitHigh) << c.kind << " " << c.unitHigh;
    }
    // The years back as day numbers.
    EXPECT_EQ(word(kXAxis, 11), dayOf(2005, 1, 1));
    BINITT();
    set(kXAxis, 3, 8);
    data(kXAxis, static_cast<float>(dayOf(2000, 3, 1)), static_cast<float>(dayOf(2010, 6, 1)));
    AGCALR(kXAxis);
    EXPECT_EQ(word(kXAxis, 11), dayOf(1999, 1, 1));
    EXPECT_EQ(word(kXAxis, 12), dayOf(2011, 1, 1));
}

TEST_F(AxisRangeTest, TooManyCalendarIntervalsWidenTheStepUpToTheTablesLargest) {
    set(kXAxis, 3, 3);
    set(kXAxis, 5, 2);
    data(kXAxis, static_cast<float>(dayOf(2005, 1, 1)), static_cast<float>(dayOf(2007, 12, 31)));
    AGCALR(kXAxis);  // 1094 days cannot fit 2 intervals of at most 128 days
    EXPECT_EQ(word(kXAxis, 5), 9);
    EXPECT_EQ(word(kXAxis, 27), 1152);
}

TEST_F(AxisRangeTest, CalendarSeriesPointsAndRanges) {
    const struct {
        float interval, period;
        int32_t n;
        int32_t point;
        int32_t first, last;  // of a 3-point series
    } cases[] = {
        {12, 3, 12, dayOf(2006, 3, 1), dayOf(2005, 3, 1), dayOf(2005, 6, 1)},
        {1, 0, 1, dayOf(2006, 1, 1), dayOf(2005, 1, 1), dayOf(2008, 1, 1)},
        {7, 0, 1, dayOf(2006, 1, 1), dayOf(2005, 1, 1), dayOf(2008, 1, 1)},  // other codes are yearly
        {365, 10, 1, dayOf(2005, 1, 11), dayOf(2005, 1, 10), dayOf(2005, 1, 13)},
        {52, 2, 1, dayOf(2005, 1, 17), dayOf(2005, 1, 10), dayOf(2005, 1, 31)},
        {13, 1, 1, dayOf(2005, 1, 31), kEpoch2005, kEpoch2005 + 84},
        {4, 1, 2, dayOf(2005, 7, 4), kEpoch2005, kEpoch2005 + 273},
    };
    for (const auto& c : cases) {
        const std::array<float, 5> series{-2, 3, c.interval, 2005, c.period};
        AGCPT(series.data(), 1);
        EXPECT_EQ(AGCPT(series.data(), c.n), c.point) << c.interval;
        float lo = 1e9f, hi = -1e9f;
        AGCRNG(series.data(), lo, hi);
        EXPECT_EQ(lo, c.first) << c.interval;
        EXPECT_EQ(hi, c.last) << c.interval;
        lo = 0;
        hi = 1e9f;
        AGCRNG(series.data(), lo, hi);  // a wider range is kept
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(hi, 1e9f);
    }
}

TEST_F(AxisRangeTest, TickMarkExtents) {
    const struct {
        int32_t c, far, h, style, lo, hi;
    } cases[] = {
        {400, 700, 20, 5, 380, 700}, {400, 700, 20, 1, 380, 420}, {400, 700, 20, 2, 380, 400},
        {400, 700, 20, 3, 400, 420}, {400, 700, 20, 6, 400, 700}, {10, 0, 20, 1, 0, 30},
        {1020, 0, 20, 4, 1000, 1023},
    };
    for (const auto& c : cases) {
        int32_t lo = -1, hi = -1;
        AGTKEX(c.c, c.far, c.h, c.style, lo, hi);
        EXPECT_EQ(lo, c.lo) << c.style << " at " << c.c;
        EXPECT_EQ(hi, c.hi) << c.style << " at " << c.c;
    }
}

}  // namespace
}  // namespace ovt
