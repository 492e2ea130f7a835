// The graph settings block: its defaults and section indexes, the guarded
// store and fetch, the rounding helpers with their two tolerances, the table
// searches between sentinels, the text primitive and the recovery message.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/records/graphing_state.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/page_recorder.h"
#include "core/services/graphing/settings.h"
#include "core/services/texts/text_files_fixture.h"

namespace ovt {
namespace {

using Lines = std::vector<std::string>;

// The mark follows both setup calls, so an empty listing means that the test itself drew nothing.
class SettingsTest : public testing::GraphingTest {
protected:
    SettingsTest() {
        INITT(120);
        BINITT();
        mark();
    }
};

// Words are counted from 1. Words 3 and 4 hold where the axis sections begin, 17 and 45, and word
// 6 holds the 28 words between them. Word 30 is thus offset 13 of the x axis, the left edge of its
// window.
TEST_F(SettingsTest, DefaultsAndSectionIndexes) {
    const struct {
        int32_t word;
        float value;
    } cases[] = {{1, 73}, {3, 17}, {4, 45}, {6, 28}, {8, 1}, {11, 1e30f}, {23, 20}, {30, 150}, {31, 900},
                 {51, 9}, {58, 125}, {59, 700}, {60, 1}, {72, 0}};
    for (const auto& c : cases) EXPECT_EQ(AGFTCH(c.word), c.value) << c.word;
    // Indexes just outside the 80 words read as zero.
    EXPECT_EQ(AGFTCH(0), 0.0f);
    EXPECT_EQ(AGFTCH(81), 0.0f);
    // A section index is the section's first word plus the offset: 8 + 3 = 11, 17 + 13 = 30, 45 +
    // 14 = 59. AGOTHR turns the start of one axis into that of the other.
    EXPECT_EQ(AGGIDX(3), 11);
    EXPECT_EQ(AGXIDX(13), 30);
    EXPECT_EQ(AGYIDX(14), 59);
    EXPECT_EQ(AGOTHR(17), 45);
    EXPECT_EQ(AGOTHR(45), 17);
    EXPECT_TRUE(drawnSinceMark().empty());  // a started terminal needs no recovery
}

// Words 7 and 80 are the ends of what can be stored. Word 6 can be read but not changed, so the
// layout values in front stay as BINITT set them.
TEST_F(SettingsTest, StoresOutsideTheSettableWordsAreDropped) {
    AGSTOR(6, 5.0f);
    AGSTOR(0, 5.0f);
    AGSTOR(81, 5.0f);
    AGSTOR(80, 2.0f);
    AGSTOR(7, 3.0f);
    EXPECT_EQ(AGFTCH(6), 28.0f);
    EXPECT_EQ(AGFTCH(80), 2.0f);
    EXPECT_EQ(AGFTCH(7), 3.0f);
}

TEST_F(SettingsTest, FloorAndCeilingRoundToMultiplesWithTheirTolerances) {
    const struct {
        float a, b, floor, ceiling;
    } cases[] = {
        {2.7f, 1, 2, 3},      {-2.5f, 1, -3, -2},      {25, 10, 20, 30}, {-25, 10, -30, -20},
        {2.0005f, 1, 2, 2},   // up: less than 0.001 above a whole number stays there
        {2.002f, 1, 2, 3},    {-3.00005f, 1, -3, -3},  // down: within 0.0001 below stays there
        {-3.0002f, 1, -4, -3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AGFLOR(c.a, c.b), c.floor) << c.a << " / " << c.b;
        EXPECT_EQ(AGCEIL(c.a, c.b), c.ceiling) << c.a << " / " << c.b;
    }
}

// AGTABU finds the smallest entry not below the value, AGTABD the largest not above it. For 3
// these are 5 at place 5 and 2.5 at place 4. The starting place does not affect the result, and
// the huge end entries stop a search that no real entry would.
TEST_F(SettingsTest, RealTableSearchesStopAtTheSentinels) {
    std::array<float, 20> table{};
    const std::array<float, 10> steps{-9e10f, 1, 2, 2.5f, 5, 10, 20, 50, 100, 9e10f};
    // The entries fill the second ten elements, which the last argument 2 of the searches selects.
    // Places count from 1 within those ten.
    std::copy(steps.begin(), steps.end(), table.begin() + 10);
    const struct {
        const char* name;
        bool up;
        float v;
        int32_t from, at;
        float found;
    } cases[] = {
        {"up from above", true, 3, 5, 5, 5},
        {"up to an equal entry", true, 2.5f, 9, 4, 2.5f},
        {"up past every entry", true, 1e12f, 2, 10, 9e10f},
        {"up below every entry", true, -1e12f, 6, 1, -9e10f},
        {"down from above", false, 3, 9, 4, 2.5f},
        {"down to an equal entry from below", false, 5, 1, 5, 5},
        {"down past every entry", false, 1e12f, 3, 10, 9e10f},
        {"down below every entry", false, -1e12f, 6, 1, -9e10f},
    };
    for (const auto& c : cases) {
        // The place is both input and output, so each case works on its own copy.
        int32_t i = c.from;
        const float found = c.up ? AGTABU(c.v, table.data(), i, 2) : AGTABD(c.v, table.data(), i, 2);
        EXPECT_EQ(found, c.found) << c.name;
        EXPECT_EQ(i, c.at) << c.name;
    }
}

// Here the last argument is the place where the sub-table begins, so 3 skips the two leading
// sevens, and places count from 1 at the low sentinel. For 25 the search down ends at 20, place 3,
// and the search up at 30, place 4.
TEST_F(SettingsTest, IntegerTableSearchesWorkOnASubTable) {
    const std::array<int32_t, 7> table{7, 7, -999999, 10, 20, 30, 999999};
    const struct {
        bool up;
        int32_t v, from, at, found;
    } cases[] = {
        {false, 25, 2, 3, 20}, {true, 25, 2, 4, 30},      {false, 20, 4, 3, 20},
        {false, 5, 4, 1, -999999}, {false, 2000000, 2, 5, 999999}, {true, -2000000, 4, 1, -999999},
    };
    for (const auto& c : cases) {
        int32_t i = c.from;
        const int32_t found = c.up ? AGITBU(c.v, table.data(), i, 3) : AGITBD(c.v, table.data(), i, 3);
        EXPECT_EQ(found, c.found) << c.v;
        EXPECT_EQ(i, c.at) << c.v;
    }
}

// Of 80 codes 72 are sent, and the codes -1 and 128 become stars. A text of length zero is still
// sent, as an empty primitive.
TEST_F(SettingsTest, ATextPrimitiveSendsAtMostTheTextFieldWithStarsForOtherCodes) {
    std::vector<int32_t> codes(80, 'A');
    codes[1] = -1;
    codes[2] = 128;
    AGHTXT(5, 6, static_cast<int32_t>(codes.size()), codes.data());
    AGHTXT(5, 6, 0, codes.data());
    EXPECT_EQ(drawnSinceMark(), (Lines{"text 5 6 72 \"A**" + std::string(69, 'A') + "\"", "text 5 6 0 \"\""}));
    // AGCSTR takes its length from the first element and no position. Its text lands at 0 767, so
    // the texts sent to 5 6 before did not move the pen.
    const std::array<int32_t, 4> counted{3, 'A', 'B', 'C'};
    mark();
    AGCSTR(counted.data());
    EXPECT_EQ(drawnSinceMark(), (Lines{"text 0 767 3 \"ABC\""}));
}

// A region sets the x window in words 30 and 31 and the y window in 58 and 59. Numbers 0 and 14
// are refused and leave region 5 in place; 13 is still valid.
TEST_F(SettingsTest, RegionsSetBothScreenWindows) {
    AGREGN(5);
    EXPECT_EQ(AGFTCH(30), 650.0f);
    EXPECT_EQ(AGFTCH(31), 950.0f);
    EXPECT_EQ(AGFTCH(58), 525.0f);
    EXPECT_EQ(AGFTCH(59), 700.0f);
    AGREGN(14);
    AGREGN(0);
    EXPECT_EQ(AGFTCH(30), 650.0f);
    AGREGN(13);
    EXPECT_EQ(AGFTCH(30), 800.0f);
    EXPECT_EQ(AGFTCH(59), 325.0f);
}

TEST_F(SettingsTest, SettingsBeforeTheTerminalStartItAndSayWhy) {
    // Emptying both records makes the terminal look never started. The mark then clears the modes
    // of the fixture's setup, so those checked below come from BINITT's recovery alone.
    TK = TkRecord{};
    AGSET = AgsetRecord{};
    graphing::restartRecoveryLine();
    mark();
    BINITT();
    // Guards the iterator range below, which would run past the end of a shorter list.
    ASSERT_GE(modes.size(), 6u);
    EXPECT_EQ(std::vector<int32_t>(modes.begin(), modes.begin() + 4), (std::vector<int32_t>{1, 11, 5, 2}));
    const auto& texts = page().primitives;
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].text, std::string("ERROR RECOVERY:\x07"));
    EXPECT_EQ(texts[2].text, "INITT CALLED");
    EXPECT_EQ(texts[1].x, 100);
    EXPECT_EQ(texts[1].y, 767);
    // The second text follows 17 cells of 14 after the first, at 338, on the same line.
    EXPECT_EQ(texts[2].x, 100 + 17 * 14);
    EXPECT_EQ(texts[2].y, 767);
    EXPECT_EQ(AGFTCH(1), 73.0f);
    EXPECT_EQ(TK.rasterStep(), 1);
}

// The message line is kept between calls, so it must be restarted for the first to stand at 767.
// Each call ends with two texts on one line, the second naming the routine that was called.
TEST_F(SettingsTest, RecoveryMessagesGoDownALineEachAndWrapTo750) {
    graphing::restartRecoveryLine();
    std::vector<int32_t> ys;
    // Thirty-four lines fit from 767 down to 41. The next would be at 19, below the limit of 22,
    // so it goes to 750; the last pass shows that steps of 22 continue from there.
    for (int k = 0; k < 36; ++k) {
        AGRECV(2);
        const auto& sent = page().primitives;
        ASSERT_EQ(sent.back().text, "BINITT CALLED");
        EXPECT_EQ(sent.back().x, 338);
        EXPECT_EQ(sent[sent.size() - 2].x, 100);
        EXPECT_EQ(sent[sent.size() - 2].y, sent.back().y);
        ys.push_back(sent.back().y);
    }
    // From the top line down by a cell height while a line fits above the
    // bottom cell, then from 750.
    EXPECT_EQ(ys[0], 767);
    EXPECT_EQ(ys[1], 745);
    EXPECT_EQ(ys[33], 767 - 33 * 22);  // 41, the last above 22
    EXPECT_EQ(ys[34], 750);
    EXPECT_EQ(ys[35], 728);
}

class SettingsDumpTest : public testing::TextStoreTest {};

// Entries are an index in eight columns, a blank and the value with five decimals. The searched
// string has no line break, so the first four words must share a row.
TEST_F(SettingsDumpTest, TheDumpListsEveryWordToTheDiagnostics) {
    home.write("ROutStr.Ovt", "");
    BINITT();
    AGDUMP();
    const std::string log = home.read("ROutStr.Txt");
    EXPECT_NE(log.find("       1 7.30000E+01       2 8.00000E+00       3 1.70000E+01       4 4.50000E+01"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("      11 1.00000E+30"), std::string::npos) << log;
    // Only the index is checked here: finding 80 shows that the dump runs to the end of the block,
    // past the 73 counted words.
    EXPECT_NE(log.find("      80 "), std::string::npos) << log;
}

}  // namespace
}  // namespace ovt
