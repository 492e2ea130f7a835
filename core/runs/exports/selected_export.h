// The selected-variable export: one comma-separated row of the variables of
// selection list 623, for the house and results in memory, written into the
// file named in HFILE1. It calculates nothing.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt {

// The status of a row that reached the row limit: reported, not written.
inline constexpr int32_t kRowTooLong = 9206;

// 0 when the row was written; else the I/O status of the failed open or
// write, or kRowTooLong. The selection is prepared on the first call and
// again after a change of language.
int32_t FILEXP();

}  // namespace ovt

OVT_API void FILEXP(int32_t* status);
