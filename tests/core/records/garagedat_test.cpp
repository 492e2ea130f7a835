/*
 * Checks where the garage tables sit in a numeric and a text record. A row names a field, gives a
 * lambda that picks it out of a record, and states the expected byte. The rows are grouped by
 * element type, since the type is part of FieldAt, and expectFieldsAt is called once for each
 * group.
 */
#include "core/records/garagedat.h"

#include <gtest/gtest.h>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::FieldAt;
using testing::expectFieldsAt;

// Some names are views of a larger table. ceilingLength(64) is at 7240, the same word as
// itemReals(1, 1, 64), and windowTilt, windowSize1, windowShgc and windowSize2 are columns 1, 3, 5
// and 6 of windowProperties. A write through one name therefore shows up under the other.
TEST(GaragedatRecord, ItemTablesLandOnTheirElementPositions) {
    // The bases belong to index 0, so one-based subscripts need no subtraction: itemReals(4, 1,
    // 64) is at 5188 + 16 + 2048 = 7252. A second group of four reals follows the first, hence the
    // base 16 higher for middle index 2.
    const FieldAt<GaragedatRecord, R4> reals[] = {
        {"itemReals(4, 1, 64)", [](GaragedatRecord& r) -> R4& { return r.itemReals(4, 1, 64); }, 5188 + 4 * 4 + 32 * 64},
        {"itemReals(4, 2, 64)", [](GaragedatRecord& r) -> R4& { return r.itemReals(4, 2, 64); }, 5204 + 4 * 4 + 32 * 64},
        {"ceilingLength(64)", [](GaragedatRecord& r) -> R4& { return r.ceilingLength(64); }, 5192 + 32 * 64},
        {"ceilingSlope(64)", [](GaragedatRecord& r) -> R4& { return r.ceilingSlope(64); }, 7268 + 4 * 64},
        {"dimensions(4, 1, 64)", [](GaragedatRecord& r) -> R4& { return r.dimensions(4, 1, 64); }, 7748 + 4 * 4 + 32 * 64},
        {"dimensions(4, 2, 64)", [](GaragedatRecord& r) -> R4& { return r.dimensions(4, 2, 64); }, 7764 + 4 * 4 + 32 * 64},
        {"windowTilt(8, 64)", [](GaragedatRecord& r) -> R4& { return r.windowTilt(8, 64); }, 9572 + 4 * 8 + 256 * 64},
        {"windowSize1(3, 2)", [](GaragedatRecord& r) -> R4& { return r.windowSize1(3, 2); }, 9636 + 4 * 3 + 256 * 2},
        {"windowSize2(3, 2)", [](GaragedatRecord& r) -> R4& { return r.windowSize2(3, 2); }, 9732 + 4 * 3 + 256 * 2},
        {"windowShgc(3, 2)", [](GaragedatRecord& r) -> R4& { return r.windowShgc(3, 2); }, 9540 + 4 * (8 * 5 + 3) + 256 * 2},
        {"windowProperties(8, 8, 64)", [](GaragedatRecord& r) -> R4& { return r.windowProperties(8, 8, 64); },
         9540 + 4 * (8 * 8 + 8) + 256 * 64},
        {"netTotal(4)", [](GaragedatRecord& r) -> R4& { return r.netTotal(4); }, 26212 + 4 * 4},
        {"grossTotal(4)", [](GaragedatRecord& r) -> R4& { return r.grossTotal(4); }, 26228 + 4 * 4},
        {"GAREA(25, 64)", [](GaragedatRecord& r) -> R4& { return r.GAREA(25, 64); }, 26140 + 4 * 25 + 104 * 64},
        {"GRSI(25, 64)", [](GaragedatRecord& r) -> R4& { return r.GRSI(25, 64); }, 32796 + 4 * 25 + 104 * 64},
        {"GNETAREA(4, 64)", [](GaragedatRecord& r) -> R4& { return r.GNETAREA(4, 64); }, 39540 + 4 * 4 + 16 * 64},
    };
    expectFieldsAt(reals);

    // GNCOMP is followed by windowCount(1, 1) at 68 + 4 + 32 = 104, which leaves room for 26
    // integers although 25 is the highest index used here.
    const FieldAt<GaragedatRecord, I4> integers[] = {
        {"GNCOMP(25)", [](GaragedatRecord& r) -> I4& { return r.GNCOMP(25); }, 4 * (25 - 1)},
        {"windowCount(8, 64)", [](GaragedatRecord& r) -> I4& { return r.windowCount(8, 64); }, 68 + 4 * 8 + 32 * 64},
        {"itemIntegers(4, 1, 64)", [](GaragedatRecord& r) -> I4& { return r.itemIntegers(4, 1, 64); }, 2100 + 4 * 4 + 48 * 64},
        {"itemIntegers(4, 2, 64)", [](GaragedatRecord& r) -> I4& { return r.itemIntegers(4, 2, 64); }, 2116 + 4 * 4 + 48 * 64},
        {"itemIntegers(4, 3, 64)", [](GaragedatRecord& r) -> I4& { return r.itemIntegers(4, 3, 64); }, 2132 + 4 * 4 + 48 * 64},
        {"GARNUM", [](GaragedatRecord& r) -> I4& { return r.GARNUM; }, 40584},
    };
    expectFieldsAt(integers);
}

TEST(GaragedatcRecord, CodesAndTextsLandOnTheirElementPositions) {
    // Here the one-based correction is inside the brackets. With nine codes per second index it is
    // 1 + 9 = 10, so GATTCODE(1, 1) is at 32 and GATTCODE(9, 64) at 32 + 3 * 575 = 1757, ending at
    // 1760 where windowCode starts.
    const FieldAt<GaragedatcRecord, Chars<3>> addresses[] = {
        {"GATTCODE(9, 64)", [](GaragedatcRecord& r) -> Chars<3>& { return r.GATTCODE(9, 64); }, 32 + 3 * (9 + 9 * 64 - 10)},
        {"lintelCode(64)", [](GaragedatcRecord& r) -> Chars<3>& { return r.lintelCode(64); }, 7392 + 3 * (64 - 1)},
    };
    expectFieldsAt(addresses);

    const FieldAt<GaragedatcRecord, Chars<6>> windows[] = {
        {"windowCode(8, 64)", [](GaragedatcRecord& r) -> Chars<6>& { return r.windowCode(8, 64); }, 1760 + 6 * (8 + 8 * 64 - 9)},
    };
    expectFieldsAt(windows);

    const FieldAt<GaragedatcRecord, Chars<10>> codes[] = {
        {"constructionCode(4, 64)", [](GaragedatcRecord& r) -> Chars<10>& { return r.constructionCode(4, 64); },
         4832 + 10 * (4 + 4 * 64 - 5)},
    };
    expectFieldsAt(codes);

    const FieldAt<GaragedatcRecord, Chars<16>> texts[] = {
        {"itemText(8, 64)", [](GaragedatcRecord& r) -> Chars<16>& { return r.itemText(8, 64); }, 7584 + 16 * (8 + 8 * 64 - 9)},
    };
    expectFieldsAt(texts);
}

}  // namespace
}  // namespace ovt
