/*
 * Checks the shipped code alphabet and the positions of letter and user text fields in the
 * character control record.
 */
#include "core/records/ctlchr.h"

#include <gtest/gtest.h>

#include <string>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::textAt;
using testing::zeroFrom;

const CtlchrRecord shippedCtlchr = CTLCHR;  // taken before any test runs

TEST(CtlchrRecord, ShipsOnlyTheCodeAlphabet) {
    EXPECT_EQ(textAt(shippedCtlchr, 44, 32), "0123456789ABCDEFGHIJKLMNOPQRSTUV");
    // The alphabet fills bytes 44 to 75, so the zero checks cover both sides of it.
    EXPECT_EQ(textAt(shippedCtlchr, 0, 44), std::string(44, '\0'));
    EXPECT_TRUE(zeroFrom(shippedCtlchr, 76));
}

// HSELET starts at byte 6 and HSTLET is its tail from the fifth letter, at byte 10. Writing
// HSTLET(8) therefore replaces the twelfth HSELET letter, at byte 17.
TEST(CtlchrRecord, HostKindLettersFollowTheFourHouseTypeLetters) {
    CtlchrRecord ctlchr{};
    ctlchr.HSELET.assign("ABCDcwpfbhsl");
    EXPECT_EQ(textAt(ctlchr, 6, 4), "ABCD");
    EXPECT_EQ(textAt(ctlchr, 10, 8), "cwpfbhsl");
    EXPECT_EQ(ctlchr.HSTLET(1), 'c');
    ctlchr.HSTLET(8) = 'Z';
    EXPECT_EQ(textAt(ctlchr, 17, 1), "Z");
}

TEST(CtlchrRecord, UserTextsSitAtTheirBytes) {
    CtlchrRecord ctlchr{};
    ctlchr.USRNAM.assign("N");
    ctlchr.USRFID.assign("F");
    ctlchr.USREML.assign("E");
    EXPECT_EQ(textAt(ctlchr, 316, 2), "N ");
    EXPECT_EQ(textAt(ctlchr, 416, 2), "F ");
    // The whole 64-byte field is compared to show that assign pads with blanks to the end.
    EXPECT_EQ(textAt(ctlchr, 502, 64), "E" + std::string(63, ' '));
}

}  // namespace
}  // namespace ovt
