// The library defaults: a default-library record (LIBREC1, LIBREC2), the
// typical construction and equipment of houses of one place and period,
// applied to the quick-entry model in the model's units, and the check of
// the record's component codes.
#pragma once

#include <cstdint>

#include "core/export.h"

// 1: check the record's codes, then apply it; 2: apply it unchecked; 3:
// fill the missing roof types of ceiling type 12 (message 942 or 943).
// status = the bad code's number after a failed check. Function 4 is
// disabled and unknown functions do nothing: both answer their number.
OVT_API void QEMDFLT(const int32_t& function, int32_t& status);

// bad = the number k of the first bad code LIBSTR(k), or 0.
OVT_API void CHKLIBSTR(int32_t& bad);

namespace ovt::qem {

// The half storey's kneewall and flat ceiling heights and roof slope
// (QemRel(62..64)) := the library record's, in the model's units, shown as
// defaults; a record without a roof slope (none was transferred) leaves
// them as they are.
void halfStoreyDefaults();

}  // namespace ovt::qem
