// Axis layout: the data range from the series, the label width, decimals and
// multiplier, the thinning and staggering of labels, the tick mark extents,
// and the preparation of both axes on a block never set up.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/graphing_state.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/graphing_test_support.h"
#include "core/services/graphing/page_recorder.h"
#include "core/services/graphing/settings.h"

namespace ovt {
namespace {

using testing::kXAxis;
using testing::kYAxis;

class AxisLayoutTest : public testing::GraphingTest {
protected:
    AxisLayoutTest() {
        INITT(120);
        BINITT();
    }
    static void set(int32_t axis, int j, float v) { AGSTOR(axis + j, v); }
    static float word(int32_t axis, int j) { return AGFTCH(axis + j); }
};

TEST_F(AxisLayoutTest, DataRangeFromTheSeries) {
    const struct {
        std::vector<float> series;
        float withZero;  // axis word 1
        float low, high;
    } cases[] = {
        {{3, 5, 5, 5}, 1, 4.5f, 5.5f},             // equal values
        {{2, 3, 7}, 0, 0, 7},                      // zero included
        {{2, -3, -7}, 0, -7, 0},
        {{3, 1, 1e30f, 4}, 1, 1, 4},               // a missing value is ignored
        {{-1, 12, 1, 1}, 1, 1, 12},                // evenly spaced
        {{-1, 3, 10, -2}, 1, 6, 10},
        {{-2, 3, 1, 2005, 0}, 1, 37987, 39082},    // yearly calendar series: 2005..2008
        {{-3, 42}, 1, -3.5f, -2.5f},               // the user hook's value: element 1
    };
    for (const auto& c : cases) {
        BINITT();
        set(kXAxis, 1, c.withZero);
        AGDRNG(kXAxis, c.series.data());
        EXPECT_EQ(word(kXAxis, 11), c.low) << c.series[0] << " " << c.series[1];
        EXPECT_EQ(word(kXAxis, 12), c.high) << c.series[0] << " " << c.series[1];
    }
}

TEST_F(AxisLayoutTest, ARangeTheCallerSetIsKept) {
    set(kXAxis, 11, 2);
    set(kXAxis, 12, 9);
    const std::array<float, 3> series{2, 100, -100};
    AGDRNG(kXAxis, series.data());
    EXPECT_EQ(word(kXAxis, 11), 2);
    EXPECT_EQ(word(kXAxis, 12), 9);
}

TEST_F(AxisLayoutTest, SeriesWithoutACountUseTheGeneralPointCount) {
    AGSTOR(AGGIDX(4), 3);
    const std::array<float, 4> series{-2, 8, 3, 100};  // element 1 is a value here, not a form
    AGDRNG(kYAxis, series.data());
    EXPECT_EQ(word(kYAxis, 11), -2);
    EXPECT_EQ(word(kYAxis, 12), 8);
    AGCKND(kYAxis, series.data());
    EXPECT_EQ(word(kYAxis, 15), 1);
}

TEST_F(AxisLayoutTest, CalendarSeriesSetTheDataKind) {
    const std::array<std::array<float, 2>, 7> codes{{{1, 8}, {4, 7}, {12, 6}, {13, 5}, {52, 4}, {365, 3}, {7, 8}}};
    for (const auto& [code, kind] : codes) {
        const std::array<float, 5> series{-2, 12, code, 2005, 1};
        AGCKND(kXAxis, series.data());
        EXPECT_EQ(word(kXAxis, 15), kind) << code;
    }
}

TEST_F(AxisLayoutTest, LabelWidthDecimalsAndMultiplier) {
    const struct {
        float lo, hi, stepPower, decimals, style;
        float width, decimalsOut, exponent;
    } cases[] = {
        {0, 2.5f, -1, 0, 0, 3, 1, 0},
        {-2.5f, 2.5f, -1, 0, 0, 4, 1, 0},
        {0, 2.5f, -1, 2, 0, 4, 2, 0},              // the caller's decimals
        {0, 12000, 3, 0, 0, 5, 0, 0},
        {0, 1200000, 5, 0, 0, 4, 2, 6},
        {0, 12000000, 6, 0, 0, 4, 2, 7},
        {0, 12000000, 6, 0, 2, 4, 1, 6},           // powers in thousands
        {0, 12000000, 6, 0, -1, 8, 0, 0},          // multiplier suppressed: full width
    };
    for (const auto& c : cases) {
        BINITT();
        set(kXAxis, 11, c.lo);
        set(kXAxis, 12, c.hi);
        set(kXAxis, 16, c.stepPower);
        set(kXAxis, 10, c.decimals);
        set(kXAxis, 21, c.style);
        AGLFMT(kXAxis);
        EXPECT_EQ(word(kXAxis, 17), c.width) << c.hi << " style " << c.style;
        EXPECT_EQ(word(kXAxis, 10), c.decimalsOut) << c.hi << " style " << c.style;
        EXPECT_EQ(word(kXAxis, 18), c.exponent) << c.hi << " style " << c.style;
    }
}

TEST_F(AxisLayoutTest, LogarithmicAndCalendarLabelWidths) {
    const struct {
        float kind, style, width, every, rows;
    } cases[] = {
        {2, 0, 6, 1, 1}, {2, 2, 8, 1, 1}, {2, 3, 20, 1, 2}, {2, 4, 8, 1, 1}, {2, 7, 6, 1, 1},
        {3, 0, 9, 1, 1}, {6, 0, 9, 1, 1}, {4, 0, 4, 1, 1},  {8, 0, 4, 1, 1},
    };
    for (const auto& c : cases) {
        BINITT();
        set(kYAxis, 3, c.kind);
        set(kYAxis, 21, c.style);
        set(kYAxis, 11, 0.001f);
        set(kYAxis, 12, 2e6f);
        AGLFMT(kYAxis);
        EXPECT_EQ(word(kYAxis, 17), c.width) << c.kind << " style " << c.style;
        EXPECT_EQ(word(kYAxis, 19), c.every) << c.kind << " style " << c.style;
        EXPECT_EQ(word(kYAxis, 20), c.rows) << c.kind << " style " << c.style;
    }
    set(kYAxis, 17, 11);
    AGLFMT(kYAxis);
    EXPECT_EQ(word(kYAxis, 17), 11);
}

TEST_F(AxisLayoutTest, LabelSpacing) {
    // Cell 14 x 22; x axis 750 units long, y axis 575, density 8.
    const struct {
        int32_t axis;
        float kind, width, intervals;
        float every, rows, widthOut;
    } cases[] = {
        {kXAxis, 1, 4, 5, 1, 1, 4},          // fits
        {kXAxis, 1, 5, 10, 1, 2, 5},         // an x axis is staggered first...
        {kXAxis, 1, 10, 20, 3, 2, 10},       // ...then skips labels
        {kYAxis, 1, 5, 40, 2, 1, 5},         // a y axis only skips
        {kXAxis, 6, 9, 14, 1, 2, 3},         // month names cut to 3 characters
        {kXAxis, 3, 9, 2000, 2001, 2, 3},    // a day axis that never fits ends
        {kXAxis, 1, 5, 0, 1, 1, 5},          // no interval count
    };
    for (const auto& c : cases) {
        BINITT();
        set(c.axis, 3, c.kind);
        set(c.axis, 17, c.width);
        set(c.axis, 5, c.intervals);
        AGLSPC(c.axis);
        EXPECT_EQ(word(c.axis, 19), c.every) << c.axis << " " << c.width << " " << c.intervals;
        EXPECT_EQ(word(c.axis, 20), c.rows) << c.axis << " " << c.width << " " << c.intervals;
        EXPECT_EQ(word(c.axis, 17), c.widthOut) << c.axis << " " << c.width << " " << c.intervals;
    }
}

TEST_F(AxisLayoutTest, TickMarkExtents) {
    const struct {
        float position, major, minors, minor;
        float from, to, minorFrom, minorTo;
    } cases[] = {
        {0, 5, 5, 2, 105, 700, 115, 125},    // grid lines up to the far edge, minor marks outside
        {500, 5, 5, 2, 645, 125, 635, 625},  // in the upper half: down to the low edge
        {0, 1, 5, 2, 0, 0, 115, 125},        // no major marks
        {0, 4, 0, 2, 105, 145, 0, 0},        // no minor intervals
        {0, 3, 5, 1, 125, 145, 0, 0},
    };
    for (const auto& c : cases) {
        BINITT();
        set(kXAxis, 2, c.position);
        set(kXAxis, 7, c.major);
        set(kXAxis, 8, c.minors);
        set(kXAxis, 9, c.minor);
        AGTIKX(kXAxis);
        EXPECT_EQ(word(kXAxis, 22), c.from) << c.position << " " << c.major;
        EXPECT_EQ(word(kXAxis, 23), c.to) << c.position << " " << c.major;
        EXPECT_EQ(word(kXAxis, 24), c.minorFrom) << c.position << " " << c.major;
        EXPECT_EQ(word(kXAxis, 25), c.minorTo) << c.position << " " << c.major;
    }
}

TEST_F(AxisLayoutTest, PreparingAnUninitialisedBlockSetsItUpAndSaysSo) {
    AGSET = AgsetRecord{};
    graphing::restartRecoveryLine();
    mark();
    const std::array<float, 4> xs{3, 1, 2, 3};
    const std::array<float, 4> ys{3, 0, 18, 37};
    AGCHEK(xs.data(), ys.data());
    const auto& texts = page().primitives;
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2].text, std::string("ERROR RECOVERY:\x07"));
    EXPECT_EQ(texts.back().text, "BINITT CALLED");
    EXPECT_EQ(texts.back().x, 338);
    EXPECT_EQ(texts.back().y, 767);
    EXPECT_EQ(AGFTCH(1), 73.0f);
    // The y axis of 0..37 from the defaults: 0..40 in 4 intervals.
    EXPECT_EQ(word(kYAxis, 11), 0);
    EXPECT_EQ(word(kYAxis, 12), 40);
    EXPECT_EQ(word(kYAxis, 5), 4);
    EXPECT_NE(word(kYAxis, 17), 0);
    EXPECT_NE(word(kXAxis, 23), 0);
}

}  // namespace
}  // namespace ovt
