// The two lines of the delimited exports, built in the export line of PFILE1
// (ExpRow, RowLen): the header of the selected variables' names (TShdr) and
// the line of their values, appended one by one by the value writer TSval2.
// Fields are separated by TAB when "Use Tabs" (IODFLT(45)) is set, else by
// "|". Numbers keep their leading blanks; every field loses its trailing
// blanks and keeps at least one character.
//
// The lines go to another program's import, so a text value never holds the
// separator or a character below 32: those become blanks and no text can
// shift the columns or the lines.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/export.h"

namespace ovt {

// A line reaching this many characters is reported (a box and the
// abnormal-termination report) and must not be written: the caller tests
// tsvLineExceeded() after building it. Values arriving after the report are
// dropped, and nothing goes beyond the 9,216 characters of ExpRow.
inline constexpr int32_t kTsvLineLimit = 9206;
bool tsvLineExceeded();

// TAB or "|", by IODFLT(45).
char tsvSeparator();

// TShdr: the header line of the current selection, one entry over each
// value of the row: the variable's trimmed name, the separator and two
// blanks; a variable that writes several values names each by its place,
// HouseDescr1 to HouseDescr9 over the nine values of HouseDescr. The line
// ends after the separator and one blank of the last entry. An empty
// selection gives the single character "?".
void TShdr();

// TSval2: appends one value of kind 1 (text), 2 (real) or 3 (integer),
// written with the run-time format FmtStr(format), after the separator when
// the line is not empty. Another kind is reported as an ill call.
void TSval2(int32_t kind, std::string_view text, float real, int32_t integer, int32_t format);

}  // namespace ovt

OVT_API void TShdr();
// The value writer's form, for TSrow: text512 is the 512-character text slot.
OVT_API void TSval2(int32_t* kind, char* text512, float* real, int32_t* integer, int32_t* format);
