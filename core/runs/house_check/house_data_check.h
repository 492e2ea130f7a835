// HSECHK: the check every calculation makes of the house before it runs.
// It corrects values outside their ranges, reports problems through numbered
// alerts and message boxes, runs the foundation and above-grade component
// checks and sums the component areas and resistances by class.
#pragma once

#include <cstdint>

#include "core/export.h"

// mode 1 also checks that a weather location was chosen. units_status: on
// entry the unit system the house was entered in (1 metric, 2 and 3 the
// others), used only to show volumes; on return 0 or the number of the last
// problem. The house must be in metric units. Internal to the library: the
// calculation runs call it.
extern "C" void HSECHK(int32_t& mode, int32_t& units_status);

// The same check under a name the library exports only for its plain host's
// `check` command; interactive hosts reach the check through the
// calculation runs.
OVT_API void OVTHOST_HSECHK(int32_t& mode, int32_t& units_status);
