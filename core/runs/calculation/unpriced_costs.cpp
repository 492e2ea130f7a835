/*
 * Writes the fuel-rate listing to the diagnostics only when they are on, all three pricing flags
 * are set and FCVALID is 0.
 */
#include "core/runs/calculation/unpriced_costs.h"

#include "core/records/fuelc.h"
#include "core/report/fuel_rate_listing.h"
#include "core/services/alerts/diagnostics.h"

namespace ovt {

void listRatesOfUnpricedCosts() {
    Fuelc01Record& costs = FUELC01;
    const bool tried = costs.FCFLdd != 0 && costs.FRSet != 0 && costs.FCLBOK() != 0;
    if (diagnosticsOn() && tried && costs.FCVALID == 0) RptFuel(" ", ListingTo::Diagnostics);
}

}  // namespace ovt
