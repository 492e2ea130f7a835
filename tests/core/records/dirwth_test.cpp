/*
 * Checks that the weather directory ships empty apart from its format limits, and that its name
 * lists sit at fixed bytes. Shipped values come from const copies, and the layout test writes to a
 * heap record of its own.
 */
#include "core/records/dirwth.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::expectValuesAt;
using testing::textAt;
using testing::zeroFrom;

// Taken before any test runs, so tests that change the records cannot hide
// what the library ships.
const DirwthRecord shippedDirwth = DIRWTH;
const DirwthcRecord shippedDirwthc = DIRWTHC;

TEST(DirwthRecord, ShipsNoLibraryAndTheFormatLimits) {
    expectValuesAt<int32_t>(shippedDirwth, {
        {"LOCREG", 0, std::vector<int32_t>(256, 0)},
        {"NPARM, NUMCTY, NUMREG", 1024, {0, 0, 0}},
        {"reserved word, MAXREG, NWDREC", 1036, {255, 63, 152}},
    });
    EXPECT_TRUE(zeroFrom(shippedDirwthc));
}

// Names are 20 bytes each: 256 of them end at 5120, 64 region names end at 6400, and the second
// pair of lists repeats that arrangement from there. REGNAM(64) is one entry past the shipped
// MAXREG of 63, so the list must keep 64 entries.
TEST(DirwthcRecord, NameListsSitAtTheirBytes) {
    auto dirwthc = std::make_unique<DirwthcRecord>();
    dirwthc->CTYNAM(256).assign("Last");
    dirwthc->REGNAM(64).assign("User region");
    dirwthc->CTYNM2()(1).assign("Premier");
    dirwthc->REGNM2()(2).assign("Deux");
    EXPECT_EQ(textAt(*dirwthc, 5100, 4), "Last");
    EXPECT_EQ(textAt(*dirwthc, 6380, 11), "User region");
    EXPECT_EQ(textAt(*dirwthc, 6400, 7), "Premier");
    EXPECT_EQ(textAt(*dirwthc, 11540, 4), "Deux");
}

}  // namespace
}  // namespace ovt
