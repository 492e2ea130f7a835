/*
 * Prepares one window group of a room: it drops unused entries, closes the gaps, and works out
 * area, thermal resistance and solar value for those that remain. For each entry ROOMWIN computes
 * the area, moves the entry down if needed, finds the tilt with tiltOf and asks valuesOf for the
 * glazing values. The count in NROOMC and the clearing of the tail come last, after all entries
 * have been read. SUMMR1.ATTACH is moved along with the entries, so any placement stored there
 * must be set before the call.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/calc/rooms/room_check.h"
#include "core/calc/rooms/room_entries.h"
#include "core/codes/window_rating.h"
#include "core/codes/window_values.h"
#include "core/records/energy_code.h"
#include "core/records/reptch.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/integer_part.h"
#include "core/services/weather_functions/component_address.h"
#include "core/services/units/length_constants.h"

namespace ovt {
namespace {

constexpr int kEntries = 64;
constexpr float kLeastWindowArea = 1.0e-5f;
constexpr float kVertical = 90.0f;
constexpr float kSpecialTilt = 180.0f;
constexpr float kRPerRsi = 5.678263f;
constexpr int kCeilings = 1;
// Tilt codes above 180: 182 horizontal, 183 the slope of the host ceiling.
constexpr int kHorizontalCode = 2;
// The code is what remains after taking 180 from the stored tilt, so 183 gives 3.
constexpr int kCeilingSlopeCode = 3;

struct Tilt {
    float degrees;
    bool vertical;  // class 1: only the vertical value is looked up
};

// The slope of the room's ceiling a window's address names, in degrees; 0
// without a valid ceiling entry.
float hostCeilingSlope(int r, Chars<3> address) {
    if (address(1) != 'C') return 0.0f;
    int32_t host = 0;
    int32_t entry = 0;
    // A true result from CMPADR counts as a failure. The entry range is checked because it indexes
    // ROOMCS, where places above 64 hold the second ceiling value.
    if (CMPADR(address, host, entry) || host != kCeilings || entry < 1 || entry > kEntries) return 0.0f;
    // The slope is stored as rise over run: 0.5 becomes about 26.6 degrees and 1.0 becomes 45.
    return std::atan(ROOMDAT.ROOMCS(r, entry).get()) * 180.0f / std::numbers::pi_v<float>;
}

Tilt tiltOf(int r, float t, Chars<3> address) {
    // Codes must be sorted out before the ordinary angles, or 182 would be taken for a tilt of 182
    // degrees. Any other code above 180 counts as vertical.
    if (t > kSpecialTilt) {
        const int code = integerPart(t - kSpecialTilt);
        if (code == kCeilingSlopeCode) return {hostCeilingSlope(r, address), false};
        if (code == kHorizontalCode) return {0.0f, false};
        return {kVertical, true};
    }
    if (std::fabs(t - kVertical) < 1.0f) return {kVertical, true};
    // Angles within a degree of 0 or 180 both count as horizontal.
    if (std::fabs(t) < 1.0f || std::fabs(t - kSpecialTilt) < 1.0f) return {0.0f, false};
    return {t, false};
}

void moveWindow(int r, int g, int from, int to) {
    auto& R = ROOMDAT;
    auto& C = ROOMDATC;
    R.windowCount(r, g, to) = R.windowCount(r, g, from);
    C.ROOMWC(r, g, to) = C.ROOMWC(r, g, from);
    C.ROOMAD(r, g, to) = C.ROOMAD(r, g, from);
    for (int k = 1; k <= 2; ++k) C.windowText(r, g, k, to) = C.windowText(r, g, k, from);
    for (int v = 1; v <= 8; ++v) R.windowValues(r, g, v, to) = R.windowValues(r, g, v, from);
    // The placement the check gave the window moves with it.
    for (int c = 1; c <= 3; ++c) SUMMR1.ATTACH(g, to, c) = SUMMR1.ATTACH(g, from, c);
}

WindowValues valuesOf(Chars<6>& code, float width, float height, const Tilt& tilt, bool imperial, bool check) {
    // A code starting with '0' takes its values from the size, passed in the caller's units and
    // with no correction for tilt.
    if (code(1) == '0') return DEFUWD(imperial, code.c, width, height).values;
    const float toMetres = imperial ? kMetresPerFoot : 1.0f;
    const float scale = imperial ? kRPerRsi : 1.0f;
    WindowValues v = WINPAR(code.view(), width * toMetres, height * toMetres, false);
    v.rsi *= scale;
    if (check && !tilt.vertical) {
        const float horizontal = WINPAR(code.view(), width * toMetres, height * toMetres, true).rsi * scale;
        // Interpolates linearly between the horizontal value at 0 degrees and the vertical one at
        // 90: with 0.50 vertical and 0.40 horizontal, a tilt of 45 gives 0.45. Both values must
        // already be in the same units; the solar value stays that of the vertical window.
        v.rsi = (v.rsi - horizontal) * tilt.degrees / kVertical + horizontal;
    }
    return v;
}

}  // namespace

void ROOMWIN(int32_t r, int32_t& group, int32_t units, int32_t check) {
    // A copy is needed because `group` is overwritten when a window is reported, while the loop
    // still indexes by the group.
    const int g = group;
    if (r < 1 || r > 32 || g < 1 || g > 8) return;
    const int t = g + 17;
    auto& R = ROOMDAT;
    const bool imperial = units == 0;
    const std::string label(trimmed(REPTCHC.RESC40(t).view()));
    float total = 0.0f;
    int n = 0;
    for (int i = 1; i <= kEntries; ++i) {
        const float width = R.windowValues(r, g, 3, i);
        const float height = R.windowValues(r, g, 6, i);
        const float area = static_cast<float>(R.windowCount(r, g, i).get()) * height * width;
        // Written as a negated test so that an area that is not a number is skipped too.
        if (!(area > kLeastWindowArea)) continue;
        ++n;
        // n never exceeds i, so a move cannot overwrite an entry still to be read: if entry 2 is
        // empty, entry 3 moves to 2 and entry 4 to 3.
        if (n != i) moveWindow(r, g, i, n);
        R.ROOMAR(r, t, n) = area;
        total += area;
        const Tilt tilt = tiltOf(r, R.ROOMWT(r, g, n), ROOMDATC.ROOMAD(r, g, n));
        Chars<6>& code = ROOMDATC.ROOMWC(r, g, n);
        const WindowValues v = valuesOf(code, width, height, tilt, imperial, check != 0);
        if (check != 0 && (v.rsi < 0.01f || v.shgc < 0.0001f)) {
            // The caller gets the entry's position before the gaps were closed, as a negative
            // number. Only an answer of 1 lets the loop go on, and `group` then stays negative.
            group = -i;
            if (reportUnusableWindow(height, width, v.rsi, v.shgc, label, i, code.view()) != 1) return;
        }
        R.ROOMRS(r, t, n) = std::max(v.rsi, ECODEA.RSIMIN.get());
        R.ROOMWS(r, g, n) = v.shgc;
    }
    if (!(total > kLeastWindowArea)) n = 0;
    R.NROOMC(r, t) = n;
    for (int c = n + 1; c <= kEntries; ++c) clearRoomWindow(r, g, c);
}

}  // namespace ovt
