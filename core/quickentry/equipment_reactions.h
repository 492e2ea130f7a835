// What the Mechanicals page sets when the user chooses equipment. Choosing
// a fuel picks the entry of the list beside it (fuel_choices.h) and reacts
// as to choosing that entry; choosing a heating type sets the efficiency
// shown (the core's default efficiency of the type and fuel, the COP of an
// electric heat pump) and the kinds offered for it; choosing a water heater
// sets its energy factor; choosing a ventilation system sets an exhaust-only
// system's flow and the heat-recovery efficiency. The page and the hosts' descriptions read these
// values here, so a described house gets the equipment a user making the
// same choices on the page gets.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "core/quickentry/form_ranges.h"
#include "core/quickentry/fuel_choices.h"
#include "core/records/condat.h"
#include "core/records/heating_entries.h"

namespace ovt::qem {

// The lists of the kinds of a heating efficiency: a fuel's steady-state or
// seasonal efficiency, a heat pump's COP or HSPF. The first kind of each is
// stored as 1 (QemOpt(44)).
inline constexpr int32_t kFuelEfficiencyKinds = 15, kHeatPumpEfficiencyKinds = 19;
inline constexpr int32_t kFirstEfficiencyKind = 1;

// The heat pumps of the electric list (QemOpt(11) 5 to 7) and their COP: an
// air-source unit's 2.0, a water-source unit's 3.0, the seasonal averages
// the house generator also takes for a heat pump entered without one.
inline constexpr int32_t kFirstElectricHeatPump = 5, kWaterSourceHeatPump = 7;
inline constexpr float kAirSourceCop = 2.0f, kWaterSourceCop = 3.0f;
// The combination system of the gas, oil and propane lists (QemOpt(11) 11):
// oil's at the core's default efficiency of its type, gas and propane's
// fuel-fired heat pump at the efficiency shown; beside no water heater it
// heats the water with its tankless coil (combinationCoil below).
inline constexpr int32_t kCombinationChoice = 11;

struct HeatingTypeReaction {
    int32_t efficiencyKinds;          // the kinds offered, the first of them chosen
    std::optional<float> efficiency;  // none: the efficiency shown stays
};

// The equipment type (GenDes(323)) the house generator builds for the
// heating type `type` (QemOpt(11), from 1) beside the heating fuel shown at
// `position`: gas, oil and propane list each type as a pair, its furnace
// and its boiler, and a type beyond the fuel's equipment (gas and propane
// fireplaces and space heaters) is built as the fuel's default type, the
// direct-vent furnace or boiler; `type` itself beside any other fuel.
inline int32_t heatingTypeBuilt(int32_t position, int32_t type) {
    const int32_t fuel = position + 1;
    return hasPairedHeatingEntries(fuel) ? heatingTypeOfEntry(fuel, type) : type;
}

// The efficiency, or heat pump's COP, that goes with the heating type
// `type` beside the heating fuel shown at `position`: an electric heat
// pump's COP, else the core's default efficiency of the equipment type
// built (gas and propane fireplaces and space heaters at the direct-vent
// furnace's or boiler's, which the calculation uses); 0 for a type the
// core's table has no row for.
inline constexpr int32_t kHeatingEfficiencyRows = 11;
inline float heatingEfficiencyOf(int32_t position, int32_t type) {
    if (position == 0 && type >= kFirstElectricHeatPump && type <= kWaterSourceHeatPump)
        return type == kWaterSourceHeatPump ? kWaterSourceCop : kAirSourceCop;
    const int32_t built = heatingTypeBuilt(position, type);
    if (built < 1 || built > kHeatingEfficiencyRows) return 0.0f;
    const int32_t fuel = position < kFirstWoodPosition ? position + 1 : kWoodFuel;
    return float(CONDAT.heatingEfficiency(built, fuel));
}

// Choosing the heating type `type` (QemOpt(11), from 1) beside the heating
// fuel shown at `position` sets the efficiency that goes with it and the
// kinds of efficiency of a fuel or a heat pump; gas and propane's fuel-fired
// heat pump (11) keeps the efficiency shown.
inline HeatingTypeReaction heatingTypeReaction(int32_t position, int32_t type) {
    if (!heatingEquipmentOf(position).holds(type)) return {kFuelEfficiencyKinds, std::nullopt};
    if (position == 0 && type >= kFirstElectricHeatPump) return {kHeatPumpEfficiencyKinds, heatingEfficiencyOf(position, type)};
    const bool gasOrPropane = position == 1 || position == 3;
    if (gasOrPropane && type == kCombinationChoice) return {kFuelEfficiencyKinds, std::nullopt};
    return {kFuelEfficiencyKinds, heatingEfficiencyOf(position, type)};
}

// Energy factors the page sets for a water heater, by hot-water fuel
// (electricity, natural gas, oil, propane, wood of any kind) and water
// heater (QemOpt(13) 1 to 11, 1 being none): the rated factors of
// typical equipment of each kind on the North American energy-factor test
// (electric tanks 0.82 to 0.94, heat-pump water heaters 1.9, gas tanks 0.55
// with a standing pilot, 0.80 to 0.86 for condensing and sealed-combustion
// units, oil tanks 0.53, a tankless coil 0.40, wood 0.30).
inline constexpr std::array<std::array<float, 11>, 5> kEnergyFactors{{
    {0, 0.82f, 0.87f, 0.94f, 1.9f, 1.9f, 0, 0, 0, 0, 0},
    {0, 0.55f, 0.55f, 0.48f, 0.83f, 0.8f, 0.57f, 0.58f, 0.58f, 0.58f, 0.86f},
    {0, 0.53f, 0.4f, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0.55f, 0.55f, 0.48f, 0.83f, 0.8f, 0.57f, 0.58f, 0.58f, 0.58f, 0.86f},
    {0, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0, 0, 0, 0, 0},
}};

// Choosing the water heater `waterHeater` (QemOpt(13), from 1) beside the
// hot-water fuel shown at `position`: its energy factor, 0 for a water
// heater outside the table; none beside "not applicable", where the factor
// shown stays.
inline std::optional<float> energyFactorOnChoice(int32_t position, int32_t waterHeater) {
    if (position >= kNoHotWaterPosition) return std::nullopt;
    const auto& row = kEnergyFactors[std::size_t(std::clamp(position, 0, kFirstWoodPosition))];
    if (waterHeater < 1 || waterHeater > int32_t(row.size())) return 0.0f;
    return row[std::size_t(waterHeater - 1)];
}

// A combination heating entry (natural gas, oil and propane 11 and 12)
// beside no water heater (QemOpt(13) 1, "Not applicable" in every
// hot-water list) heats the water with its tankless coil: the house is
// built with the heating fuel's tankless coil (QemOpt(13) 4 of natural gas
// and propane, 3 of oil) at the energy factor the page sets for that coil,
// which the page shows in place of an energy factor of its own. None for
// any other heating entry or beside a water heater, which heats the water
// itself.
struct CombinationCoil {
    int32_t fuel = 0;         // QemOpt(12): the heating fuel
    int32_t waterHeater = 0;  // QemOpt(13)
    float energyFactor = 0.0f;
};
inline constexpr int32_t kGasTanklessCoil = 4, kOilTanklessCoil = 3;
inline std::optional<CombinationCoil> combinationCoil(int32_t heatingFuel, int32_t heatingEntry,
                                                      int32_t waterHeater) {
    if (waterHeater > kNoWaterHeater || !hasPairedHeatingEntries(heatingFuel)) return std::nullopt;
    if (!isCombinationType(heatingFuel, heatingTypeOfEntry(heatingFuel, heatingEntry))) return std::nullopt;
    const int32_t coil = heatingFuel == kOilFuel ? kOilTanklessCoil : kGasTanklessCoil;
    return CombinationCoil{heatingFuel, coil, *energyFactorOnChoice(heatingFuel - 1, coil)};
}

// A house of these systems heats no water: it has no water heater of its
// own and no combination system's tankless coil beside that.
inline bool heatsNoWater(int32_t heatingFuel, int32_t heatingEntry, int32_t waterHeater) {
    return waterHeater <= kNoWaterHeater && !combinationCoil(heatingFuel, heatingEntry, waterHeater);
}

// The range of the energy factor of the water heater `waterHeater`
// (QemOpt(13), from 1) beside the hot-water fuel shown at `position`: an
// electric heat pump's (the tankless heat pump and the heat pump water
// heater, 5 and 6), or any other water heater's.
inline constexpr int32_t kFirstHeatPumpWaterHeater = 5;
inline ranges::Range energyFactorRange(int32_t position, int32_t waterHeater) {
    const bool heatPump = position == 0 && waterHeater >= kFirstHeatPumpWaterHeater &&
                          hotWaterEquipmentOf(position).holds(waterHeater);
    return heatPump ? ranges::MechanicalsForm::heatPumpEnergyFactor : ranges::MechanicalsForm::energyFactor;
}

// The ventilation systems of the page's list (QemOpt(14), from 1): none, a
// heat-recovery ventilator, balanced without heat recovery, exhaust only,
// and a heat-recovery ventilator with extra exhaust.
inline constexpr int32_t kHeatRecoveryVentilation = 2, kExhaustOnlyVentilation = 4,
                         kHeatRecoveryWithExhaust = 5;

inline bool recoversHeat(int32_t kind) { return kind == kHeatRecoveryVentilation || kind == kHeatRecoveryWithExhaust; }

// Choosing the ventilation system `kind` (QemOpt(14), from 1) sets an
// exhaust-only system's flow to a bathroom fan's 10 cfm (4.72 L/s in a
// metric house), and the heat-recovery efficiency at 0 C to the 55 % of a
// typical ventilator, or to none for a system that recovers no heat; the
// supply flow and the other flows stay as they are.
struct VentilationReaction {
    std::optional<float> exhaustFlow;  // none: the exhaust flow shown stays
    float recoveryEfficiency;
};
inline constexpr float kExhaustOnlyLitres = 4.72f, kExhaustOnlyCfm = 10.0f, kTypicalRecovery = 55.0f;
inline VentilationReaction ventilationReaction(int32_t kind, bool metricHouse) {
    std::optional<float> exhaust;
    if (kind == kExhaustOnlyVentilation) exhaust = metricHouse ? kExhaustOnlyLitres : kExhaustOnlyCfm;
    return {exhaust, recoversHeat(kind) ? kTypicalRecovery : 0.0f};
}

}  // namespace ovt::qem
