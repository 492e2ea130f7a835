// Coordinate windows and transformations: the start state, logarithmic
// directions and their fall-back, clipping, polar conversions and lines, the
// relative moves, and the save and restore of the whole terminal state.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/records/graphing_state.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/page_recorder.h"

namespace ovt {
namespace {

using Lines = std::vector<std::string>;

// Every test begins in the start state of INITT, with the opening calls already marked off. The
// two helpers set windows whose scales make the expected raster values easy to work out by hand.
class TransformationTest : public testing::GraphingTest {
protected:
    TransformationTest() {
        INITT(120);
        mark();
    }
    // Virtual and screen windows of 0..100 both ways: one raster unit a unit.
    static void unitWindows() {
        TKSWIN(0, 100, 0, 100);
        TKVWIN(0.0f, 100.0f, 0.0f, 100.0f);
    }
    // Radius 0..10 over the angles 0..90 degrees, y running 0..90.
    static void quarterCircle() {
        TKSWIN(0, 1000, 0, 1000);
        TKVWIN(0.0f, 10.0f, 0.0f, 90.0f);
        TKPOLR(0.0f, 90.0f, 0.0f);
    }
};

// The y value tells rounding from truncation: 200.6 gives 201, not 200.
TEST_F(TransformationTest, AtTheStartVirtualIsRasterRounded) {
    int32_t ix = 0, iy = 0;
    TKV2R(100.4f, 200.6f, ix, iy);
    EXPECT_EQ(ix, 100);
    EXPECT_EQ(iy, 201);
}

// Code 3 makes both directions logarithmic. 10 lies at ln 10 / ln 100 = 1/2 of the window, so at
// 350 of 700; on a linear scale it would land near 64.
TEST_F(TransformationTest, LogarithmicDirectionsPutTheGeometricMeanInTheMiddle) {
    TKSWIN(0, 700, 0, 700);
    TKVWIN(1.0f, 100.0f, 1.0f, 100.0f);
    TKLOGT(3);
    EXPECT_FLOAT_EQ(TK.xScale(), 700.0f / std::log(100.0f));
    int32_t ix = 0, iy = 0;
    TKV2R(10.0f, 10.0f, ix, iy);
    EXPECT_EQ(ix, 350);
    EXPECT_EQ(iy, 350);
    float x = 0, y = 0;
    TKR2V(350, 350, x, y);
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    EXPECT_NEAR(y, 10.0f, 1e-3f);
    EXPECT_EQ(TK.outside(), 0);
}

// Zero has no logarithm, so the request is refused: outside() reports 1, the log code stays 0, and
// both conversions keep working linearly.
TEST_F(TransformationTest, ALogarithmOfAWindowStartingAtZeroFallsBackToLinear) {
    unitWindows();
    TKLOGT(1);
    EXPECT_EQ(TK.outside(), 1);
    EXPECT_EQ(TK.logCode(), 0.0f);
    int32_t ix = 0, iy = 0;
    TKV2R(50.0f, 25.0f, ix, iy);
    EXPECT_EQ(ix, 50);
    EXPECT_EQ(iy, 25);
    float x = 0, y = 0;
    TKR2V(50, 25, x, y);
    EXPECT_FLOAT_EQ(x, 50.0f);
    EXPECT_FLOAT_EQ(y, 25.0f);
}

TEST_F(TransformationTest, ClippingKeepsTheVisiblePart) {
    struct Case {
        const char* name;
        std::array<float, 4> segment;
        bool visible;
        std::array<float, 4> clipped;
    };
    // The diagonal cut at both edges runs along x + y = 10, so it enters at 0,10 and leaves at
    // 10,0. The segment outside the corner has one end left of the window and the other above it,
    // so no single side rules it out; at x = 0 it is already at y = 110.
    const Case cases[] = {
        {"across the whole window", {-10, -10, 110, 110}, true, {0, 0, 100, 100}},
        {"vertical, both ends limited", {50, -20, 50, 120}, true, {50, 0, 50, 100}},
        {"horizontal, start limited", {-10, 5, 10, 5}, true, {0, 5, 10, 5}},
        {"a diagonal cut at both edges", {-50, 60, 60, -50}, true, {0, 10, 10, 0}},
        {"both ends left", {-10, 5, -5, 50}, false, {}},
        {"passing outside a corner", {-20, 90, 20, 130}, false, {}},
        {"inside", {10, 20, 30, 40}, true, {10, 20, 30, 40}},
    };
    unitWindows();
    for (const Case& c : cases) {
        std::array<float, 4> out{};
        TKCLIP(c.segment.data(), out.data());
        EXPECT_EQ(TK.outside(), c.visible ? 0 : 1) << c.name;
        // For a segment that is not visible only the flag is checked, not the output.
        if (c.visible) {
            EXPECT_EQ(out, c.clipped) << c.name;
        }
    }
}

TEST_F(TransformationTest, AMoveOutsideSendsNothingAndTheNextLineClipsFromThere) {
    unitWindows();
    // Puts the pen far from the window, so that the move needed before the clipped line cannot be
    // skipped.
    TKMOVE(300, 300);
    mark();
    TKMOVA(-10.0f, 5.0f);
    EXPECT_EQ(TK.outside(), 1);
    EXPECT_TRUE(drawnSinceMark().empty());
    TKDRWA(10.0f, 5.0f);
    EXPECT_EQ(drawnSinceMark(), (Lines{"move 0 5", "draw 10 5"}));
    TKDRWA(150.0f, 5.0f);    // leaves the window: drawn to its edge
    TKDRWA(150.0f, 50.0f);   // wholly outside
    TKDRWA(50.0f, 50.0f);    // back in: from where it enters the window
    // There was no second mark, so the list also repeats the first line. The draw to 100 5 needs
    // no move because the pen was already at 10 5, and the line wholly outside adds nothing but
    // still moves the reference point to 150,50.
    EXPECT_EQ(drawnSinceMark(), (Lines{"move 0 5", "draw 10 5", "draw 100 5", "move 100 50", "draw 50 50"}));
}

// The point at x 110 is outside the window and is not sent. The 30-unit dashed line divides as it
// does in screen coordinates.
TEST_F(TransformationTest, PointsAndDashesInVirtualCoordinates) {
    unitWindows();
    TKPNTA(10.0f, 10.0f);
    TKPNTA(110.0f, 10.0f);
    TKMOVA(0.0f, 50.0f);
    TKDSHA(30.0f, 50.0f, 2);
    EXPECT_EQ(drawnSinceMark(), (Lines{"point 10 10", "move 0 50", "move 0 50", "draw 10 50", "draw 14 50",
                                       "move 20 50", "draw 24 50", "move 30 50"}));
}

// Turned by 90 degrees and doubled, the displacement 10,0 becomes 0,20, which from 50,50 gives
// 50,70. TKREL only computes the point: the draw after it still starts from 50,50 and ends at the
// same place.
TEST_F(TransformationTest, RelativeMovesTurnAndScaleTheirDisplacement) {
    unitWindows();
    TKMOVA(50.0f, 50.0f);
    TKROT(90.0f);
    TKSCAL(2.0f);
    float x = 0, y = 0;
    TKREL(10.0f, 0.0f, x, y);
    EXPECT_NEAR(x, 50.0f, 1e-3f);
    EXPECT_NEAR(y, 70.0f, 1e-3f);
    mark();
    TKDRWR(10.0f, 0.0f);
    EXPECT_EQ(drawnSinceMark(), (Lines{"draw 50 70"}));
}

TEST_F(TransformationTest, PolarConversionsGoBothWays) {
    // The radius takes 1000 / 10 = 100 raster units a unit, and the y scale of 1 leaves the angles
    // in degrees.
    quarterCircle();
    EXPECT_FLOAT_EQ(TK.xScale(), 100.0f);
    EXPECT_FLOAT_EQ(TK.yScale(), 1.0f);
    const struct {
        float radius, angle;
    } points[] = {{10, 0}, {5, 45}, {7.5f, 80}, {2, 10}};
    for (const auto& p : points) {
        int32_t ix = 0, iy = 0;
        TKV2R(p.radius, p.angle, ix, iy);
        EXPECT_NEAR(std::hypot(float(ix), float(iy)), p.radius * 100.0f, 1.5f) << p.radius << " " << p.angle;
        float radius = 0, angle = 0;
        TKR2V(ix, iy, radius, angle);
        EXPECT_NEAR(radius, p.radius, 0.02f) << p.radius << " " << p.angle;
        // The tolerance covers rounding to the raster: at radius 2, 200 units out, half a unit
        // sideways already turns the angle by about 0.14 degrees.
        EXPECT_NEAR(angle, p.angle, 0.2f) << p.radius << " " << p.angle;
    }
}

TEST_F(TransformationTest, PolarLinesAreSplitAlongTheArc) {
    quarterCircle();
    TKMOVA(10.0f, 0.0f);
    mark();
    TKDRWP(10.0f, 90.0f);
    const auto& drawn = page().primitives;
    // mark() does not empty the page, so the erase and the move come first and are left out of the
    // count.
    ASSERT_EQ(drawn.size() - 2, 18u);  // 90 degrees in steps of 5
    for (std::size_t k = 2; k < drawn.size(); ++k) {
        EXPECT_EQ(drawn[k].mode, platform::GR_DRAW);
        EXPECT_NEAR(std::hypot(float(drawn[k].x), float(drawn[k].y)), 1000.0f, 2.0f) << k;
    }
    // With the transformation linear again the same routine sends one straight draw, without
    // splitting.
    unitWindows();
    TKLINR();
    TKMOVA(0.0f, 0.0f);
    mark();
    TKDRWP(0.0f, 90.0f);
    EXPECT_EQ(drawnSinceMark(), (Lines{"draw 0 90"}));
}

// Window, rotation, scale, pen and mode are all set away from their start values before the save.
// The restart, the logarithmic y direction and the point then disturb them, so a word that TKLOAD
// missed would show in the second save.
TEST_F(TransformationTest, SavingAndLoadingRestoresEveryWordAndTheMode) {
    TKSWIN(10, 500, 20, 600);
    TKVWIN(0.0f, 50.0f, -5.0f, 5.0f);
    TKROT(30.0f);
    TKSCAL(2.0f);
    TKMOVE(5, 5);
    TKDRAW(100, 120);
    std::array<float, 60> saved{};
    TKSAVE(saved.data());

    INITT(120);
    TKLOGT(2);
    TKPNTS(7, 7);
    TKLOAD(saved.data());
    std::array<float, 60> restored{};
    TKSAVE(restored.data());
    EXPECT_EQ(restored, saved);
    EXPECT_EQ(TK.modeState(), kVectorMode);
    // Loading also sends the pen back to where it was at the save, so the next draw starts from
    // there.
    EXPECT_EQ(pageLines().back(), "move 100 120");
}

}  // namespace
}  // namespace ovt
