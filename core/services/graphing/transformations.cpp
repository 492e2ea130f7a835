// The transformation between virtual coordinates (the units of the data) and
// raster coordinates: a virtual window mapped onto a screen window, linearly,
// logarithmically per direction, or in polar form. TKXFRM recomputes the
// scales after any window or kind change; the conversions are then pure
// functions of TK words 1-4, 14-19 and 53-57.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/records/graphing_state.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/integer_part.h"

namespace ovt::graphing {
namespace {

constexpr float kRadiansPerDegree = 0.01745f;
constexpr float kDegreesPerRadian = 57.2958f;
constexpr float kE = 2.7182817f;

// The kind in force: below 1 the identity (0), above 4 none.
int32_t effectiveKind() { return std::clamp<int32_t>(TK.kind(), 0, kNoTransform); }

bool isXLog(int32_t code) { return code == 1 || code == 3; }
bool isYLog(int32_t code) { return code == 2 || code == 3; }

// One direction of the linear or logarithmic kind: its scale, or its log
// minimum and scale; a logarithm of a bound that is not positive falls back to
// linear and drops the direction from the log code.
void scaleDirection(bool logarithmic, float vmin, float vmax, int32_t smin, int32_t smax, R4& scale, R4& logMin,
                    float dropped) {
    const float screen = static_cast<float>(smax - smin);
    if (logarithmic) {
        if (vmin > 0.0f && vmax > 0.0f) {
            logMin = std::log(vmin);
            scale = screen / (std::log(vmax) - logMin);
            return;
        }
        TK.outside() = 1;
        TK.logCode() = TK.logCode() - dropped;
    }
    scale = screen / (vmax - vmin);
}

}  // namespace
}  // namespace ovt::graphing

using ovt::TK;
using ovt::integerPart;

void TKXFRM() {
    using namespace ovt::graphing;
    TK.outside() = 0;
    TK.virtualInStep() = 0;
    switch (effectiveKind()) {
    case ovt::kLinear:
        TK.logCode() = 0.0f;
        [[fallthrough]];
    case ovt::kLogarithmic: {
        const int32_t m = integerPart(TK.logCode() + 1.001f);
        scaleDirection(m == 2 || m == 4, TK.virtualXMin(), TK.virtualXMax(), TK.screenXMin(), TK.screenXMax(),
                       TK.xScale(), TK.xLogMin(), 1.0f);
        scaleDirection(m == 3 || m == 4, TK.virtualYMin(), TK.virtualYMax(), TK.screenYMin(), TK.screenYMax(),
                       TK.yScale(), TK.yLogMin(), 2.0f);
        break;
    }
    case ovt::kPolar: TKPOLS(); break;
    case ovt::kNoTransform: break;
    default:
        TK.xScale() = 1.0f;
        TK.yScale() = 1.0f;
        break;
    }
}

void TKV2R(const float& x, const float& y, int32_t& ix, int32_t& iy) {
    using namespace ovt::graphing;
    float dx = x - TK.virtualXMin();
    float dy = y - TK.virtualYMin();
    switch (effectiveKind()) {
    case ovt::kLogarithmic: {
        const int32_t c = integerPart(TK.logCode() + 0.001f);
        if (isXLog(c)) dx = std::log(x) - TK.xLogMin();
        if (isYLog(c)) dy = std::log(y) - TK.yLogMin();
        [[fallthrough]];
    }
    case ovt::kLinear:
        ix = TK.screenXMin() + integerPart(TK.xScale() * dx + 0.5f);
        iy = TK.screenYMin() + integerPart(TK.yScale() * dy + 0.5f);
        break;
    case ovt::kPolar: {
        const float a = (y - TK.zeroAngleY()) * TK.yScale();
        const float r = (x - TK.poleRadius()) * TK.xScale();
        ix = integerPart(std::cos(kRadiansPerDegree * a) * r + TK.poleX());
        iy = integerPart(std::sin(kRadiansPerDegree * a) * r + TK.poleY());
        break;
    }
    case ovt::kNoTransform: break;
    default:
        ix = integerPart(x);
        iy = integerPart(y);
        break;
    }
}

void TKR2V(const int32_t& ix, const int32_t& iy, float& x, float& y) {
    using namespace ovt::graphing;
    const float dx = static_cast<float>(ix - TK.screenXMin()) / TK.xScale();
    const float dy = static_cast<float>(iy - TK.screenYMin()) / TK.yScale();
    switch (effectiveKind()) {
    case ovt::kLinear:
    case ovt::kLogarithmic: {
        x = TK.virtualXMin() + dx;
        y = TK.virtualYMin() + dy;
        if (effectiveKind() == ovt::kLinear) break;
        const int32_t c = integerPart(TK.logCode());
        if (isXLog(c)) x = std::pow(kE, TK.xLogMin() + dx);
        if (isYLog(c)) y = std::pow(kE, TK.yLogMin() + dy);
        break;
    }
    case ovt::kPolar: {
        const float px = static_cast<float>(ix) - TK.poleX();
        const float py = static_cast<float>(iy) - TK.poleY();
        float angle = std::atan2(py, px) * kDegreesPerRadian;
        x = std::sqrt(px * px + py * py) / TK.xScale() + TK.poleRadius();
        const float start = TK.startAngle();
        const float end = TK.endAngle();
        // Into the range of the angles; a step that no longer changes the
        // angle (an angle beyond real precision) ends the walk.
        while (angle <= start && angle + 360.0f != angle) angle += 360.0f;
        bool lowered = false;
        while (angle > end && angle - 360.0f != angle) {
            angle -= 360.0f;
            lowered = true;
        }
        if (lowered && angle < start) angle += 360.0f;
        if (TK.virtualXMin() < 0.0f) {
            const float m1 = std::fmod(start + 180.0f, 360.0f);
            const float m2 = std::fmod(end + 180.0f, 360.0f);
            if (angle >= std::min(m1, m2) && angle <= std::max(m1, m2)) {
                angle = std::fmod(angle + 180.0f, 360.0f);
                x = -x;
            }
        }
        y = angle / TK.yScale() + TK.zeroAngleY();
        break;
    }
    case ovt::kNoTransform: break;
    default:
        x = static_cast<float>(ix);
        y = static_cast<float>(iy);
        break;
    }
    TKINSD(x, y);
}

void TKINSD(const float& x, const float& y) {
    const bool outside =
        x < TK.virtualXMin() || x > TK.virtualXMax() || y < TK.virtualYMin() || y > TK.virtualYMax();
    TK.outside() = outside ? 1 : 0;
}

void TKVPOS() {
    if (TK.virtualInStep() != 0) return;
    float x = TK.virtualX(), y = TK.virtualY();
    TKR2V(TK.cursorX(), TK.cursorY(), x, y);
    TK.virtualX() = x;
    TK.virtualY() = y;
    TK.referenceX() = x;
    TK.referenceY() = y;
    TK.virtualInStep() = 1;
}
