/*
 * Runs the steps in a fixed order over shared records: cooling, for one, reads the air-conditioner
 * choice, furnace fan flag and base load that earlier steps settle.
 */
#include "core/quickentry/generator/systems/build_systems.h"

#include "core/cases/fuel_rates.h"
#include "core/quickentry/generator/systems/systems_steps.h"

namespace ovt::generator {

void BuildSystems(GeneratorState& state, int32_t& status) {
    using namespace systems;
    status = 0;
    writeIdentificationTexts();
    writeGeneralSwitches();
    if (!loadWeatherStation(state)) return;
    writeSpaceHeating(state);
    writeOccupantsAndBaseLoads();
    writeHotWater();
    writeCooling();
    writeVentilation();
    FuelRates();
    status = 1;
}

}  // namespace ovt::generator
