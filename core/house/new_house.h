// NEWHSE: turns the house records into a new, empty house.
//
// Identification blank with placeholder file identifiers, no components,
// default temperatures, volume, heating, cooling and ventilation settings,
// no foundations, rooms, garage or user codes, and zeroed results. Every
// step is a fixed assignment. What else a house owns (the quick-entry model,
// the economics and its case images, the energy-code options) is cleared
// first, so that no value of the house open before survives into the next.
// Two host switches of DEVICE limit it: IODFLT(35) keeps the house's window
// code entries, IODFLT(40) its user codes and user lintels.
#pragma once

#include "core/export.h"

OVT_API void NEWHSE();

namespace ovt {

// The parts of the reset that the quick-entry new house shares, so that a
// house made after another carries nothing of that one.

// The economic analysis, the base and upgrade case images of the model and
// the economics case names: zero and blank, as at start-up. A house file
// carries the images, and the upgrade's heating system with every house.
void clearEconomics();

// No reconciliation: neither its weather file nor its number of years.
void forgetReconciliation();

}  // namespace ovt
