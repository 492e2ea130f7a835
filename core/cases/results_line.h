// The two lines of a results table, built column by column: the header of
// the 85 quoted names (TxtHdr) and the line of their values (TxtVal), each
// value formatted and appended by TSval1. Values are separated by TAB, texts
// stand between double quotes at exactly their descriptor's width, numbers
// right-justified in theirs (asterisks when too wide); no TAB ends a line.
//
// Texts go to another program's import, so a character below 32 becomes a
// blank and a double quote an apostrophe: no text can shift the columns or
// the lines of the table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/export.h"

namespace ovt::results {

// A line holds at most 2,048 characters; no value is appended once it has
// reached 2,038 (the fixed columns stay far below: 964 and 1,409).
inline constexpr std::size_t kLineCapacity = 2048;
inline constexpr std::size_t kLineBound = 2038;

struct TableLine {
    std::string text;
    bool exceeded = false;  // the bound was reached: the line is incomplete
};

// The text with its control characters blanked and its double quotes made
// apostrophes.
std::string exportableText(std::string_view text);

// TSval1: appends one value of kind 1 (text), 2 (real) or 3 (integer) with
// column format `format` (counted from 1).
void appendValue(TableLine& line, int32_t kind, std::string_view text, float real, int32_t integer, int32_t format);

// TxtHdr: the 85 names, quoted, TAB between them.
void appendHeader(TableLine& line);

// The results of one case that the value line reads besides the records.
struct CaseValues {
    int32_t mode = 1;  // program mode before any rating override, max(GenDes(87), 1)
    int32_t flag = 0;  // GenDes(166)
};

// TxtVal: the 85 values of the house in memory.
void appendValues(TableLine& line, const CaseValues& values);

}  // namespace ovt::results

// The exported forms build into the export row of PFILE1 (ExpRow, RowLen),
// which the caller empties (RowLen 0) before a line.
OVT_API void TxtHdr();
OVT_API void TxtVal(int32_t* mode, int32_t* flag);
OVT_API void TSval1(int32_t* kind, char* text64, int32_t* len, float* real, int32_t* integer, int32_t* fmt);
