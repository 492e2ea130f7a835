// Routines of later subsystems (the quick-entry builder, the case memory)
// that the house readers call where their steps say. Those not built yet do
// nothing and answer "not done" in their own convention; the issue that
// builds a routine replaces its entry here.
#pragma once

#include <cstdint>

#include "core/records/fields.h"

namespace ovt {

// QEMFUN operations the readers call.
inline constexpr int32_t QEM_CLEAR = 6;    // clears the quick-entry model
inline constexpr int32_t QEM_DEFHSE = 99;  // fills it with the default house
// Operations that bring an older model's codes up to date.
inline constexpr int32_t QEM_FDNCOD = 10;  // interior foundation wall insulation
inline constexpr int32_t QEM_HDRCOD = 11;  // basement floor header
inline constexpr int32_t QEM_FLRCOD = 12;  // exposed floor

// QEMCHK operation that checks the model's ceiling type.
inline constexpr int32_t CHK_CEILTY = 3;

// MEMTRAN operation that keeps the working quick-entry house as the base case.
inline constexpr int32_t MEMTRAN_SAVBASE = 1;

// QEMFUN: operation QEM_CLEAR clears the quick-entry model (choices, values
// and their user flags to 0, the component codes to "0000000000", the window
// table to 0 with its codes "000000", then QemOpt(161) = -1 and QemOpt(166)
// = 2) and answers status 0. Every other operation is not built yet: it
// changes nothing and answers status = op, "not done".
void QEMFUN(int32_t op, int32_t& status);

// Not built yet: the model unchanged, status = op ("not done").
void QEMCHK(int32_t op, int32_t& status);

// Footprint of the quick-entry model: function 1 area and perimeter from
// width and depth, function 2 the reverse. Not built yet: the outputs left
// as they are, status = iFun ("not done").
void DIMENSIONSF(int32_t iFun, R4& width, R4& depth, R4& area, R4& perimeter, int32_t& status);

// LVUTIL operation LVU_INSPOS answers where the basement walls carry
// insulation: 0 none, 1 interior, 2 exterior, 3 both. Not built yet: status
// unchanged.
inline constexpr int32_t LVU_INSPOS = 1;
void LVUTIL(int32_t op, int32_t& status);

// Not built yet: the case images unchanged, status = op ("not done").
void MEMTRAN(int32_t op, int32_t& status);

}  // namespace ovt
