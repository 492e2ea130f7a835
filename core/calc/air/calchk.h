// CALCHK: the calculation inputs derived from what the advisor entered, and
// their checks: the net volume (every op), the air tightness (ops 1 and 10),
// the air-leakage model's defaults (op 1), the required ventilation capacity
// (op 2), the ventilation rates and their check (op 4), the ventilator's fan
// powers and pre-heater (op 5), its low-temperature term and rating points
// (op 6), the central ventilation flows (op 7) and the attic defaults (op 8).
#pragma once

#include <cstdint>

#include "core/export.h"

// ok is 1 on return unless the op failed; then ok is 0 and `error` holds the
// alert number 1075 or 1. An op outside 1..10 only sets the net volume.
OVT_API void CALCHK(const int32_t& op, int32_t& ok, int32_t& error);
