/*
 * Pins two library records to their byte layout: numbers in Librec1Record, codes and a title in
 * Librec2Record. The rows are grouped by element type because a FieldAt table holds accessors of a
 * single reference type.
 */
#include "core/records/librec.h"

#include <gtest/gtest.h>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::FieldAt;
using testing::expectFieldsAt;

TEST(LibraryRecords, FieldsLandOnTheirElementPositions) {
    const FieldAt<Librec1Record, I4> options[] = {
        {"LibOpt(48)", [](Librec1Record& r) -> I4& { return r.LibOpt(48); }, 4 * 47},
        {"LibFnd(5, 12)", [](Librec1Record& r) -> I4& { return r.LibFnd(5, 12); }, 576 + 4 * 4 + 20 * 11},
    };
    expectFieldsAt(options);

    // LibRel counts from the slot before element 1: 188 + 4 * 96 = 572, the last four bytes before
    // LibFnd begins at 576.
    const FieldAt<Librec1Record, R4> values[] = {
        {"LibRel(96)", [](Librec1Record& r) -> R4& { return r.LibRel(96); }, 188 + 4 * 96},
        {"LibFndRel(5, 5)", [](Librec1Record& r) -> R4& { return r.LibFndRel(5, 5); }, 816 + 4 * 4 + 20 * 4},
    };
    expectFieldsAt(values);

    const FieldAt<Librec2Record, Chars<10>> codes[] = {
        {"LIBSTR(44)", [](Librec2Record& r) -> Chars<10>& { return r.LIBSTR(44); }, 10 * 43},
    };
    expectFieldsAt(codes);

    const FieldAt<Librec2Record, Chars<64>> title[] = {
        {"LibTtl", [](Librec2Record& r) -> Chars<64>& { return r.LibTtl; }, 440},
    };
    expectFieldsAt(title);
}

}  // namespace
}  // namespace ovt
