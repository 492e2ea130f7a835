// SPCE03: the dispatcher of the equipment functions by number.
#include "core/calc/equipment/equipment_functions.h"

namespace {

using namespace ovt::equipment;

constexpr void (*kFunctions[])(const Values&) = {
    hotWaterEquipment, airTightnessForValues, furnaceEfficiency,
    heatPumpRating,    airConditionerRating,  tankEnergyFactor,
};

}  // namespace

// An unknown function number does nothing.
OVT_API void SPCE03(const int32_t& function, int32_t* IntVal, float* RealVal) {
    constexpr int32_t count = sizeof(kFunctions) / sizeof(kFunctions[0]);
    if (function < 1 || function > count) return;
    kFunctions[function - 1](Values{IntVal, RealVal});
}
