// NEWHSE: turns the house records into a new, empty house.
//
// Identification blank with placeholder file identifiers, no components,
// default temperatures, volume, heating, cooling and ventilation settings,
// no foundations, rooms, garage or user codes, and zeroed results. Every
// step is a fixed assignment; values it does not name keep what they held.
// Two host switches of DEVICE limit it: IODFLT(35) keeps the house's window
// code entries, IODFLT(40) its user codes and user lintels.
#pragma once

#include "core/export.h"

OVT_API void NEWHSE();
