// The conversion of a whole house between the imperial and the metric units
// systems, in place: its input (the values entered and those the house check
// derived from them) and the results of its last calculation. Each step below
// converts one group of records' fields; the two entry points run them in
// their fixed order.
#pragma once

#include "core/services/units/conversion.h"

namespace ovt::units {

void convertHouseInput(const Converter& to);
void convertResults(const Converter& to);

// Steps of the house input.
void convertComponentTables(const Converter& to);
void convertWindowTables(const Converter& to);
void convertHeightsAndHostAreas(const Converter& to);
void convertAttics(const Converter& to);
void convertFoundationDimensions(const Converter& to);
void convertFoundationSurfaces(const Converter& to);
void convertVolumesAndLeakage(const Converter& to);
void convertTemperatures(const Converter& to);
void convertGeneralValues(const Converter& to);
void convertFluesAndHeaters(const Converter& to);
void convertCapacities(const Converter& to);
void convertFlows(const Converter& to);
void convertWindowSums(const Converter& to);
void convertRadiantPanels(const Converter& to);
void convertRooms(const Converter& to);
void convertPhotovoltaicArea(const Converter& to);

// The room-by-room design loads among the results.
void convertRoomLoads(const Converter& to);

}  // namespace ovt::units
