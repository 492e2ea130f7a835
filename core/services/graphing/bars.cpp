// Bars of bar curves: raster rectangles rising from the low end of a screen
// window to a point, cut to the windows, outlined and shaded with lines.
#include <algorithm>
#include <array>
#include <cstdint>

#include "core/records/graphing_state.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/settings.h"
#include "core/services/integer_part.h"

namespace {

using ovt::integerPart;

// Draws one bar per call for a curve and can also outline and shade a single rectangle. A call to
// AGFILL with mode 2 or 3 reads the settings and screen window into the shared bar state, and
// calls with another mode reuse them, so a curve's first point must come with its real mode. Each
// point is converted to raster units, widened into a rectangle, cut to the window and passed to
// AGSHAD, which leaves slanted lines to diagonals.
enum ShadeBit : int32_t { kHorizontal = 1, kVertical = 2, kRising = 4, kFalling = 8 };
constexpr int32_t kLastShade = 15;

constexpr int kPatternWord = 1;   // general words
constexpr int kSpacingWord = 7;
constexpr int kBarWidthWord = 8;
constexpr int32_t kDefaultBarSize = 20;
constexpr int32_t kVerticalBars = 2;
constexpr int32_t kHorizontalBars = 3;

// The bar settings taken at the first point of a bar curve.
struct BarState {
    int32_t pattern = 0;
    // Raster units on each side of the point, so the default of 20 makes a bar 40 wide.
    int32_t halfWidth = kDefaultBarSize;
    int32_t spacing = kDefaultBarSize;
    bool vertical = true;
    int32_t xlow = 0, xhigh = 0, ylow = 0, yhigh = 0;
};
BarState bars;

// Values below 2 become 20 rather than 2: 1 gives 20, while 2 stays 2.
int32_t atLeastTwoElse20(int32_t v) { return v < 2 ? kDefaultBarSize : v; }

void diagonals(int32_t xl, int32_t yl, int32_t xh, int32_t yh, int32_t shade, int32_t spacing) {
    std::array<float, 60> saved{};
    TKSAVE(saved.data());
    const auto fx = [](int32_t v) { return static_cast<float>(v); };
    // With the virtual window equal to the screen window, virtual units are raster units, and
    // lines running past the rectangle are clipped at its edges.
    TKVWIN(fx(xl), fx(xh), fx(yl), fx(yh));
    TKSWIN(xl, xh, yl, yh);
    const int32_t w = xh - xl;
    if ((shade & kRising) != 0) {
        // Starts below the rectangle so that the lower right corner is shaded too: with xl 0, xh
        // 40, yl 0 and spacing 20, the first line runs from y -20 to y 20.
        for (int32_t y = yl - w + spacing; y < yh; y += spacing) {
            TKMOVA(fx(xl), fx(y));
            TKDRWA(fx(xh), fx(y + w));
        }
    }
    if ((shade & kFalling) != 0) {
        for (int32_t y = yl + spacing; y < yh + w; y += spacing) {
            TKMOVA(fx(xl), fx(y));
            TKDRWA(fx(xh), fx(y - w));
        }
    }
    // Restores the caller's windows, which AGFILL needs to convert the next point.
    TKLOAD(saved.data());
}

}  // namespace

void AGSHAD(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2, const int32_t& shade,
            const int32_t& spacing) {
    const int32_t xl = std::min(x1, x2), xh = std::max(x1, x2);
    const int32_t yl = std::min(y1, y2), yh = std::max(y1, y2);
    TKMOVE(xl, yl);
    TKDRAW(xh, yl);
    TKDRAW(xh, yh);
    TKDRAW(xl, yh);
    TKDRAW(xl, yl);
    // Codes outside 0 to 15 leave just the outline, as 0 does; 5 combines horizontal and rising
    // lines.
    if (shade < 0 || shade > kLastShade) return;
    // A spacing below 1 would never leave the rectangle: it counts as 1.
    const int32_t step = std::max(spacing, 1);
    if ((shade & kHorizontal) != 0) {
        for (int32_t y = yl + step; y < yh; y += step) {
            TKMOVE(xl, y);
            TKDRAW(xh, y);
        }
    }
    if ((shade & kVertical) != 0) {
        for (int32_t x = xl + step; x < xh; x += step) {
            TKMOVE(x, yl);
            TKDRAW(x, yh);
        }
    }
    if ((shade & (kRising | kFalling)) != 0) diagonals(xl, yl, xh, yh, shade, step);
}

void AGFILL(const float& x, const float& y, const int32_t& mode) {
    if (mode == kVerticalBars || mode == kHorizontalBars) {
        bars.pattern = integerPart(AGFTCH(AGGIDX(kPatternWord)));
        // The setting holds the full width and is halved before the minimum applies, so a width of
        // 2 gives 1 and then 20.
        bars.halfWidth = atLeastTwoElse20(integerPart(0.5f * AGFTCH(AGGIDX(kBarWidthWord))));
        bars.spacing = atLeastTwoElse20(integerPart(AGFTCH(AGGIDX(kSpacingWord))));
        bars.vertical = mode == kVerticalBars;
        bars.xlow = ovt::TK.screenXMin();
        bars.xhigh = ovt::TK.screenXMax();
        bars.ylow = ovt::TK.screenYMin();
        bars.yhigh = ovt::TK.screenYMax();
    }
    int32_t ix = 0, iy = 0;
    TKV2R(x, y, ix, iy);
    const int32_t w = bars.halfWidth;
    int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    if (bars.vertical) {
        // A point below the window has no bar, but one above it passes and is cut at the top edge.
        if (iy < bars.ylow || ix + w < bars.xlow || ix - w > bars.xhigh) return;
        x1 = ix - w;
        x2 = ix + w;
        y1 = bars.ylow;
        y2 = iy;
    } else {
        if (ix < bars.xlow || iy + w < bars.ylow || iy - w > bars.yhigh) return;
        y1 = iy - w;
        y2 = iy + w;
        x1 = bars.xlow;
        x2 = ix;
    }
    x1 = std::clamp(x1, bars.xlow, bars.xhigh);
    x2 = std::clamp(x2, bars.xlow, bars.xhigh);
    y1 = std::clamp(y1, bars.ylow, bars.yhigh);
    y2 = std::clamp(y2, bars.ylow, bars.yhigh);
    // Bars at most one raster unit wide or high after cutting are not drawn.
    if (x2 - x1 > 1 && y2 - y1 > 1) AGSHAD(x1, y1, x2, y2, bars.pattern, bars.spacing);
}
