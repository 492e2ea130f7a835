// Space-heating, cooling and hot-water equipment functions shared by the
// core and outside hosts.
//
// SPCE03(function, IntVal, RealVal) picks one by number: 1 hot-water
// equipment defaults and energy factors, 2 the air-tightness check for given
// leakage values, 3 furnace annual and steady-state efficiency, 4 heat-pump
// and 5 air-conditioner seasonal ratings and COP, 6 the energy factor of a
// tank of a given volume. IntVal holds 9 integers, RealVal up to 4 reals
// (function 1 uses 4, 2 uses 3, 6 uses 2, 3 to 5 use 1); nothing beyond what
// a function uses is touched.
#pragma once

#include <cstdint>

#include "core/export.h"

OVT_API void SPCE03(const int32_t& function, int32_t* IntVal, float* RealVal);

// Whether a water heater meets the stand-by loss (electric tanks) or energy
// factor (gas, oil, propane) requirement. units: 1 metric, 2 imperial, 3 US
// (V in litres or gallons, R as RSI or R-value); loss and allowed are the
// calculated and allowed stand-by losses (W, or BTU/h in imperial and US
// units). Nonzero: complies.
OVT_API int32_t DHWCOMPLY(const int32_t& fuel, const int32_t& equipment, const float& EF,
                          const float& V, const float& R, const int32_t& units, float& loss,
                          float& allowed);

namespace ovt::equipment {

// 1-based views of the caller's arrays.
struct Values {
    int32_t* intVal;
    float* realVal;
    int32_t& I(int k) const { return intVal[k - 1]; }
    float& R(int k) const { return realVal[k - 1]; }
};

void hotWaterEquipment(const Values& v);       // function 1
void airTightnessForValues(const Values& v);   // function 2
void furnaceEfficiency(const Values& v);       // function 3
void heatPumpRating(const Values& v);          // function 4
void airConditionerRating(const Values& v);    // function 5
void tankEnergyFactor(const Values& v);        // function 6

}  // namespace ovt::equipment
