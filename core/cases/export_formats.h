// The run-time output formats of the export variable table of PFILE1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ovt {

inline constexpr int32_t kTextFormat = 1, kRealFormat = 2, kIntegerFormat = 3;

// The run-time output format of an edit descriptor (A, F or I and its width
// part): A30 gives "(A30,a1)" (the a1 writes a closing quote), F8.1 "(F8.1)",
// I4 "(I4)", with the field width and the kind; kind 0 for another letter.
struct OutputFormat {
    std::string format;
    int32_t width = 0;
    int32_t kind = 0;
};
OutputFormat outputFormatOf(std::string_view descriptor);

// Numbers the distinct edit descriptors of VarDsc(1..NumVar) in the order
// they first occur (VarFmt, NumFmp) and turns each into its run-time format
// FmtStr with its width FmtWid and kind FmtTyp (1 text, 2 real, 3 integer):
// A30 becomes "(A30,a1)", F8.1 "(F8.1)", I4 "(I4)". A table with more than
// 32 distinct descriptors is reported; its variables past the 32nd format
// get no format (VarFmt 0).
void INISTR();

}  // namespace ovt
