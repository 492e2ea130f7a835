/*
 * Turns a window code and size into one resistance and one solar heat gain coefficient. Both
 * routes, WINPAR for table codes and DEFUWD for user windows, get their area shares from
 * windowAreaFractions, weight the heat flow of frame, edge and centre by them, and invert the sum.
 * A result object starts with the invalid values and is overwritten only once the lookups succeed,
 * so an early return reports an unusable window. DEFUWD also changes shared data: it repairs user
 * codes and raises very small values in CALDAT.
 */
#include "core/codes/window_values.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/codes/code_alphabet.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/parm.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/length_constants.h"

namespace ovt {
namespace {

constexpr int32_t kNoAreaMessage = 1064;
// Both areas are in square millimetres: anything below the first is replaced by the second before
// it is used as a divisor.
constexpr float kLeastArea = 0.0001f;
constexpr float kStandInArea = 0.001f;
// Width of the edge-of-glass band along each side, mm.
constexpr float kEdgeBand = 127.0f;
// Thickness of the unit above which it counts as a triple-type unit, mm.
constexpr float kTripleTypeThickness = 26.0f;
// Share of the frame's absorbed solar gain that reaches the room, per unit U.
constexpr float kFrameSolarFactor = 0.0135f;
constexpr float kRPerRsi = 5.678263f;
constexpr int32_t kMaxUserWindows = 32;

// Decides how many frame members and edge bands windowAreaFractions takes off the longer side.
bool oneSash(int32_t type) { return type < 3 || type == 6; }

struct WindowDigits {
    int32_t G, A, B, S, T, F;
};

// The table indices of a code; false when a character is not a code digit.
bool windowDigits(std::string_view code, WindowDigits& d) {
    int32_t v[6];
    for (std::size_t k = 0; k < 6; ++k) {
        // A code shorter than six characters fails here like one with a bad character; characters
        // after the sixth are ignored.
        v[k] = k < code.size() ? digitValue(code[k]) : -1;
        if (v[k] < 0) return false;
    }
    d = {v[0], v[1] + 1, v[2] + 1, v[3] + 1, v[4] + 1, v[5] + 1};
    return true;
}

// Only upper limits need a test, as windowDigits has refused negative values and added 1 to all
// but G. WINPAR handles G of 0 before it calls this.
bool withinTables(const WindowDigits& d) {
    return d.G <= 8 && d.A <= 12 && d.B <= 7 && d.S <= 4 && d.T <= 7 && d.F <= 7;
}

// Mixes two neighbouring table rows by spacer. With f1 = 2 and f2 = 3, spacer 1 gives 2, spacer 2
// gives 2.5, spacer 3 gives 3 and spacer 4 gives 0.3 + 2.55 = 2.85. The gap picks rows 1 and 2 up
// to 26 mm, and rows 3 and 4 above.
float frameU(const WindowDigits& d, float gap) {
    const int32_t first = gap <= kTripleTypeThickness ? 1 : 3;
    const float f1 = PARM.frameU(first, d.F, d.T);
    const float f2 = PARM.frameU(first + 1, d.F, d.T);
    switch (d.S) {
    case 1: return f1;
    case 2: return (f1 + f2) / 2.0f;
    case 3: return f2;
    default: return 0.15f * f1 + 0.85f * f2;
    }
}

// The code must be six writable characters. Each NUL is overwritten before its message is shown,
// so a later call with the same code finds nothing to report.
void replaceNul(char* code, std::string_view what) {
    for (int32_t k = 0; k < 6; ++k) {
        if (code[k] != '\0') continue;
        code[k] = ' ';
        COREMB(composeLine("(a/a,i3)", {"Program ERROR/BUG", what, k + 1}));
    }
}

int32_t findUserWindow(std::string_view code) {
    const int32_t count = std::clamp<int32_t>(CALDAT.UWNUM, 0, kMaxUserWindows);
    for (int32_t i = 1; i <= count; ++i) {
        // The stored code is repaired before the comparison, because the code being sought has had
        // its own NULs turned into blanks and would otherwise not match.
        replaceNul(CALDATC.UWCOD(i).c, " : User defined window code#  has a NULL in position");
        if (CALDATC.UWCOD(i).view() == code) return i;
    }
    return 0;
}

void reportUnknownUserWindow(std::string_view code, float width, float height) {
    const int32_t count = std::clamp<int32_t>(CALDAT.UWNUM, 0, kMaxUserWindows);
    COREMB(composeLine("(a,a,i4,2f10.3)", {"DEFUWD code NOT found ?\?=", code, count, width, height}));
    std::string line = " DEFUWD user window codes:";
    for (int32_t i = 1; i <= count; ++i) line += " " + std::string(CALDATC.UWCOD(i).view());
    ROUTSTR(line);
}

}  // namespace

AreaFractions windowAreaFractions(int32_t type, float width, float height, float frameWidth) {
    float area = width * height;
    const float d = 2.0f * frameWidth;
    float glazedArea = 0.0f;
    float centreArea = 0.0f;
    if (oneSash(type)) {
        // The frame width comes off both sides. kEdgeBand comes off once per dimension, so it
        // covers two opposite edges, 63.5 mm each. A 1000 by 1000 window with a 50 mm frame has
        // 900 x 900 glazed and 773 x 773 centre: shares of 0.19 frame, about 0.598 centre and
        // 0.212 edge.
        glazedArea = std::max(height - d, 0.0f) * std::max(width - d, 0.0f);
        centreArea = std::max(height - d - kEdgeBand, 0.0f) * std::max(width - d - kEdgeBand, 0.0f);
    } else {
        // The sashes stand side by side along the longer side, so that side loses three frame
        // widths and two pairs of edge bands, while the shorter loses two widths and one pair.
        if (width < height) std::swap(width, height);
        glazedArea = std::max(height - d, 0.0f) * std::max(width - d - frameWidth, 0.0f);
        centreArea = std::max(height - d - kEdgeBand, 0.0f) * std::max(width - d - frameWidth - 2.0f * kEdgeBand, 0.0f);
    }
    const float frameArea = area - glazedArea;
    if (area < kLeastArea) {
        COREMB(composeLine(messageText(kNoAreaMessage), {type, width, height}));
        area = kStandInArea;
    }
    AreaFractions f;
    f.frame = frameArea / area;
    f.centre = centreArea / area;
    f.edge = std::clamp(1.0f - f.frame - f.centre, 0.0f, 1.0f);
    return f;
}

WindowValues WINPAR(std::string_view code, float width, float height, bool horizontal) {
    WindowValues out;
    WindowDigits d{};
    if (!windowDigits(code, d)) {
        // A code starting with '0' is a user code and gets the invalid values without a diagnostic
        // line.
        if (!code.empty() && code[0] != '0') ROUTSTR(composeLine("(a,a)", {" WINPAR invalid window code: ", code}));
        return out;
    }
    // Must come before the table reads, where G is used as an index that starts at 1.
    if (d.G < 1) return out;
    if (!withinTables(d)) {
        ROUTSTR(composeLine("(a,a)", {" WINPAR window code outside the window tables: ", code}));
        return out;
    }
    // The horizontal values follow the seven vertical ones in the table, so B of 1 to 7 reads
    // entries 8 to 14.
    const float ucg = PARM.centreOfGlassU(horizontal ? d.B + 7 : d.B, d.G, d.A);
    // The edge U is a quadratic in the centre U; the spacer's coefficients 3, 2 and 1 go with the
    // square, the linear term and the constant.
    const float ueg = PARM.spacerCoefficients(d.S, 3) * ucg * ucg + PARM.spacerCoefficients(d.S, 2) * ucg +
                      PARM.spacerCoefficients(d.S, 1);
    const float gap = PARM.gapWidth(d.B, d.G);
    const float ufr = frameU(d, gap);
    const float frameWidth = PARM.frameWidth(gap <= kTripleTypeThickness ? 1 : 2, d.F, d.T);
    const AreaFractions f = windowAreaFractions(d.T, width * 1000.0f, height * 1000.0f, frameWidth);
    // The frame share turns negative when the area does, for example with one negative side; the
    // invalid values are kept then.
    if (f.frame < 0.0f) return out;
    const float u = f.centre * ucg + f.edge * ueg + f.frame * ufr;
    if (u <= 0.0f) {
        ROUTSTR(composeLine("(a,a)", {" WINPAR the window tables give no U for code ", code}));
        return out;
    }
    out.rsi = 1.0f / u;
    out.shgc = kFrameSolarFactor * f.frame * ufr + (f.edge + f.centre) * PARM.glassShgc(d.G, d.A);
    return out;
}

UserWindow DEFUWD(bool imperial, char* code6, float width, float height) {
    UserWindow out;
    replaceNul(code6, " : DEFUWD window code# has a NULL in position");
    const std::string_view code(code6, 6);
    const int32_t i = findUserWindow(code);
    if (i == 0) {
        reportUnknownUserWindow(code, width, height);
        return out;
    }
    for (int32_t k = 1; k <= 5; ++k) {
        // Raised in the shared record itself, so the change outlasts the call. The first three
        // values are divisors below and must not be zero.
        if (CALDAT.UWVAL(k, i) < 0.001f) CALDAT.UWVAL(k, i) = 0.001f;
    }
    const float toMillimetres = (imperial ? kMetresPerFoot : 1.0f) * 1000.0f;
    out.type = CALDAT.UWTYP(i);
    const AreaFractions f = windowAreaFractions(out.type, width * toMillimetres, height * toMillimetres,
                                                CALDAT.UWVAL(4, i));
    if (f.frame >= 0.0f) {
        const float centre = CALDAT.UWVAL(1, i), edge = CALDAT.UWVAL(2, i), frame = CALDAT.UWVAL(3, i);
        // The first three user values are resistances, so each share is divided by its own. Shares
        // of 0.2 edge, 0.2 frame and 0.6 centre over 0.4, 0.5 and 0.5 give 1 / (0.5 + 0.4 + 1.2),
        // about 0.476.
        out.values.rsi = 1.0f / (f.edge / edge + f.frame / frame + f.centre / centre);
        out.values.shgc = (f.centre + f.edge) * CALDAT.UWVAL(5, i) + kFrameSolarFactor * f.frame / frame;
        if (imperial) out.values.rsi *= kRPerRsi;
    }
    ROUTSTR(composeLine("(a,a,2f10.4,i3)", {" DEFUWD =", code, out.values.rsi, out.values.shgc, out.type}));
    return out;
}

}  // namespace ovt

void WINPAR(char* code6, float* width, float* height, int32_t* horizontal, float* rsi, float* shgc) {
    const ovt::WindowValues v = ovt::WINPAR(std::string_view(code6, 6), *width, *height, *horizontal != 0);
    *rsi = v.rsi;
    *shgc = v.shgc;
}

void WINPARM(char* code6, int32_t* units, float* width, float* height, int32_t* horizontal, float* rsi,
             float* shgc) {
    // Differs from the WINPAR export only in units: inches or millimetres are brought to metres,
    // and the result becomes an R-value when units is 0.
    const float toMetres = (*units == 0 ? ovt::kMillimetresPerInch : 1.0f) / 1000.0f;
    const ovt::WindowValues v =
        ovt::WINPAR(std::string_view(code6, 6), *width * toMetres, *height * toMetres, *horizontal != 0);
    *rsi = *units == 0 ? v.rsi * ovt::kRPerRsi : v.rsi;
    *shgc = v.shgc;
}
