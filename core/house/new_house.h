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
