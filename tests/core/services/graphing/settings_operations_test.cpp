// The setters of the graph settings block as a table of accepted and
// refused values, the bar presets, the positions beyond the plot, the
// cleared ranges and the copy of the whole block.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/graphing_state.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/graphing_test_support.h"
#include "core/services/graphing/page_recorder.h"

namespace ovt {
namespace {

using testing::kXAxis;
using testing::kYAxis;

// BINITT gives each test the default block, whatever an earlier test left in the shared record.
class SettingsOperationsTest : public testing::GraphingTest {
protected:
    SettingsOperationsTest() {
        INITT(120);
        BINITT();
    }
};

// Each row names a setter, the word it writes, a value and whether that value is stored; a refused
// one must leave the word as it was. The limits differ between the axes: a minor count of -2 is
// accepted for y but not for x, and so is label kind 0.
TEST_F(SettingsOperationsTest, AxisSettersCheckTheirRanges) {
    using Setter = void (*)(const int32_t&);
    const struct {
        Setter set;
        const char* name;
        int32_t word;
        int32_t value;
        bool stored;
    } cases[] = {
        {AGXDEN, "AGXDEN", kXAxis + 4, 11, false}, {AGXDEN, "AGXDEN", kXAxis + 4, -1, false},
        {AGXDEN, "AGXDEN", kXAxis + 4, 4, true},   {AGYDEN, "AGYDEN", kYAxis + 4, 10, true},
        {AGXMIN, "AGXMIN", kXAxis + 8, -2, false}, {AGYMIN, "AGYMIN", kYAxis + 8, -2, true},
        {AGXMIN, "AGXMIN", kXAxis + 8, 101, false}, {AGYMIN, "AGYMIN", kYAxis + 8, 101, false},
        {AGXDKD, "AGXDKD", kXAxis + 15, 0, false}, {AGYDKD, "AGYDKD", kYAxis + 15, 0, true},
        {AGXDKD, "AGXDKD", kXAxis + 15, 99, true}, {AGYDKD, "AGYDKD", kYAxis + 15, 100, false},
        {AGXRND, "AGXRND", kXAxis + 0, 2, false},  {AGYZER, "AGYZER", kYAxis + 1, 0, true},
        {AGXPOS, "AGXPOS", kXAxis + 2, -40, true}, {AGYKND, "AGYKND", kYAxis + 3, -6, true},
        {AGXINT, "AGXINT", kXAxis + 5, 100, true}, {AGYINT, "AGYINT", kYAxis + 5, 101, false},
        {AGXTKL, "AGXTKL", kXAxis + 6, -1, false}, {AGYTKL, "AGYTKL", kYAxis + 6, 0, true},
        {AGXTKS, "AGXTKS", kXAxis + 7, 6, true},   {AGYTKS, "AGYTKS", kYAxis + 7, 7, false},
        {AGXMNS, "AGXMNS", kXAxis + 9, -1, false}, {AGYMNS, "AGYMNS", kYAxis + 9, 3, true},
        {AGXLWD, "AGXLWD", kXAxis + 17, 100, true}, {AGYLWD, "AGYLWD", kYAxis + 17, 101, false},
        {AGXPWS, "AGXPWS", kXAxis + 21, 4, true},  {AGYPWS, "AGYPWS", kYAxis + 21, 5, false},
    };
    for (const auto& c : cases) {
        BINITT();
        // Nonzero values make a cleared word differ from an untouched one. They are stored before
        // the old value is read, so a refused AGXMIN must leave 3 in its word.
        AGSTOR(kXAxis + 5, 7);
        AGSTOR(kXAxis + 8, 3);
        const float before = AGFTCH(c.word);
        c.set(c.value);
        EXPECT_EQ(AGFTCH(c.word), c.stored ? static_cast<float>(c.value) : before) << c.name << " " << c.value;
        if (c.set == AGXDEN) {
            // Only an accepted density clears the interval and minor counts.
            EXPECT_EQ(AGFTCH(kXAxis + 5), c.stored ? 0.0f : 7.0f) << c.value;
            EXPECT_EQ(AGFTCH(kXAxis + 8), c.stored ? 0.0f : 3.0f) << c.value;
        }
    }
}

// The general words 8 to 16 belong to no axis. Each setter is given a value unlike its neighbours'
// where possible, so a store in the wrong word shows.
TEST_F(SettingsOperationsTest, GeneralSetters) {
    AGLINE(0);
    AGSYMN(4);
    AGSFRQ(3);
    AGNPTS(12);
    AGSTEP(2);
    AGBARS(1.5f);
    AGBARW(30);
    EXPECT_EQ(AGFTCH(8), 0);
    EXPECT_EQ(AGFTCH(9), 4);
    EXPECT_EQ(AGFTCH(10), 3);
    EXPECT_EQ(AGFTCH(12), 12);
    EXPECT_EQ(AGFTCH(13), 2);
    EXPECT_EQ(AGFTCH(15), 1.5f);
    EXPECT_EQ(AGFTCH(16), 30);
    // Zero and negative markers are refused and leave the default 1e30; a positive one such as 999
    // is stored.
    AGMISS(0.0f);
    EXPECT_EQ(AGFTCH(11), 1e30f);
    AGMISS(-5.0f);
    EXPECT_EQ(AGFTCH(11), 1e30f);
    AGMISS(999.0f);
    EXPECT_EQ(AGFTCH(11), 999.0f);
}

// A bar preset sets the line type in word 8 (2 for vertical, 3 for horizontal bars), the shade in
// 9, the gap in 15 and the width in 16. It also lowers tick style 5 to 2 and 6 to 1 on its own
// axis, and leaves 4 alone.
TEST_F(SettingsOperationsTest, BarPresetsStopGridLinesAtTheAxis) {
    const struct {
        float style, after;
    } styles[] = {{5, 2}, {6, 1}, {4, 4}};
    for (const auto& s : styles) {
        BINITT();
        AGSTOR(kXAxis + 7, s.style);
        AGVBRS(12, 40, 10);
        EXPECT_EQ(AGFTCH(8), 2);
        EXPECT_EQ(AGFTCH(9), 12);
        EXPECT_EQ(AGFTCH(16), 40);
        EXPECT_EQ(AGFTCH(15), 10);
        EXPECT_EQ(AGFTCH(kXAxis + 7), s.after) << s.style;
    }
    BINITT();
    AGSTOR(kYAxis + 7, 6);
    // Only the shade is refused; the line type and the tick style still change, and word 9 keeps
    // the 0 from BINITT.
    AGHBRS(16, 40, 10);  // a shade beyond 15 is not stored
    EXPECT_EQ(AGFTCH(8), 3);
    EXPECT_EQ(AGFTCH(9), 0);
    EXPECT_EQ(AGFTCH(kYAxis + 7), 1);
}

// Windows go to offsets 13 and 14 of an axis, data ranges to 11 and 12, the low end first.
TEST_F(SettingsOperationsTest, WindowsRangesAndPositionsBeyondThePlot) {
    AGXSCR(200, 800);
    AGYSCR(100, 600);
    AGXRNG(-5.0f, 5.0f);
    AGYRNG(0.5f, 2.5f);
    EXPECT_EQ(AGFTCH(kXAxis + 13), 200);
    EXPECT_EQ(AGFTCH(kYAxis + 14), 600);
    EXPECT_EQ(AGFTCH(kXAxis + 11), -5);
    EXPECT_EQ(AGFTCH(kYAxis + 12), 2.5f);
    // Each position is measured across the other axis's window, so both windows must be set first:
    // the x axis gets 600 - 100 + 10 = 510, the y axis 800 - 200 - 3 = 597.
    AGXPSF(10);
    AGYPSF(-3);
    EXPECT_EQ(AGFTCH(kXAxis + 2), 510);
    EXPECT_EQ(AGFTCH(kYAxis + 2), 597);

    // Nonzero values first, so that the clearing is visible; offsets 11 and 12 already hold -5 and
    // 5. The y range checked last shows that AGXCLR stays within its axis.
    AGSTOR(kXAxis + 17, 5);
    AGSTOR(kXAxis + 10, 2);
    AGSTOR(kXAxis + 18, 6);
    AGXCLR();
    for (int j : {11, 12, 17, 10, 18}) EXPECT_EQ(AGFTCH(kXAxis + j), 0) << j;
    EXPECT_EQ(AGFTCH(kYAxis + 11), 0.5f);
}

// The first word of the block is also the number of words to copy, 73 by default.
TEST_F(SettingsOperationsTest, TheBlockCopiedOutAndBackIsRestoredExactly) {
    AGXRNG(1.25f, 9.5f);
    AGLINE(7);
    const AgsetRecord saved = AGSET;
    std::array<float, 80> block{};
    AGGETB(block.data());
    EXPECT_EQ(block[0], 73);
    BINITT();
    // Word 80 is changed after the copy was taken, so it shows whether copying back goes past word
    // 73.
    AGSTOR(80, 42);
    AGPUTB(block.data());
    for (int k = 1; k <= 73; ++k) EXPECT_EQ(AGSET.word(k), saved.word(k)) << k;
    EXPECT_EQ(AGFTCH(80), 42);  // words past the copied count are kept

    // The copy then stops at the 80 words of the block, which is why the array has 80 elements: a
    // shorter one would be read past its end. The count itself is stored unchanged, so word 1
    // reads 500.
    block[0] = 500;  // a count beyond the block copies the block only
    AGPUTB(block.data());
    EXPECT_EQ(AGFTCH(1), 500);
}

TEST_F(SettingsOperationsTest, TerminalWindowPresetsAndConversions) {
    TKSWIN(100, 900, 100, 700);
    // Code 1 makes x logarithmic and leaves y linear, so y = 5 of 10 falls halfway up the screen
    // window, at 100 + 300 = 400.
    AGVWLG(1.0f, 1000.0f, 0.0f, 10.0f, 1);
    EXPECT_EQ(TK.kind(), kLogarithmic);
    EXPECT_EQ(TK.logCode(), 1.0f);
    int32_t ix = 0, iy = 0;
    TKV2R(10.0f, 5.0f, ix, iy);
    EXPECT_EQ(ix, 367);  // one decade of three across 800 units
    EXPECT_EQ(iy, 400);

    AGVWPL(0.0f, 10.0f, 0.0f, 0.0f, 360.0f, 360.0f);
    EXPECT_EQ(TK.kind(), kPolar);
    EXPECT_EQ(TK.startAngle(), 0.0f);
    EXPECT_EQ(TK.endAngle(), 360.0f);
    TKPOLS();

    // Both scales become 1: a data unit equals a screen unit.
    AGTK11();
    EXPECT_EQ(TK.xScale(), 1.0f);
    EXPECT_EQ(TK.yScale(), 1.0f);

    float x = 0, y = 0;
    AGI2R(3, -4, x, y);
    EXPECT_EQ(x, 3.0f);
    EXPECT_EQ(y, -4.0f);
    // Conversion to integers cuts toward zero instead of rounding: 2.9 gives 2 and -2.9 gives -2.
    AGR2I(2.9f, -2.9f, ix, iy);
    EXPECT_EQ(ix, 2);
    EXPECT_EQ(iy, -2);
}

// The first code stands one cell height of 22 below the pen, 400 - 22 = 378, and the next another
// 22 lower. The x stays at 500 for both.
TEST_F(SettingsOperationsTest, CodesWrittenOneUnderAnother) {
    TKMOVE(500, 400);
    mark();
    const std::array<int32_t, 2> codes{'A', 'B'};
    AGCODS(2, codes.data());
    const auto drawn = drawnSinceMark();
    std::vector<std::string> texts;
    for (const auto& line : drawn) {
        if (line.rfind("text", 0) == 0) texts.push_back(line);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"text 500 378 1 \"A\"", "text 500 356 1 \"B\""}));
}

}  // namespace
}  // namespace ovt
