// The quick-entry operations the case runs drive through QEMFUN and QEMCHK,
// each answering its own status (0 done).
#pragma once

#include <cstdint>

#include "core/house/pending_services.h"

namespace ovt {

inline constexpr int32_t QEM_GEOCHK = 1;   // geometry check
inline constexpr int32_t QEM_DATFIX = 2;   // data check
inline constexpr int32_t QEM_BUILD = 3;    // generation of the detailed house
inline constexpr int32_t QEM_CALC = 27;    // the calculation run
inline constexpr int32_t QEM_TMPSAVE = 34;     // working house into the local temporary house file
inline constexpr int32_t QEM_TMPRESTORE = 35;  // and back
inline constexpr int32_t QEM_TMPDELETE = 36;   // the temporary file deleted
inline constexpr int32_t CHK_CALC = 11;    // the check after a calculation

}  // namespace ovt
