// The steps of a full build that describe the house beyond its geometry, in
// the order BuildSystems runs them. They read the quick-entry model (metric
// for the run) and write the detailed house: identification texts and
// switches, the weather station, space heating, occupants and base loads,
// hot water, cooling and ventilation.
#pragma once

#include <cstdint>

#include "core/quickentry/generator/generator_state.h"
#include "core/records/device.h"
#include "core/records/qem001.h"
#include "core/services/alerts/diagnostics.h"

namespace ovt::generator::systems {

inline I4& opt(int n) { return QEM001.QemOpt(n); }
inline R4& rel(int n) { return QEM001.QemRel(n); }

// Fuels of the heating and hot-water choices.
inline constexpr int32_t kElectricity = 1;
inline constexpr int32_t kNaturalGas = 2;
inline constexpr int32_t kOil = 3;
inline constexpr int32_t kPropane = 4;
inline constexpr int32_t kWood = 5;

// QemOpt(38) of a house without an air conditioner.
inline constexpr int32_t kNoAirConditioner = 4;

void writeIdentificationTexts();
void writeGeneralSwitches();
// false when the station is out of range or cannot be loaded (the run ends).
bool loadWeatherStation(const GeneratorState& state);
void writeSpaceHeating(const GeneratorState& state);
void writeOccupantsAndBaseLoads();
void writeHotWater();
void writeCooling();
void writeVentilation();

}  // namespace ovt::generator::systems
