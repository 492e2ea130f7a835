// The working house kept on disk while a case run or a builder session
// changes it: "LocalTmp.HDF" in the home folder, written by the house-file
// handler's atomic save, read back with a few appliance words that the
// reload must not change, and removed afterwards.
#pragma once

#include <cstdint>

#include "core/records/filnam.h"

namespace ovt::qem {

inline constexpr int32_t QEM_TMPSAVE = 34;
inline constexpr int32_t QEM_TMPRESTORE = 35;
inline constexpr int32_t QEM_TMPDELETE = 36;

// 34 save, 35 restore, 36 delete; status 0 on success, else the operation.
void temporaryHouse(int32_t op, int32_t& status);

// The stored path of the file; false when the home folder leaves no room
// for it in a path field.
bool temporaryHousePath(PathField& path);

// The kept file counts as not saved (a new house, a load).
void forgetTemporaryHouse();

}  // namespace ovt::qem
