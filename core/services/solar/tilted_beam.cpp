#include "core/services/solar/tilted_beam.h"

#include <algorithm>
#include <cmath>

#include "core/records/condat.h"
#include "core/records/parm.h"

namespace ovt::solar {

namespace {

constexpr float kShortestHalfInterval = 0.0001f;
// tan u is taken as this when u is within kRightAngleTolerance of pi/2.
constexpr float kRightAngle = 1.57079f;
constexpr float kRightAngleTolerance = 0.000001f;
constexpr float kTangentAtRightAngle = 1e10f;
constexpr float kFullDayTolerance = 0.00001f;
// The station latitude is never taken nearer the equator than 1 degree, as
// the station loader clamps it.
constexpr float kLeastSinLatitude = 0.0174524f;
constexpr float kLeastCosine = 1e-6f;

float stationSinLatitude() {
    const float s = PARM.SINLAT;
    if (std::fabs(s) >= kLeastSinLatitude) return s;
    return s < 0.0f ? -kLeastSinLatitude : kLeastSinLatitude;
}

}  // namespace

EquivalentSurface equivalentSurface(float azimuth, float sinTilt, float cosTilt, bool checkSide) {
    const float pi = CONDAT.PI;
    const float sinA = std::sin(azimuth);
    const float cosA = std::cos(azimuth);
    const float sinLat = PARM.SINLAT * cosTilt - PARM.COSLAT * sinTilt * cosA;
    // A surface facing the celestial pole has cos lat' = 0; it is kept just
    // above 0 so the ratios below stay finite.
    const float cosLat = std::max(std::sqrt(std::max(0.0f, 1.0f - sinLat * sinLat)), kLeastCosine);
    const float ratio = std::clamp(sinTilt * sinA / cosLat, -1.0f, 1.0f);
    const float d = std::asin(ratio);
    float e = d < CONDAT.PIHALF ? std::tan(azimuth) / stationSinLatitude() : 0.0f;
    if (checkSide) {
        // The derivative w = slope / cos^2 lat' / sqrt(1 - ratio^2): only its
        // sign counts, and with the root at 0 a slope of 0 has none.
        const float v = (PARM.SINLAT * sinTilt + PARM.COSLAT * cosTilt * cosA) * (sinLat / cosLat);
        const float slope = cosLat * cosTilt * sinA - sinTilt * sinA * v;
        const bool rootZero = ratio * ratio >= 1.0f;
        if (slope > 0.0f || (slope == 0.0f && !rootZero)) e = -e;
    }
    const float s = std::sin(d);
    float shift = d;
    if (e > 0.0f && s < 0.0f) {
        shift = -pi - d;
    } else if (e < 0.0f && s > 0.0f) {
        shift = pi - d;
    } else if (std::fabs(s) < 0.0001f && cosA < -0.9999f) {
        shift = pi;
    }
    return {sinLat, cosLat, shift};
}

float RBTILT(float lo, float hi, float ws, int m, const EquivalentSurface& surface) {
    const float h = (hi - lo) / 2.0f;
    if (hi < lo || std::fabs(h) < kShortestHalfInterval) return 0.0f;
    const float c = (hi + lo) / 2.0f;
    const float f = CONDAT.PIHALF / ws;
    const float x = f * h;
    const float y = f * c;
    const float t1 = std::tan(h);
    const float t2 = std::fabs(std::fabs(x) - kRightAngle) < kRightAngleTolerance
                         ? kTangentAtRightAngle
                         : std::tan(x);
    const float T1 = std::sin(c - surface.shift) * std::tan(y) * (1.0f / t1 - f / t2);
    const float T2 = std::cos(c - surface.shift) * (1.0f / t2 - f / t1);
    const float cosOverTanDec = surface.cosLatitude / CONDAT.TANDEC(m);
    return std::sin(x) * std::cos(y) *
           (surface.sinLatitude * (1.0f - f * f) + cosOverTanDec * f * std::sin(h) * (T2 - T1)) /
           stationSinLatitude();
}

float beamRatio(const EquivalentSurface& surface, int m, float ws, bool snapFullDay) {
    const float pi = CONDAT.PI;
    const float tanLat = surface.sinLatitude / surface.cosLatitude;
    const float q = std::clamp(-tanLat * CONDAT.TANDEC(m), -1.0f, 1.0f);
    float sunlit = std::acos(q);
    if (snapFullDay && std::fabs(sunlit - pi) < kFullDayTolerance) sunlit = pi;
    float up = pi;
    float dn = -pi;
    if (sunlit < pi) {
        up = surface.shift + sunlit;
        if (up > pi) up -= 2.0f * pi;
        dn = surface.shift - sunlit;
        if (dn < -pi) dn += 2.0f * pi;
    }
    const auto beam = [&](float lo, float hi) { return RBTILT(lo, hi, ws, m, surface); };
    if (dn <= up) return beam(std::max(-ws, dn), std::min(ws, up));
    if (ws <= up || -ws >= dn) return beam(-ws, ws);
    return beam(-ws, up) + beam(dn, ws);
}

}  // namespace ovt::solar
