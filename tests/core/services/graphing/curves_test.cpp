// Curves through the display list: lines across missing points, a curve
// whose first point is missing, marker frequency, the series forms, the
// built-in markers and characters as symbols, shaded rectangles and bars cut
// to the windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/page_recorder.h"

namespace ovt {
namespace {

using Lines = std::vector<std::string>;

// rfind from position 0 tests for a prefix only. The word may carry coordinates too, such as "draw
// 300 300", to pick out a single stroke.
std::size_t countStarting(const Lines& lines, const std::string& word) {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(word, 0) == 0; }));
}

// Virtual units equal raster units on 0..1000 in both directions.
class CurvesTest : public testing::GraphingTest {
protected:
    // The mark comes last, so the setup does not show up in what a test reads back. A line such as
    // "move 100 100" can then be compared directly with the data values.
    CurvesTest() {
        INITT(120);
        BINITT();
        TKSWIN(0, 1000, 0, 1000);
        TKVWIN(0.0f, 1000.0f, 0.0f, 1000.0f);
        mark();
    }
    // Writes word j of the general block. BINITT runs again for each test's fixture, before that
    // test sets its own words.
    static void general(int j, float v) { AGSTOR(AGGIDX(j), v); }
};

TEST_F(CurvesTest, AMissingPointLeavesNoGapInTheLineAndHasNoMarker) {
    const std::array<float, 5> xs{4, 100, 200, 300, 400};
    const std::array<float, 5> ys{4, 100, 1e30f, 300, 400};
    AGCURV(xs.data(), ys.data());
    // The pen goes straight from 100 to 300, with the missing second point neither drawn to nor
    // moved to.
    EXPECT_EQ(drawnSinceMark(), (Lines{"move 100 100", "move 100 100", "draw 300 300", "draw 400 400"}));

    mark();
    // With word 0 at 0 the points are reached by moves instead of draws. Word 1 at 43 puts a "+"
    // on each point, and the pen returns to the point after each character.
    general(0, 0);
    general(1, 43);
    AGCURV(xs.data(), ys.data());
    EXPECT_EQ(drawnSinceMark(),
              (Lines{"move 100 100", "move 95 93", "text 95 93 1 \"+\"", "move 100 100", "move 300 300", "move 295 293",
                     "text 295 293 1 \"+\"", "move 300 300", "move 400 400", "move 395 393", "text 395 393 1 \"+\"",
                     "move 400 400"}));
}

TEST_F(CurvesTest, ACurveStartsAtItsFirstPointThatIsNotMissing) {
    const std::array<float, 4> xs{3, 100, 200, 300};
    const std::array<float, 4> ys{3, 1e30f, 200, 300};
    general(1, 43);
    AGCURV(xs.data(), ys.data());
    const Lines drawn = drawnSinceMark();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), "move 200 200");
    // Three points with one missing leave two markers and a single joining line.
    EXPECT_EQ(countStarting(drawn, "text"), 2u);
    EXPECT_EQ(countStarting(drawn, "draw 300 300"), 1u);
    // The blank after 100 keeps a coordinate that merely begins with 100, such as 1000, from
    // matching.
    EXPECT_EQ(countStarting(drawn, "move 100 "), 0u);

    mark();
    // Both 1e30 and 1e31 count as missing, and a curve without one usable point must not even move
    // the pen.
    const std::array<float, 3> none{2, 1e30f, 1e31f};
    AGCURV(xs.data(), none.data());
    EXPECT_TRUE(drawnSinceMark().empty());
}

TEST_F(CurvesTest, MarkersAtEveryThirdPointAndMarkersOnly) {
    // Element 0 holds the count of 7, and the loop then fills the points from element 1 on.
    std::array<float, 8> xs{7}, ys{7};
    for (int i = 1; i <= 7; ++i) xs[i] = ys[i] = 100.0f * static_cast<float>(i);
    general(0, 0);
    general(1, 43);
    // At a frequency of 3 the markers fall on points 1, 4 and 7, so 100, 400 and 700 appear less
    // the 5 and 7 units that centre the character.
    general(2, 3);
    AGCURV(xs.data(), ys.data());
    const Lines drawn = drawnSinceMark();
    Lines texts;
    std::copy_if(drawn.begin(), drawn.end(), std::back_inserter(texts),
                 [](const std::string& l) { return l.rfind("text", 0) == 0; });
    EXPECT_EQ(texts, (Lines{"text 95 93 1 \"+\"", "text 395 393 1 \"+\"", "text 695 693 1 \"+\""}));
    EXPECT_EQ(countStarting(drawn, "draw"), 0u);

    mark();
    general(1, 3);  // triangles: one move and three draws each, nothing between
    general(2, 1);
    AGCURV(xs.data(), ys.data());
    // Because the curve itself draws no line, the 21 strokes can only come from the seven
    // triangles.
    EXPECT_EQ(countStarting(drawnSinceMark(), "draw"), 7u * 3u);
}

TEST_F(CurvesTest, SeriesForms) {
    int32_t form = 0;
    // The evenly spaced series starts at 1 with step 1, so its third value is 1 + 2 * 1 = 3. A
    // monthly point stands at the first day of the following month, which puts the third month of
    // 2005 at 1 April, day 37987 + 90 = 38077.
    const struct {
        std::array<float, 5> series;
        int32_t form;
        float third;
    } cases[] = {
        {{4, 10, 20, 30, 40}, 1, 30},
        {{-1, 12, 1, 1, 0}, 2, 3},
        {{-2, 12, 12, 2005, 1}, 3, 38077},  // 1 April 2005
        {{-7, 0, 0, 0, 0}, 4, 0},
    };
    for (const auto& c : cases) {
        AGFORM(c.series.data(), form);
        EXPECT_EQ(form, c.form) << c.series[0];
        if (c.form == 3) AGPVAL(c.series.data(), 1, form);
        EXPECT_EQ(AGPVAL(c.series.data(), 3, form), c.third) << c.series[0];
    }
    // These series carry no count in front, so point 1 is the very first element.
    const std::array<float, 3> uncounted{7, 8, 9};
    EXPECT_EQ(AGPVAL(uncounted.data(), 1, 5), 7);

    // Twelve points read from element 1 of both series; the evenly spaced
    // x series gives 1..12.
    std::array<float, 12> values{};
    for (int i = 0; i < 12; ++i) values[i] = 50.0f * static_cast<float>(i + 1);
    general(4, 12);
    AGCURV(values.data(), values.data());
    // Twelve points are joined by eleven lines, the last ending at 50 * 12 = 600.
    EXPECT_EQ(countStarting(drawnSinceMark(), "draw"), 11u);
    EXPECT_EQ(drawnSinceMark().back(), "draw 600 600");

    mark();
    // Back at 0, the count is read from the series again. Otherwise the leading -1 would be taken
    // for a value and not for the evenly spaced form, whose twelfth point is 50 + 11 * 50 = 600.
    general(4, 0);
    const std::array<float, 4> xs{-1, 12, 50, 50};
    std::array<float, 13> ys{12};
    for (int i = 1; i <= 12; ++i) ys[i] = 10;
    AGCURV(xs.data(), ys.data());
    EXPECT_EQ(drawnSinceMark().back(), "draw 600 10");
}

TEST_F(CurvesTest, BuiltInMarkers) {
    const struct {
        int32_t number;
        Lines drawn;
    } cases[] = {
        {2, {"move 508 508", "draw 492 492", "move 492 508", "draw 508 492"}},
        {8, {"move 500 508", "draw 500 492", "move 492 500", "draw 508 500"}},
        {9, {"draw 498 494", "draw 502 494", "draw 500 500", "draw 500 484"}},
        {10, {"draw 498 506", "draw 502 506", "draw 500 500", "draw 500 516"}},
        {4, {"move 505 505", "draw 495 505", "draw 495 495", "draw 505 495", "draw 505 505"}},
        {7, {"move 500 507", "draw 500 493"}},  // sin 90 degrees comes out below 1
        {3, {"move 500 507", "draw 494 497", "draw 506 496", "draw 500 507"}},
        {0, {}},
        {12, {}},
    };
    for (const auto& c : cases) {
        // The move precedes the mark so that it stays out of the expected lines. Markers 9 and 10
        // open with a draw, so they depend on the pen already standing at the centre.
        TKMOVE(500, 500);
        mark();
        AGMARK(c.number);
        EXPECT_EQ(drawnSinceMark(), c.drawn) << c.number;
    }
    TKMOVE(500, 500);
    mark();
    AGMARK(1);
    // One move to the rim and twelve chords make 13 lines.
    EXPECT_EQ(drawnSinceMark().size(), 13u);  // a 12-sided circle
    EXPECT_EQ(drawnSinceMark().front(), "move 508 500");

    // The size is taken when the marker number changes.
    general(7, 2);
    TKMOVE(500, 500);
    mark();
    AGMARK(1);
    EXPECT_EQ(drawnSinceMark().front(), "move 508 500");
    // The repeated marker 1 above kept its old radius of 8. Changing to 7 takes up the new size,
    // and the stroke grows from 14 units to 30, reaching 15 below the centre.
    AGMARK(7);
    EXPECT_EQ(drawnSinceMark().back(), "draw 507 485");  // a stroke of 30 units
    general(7, 1);
}

TEST_F(CurvesTest, CharacterSymbolsAreCentredAndThePenReturns) {
    TKMOVA(400.0f, 300.0f);
    mark();
    AGSYMB(400.0f, 300.0f, 43);
    EXPECT_EQ(drawnSinceMark(), (Lines{"move 395 293", "text 395 293 1 \"+\"", "move 400 300"}));
    // None of these numbers has a visible symbol: 32 is the blank and 128 lies past ASCII. Moves
    // are not counted, so the check holds only that nothing is printed or drawn.
    for (int32_t n : {0, 12, 32, 128, -1}) {
        mark();
        AGSYMB(400.0f, 300.0f, n);
        EXPECT_EQ(countStarting(drawnSinceMark(), "text") + countStarting(drawnSinceMark(), "draw"), 0u) << n;
    }
}

TEST_F(CurvesTest, ShadedRectangles) {
    const Lines outline{"move 100 100", "draw 200 100", "draw 200 150", "draw 100 150", "draw 100 100"};
    for (int32_t shade : {0, 16, -1}) {
        mark();
        // The corners are given from upper right to lower left, yet the outline must start at the
        // lower left as usual. Shades outside 1 to 15 give the outline alone.
        AGSHAD(200, 150, 100, 100, shade, 20);
        EXPECT_EQ(drawnSinceMark(), outline) << shade;
    }
    mark();
    AGSHAD(100, 100, 200, 150, 3, 20);
    Lines grid = outline;
    // Lines fall every 20 units strictly inside the rectangle, so 100, 150 and 200 are not drawn a
    // second time over the outline.
    for (int y : {120, 140}) {
        grid.push_back("move 100 " + std::to_string(y));
        grid.push_back("draw 200 " + std::to_string(y));
    }
    for (int x : {120, 140, 160, 180}) {
        grid.push_back("move " + std::to_string(x) + " 100");
        grid.push_back("draw " + std::to_string(x) + " 150");
    }
    EXPECT_EQ(drawnSinceMark(), grid);

    for (int32_t shade : {12, 15}) {
        mark();
        AGSHAD(100, 100, 200, 150, shade, 20);
        const Lines drawn = drawnSinceMark();
        // The grid of shade 3 takes 5 + 4 + 8 = 17 lines, so shade 15 must add more than 10 to it.
        // Shade 12 must go well beyond the 5 lines of the outline.
        EXPECT_GT(drawn.size(), shade == 15 ? 17u + 10u : 10u) << shade;
        for (const std::string& line : drawn) {
            std::istringstream in(line);
            std::string op;
            int x = 0, y = 0;
            in >> op >> x >> y;
            // The end of every stroke must lie within the rectangle, edges included, so a diagonal
            // that overshoots is caught.
            EXPECT_TRUE(x >= 100 && x <= 200 && y >= 100 && y <= 150) << shade << ": " << line;
        }
    }
    // The diagonals leave the windows as they were.
    mark();
    // The point lies far outside the shaded rectangle and comes out as 900 900 only if both
    // windows still run from 0 to 1000.
    TKMOVA(900.0f, 900.0f);
    EXPECT_EQ(drawnSinceMark(), (Lines{"move 900 900"}));
}

TEST_F(CurvesTest, BarsAreCutToTheWindows) {
    TKSWIN(100, 900, 100, 700);
    TKVWIN(0.0f, 8.0f, 0.0f, 6.0f);
    // One data unit is 100 raster units in each direction here. The bar at 0 would span 80 to 120
    // and is cut to 100, the one of height 8 would reach 900 and stops at 700, and the one at 9
    // would begin at 980, past the edge at 900.
    general(8, 40);  // half width 20
    const std::array<float, 4> xs{3, 0, 4, 9};
    const std::array<float, 4> ys{3, 3, 8, 1};
    general(0, 2);
    mark();
    AGCURV(xs.data(), ys.data());
    // The first bar cut at the left edge, the second at the top, the third
    // wholly right of the window.
    EXPECT_EQ(drawnSinceMark(), (Lines{"move 100 400", "move 100 100", "draw 120 100", "draw 120 400", "draw 100 400",
                                       "draw 100 100", "move 480 100", "draw 520 100", "draw 520 700", "draw 480 700",
                                       "draw 480 100"}));
    // Type 3 lays the bars on their side, so the two series change places in the call. The length
    // 8 now ends exactly on the right edge at 900, and the bar at 9 lies above the window and is
    // left out.
    general(0, 3);
    mark();
    AGCURV(ys.data(), xs.data());
    EXPECT_EQ(drawnSinceMark(), (Lines{"move 400 100", "move 100 100", "draw 400 100", "draw 400 120", "draw 100 120",
                                       "draw 100 100", "move 100 480", "draw 900 480", "draw 900 520", "draw 100 520",
                                       "draw 100 480"}));
}

TEST_F(CurvesTest, RememberedMovesAndDraws) {
    // The draw starts where the move left the pen, so no second move may come between them.
    AGMOVE(100.0f, 100.0f);
    AGDRWM(300.0f, 200.0f);
    EXPECT_EQ(drawnSinceMark(), (Lines{"move 100 100", "draw 300 200"}));
}

}  // namespace
}  // namespace ovt
