#include <cmath>

#include "core/calc/window_solar.h"
#include "core/records/condat.h"
#include "core/records/parm.h"
#include "core/services/solar/solar_geometry.h"
#include "core/services/solar/tilted_beam.h"

namespace ovt {

namespace {

constexpr float kLeastRadiation = 0.01f;
constexpr float kLeastExtraterrestrial = 0.05f;

// Azimuth of orientations 1..5 in multiples of pi/4; 1.99 and 3.95 keep the
// east and north surfaces off the exact angles where the beam integral has
// only a limit.
constexpr float kAzimuthMultiplier[5] = {0.0f, 1.0f, 1.99f, 3.0f, 3.95f};

}  // namespace

float SOLTLT(int m, int k, float tilt) {
    const float h = PARM.HHOR(m);
    if (h < kLeastRadiation) return 0.0f;
    const int folded = k > 5 ? 10 - k : k;
    const float multiplier = kAzimuthMultiplier[folded - 1];
    const float azimuth = multiplier * CONDAT.PIQUAR;
    const float b = tilt / CONDAT.RADDEG;
    const float ws = PARM.WSSET(m);
    const solar::Latitude latitude{PARM.SINLAT, PARM.COSLAT, PARM.TANLAT};
    float h0 = solar::extraterrestrialRadiation(latitude, ws, m) + 1e-9f;
    if (h0 < h) h0 = h;
    if (h0 <= kLeastExtraterrestrial) return 0.0f;
    const float kt = h / h0;
    const float d = PARM.HDIF(m) / h;
    const float a = kt - d * kt;
    const auto surface =
        solar::equivalentSurface(azimuth, std::sin(b), std::cos(b), multiplier > 2.0f);
    const float rb = solar::beamRatio(surface, m, ws, true);
    const float cosb = std::cos(b);
    return (((1.0f - d) + d * a) * rb + PARM.ALBMON(m) * (1.0f - cosb) / 2.0f +
            (1.0f - a) * d * (1.0f + cosb) / 2.0f) *
           h;
}

}  // namespace ovt
