// The comma-separated row of the selected-variable export: one field per
// value, appended to the export row of PFILE1 (ExpRow, RowLen). Texts stand
// in double quotes without trailing blanks (their control characters
// blanked, their double quotes made apostrophes); numbers are written in
// their run-time format FmtStr with their leading blanks, an integer 0 as a
// single blank.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/cases/export_row.h"
#include "core/export.h"

namespace ovt {

// A row that reaches kCsvRowLimit characters is reported once per value
// appended (a box and the abnormal-termination report); ExpRow holds no more
// than its 9,216 characters.
inline constexpr int32_t kCsvRowLimit = 9206;

// CSval2: appends one value of kind 1 (text), 2 (real) or 3 (integer) with
// format number `format`.
void CSval2(int32_t kind, std::string_view text, float real, int32_t integer, int32_t format);

// CSrow: the values of the current selection for the selected-variable
// export, texts cut at 128 characters. Variables 1-243 are those of the
// export catalogue, with the export's own rules for a few of them; 111-115
// and every number above 243 write their name with format 8.
inline constexpr std::size_t kCsvTextSlot = 128;
inline constexpr int32_t kLastCsvVariable = 243;
void CSrow(OvtValueWriter writer);

}  // namespace ovt

OVT_API void CSrow(OvtValueWriter w);

// The value writer's form: text512 is the 512-character text slot.
OVT_API void CSval2(int32_t* kind, char* text512, float* real, int32_t* integer, int32_t* format);
