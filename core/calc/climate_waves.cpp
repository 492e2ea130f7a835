/*
 * Fits a yearly cosine to the station's twelve monthly temperatures and derives ground and mains
 * temperature curves from it. climateWaves turns the weather records and the depth into
 * coefficients, which groundTemperature and mainsTemperature evaluate for a month. The records
 * must be filled first, and TANNUAL must stay unchanged in between, since mainsTemperature reads
 * it again.
 */
#include "core/calc/climate_waves.h"

#include <algorithm>
#include <cmath>

#include "core/records/condat.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"

namespace ovt {

namespace {

constexpr float kHoursPerYear = 8766.0f;

// The phase of the fitted air wave: atan(S1 / S2), which together with the
// negative amplitude reproduces the monthly temperatures; a cosine sum of 0
// takes the limit +-pi/2 by the sign of S1.
float airPhase(float s1, float s2) {
    if (s2 == 0.0f) return std::copysign(CONDAT.PIHALF.get(), s1);
    return std::atan(s1 / s2);
}

int lagOfMains(float annual) {
    if (annual < 5.0f) return 6;
    if (annual < 15.0f) return 7;
    return 8;
}

}  // namespace

float monthAngle(int m) { return (float(m) - 0.5f) * CONDAT.PIMON(); }

ClimateWaves climateWaves() {
    ClimateWaves w;
    float mean = 0.0f;
    for (int m = 1; m <= 12; ++m) {
        const float a = monthAngle(m);
        w.sinSum += std::sin(a) * PARM.TMON(m);
        w.cosSum += std::cos(a) * PARM.TMON(m);
        mean += PARM.TMON(m);
    }
    // Dividing by 6 is 2/12, the first-harmonic amplitude over twelve points; the minus sign puts
    // the coldest point at the phase angle.
    const float airSwing = -std::sqrt(w.sinSum * w.sinSum + w.cosSum * w.cosSum) / 6.0f;
    const float airShift = airPhase(w.sinSum, w.cosSum);

    const float dd = PARM.DEGDAY;
    w.groundMean = mean / 12.0f + 0.0009189f * dd - 1.438f;
    w.groundSwing = 0.00197f * dd + airSwing - 7.8747f;
    w.groundPhase = 2.128e-5f * dd + airShift - 0.0756f;
    const float p1 = std::pow(10.0f, -8.74e-5f * dd - 0.0271f);
    const float p2 = std::pow(10.0f, 0.7918f - 1.67e-4f * dd);
    const float p3 = std::pow(10.0f, 0.5865f - 9.37e-5f * dd);
    const float z = RAWDAT.GenDat(15);
    const float e1 = (p1 + p2 * z) * 0.001f;
    const float e2 = p3 * 0.001f;
    // Depth 0 gives no damping and no lag. As e1 also grows with z, damping rises less than in
    // proportion to depth.
    w.damping = z * std::sqrt(CONDAT.PI / (e1 * kHoursPerYear));
    w.lag = z * std::sqrt(CONDAT.PI / (e2 * kHoursPerYear));

    const float annual = PARM.TANNUAL();
    // The share of the ground swing runs from 0.2 at an annual 5 or below to 0.8 at 20 or above;
    // 10 gives 0.4.
    w.mainsSwing = (0.2f + std::max(0.0f, std::min(0.6f, 0.04f * (annual - 5.0f)))) *
                   std::fabs(w.groundSwing);
    w.mainsLag = lagOfMains(annual);
    return w;
}

float groundTemperature(const ClimateWaves& w, int m) {
    return w.groundMean +
           w.groundSwing * std::exp(-w.damping) * std::cos(monthAngle(m) - w.groundPhase - w.lag);
}

float mainsTemperature(const ClimateWaves& w, int m) {
    // The sine peaks where m plus the lag is 15, so lag 7 is warmest in month 8 and lag 8 in month
    // 7.
    return PARM.TANNUAL() + 3.0f + w.mainsSwing * std::sin(float(m + w.mainsLag) * CONDAT.PIMON());
}

}  // namespace ovt
