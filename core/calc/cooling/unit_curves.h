// Performance curves of the air conditioner: the run-time-fraction curves,
// the air-cooled capacity and input curves, and the factors of the two
// ground-coupled heat-pump sources. Internal to the cooling model.
#pragma once

#include <cstdint>

namespace ovt::cooling {

// Air-cooled unit, or the two ground-coupled curve sets (heat-pump source).
enum Source : int32_t { kAirCooled = 0, kGroundCoupled1 = 1, kGroundCoupled2 = 2 };

// Run-time fraction RTF_k(p) of curve set k (1..3; any other k uses set 1,
// the set of the model) at part-load ratio p.
float runTimeFraction(int32_t k, float p);

// Air-cooled capacity factor CAPF and input factor EIRF at the entering wet
// bulb wb and outdoor dry bulb odb, both °C.
float airCooledCapacityFactor(float wb, float odb);
float airCooledInputFactor(float wb, float odb);

// Air-cooled capacity at conditions: CAPF with the correction for the air
// flow v over the rated flow vr.
float ACCAPF(float capacity, float wb, float odb, float v, float vr);

// Capacity and COP factors of a ground-coupled source (1 or 2) at the
// entering water temperature ewt, °C.
float groundCapacityFactor(int32_t src, float ewt);
float groundCopFactor(int32_t src, float ewt);

// The entering water temperature of a ground-coupled source as a line in
// the outdoor temperature t: the annual mean outdoor temperature tann at the
// month's balance point tbal, and 25 °C at the design cooling temperature
// tdesign.
struct EnteringWater {
    float slope = 0.0f;
    float offset = 0.0f;
    float at(float t) const { return slope * t + offset; }
};
EnteringWater enteringWaterLine(float tdesign, float tbal, float tann);

// The source is one of the ground-coupled sets.
inline bool groundCoupled(int32_t src) { return src == kGroundCoupled1 || src == kGroundCoupled2; }

}  // namespace ovt::cooling
