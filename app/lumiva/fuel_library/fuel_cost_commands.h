// The commands around fuel-cost libraries: New and Edit Fuel Cost Library
// (the core seam's entries), Select Fuel Cost Rates and Select Fuel Cost
// Library of the house document, Select Fuel Cost Library of the
// application while no house is active, and the receiver through which
// the core loads an archive library.
#pragma once

#include <cstdint>

#include "app/lumiva/fuel_library/sel_fuel_cost_dlg.h"

namespace ovt::ui {
class CommandTarget;
}

namespace ovt::lumiva {

class COVTWINDoc;
struct CoreSeam;

inline constexpr int32_t kNotAFuelCostLibrary = 10203;
inline constexpr int32_t kLibraryNotOpened = 10204;
inline constexpr int32_t kCurrentLibraryQuestion = 10201, kChooseAnotherLibrary = 10202;
// The question with no house open: the library new houses take.
inline constexpr int32_t kNewHouseLibraryQuestion = 10370, kChooseNewHouseLibrary = 10371;

// Fills the seam's newFuelCostLibrary and openFuelCostLibrary.
void addFuelCostLibraryCommands(CoreSeam& seam);

// The core's fuel-cost receiver: the library the core names, read for it.
int32_t NewFuelCost(const char* name);

// 32874 and 32887 of the house document.
void installFuelCostCommands(COVTWINDoc& document);
// 32887 of the application, which the house document's handler overrides.
void installDefaultFuelCostCommand(ui::CommandTarget& target);

void SelectFuelCostRates(COVTWINDoc& document, RateStart start = RateStart::InUse);
void SelectHouseFuelCostLibrary(COVTWINDoc& document);
void SelectDefaultFuelCostLibrary();

}  // namespace ovt::lumiva
