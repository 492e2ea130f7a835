// The quick-entry operations the case runs drive through QEMFUN and QEMCHK,
// each answering its own status (0 done).
#pragma once

#include <cstdint>

#include "core/quickentry/quick_entry_checks.h"
#include "core/quickentry/quick_entry_operations.h"
#include "core/quickentry/temporary_house.h"

namespace ovt {

inline constexpr int32_t QEM_CALC = 27;  // the calculation run of the working house

using qem::QEM_TMPDELETE;
using qem::QEM_TMPRESTORE;
using qem::QEM_TMPSAVE;

}  // namespace ovt
