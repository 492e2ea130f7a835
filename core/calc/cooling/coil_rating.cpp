// COILRT: the coil at the house's air flow, rated from the unit's rating at
// its rated flow. Capacity and sensible heat ratio follow the flow ratio;
// the leaving state and the line through it to the saturation curve give
// the apparatus dew point and the bypass factor the earlier model uses.
#include <algorithm>
#include <cmath>

#include "core/calc/cooling/cooling.h"

namespace {

constexpr float kRatingTemperature = 26.67f;  // °C of the entering air
constexpr float kRatingRatio = 0.01159f;      // kg/kg of the entering air
constexpr float kAirDensity = 1.177f;         // kg/m3
constexpr float kLeastMassFlow = 1e-5f;       // kg/s
constexpr float kLeastDifference = 1e-7f;
constexpr float kLowestShr = 0.4f;
constexpr int32_t kShrTooLow = 10520;

}  // namespace

OVT_API void COILRT(const float& ratio, const float& flowr, const float& capr, const float& shrr,
                    float& flow, const float& fan, float& cap, float& shr, float& bf, float& fanh,
                    float& dhad, float& mflow, const int32_t& fanmode, int32_t& status) {
    flow = ratio * flowr;
    // A negative flow ratio has no power; no flow rates as no capacity.
    const float r = std::max(0.0f, ratio);
    cap = std::pow(r, 0.08755f) * capr;
    shr = std::min(1.0f, std::pow(r, 0.401f) * shrr);
    if (shr < kLowestShr) {
        status = kShrTooLow;
        return;
    }
    mflow = std::max(kLeastMassFlow, kAirDensity * flow * 0.001f);
    fanh = fanmode == 1 ? fan / mflow : 0.0f;

    const float he = (HGVAP(kRatingTemperature) * kRatingRatio + kRatingTemperature) * 1000.0f;
    const float hl = he - cap / mflow;
    const float hx = hl - fanh;
    const float hs = (he - hl) * shr + hl;
    const float wl = (hs / 1000.0f - kRatingTemperature) / HGVAP(kRatingTemperature);
    const float tl = (hx / 1000.0f - 2501.0f * wl) / (1.805f * wl + 1.0f);

    const float s = (kRatingRatio - wl) / std::max(kLeastDifference, kRatingTemperature - tl);
    const float b0 = kRatingRatio - kRatingTemperature * s;
    const float a = -2.1539e-5f;
    const float b = s - 0.00010776f;
    const float c = b0 - 0.0042065f;
    const float tadp = (-b - std::sqrt(std::max(0.0f, b * b - 4.0f * a * c))) / (2.0f * a);
    const float wadp = ovt::saturationRatioFit(tadp);
    const float hadp = (HGVAP(tadp) * wadp + tadp) * 1000.0f;

    dhad = he - hadp;
    bf = (hx - hadp) / std::max(kLeastDifference, he - hadp);
    status = 0;
}
