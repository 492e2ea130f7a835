/*
 * Runs the house input steps in sequence with one converter, so they all go the same way. The
 * values are overwritten in place, so a second run in the same direction would convert them again.
 */
#include "core/services/units/house_conversion.h"

namespace ovt::units {

void convertHouseInput(const Converter& to) {
    convertComponentTables(to);
    convertWindowTables(to);
    convertHeightsAndHostAreas(to);
    convertAttics(to);
    convertFoundationDimensions(to);
    convertFoundationSurfaces(to);
    convertVolumesAndLeakage(to);
    convertTemperatures(to);
    convertGeneralValues(to);
    convertFluesAndHeaters(to);
    convertCapacities(to);
    convertFlows(to);
    convertWindowSums(to);
    convertRadiantPanels(to);
    convertRooms(to);
    convertPhotovoltaicArea(to);
}

}  // namespace ovt::units
