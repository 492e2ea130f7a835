// The energy-code run (ECHAND operations 1 and 4) and its passes (ECCALRPT).
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt::energy_code {

// Operation 1 runs the comparison, 4 runs it and writes the energy-code
// report of the design house; the status: 0 on success, else the operation
// (a run stopped early or a calculation that failed). Any other operation
// answers itself and does nothing.
int32_t energyCodeRun(int32_t op);

// The weights of the code city's fuels in the run's heating energies.
struct FuelWeights {
    int32_t iWth = 1;         // the code city
    int32_t heatPumpRow = 0;  // the row of a heat pump's own energy

    // ecFuelOK(row, iWth); 1.0 for an entry below 0.001 and for a row (1..6)
    // or city the table does not hold.
    float weight(int32_t row) const;
    // The weighted space-heating energy of the calculated house, MJ
    // whatever the house's units: the primary system's by the space-heating
    // fuel, or a heat pump's by its row and its backup's by the backup fuel.
    float heatingEnergy() const;
};

// The weights of the house's code city. The space-heating fuel is
// corrected to 1 when outside 1..5, and the heat pump's row fixed by its
// fuel case: 6 for a fuel-fired heat pump or a heat pump, 7 for one that
// draws on the ground or water, else the fuel.
FuelWeights fuelWeights();

// The ventilation and operating settings both houses are calculated under:
// the required flow (L/s) and its air-change rate, supply and exhaust each
// half of it (in the imperial flow unit for an imperial house), moved by
// the house's central ventilation or, in a house without any, by the
// code's balanced fans; the standard roof slope.
void standardVentilation(bool imperial, float requiredFlow);

}  // namespace ovt::energy_code

// ECCALRPT: one pass of the energy-code run (2 report, 3 design, 4
// reference, others the house as it is with summary and report); a failed
// house check returns its status in pass.
OVT_API void ECCALRPT(int32_t& pass);
