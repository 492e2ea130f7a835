// ATTICHL: the month's heat loss through the ceiling (QCOMPM(m, 1)) and, when
// the house has an attic, the attic as one node: its steady-balance
// coefficients AtticC(1..4), its solar term ATSOL(m) and its temperature in
// row 1 of MONTAB. A house without attic gets the roof's solar reduction of
// the month instead.
#pragma once

#include <cstdint>

#include "core/export.h"

OVT_API void ATTICHL(const int32_t& m);
