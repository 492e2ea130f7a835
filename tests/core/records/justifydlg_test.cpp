/*
 * Checks that the JUSTIFYDLG global starts zeroed and that JustifydlgRecord keeps its 32-bit
 * answers ahead of its texts.
 */
#include "core/records/justifydlg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::textAt;
using testing::zeroFrom;
using testing::valueAt;

const JustifydlgRecord shippedJustifydlg = JUSTIFYDLG;  // taken before any test runs

TEST(JustifydlgRecord, ShipsZeroed) {
    EXPECT_TRUE(zeroFrom(shippedJustifydlg));
}

TEST(JustifydlgRecord, AnswersThenEightyCharacterTexts) {
    JustifydlgRecord justify{};
    justify.Justify(13) = 1;
    justify.Justify_Txt(5).assign("Possession date");
    // Text n starts at 64 + 80 * (n - 1), so text 5 is at 384 and text 16 at 1264, blank-padded to
    // its full width.
    justify.Justify_Txt(16).assign("Last");
    EXPECT_EQ(valueAt<int32_t>(justify, 48), 1);
    EXPECT_EQ(textAt(justify, 64 + 320, 15), "Possession date");
    EXPECT_EQ(textAt(justify, 64 + 1200, 80), "Last" + std::string(76, ' '));
}

}  // namespace
}  // namespace ovt
