// The terminal layer through a host's display list: the start of a page,
// the framed page, vectors, text with its line advance, and dashed lines.
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/records/graphics_exchange.h"
#include "core/records/graphing_state.h"
#include "core/services/alerts/compose.h"
#include "core/services/dates/report_stamps.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/graphing_test_support.h"
#include "core/services/graphing/page_recorder.h"

namespace ovt {
namespace {

using testing::text70;

using Lines = std::vector<std::string>;

// The constructor opens the terminal and then marks, so drawnSinceMark() and modes hold only what
// the test itself sends. page() still counts from the erase of the opening.
class TerminalTest : public testing::GraphingTest {
protected:
    TerminalTest() {
        INITT(120);
        mark();
    }

    // Drawings on a fresh page and the primitives each sends.
    struct Drawing {
        const char* name;
        void (*draw)();
        Lines expected;
    };
    // INITT before each drawing keeps the cursor, mode and dash pattern of one drawing out of the
    // next, and the mark after it keeps the opening calls out of the expected lines.
    template <std::size_t N>
    void expectDrawn(const Drawing (&drawings)[N]) {
        for (const Drawing& d : drawings) {
            INITT(120);
            mark();
            d.draw();
            EXPECT_EQ(drawnSinceMark(), d.expected) << d.name;
        }
    }
};

TEST_F(TerminalTest, APageStartsWithOpenResetMoveHomeAndErase) {
    INITT(120);
    EXPECT_EQ(modes, (std::vector<int32_t>{1, 11, 5, 2}));
    EXPECT_EQ(ASCIIT.GRX, 0);  // the move went to the text home position
    EXPECT_EQ(ASCIIT.GRY, 767);
    // The host answered the open with its screen and cell.
    EXPECT_EQ(ASCIIT.GRXMAX, 1023);
    EXPECT_EQ(ASCIIT.GRYMAX, 780);
    EXPECT_EQ(ASCIIT.GRCHRW, 14);
    EXPECT_EQ(ASCIIT.GRCHRH, 22);
    // The home move was sent before the erase and is no longer on the page.
    EXPECT_EQ(page().primitives.size(), 1u);  // the erased screen
}

TEST_F(TerminalTest, AFramedPageCarriesTheDateRightAlignedAtTheTop) {
    Chars<10> date{}, time{};
    DATTIM(date, time);
    const std::string shown(trimmed(date.view()));
    // The expected x and length below hold for nine characters only: 884 + 9 * 14 = 1010, just
    // inside the frame's right side at 1022.
    ASSERT_EQ(shown.size(), 9u);
    TKPAGE();
    EXPECT_EQ(pageLines(), (Lines{"erase", "move 1 1", "draw 1 779", "draw 1022 779", "draw 1022 1", "draw 1 1",
                                       "text 884 740 9 \"" + shown + "\""}));
}

// A repeated draw is dropped, but a repeated move or point is not. The relative point lands on 1
// 768, one step from the home position 0 767, so it does not count from the point 5 6 drawn just
// before it.
TEST_F(TerminalTest, VectorsSendWhatChangesThePicture) {
    const Drawing drawings[] = {
        {"a second draw to the same point is not sent",
         [] { TKMOVE(10, 10); TKDRAW(20, 30); TKDRAW(20, 30); },
         {"move 10 10", "draw 20 30"}},
        {"a move to the pen's own point is sent",
         [] { TKMOVE(10, 10); TKDRAW(20, 30); TKMOVE(20, 30); TKDRAW(40, 30); },
         {"move 10 10", "draw 20 30", "move 20 30", "draw 40 30"}},
        {"a draw from alpha mode starts with a move to the cursor",
         [] { TKALFA(); TKDRAW(50, 60); },
         {"move 0 767", "draw 50 60"}},
        {"points, also twice at one place",
         [] { TKPNTS(5, 6); TKPNTS(5, 6); TKPNRS(1, 1); },
         {"point 5 6", "point 5 6", "point 1 768"}},
        {"a box",
         [] { TKBOX(10, 20, 110, 220); },
         {"move 10 20", "draw 10 220", "draw 110 220", "draw 110 20", "draw 10 20"}},
        {"relative moves and lines from the cursor",
         [] { TKMOVE(100, 100); TKDRWS(10, -5); TKMOVS(0, 20); },
         {"move 100 100", "draw 110 95", "move 110 115"}},
    };
    expectDrawn(drawings);
}

// The character ends at 1008 + 14 = 1022, which leaves no room for another before 1023. The line
// advance is two moves: back to x 0, then down one cell, 100 - 22 = 78.
TEST_F(TerminalTest, ACharacterAtTheRightMarginAdvancesToTheNextLine) {
    TKMOVE(1008, 100);
    mark();
    TKCHAR(65);
    EXPECT_EQ(drawnSinceMark(), (Lines{"text 1008 100 1 \"A\"", "move 0 100", "move 0 78"}));
    EXPECT_EQ(TK.cursorX(), 0);
    EXPECT_EQ(TK.cursorY(), 78);
    EXPECT_EQ(TK.modeState(), kAlphaMode);

    // One cell below 10 would be -12, off the screen, so the line advance goes to the top row at
    // 767 instead.
    TKMOVE(1008, 10);
    mark();
    TKCHAR(66);
    EXPECT_EQ(drawnSinceMark(), (Lines{"text 1008 10 1 \"B\"", "move 0 10", "move 0 767"}));

    // TKCHAR sends nothing for 0 or 128, unlike TKASCI, which draws something for code 0 and for
    // codes above 127.
    mark();
    TKCHAR(0);
    TKCHAR(128);
    EXPECT_TRUE(drawnSinceMark().empty());
}

// One cell left of 0 is off the screen, so the cursor goes to 1023 - 14 = 1009 on the same row.
// The second backspace is an ordinary step, 1009 - 14 = 995.
TEST_F(TerminalTest, BackspaceAtTheLeftEdgeWrapsToTheRightOfTheScreen) {
    TKMOVE(0, 300);
    mark();
    TKBKSP();
    EXPECT_EQ(drawnSinceMark(), (Lines{"move 1009 300"}));
    TKBKSP();
    EXPECT_EQ(drawnSinceMark(), (Lines{"move 1009 300", "move 995 300"}));
}

// Only trailing blanks are cut: the double blank inside the label stays and counts toward its 17
// characters. An all-blank text sends nothing, which is why three calls give two modes.
TEST_F(TerminalTest, PositionedTextSendsItsTrimmedLengthAndKeepsTheCursor) {
    TKTEXT(100, 200, text70("LABEL  OF A GRAPH").c_str(), 0);
    TKTEXT(100, 200, text70("").c_str(), 0);
    TKTEXT(30, 400, text70("UP").c_str(), 1);
    EXPECT_EQ(drawnSinceMark(), (Lines{"text 100 200 17 \"LABEL  OF A GRAPH\"", "vtext 30 400 2 \"UP\""}));
    EXPECT_EQ(modes, (std::vector<int32_t>{7, 9}));
    EXPECT_EQ(TK.cursorX(), 0);
    EXPECT_EQ(TK.cursorY(), 767);

    const std::string full(70, 'W');
    mark();
    TKTEXT(0, 0, full.c_str(), 0);
    // The erase, the two texts above and this one; the blank text left no primitive.
    ASSERT_EQ(page().primitives.size(), 4u);
    EXPECT_EQ(page().primitives.back().text, full);
}

// The 100 codes go out as 71 + 2 + 27. The first burst ends at 71 * 14 = 994, two more characters
// reach 1022 and fill the row, and the rest start one cell lower at 500 - 22 = 478.
TEST_F(TerminalTest, CodesGoOutInBurstsThatWrapAtTheRightMargin) {
    std::vector<int32_t> codes(100, 'X');
    codes[0] = 0;
    codes[1] = 200;
    TKMOVE(0, 500);
    mark();
    TKASCI(static_cast<int32_t>(codes.size()), codes.data());
    // Code 0 has no character; 200, a Windows-1252 letter, draws as È.
    const std::string first = "*\u00c8" + std::string(69, 'X');
    EXPECT_EQ(drawnSinceMark(), (Lines{"text 0 500 71 \"" + first + "\"", "text 994 500 2 \"XX\"", "move 0 500",
                                       "move 0 478", "text 0 478 27 \"" + std::string(27, 'X') + "\""}));
    EXPECT_EQ(TK.cursorX(), 27 * 14);
}

// Each helper goes on where the last one stopped: 9 characters end at 126 and 3 more at 168. The
// call with a count of 0 leaves no trace, and TKOTXT takes just the first three of its six
// characters.
TEST_F(TerminalTest, TextHelpersWriteTheirCharactersAsCodes) {
    TKOTRM(0, text70("HI  THERE").c_str());
    TKOTXT(3, "ABCDEF");
    const std::array<int32_t, 2> codes{'O', 'K'};
    TKASC0(0, codes.data());
    AGASC0(2, codes.data());
    EXPECT_EQ(drawnSinceMark(),
              (Lines{"text 0 767 9 \"HI  THERE\"", "text 126 767 3 \"ABC\"", "text 168 767 2 \"OK\""}));
}

TEST_F(TerminalTest, KeyboardInputIsReadALineAtATime) {
    std::istringstream typed("AB  \nXYZ\n");
    // The keyboard is std::cin, so its buffer is swapped for the typed lines. The old one has to
    // go back before typed is destroyed, or std::cin would be left with a dangling buffer.
    std::streambuf* const keyboard = std::cin.rdbuf(typed.rdbuf());
    std::array<int32_t, 3> codes{};
    TKINBF(3, codes.data());
    EXPECT_EQ(codes, (std::array<int32_t, 3>{'A', 'B', ' '}));  // past the line's end: blanks
    EXPECT_EQ(TK.keyboardCodesLeft(), 0);
    // A new call starts on a new line once the last one is used up. Two of the three codes of XYZ
    // are taken here and Z waits for TKIN1.
    TKINBF(2, codes.data());
    EXPECT_EQ(TK.keyboardCodesLeft(), 1);
    int32_t last = 0;
    TKIN1(last);
    EXPECT_EQ(last, 'Z');
    std::string text(70, '?');
    // The count is 5, yet all 70 characters are blanked.
    TKINTB(5, text.data());  // no line left: blanks
    EXPECT_EQ(text, std::string(70, ' '));
    std::cin.rdbuf(keyboard);
}

TEST_F(TerminalTest, TheCellIsZeroBeforeTheTerminalStarts) {
    const TkRecord started = TK;
    // A default record stands for a terminal not yet started. The real one is put back below, and
    // the same call then gives the cell again.
    TK = TkRecord{};
    int32_t width = -1, height = -1;
    TKCELL(width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    TK = started;
    TKCELL(width, height);
    EXPECT_EQ(width, 14);
    EXPECT_EQ(height, 22);
}

// A dashed segment that does not continue an earlier one opens with its own move to the cursor,
// hence the doubled first moves. Code 2 uses up exactly 30 units (draws to 110 and 114, gap to
// 120, draw to 124, gap to 130), so the next segment begins again with the first element. In the
// last case the first segment stops inside a gap at 7, and the jump to 0 50 makes the second start
// with a dash, not with the rest of that gap.
TEST_F(TerminalTest, DashedLinesFollowTheirPattern) {
    const Drawing drawings[] = {
        {"code 2 over a fresh 30-unit line, carried into the next segment",
         [] { TKMOVE(100, 100); TKDSHS(130, 100, 2); TKDSHL(130, 120); },
         {"move 100 100", "move 100 100", "draw 110 100", "draw 114 100", "move 120 100", "draw 124 100", "move 130 100",
          "draw 130 110", "draw 130 114", "move 130 120"}},
        {"code 0 is a solid line",
         [] { TKMOVE(100, 100); TKDSHS(150, 100, 0); },
         {"move 100 100", "move 100 100", "draw 150 100"}},
        {"a negative code moves invisibly",
         [] { TKMOVE(100, 100); TKDSHS(150, 100, -1); TKDSHL(160, 100); },
         {"move 100 100", "move 100 100", "move 150 100", "move 160 100"}},
        {"one element: solid after the build, then alternating",
         [] { TKMOVE(0, 0); TKDSHS(10, 0, 5); TKDSHL(20, 0); TKDSHL(30, 0); },
         {"move 0 0", "move 0 0", "draw 10 0", "move 20 0", "draw 30 0"}},
        {"a new code rebuilds the pattern from its first element",
         [] { TKMOVE(0, 0); TKDSHS(7, 0, 1); TKDSHS(17, 0, 3); },
         {"move 0 0", "move 0 0", "draw 4 0", "move 7 0", "draw 16 0", "move 17 0"}},
        {"a segment that does not start where the last ended restarts the pattern",
         [] { TKMOVE(0, 0); TKDSHS(7, 0, 1); TKMOVE(0, 50); TKDSHS(7, 50, 1); },
         {"move 0 0", "move 0 0", "draw 4 0", "move 7 0", "move 0 50", "move 0 50", "draw 4 50", "move 7 50"}},
    };
    expectDrawn(drawings);
}

// Codes 1 to 4 are short names, so dashCode() does not return the code that was passed: 2 reads
// back as 31212.
TEST_F(TerminalTest, NamedPatternsAreStoredAsTheirDigits) {
    const int32_t expected[] = {12, 31212, 32, 52};
    for (int32_t code = 1; code <= 4; ++code) {
        TKDSHS(TK.cursorX() + 20, TK.cursorY(), code);
        EXPECT_EQ(TK.dashCode(), expected[code - 1]) << code;
    }
}

TEST_F(TerminalTest, RestoringTheStateRestoresThePenAndMode) {
    const struct {
        void (*enter)();
        int32_t mode;
    } cases[] = {{[] { TKPNTS(40, 50); }, kPointMode},
                 {[] { TKDRAW(40, 50); }, kVectorMode},
                 {[] { TKDSHS(40, 50, 2); }, kVectorMode},
                 {[] { TKINCM(); }, kAlphaMode}};
    for (const auto& c : cases) {
        INITT(120);
        c.enter();
        // The position is taken from the record and not from the calls above, since TKINCM is
        // given none.
        const int32_t x = TK.cursorX(), y = TK.cursorY();
        mark();
        // TKNEWP erases the page, which loses the pen's place on it, so the last primitive has to
        // be a move back to the cursor, in the mode held before.
        TKNEWP();
        EXPECT_EQ(modes.front(), 2);
        const platform::Primitive& last = page().primitives.back();
        EXPECT_EQ(last.mode, platform::GR_MOVE);
        EXPECT_EQ(last.x, x);
        EXPECT_EQ(last.y, y);
        EXPECT_EQ(TK.modeState(), c.mode);
    }
}

}  // namespace
}  // namespace ovt
