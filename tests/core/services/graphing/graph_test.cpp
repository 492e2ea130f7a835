// The complete graph through the display list: label and title positions
// with the default windows, axes left out or without marks, logarithmic
// cycles, the multiplier, month labels and a graph on a block never set up.
#include <gtest/gtest.h>

#include <algorithm>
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
using Lines = std::vector<std::string>;

// A line counts when it begins with the given characters, so a longer prefix such as "text 132 "
// also fixes the x position. Matches keep their drawing order, which lets the tests index them.
Lines starting(const Lines& lines, const std::string& word) {
    Lines out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                 [&](const std::string& l) { return l.rfind(word, 0) == 0; });
    return out;
}

// Setup draws too, so the mark comes last in the constructor: each test then sees only what it
// drew itself. INITT goes before BINITT because settings made without a started terminal set off a
// recovery that writes messages on the page.
class GraphTest : public testing::GraphingTest {
protected:
    GraphTest() {
        INITT(120);
        BINITT();
        mark();
    }
    // Addresses a setting by its offset within an axis section: offset 7 of the y axis is word 45
    // + 7 = 52.
    static void set(int32_t axis, int j, float v) { AGSTOR(axis + j, v); }
};

// The first element is the number of points, not data: three points follow.
const std::array<float, 4> kXs{3, 1, 2, 3};
const std::array<float, 4> kYs{3, 0, 18, 37};

// Five x ticks divide 150 to 900 into steps of 187.5, hence label positions 131, 318, 506 and so
// on. The y labels share their right end: "0" at 124 + 14 and "10" at 110 + 2 * 14 both reach 138.
TEST_F(GraphTest, LabelsStandBelowAndLeftOfTheDefaultWindows) {
    AGCHEK(kXs.data(), kYs.data());
    AGPLOT(kXs.data(), kYs.data());
    EXPECT_EQ(starting(drawnSinceMark(), "text"),
              (Lines{"text 131 84 3 \"1.0\"", "text 318 84 3 \"1.5\"", "text 506 84 3 \"2.0\"", "text 693 84 3 \"2.5\"",
                     "text 881 84 3 \"3.0\"", "text 124 118 1 \"0\"", "text 110 261 2 \"10\"", "text 110 405 2 \"20\"",
                     "text 110 549 2 \"30\"", "text 110 693 2 \"40\""}));
    const Lines drawn = drawnSinceMark();
    // The first point (1, 0) lies at the lower left corner of the window, so the curve starts at
    // 150 125.
    EXPECT_EQ(drawn.front(), "move 150 125");  // the curve first, then the y axis line
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "move 150 700"), drawn.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "draw 150 125"), drawn.end());
    EXPECT_FALSE(starting(drawn, "move 146 ").empty());  // y minor marks
}

// Values up to 1200000 are labelled in units of 10 to the 6th, which the title tells. Two label
// rows put the second label 36 lower, at 48 instead of 84, and push the title down by the same 36,
// to 12. Style -1 drops the title.
TEST_F(GraphTest, TheMultiplierTitleAndStaggeredLabels) {
    const std::array<float, 4> big{3, 0, 600000, 1200000};
    const struct {
        float rows, style;
        Lines titles;
    } cases[] = {
        {0, 0, {"text 499 48 5 \"X10*6\""}},
        {2, 0, {"text 499 12 5 \"X10*6\""}},
        {2, -1, {}},
    };
    for (const auto& c : cases) {
        // Back to the defaults first, so that no case inherits the rows or style of the one
        // before.
        BINITT();
        set(kXAxis, 20, c.rows);
        set(kXAxis, 21, c.style);
        mark();
        AGCHEK(big.data(), kYs.data());
        AGPLOT(big.data(), kYs.data());
        const Lines texts = starting(drawnSinceMark(), "text");
        Lines titles;
        std::copy_if(texts.begin(), texts.end(), std::back_inserter(titles),
                     [](const std::string& l) { return l.find("X10") != std::string::npos; });
        EXPECT_EQ(titles, c.titles) << c.rows << " " << c.style;
        if (c.rows == 2 && c.style == 0) {
            EXPECT_EQ(texts[0].substr(0, 13), "text 131 84 3");
            EXPECT_EQ(texts[1].substr(0, 13), "text 256 48 3");
            EXPECT_EQ(texts[2].substr(0, 13), "text 381 84 3");
        }
    }
}

// Offset 7 at 0 removes both the y axis line and its marks, while 1 keeps the line alone. The x
// axis has its own setting and stays.
TEST_F(GraphTest, AxesLeftOutOrWithoutMarks) {
    set(kYAxis, 7, 0);
    AGCHEK(kXs.data(), kYs.data());
    AGPLOT(kXs.data(), kYs.data());
    Lines drawn = drawnSinceMark();
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "move 150 700"), drawn.end());
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "draw 150 125"), drawn.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "draw 900 125"), drawn.end());  // the x axis line

    BINITT();
    set(kYAxis, 7, 1);
    mark();
    AGCHEK(kXs.data(), kYs.data());
    AGPLOT(kXs.data(), kYs.data());
    drawn = drawnSinceMark();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "draw 150 125"), drawn.end());
    // Minor marks would begin at 146, four units left of the axis line, as the first test finds
    // them.
    EXPECT_TRUE(starting(drawn, "move 146 ").empty());
    EXPECT_TRUE(starting(drawn, "move 141 ").empty());
}

// Values from 1 to 1000 span three decades, each with the digits 2 to 9 between its powers: 3 * 8
// = 24 labels for -2, none for -1. A decade is 575 / 3 = 191.7 units high, so the first "2"
// belongs to height 125 + 0.301 * 191.7 = 182 and its text starts 7 lower, at 175.
TEST_F(GraphTest, LogarithmicCyclesWithAndWithoutDigits) {
    const std::array<float, 4> logs{3, 1, 10, 1000};
    for (float minors : {-2.0f, -1.0f}) {
        BINITT();
        set(kYAxis, 15, 2);
        set(kYAxis, 8, minors);
        mark();
        AGCHEK(kXs.data(), logs.data());
        AGPLOT(kXs.data(), logs.data());
        const Lines texts = starting(drawnSinceMark(), "text 132 ");
        EXPECT_EQ(texts.size(), minors == -2.0f ? 24u : 0u);
        if (!texts.empty()) {
            EXPECT_EQ(texts.front(), "text 132 175 1 \"2\"");
            EXPECT_EQ(texts.back(), "text 132 684 1 \"9\"");
        }
        // The star is the separator code -1, which takes no width: 96 + 3 * 14 = 138, the right
        // end of plain labels too.
        const Lines labels = starting(drawnSinceMark(), "text 96 501");
        EXPECT_EQ(labels, (Lines{"text 96 501 4 \"10*2\""}));
    }
}

TEST_F(GraphTest, MonthLabelsStandBeforeTheirMonthTicks) {
    // Only the count is set here; the loop fills the twelve values behind it.
    std::array<float, 13> ys{12};
    for (int i = 1; i <= 12; ++i) ys[i] = static_cast<float>(i * 10);
    // Five elements serve twelve points: with -2 where a count would stand, the x values are
    // described instead of listed.
    const std::array<float, 5> months{-2, 12, 12, 2005, 0};
    AGCHEK(months.data(), ys.data());
    AGPLOT(months.data(), ys.data());
    const Lines texts = starting(drawnSinceMark(), "text");
    // Stops the test before the indexes up to 7 could run past the end.
    ASSERT_GE(texts.size(), 8u);
    // Eight cells of 14 less a gap of 4 make 108, so the text ends at 149 + 108 = 257, the x of
    // the tick checked below.
    EXPECT_EQ(texts[0], "text 149 84 8 \"DECEMBER\"");  // right-justified at the tick of 1 January 2005
    EXPECT_EQ(texts[1], "text 253 48 8 \"FEBRUARY\"");
    EXPECT_EQ(texts[6], "text 792 84 8 \"DECEMBER\"");  // ...and of 1 January 2006, the axis end
    EXPECT_EQ(texts[7], "text 464 12 9 \"2004-2005\"");
    const Lines drawn = drawnSinceMark();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "move 257 105"), drawn.end());  // the month tick
}

}  // namespace
}  // namespace ovt
