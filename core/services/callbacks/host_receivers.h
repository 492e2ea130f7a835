// The types of the host's receivers, the functions of the host that the
// core calls back (callbacks/host_callbacks.h registers them).
#pragma once

#include <cstdint>

// Receivers. Each returns a result that the core ignores.
// Graphics: the drawing mode code; the coordinates and texts are in ASCIIT
// and ASCIITC.
using OvtGraphicsReceiver = int32_t (*)(int32_t mode);
// Main-selector question: writes the answer, 1 OK, 2 the alternative, 3
// Cancel (0 for no choice).
using OvtQuestionReceiver = int32_t (*)(int32_t* answer);
// Fuel-cost file opener: the file name, NUL-terminated (empty for a blank
// name), at most 256 characters (kFuelCostNameLength). The receiver hands the
// fuel table to the core, which then holds NUMFUEL blocks.
using OvtFuelCostReceiver = int32_t (*)(const char* name);
// Output-log appender: kept for the host's own use; the core never calls it.
using OvtOutputLogReceiver = int32_t (*)(const char* line);
