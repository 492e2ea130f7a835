/*
 * Packs the garage windows of one orientation to the front of their list and works out the area,
 * resistance and solar coefficient of each. One pass drops items without area, moves the others
 * down, finds the tilt from the window and its host ceiling, and derives the values from the
 * window code. When checking is on, unusable values are reported and the answer decides whether
 * the pass goes on. The count is stored and the remaining slots cleared last.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/calc/balance/garage.h"
#include "core/calc/balance/garage_items.h"
#include "core/codes/window_list.h"
#include "core/codes/window_rating.h"
#include "core/codes/window_values.h"
#include "core/records/condat.h"
#include "core/records/energy_code.h"
#include "core/records/garagedat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/reports/text_integer.h"

namespace {

using namespace ovt;
using namespace ovt::garage;

constexpr float kLeastWindowArea = 1.0e-5f;
constexpr float kVertical = 90.0f;
constexpr float kLeastRsi = 0.01f;
constexpr float kLeastShgc = 0.0001f;

// The slope in degrees of the garage ceiling a skylight's address ("C" and
// two digits) names; 0 when it names no ceiling.
float hostCeilingSlope(const Chars<3>& address) {
    if (address(1) != 'C') return 0.0f;
    int32_t k = 0;
    TXTINT(address.view(), k);
    if (k < 1 || k > kItems) return 0.0f;
    // The stored slope is a ratio, not an angle: 1.0 gives 45 degrees and 0.5 about 26.6.
    return std::atan(GARAGEDAT.ceilingSlope(k).get()) * 180.0f / std::numbers::pi_v<float>;
}

// Resistance (RSI, or R when imperial) and solar coefficient of window k of
// orientation o at its tilt.
WindowValues windowValues(int32_t o, int32_t k, bool imperial, bool interpolate, float tilt) {
    const float width = GARAGEDAT.windowSize1(o, k);
    const float height = GARAGEDAT.windowSize2(o, k);
    Chars<6>& code = GARAGEDATC.windowCode(o, k);
    if (code(1) == '0') return DEFUWD(imperial, code.c, width, height).values;
    const float toMetres = imperial ? CONDAT.CNVFAC(kFeetToMetres).get() : 1.0f;
    const float scale = imperial ? CONDAT.CNVFAC(kRsiToR).get() : 1.0f;
    WindowValues values = WINPAR(code.view(), width * toMetres, height * toMetres, false);
    values.rsi *= scale;
    if (interpolate && tilt != kVertical) {
        const float horizontal = WINPAR(code.view(), width * toMetres, height * toMetres, true).rsi * scale;
        // Linear between the horizontal and vertical results: with 0.30 horizontal and 0.40
        // vertical, a tilt of 45 gives 0.35. Both ends must already carry the same scale.
        values.rsi = horizontal + (values.rsi - horizontal) * tilt / kVertical;
    }
    return values;
}

}  // namespace

void GARAGE_WINDOWS(int32_t& group, const int32_t& metric, const int32_t& check) {
    const int32_t o = group;
    // Shuts out the door group 9 and a negative group left by an earlier report.
    if (o < 1 || o > 8) return;
    const int32_t type = groupType(o);
    const bool imperial = metric == 0;
    const bool checking = check != 0;
    const std::string name(trimmed(REPTCHC.CMPNAM()(type).view()));
    float total = 0.0f;
    int32_t kept = 0;
    for (int32_t k = 1; k <= kItems; ++k) {
        const float area = static_cast<float>(GARAGEDAT.windowCount(o, k).get()) * GARAGEDAT.windowSize1(o, k) *
                           GARAGEDAT.windowSize2(o, k);
        // Written as a negated comparison so that a NaN area is dropped too.
        if (!(area > kLeastWindowArea)) continue;
        ++kept;
        // The move must precede the reads below, which all use the packed index; equal indices are
        // skipped because moveWindow would clear the item.
        if (kept != k) moveWindow(o, k, kept);
        GARAGEDAT.GAREA(type, kept) = area;
        total += area;

        const float tilt = windowTiltDegrees(GARAGEDAT.windowTilt(o, kept), hostCeilingSlope(GARAGEDATC.GATTCODE(o, kept)));
        const WindowValues values = windowValues(o, kept, imperial, checking, tilt);
        if (checking && (values.rsi < kLeastRsi || values.shgc < kLeastShgc)) {
            // Reports the position before packing, k rather than kept. The loop indexes with the
            // copy in o, so changing group does not disturb it.
            group = -k;
            const int32_t answer =
                reportUnusableWindow(GARAGEDAT.windowSize2(o, kept), GARAGEDAT.windowSize1(o, kept), values.rsi,
                                     values.shgc, name, k, GARAGEDATC.windowCode(o, kept).view());
            if (answer != 1) return;
        }
        // The minimum is applied after the check, which must see the unraised value.
        GARAGEDAT.GRSI(type, kept) = std::max(values.rsi, ECODEA.RSIMIN.get());
        GARAGEDAT.windowShgc(o, kept) = values.shgc;
    }
    if (!(total > kLeastWindowArea)) kept = 0;
    GARAGEDAT.GNCOMP(type) = kept;
    // With only items 1 and 3 in use, 3 has moved to 2, the count is 2, and slots 3 to 64 are
    // cleared.
    for (int32_t k = kept + 1; k <= kItems; ++k) clearWindow(o, k);
}
