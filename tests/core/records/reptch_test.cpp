/*
 * Checks the contents and the byte layout of the REPTCH and REPTCHC records. The tests of the
 * contents read copies taken during static initialisation, while the layout tests work on fresh
 * records of their own and leave the global ones alone. Layout is checked by writing through an
 * accessor and reading the raw bytes at the expected offset.
 */
#include "core/records/reptch.h"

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
const ReptchRecord shippedReptch = REPTCH;
const ReptchcRecord shippedReptchc = REPTCHC;

TEST(ReptchRecord, ShipsEmptyTables) {
    EXPECT_TRUE(zeroFrom(shippedReptch));
}

TEST(ReptchRecord, TablesAndCountersSitAtTheirBytes) {
    // make_unique value-initialises the record, and the heap keeps more than 45,000 bytes off the
    // stack.
    auto reptch = std::make_unique<ReptchRecord>();
    reptch->STRNUM(1) = 1002;
    // The last element of one table fixes where the next begins: STRCOL ends at byte 33032, which
    // is QUENUM(1), and QUECOL ends at 45320, from where six words lead to ZeMnLo(6) at 45340.
    reptch->STRCOL(maxMessages) = 256;
    reptch->QUENUM(1) = 31;
    reptch->QUECOL(maxListSlots) = 10896;
    reptch->ZeMnLo(6) = 35;
    reptch->NUMSTR = 2;
    EXPECT_EQ(valueAt<int32_t>(*reptch, 264), 1002);
    EXPECT_EQ(valueAt<int32_t>(*reptch, 33028), 256);
    EXPECT_EQ(valueAt<int32_t>(*reptch, 33032), 31);
    EXPECT_EQ(valueAt<int32_t>(*reptch, 45316), 10896);
    EXPECT_EQ(valueAt<int32_t>(*reptch, 45340), 35);
    EXPECT_EQ(valueAt<int32_t>(*reptch, 45452), 2);
}

TEST(ReptchRecord, CodeSelectorWordsShareTheWorkWords) {
    auto reptch = std::make_unique<ReptchRecord>();
    // Work words count from 1 at byte 0, so byte 220 is word 220 / 4 + 1 = 56, the one read back
    // below.
    reptch->iCodeKind() = 5;
    reptch->iFavCodeMode() = 1;
    EXPECT_EQ(valueAt<int32_t>(*reptch, 220), 5);
    EXPECT_EQ(valueAt<int32_t>(*reptch, 244), 1);
    EXPECT_EQ(reptch->workWords(56), 5);
}

TEST(ReptchcRecord, ShipsTheEnglishMonthAbbreviationsOnly) {
    // Twelve names of three characters fill bytes 0 to 35 without separators, and the rest of the
    // record from byte 36 has to be zero.
    EXPECT_EQ(textAt(shippedReptchc, 0, 36), "JanFebMarAprMayJunJulAugSepOctNovDec");
    EXPECT_TRUE(zeroFrom(shippedReptchc, 36));
}

TEST(ReptchcRecord, UnitLabelsAreUnitsSystemFastest) {
    auto reptchc = std::make_unique<ReptchcRecord>();
    reptchc->UNTLBL(1, 3).assign("m2");
    reptchc->UNTLBL(2, 20).assign("cfm");
    // Label (1, 3) is preceded by two pairs of 8 characters: 36 + 8 * 4 = 68. The expected text is
    // blank-filled, so the padding done by assign is checked too.
    EXPECT_EQ(textAt(*reptchc, 68, 8), "m2      ");
    EXPECT_EQ(textAt(*reptchc, 36 + 8 * (1 + 2 * 19), 8), "cfm     ");
}

TEST(ReptchcRecord, OtherNamesShareTheStorage) {
    auto reptchc = std::make_unique<ReptchcRecord>();
    // These accessors return whole lists, indexed from 1 in a second call. An entry starts at the
    // list's byte plus its width times (index - 1), such as 548 + 10 * 13 for LBL10 entry 14.
    reptchc->MonAbb()(2).assign("Fev");
    reptchc->LBL10()(14).assign("Open");
    reptchc->CMPNAM()(18).assign("South windows");
    reptchc->FilLbl()(8).assign("Export");
    EXPECT_EQ(textAt(*reptchc, 3, 3), "Fev");
    EXPECT_EQ(textAt(*reptchc, 548 + 130, 4), "Open");
    EXPECT_EQ(textAt(*reptchc, 783 + 40 * 17, 13), "South windows");
    EXPECT_EQ(textAt(*reptchc, 1831 + 16 * 7, 6), "Export");
}

TEST(ReptchcRecord, BuffersSitAtTheirBytes) {
    auto reptchc = std::make_unique<ReptchcRecord>();
    reptchc->FILEXT(6).assign(".OVT");
    reptchc->MSGTXT.assign("(a)");
    reptchc->LSTTXT(1024) = '~';
    reptchc->TSCALE(1) = 'C';
    EXPECT_EQ(textAt(*reptchc, 1783 + 20, 4), ".OVT");
    EXPECT_EQ(textAt(*reptchc, 2087, 3), "(a)");
    EXPECT_EQ(textAt(*reptchc, 4006, 1), "~");
    EXPECT_EQ(textAt(*reptchc, 4031, 1), "C");
}

}  // namespace
}  // namespace ovt
