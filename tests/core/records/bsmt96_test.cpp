/*
 * Pins the byte layout of the two foundation records by writing through named accessors and
 * reading the same storage back at raw byte offsets. Subscripts are one-based with the first
 * varying fastest, so an offset either subtracts one from each subscript or starts from a base
 * lowered to make up for it. Shipped contents are checked on const copies, while each layout test
 * fills a heap record of its own and leaves the global objects alone.
 */
#include "core/records/bsmt96.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::textAt;
using testing::zeroFrom;
using testing::valueAt;

// Taken before any test runs, so tests that change the records cannot hide
// what the library ships.
const Bsmt96Record shippedBsmt96 = BSMT96;
const Bsmt96cRecord shippedBsmt96c = BSMT96C;

TEST(Bsmt96Records, ShipZeroed) {
    EXPECT_TRUE(zeroFrom(shippedBsmt96));
    EXPECT_TRUE(zeroFrom(shippedBsmt96c));
}

// A column holds 24 four-byte foundations, or 96 bytes. The 24 by 12 iFndatn therefore takes 1152
// bytes, and rFndatn(6, 32) lands at 1152 + 4 * (5 + 24 * 31) = 4148. The base 6716 is a lowered
// one: surfaceValues(1, 1, 1) is at 6716 + 4 + 96 + 480 = 7296.
TEST(Bsmt96Record, FoundationTablesAreFoundationFastest) {
    auto bsmt = std::make_unique<Bsmt96Record>();
    bsmt->iFndatn(24, 12) = 7;
    bsmt->rFndatn(6, 32) = 2.5f;  // the host's rFndatn[31][5]
    bsmt->surfaceValues(3, 5, 266) = 1.5f;
    bsmt->surfaceCount(24) = 4;
    EXPECT_EQ(valueAt<int32_t>(*bsmt, 4 * (23 + 24 * 11)), 7);
    EXPECT_EQ(valueAt<float>(*bsmt, 4148), 2.5f);
    EXPECT_EQ(valueAt<float>(*bsmt, 6716 + 4 * 3 + 96 * 5 + 480 * 266), 1.5f);
    EXPECT_EQ(valueAt<int32_t>(*bsmt, 134972 + 4 * 24), 4);
}

TEST(Bsmt96Record, AttachmentPlanesFollowOneAnother) {
    auto bsmt = std::make_unique<Bsmt96Record>();
    bsmt->iAttach(2, 3) = 1;
    for (std::size_t p = 1; p <= 4; ++p) bsmt->FndAtt(2, 3, p) = static_cast<float>(p);
    // Byte distance of the pair (2, 3) within one 24 by 24 plane, 4 * (1 + 48) = 196. A plane is
    // 24 * 24 * 4 = 2304 bytes, so FndAtt plane p lies p planes after iAttach.
    const std::size_t pair = 4 * ((2 - 1) + 24 * (3 - 1));
    EXPECT_EQ(valueAt<int32_t>(*bsmt, 135072 + pair), 1);
    for (std::size_t p = 1; p <= 4; ++p) {
        EXPECT_EQ(valueAt<float>(*bsmt, 135072 + pair + 2304 * p), static_cast<float>(p)) << "plane " << p;
    }
}

// The 24 integer modes fill 96 bytes from 146592, and the real columns follow, so rSpecExposed(5,
// 1) is 96 bytes after iSpecExposed(5).
TEST(Bsmt96Record, SpecifiedExposedPartsStartWithTheMode) {
    auto bsmt = std::make_unique<Bsmt96Record>();
    bsmt->iSpecExposed(5) = 2;
    bsmt->rSpecExposed(5, 1) = 10.0f;
    bsmt->rSpecExposed(24, 4) = 40.0f;
    EXPECT_EQ(valueAt<int32_t>(*bsmt, 146588 + 4 * 5), 2);
    EXPECT_EQ(valueAt<float>(*bsmt, 146588 + 4 * 5 + 96), 10.0f);
    EXPECT_EQ(valueAt<float>(*bsmt, 146588 + 4 * 24 + 96 * 4), 40.0f);
}

TEST(Bsmt96cRecord, CodesAndNamesAreFoundationFastest) {
    auto bsmtc = std::make_unique<Bsmt96cRecord>();
    bsmtc->cFnd2(1, 2).assign("00");
    bsmtc->cFnd3(24).assign("N/A");
    bsmtc->cFnd7(2).assign("0000000");
    bsmtc->cFnd10(24, 2).assign("0000000000");
    bsmtc->FndNam(1, 5).assign("Lintel");
    EXPECT_EQ(textAt(*bsmtc, 48, 2), "00");
    EXPECT_EQ(textAt(*bsmtc, 144 + 3 * 23, 3), "N/A");
    EXPECT_EQ(textAt(*bsmtc, 336 + 7, 7), "0000000");
    EXPECT_EQ(textAt(*bsmtc, 1944 + 10 * 47, 10), "0000000000");
    EXPECT_EQ(textAt(*bsmtc, 3960, 6), "Lintel");
}

}  // namespace
}  // namespace ovt
