// PAGBRK: words 1..256 hold the page-break list of the last report copied
// for the host (line count, the lines that start a page or section, 9999);
// the bytes after them hold the calculation's temperature-bin tables.
#pragma once

#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

inline constexpr std::size_t pageBreakWords = 256;
inline constexpr int pageBreakEnd = 9999;  // ends the page-break list

struct PagbrkRecord {
    Array<I4, pageBreakWords> breakList;  // (1) line count, then break lines, then 9999
    Array<R4, 32> CBIN;                   // share of the month's hours colder than bin i
    Array<R4, 32> FBIN;                   // share of the month's hours in bin i
    Array<R4, 32> ZBIN;                   // normalised cold edge of bin i
    R4 binConstant1408;                   // bin template constant
    R4 ZBWID;                             // bin width on the normalised scale
    Array<R4, 2> words1416;
    R4 binConstant1424;                   // bin template constant
    R4 BINSTD;                            // bin width per unit of the month's temperature spread
    I4 NBIN;                              // number of bins
    I4 unused1436;

    // PAGBRK(k), word k of the page-break list, as the report driver and the
    // host address it.
    I4& operator()(std::size_t k) noexcept { return breakList(k); }
    const I4& operator()(std::size_t k) const noexcept { return breakList(k); }

    I4& BINCOUNT() noexcept { return NBIN; }  // another unit's name for NBIN
};

static_assert(sizeof(PagbrkRecord) == 1440);
static_assert(offsetof(PagbrkRecord, breakList) == 0);
static_assert(offsetof(PagbrkRecord, CBIN) == 1024);
static_assert(offsetof(PagbrkRecord, FBIN) == 1152);
static_assert(offsetof(PagbrkRecord, ZBIN) == 1280);
static_assert(offsetof(PagbrkRecord, binConstant1408) == 1408);
static_assert(offsetof(PagbrkRecord, ZBWID) == 1412);
static_assert(offsetof(PagbrkRecord, binConstant1424) == 1424);
static_assert(offsetof(PagbrkRecord, BINSTD) == 1428);
static_assert(offsetof(PagbrkRecord, NBIN) == 1432);

}  // namespace ovt

OVT_API ovt::PagbrkRecord PAGBRK;
