// The range table of the checks of exported values, loaded once from the
// text file EFTRange.Dat in the home folder's "Dat\" and kept for the life of
// the process. Its layout (fixed-column lines):
//   line 1 heading; lines 2-6 HtgMin plane 1, fuel f on line 1+f, "(10F8.1)"
//   line 7 heading; lines 8-12 DhwMin plane 1
//   line 13 heading; lines 14-18 HtgMin plane 2
//   line 19 heading; lines 20-24 DhwMin plane 2
//   line 25 YearMin "(3i5)"
//   lines 26..: "(i5,a)" variable number n, then "(6f10.0)" minimum and
//     maximum of range columns 1, 2 and 3; at most 64 lines, ended by an
//     n below 1; an n above 512 is skipped, a repeated n replaces the earlier.
// A file that ends early is not an error: what it does not give stays zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

struct RangeTable {
    Array<R4, 2, 5, 10> HtgMin;   // (plane, fuel 1..5, equipment type 1..10): lowest efficiency, %
    Array<R4, 2, 5, 10> DhwMin;   // (plane, fuel, tank type - 1): lowest energy factor
    Array<I4, 3> YearMin;         // earliest year of construction by range column
    Array<R4, 3, 2, 512> VarRng;  // (range column, 1 min / 2 max, variable number)
};

inline constexpr int32_t kRangeFileUnit = 22;
inline constexpr int32_t kRangeEntries = 64;
inline constexpr int32_t kLoadRangeTable = -1;  // iExtra(22) of a load request
// The least sizes of the arrays iExtra and rExtra that exports pass.
inline constexpr std::size_t kCheckIntegers = 23;
inline constexpr std::size_t kCheckReals = 75;

const RangeTable& rangeTable();

// Reads the file into the table; ok 1 on success, 0 after showing why not
// (what was read before a read error stays).
void GetRng(int32_t& ok, RangeTable& table);

// With iExtra(22) = -1 loads the range table: status 1 when it was read, 0
// otherwise. Any other request runs the checks of the house in the records.
void TSVCHK(int32_t& status, std::span<int32_t> iExtra, std::span<float> rExtra);

// Clears the table, as at the start of a process.
void resetRangeTable();

}  // namespace ovt

// TSVCHK for a host: iExtra of at least 23 elements, rExtra of at least 75.
OVT_API void TSVCHK(int32_t* status, int32_t* iExtra, float* rExtra);
