#include <algorithm>
#include <array>
#include <cmath>

#include "core/records/condat.h"
#include "core/records/parm.h"
#include "core/services/solar/diffuse_fraction.h"
#include "core/services/solar/monthly_solar.h"
#include "core/services/solar/solar_geometry.h"
#include "core/services/solar/vertical_beam.h"

namespace ovt {

namespace {

// Orientations computed: S, SE, E, NE, N (the others mirror them).
constexpr int kComputedOrientations = 5;
constexpr int kOrientations = 8;

// A station whose twelve diffuse values sum to less than this has none.
constexpr float kNoDiffuseSum = 0.5f;
constexpr float kLeastRadiation = 0.01f;
constexpr float kLeastExtraterrestrial = 0.05f;

struct Surface {
    float cosAzimuth;  // cosine of the azimuth from south
    float shift;       // hour-angle shift A
};

Surface surface(int j) {
    const float pi = CONDAT.PI;
    const float gamma = float(j - 1) * CONDAT.PIQUAR;
    const float phiE = std::asin(-std::cos(gamma) * PARM.COSLAT);
    const float delta = std::asin(std::sin(gamma) / std::cos(phiE));
    const float a = delta < CONDAT.PIHALF ? std::tan(gamma) / PARM.SINLAT : 0.0f;
    const float s = std::sin(delta);
    float shift = delta;
    if (a > 0.0f && s < 0.0f) {
        shift = -pi - delta;
    } else if (a < 0.0f && s > 0.0f) {
        shift = pi - delta;
    } else if (std::fabs(s) < 0.0001f && std::cos(gamma) < -0.9999f) {
        shift = pi;
    }
    return {std::cos(gamma), shift};
}

// The beam ratio of the surface over the daylight hours [-ws, ws] in which it
// faces the sun.
float beamRatio(const Surface& surface, int m, float ws) {
    const float pi = CONDAT.PI;
    const float tand = CONDAT.TANDEC(m);
    const float x =
        std::clamp(std::tan(std::asin(-surface.cosAzimuth * PARM.COSLAT)) * tand, -1.0f, 1.0f);
    const float we = std::acos(-x);
    float w1 = pi;
    float w2 = -pi;
    if (we < pi) {
        w1 = surface.shift + we;
        if (w1 > pi) w1 -= 2.0f * pi;
        w2 = surface.shift - we;
        if (w2 < -pi) w2 += 2.0f * pi;
    }
    const auto beam = [&](float lo, float hi) {
        return VRTBEAM(lo, hi, ws, tand, surface.cosAzimuth, PARM.COSLAT, PARM.TANLAT,
                       surface.shift);
    };
    if (w2 <= w1) return beam(std::max(-ws, w2), std::min(ws, w1));
    if (ws <= w1 || w2 <= -ws) return beam(-ws, ws);
    return beam(-ws, w1) + beam(w2, ws);
}

void clearMonth(int m) {
    for (int j = 1; j <= kOrientations; ++j) PARM.SOLVRT(j, m) = 0.0f;
}

}  // namespace

void SUNGEO(int32_t& diffuseDerived) {
    std::array<Surface, kComputedOrientations> surfaces;
    for (int j = 1; j <= kComputedOrientations; ++j) surfaces[j - 1] = surface(j);

    float diffuseSum = 0.0f;
    for (int m = 1; m <= 12; ++m) diffuseSum += PARM.SOLDIF(m);
    diffuseDerived = diffuseSum < kNoDiffuseSum ? 1 : 0;

    const solar::Latitude latitude{PARM.SINLAT, PARM.COSLAT, PARM.TANLAT};
    for (int m = 1; m <= 12; ++m) {
        const float h = PARM.SOLHOR(m);
        const float ws = PARM.SUNSET(m);
        const float rho = PARM.ALBEDO(m);
        if (h < kLeastRadiation) {
            clearMonth(m);
            continue;
        }
        float h0 = solar::extraterrestrialRadiation(latitude, ws, m) + 1e-9f;
        if (h > h0) h0 = h;
        if (h0 <= kLeastExtraterrestrial) {
            clearMonth(m);
            continue;
        }
        const float kt = h / h0;
        float fd = 0.0f;
        if (diffuseDerived == 1) {
            fd = DIFFRC(kt, rho);
            PARM.SOLDIF(m) = fd * h;
        } else {
            fd = PARM.SOLDIF(m) / h;
        }
        for (int j = 1; j <= kComputedOrientations; ++j) {
            const float r = beamRatio(surfaces[j - 1], m, ws);
            PARM.SOLVRT(j, m) =
                h * (((1.0f - fd) + fd * fd * kt) * r + fd * (1.0f - fd * kt) / 2.0f + rho / 2.0f);
        }
    }
    mirrorOrientations();
}

void mirrorOrientations() {
    for (int m = 1; m <= 12; ++m) {
        PARM.SOLVRT(6, m) = PARM.SOLVRT(4, m);
        PARM.SOLVRT(7, m) = PARM.SOLVRT(3, m);
        PARM.SOLVRT(8, m) = PARM.SOLVRT(2, m);
    }
}

}  // namespace ovt
