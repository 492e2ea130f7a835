// The terminal's text: single characters at the cursor with automatic line
// advance, bursts of codes, positioned texts, and the line-input helpers.
// TKCHAR, TKCHRU, TKCHRX, TKDASH, TKLOGT and TKNONG are the entries of one
// body (TKOUT).
#include <algorithm>
#include <array>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

#include "core/records/graphing_state.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/primitives.h"

namespace ovt::graphing {
namespace {

constexpr int32_t kPositionedTextLength = 70;  // TKTEXT's text field
constexpr int32_t kBurstLength = 71;           // codes of one TKASCI primitive
constexpr int32_t kInputLineLength = 70;       // a line of keyboard input

enum class OutputEntry { Character, CharacterUnchecked, CharacterAny, Dash, Logarithmic, NonNegative };

void writeCharacter(int32_t code) {
    // The mode is tested for each character, so TKALFA is called only when text follows something
    // other than text.
    if (TK.modeState() != kAlphaMode) TKALFA();
    const char character = tableCharacter(code);
    sendText(platform::GR_TEXT, TK.cursorX(), TK.cursorY(), std::string_view(&character, 1));
    TK.cursorX() = TK.cursorX() + TK.cellWidth();
    // The line break comes as soon as the cursor reaches the right margin, not when the next
    // character arrives, so the last character of a line already moves the cursor on.
    if (TK.cursorX() >= TK.rightMargin()) TKNEWL();
}

// The argument is a reference because NonNegative writes its result back into it; the other
// entries only read it.
void terminalOutput(OutputEntry entry, int32_t& argument) {
    switch (entry) {
    case OutputEntry::Character:
        // Codes outside 1 to 127 are dropped here without output or cursor movement; the other two
        // character entries pass any code on.
        if (argument >= 1 && argument <= 127) writeCharacter(argument);
        break;
    case OutputEntry::CharacterUnchecked:
    case OutputEntry::CharacterAny:
        writeCharacter(argument);
        break;
    case OutputEntry::Dash:
        // The pen is set up only on entering dash mode. A further call while in dash mode changes
        // just the code, so a chain of dashed segments is not restarted at the cursor.
        if (TK.modeState() != kDashMode) {
            TK.modeState() = kDashMode;
            TK.penUp() = 1;
            TK.lastSentX() = -1;
            TK.lastSentY() = -1;
            TKVXY(TK.cursorX(), TK.cursorY());
        }
        TK.dashCode() = argument;
        break;
    case OutputEntry::Logarithmic:
        // The kind must be set before TKXFRM runs, since that routine clears the log code under
        // the linear kind. It may also lower the code: with 3 (both directions) and a virtual X
        // minimum of 0, the code becomes 2 and only Y stays logarithmic.
        TK.kind() = kLogarithmic;
        TK.logCode() = static_cast<float>(argument);
        TKXFRM();
        break;
    case OutputEntry::NonNegative:
        if (argument < 0) argument = 0;
        break;
    }
}

// The keyboard line buffer: the codes of the last line read, up to its last
// non-blank, and the read position. TK word 58 counts the codes left.
struct KeyboardBuffer {
    std::array<int32_t, kInputLineLength> codes{};
    int32_t length = 0;
    int32_t position = 0;
};
// One buffer serves all input helpers, so a read continues in the line where the previous one
// stopped.
KeyboardBuffer keyboard;

void readKeyboardLine() {
    std::string line;
    // End of input or a failed read counts as an empty line, which the caller sees as blanks.
    if (!std::getline(std::cin, line)) line.clear();
    // Characters beyond the 70th are dropped; they do not turn up in the next read.
    line.resize(std::min<std::size_t>(line.size(), kInputLineLength));
    const auto end = line.find_last_not_of(' ');
    // "AB" followed by blanks gives length 2, and a line of blanks gives 0.
    keyboard.length = end == std::string::npos ? 0 : static_cast<int32_t>(end + 1);
    // The cast through unsigned char keeps codes above 127 positive.
    for (int32_t k = 0; k < keyboard.length; ++k) keyboard.codes[k] = static_cast<unsigned char>(line[k]);
    keyboard.position = 0;
    TK.keyboardCodesLeft() = keyboard.length;
}

// A negative count becomes an empty view; converted directly to size_t it would be a huge length.
std::string_view firstCharacters(const char* text, int32_t n) { return {text, static_cast<std::size_t>(std::max(n, 0))}; }

void writeCodesOf(std::string_view text) {
    std::array<int32_t, kTextFieldLength> codes{};
    const auto n = std::min<std::size_t>(text.size(), codes.size());
    for (std::size_t k = 0; k < n; ++k) codes[k] = static_cast<unsigned char>(text[k]);
    // TKASCI is called even for an empty text, so the switch to alpha mode and the margin check
    // still take place.
    TKASCI(static_cast<int32_t>(n), codes.data());
}

void readIntoText(int32_t n, char* text) {
    // The count is held to 0 to 72, so the caller's text needs room for up to 72 characters. No
    // terminating null is written. As a keyboard line holds at most 70 codes, a read of 72 ends in
    // at least two blanks.
    const int32_t count = n > 71 ? 72 : std::max(n, 0);
    std::array<int32_t, kTextFieldLength> codes{};
    TKINBF(count, codes.data());
    for (int32_t k = 0; k < count; ++k) text[k] = static_cast<char>(codes[k]);
}

}  // namespace
}  // namespace ovt::graphing

using ovt::TK;
using ovt::graphing::OutputEntry;
using ovt::graphing::terminalOutput;

namespace {

// The entries that take their argument as a value.
void output(OutputEntry entry, int32_t value) { terminalOutput(entry, value); }

}  // namespace

void TKCHAR(const int32_t& code) { output(OutputEntry::Character, code); }
void TKCHRU(const int32_t& code) { output(OutputEntry::CharacterUnchecked, code); }
void TKCHRX(const int32_t& code) { output(OutputEntry::CharacterAny, code); }
void TKDASH(const int32_t& code) { output(OutputEntry::Dash, code); }
void TKLOGT(const int32_t& code) { output(OutputEntry::Logarithmic, code); }
// Passes the caller's own variable, which is how a negative value comes back as 0.
void TKNONG(int32_t& i) { terminalOutput(OutputEntry::NonNegative, i); }

// Reads exactly 70 characters whatever they contain, so the caller must supply a full blank-padded
// field. Trailing blanks are cut and an all-blank field sends nothing. Neither the text cursor nor
// the mode is changed here.
void TKTEXT(const int32_t& x, const int32_t& y, const char* text70, const int32_t& vertical) {
    const std::string_view text(text70, ovt::graphing::kPositionedTextLength);
    const auto end = text.find_last_not_of(' ');
    if (end == std::string_view::npos) return;
    ovt::graphing::sendText(vertical != 0 ? ovt::platform::GR_VTEXT : ovt::platform::GR_TEXT, x, y,
                            text.substr(0, end + 1));
}

void TKASCI(const int32_t& n, const int32_t* codes) {
    using namespace ovt::graphing;
    if (TK.modeState() != ovt::kAlphaMode) TKALFA();
    // A cursor outside the margins is brought back before the first burst, even when n is 0. A
    // cursor exactly on the right margin is left where it is.
    if (TK.cursorX() < TK.leftMargin()) {
        TKNEWL();
    } else if (TK.cursorX() > TK.rightMargin()) {
        TK.cursorX() = TK.leftMargin();
        TK.cursorY() = TK.cursorY() - TK.lineSpacing();
        if (TK.cursorY() < 0) TK.cursorY() = TK.topLine();
    }
    int32_t done = 0;
    while (done < n) {
        // A full line goes on at the left margin one line down, as TKCHAR does.
        if (done > 0 && TK.cursorX() >= TK.rightMargin()) TKNEWL();
        // Counts the cells that start before the right margin, rounding up, which matches the
        // break rule of TKCHAR. With 100 units left and cells 14 wide this is 113 / 14 = 8, the
        // eighth starting at 98. The cell width must be positive.
        const int32_t fit = (TK.rightMargin() - TK.cursorX() + TK.cellWidth() - 1) / TK.cellWidth();
        // At least one code is taken even when nothing fits, so the loop always advances; the
        // upper limit is the size of the burst array.
        const int32_t k = std::min(std::clamp(fit, 1, kBurstLength), n - done);
        std::array<char, kBurstLength> burst{};
        for (int32_t i = 0; i < k; ++i) burst[i] = tableCharacter(codes[done + i]);
        sendText(ovt::platform::GR_TEXT, TK.cursorX(), TK.cursorY(), std::string_view(burst.data(), k));
        // Held at the margin so that a full line is recognised by the next pass: 8 cells of 14
        // would reach 112, but the cursor stops at 100.
        TK.cursorX() = std::min<int32_t>(TK.cursorX() + k * TK.cellWidth(), TK.rightMargin());
        done += k;
    }
}

void TKNEWL() {
    // The carriage return goes first because TKLF passes the cursor X, as it then stands, on to
    // TKMOVE.
    TKCRET();
    TKLF();
}

void TKLF() {
    TK.cursorY() = TK.cursorY() - TK.lineSpacing();
    // Below the bottom of the screen the text starts again at the top line: a cursor at 10 with a
    // spacing of 22 would reach -12.
    if (TK.cursorY() < 0) TK.cursorY() = TK.topLine();
    TKMOVE(TK.cursorX(), TK.cursorY());
    // Tested after the move, so that a mode left by TKMOVE is caught as well.
    if (TK.modeState() != ovt::kAlphaMode) TKALFA();
}

// Unlike TKASCI, a count of zero or less does nothing at all, not even the mode switch or the
// margin check.
void TKASC0(const int32_t& n, const int32_t* codes) {
    if (n > 0) TKASCI(n, codes);
}

void AGASC0(const int32_t& n, const int32_t* codes) { TKASC0(n, codes); }

void TKOTXT(const int32_t& n, const char* text) {
    ovt::graphing::writeCodesOf(ovt::graphing::firstCharacters(text, std::min(n, ovt::graphing::kTextFieldLength)));
}

// The count is ignored: the full field of 70 characters is read and its trailing blanks decide the
// length. TKOTXT, by contrast, keeps trailing blanks.
void TKOTRM(const int32_t& /*n*/, const char* text70) {
    std::string_view text(text70, ovt::graphing::kPositionedTextLength);
    const auto end = text.find_last_not_of(' ');
    ovt::graphing::writeCodesOf(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
}

void TKINBF(const int32_t& n, int32_t* codes) {
    using ovt::graphing::keyboard;
    if (n <= 0) return;
    // A new line is read only when the last one is used up. After "ABCDE", two reads of 3 give
    // "ABC" and then "DE" with a blank; the third read fetches a new line.
    if (TK.keyboardCodesLeft() <= 0) ovt::graphing::readKeyboardLine();
    for (int32_t k = 0; k < n; ++k) {
        if (keyboard.position < keyboard.length) {
            codes[k] = keyboard.codes[keyboard.position++];
        } else {
            // A short line is filled up with blanks instead of waiting for more input.
            codes[k] = ' ';
        }
    }
    TK.keyboardCodesLeft() = keyboard.length - keyboard.position;
}

void TKIN1(int32_t& code) { TKINBF(1, &code); }

void TKINTX(const int32_t& n, char* text) { ovt::graphing::readIntoText(n, text); }

void TKINTB(const int32_t& n, char* text) {
    // The whole field is blanked first, so a read of 5 leaves characters 6 to 70 blank; TKINTX
    // leaves the rest of the text untouched.
    std::fill_n(text, ovt::graphing::kPositionedTextLength, ' ');
    ovt::graphing::readIntoText(n, text);
}
