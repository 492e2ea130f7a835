// The energy savings calculator: the base case, each selected conservation
// measure alone and all of them together, one row of results per case in
// the savings table of QEM001 (ECMval, ECMopt3).
#pragma once

#include <cstdint>

#include "core/records/qem001.h"

namespace ovt::savings {

// Payback shown when the cost saving is too small to divide by.
inline constexpr float kNoPayback = 999.0f;

// The data check and the generation of the detailed house from the working
// case; s the generation's status.
void generateWorkingCase(int32_t& s);

// The factor from GenDat(77) to the table's energy: 1000 for a metric
// house (GJ to MJ), 1 otherwise.
float energyFactor();

// Row 1, the base case: its energy, cost and rating from the results of the
// calculation just run.
void writeBaseRow(float factor);

// Row r of case `label` from the results just run: energy, cost, the
// savings against row 1, the upgrade cost and its simple payback (years;
// kNoPayback when the cost saving is below 0.1 either way), the rating.
void writeRow(int32_t r, int32_t label, float factor, float upgradeCost);

// Whether measure m counts: its flag set and, for the window measures, the
// window flag as well.
bool selected(int32_t m);

// status: that of the post-calculation check, else that of a case whose
// run failed (the rows written before it stay), replaced by the temporary
// house file's when saving, restoring or deleting it failed.
void run(int32_t& status);

}  // namespace ovt::savings
