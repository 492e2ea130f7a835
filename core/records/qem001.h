// QEM001: the quick-entry model that the house builder edits and the
// generator turns into a detailed house: choices QemOpt, values QemRel, the
// dimension defaults, the user-set flags, the wall-list selection structure,
// the window table and the savings calculator's tables. The host reads and
// writes it in place by byte offset.
#pragma once

#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

struct Qem001Record {
    Array<I4, 256> QemOpt;        // choices and switches (list positions, 1-based)
    Array<R4, 256> QemRel;        // values in the units of QemOpt(6)
    Array<R4, 3, 16> DFLTD01;     // dimension defaults by storey row: height, thickness or width, ratio; m
    Array<I4, 256> QemOptFlg;     // 1 when QemOpt(n) is the user's
    Array<I4, 256> QemRelFlg;     // 1 when QemRel(n) is the user's
    Array<I4, 6, 16> QemLst;      // wall lists: counts (rows 1..3) and text-list numbers (rows 4..6)
    Array<I4, 4, 4, 10> WinOpt;   // window table, integer columns
    Array<R4, 4, 4, 10> WinRel;   // window table, real columns
    Array<I4, 32> ECMflags;       // savings calculator: flag per measure
    Array<R4, 32> ECMopt2;        // savings calculator: upgrade cost per measure
    Array<R4, 16, 32> ECMval;     // savings calculator: 16 values of each result row
    Array<I4, 32> ECMopt3;        // savings calculator: the case of each result row

    // QemOpt(36): the model's weather location, its 1-based index in the
    // weather directory; QemOpt(1) the region of that location.
    I4& weatherStation() noexcept { return QemOpt(36); }
    I4& weatherRegion() noexcept { return QemOpt(1); }
};

static_assert(sizeof(Qem001Record) == 8384);
static_assert(offsetof(Qem001Record, QemOpt) == 0);
static_assert(offsetof(Qem001Record, QemRel) == 1024);
static_assert(offsetof(Qem001Record, DFLTD01) == 2048);
static_assert(offsetof(Qem001Record, QemOptFlg) == 2240);
static_assert(offsetof(Qem001Record, QemRelFlg) == 3264);
static_assert(offsetof(Qem001Record, QemLst) == 4288);
static_assert(offsetof(Qem001Record, WinOpt) == 4672);
static_assert(offsetof(Qem001Record, WinRel) == 5312);
static_assert(offsetof(Qem001Record, ECMflags) == 5952);
static_assert(offsetof(Qem001Record, ECMopt2) == 6080);
static_assert(offsetof(Qem001Record, ECMval) == 6208);
static_assert(offsetof(Qem001Record, ECMopt3) == 8256);

// The application a house is made for (QemOpt(165)) that its program mode
// (QemOpt(62)) stands for where none was chosen: the modes 1 to 5 by their
// number, any other the general use.
constexpr int32_t applicationOfMode(int32_t mode) { return mode >= 1 && mode <= 5 ? mode : 1; }

}  // namespace ovt

OVT_API ovt::Qem001Record QEM001;

namespace ovt::savings {

// The case of a row of the savings table (ECMopt3): 1 the base case, 2..17
// measure m alone, 18 the selected measures together.
inline constexpr int32_t kBaseRow = 1;
inline constexpr int32_t kCombinedRow = 18;

}  // namespace ovt::savings
