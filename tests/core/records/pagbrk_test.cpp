/*
 * Checks that the PAGBRK global starts zeroed, and that PagbrkRecord holds an integer break list
 * followed by float bin tables and a bin count.
 */
#include "core/records/pagbrk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::zeroFrom;
using testing::valueAt;

const PagbrkRecord shippedPagbrk = PAGBRK;  // taken before any test runs

TEST(PagbrkRecord, ShipsEmpty) {
    EXPECT_TRUE(zeroFrom(shippedPagbrk));
}

TEST(PagbrkRecord, BreakListWordsAreOneBasedFromByteZero) {
    PagbrkRecord pagbrk{};
    const int32_t list[] = {150, 1, 59, 117, pageBreakEnd};
    for (std::size_t k = 1; k <= 5; ++k) pagbrk(k) = list[k - 1];
    // The last list word is at 1020 = 4 * 255, directly before CBIN(1) at 1024. A list running one
    // word too far would overwrite that bin, which the final check expects to be still zero.
    pagbrk(pageBreakWords) = pageBreakEnd;
    for (std::size_t k = 1; k <= 5; ++k) EXPECT_EQ(valueAt<int32_t>(pagbrk, 4 * (k - 1)), list[k - 1]);
    EXPECT_EQ(valueAt<int32_t>(pagbrk, 1020), pageBreakEnd);
    EXPECT_EQ(valueAt<float>(pagbrk, 1024), 0.0f) << "the list stops before the bin tables";
}

TEST(PagbrkRecord, BinTablesFollowTheBreakList) {
    PagbrkRecord pagbrk{};
    // Table offsets count from the slot before element 1, so CBIN(1) is at 1020 + 4.
    pagbrk.CBIN(1) = 0.9f;
    pagbrk.FBIN(31) = 0.01f;
    pagbrk.ZBIN(2) = -1.5f;
    pagbrk.BINCOUNT() = 31;
    EXPECT_EQ(valueAt<float>(pagbrk, 1020 + 4), 0.9f);
    EXPECT_EQ(valueAt<float>(pagbrk, 1148 + 4 * 31), 0.01f);
    EXPECT_EQ(valueAt<float>(pagbrk, 1276 + 8), -1.5f);
    EXPECT_EQ(valueAt<int32_t>(pagbrk, 1432), 31);
}

}  // namespace
}  // namespace ovt
