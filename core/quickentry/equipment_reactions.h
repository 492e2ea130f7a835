// What the Mechanicals page sets when the user chooses equipment. Choosing
// a fuel picks the entry of the list beside it (fuel_choices.h) and reacts
// as to choosing that entry; choosing a heating type sets the efficiency
// shown (the core's default efficiency of the type and fuel, the COP of an
// electric heat pump) and the kinds offered for it; choosing a water heater
// sets its energy factor. The page and the hosts' descriptions read these
// values here, so a described house gets the equipment a user making the
// same choices on the page gets.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "core/quickentry/fuel_choices.h"
#include "core/records/condat.h"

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
// oil's is a unit of 87 %; gas and propane keep the efficiency shown.
inline constexpr int32_t kCombinationChoice = 11;
inline constexpr float kOilCombinationEfficiency = 87.0f;

struct HeatingTypeReaction {
    int32_t efficiencyKinds;          // the kinds offered, the first of them chosen
    std::optional<float> efficiency;  // none: the efficiency shown stays
};

// Choosing the heating type `type` (QemOpt(11), from 1) beside the heating
// fuel shown at `position`. Gas, oil and propane list each kind of equipment
// in two forms, both at the kind's default efficiency.
inline HeatingTypeReaction heatingTypeReaction(int32_t position, int32_t type) {
    const EquipmentList list = heatingEquipmentOf(position);
    if (!list.holds(type)) return {kFuelEfficiencyKinds, std::nullopt};
    if (position == 0 && type >= kFirstElectricHeatPump)
        return {kHeatPumpEfficiencyKinds, type == kWaterSourceHeatPump ? kWaterSourceCop : kAirSourceCop};
    const bool fired = position >= 1 && position <= 3;
    if (fired && type == kCombinationChoice) {
        const bool oil = position == 2;
        return {kFuelEfficiencyKinds, oil ? std::optional<float>(kOilCombinationEfficiency) : std::nullopt};
    }
    const int32_t fuel = position < kFirstWoodPosition ? position + 1 : kWoodFuel;
    const int32_t kind = fired ? (type + 1) / 2 : type;
    return {kFuelEfficiencyKinds, float(CONDAT.heatingEfficiency(kind, fuel))};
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

}  // namespace ovt::qem
