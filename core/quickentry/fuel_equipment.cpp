/*
 * Matches a system's stored fuel and equipment type against the page's lists and gives the texts
 * shown for them. fuelPositionShown settles the list position first, and the equipment list, the
 * test for a type outside it and the fuel's name all start from that position. The system itself
 * is only read.
 */
#include "core/quickentry/fuel_equipment.h"

#include "core/quickentry/equipment_reactions.h"
#include "core/quickentry/option_ranges.h"
#include "core/records/heating_entries.h"
#include "core/records/qem001.h"
#include "core/services/texts/text_store.h"

namespace ovt::qem {

int32_t fuelPositionShown(const MechanicalSystem& system) {
    const FuelChoice fuel{QEM001.QemOpt(system.fuel), QEM001.QemOpt(system.woodKind)};
    const int32_t kept = QEM001.QemOpt(system.fuelShown);
    // The range test guards the fuelOfPosition call; a position kept from another fuel fails the
    // comparison and gives way to the fuel's own.
    if (kept >= 0 && kept < system.fuelsShown && fuelOfPosition(kept, fuel) == fuel) return kept;
    return positionOfFuel(fuel);
}

std::optional<EquipmentList> equipmentListShown(const MechanicalSystem& system) {
    const int32_t position = fuelPositionShown(system);
    if (position < 0) return std::nullopt;
    return system.equipmentOf(position);
}

std::optional<EquipmentList> equipmentOutsideItsList(const MechanicalSystem& system, bool wasChosen) {
    const std::optional<EquipmentList> list = equipmentListShown(system);
    const int32_t type = QEM001.QemOpt(system.equipment);
    const bool notYetChosen = type >= kNoChoiceMade && type <= 0;
    // The missing list is ruled out first, because the next test dereferences it.
    if (!list || list->holds(type) || (notYetChosen && !wasChosen)) return std::nullopt;
    return list;
}

int32_t heatingEntryBuilt(int32_t position, int32_t type) {
    // Positions count from 0 and fuels from 1, so position 0 is fuel 1.
    const int32_t fuel = position + 1;
    if (!hasPairedHeatingEntries(fuel) || !heatingEquipmentOf(position).holds(type)) return type;
    return heatingEntryOfType(fuel, heatingTypeOfEntry(fuel, type), heatingFormOfEntry(type));
}

std::string fuelShownAs(const MechanicalSystem& system) {
    const int32_t position = fuelPositionShown(system);
    return position < 0 ? std::string() : listItemText(system.fuelList, position + 1);
}

std::string equipmentShownAs(const MechanicalSystem& system, const EquipmentList& list) {
    const int32_t type = QEM001.QemOpt(system.equipment);
    return list.holds(type) ? listItemText(list.list, type) : std::string();
}

}  // namespace ovt::qem
