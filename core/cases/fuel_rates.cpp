/*
 * Loads the fuel-cost file when it is not yet loaded and then applies the quick-entry rate picks.
 * FCFLdd is the state everything turns on: it prevents a second load and holds back the picks
 * while it is 0.
 */
#include "core/cases/fuel_rates.h"

#include <string>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/files/file_units.h"
#include "core/services/fuel/rate_setup.h"

namespace ovt {
namespace {

constexpr int32_t kWizardWord = 11;      // the wizard's mark while it generates the house
constexpr int32_t kWizardBuilding = 234;

// A blank name is refused before the disk is asked, and a failed inquiry counts as not found.
bool exists(const Chars<256>& name) {
    const std::string_view path = trimmed(name.view());
    bool found = false;
    return !path.empty() && inquireFileExists(path, found) == 0 && found;
}

}  // namespace

void FuelRates() {
    bool proceed = DEVICE.IODFLT(23) == kInteractiveProgram || (FUELC01.FRSet != 0 && FUELC01.FCCalc != 0);
    // Comes after the first decision so that it overrides it, even for the interactive program.
    if (DEVICE.IODFLT(kWizardWord) == kWizardBuilding) {
        ROUTSTR(composeLine("(a,L4,a)", {"Fuel Rates BuildQ", format::Value::logical(FUELC01.FCFLdd != 0),
                                         "  File Load suppressed for Wizard"}));
        proceed = false;
    }
    if (!proceed) return;
    const Chars<256>* found = exists(FILNAM.FCPTH) ? &FILNAM.FCPTH : exists(FUELC02.FCFiln) ? &FUELC02.FCFiln : nullptr;
    if (FUELC01.FCFLdd == 0 && found != nullptr) loadFuelCostFile(*found);
    // Tested again after the load attempt; if it is still 0, the picks are left alone.
    if (FUELC01.FCFLdd == 0) return;
    applyQuickEntryRatePicks();
}

}  // namespace ovt

void FuelRates() { ovt::FuelRates(); }
