// The steps of the generator run after the foundation: the house volume and
// air tightness, the exposed floor of a house without garage, the building
// height, and the general switches with the geometry summary.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/quickentry/generator/generator_state.h"

namespace ovt::generator {

inline constexpr int32_t kVolumeDiffersAlert = 625;

// HSEVOL with the foundation volumes, the measured or chosen air tightness,
// and the air-leakage inputs; false when that check fails.
bool setVolumeAndAirTightness(const GeneratorState& state);

// The exposed floor a house without garage takes from QemRel(59).
void exposedFloorWithoutGarage(const GeneratorState& state);

// The building height into QemRel(241) and RAWDAT; the user's highest
// ceiling when it differs by more than 0.05 (checked when IODFLT(43) is set).
void setBuildingHeight(const GeneratorState& state);

// The general switches and the geometry summary rQemRel(21..59), the window
// kinds, the house back in the user's units, QemRel(21..59).
void writeSwitchesAndSummary(GeneratorState& state);

// The units letter of the model's QemOpt(6): "M", "I" or "U".
std::string_view modelUnitsLetter();

// The core's unit system back to the house's units (metric for "M").
void restoreCoreUnits();

}  // namespace ovt::generator
