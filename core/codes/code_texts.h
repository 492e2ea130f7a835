// Readable descriptions of the codes of the house model: each character of
// a code selects a label of a numbered list, and the labels, joined by ", ",
// fill lines of limited width that are appended to the caller's line list.
//
//   CodStr   a 6-character window code, then its energy rating and resistance
//   StrStr   a 10-character construction code (positions 2..10)
//   LstStr   a 3-character lintel code (width 54)
//   BsmStr7  the first 6 characters of a basement wall code
//   BsmStr5  the first 5 characters of a foundation configuration code
//   CodTxt   a 10-character construction code in one text of the exports
//            (positions 3..6, cut at 128 characters)
//
// A list label is used from two characters after its first "-" (the key
// before it names the code character) to its last non-blank character; a
// part that does not apply shows characters 5..7 of numbered text 10179. A
// call with the count below 1 starts a new list: the routine then takes that
// text again and, for CodStr, its value format from line 1 of the list,
// where the caller has put it.
//
// The list holds at most kCodeLines lines of kCodeLineWidth characters. A
// code with a character outside the code alphabet, or a list with no room
// for a line, is reported as an abnormal termination (ABTERM) and nothing
// more is written; the caller goes on with its report.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/export.h"

namespace ovt {

inline constexpr int32_t kCodeLines = 480;
inline constexpr std::size_t kCodeLineWidth = 64;
inline constexpr int32_t kWindowCodeWidth = 51;     // the house description's widths
inline constexpr int32_t kStructureCodeWidth = 48;

// A line list and its count, as the callers own them.
struct CodeLines {
    int32_t count = 0;
    std::array<char, kCodeLines * kCodeLineWidth> text;

    CodeLines() { text.fill(' '); }
    // Line k (1..kCodeLines) without its trailing blanks.
    std::string_view line(int32_t k) const;
    // Sets line k to `value`, cut and blank-padded to the line width.
    void setLine(int32_t k, std::string_view value);
    std::span<char> all() { return text; }
};

void CodStr(std::string_view code, int32_t& n, std::span<char> lines, float rating, std::string_view resistance,
            int32_t width);
void StrStr(std::string_view code, int32_t& n, std::span<char> lines, int32_t width);
void LstStr(std::string_view code, int32_t& n, std::span<char> lines);
void BsmStr7(std::string_view code, int32_t& n, std::span<char> lines, int32_t width);
void BsmStr5(std::string_view code, int32_t& n, std::span<char> lines, int32_t width);

// The description of positions 3..6 of a construction code, by its kind
// (position 2), into `text`; a character outside the alphabet leaves the
// text as it was.
inline constexpr std::size_t kExportCodeText = 128;
void CodTxt(std::string_view code, std::span<char, kExportCodeText> text);

}  // namespace ovt

// lines: kCodeLines x kCodeLineWidth characters; code10 of BsmStr7 and
// BsmStr5: 10 characters, of which 6 and 5 are read.
OVT_API void CodStr(char* code6, int32_t* n, char* lines, float* er, char* rtext64, int32_t* width);
OVT_API void StrStr(char* code10, int32_t* n, char* lines, int32_t* width);
OVT_API void LstStr(char* code3, int32_t* n, char* lines);
OVT_API void BsmStr7(char* code10, int32_t* n, char* lines, int32_t* width);
OVT_API void BsmStr5(char* code10, int32_t* n, char* lines, int32_t* width);
OVT_API void CodTxt(char* code10, char* text128);
