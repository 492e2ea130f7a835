// Moist-air properties of the cooling model, in the simple forms its coil
// fits were made with: enthalpy from constant specific heats, the standard
// atmosphere for pressure, and a quadratic fit for saturation over the
// range of coil temperatures.
#include <algorithm>
#include <cmath>

#include "core/calc/cooling/cooling.h"

namespace {

constexpr float kStandardPressure = 101325.0f;  // Pa
constexpr float kWaterToAir = 0.6219f;          // molecular weights, water over dry air
constexpr float kDryAirGasConstant = 287.0f;    // J/(kg K)

}  // namespace

OVT_API float HGVAP(const float& T) { return 1.805f * T + 2501.0f; }

OVT_API float HAIR(const float& T, const float& W) { return 1006.0f * T + (1805.0f * T + 2.501e6f) * W; }

OVT_API float CPAIR(const float& W) { return 1006.0f + 1805.0f * W; }

// Above the top of the standard atmosphere (about 44 km) the base of the
// power would turn negative; the pressure is 0 there.
OVT_API float PATM(const float& z) {
    const float base = std::max(0.0f, 1.0f - 2.25577e-5f * z);
    return kStandardPressure * std::pow(base, 5.2559f);
}

OVT_API float PDRY(const float& W, const float& P) { return P * kWaterToAir / (W + kWaterToAir); }

OVT_API float RHOAIR(const float& T, const float& W, const float& z) {
    return PDRY(W, PATM(z)) / ((T + 273.15f) * kDryAirGasConstant);
}

// The psychrometric relation between wet bulb and humidity ratio, with the
// saturation ratio at the wet bulb from an exponential fit.
OVT_API float WFRWB(const float& twb, const float& tdb) {
    const float saturated = std::exp(-5.6197f + 0.079145f * twb - 0.00038797f * twb * twb);
    return ((2501.0f - 2.381f * twb) * saturated - tdb + twb) / (HGVAP(tdb) - 4.186f * twb);
}

namespace ovt {

float saturationRatioFit(float T) { return 2.1539e-5f * T * T + 0.00010776f * T + 0.0042065f; }

}  // namespace ovt
