// LIBREC1 and LIBREC2: one default-library record (the typical construction
// of houses of one place and period) that the library defaults apply to the
// quick-entry model: numbers in LIBREC1, codes and title in LIBREC2.
// Foundation columns c: 1 full basement, 2 shallow basement, 3 walkout
// basement, 4 crawl space, 5 slab on grade.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

struct Librec1Record {
    Array<I4, 48> LibOpt;         // options; LibOpt(20) the record's units (2, 3 imperial, US)
    Array<R4, 96> LibRel;         // values in the record's units
    Array<I4, 5, 12> LibFnd;      // foundation options of column c
    Array<R4, 5, 5> LibFndRel;    // foundation resistances of column c
    Array<R4, 3> tail916;         // LibTail(6..8)

    // The foundation words of column c counted on past LibFnd(c, 12): words
    // 13 to 16 are LibFndRel(c, 1..4), written bit for bit as reals.
    R4& LibFndWord(int32_t c, int32_t j) noexcept {
        assert(j >= 13 && j <= 16);
        return LibFndRel(c, j - 12);
    }
    // The eight words that end the record: LibTail(k) is LibFndRel(k, 5)
    // for k = 1..5, then the last 12 bytes.
    R4& LibTail(int32_t k) noexcept {
        assert(k >= 1 && k <= 8);
        return k <= 5 ? LibFndRel(k, 5) : tail916(k - 5);
    }
};

static_assert(sizeof(Librec1Record) == 928);
static_assert(offsetof(Librec1Record, LibOpt) == 0);
static_assert(offsetof(Librec1Record, LibRel) == 192);
static_assert(offsetof(Librec1Record, LibFnd) == 576);
static_assert(offsetof(Librec1Record, LibFndRel) == 816);
static_assert(offsetof(Librec1Record, tail916) == 916);

struct Librec2Record {
    Array<Chars<10>, 44> LIBSTR;  // component codes
    Chars<64> LibTtl;             // the record's title
    Array<unsigned char, 8> reserved504;
};

static_assert(sizeof(Librec2Record) == 512);
static_assert(offsetof(Librec2Record, LIBSTR) == 0);
static_assert(offsetof(Librec2Record, LibTtl) == 440);

}  // namespace ovt

OVT_API ovt::Librec1Record LIBREC1;
OVT_API ovt::Librec2Record LIBREC2;
