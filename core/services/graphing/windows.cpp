// The virtual and screen windows, the rotation and scale of relative moves,
// clipping to the virtual window and the conversion the drawing routines use.
// The window entries share one body each (TKWIN with TKREL, TKSCR, TKRSC).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/records/graphing_state.h"
#include "core/services/graphing/graphing_routines.h"

namespace ovt::graphing {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// Shared by both window bodies; Relative has a meaning only for the virtual window.
enum class WindowEntry { Bounds, Ranges, Relative };

// TKVWIN and TKVWRG set the virtual window from (a, b, c, d); TKREL turns the
// displacement (a, b) into the point (c, d).
void virtualWindow(WindowEntry entry, float a, float b, float& c, float& d) {
    switch (entry) {
    case WindowEntry::Bounds:
    case WindowEntry::Ranges:
        TK.virtualXMin() = a;
        // As ranges, a minimum of 10 and a second value of 5 give a maximum of 15; as bounds, the
        // 5 itself is the maximum.
        TK.virtualXMax() = entry == WindowEntry::Bounds ? b : a + b;
        TK.virtualYMin() = c;
        TK.virtualYMax() = entry == WindowEntry::Bounds ? d : c + d;
        // The scales derive from the window, so they are recomputed only once all four bounds are
        // stored.
        TKXFRM();
        break;
    case WindowEntry::Relative: {
        // Brings the reference point up to date with the raster cursor when raster moves have left
        // it behind; the displacement is added to that point.
        TKVPOS();
        const float cosine = TK.rotationCos(), sine = TK.rotationSin(), scale = TK.relativeScale();
        // Rotates, then scales, then shifts. With 90 degrees, scale 2 and reference (10, 10), the
        // displacement (1, 0) gives (10, 12). Since a and b are copies, a caller may receive the
        // result in the same variables.
        c = (cosine * a - sine * b) * scale + TK.referenceX();
        d = (cosine * b + sine * a) * scale + TK.referenceY();
        break;
    }
    }
}

void screenWindow(WindowEntry entry, int32_t xmin, int32_t xsecond, int32_t ymin, int32_t ysecond) {
    const bool ranges = entry == WindowEntry::Ranges;
    TK.screenXMin() = xmin;
    TK.screenXMax() = ranges ? xmin + xsecond : xsecond;
    TK.screenYMin() = ymin;
    TK.screenYMax() = ranges ? ymin + ysecond : ysecond;
    TKXFRM();
}

enum class RelativeEntry { Rotation, Scale };

// No TKXFRM is needed: TKREL reads these values at each call, so a change acts from the next
// relative move.
void relativeMoves(RelativeEntry entry, float value) {
    if (entry == RelativeEntry::Rotation) {
        TK.rotationSin() = std::sin(value / kDegreesPerRadian);
        TK.rotationCos() = std::cos(value / kDegreesPerRadian);
    } else {
        TK.relativeScale() = value;
    }
}

struct Segment {
    float x1, y1, x2, y2;
};

// The visible part of a segment, or nothing (TK word 30 = 1).
bool clipToWindow(Segment& s) {
    const float xmin = TK.virtualXMin(), xmax = TK.virtualXMax();
    const float ymin = TK.virtualYMin(), ymax = TK.virtualYMax();
    // Both ends beyond the same edge means that no part can be visible.
    const bool trivialOut = (s.x1 < xmin && s.x2 < xmin) || (s.x1 > xmax && s.x2 > xmax) ||
                            (s.y1 < ymin && s.y2 < ymin) || (s.y1 > ymax && s.y2 > ymax);
    if (trivialOut) {
        TK.outside() = 1;
        return false;
    }
    // Segments parallel to an axis are only clamped, which keeps zero differences out of the
    // divisions below. A segment of zero length takes this branch too.
    if (s.x1 == s.x2) {
        s.y1 = std::clamp(s.y1, ymin, ymax);
        s.y2 = std::clamp(s.y2, ymin, ymax);
    } else if (s.y1 == s.y2) {
        s.x1 = std::clamp(s.x1, xmin, xmax);
        s.x2 = std::clamp(s.x2, xmin, xmax);
    } else {
        // The original start is kept because the first end is overwritten before the second is
        // computed from the same line.
        const float x0 = s.x1, y0 = s.y1;
        const float dx = s.x2 - s.x1, dy = s.y2 - s.y1;
        const auto moveInside = [&](float& x, float& y) {
            if (x < xmin || x > xmax) {
                x = x < xmin ? xmin : xmax;
                y = y0 + (x - x0) * dy / dx;
            }
            if (y < ymin || y > ymax) {
                y = y < ymin ? ymin : ymax;
                x = x0 + (y - y0) * dx / dy;
            }
        };
        moveInside(s.x1, s.y1);
        moveInside(s.x2, s.y2);
        // A line can pass a corner without touching the window. With a window of 0 to 10 in both
        // directions, (-10, 5) to (10, 25) is first moved to (0, 15), then to (-5, 10), which is
        // still outside.
        if (s.x1 < xmin || s.x1 > xmax) {
            TK.outside() = 1;
            return false;
        }
    }
    TK.outside() = 0;
    return true;
}

}  // namespace
}  // namespace ovt::graphing

using ovt::TK;
using ovt::graphing::WindowEntry;

void TKVWIN(const float& xmin, const float& xmax, const float& ymin, const float& ymax) {
    // The shared body takes its last two arguments by reference for the sake of TKREL, so copies
    // stand in for the constant arguments.
    float c = ymin, d = ymax;
    ovt::graphing::virtualWindow(WindowEntry::Bounds, xmin, xmax, c, d);
}

void TKVWRG(const float& xmin, const float& xrange, const float& ymin, const float& yrange) {
    float c = ymin, d = yrange;
    ovt::graphing::virtualWindow(WindowEntry::Ranges, xmin, xrange, c, d);
}

void TKREL(const float& dx, const float& dy, float& x, float& y) {
    ovt::graphing::virtualWindow(WindowEntry::Relative, dx, dy, x, y);
}

void TKSWIN(const int32_t& ixmin, const int32_t& ixmax, const int32_t& iymin, const int32_t& iymax) {
    ovt::graphing::screenWindow(WindowEntry::Bounds, ixmin, ixmax, iymin, iymax);
}

void TKSWRG(const int32_t& ixmin, const int32_t& ixrange, const int32_t& iymin, const int32_t& iyrange) {
    ovt::graphing::screenWindow(WindowEntry::Ranges, ixmin, ixrange, iymin, iyrange);
}

void TKROT(const float& degrees) { ovt::graphing::relativeMoves(ovt::graphing::RelativeEntry::Rotation, degrees); }

void TKSCAL(const float& scale) { ovt::graphing::relativeMoves(ovt::graphing::RelativeEntry::Scale, scale); }

void TKPOLR(const float& startAngle, const float& endAngle, const float& radiusOffset) {
    TK.kind() = ovt::kPolar;
    TK.startAngle() = startAngle;
    TK.endAngle() = endAngle;
    TK.poleRadius() = radiusOffset;
    TKXFRM();
}

// The order is x1, y1, x2, y2 in both arrays. When nothing is visible b4 stays unwritten and
// TK.outside() is 1, so callers must test that word first.
void TKCLIP(const float* a4, float* b4) {
    ovt::graphing::Segment s{a4[0], a4[1], a4[2], a4[3]};
    if (!ovt::graphing::clipToWindow(s)) return;
    b4[0] = s.x1;
    b4[1] = s.y1;
    b4[2] = s.x2;
    b4[3] = s.y2;
}

// With flag 0 the point alone is tested; otherwise the line from the reference point to (x, y) is
// clipped. When nothing is visible ix and iy are left unchanged, and the drawing routines return
// on TK.outside().
void TKV2RC(const int32_t& flag, const float& x, const float& y, int32_t& ix, int32_t& iy) {
    if (flag == 0) {
        TKINSD(x, y);
        if (TK.outside() == 0) {
            TKV2R(x, y, ix, iy);
            TK.virtualX() = x;
            TK.virtualY() = y;
        }
    } else {
        ovt::graphing::Segment s{TK.referenceX(), TK.referenceY(), x, y};
        if (ovt::graphing::clipToWindow(s)) {
            // The visible part starts elsewhere than the last visible position, so the pen is
            // first taken to the entry point. With a window from 0 to 10, a line from (-5, 5) to
            // (5, 5) moves to (0, 5) before the caller draws.
            if (s.x1 != TK.virtualX() || s.y1 != TK.virtualY()) {
                const int32_t mode = TK.modeState();
                TKVECM();
                int32_t jx = 0, jy = 0;
                TKV2R(s.x1, s.y1, jx, jy);
                TKVXY(jx, jy);
                // The caller's mode is put back, since TKDRWA and TKDASH decide by it whether to
                // set up their own mode.
                TK.modeState() = mode;
            }
            TKV2R(s.x2, s.y2, ix, iy);
            TK.virtualX() = s.x2;
            TK.virtualY() = s.y2;
        }
    }
    // The reference point takes the unclipped target even when it lies outside, so the next line
    // starts from the true end and enters the window at the right place.
    TK.referenceX() = x;
    TK.referenceY() = y;
}
