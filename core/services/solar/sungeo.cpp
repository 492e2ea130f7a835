/*
 * Turns the monthly horizontal radiation in PARM into radiation on eight vertical orientations.
 * For a month with enough radiation it forms the clearness index, takes the diffuse fraction from
 * the stored series or from DIFFRC, and adds beam, sky and ground shares for five orientations;
 * the other three are copied by symmetry at the end. SOLMON must have filled the latitude
 * functions, SUNSET and ALBEDO beforehand.
 */
#include <array>
#include <cmath>

#include "core/records/condat.h"
#include "core/records/parm.h"
#include "core/services/solar/diffuse_fraction.h"
#include "core/services/solar/monthly_solar.h"
#include "core/services/solar/solar_geometry.h"
#include "core/services/solar/tilted_beam.h"

namespace ovt {

namespace {

// Orientations computed: S, SE, E, NE, N (the others mirror them).
constexpr int kComputedOrientations = 5;
constexpr int kOrientations = 8;

// A station whose twelve diffuse values sum to less than this has none.
constexpr float kNoDiffuseSum = 0.5f;
constexpr float kLeastRadiation = 0.01f;
constexpr float kLeastExtraterrestrial = 0.05f;

void clearMonth(int m) {
    for (int j = 1; j <= kOrientations; ++j) PARM.SOLVRT(j, m) = 0.0f;
}

}  // namespace

void SUNGEO(int32_t& diffuseDerived) {
    // Vertical surfaces of azimuth (j - 1) x 45 degrees.
    std::array<solar::EquivalentSurface, kComputedOrientations> surfaces;
    for (int j = 1; j <= kComputedOrientations; ++j) {
        surfaces[j - 1] = solar::equivalentSurface(float(j - 1) * CONDAT.PIQUAR, 1.0f, 0.0f, false);
    }

    float diffuseSum = 0.0f;
    for (int m = 1; m <= 12; ++m) diffuseSum += PARM.SOLDIF(m);
    // Decided once for the whole year, before the loop below writes to SOLDIF.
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
        // Raising h0 to h keeps the clearness index at 1 or below.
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
            const float r = solar::beamRatio(surfaces[j - 1], m, ws, false);
            // The part fd x fd x kt moves from diffuse to beam; the rest of the diffuse is even
            // over the sky, of which a vertical surface sees half. With h = 10, fd = 0.4, kt =
            // 0.5, r = 0.8 and rho = 0.2 this is 10 x (0.544 + 0.16 + 0.1) = 8.04.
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
