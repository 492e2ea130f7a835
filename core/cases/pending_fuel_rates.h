// Routines of the case comparison and economics subsystem that other units
// call before it is built. Each does nothing yet; the issue that builds a
// routine replaces its entry here.
#pragma once

namespace ovt {

// Loads the fuel-cost file and makes the house's monthly fuel-rate picks
// follow the rates of the quick-entry model. Not built yet: nothing
// changes. Its callers read no result from it.
void FuelRates();

}  // namespace ovt
