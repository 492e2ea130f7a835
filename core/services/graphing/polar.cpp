// The polar kind's scales: the figure of the radius range over the angle
// range is fitted into the screen window, the pole placed so that the
// figure's raster extent starts at the window's minimum.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/records/graphing_state.h"
#include "core/services/graphing/graphing_routines.h"

namespace ovt::graphing {
namespace {

constexpr int kMostQuadrantPoints = 4;

struct Extent {
    int32_t xmin, xmax, ymin, ymax;
    void include(int32_t x, int32_t y) {
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
};

// The raster images, under the provisional scales, of both radii at the two
// angles and at the multiples of 90 degrees between them.
Extent figureExtent(float smaller, float larger) {
    Extent e{INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN};
    std::vector<float> angles{smaller, larger};
    float quadrant = std::ceil(smaller / 90.0f) * 90.0f;
    for (int k = 0; k < kMostQuadrantPoints && quadrant < larger; ++k, quadrant += 90.0f) angles.push_back(quadrant);
    for (float angle : angles) {
        for (float radius : {float(TK.virtualXMin()), float(TK.virtualXMax())}) {
            int32_t ix = 0, iy = 0;
            TKV2R(radius, angle, ix, iy);
            e.include(ix, iy);
        }
    }
    return e;
}

}  // namespace
}  // namespace ovt::graphing

using ovt::TK;

void TKPOLS() {
    TK.virtualInStep() = 0;
    TK.poleX() = 0.0f;
    TK.poleY() = 0.0f;
    TK.zeroAngleY() = 0.0f;
    TK.yScale() = 1.0f;
    TK.xScale() = 1000.0f / std::max(std::fabs(TK.virtualXMin()), std::fabs(TK.virtualXMax()));
    const float start = TK.startAngle(), end = TK.endAngle();
    const auto e = ovt::graphing::figureExtent(std::min(start, end), std::max(start, end));
    const float screenWidth = static_cast<float>(TK.screenXMax() - TK.screenXMin());
    const float screenHeight = static_cast<float>(TK.screenYMax() - TK.screenYMin());
    const float extentHeight = static_cast<float>(e.ymax) - static_cast<float>(e.ymin);
    const float extentWidth = static_cast<float>(e.xmax) - static_cast<float>(e.xmin);
    const float f = std::min(std::fabs(screenHeight) / extentHeight, std::fabs(screenWidth) / extentWidth);
    TK.poleX() = static_cast<float>(TK.screenXMin()) - static_cast<float>(e.xmin) * f;
    TK.poleY() = static_cast<float>(TK.screenYMin()) - static_cast<float>(e.ymin) * f;
    TK.xScale() = TK.xScale() * f;
    const float degreesPerY = (end - start) / (TK.virtualYMax() - TK.virtualYMin());
    TK.yScale() = std::copysign(degreesPerY, screenWidth * screenHeight);
    const bool turned = (start > end && screenHeight < 0.0f) || (screenWidth < 0.0f && start <= end);
    TK.zeroAngleY() = TK.virtualYMin() - (start + (turned ? 180.0f : 0.0f)) / TK.yScale();
}
