// The mechanical systems page: its temperatures, efficiencies, ventilation
// flows, heating capacity and base load, and the choices of its combo boxes
// and check boxes beyond the builder's listed choices (which hold the
// ventilation and cooling types, occupants and base load mode). A type
// list that depends on the fuel is held here to the longest of its lists; a
// host's description and the wizard's answers are held besides to the list
// beside their fuel (fuel_equipment.h).
#include <utility>

#include "core/quickentry/equipment_reactions.h"
#include "core/quickentry/form_ranges.h"
#include "core/quickentry/fuel_choices.h"
#include "core/quickentry/fuel_equipment.h"
#include "core/quickentry/forms/form_holds.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/model_holds.h"
#include "core/records/qem001.h"

namespace ovt::qem {
namespace {

constexpr int32_t kNames = 10291;  // the page's field labels

// Items of the page's labels past its values.
enum ChoiceName : int32_t {
    kHeatingFuel = 12,
    kHeatingType,
    kHotWaterFuel,
    kHotWaterType,
    kEfficiencyKind,
    kCoolingKind,
    kCapacityDefinedBy,
    kApplianceFuel,
    kGasStove,
    kGasDryer,
    kCoVented,
    kEnergyStar,
};

// The fuels as the page shows them (0-based in the model): four fuels, four
// kinds of wood and, for hot water, none. The model keeps the fuel's code
// as well, the four fuels then wood, and the kind of wood.
constexpr int32_t kWoodKinds = int32_t(kWoodKindsShown.size());
constexpr int32_t kFuelCodes = ranges::MechanicalsForm::fuelCodes;
constexpr int32_t kYes = 1, kNo = 2;

void holdSystem(ModelHolds& holds, const MechanicalSystem& system, int32_t fuelName, int32_t typeName) {
    holds.choice(kNames, fuelName, system.fuelShown, 0, system.fuelsShown - 1);
    holds.choice(kNames, fuelName, system.fuel, 1, kFuelCodes);
    holds.choice(kNames, fuelName, system.woodKind, 1, kWoodKinds);
    holds.choice(kNames, typeName, system.equipment, 1, system.longestEquipmentList());
}

void holdChoices(ModelHolds& holds) {
    holdSystem(holds, kHeatingSystem, kHeatingFuel, kHeatingType);
    holdSystem(holds, kHotWaterSystem, kHotWaterFuel, kHotWaterType);
    holds.choice(kNames, kEfficiencyKind, 44, 1, 2);     // steady state or AFUE; COP or HSPF
    holds.choice(kNames, kCoolingKind, 45, 1, 2);        // COP or SEER
    holds.choice(kNames, kCapacityDefinedBy, 49, 1, 2);  // user specified or calculated
    holds.choice(kNames, kApplianceFuel, 55, 1, 2);      // natural gas or propane
    for (const auto& [name, element] : {std::pair{kGasStove, 46}, std::pair{kGasDryer, 47},
                                        std::pair{kCoVented, 78}, std::pair{kEnergyStar, 166}})
        holds.choice(kNames, name, element, kYes, kNo);
}

}  // namespace

void holdMechanicalsPage(ModelHolds& holds) {
    using F = ranges::MechanicalsForm;
    using ranges::PhysicalBounds;
    holds.value(kNames, 1, 3, PhysicalBounds::baseLoad);
    holds.value(kNames, 2, 7, F::mainHeating);
    holds.value(kNames, 3, 8, F::basementHeating);
    holds.value(kNames, 4, 10, F::mainCooling);
    holds.value(kNames, 5, 11, F::efficiency);
    // A heat pump water heater's factor is held to the range of its kind.
    holds.value(kNames, 6, 12,
                energyFactorRange(fuelPositionShown(kHotWaterSystem), QEM001.QemOpt(kHotWaterSystem.equipment)));
    holds.value(kNames, 7, 17, F::recoveryEfficiency);
    holds.value(kNames, 8, 19, F::coolingEfficiency);
    // The capacity is typed in kW or Btu/h and kept as both.
    holds.value(kNames, 9, 69, F::capacityKw);
    holds.value(kNames, 9, 70, F::capacityBtuh);
    const ranges::Range flow = PhysicalBounds::fanFlowIn(metricModel());
    holds.value(kNames, 10, 102, flow);
    holds.value(kNames, 11, 103, flow);
    holdChoices(holds);
}

}  // namespace ovt::qem
