// The rounded range of an axis: from the data range in words 11 and 12 and
// the screen length, a number of major intervals, a rounded step, minor
// ticks and the exponent of the tick labels, for numeric axes (linear or in
// decades) and calendar axes; and the raster extent of a tick mark.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/settings.h"
#include "core/services/integer_part.h"

namespace {

using ovt::integerPart;
using ovt::graphing::axisWord;
using ovt::graphing::kRoundRange;
using ovt::graphing::kKind;
using ovt::graphing::kDensity;
using ovt::graphing::kIntervals;
using ovt::graphing::kMinors;
using ovt::graphing::kDataKind;
using ovt::graphing::kStepPower;
using ovt::graphing::kUnitLow;
using ovt::graphing::kUnitHigh;

// Offsets j in an axis section.

constexpr int32_t kLogarithmicKind = 2;
constexpr float kCountTolerance = 0.0001f;
constexpr float kLogLowNudge = 0.0000001f;
constexpr float kWidening = 1.1f;
// The decades a 4-byte real spans, from its smallest (1.4e-45) to its
// largest (3.4e38): no step of an axis of finite data lies beyond them.
constexpr int32_t kRealDecades = 45;
constexpr float kLargestReal = std::numeric_limits<float>::max();

// |hi - lo| / n, worked in double: two finite ends of an axis may lie
// further apart than the largest real, and the step is held to it.
float spread(float lo, float hi, float n) {
    return float(std::min(std::fabs(double(hi) - double(lo)) / double(n), double(kLargestReal)));
}

void store(int32_t axis, int j, float value) { AGSTOR(axis + j, value); }

// What both range routines read from the axis section.
struct AxisRequest {
    bool round;
    int32_t requested;  // 0: automatic
    int32_t density;
    int32_t screenLength;

    explicit AxisRequest(int32_t axis)
        : round(integerPart(axisWord(axis, kRoundRange)) != 0),
          requested(integerPart(axisWord(axis, kIntervals))),
          density(integerPart(axisWord(axis, kDensity))),
          screenLength(integerPart(std::fabs(axisWord(axis, ovt::graphing::kScreenHigh) -
                                             axisWord(axis, ovt::graphing::kScreenLow)))) {
        if (requested != 0 && requested < 2) requested = 2;
    }

    // Raster units per automatic interval: 150 at densities 1 and 6, 27 less
    // for each step of density within a group of five.
    int32_t spacing() const { return std::max(150 - 27 * ((density - 1) % 5), 1); }

    // At least one interval, also on an axis shorter than one spacing.
    int32_t initialCount() const { return requested != 0 ? requested : std::max(screenLength / spacing(), 1); }
};

// At most one interval per raster unit of the axis: a range whose ends
// reach the largest real rounds to a count no axis can draw.
int32_t intervalsOnScreen(int32_t count, const AxisRequest& request) {
    return std::min(count, std::max(request.screenLength, 1));
}

// The rounded range: lo and hi on multiples of step and the interval count.
struct RoundedRange {
    float lo, hi;
    int32_t count;
};

// Rounds lo down and hi up to the step; with a requested count, reports
// whether the rounded range needs more intervals than requested (the caller
// then widens the step), else pads a shorter one up to the requested count.
bool fitsRequest(RoundedRange& r, float step, int32_t requested) {
    r.lo = AGFLOR(r.lo, step);
    r.hi = AGCEIL(r.hi, step);
    r.count = integerPart(spread(r.lo, r.hi, step) + kCountTolerance);
    if (requested == 0) return true;
    if (r.count > requested) return false;
    if (r.count < requested) {
        r.count = requested;
        r.hi = r.lo + static_cast<float>(requested) * step;
    }
    return true;
}

// The step mantissas of a rounded linear axis and their minor intervals.
constexpr std::array<float, 5> kMantissas{1.0f, 2.0f, 2.5f, 5.0f, 10.0f};
constexpr std::array<int32_t, 5> kMantissaMinors{10, 2, 5, 5, 10};

// Minor intervals of a logarithmic axis of k decades per interval at `perInterval`
// raster units per interval: the logarithmic-cycle codes for one decade,
// else the largest whole divisor k / i of k that the room allows.
int32_t logMinors(int32_t k, int32_t perInterval, int32_t spacing, int32_t fallback) {
    if (k == 1) {
        if (perInterval >= 350) return -2;
        if (perInterval >= 100) return -1;
        return fallback;
    }
    const float room = 10.0f * static_cast<float>(perInterval) / static_cast<float>(spacing);
    for (int32_t i = 1; i < k; ++i) {
        if (k % i == 0 && static_cast<float>(k / i) <= room) return k / i;
    }
    return 0;
}

// The calendar step tables by axis kind 3..8, each ending in its largest step.
const std::array<std::array<int32_t, 8>, 6> kCalendarSteps{{
    {1, 7, 14, 28, 56, 128},
    {1, 2, 4, 8, 16, 26, 52, 104},
    {1, 2, 13, 26, 52},
    {1, 2, 3, 4, 6, 12, 24, 36},
    {1, 2, 4, 8, 12, 16, 24},
    {1, 2, 5, 10, 20, 50, 100},
}};

// The smallest step of the kind's table not below `step`; beyond the table
// its largest step. `atTop` tells whether that largest step was taken.
float calendarStep(int32_t kind, float step, bool& atTop) {
    const auto& table = kCalendarSteps[static_cast<std::size_t>(kind - 3)];
    int32_t largest = 0;
    for (int32_t entry : table) {
        if (entry == 0) break;
        largest = entry;
        if (static_cast<float>(entry) >= step) {
            atTop = false;
            return static_cast<float>(entry);
        }
    }
    atTop = true;
    return static_cast<float>(largest);
}

}  // namespace

void AGNICE(const int32_t& axis) {
    const AxisRequest request(axis);
    int32_t kind = integerPart(std::fabs(axisWord(axis, kKind)));
    if (kind == 1) kind = integerPart(axisWord(axis, kDataKind));
    const bool logarithmic = kind == kLogarithmicKind;

    // Ends that a margin around data near the largest real has carried past
    // it are held to it.
    float lo = std::clamp(axisWord(axis, ovt::graphing::kDataLow), -kLargestReal, kLargestReal);
    float hi = std::clamp(axisWord(axis, ovt::graphing::kDataHigh), -kLargestReal, kLargestReal);
    if (logarithmic) {
        lo = std::max(lo, 1.0f / AGFTCH(AGGIDX(ovt::graphing::kMissingThreshold)));
        hi = std::log10(hi);
        lo = std::log10(lo) + kLogLowNudge;
    }
    RoundedRange range{lo, hi, request.initialCount()};
    float step = spread(lo, hi, static_cast<float>(range.count));
    int32_t exponent = 0;
    int32_t mantissaMinors = 0;
    for (;;) {
        if (logarithmic) step = std::ceil(step);
        exponent = std::clamp(integerPart(AGFLOR(std::log10(step), 1.0f)), -kRealDecades, kRealDecades);
        const float p = std::pow(10.0f, static_cast<float>(exponent));
        if (!request.round) exponent -= 2;
        if (request.round && !logarithmic) {
            std::size_t m = 0;
            while (m + 1 < kMantissas.size() && kMantissas[m] < step / p) ++m;
            step = std::min(p * kMantissas[m], kLargestReal);
            mantissaMinors = kMantissaMinors[m];
            if (kMantissas[m] == 2.5f) --exponent;
            if (kMantissas[m] == 10.0f) ++exponent;
        }
        if (exponent >= 0) ++exponent;
        if (!request.round && !logarithmic) break;
        range = RoundedRange{lo, hi, 0};
        if (fitsRequest(range, step, request.requested) || step >= kLargestReal) break;
        step = std::min(step * kWidening, kLargestReal);
    }

    store(axis, kIntervals, static_cast<float>(intervalsOnScreen(range.count, request)));
    if (request.density >= 6 && axisWord(axis, kMinors) == 0.0f) {
        int32_t minors = mantissaMinors;
        if (minors == 10 || logarithmic) {
            if (request.density < 7) {
                minors = 2;
            } else if (request.density < 9) {
                minors = 5;
            }
        }
        if (logarithmic) {
            minors = logMinors(integerPart(step), request.screenLength / std::max(range.count, 1),
                               request.spacing(), minors);
        }
        store(axis, kMinors, static_cast<float>(minors));
    }
    store(axis, kStepPower, static_cast<float>(exponent));
    store(axis, kUnitLow, range.lo);
    store(axis, kUnitHigh, range.hi);
    store(axis, ovt::graphing::kDataLow, logarithmic ? std::pow(10.0f, range.lo) : range.lo);
    store(axis, ovt::graphing::kDataHigh, logarithmic ? std::pow(10.0f, range.hi) : range.hi);
}

void AGCALR(const int32_t& axis) {
    const AxisRequest request(axis);
    int32_t kind = integerPart(std::fabs(axisWord(axis, kKind)));
    if (kind == 1) kind = integerPart(axisWord(axis, kDataKind));
    kind = std::clamp(kind, 3, 8);
    float lo = axisWord(axis, ovt::graphing::kDataLow);
    float hi = axisWord(axis, ovt::graphing::kDataHigh);
    AGCALC(lo, hi, kind, 1);

    RoundedRange range{lo, hi, request.initialCount()};
    float step = (hi - lo) / static_cast<float>(range.count);
    if (request.round) {
        for (;;) {
            bool atTop = false;
            step = calendarStep(kind, step, atTop);
            range = RoundedRange{lo, hi, 0};
            // The largest step of the table is kept even when it gives more
            // intervals than requested, so the widening ends.
            if (fitsRequest(range, step, request.requested) || atTop) break;
            step *= kWidening;
        }
    }
    store(axis, kIntervals, static_cast<float>(intervalsOnScreen(range.count, request)));
    store(axis, kStepPower, 0.0f);
    store(axis, kUnitLow, range.lo);
    store(axis, kUnitHigh, range.hi);
    AGCALC(range.lo, range.hi, kind, 0);
    store(axis, ovt::graphing::kDataLow, range.lo);
    store(axis, ovt::graphing::kDataHigh, range.hi);
}

void AGTKEX(const int32_t& c, const int32_t& far, const int32_t& h, const int32_t& style, int32_t& lo,
            int32_t& hi) {
    constexpr int32_t kRasterMax = 1023;
    lo = c - h;
    hi = c + h;
    if (style == 3 || style == 6) lo = c;
    if (style == 2) hi = c;
    if (style == 5 || style == 6) hi = far;
    lo = std::clamp(lo, 0, kRasterMax);
    hi = std::clamp(hi, 0, kRasterMax);
}
