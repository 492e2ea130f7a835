// The equipment of the Mechanicals page's systems against the list beside
// their fuel. The page lists only the fuel's own equipment and picks an
// entry of it when the fuel changes, so a model it made never holds a
// heating type or water heater of another fuel; the generator would build
// such a house with another system than described (an electric water
// heater of type 7 is no water heater at all). Hosts that fill the model
// themselves hold it to the same lists.
#pragma once

#include <optional>
#include <string>

#include "core/quickentry/fuel_choices.h"

namespace ovt::qem {

// The position the page shows the model's fuel of `system` at: the one the
// model keeps when it shows that fuel, else the fuel's own; -1 for a fuel
// outside the page's list.
int32_t fuelPositionShown(const MechanicalSystem& system);

// The list beside the model's fuel of `system`; none for a fuel outside the
// page's list.
std::optional<EquipmentList> equipmentListShown(const MechanicalSystem& system);

// The list beside the model's fuel when the model's type of `system` is
// outside it; none otherwise. A type not yet chosen (0 or -1) passes,
// unless it or its fuel `wasChosen`: a chosen fuel has an entry of its list.
std::optional<EquipmentList> equipmentOutsideItsList(const MechanicalSystem& system, bool wasChosen);

// The entry of the heating list beside the fuel shown at `position` whose
// equipment the house generator builds for the entry `type`, and the house
// report names: the entry of the furnace or boiler of the equipment type
// built (heatingTypeBuilt: gas and propane fireplaces and space heaters are
// the direct-vent furnace or boiler); oil's space heater is its combination
// system, one whatever the form. `type` itself for any other entry.
int32_t heatingEntryBuilt(int32_t position, int32_t type);

// The name the page's list shows the model's fuel of `system` by, in the
// current language ("Electricity"); empty for a fuel outside the list.
std::string fuelShownAs(const MechanicalSystem& system);

// The name of the model's type of `system` in `list` ("Conventional tank");
// empty for a type outside it.
std::string equipmentShownAs(const MechanicalSystem& system, const EquipmentList& list);

}  // namespace ovt::qem
