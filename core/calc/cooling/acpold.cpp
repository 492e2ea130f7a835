// ACPOLD: the earlier closed-form air-conditioner model, chosen by the
// project line "OLD_". The coil is described by its rating (bypass factor,
// enthalpy drop to the apparatus dew point, fan heat and air mass flow), and
// the indoor humidity that balances the coil's moisture removal against the
// house's moisture gains is the smaller root of a quadratic.
#include <algorithm>
#include <cmath>

#include "core/calc/cooling/cooling.h"
#include "core/calc/cooling/unit_curves.h"
#include "core/calc/psychro/psychrometrics.h"
#include "core/records/coolcm.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace {

using namespace ovt::cooling;
using ovt::composeLine;
using ovt::ROUTSTR;

constexpr float kStandardPressure = 101325.0f;
constexpr float k1 = 1.40772e-7f;
constexpr float k2 = 2.3983e-7f;
constexpr float k3 = 0.00071075f;

// Indoor humidity ratio below which the coil at the rating stays dry.
float WDRYCL(float T, float tout, float Cc) {
    const float numerator = (1000.0f * T - (1.1208f - 0.00927f * tout) * Cc - 1000.0f * Cc * k1 * T) * k2 + k3;
    return numerator / ((Cc * k1 - 1.0f) * HGVAP(T) * k2 * 1000.0f + 1.0f);
}

// The smaller root of A w^2 + B w + C = 0. With A = 0 (no infiltration) the
// equation is linear; a negative discriminant is taken as 0, the point where
// the two roots meet.
float smallerRoot(float A, float B, float C) {
    if (A == 0.0f) return B != 0.0f ? -C / B : 0.0f;
    const float root = std::sqrt(std::max(0.0f, B * B - 4.0f * A * C));
    return std::min((-B - root) / (2.0f * A), (-B + root) / (2.0f * A));
}

}  // namespace

OVT_API void ACPOLD(const int32_t& ibin, const int32_t& dbg, const float& tin, float& wunused,
                    const float& tout, float& wdry, float& win, float& shr, float& shr2,
                    const float& qsens, const float& qlatg, const float& qfan, const int32_t& src,
                    const float& wout, const float& hfg, const float& minf, const float& wfree,
                    float& qlat, float& cap, float& rtf, float& copx, const float& ewt) {
    const float T = tin;
    const float Cc = COOLCM.ACDHAD;
    const float B = COOLCM.ACBPF;
    const float F = COOLCM.ACFANH;
    const float M = COOLCM.ACMFLW;
    wunused = 0.0f;

    wdry = WDRYCL(T, tout, Cc);
    if (wdry <= wfree) {
        const float g = HGVAP(T) * 1000.0f;
        const float a1 = 1000.0f * k1 * T - 0.00927f * tout + 1.1208f;
        const float a2 = 1000.0f * T - Cc * a1;
        const float c30 = (1.0f - B) * g * ((1.0f - Cc * k1) * k2 * g + Cc * k1 - 1.0f);
        const float c34 = (1.0f - B) * ((k2 * a2 + k3) * g + Cc * a1) - F;
        const float c38 = (1.0f - B) * Cc * k1 * g;
        const float c3c = (1.0f - B) * Cc * a1 - F;
        const float L = minf * hfg;
        const float Q = L * wout + qlatg + qsens;
        win = smallerRoot(-c30 * L, c30 * Q - L * c34 - qsens * c38, Q * c34 - qsens * c3c);
        shr = (c30 * win + c34) / (win * c38 + c3c);
    } else {
        win = wfree;
        shr = 1.0f;
    }
    shr2 = shr;

    const float hin = (HGVAP(T) * win + T) * 1000.0f;
    // The wet bulb only: the indoor ratio stays as the balance gave it.
    float indoorRatio = win;
    float twi = 0.0f;
    float tdp = 0.0f;
    PSYDBW(0, tin, kStandardPressure, indoorRatio, twi, tdp);
    cap = groundCoupled(src) ? COOLCM.ACCAPC * groundCapacityFactor(src, ewt)
                             : COOLCM.ACCAPC * airCooledCapacityFactor(twi, tout);

    // A unit whose sensible capacity the fan leaves at or below 0 carries
    // no part of the load.
    const float sensibleCapacity = shr * cap + F * M - qfan;
    const float p = sensibleCapacity > 0.0f ? std::min(1.0f, qsens / sensibleCapacity) : 0.0f;
    qlat = (wout - win) * minf * hfg + qlatg;
    rtf = std::min(1.0f, runTimeFraction(1, p));
    copx = groundCoupled(src) ? COOLCM.COP * groundCopFactor(src, ewt)
                              : COOLCM.COP / airCooledInputFactor(twi, tout);
    if (dbg != 0) {
        ROUTSTR(composeLine("(a,i4,3f10.5,f8.3,f10.1)",
                            {" ACPOLD bin, wdry, wfree, win, shr, hin", ibin, wdry, wfree, win, shr, hin}));
        ROUTSTR(composeLine("(a,2f10.1,f8.4,f8.4,f8.3)", {" ACPOLD cap, qlat, p, rtf, copx", cap, qlat, p, rtf, copx}));
    }
}
