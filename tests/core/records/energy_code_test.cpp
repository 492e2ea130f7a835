/*
 * Checks that the energy code tables and the single words around them occupy fixed byte ranges in
 * one numeric and one text record. A table is pinned mainly by its last element, whose offset is
 * the table's start plus its size less one element. Both records are built on the heap because
 * they run past 100,000 bytes.
 */
#include "core/records/energy_code.h"

#include <memory>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::expectWritesLand;

// The table file is read array by array into these byte ranges: the first and
// last element of each array must sit at the ends of its range.
TEST(EnergyCodeRecord, CodeTablesFillTheRangesTheTableFileIsReadInto) {
    auto a = std::make_unique<EcodeaRecord>();
    // Sizes follow from the extents: ecRSI holds 4 * 13 * 34 = 1768 reals of four bytes, 7072
    // bytes, so it ends at 26784, exactly where ecFuelOK starts. Widening ecRSI would therefore
    // move ecFuelOK.
    expectWritesLand<R4>(*a, {
        {"ecRSI(1,1,1)", &a->ecRSI(1, 1, 1), 19712},
        {"ecRSI(4,13,34)", &a->ecRSI(4, 13, 34), 19712 + 7072 - 4},
        {"ecFuelOK(6,34)", &a->ecFuelOK(6, 34), 26784 + 816 - 4},
        {"ecEff(8,6,5)", &a->ecEff(8, 6, 5), 27600 + 960 - 4},
        {"ecFnd3(34,4,7,2,2)", &a->ecFnd3(34, 4, 7, 2, 2), 66816 + 15232 - 4},
        {"ecAltFnd2(4,7,2,2)", &a->ecAltFnd2(4, 7, 2, 2), 82496 + 448 - 4},
        {"ecTabA2(34,8,7,2,2)", &a->ecTabA2(34, 8, 7, 2, 2), 113416 + 30464 - 4},
        {"ecTabB2(8,7,2,2)", &a->ecTabB2(8, 7, 2, 2), 144776 + 896 - 4},
    });
    expectWritesLand<I4>(*a, {
        {"ecRegion(12)", &a->ecRegion(12), 28560 + 44},
        {"ecFuelCol(20,34)", &a->ecFuelCol(20, 34), 28608 + 2720 - 4},
        {"ecHRV(4,34)", &a->ecHRV(4, 34), 31328 + 544 - 4},
    });
    auto c = std::make_unique<EcodecRecord>();
    expectWritesLand<Chars<8>>(*c, {
        {"ecFndName(1,1,1,1,1)", &c->ecFndName(1, 1, 1, 1, 1), 306},
        {"ecFndName(34,4,7,2,3)", &c->ecFndName(34, 4, 7, 2, 3), 306 + 45696 - 8},
        {"ecAltName(4,7,2,2)", &c->ecAltName(4, 7, 2, 2), 46002 + 896 - 8},
        {"ecTabAName(34,8,7,2,2)", &c->ecTabAName(34, 8, 7, 2, 2), 46898 + 60928 - 8},
        {"ecTabBName(8,7,2,2)", &c->ecTabBName(8, 7, 2, 2), 107826 + 1792 - 8},
    });
}

TEST(EnergyCodeRecord, HouseAndStartUpWordsLandAtTheirOffsets) {
    auto a = std::make_unique<EcodeaRecord>();
    // The unitLabelLength rows count from 145692, the place of an entry 0, so entry 1 is at
    // 145696.
    expectWritesLand<I4>(*a, {
        {"ECOPT(1,1)", &a->ECOPT(1, 1), 12288},
        {"ECOPT(3,32)", &a->ECOPT(3, 32), 12288 + 8 + 12 * 31},
        {"ECOPT(3,64)", &a->ECOPT(3, 64), 13052},
        {"ECDRptFlag(32)", &a->ECDRptFlag(32), 31872 + 124},
        {"unitLabelLength(1)", &a->unitLabelLength(1), 145692 + 4},
        {"unitLabelLength(28)", &a->unitLabelLength(28), 145692 + 4 * 28},
    });
    auto c = std::make_unique<EcodecRecord>();
    // The name ends at 50 + 256 = 306, the first byte of ecFndName.
    expectWritesLand<Chars<256>>(*c, {{"cityName", &c->cityName, 50}});
}

}  // namespace
}  // namespace ovt
