/*
 * Evaluates in closed form the beam integral of a vertical surface over one hour-angle interval,
 * relative to the horizontal.
 */
#include "core/services/solar/vertical_beam.h"

#include <cmath>

#include "core/records/condat.h"

namespace ovt {

namespace {
constexpr float kShortestHalfInterval = 0.0001f;
// tan u is taken as this when u is within kRightAngleTolerance of pi/2.
constexpr float kRightAngle = 1.57079f;
constexpr float kRightAngleTolerance = 0.000001f;
constexpr float kTangentAtRightAngle = 1e10f;
}  // namespace

float VRTBEAM(float lo, float hi, float ws, float tand, float cosg, float cosphi, float tanphi,
              float A) {
    const float h = (hi - lo) / 2.0f;
    if (hi < lo || std::fabs(h) < kShortestHalfInterval) return 0.0f;
    const float k = CONDAT.PIHALF / ws;
    const float th = std::tan(h);
    const float u = k * h;
    // Over the full day h = ws, so u is pi/2, where the tangent has its pole; the fixed large
    // value makes 1 / tu practically 0.
    const float tu = std::fabs(std::fabs(u) - kRightAngle) < kRightAngleTolerance
                         ? kTangentAtRightAngle
                         : std::tan(u);
    const float c = (hi + lo) / 2.0f;
    const float v = k * c;
    // The asin gives the latitude of the equivalent horizontal surface. Both terms below are
    // divided by w, so it must not be 0.
    const float w = -std::tan(std::asin(-cosg * cosphi)) * tand;
    const float t1 = std::sin(c - A) * std::tan(v) / w * (1.0f / th - k / tu);
    const float t2 = std::cos(c - A) / w * (1.0f / tu - k / th);
    return -((1.0f - k * k) - k * std::sin(h) * (t2 - t1)) * std::sin(u) * std::cos(v) * cosg /
           tanphi;
}

}  // namespace ovt
