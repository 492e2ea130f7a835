// The preparation of both axes before a graph is drawn: data kind and range
// from the series, rounded range and intervals, label format and spacing,
// and the raster extents of the tick marks.
#include <algorithm>
#include <cstdint>

#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/settings.h"
#include "core/services/integer_part.h"

namespace {

using ovt::integerPart;
using ovt::graphing::axisWord;

// Offsets j in an axis section.
constexpr int kPositionWord = 2;
constexpr int kMinorsWord = 8;
constexpr int kTickLengthWord = 6;
constexpr int kMajorStyleWord = 7;
constexpr int kMinorStyleWord = 9;
constexpr int kDataKindWord = 15;
constexpr int kLabelRowsWord = 20;
constexpr int kMinorStartWord = 24;
constexpr int kMinorEndWord = 25;

constexpr int32_t kNoMarks = 1;
constexpr int32_t kAutomaticSpacing = 1;
constexpr float kInitialisedMarker = 50.0f;  // word 1 of a block set up by BINITT

struct Extent {
    int32_t from = 0, to = 0;
};

// The raster extent across the axis of tick marks of `style` and length
// `length`: toward the inner side of the plot, which is downwards for an
// axis placed in the upper half of the other axis's window.
Extent tickExtent(int32_t axis, int32_t style, int32_t length) {
    const int32_t other = AGOTHR(axis);
    const int32_t a = integerPart(axisWord(other, ovt::graphing::kScreenLow));
    const int32_t b = integerPart(axisWord(other, ovt::graphing::kScreenHigh));
    const int32_t mn = std::min(a, b);
    int32_t mx = std::max(a, b);
    const int32_t pos = mn + integerPart(axisWord(axis, kPositionWord));
    if ((mx + mn) / 2 <= pos) {
        length = -length;
        mx = mn;
    }
    Extent e;
    AGTKEX(pos, mx, length, style, e.from, e.to);
    return e;
}

}  // namespace

void AGTICK(const int32_t& axis) {
    if (integerPart(axisWord(axis, kDataKindWord)) <= 2) {
        AGNICE(axis);
    } else {
        AGCALR(axis);
    }
}

void AGTIKX(const int32_t& axis) {
    const int32_t length = integerPart(axisWord(axis, kTickLengthWord));
    const int32_t major = integerPart(axisWord(axis, kMajorStyleWord));
    const int32_t minor = integerPart(axisWord(axis, kMinorStyleWord));
    Extent majors, minors;
    if (major != kNoMarks) majors = tickExtent(axis, major, length);
    if (minor != kNoMarks && axisWord(axis, kMinorsWord) != 0.0f) minors = tickExtent(axis, minor, length / 2);
    AGSTOR(axis + ovt::graphing::kTickStart, static_cast<float>(majors.from));
    AGSTOR(axis + ovt::graphing::kTickEnd, static_cast<float>(majors.to));
    AGSTOR(axis + kMinorStartWord, static_cast<float>(minors.from));
    AGSTOR(axis + kMinorEndWord, static_cast<float>(minors.to));
}

void AGCHEK(const float* xdata, const float* ydata) {
    if (AGFTCH(1) < kInitialisedMarker) {
        BINITT();
        AGRECV(2);
    }
    const int32_t axes[] = {AGXIDX(0), AGYIDX(0)};
    const float* series[] = {xdata, ydata};
    for (int i = 0; i < 2; ++i) {
        const int32_t axis = axes[i];
        AGCKND(axis, series[i]);
        AGDRNG(axis, series[i]);
        AGTICK(axis);
        AGLFMT(axis);
        if (integerPart(axisWord(axis, kLabelRowsWord)) == kAutomaticSpacing) AGLSPC(axis);
        AGTIKX(axis);
    }
}
