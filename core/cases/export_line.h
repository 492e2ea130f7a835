// The export line under construction in PFILE1 (ExpRow, RowLen), shared by
// the value writers of the exports: pieces are appended after RowLen and
// never beyond the 9,216 characters of ExpRow.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/services/format/format.h"

namespace ovt {

// The characters of ExpRow in use.
std::string_view exportLine();

// Empties the line for the next one: RowLen 0 and ExpRow "?".
void startExportLine();

// Puts `piece` at RowLen + 1 as far as ExpRow holds it; RowLen moves past it.
void appendToExportLine(std::string_view piece);

// `value` written with the run-time format FmtStr(format); a blank for a
// format number outside the table.
std::string exportFormatted(int32_t format, format::Value value);

// A written value as the line keeps it: without trailing blanks, leading
// blanks kept, at least one character.
std::string_view keptValue(std::string_view written);

}  // namespace ovt
