// Dashed lines. A pattern code is a list of decimal digits, each one element
// of the pattern: 1 dash 5, 2 gap 5, 3 dash 10, 4 gap 10, 5 dash 25, 6 gap 25,
// 7 dash 50, 8 gap 50, 9 a pen lift (a gap of length 0); zeros are skipped.
// Codes 1-4 name the patterns 12, 31212, 32 and 52. The engine carries the
// rest of an element from one segment into the next, so a polyline drawn
// segment by segment keeps its rhythm.
#include <array>
#include <cmath>
#include <cstdint>

#include "core/records/graphing_state.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/terminal_state.h"
#include "core/services/integer_part.h"

namespace ovt::graphing {
namespace {

constexpr std::array<int32_t, 4> kNamedPatterns{12, 31212, 32, 52};
constexpr std::array<float, 10> kDigitLength{0, 5, -5, 10, -10, 25, -25, 50, -50, 0};
constexpr float kElementTolerance = 1.5f;  // a rest this short starts the next element
constexpr int kMostElements = 10;

struct DashEngine {
    std::array<float, kMostElements> elements{};
    int count = 0;
    int index = 0;          // current element, 1-based; 0 before the first
    float left = 0.0f;      // what is left of the current element
    int32_t builtFrom = -1;
    int32_t endX = -1;      // raster end of the last dashed segment
    int32_t endY = -1;
    bool oneElementSolid = true;  // one-element patterns alternate solid and invisible
};
DashEngine dash;

void restartPattern() {
    dash.index = 0;
    dash.left = 0.0f;
}

void buildPattern(int32_t code) {
    std::array<int32_t, kMostElements> digits{};
    int n = 0;
    for (int32_t rest = code; rest > 0 && n < kMostElements; rest /= 10) {
        if (rest % 10 != 0) digits[n++] = rest % 10;
    }
    dash.count = n;
    for (int i = 0; i < n; ++i) dash.elements[i] = kDigitLength[digits[n - 1 - i]];
    // With a pattern starting with a dash, each dash before a gap is one unit
    // shorter and that gap one unit longer.
    for (int i = 0; i + 1 < n; ++i) {
        const bool signChanges = dash.elements[i] * dash.elements[i + 1] <= 0.0f;
        const bool signOfFirst = dash.elements[i] * dash.elements[0] >= 0.0f;
        if (signChanges && signOfFirst) {
            dash.elements[i] -= 1.0f;
            dash.elements[i + 1] -= 1.0f;
        }
    }
    dash.builtFrom = code;
    dash.oneElementSolid = true;
    restartPattern();
}

void nextElement() {
    dash.index = dash.index % dash.count + 1;
    dash.left = std::fabs(dash.elements[dash.index - 1]);
}

bool currentIsGap() { return dash.elements[dash.index - 1] <= 0.0f; }

void drawPattern(int32_t x, int32_t y) {
    if (TK.cursorX() != dash.endX || TK.cursorY() != dash.endY) restartPattern();
    const float x0 = static_cast<float>(TK.cursorX());
    const float y0 = static_cast<float>(TK.cursorY());
    const float dx = static_cast<float>(x) - x0;
    const float dy = static_cast<float>(y) - y0;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (dash.left <= kElementTolerance) nextElement();
    float done = 0.0f;
    while (dash.left < length - done) {
        // A segment longer than a real can step through ends in one piece.
        if (dash.left > 0.0f && done + dash.left <= done) break;
        done += dash.left;
        if (currentIsGap()) TK.penUp() = 1;
        TKVXY(integerPart(x0 + dx * done / length), integerPart(y0 + dy * done / length));
        nextElement();
    }
    dash.left -= length - done;
    if (currentIsGap()) TK.penUp() = 1;
    TKVXY(x, y);
    dash.endX = x;
    dash.endY = y;
}

}  // namespace

void resetDashEngine() { dash = DashEngine{}; }

}  // namespace ovt::graphing

using ovt::TK;

void TKDSHL(const int32_t& x, const int32_t& y) {
    using namespace ovt::graphing;
    int32_t code = TK.dashCode();
    if (code == 0) {
        TKVXY(x, y);
        return;
    }
    if (code < 0) {
        TK.penUp() = 1;
        TKVXY(x, y);
        return;
    }
    if (code <= 4) {
        code = kNamedPatterns[code - 1];
        TK.dashCode() = code;
    }
    if (code != dash.builtFrom) buildPattern(code);
    if (dash.count == 1) {
        if (!dash.oneElementSolid) TK.penUp() = 1;
        dash.oneElementSolid = !dash.oneElementSolid;
        TKVXY(x, y);
        return;
    }
    drawPattern(x, y);
}

void TKDSHS(const int32_t& x, const int32_t& y, const int32_t& code) {
    TKDASH(code);
    TKDSHL(x, y);
    TK.virtualInStep() = 0;
}

void TKDSRS(const int32_t& dx, const int32_t& dy, const int32_t& code) {
    TKDSHS(TK.cursorX() + dx, TK.cursorY() + dy, code);
}
