/*
 * Checks the text record RawchrRecord: the RAWCHR global starts as NUL bytes, single fields and
 * code tables sit at fixed bytes, and alternative names resolve to the same storage. The tests
 * write through the fields and read the raw bytes back with textAt. They work on records of their
 * own, and the shipped state is judged from a copy.
 */
#include "core/records/rawchr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::textAt;
using testing::zeroFrom;

const RawchrRecord shippedRawchr = RAWCHR;  // taken before any test runs

TEST(RawchrRecord, ShipsNulBytes) {
    EXPECT_TRUE(zeroFrom(shippedRawchr));
}

TEST(RawchrRecord, FieldsTheHostAddressesSitAtTheirBytes) {
    // The record runs past 54,000 bytes, so the tests keep it on the heap and not on the stack.
    auto rawchr = std::make_unique<RawchrRecord>();
    rawchr->HseId0(1).assign("Client, A.");
    rawchr->BLDNAM().assign("Entered by");
    rawchr->MALADR().assign("Mailing");
    rawchr->FileID.assign("F123");
    rawchr->JSTTXT.assign("NPlate;");
    rawchr->IUNITS.assign("M");
    rawchr->OUTUNT.assign("I");
    rawchr->FUELCI.assign("Y");
    EXPECT_EQ(textAt(*rawchr, 0, 10), "Client, A.");
    EXPECT_EQ(textAt(*rawchr, 420, 10), "Entered by");
    EXPECT_EQ(textAt(*rawchr, 450, 7), "Mailing");
    EXPECT_EQ(textAt(*rawchr, 19028, 4), "F123");
    EXPECT_EQ(textAt(*rawchr, 54068, 7), "NPlate;");
    EXPECT_EQ(textAt(*rawchr, 54590, 1), "M");
    EXPECT_EQ(textAt(*rawchr, 54594, 1), "I");
    EXPECT_EQ(textAt(*rawchr, 54599, 1), "Y");
}

TEST(RawchrRecord, CodeTablesFollowTheirByteFormulas) {
    auto rawchr = std::make_unique<RawchrRecord>();
    // This is the last element, at 6392 + 10 * (17 + 18 * 63) = 17902; LinCod starts right behind
    // it at 17912. CmpCod(2, 3) is 6392 + 10 * 37 = 6762.
    rawchr->CmpCod(18, 64).assign("0000000000");
    rawchr->CmpCod(2, 3).assign("1211A00000");
    rawchr->WndCod(8, 2).assign("200004");
    // A code shorter than its three-byte field is filled with a blank, hence "M1 " in the check.
    rawchr->LocCod(9, 4).assign("M1");
    rawchr->LinCod(3, 2).assign("N/A");
    EXPECT_EQ(textAt(*rawchr, 17902, 10), "0000000000");
    EXPECT_EQ(textAt(*rawchr, 6392 + 10 * (1 + 18 * 2), 10), "1211A00000");
    EXPECT_EQ(textAt(*rawchr, 3320 + 6 * 7 + 48, 6), "200004");
    EXPECT_EQ(textAt(*rawchr, 1592 + 3 * (8 + 9 * 3), 3), "M1 ");
    EXPECT_EQ(textAt(*rawchr, 17912 + 3 * (2 + 3 * 1), 3), "N/A");
}

TEST(RawchrRecord, EntryTextColumnsRunSixteenPerEntry) {
    auto rawchr = std::make_unique<RawchrRecord>();
    // Both tables are filled before anything is read, so columns that overlapped would show up as
    // overwritten text. CmpNam(1, 3) lies at 19124 + 16 * 32 = 19636.
    for (std::size_t j = 1; j <= 16; ++j) {
        rawchr->CmpNam(j, 3).assign("c" + std::to_string(j));
        rawchr->WinLbl(j, 64).assign("w" + std::to_string(j));
    }
    for (std::size_t j = 1; j <= 16; ++j) {
        const std::string c = "c" + std::to_string(j);
        const std::string w = "w" + std::to_string(j);
        EXPECT_EQ(textAt(*rawchr, 19124 + 16 * ((j - 1) + 16 * 2), c.size()), c);
        EXPECT_EQ(textAt(*rawchr, 35508 + 16 * ((j - 1) + 16 * 63), w.size()), w);
    }
    EXPECT_EQ(&rawchr->CmpNam(9, 1), &rawchr->entryTexts(1, 2, 1)) << "columns 9-16 are the second half";
}

TEST(RawchrRecord, OtherNamesShareTheStorage) {
    auto rawchr = std::make_unique<RawchrRecord>();
    // Plain addresses are compared because the names may have different types. A write through one
    // name of a pair is seen through the other, so neither can be resized or moved alone.
    const void* const pairs[][2] = {
        {&rawchr->SectLbl(5, 6), &rawchr->CmpNam(5, 6)}, {&rawchr->CNAME(16, 2), &rawchr->CmpNam(16, 2)},
        {&rawchr->WNAME(3, 4), &rawchr->WinLbl(3, 4)},   {&rawchr->CLTREF(), &rawchr->BLDCOD},
        {&rawchr->WTYPNM(), &rawchr->WCdNam},            {&rawchr->LvlCod(), &rawchr->LocCod},
        {&rawchr->CMPLOC(), &rawchr->LocCod},            {&rawchr->WinCodH(), &rawchr->WndCod},
        {&rawchr->WINCOD(), &rawchr->WndCod},            {&rawchr->SectCod(), &rawchr->CmpCod},
        {&rawchr->WLLINT(), &rawchr->LinCod},            {&rawchr->WLNAME(), &rawchr->LintelName},
    };
    for (const auto& pair : pairs) EXPECT_EQ(pair[0], pair[1]);
}

}  // namespace
}  // namespace ovt
