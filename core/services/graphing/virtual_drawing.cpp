// Moves, lines, points and dashed lines in virtual coordinates, absolute and
// relative, on top of the raster routines; lines are clipped to the virtual
// window, and under the polar kind split into short pieces so that they
// follow the arcs. Also the save and restore of the whole terminal state.
#include <cmath>
#include <cstdint>

#include "core/records/graphing_state.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/integer_part.h"

namespace ovt::graphing {
namespace {

constexpr float kPolarStepRaster = 5.0f;

// The line from the reference point to (x, y) by `drawTo`, split under the
// polar kind into steps of 5 raster units of angle.
template <typename DrawTo>
void polarLine(float x, float y, DrawTo drawTo) {
    TKVPOS();
    if (TK.kind() == kPolar) {
        const float x0 = TK.referenceX(), y0 = TK.referenceY();
        const float dx = x - x0, dy = y - y0;
        const float step = std::copysign(kPolarStepRaster / TK.yScale(), dy);
        if (std::fabs(step) <= std::fabs(0.75f * dy)) {
            float yy = y0;
            for (int32_t n = integerPart(dy / step + 0.9999f); n >= 2; --n) {
                yy += step;
                drawTo(x0 + (yy - y0) * dx / dy, yy);
            }
        }
    }
    drawTo(x, y);
}

// The relative forms: the displacement turned into a point by TKREL.
template <typename Absolute>
void relative(float dx, float dy, Absolute absolute) {
    float x = 0.0f, y = 0.0f;
    TKREL(dx, dy, x, y);
    absolute(x, y);
}

}  // namespace
}  // namespace ovt::graphing

using ovt::TK;
using ovt::graphing::relative;

void TKMOVA(const float& x, const float& y) {
    TKVPOS();
    int32_t ix = 0, iy = 0;
    TKV2RC(0, x, y, ix, iy);
    if (TK.outside() != 0) return;
    TKVECM();
    TKVXY(ix, iy);
}

void TKDRWA(const float& x, const float& y) {
    TKVPOS();
    int32_t ix = 0, iy = 0;
    TKV2RC(1, x, y, ix, iy);
    if (TK.outside() != 0) return;
    if (TK.modeState() != ovt::kVectorMode) TKVECM();
    if (TK.penUp() == 1) TKVXY(TK.cursorX(), TK.cursorY());
    TKVXY(ix, iy);
}

void TKPNTA(const float& x, const float& y) {
    TKVPOS();
    int32_t ix = 0, iy = 0;
    TKV2RC(0, x, y, ix, iy);
    if (TK.outside() != 0) return;
    if (TK.modeState() != ovt::kPointMode) TKPNTM();
    TKPNT(ix, iy);
}

void TKDSHA(const float& x, const float& y, const int32_t& code) {
    TKVPOS();
    int32_t ix = 0, iy = 0;
    TKV2RC(1, x, y, ix, iy);
    if (TK.outside() != 0) return;
    TKDASH(code);
    TKDSHL(ix, iy);
}

void TKDRWP(const float& x, const float& y) {
    ovt::graphing::polarLine(x, y, [](float px, float py) { TKDRWA(px, py); });
}

void TKDSHP(const float& x, const float& y, const int32_t& code) {
    ovt::graphing::polarLine(x, y, [&code](float px, float py) { TKDSHA(px, py, code); });
}

void TKMOVR(const float& dx, const float& dy) { relative(dx, dy, [](float x, float y) { TKMOVA(x, y); }); }
void TKDRWR(const float& dx, const float& dy) { relative(dx, dy, [](float x, float y) { TKDRWA(x, y); }); }
void TKPNTR(const float& dx, const float& dy) { relative(dx, dy, [](float x, float y) { TKPNTA(x, y); }); }
void TKDSHR(const float& dx, const float& dy, const int32_t& code) {
    relative(dx, dy, [&code](float x, float y) { TKDSHA(x, y, code); });
}
void TKDRPR(const float& dx, const float& dy) { relative(dx, dy, [](float x, float y) { TKDRWP(x, y); }); }
void TKDSPR(const float& dx, const float& dy, const int32_t& code) {
    relative(dx, dy, [&code](float x, float y) { TKDSHP(x, y, code); });
}

void TKSAVE(float* words60) {
    for (int k = 1; k <= ovt::TkRecord::kLastReal; ++k) words60[k - 1] = TK.real(k);
    for (int k = ovt::TkRecord::kLastReal + 1; k <= ovt::TkRecord::kLastWord; ++k) {
        words60[k - 1] = static_cast<float>(TK.integer(k).get());
    }
}

void TKLOAD(const float* words60) {
    for (int k = 1; k <= ovt::TkRecord::kLastReal; ++k) TK.real(k) = words60[k - 1];
    for (int k = ovt::TkRecord::kLastReal + 1; k <= ovt::TkRecord::kLastWord; ++k) {
        TK.integer(k) = ovt::integerPart(words60[k - 1]);
    }
    TKREST();
}
