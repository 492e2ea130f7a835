/*
 * Works out the stack, wind and shielding factors of one flue case from its split of leakage, and
 * scales the station's wind to the house. The site is gathered once from the records and handed to
 * the later steps, but caseFactors still reads the ceiling and floor shares from RAWDAT itself. A
 * split's exponent from envelopeExponent is needed before caseFactors, whose shielding then goes
 * into windAtHouse.
 */
#include "core/calc/air/aim2_factors.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/records/condat.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/diagnostics.h"

namespace ovt::air {

namespace {

constexpr float kReferenceHeight = 60.0f;        // m, of the undisturbed wind

std::size_t siteClass(std::size_t k, std::size_t classes) {
    const int32_t value = RAWDAT.AIMSIT(k);
    const int32_t clamped = std::clamp<int32_t>(value, 1, int32_t(classes));
    if (clamped != value) trace("(A,I2,A,I4)", {" AIM2SET site class", int32_t(k), " out of range:", value});
    return std::size_t(clamped);
}

// (z - 1)^p of the flue's height above the building; a flue below the roof
// has none.
float aboveRoof(float z, float p) { return z > 1.0f ? std::pow(z - 1.0f, p) : 0.0f; }

}  // namespace

Aim2Site houseSite() {
    RawdatRecord& r = RAWDAT;
    return {CONDAT.windShielding(siteClass(3, 5)), CONDAT.windShielding(siteClass(4, 5)),
            CONDAT.terrainRoughness(siteClass(1, 8)), CONDAT.terrainRoughness(siteClass(2, 8)),
            r.BLDGHT(), r.FLUEHT(), r.AIMHGT()};
}

CaseFactors caseFactors(const Aim2Site& site, float Cflue, float Cenv, bool hasFlue, float n, float np1) {
    RawdatRecord& r = RAWDAT;
    const float total = Cflue + Cenv;
    const float y = total > 0.0f ? Cflue / total : 0.0f;
    // The ceiling and floor shares are of the envelope alone, so they shrink by the flues' share:
    // 0.3 and 0.2 with y = 0.2 give rr = 0.4 and x = 0.08.
    const float rr = (r.FRCCEL() + r.FRCFLR()) * (1.0f - y);
    const float x = (r.FRCCEL() - r.FRCFLR()) * (1.0f - y);
    CaseFactors f{y, rr, x, 0.0f, 0.0f, site.wallShielding};
    if (hasFlue) {
        f.shielding = (1.0f - y) * f.shielding + 1.5f * y * site.flueShielding;
        const float a = (2.0f * n + 1.0f) * y + x;
        // Capped at 1, since a larger m makes the base of the next power negative and pow then
        // returns NaN for a fractional exponent.
        const float m = std::min(1.0f, a * a / (2.0f - rr));
        float fs = ((1.0f + n * rr) / np1) * std::pow(0.5f - 0.5f * std::pow(m, 1.25f), np1);
        const float z = site.flue / site.building;
        const float xc = rr + 2.0f * (1.0f - rr - y) / np1 - 2.0f * y * aboveRoof(z, n);
        const float d = xc - x;
        float flueTerm = n * y * aboveRoof(z, n - 0.333333f) *
                         (1.0f - 3.0f * d * d * std::pow(rr, 1.0f - n) / (2.0f * (z + 1.0f)));
        if (flueTerm < 0.0f) flueTerm = 0.0f;
        fs += flueTerm;
        const float j = (x + rr) / 2.0f + y;
        f.wind = 0.19f * (2.0f - n) * (1.0f - std::pow((x + rr) / 2.0f, 1.5f - y)) -
                 (y / 4.0f) * (j - 2.0f * y * j * j * j * j);
        f.stack = fs;
    } else {
        f.stack = ((1.0f + n * rr) / np1) * std::pow(0.5f - 0.5f * std::pow(x * x / (2.0f - rr), 1.25f), np1);
        f.wind = 0.19f * (2.0f - n) * (1.0f - std::pow((x + rr) / 2.0f, 1.5f));
    }
    return f;
}

// Follows the logarithmic wind profile from the anemometer up to the reference height over the
// station's terrain, then down to the building's height over the house's. With equal roughness and
// equal heights the logarithms cancel and only the shielding is left.
float windAtHouse(const Aim2Site& site, float shielding) {
    const float station = site.stationRoughness;
    const float house = site.houseRoughness;
    return std::log(site.building / house) * std::log(kReferenceHeight / station) * shielding /
           (std::log(site.anemometer / station) * std::log(kReferenceHeight / house));
}

// Solves (c - flues) * 10^n = c * 10^e1 - flues * 10^0.54 for n, so c must exceed flues. With c =
// 1, e1 = 0.65 and flues = 0.1, n is about 0.661.
float envelopeExponent(float c, float e1, float flues) {
    const float envelope = c - flues;
    return float(std::log10((double(c) * std::pow(10.0, double(e1)) - double(flues) * kTenPascalsFactor) / envelope));
}

}  // namespace ovt::air
