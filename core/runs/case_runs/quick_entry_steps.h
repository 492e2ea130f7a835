// The quick-entry operations the case runs drive through QEMFUN and QEMCHK,
// each answering its own status (0 done).
#pragma once

#include <cstdint>

#include "core/quickentry/temporary_house.h"
#include "core/runs/quick_entry/quick_entry_routines.h"

namespace ovt {

using qem::QEM_TMPDELETE;
using qem::QEM_TMPRESTORE;
using qem::QEM_TMPSAVE;

}  // namespace ovt
