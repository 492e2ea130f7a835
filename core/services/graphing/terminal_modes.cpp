// The terminal's modes (one body, TKMODE, behind ten entries) and its vector
// primitives (one body, TKVEC, behind TKVXY, TKPNT and TKCELL), with the
// raster moves, lines and points built on them.
#include <cstdint>

#include "core/records/graphing_state.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/primitives.h"
#include "core/services/graphing/terminal_state.h"

namespace ovt::graphing {
namespace {

// One value for each public entry at the end of the file. Back and Backspace share a branch in
// terminalMode, as do Alpha and AlphaAgain.
enum class ModeEntry {
    Back = 0,
    PointMode = 1,
    Alpha = 2,
    CarriageReturn = 3,
    Bell = 4,
    Linear = 5,
    Backspace = 6,
    Incremental = 7,
    VectorPenUp = 8,
    AlphaAgain = 9,
};

// Screen coordinates start at 0, so -1 matches no point on the screen and the next vector there
// cannot be dropped as a repeat.
void forgetLastSent() {
    TK.lastSentX() = -1;
    TK.lastSentY() = -1;
}

// Text may not start above the top line, so a cursor left higher by drawing is lowered: with a top
// line of 767, y 779 becomes 767. Only the state changes here; no move is sent to the host.
void enterAlpha() {
    TK.modeState() = kAlphaMode;
    if (TK.cursorY() > TK.topLine()) TK.cursorY() = TK.topLine();
}

// Text leaves a special mode: back to alpha when the state is not alpha.
void leaveSpecialMode() {
    if (TK.modeState() != kAlphaMode) enterAlpha();
}

// Sends the move directly instead of through TKVXY, so the pen flag and the last sent point are
// not touched here.
void moveCursorTo(int32_t x) {
    TK.cursorX() = x;
    sendPrimitive(platform::GR_MOVE, TK.cursorX(), TK.cursorY());
}

void terminalMode(ModeEntry entry) {
    switch (entry) {
    case ModeEntry::PointMode:
        forgetLastSent();
        TK.modeState() = kPointMode;
        break;
    case ModeEntry::Alpha:
    case ModeEntry::AlphaAgain:
        enterAlpha();
        break;
    case ModeEntry::CarriageReturn:
        // This must come before the move, since entering alpha may lower the cursor's y, which
        // moveCursorTo then sends.
        leaveSpecialMode();
        moveCursorTo(0);
        break;
    case ModeEntry::Bell:
        sendSignal(platform::GR_BELL);
        break;
    case ModeEntry::Linear:
        TK.kind() = kLinear;
        TKXFRM();
        break;
    case ModeEntry::Back:
    case ModeEntry::Backspace: {
        leaveSpecialMode();
        int32_t x = TK.cursorX() - TK.cellWidth();
        // Backing over the left edge wraps to the right: from x 5 with a cell width of 14, the -9
        // becomes screenXMax - 9 on the same line.
        if (x < 0) x += TK.screenXMax();
        moveCursorTo(x);
        break;
    }
    case ModeEntry::Incremental:
        TK.modeState() = kIncrementalMode;
        TK.virtualInStep() = 0;
        break;
    case ModeEntry::VectorPenUp:
        // The last sent point is forgotten only on entry from another mode. When vector mode is
        // already on, the call merely raises the pen, so the next vector is a move.
        if (TK.modeState() != kVectorMode) {
            forgetLastSent();
            TK.modeState() = kVectorMode;
        }
        TK.penUp() = 1;
        break;
    }
}

enum class VectorEntry { Vector, Point, Cell };

// Whether the last vector TKVXY sent was a draw.
bool lastVectorWasDraw = false;

// For Vector and Point, x and y are input; for Cell they receive the result. That is why TKVXY and
// TKPNT pass local copies of their const arguments.
void terminalVector(VectorEntry entry, int32_t& x, int32_t& y) {
    switch (entry) {
    case VectorEntry::Vector: {
        // Only a draw that repeats a draw is skipped. After TKMOVE(5, 5), a first TKDRAW(5, 5) is
        // still sent because the last vector was a move; a second one is not.
        const bool repeatsLastDraw =
            x == TK.lastSentX() && y == TK.lastSentY() && TK.penUp() == 0 && lastVectorWasDraw;
        if (!repeatsLastDraw) {
            const bool draw = TK.penUp() != 1;
            sendPrimitive(draw ? platform::GR_DRAW : platform::GR_MOVE, x, y);
            TK.lastSentX() = x;
            TK.lastSentY() = y;
            lastVectorWasDraw = draw;
            // A raised pen lasts for one vector: the move lowers it, so the vectors that follow
            // draw.
            TK.penUp() = 0;
        }
        // The cursor is updated even when nothing was sent, because relative moves and text start
        // from it.
        TK.cursorX() = x;
        TK.cursorY() = y;
        break;
    }
    case VectorEntry::Point:
        sendPrimitive(platform::GR_POINT, x, y);
        TK.lastSentX() = x;
        TK.lastSentY() = y;
        TK.penUp() = 0;
        break;
    case VectorEntry::Cell: {
        // Before INITT the raster step is 0: no terminal, no cell.
        const int32_t r = TK.rasterStep();
        // Adding half a step rounds to the nearest whole number of raster steps: a width of 14 at
        // step 4 gives (2 + 14) / 4 = 4, at step 1 it gives 14.
        x = r == 0 ? 0 : (r / 2 + TK.cellWidth()) / r;
        y = r == 0 ? 0 : (r / 2 + TK.lineSpacing()) / r;
        break;
    }
    }
}

}  // namespace

// The flag lives outside the TK record, so resetting TK does not clear it; INITT calls this for a
// fresh start.
void resetVectorMemory() { lastVectorWasDraw = false; }

}  // namespace ovt::graphing

using ovt::TK;
using ovt::graphing::ModeEntry;
using ovt::graphing::terminalMode;
using ovt::graphing::terminalVector;
using ovt::graphing::VectorEntry;

void TKBACK() { terminalMode(ModeEntry::Back); }
void TKPNTM() { terminalMode(ModeEntry::PointMode); }
void TKALFA() { terminalMode(ModeEntry::Alpha); }
void TKCRET() { terminalMode(ModeEntry::CarriageReturn); }
void TKBELL() { terminalMode(ModeEntry::Bell); }
void TKLINR() { terminalMode(ModeEntry::Linear); }
void TKBKSP() { terminalMode(ModeEntry::Backspace); }
void TKINCM() { terminalMode(ModeEntry::Incremental); }
void TKVECM() { terminalMode(ModeEntry::VectorPenUp); }
void TKANMD() { terminalMode(ModeEntry::AlphaAgain); }

void TKVXY(const int32_t& x, const int32_t& y) {
    int32_t ix = x, iy = y;
    terminalVector(VectorEntry::Vector, ix, iy);
}

void TKPNT(const int32_t& x, const int32_t& y) {
    int32_t ix = x, iy = y;
    terminalVector(VectorEntry::Point, ix, iy);
}

void TKCELL(int32_t& width, int32_t& height) { terminalVector(VectorEntry::Cell, width, height); }

void TKMOVE(const int32_t& x, const int32_t& y) {
    // Raising the pen first is what turns the following TKVXY into a move rather than a line.
    TKVECM();
    TKVXY(x, y);
    TK.virtualInStep() = 0;
}

void TKDRAW(const int32_t& x, const int32_t& y) {
    if (TK.modeState() != ovt::kVectorMode) TKVECM();
    // With the pen up, the first vector would be only a move and the line would be lost. Sending
    // the cursor position first uses up that move and lowers the pen, so from alpha mode at (0,
    // 767) TKDRAW(100, 767) sends a move to (0, 767) and then the draw.
    if (TK.penUp() == 1) TKVXY(TK.cursorX(), TK.cursorY());
    TKVXY(x, y);
    TK.virtualInStep() = 0;
}

void TKMOVS(const int32_t& dx, const int32_t& dy) { TKMOVE(TK.cursorX() + dx, TK.cursorY() + dy); }

void TKDRWS(const int32_t& dx, const int32_t& dy) { TKDRAW(TK.cursorX() + dx, TK.cursorY() + dy); }

void TKPNTS(const int32_t& x, const int32_t& y) {
    // Point mode is entered only when it is not already on, since each entry forgets the last sent
    // point.
    if (TK.modeState() != ovt::kPointMode) TKPNTM();
    TKPNT(x, y);
    TK.virtualInStep() = 0;
}

void TKPNRS(const int32_t& dx, const int32_t& dy) { TKPNTS(TK.cursorX() + dx, TK.cursorY() + dy); }
