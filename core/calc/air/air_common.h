// What the air-leakage and ventilation routines share: the unit constants of
// the house's unit system and their diagnostic lines.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/services/alerts/diagnostics.h"
#include "core/services/format/format.h"

namespace ovt::air {

// Factors from metric to the house's units: volume, leakage area (cm2 to
// in2), length and flow (L/s to cfm); all 1 for a metric house.
struct UnitConstants {
    bool metric;
    float VCON;
    float CM2IN2;
    float LENFAC;
    float FLOFAC;
};

// The constants of the unit system METSET last set.
UnitConstants unitConstants();

// Position 1..4 of the house's air-tightness letter HSETYP among the four
// house-type letters of the core's constants; 0 for a custom (tested) house.
int32_t houseTypeRow();

}  // namespace ovt::air
