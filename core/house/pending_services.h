// Routines of later subsystems (the quick-entry builder, the case memory)
// that the house readers call where their steps say, each a named function
// that does nothing yet and answers the neutral status. The issue that builds
// a routine replaces its entry here.
#pragma once

#include <cstdint>

#include "core/records/fields.h"

namespace ovt {

// QEMFUN operations the readers call.
inline constexpr int32_t QEM_CLEAR = 6;    // clears the quick-entry model
inline constexpr int32_t QEM_DEFHSE = 99;  // fills it with the default house

// QEMCHK operation that checks the model's ceiling type.
inline constexpr int32_t CHK_CEILTY = 3;

// MEMTRAN operation that keeps the working quick-entry house as the base case.
inline constexpr int32_t MEMTRAN_SAVBASE = 1;

// Pending: status 0, the model unchanged.
void QEMFUN(int32_t op, int32_t& status);
void QEMCHK(int32_t op, int32_t& status);

// Footprint of the quick-entry model: function 1 area and perimeter from
// width and depth, function 2 the reverse. Pending: status 0, the outputs
// left as they are.
void DIMENSIONSF(int32_t iFun, R4& width, R4& depth, R4& area, R4& perimeter, int32_t& status);

// Pending: status 0, the case images unchanged.
void MEMTRAN(int32_t op, int32_t& status);

}  // namespace ovt
