// The pilot and the flue of fuel-fired heating equipment by its fuel and
// equipment type (GenDes(323)), as the house generator builds it and as the
// reference houses build the code's minimum equipment: a continuous pilot
// for the first gas and propane type only; a flue from the core's tables
// for the first three types of gas and propane (152.4, 127.0 and 101.6 mm),
// oil (152.4, 127.0 and 127.0) and wood (127.0, 101.6 and 203.2), none for
// the sealed and condensing types above them. The fuel-fired heat pump has
// its own flue (the generator's).
#pragma once

#include <cstdint>

#include "core/records/condat.h"

namespace ovt::qem {

struct HeatingVenting {
    float pilot = 0.0f;     // MJ a day
    float flue = 0.0f;      // diameter, mm; 0 without a flue
    int32_t flueEntry = 0;  // the entry of the flue table read, for diagnostics; 0 none
};

inline HeatingVenting heatingVentingOf(int32_t fuel, int32_t type) {
    constexpr int32_t kNaturalGas = 2, kOil = 3, kPropane = 4, kWood = 5;
    constexpr int32_t kPilotType = 1, kLastFluedType = 3;
    HeatingVenting v;
    const bool flued = type >= 1 && type <= kLastFluedType;
    if (fuel == kNaturalGas || fuel == kPropane) {
        if (type == kPilotType) v.pilot = CONDAT.furnacePilot;
        v.flueEntry = type;
        if (flued) v.flue = CONDAT.gasFurnaceFlue(std::size_t(type));
    } else if (fuel == kOil || fuel == kWood) {
        v.flueEntry = 2 * type + (fuel - 1) / 2;
        if (flued) v.flue = CONDAT.fuelFlue(std::size_t(v.flueEntry));
    }
    return v;
}

}  // namespace ovt::qem
