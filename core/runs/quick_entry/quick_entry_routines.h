// QEMFUN and QEMCHK: the quick-entry model's routines by number, as the
// host's pages and dialogs, the case runs and the core's own builders call
// them. The model's operations and checks are quickentry's (qem::operation,
// qem::check); the two that calculate the house live here, above the
// calculation run they start: the calculation of the generated house for the
// heating-capacity dialog (QEMFUN QEM_CALC) and the report of a calculation
// (QEMCHK CHK_CALC).
#pragma once

#include <cstdint>

#include "core/export.h"
#include "core/quickentry/quick_entry_checks.h"
#include "core/quickentry/quick_entry_operations.h"

// New, cleared and default house, the data fix, the garage defaults, the
// component codes and their resistances, the fuel-cost lists and the
// calculation, the loaded-house check, the geometry defaults and the
// main-selector change check. On return the status is 0 on success; a
// status equal to the operation number means failure or "no result".
OVT_API void QEMFUN(const int32_t& op, int32_t& status);

// status = 0, or the number of the message a check showed. An operation
// outside 1..15 is reported and answers its own number.
OVT_API void QEMCHK(const int32_t& op, int32_t& status);
