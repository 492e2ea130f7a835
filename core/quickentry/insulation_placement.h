// LVUTIL: where the basement walls of the quick-entry house carry their
// insulation, from the resistances of the interior and the exterior
// insulation choices.
#pragma once

#include <cstdint>

#include "core/export.h"

inline constexpr int32_t LVU_INSPOS = 1;

// Operation 1: status = 0 no insulation, 1 interior only, 2 exterior only,
// 3 both. The component slots of QEMFUN (QemOpt(42), (43), (50), QemCod(6),
// QemRel(94)) are left as QEMFUN 10 and 15 leave them. Any other operation
// is shown in a box and leaves status as it was.
OVT_API void LVUTIL(const int32_t& op, int32_t& status);
