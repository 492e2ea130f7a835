// Radiation on the array plane: the hourly global and diffuse radiation of a
// month's mean day from its daily horizontal radiation (clearness index and
// diffuse-fraction fits), turned onto the plane, and the day integrated by
// Simpson's rule.
#include <algorithm>
#include <cmath>

#include "core/calc/pv/photovoltaic.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/parm.h"
#include "core/records/retscr.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"

namespace {

using ovt::composeLine;
using ovt::ROUTSTR;

// Mean day of each month, as day of the year.
constexpr float kMeanDay[12] = {17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344};
// Extraterrestrial daily radiation per unit of the sun's geometry, MJ/m2:
// the solar constant times the seconds of a day over 2 pi.
constexpr float kExtraterrestrialFactor = 118.1088f;
// Below this sunset hour angle the first diffuse-fraction fit applies.
constexpr float kDiffuseFitSwitch = 1.4207f;

// The set-up of a month's mean day.
struct MonthSetUp {
    float A = 0, B = 0;          // sin dec sin lat, cos dec cos lat
    float rho = 0;               // ground reflectance
    float slope = 0, psiP = 0;   // array tilt and direction angle
    float a = 0, b = 0;          // hourly global-to-diffuse ratio terms
    float c = 0, D = 0;          // cos and shape term of the sunset hour angle
    float skyView = 0, groundView = 0;
    float Hh = 0, Hd = 0;        // daily global and diffuse horizontal radiation
};

float groundReflectance(float Ta) {
    if (Ta < -5.0f) return 0.7f;
    if (Ta < 0.0f) return 0.2f - 0.1f * Ta;
    return 0.2f;
}

float diffuseFraction(float Kt, float omegaS) {
    if (omegaS < kDiffuseFitSwitch) return 1.391f - 3.569f * Kt + 4.189f * Kt * Kt - 2.137f * Kt * Kt * Kt;
    return 1.311f - 3.022f * Kt + 3.427f * Kt * Kt - 1.821f * Kt * Kt * Kt;
}

MonthSetUp monthSetUp(int32_t m, bool trace) {
    MonthSetUp s;
    const float pi = CONDAT.PI;
    const float omegaS = PARM.SUNSET(m);
    s.A = CONDAT.SINDEC(m) * PARM.SINLAT;
    s.B = CONDAT.COSDEC(m) * PARM.COSLAT;
    s.rho = groundReflectance(PARM.TMPMON(m));
    s.slope = RETSCR.PV_Slope() / CONDAT.RADDEG;
    s.psiP = (90.0f - RETSCR.PV_Azimuth()) / CONDAT.RADDEG;
    const float q = std::sin(omegaS - pi / 3.0f);
    s.a = 0.409f + 0.5016f * q;
    s.b = 0.6609f - 0.4767f * q;
    s.c = std::cos(omegaS);
    s.D = std::sin(omegaS) - omegaS * s.c;
    s.skyView = (1.0f + std::cos(s.slope)) / 2.0f;
    s.groundView = (1.0f - std::cos(s.slope)) / 2.0f;
    if (trace) {
        ROUTSTR(composeLine("(a,1p5e14.5,0pf8.4)", {" Asb,ACon...", q, s.a, s.b, s.c, s.D, s.rho}));
        ROUTSTR(composeLine("(a,i3,1p10e14.5)", {" Month=", m, s.skyView, s.groundView}));
    }
    const float H0 = (omegaS * s.A + std::sin(omegaS) * s.B) *
                     (1.0f + 0.033f * std::cos(2.0f * pi * kMeanDay[m - 1] / 365.0f)) *
                     kExtraterrestrialFactor / pi;
    s.Hh = PARM.SOLHOR(m);
    const float Kt = H0 > 0.0f ? std::clamp(s.Hh / H0, 0.3f, 0.8f) : 0.8f;
    RETSCR.PV_MonKt(m) = Kt;
    const float fd = diffuseFraction(Kt, omegaS);
    s.Hd = s.Hh * fd;
    if (trace) {
        ROUTSTR(composeLine("(a,i3, 4f10.3,2f9.4,f8.3)",
                            {"PV calc", m, s.Hh, PARM.SOLDIF(m), H0, q, Kt, fd, s.Hd}));
    }
    return s;
}

// Simpson's rule over the day: n intervals by the day length L, hours.
int32_t intervalCount(float L) {
    if (L < 5.0f) return 16;
    if (L < 12.0f) return 32;
    return 48;
}

// The radiation on the plane at point `point` of the month's day.
float planeRadiation(const MonthSetUp& s, int32_t point, int32_t month, float omega, bool trace) {
    const float pi = CONDAT.PI;
    // A sun that barely rises gives no shape to share the day by.
    const float rd = s.D > 0.0f ? std::max(pi / 24.0f * (std::cos(omega) - s.c) / s.D, 0.0f) : 0.0f;
    const float Id = std::max(rd * s.Hd, 0.0f);
    const float I = std::max((s.a + s.b * std::cos(omega)) * s.Hh * rd, 0.0f);
    const float Ib = std::max(I - Id, 0.0f);
    float zenith = 0.0f;
    float direction = 0.0f;
    PVSUNPOS(month, omega, zenith, direction);
    const float cosZenith = std::cos(zenith);
    float cosIncidence = 0.0f;
    float Rb = 0.0f;
    float plane = I;
    if (cosZenith > 0.0001f) {
        cosIncidence = PVCOSINC(zenith, direction, s.slope, s.psiP);
        Rb = cosIncidence / cosZenith;
        plane = s.groundView * I * s.rho + s.skyView * Id;
        if (Rb >= 0.0f) plane += Rb * Ib;  // no beam when the sun is behind the array
    }
    const float result = std::max(plane, 0.0f);
    if (trace) {
        ROUTSTR(composeLine("(' *',I4,10F8.4)", {point, omega, cosZenith, cosIncidence, Rb, rd, Id, I, Ib, result}));
    }
    return result;
}

}  // namespace

OVT_API void PVHOUR(const int32_t& point, const int32_t& month, const float& omega, const int32_t& trace,
                    float& result) {
    result = planeRadiation(monthSetUp(month, point == 1 && trace != 0), point, month, omega, trace != 0);
}

OVT_API void PVMONRAD() {
    const float pi = CONDAT.PI;
    for (int32_t m = 1; m <= 12; ++m) {
        const bool trace = (ovt::diagnosticsOn() && m == 1) || m == 7;
        const float omegaS = PARM.SUNSET(m);
        const float L = omegaS * 24.0f / pi;
        if (L < 0.1f || PARM.SOLHOR(m) < 0.1f) {
            RETSCR.PV_MonRad(m) = 0.0f;
            if (trace) ROUTSTR(composeLine("(a,i3)", {" No Sol, Month=", m}));
            continue;
        }
        const int32_t n = intervalCount(L);
        const float h = omegaS / static_cast<float>(n / 2);
        float evenSum = 0.0f;
        float oddSum = 0.0f;
        float omega = -omegaS;
        const MonthSetUp day = monthSetUp(m, trace);
        const float first = planeRadiation(day, 1, m, omega, trace);
        for (int32_t i = 2; i <= n; ++i) {
            omega += h;
            (i % 2 == 0 ? evenSum : oddSum) += planeRadiation(day, i, m, omega, trace);
        }
        const float last = planeRadiation(day, n + 1, m, omegaS - 0.00001f, trace);
        const float radiation = (first + 4.0f * evenSum + 2.0f * oddSum + last) * L / (3.0f * n);
        RETSCR.PV_MonRad(m) = radiation;
        if (trace) ROUTSTR(composeLine("(a,2f10.3)", {" TotalRad=", radiation, radiation / 3.6f}));
    }
}
