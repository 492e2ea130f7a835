// The tick labels of an axis: their width in characters, decimals and the
// power of ten divided out of them, and their spacing (a label at every n-th
// tick, or staggered in two rows on an x axis) so that they do not collide.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/settings.h"
#include "core/services/integer_part.h"

namespace {

using ovt::integerPart;
using ovt::graphing::axisWord;
using ovt::graphing::labelKind;
using ovt::graphing::kDensity;
using ovt::graphing::kIntervals;
using ovt::graphing::kDecimals;
using ovt::graphing::kStepPower;
using ovt::graphing::kLabelWidth;
using ovt::graphing::kMultiplier;
using ovt::graphing::kLabelEvery;
using ovt::graphing::kLabelRows;
using ovt::graphing::kPowerStyle;

// Offsets j in an axis section.

constexpr int32_t kLogarithmicKind = 2;
constexpr int32_t kDayKind = 3;
constexpr int32_t kMonthKind = 6;
constexpr int32_t kMillionsStyle = 2;     // power texts in thousands ("M")
constexpr int32_t kMaxPlainWidth = 5;     // wider labels get a multiplier
constexpr int32_t kShortCalendarWidth = 3;

int32_t word(int32_t axis, int j) { return integerPart(axisWord(axis, j)); }
void store(int32_t axis, int j, float v) { AGSTOR(axis + j, v); }

int32_t logarithmicWidth(int32_t axis) {
    const float lowDecades = std::log10(std::fabs(axisWord(axis, ovt::graphing::kDataLow)));
    const float highDecades = std::log10(std::fabs(axisWord(axis, ovt::graphing::kDataHigh)));
    switch (integerPart(std::fabs(axisWord(axis, kPowerStyle)) + 1.0f)) {
        case 3: return integerPart(highDecades / 3.0f) + 6;
        case 4:
            store(axis, kLabelEvery, 1);
            store(axis, kLabelRows, 2);
            return 20;
        case 5: return integerPart(std::max(std::fabs(lowDecades), std::fabs(highDecades))) + 2;
        default: return 6;
    }
}

// The label spacing found by AGLSPC.
struct Spacing {
    int32_t every = 1;
    int32_t rows = 1;
    bool fits = true;  // false: to be retried with shorter labels
};

// Tries labels of width w: whether the room before the first tick allows
// them; if not, on an x axis labels staggered in two rows, then on both axes
// labels at every n-th tick, each step adding a tick spacing of room.
// `giveUpEarly` reports (fits false) an axis the first added spacing does
// not fit, for a retry with shorter labels.
Spacing spaceLabels(int32_t axis, int32_t width, bool yAxis, bool giveUpEarly) {
    int32_t cellWidth = 0, cellHeight = 0;
    TKCELL(cellWidth, cellHeight);
    const int32_t need = yAxis ? cellHeight : cellWidth * width;
    const int32_t avail = need + std::abs(integerPart(axisWord(axis, ovt::graphing::kScreenHigh) -
                                                      axisWord(axis, ovt::graphing::kScreenLow)));
    // An interval count of 0 is taken as 1.
    const int32_t n = std::max(word(axis, kIntervals), 1);
    const int32_t per = avail / n;
    const float f = std::fmod(axisWord(axis, kDensity) - 1.0f, 5.0f) * 0.05f + 0.65f;
    int32_t first = integerPart(static_cast<float>(per) * f);
    Spacing s;
    if (need < first) return s;
    if (!yAxis) s.rows = 2;
    // A y axis skips labels before it adds the first spacing.
    if (yAxis) ++s.every;
    // Ticks closer than one raster unit: no skip adds room, so the steps
    // below would run through every interval count; their end, at once.
    if (per < 1 && n >= s.every) {
        if (giveUpEarly) return Spacing{1, 1, false};
        s.every = n == INT32_MAX ? n : n + 1;
        return s;
    }
    for (;;) {
        first += per;
        if (need < first || n < s.every) return s;
        if (giveUpEarly) return Spacing{1, 1, false};
        ++s.every;
    }
}

}  // namespace

void AGDIGN(const int32_t& axis) {
    const float lo = axisWord(axis, ovt::graphing::kDataLow);
    const float hi = axisWord(axis, ovt::graphing::kDataHigh);
    int32_t p = word(axis, kStepPower);
    if (axisWord(axis, kDecimals) != 0.0f) p = -word(axis, kDecimals);
    // An axis at 0 only, or whose ends are no numbers, has one digit.
    float digits = std::log10(std::max(std::fabs(lo), std::fabs(hi)));
    if (!std::isfinite(digits)) digits = 0.0f;
    int32_t m = integerPart(std::copysign(std::fabs(digits) + 0.00005f, digits));
    const int32_t pos = m >= 0 ? 1 : 0;
    m += pos;  // integer digits of the largest value, when it is 1 or more
    const int32_t neg = lo < 0.0f ? 1 : 0;
    const int32_t style = integerPart(axisWord(axis, kPowerStyle));

    int32_t width = 0, decimals = 0, exponent = 0;
    const int32_t plainWidth = std::max(m, 1) - std::min(p, 0) + neg;
    if (m >= 0 && p < 0) {
        width = m - p + neg + 1;
        decimals = -p;
    } else if (plainWidth <= kMaxPlainWidth || axisWord(axis, kPowerStyle) < 0.0f) {
        width = plainWidth;
        decimals = p < 0 ? -p : 0;
    } else {
        const float group = style == kMillionsStyle ? 3.0f : 1.0f;
        width = m - p + neg + 2;
        exponent = integerPart(AGFLOR(static_cast<float>(m - pos), group));
        decimals = std::max(exponent - p + pos, 0);
    }
    store(axis, kLabelWidth, static_cast<float>(width));
    store(axis, kDecimals, static_cast<float>(decimals));
    store(axis, kMultiplier, static_cast<float>(exponent));
}

void AGLFMT(const int32_t& axis) {
    if (axisWord(axis, kLabelWidth) != 0.0f) return;
    const int32_t kind = labelKind(axis);
    if (kind < kLogarithmicKind) {
        AGDIGN(axis);
        return;
    }
    int32_t width = 4;
    if (kind == kLogarithmicKind) {
        width = logarithmicWidth(axis);
    } else if (kind == kDayKind || kind == kMonthKind) {
        width = 9;
    }
    store(axis, kLabelWidth, static_cast<float>(width));
}

void AGLSPC(const int32_t& axis) {
    const bool yAxis = ovt::graphing::isYAxis(axis);
    const int32_t kind = labelKind(axis);
    int32_t width = word(axis, kLabelWidth);
    // Day and month names that do not fit are tried once cut to 3
    // characters; after that only skipping labels remains.
    const bool shortNames = kind == kDayKind || kind == kMonthKind;
    Spacing s = spaceLabels(axis, width, yAxis, shortNames);
    if (!s.fits) {
        width = kShortCalendarWidth;
        s = spaceLabels(axis, width, yAxis, false);
    }
    store(axis, kLabelEvery, static_cast<float>(s.every));
    store(axis, kLabelRows, static_cast<float>(s.rows));
    store(axis, kLabelWidth, static_cast<float>(width));
}
