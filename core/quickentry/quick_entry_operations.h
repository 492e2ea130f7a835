// The operations on the quick-entry model by number, as QEMFUN runs them
// (runs/quick_entry): new, cleared and default house, the data fix, the
// garage defaults, the component codes and their resistances, the fuel-cost
// lists, the loaded-house check, the geometry defaults and the main-selector
// change check. On return the status is 0 on success; a status equal to the
// operation number means failure or "no result".
#pragma once

#include <cstdint>

#include "core/quickentry/quick_entry_numbers.h"

namespace ovt {
namespace qem {

// Operation `op` of the model. For QEM_CALC it loads the fuel costs and sets
// the monthly rates the calculation needs; QEMFUN then runs the calculation.
// The caller may pass its status as op.
void operation(const int32_t& op, int32_t& status);

// The groups of operations, each in its own file; `op` is the operation,
// status already holds it.
void dataFix(int32_t& status);
void newHouse(int32_t& status);
void clearModel();
void garageDefaults(int32_t& status);
void geometryDefaults(int32_t& status);
void loadedHouseCheck(int32_t& status);
void walkoutDefaults();
void defaultHouse(int32_t& status);
// The choices, values and codes of the foundation pages as the default
// house holds them: those of a house given no library record.
void defaultHouseFoundation();
// `units`: the status the caller passed, 2 or 3 for R-values in the
// library record's operations.
void componentResistance(int32_t op, int32_t units, int32_t& status);
bool componentOperation(int32_t op);
void pickWallCodes(int32_t op);
void pickPonyWallCode();
void selectorChangeCheck(bool metric, int32_t& status);
// The main selectors and the footprint as the model now holds them become
// the ones the change check compares with, as if the user had just left the
// main selectors: the next change of one that shapes the house is asked
// about.
void keepSelectors();
bool fuelOperation(int32_t op);
void fuelCosts(int32_t op, int32_t& status);
void weatherDirectory(int32_t& status);

}  // namespace qem
}  // namespace ovt
