/*
 * Checks that both records number their four-byte words from 1, so word n is at byte 4 * (n - 1),
 * whether it is used as a real or an integer.
 */
#include "core/records/graphing_state.h"

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::valueAt;

TEST(GraphingState, TerminalWordsSitFourBytesApartRealsFirst) {
    TkRecord tk{};
    tk.real(1) = 1.5f;
    tk.real(19) = 2.5f;
    tk.integer(20) = 20;
    tk.integer(60) = 60;
    // This is another name for word 45, at byte 176.
    tk.cursorY() = 767;
    EXPECT_EQ(valueAt<float>(tk, 0), 1.5f);
    EXPECT_EQ(valueAt<float>(tk, 72), 2.5f);
    EXPECT_EQ(valueAt<int32_t>(tk, 76), 20);
    EXPECT_EQ(valueAt<int32_t>(tk, 236), 60);
    EXPECT_EQ(valueAt<int32_t>(tk, 4 * (45 - 1)), 767);
}

TEST(GraphingState, SettingsWordsAreNumberedFromOne) {
    AgsetRecord settings{};
    settings.word(1) = 73.0f;
    settings.word(80) = 2.0f;
    EXPECT_EQ(valueAt<float>(settings, 0), 73.0f);
    EXPECT_EQ(valueAt<float>(settings, 316), 2.0f);
}

}  // namespace
}  // namespace ovt
