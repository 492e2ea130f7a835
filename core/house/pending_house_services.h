// Routines of later subsystems that the readers of older house files call
// where their steps say, each a named function that does nothing yet and
// leaves its status as passed (the readers never look at it). The issue that
// builds a routine replaces its entry here.
#pragma once

#include <cstdint>

namespace ovt {

// Quick-entry operations the readers use.
inline constexpr int32_t kQemClear = 6;          // QEM_CLEAR: clear the quick-entry model
inline constexpr int32_t kQemFoundationCodes = 10; // QEM_FDNCOD
inline constexpr int32_t kQemHeaderCodes = 11;   // QEM_HDRCOD
inline constexpr int32_t kQemFloorCodes = 12;    // QEM_FLRCOD
inline constexpr int32_t kQemDefaultHouse = 99;  // QEM_DEFHSE
inline constexpr int32_t kCheckCeilingType = 3;  // CHK_CEILTY
inline constexpr int32_t kMemtranSaveBase = 1;   // MEMTRAN_SAVBASE

// The quick-entry house builder's operations.
void QEMFUN(int32_t operation, int32_t& status);
// The quick-entry model's consistency checks.
void QEMCHK(int32_t operation, int32_t& status);
// The copies between the working quick-entry house and the case images.
void MEMTRAN(int32_t operation, int32_t& status);

}  // namespace ovt
