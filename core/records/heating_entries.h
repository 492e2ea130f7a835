// The heating entries of the Mechanicals page and the equipment built for
// them. Natural gas, oil and propane (fuels 2 to 4) list their equipment
// types (GenDes(323)) in pairs: entry 2 x type - 1 is the type's furnace,
// entry 2 x type its boiler (the form GenDes(111), 1 or 2). An entry past
// the fuel's equipment (the gas and propane fireplaces and space heaters)
// is built as the fuel's default type; oil's space heater (12) is its
// combination system (type 6), which its lists name by entry 11 whatever
// the form. Type 6 is each of these fuels' combination system: with natural
// gas and propane their fuel-fired heat pump, with oil a burner; it heats
// the space, and the water only where the house has no water heater of its
// own (its tankless coil, built as the hot-water generator says).
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/records/condat.h"

namespace ovt {

inline constexpr int16_t kFurnaceForm = 1, kBoilerForm = 2;
inline constexpr int32_t kNaturalGasFuel = 2, kOilFuel = 3, kPropaneFuel = 4;
inline constexpr int32_t kOilCombinationType = 6, kOilCombinationEntry = 11;
inline constexpr int32_t kFuelFiredHeatPumpType = 6;

constexpr bool hasPairedHeatingEntries(int32_t fuel) { return fuel >= 2 && fuel <= 4; }

// Equipment type `type` of fuel `fuel` is its combination system.
constexpr bool isCombinationType(int32_t fuel, int32_t type) {
    return hasPairedHeatingEntries(fuel) && type == kFuelFiredHeatPumpType;
}

// Equipment type `type` of fuel `fuel` is the fuel-fired heat pump.
constexpr bool isFuelFiredHeatPump(int32_t fuel, int32_t type) {
    return (fuel == kNaturalGasFuel || fuel == kPropaneFuel) && type == kFuelFiredHeatPumpType;
}

// The form of a paired entry: the odd one a furnace, the even one a boiler.
constexpr int16_t heatingFormOfEntry(int32_t entry) { return entry % 2 == 0 ? kBoilerForm : kFurnaceForm; }

// The entry naming equipment type `type` of a paired fuel in form `form`
// (any form other than the boiler's is the furnace).
constexpr int32_t heatingEntryOfType(int32_t fuel, int32_t type, int32_t form) {
    if (fuel == kOilFuel && type == kOilCombinationType) return kOilCombinationEntry;
    return 2 * type - (form == kBoilerForm ? 0 : 1);
}

// The equipment type built for heating entry `entry` of fuel `fuel` (1 to
// 5): the pair's type of a paired fuel, the entry itself of the others; a
// type outside the fuel's equipment is its default type.
inline int32_t heatingTypeOfEntry(int32_t fuel, int32_t entry) {
    const int32_t type = hasPairedHeatingEntries(fuel) ? (std::max(entry, 1) + 1) / 2 : entry;
    return type < 1 || type > CONDAT.highestHeatingType(fuel) ? int32_t(CONDAT.defaultHeatingType(fuel)) : type;
}

}  // namespace ovt
