// Curve coefficients of the air-conditioner model. The air-cooled curves are
// fits in degrees F; the ground-coupled factors and the run-time fractions
// take their arguments as they are.
#include "core/calc/cooling/unit_curves.h"

#include <array>
#include <cmath>

#include "core/calc/cooling/cooling.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt::cooling {

namespace {

// RTF_k(p) = c0 + c1 p + c2 p^2 + c3 p^3.
constexpr std::array<std::array<float, 4>, 3> kRunTimeCurves{{
    {0.0101858f, 1.18131f, -0.246748f, 0.0555745f},
    {0.00988125f, 1.08033f, -0.105267f, 0.0151403f},
    {0.0300924f, 1.20211f, -0.311465f, 0.0798283f},
}};

// factor = c0 + c1 EWT + c2 EWT^2 for sources 1 and 2.
constexpr std::array<std::array<float, 3>, 2> kGroundCapacity{{
    {1.06396f, -0.00607f, -4.4498e-5f},
    {1.20963f, -0.00708f, -4.96745e-5f},
}};
constexpr std::array<std::array<float, 3>, 2> kGroundCop{{
    {1.17355f, -0.01839f, 6.50434e-5f},
    {1.55746f, -0.02376f, 6.81616e-5f},
}};

float fahrenheit(float celsius) { return 1.8f * celsius + 32.0f; }

float quadratic(const std::array<float, 3>& c, float x) { return c[0] + (c[1] + c[2] * x) * x; }

}  // namespace

float runTimeFraction(int32_t k, float p) {
    const auto& c = kRunTimeCurves[(k >= 1 && k <= 3) ? k - 1 : 0];
    return c[0] + (c[1] + (c[2] + c[3] * p) * p) * p;
}

float airCooledCapacityFactor(float wb, float odb) {
    const float WB = fahrenheit(wb);
    const float ODB = fahrenheit(odb);
    return 0.6003404f + 0.0022873f * WB - 1.28e-5f * WB * WB + 0.0013898f * ODB - 8.06e-5f * ODB * ODB +
           0.0001412f * ODB * WB;
}

float airCooledInputFactor(float wb, float odb) {
    const float WB = fahrenheit(wb);
    const float ODB = fahrenheit(odb);
    return -0.9617787f + 0.0481775f * WB - 0.0002311f * WB * WB + 0.0032439f * ODB + 0.0001488f * ODB * ODB -
           0.0002952f * ODB * WB;
}

float ACCAPF(float capacity, float wb, float odb, float v, float vr) {
    return capacity * airCooledCapacityFactor(wb, odb) * (0.8f + 0.2f * v / vr);
}

float groundCapacityFactor(int32_t src, float ewt) { return quadratic(kGroundCapacity[src - 1], ewt); }

float groundCopFactor(int32_t src, float ewt) { return quadratic(kGroundCop[src - 1], ewt); }

// Balance point and design temperature closer than 0.1 K give no slope to
// speak of; their difference is taken as 1 K.
EnteringWater enteringWaterLine(float tdesign, float tbal, float tann) {
    constexpr float kDesignEnteringWater = 25.0f;  // °C
    float d = tdesign - tbal;
    if (std::fabs(d) < 0.1f) d = 1.0f;
    const float e1 = tann / d;
    const float e2 = kDesignEnteringWater / d;
    return {e2 - e1, tdesign * e1 - tbal * e2};
}

}  // namespace ovt::cooling

// The part-load factor p / RTF_k(p); a curve value at or below 0 (only for
// ratios below 0) gives 0 rather than a division by it.
OVT_API float Plf_Heat_Pump(const int32_t& k, const float& p) {
    const float rtf = ovt::cooling::runTimeFraction(k, p);
    return rtf > 0.0f ? p / rtf : 0.0f;
}

// A capacity that the fan term leaves at or below 0 carries no load: the
// ratio is 0 and a diagnostic line says so.
OVT_API float PART_LOAD_RATIO(const float& q, const float& cap, const float& fanq, const int32_t& mode) {
    const float capacity = mode == 1 ? cap + fanq : cap;
    if (capacity <= 0.0f) {
        ovt::ROUTSTR(ovt::composeLine("(a,3f12.2)", {" PART_LOAD_RATIO no capacity: q, cap, fanq", q, cap, fanq}));
        return 0.0f;
    }
    return q / capacity;
}
