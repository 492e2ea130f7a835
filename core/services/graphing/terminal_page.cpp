// The start of a graph page: the terminal's start values, the erased screen,
// the framed page with the date, and the restore of the host's pen and mode
// after the state was changed behind its back.
#include <algorithm>
#include <cstdint>

#include "core/records/graphics_exchange.h"
#include "core/records/graphing_state.h"
#include "core/services/alerts/compose.h"
#include "core/services/dates/report_stamps.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/primitives.h"
#include "core/services/graphing/terminal_state.h"

namespace ovt::graphing {
namespace {

// Serves both as the cursor's starting height and as the limit to which enterAlpha lowers the text
// cursor.
constexpr int32_t kTopLine = 767;
constexpr int32_t kCellWidth = 14;
constexpr int32_t kLineSpacing = 22;
constexpr int32_t kRightMargin = 1022;

// The page's date: right-aligned at x 1010, y 740, never left of x 1.
constexpr int32_t kDateRightEnd = 1010;
constexpr int32_t kDateY = 740;

// Maps each code from 1 to 127 to the character of the same value; entry 0 is not written.
void fillCharacterTable() {
    for (int32_t code = 1; code <= 127; ++code) ASCIITC.charTable(code) = static_cast<char>(code);
}

}  // namespace
}  // namespace ovt::graphing

using ovt::ASCIIT;
using ovt::TK;

// Starts the terminal from nothing, discarding earlier modes, margins and windows. The raster step
// is set here and not in TKRSET, so TKCELL reports 0 by 0 until this has run.
void INITT(const int32_t& n) {
    TK.integer(20) = 0;
    TK.integer(28) = 0;
    TK.keyboardCodesLeft() = 0;
    TK.initArgument() = n;
    TK.rasterStep() = 1;
    TK.integer(41) = 1;
    TK.integer(59) = 1;
    TK.integer(60) = 1;
    // The vector flag and the dash engine keep memory that TKRSET does not reset, so they are
    // cleared separately.
    ovt::graphing::resetVectorMemory();
    ovt::graphing::resetDashEngine();
    ovt::graphing::fillCharacterTable();
    // The host is opened before TKRSET because that routine ends with a move sent to it.
    ovt::graphing::sendSignal(ovt::platform::GR_OPEN);
    ovt::graphing::sendSignal(ovt::platform::GR_RESET);
    TKRSET();
    // The erase comes last since it relies on the mode, left margin and top line that TKRSET has
    // just set.
    TKERAS();
}

void TKRSET() {
    using namespace ovt::graphing;
    // The host's screen extents, kept as they came; the terminal works on
    // its own fixed screen.
    TK.integer(21) = ASCIIT.GRXMAX;
    TK.integer(22) = ASCIIT.GRYMAX;
    TK.virtualXMin() = 0.0f;
    TK.virtualYMin() = 0.0f;
    // The virtual window gets the same extents as the screen and the scales are 1, so one virtual
    // unit equals one raster unit until a window is set.
    TK.virtualXMax() = static_cast<float>(ovt::platform::kScreenXMax);
    TK.virtualYMax() = static_cast<float>(ovt::platform::kScreenYMax);
    TK.rotationCos() = 1.0f;
    TK.rotationSin() = 0.0f;
    TK.relativeScale() = 1.0f;
    TK.xScale() = 1.0f;
    TK.yScale() = 1.0f;
    TK.logCode() = 0.0f;
    TK.integer(20) = 0;
    TK.integer(28) = 0;
    TK.topLine() = kTopLine;
    TK.modeState() = ovt::kAlphaMode;
    TK.cellWidth() = kCellWidth;
    TK.lineSpacing() = kLineSpacing;
    TK.integer(36) = 10;
    TK.integer(37) = 1;
    TK.leftMargin() = 0;
    TK.rightMargin() = kRightMargin;
    TK.integer(41) = 1;
    TK.integer(42) = 0;
    TK.integer(43) = 0;
    TK.cursorX() = 0;
    TK.cursorY() = kTopLine;
    TK.screenXMin() = 0;
    TK.screenYMin() = 0;
    TK.screenXMax() = ovt::platform::kScreenXMax;
    TK.screenYMax() = ovt::platform::kScreenYMax;
    TK.kind() = ovt::kLinear;
    TK.keyboardCodesLeft() = 0;
    TK.integer(59) = 1;
    TK.integer(60) = 1;
    // The assignments above change only the record; this move brings the host's pen to the same
    // place. It leaves vector mode on, so TKALFA has to follow.
    TKMOVE(0, kTopLine);
    TKALFA();
}

void TKERAS() {
    if (TK.modeState() != ovt::kAlphaMode) TKALFA();
    ovt::graphing::sendSignal(ovt::platform::GR_ERASE);
    // Without a margin only the recorded cursor is reset and no move is sent. With one, TKMOVE
    // sends the position and switches to vector mode, hence the return to alpha.
    if (TK.leftMargin() == 0) {
        TK.cursorX() = 0;
        TK.cursorY() = TK.topLine();
    } else {
        TKMOVE(TK.leftMargin(), TK.topLine());
        TKALFA();
    }
}

// Unlike TKERAS, this keeps the cursor position across the erase instead of going to the top line.
void TKNEWP() {
    ovt::graphing::sendSignal(ovt::platform::GR_ERASE);
    TKREST();
}

void TKREST() {
    // These are saved first because the calls below overwrite them: TKALFA sets the mode and may
    // lower y to the top line, and TKMOVE clears virtualInStep.
    const int32_t inStep = TK.virtualInStep();
    const int32_t mode = TK.modeState();
    const int32_t y = TK.cursorY();
    TK.penUp() = 0;
    TKALFA();
    // Uses the saved y, so a cursor at 779 returns there and not to 767; x needs no copy, as
    // TKALFA leaves it alone.
    TKMOVE(TK.cursorX(), y);
    switch (mode) {
    case ovt::kPointMode: TKPNTM(); break;
    case ovt::kVectorMode:
    case ovt::kDashMode: break;  // TKMOVE left the vector mode
    default: TKALFA(); break;
    }
    TK.virtualInStep() = inStep;
}

void TKPAGE() {
    using namespace ovt::graphing;
    // Everything set on the terminal before this call is lost, so windows and modes for the page
    // must be set afterwards.
    INITT(120);
    ovt::Chars<10> date{}, time{};
    ovt::DATTIM(date, time);
    TKBOX(1, 1, 1022, 779);
    const auto n = static_cast<int32_t>(ovt::trimmed(date.view()).size());
    // Each character takes one cell of 14, so a date of 10 characters starts at 1010 - 140 = 870.
    const int32_t x = std::max(1, kDateRightEnd - kCellWidth * n);
    char text[70];
    // The buffer is padded with blanks and has no terminating zero.
    std::fill(std::begin(text), std::end(text), ' ');
    std::copy_n(date.c, n, text);
    TKTEXT(x, kDateY, text, 0);
}

// Draws a closed path of four lines, so the corners may be given in either order. It ends in
// vector mode with the cursor back at (x1, y1).
void TKBOX(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2) {
    TKMOVE(x1, y1);
    TKDRAW(x1, y2);
    TKDRAW(x2, y2);
    TKDRAW(x2, y1);
    TKDRAW(x1, y1);
}

void TKFLSH() {
    ASCIIT.GRX = -999;
    ovt::graphing::sendSignal(ovt::platform::GR_FLUSH);
}
