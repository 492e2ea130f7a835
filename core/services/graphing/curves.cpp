// One curve of a graph: a y series drawn against an x series inside the
// current windows as a solid or dashed line, bare points, bars, markers at
// every n-th point or through the user's routine per point. Points at or
// above the missing-value threshold are skipped without lifting the pen.
#include <algorithm>
#include <cstdint>

#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/settings.h"
#include "core/services/integer_part.h"

namespace {

using ovt::integerPart;

// General words.
constexpr int kLineModeWord = 0;
constexpr int kMarkerWord = 1;
constexpr int kMarkerEveryWord = 2;
constexpr int kPointCountWord = 4;
constexpr int kPointStepWord = 5;

// Series forms.
enum SeriesForm : int32_t { kCounted = 1, kEvenlySpaced = 2, kCalendar = 3, kUserForm = 4, kUncounted = 5 };

// Line modes.
constexpr int32_t kMarkersOnly = 0;
constexpr int32_t kSolid = 1;
constexpr int32_t kVerticalBars = 2;
constexpr int32_t kHorizontalBars = 3;
constexpr int32_t kPoints = 4;

float general(int j) { return AGFTCH(AGGIDX(j)); }

int32_t pointCount(const float* series, int32_t form, int32_t given) {
    switch (form) {
        case kUncounted: return given;
        case kCounted: return integerPart(series[0]);
        default: return integerPart(series[1]);
    }
}

// What a curve draws at each point after the first.
struct CurveDrawing {
    int32_t mode;
    int32_t dashCode;

    void first(float x, float y) const {
        TKMOVA(x, y);
        if (mode == kPoints) TKPNTA(x, y);
        if (mode < 0) AGUSER(x, y, 1);
        if (mode == kVerticalBars || mode == kHorizontalBars) AGFILL(x, y, mode);
    }

    void next(float x, float y, int32_t i) const {
        if (mode < 0) {
            AGUSER(x, y, i);
        } else if (mode == kMarkersOnly) {
            TKMOVA(x, y);
        } else if (mode == kVerticalBars || mode == kHorizontalBars) {
            AGFILL(x, y, 0);
        } else if (mode == kPoints) {
            TKPNTA(x, y);
        } else {  // 5 and above: a dashed line
            TKDSHA(x, y, dashCode);
        }
    }
};

}  // namespace

void AGFORM(const float* series, int32_t& form) {
    const int32_t first = integerPart(series[0]);
    if (first >= 0) {
        form = kCounted;
    } else if (first == -1) {
        form = kEvenlySpaced;
    } else if (first == -2) {
        form = kCalendar;
    } else {
        form = kUserForm;
    }
}

void AGUPNT(const float* /*series*/, const int32_t& /*n*/, float& value) {
    // The values of a user's own series form go here; the library's form
    // has none.
    value = 0.0f;
}

float AGPVAL(const float* series, const int32_t& n, const int32_t& form) {
    switch (form) {
        case kEvenlySpaced: return series[2] + static_cast<float>(n - 1) * series[3];
        case kCalendar: return AGCPT(series, n);
        case kUserForm: {
            float value = 0.0f;
            AGUPNT(series, n, value);
            return value;
        }
        case kUncounted: return series[n - 1];
        default: return series[n];
    }
}

void AGCURV(const float* xseries, const float* yseries) {
    const int32_t mode = integerPart(general(kLineModeWord));
    const int32_t markerNumber = integerPart(general(kMarkerWord));
    const int32_t every = integerPart(general(kMarkerEveryWord));
    const int32_t given = integerPart(general(kPointCountWord));
    // A point step below 1 counts as 1.
    const int32_t step = std::max(integerPart(general(kPointStepWord)), 1);
    const float threshold = general(ovt::graphing::kMissingThreshold);

    int32_t xform = kUncounted, yform = kUncounted;
    if (given == 0) {
        AGFORM(xseries, xform);
        AGFORM(yseries, yform);
    }
    const int32_t n = std::min(pointCount(xseries, xform, given), pointCount(yseries, yform, given));
    const bool markers = markerNumber != 0 && mode != kVerticalBars && mode != kHorizontalBars;
    const CurveDrawing drawing{mode, mode == kSolid ? 0 : mode};

    // The curve starts at its first point that is not missing.
    const auto point = [&](int32_t i, float& x, float& y) {
        x = AGPVAL(xseries, i, xform);
        y = AGPVAL(yseries, i, yform);
        return x < threshold && y < threshold;
    };
    int32_t i = 1;
    float x = 0.0f, y = 0.0f;
    while (i <= n && !point(i, x, y)) i += step;
    if (i > n) return;
    drawing.first(x, y);
    if (markers) AGSYMB(x, y, markerNumber);

    int32_t counter = every;
    for (i += step; i <= n; i += step) {
        if (!point(i, x, y)) continue;
        drawing.next(x, y, i);
        if (!markers) continue;
        if (--counter < 1) {
            counter = every;
            AGSYMB(x, y, markerNumber);
        }
    }
}
