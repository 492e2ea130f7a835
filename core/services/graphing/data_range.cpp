// The data range of an axis from its series, when the caller left it open,
// and the axis's data kind from a calendar series. A series is an array of
// reals whose element 1 gives its form: a count (0 or more) followed by the
// values, -1 evenly spaced, -2 calendar, below that a user form; with
// general word 4 set the series carry no count and hold that many values.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/settings.h"
#include "core/services/integer_part.h"

namespace {

using ovt::integerPart;

constexpr int kPointCountWord = 4;  // general word: points of series without a count
constexpr int kZeroWord = 1;        // axis word: 1 range from the data alone, else with zero
constexpr int kDataKindWord = 15;

constexpr int32_t kEvenlySpaced = 1;
constexpr int32_t kCalendarForm = 2;

float generalWord(int j) { return AGFTCH(AGGIDX(j)); }
int32_t uncountedPoints() { return integerPart(generalWord(kPointCountWord)); }

// The axis kind of a calendar series' period code; other codes are yearly.
int32_t calendarKindOf(int32_t periodCode) {
    switch (periodCode) {
        case 4: return 7;
        case 12: return 6;
        case 13: return 5;
        case 52: return 4;
        case 365: return 3;
        default: return 8;
    }
}

}  // namespace

void AGCKND(const int32_t& axis, const float* series) {
    if (uncountedPoints() != 0 || integerPart(series[0]) != -kCalendarForm) return;
    AGSTOR(axis + kDataKindWord, static_cast<float>(calendarKindOf(integerPart(series[2]))));
}

void AGUMNX(const float* series, float& low, float& high) {
    // The library's own user form: its single value is element 1.
    low = series[0];
    high = series[0];
}

void AGMNMX(const float* series, float& low, float& high) {
    const float missing = generalWord(ovt::graphing::kMissingThreshold);
    const auto widen = [&](const float* first, int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            if (first[i] >= missing) continue;
            low = std::min(low, first[i]);
            high = std::max(high, first[i]);
        }
    };
    if (const int32_t points = uncountedPoints(); points != 0) {
        widen(series, points);
        return;
    }
    if (series[0] >= 0.0f) {
        widen(series + 1, integerPart(series[0]));
        return;
    }
    switch (integerPart(std::fabs(series[0]))) {
        case kEvenlySpaced: {
            const float last = (series[1] - 1.0f) * series[3] + series[2];
            low = std::min(low, std::min(series[2], last));
            high = std::max(high, std::max(series[2], last));
            break;
        }
        case kCalendarForm: AGCRNG(series, low, high); break;
        default: AGUMNX(series, low, high); break;
    }
}

void AGDRNG(const int32_t& axis, const float* series) {
    using ovt::graphing::axisWord;
    if (axisWord(axis, ovt::graphing::kDataHigh) - axisWord(axis, ovt::graphing::kDataLow) != 0.0f) return;
    const float missing = generalWord(ovt::graphing::kMissingThreshold);
    // Starting from 0 .. -0 keeps zero inside the range.
    const bool dataAlone = integerPart(axisWord(axis, kZeroWord)) == 1;
    float low = dataAlone ? missing : 0.0f;
    float high = dataAlone ? -missing : -0.0f;
    AGMNMX(series, low, high);
    if (high - low == 0.0f) {
        low -= 0.5f;
        high += 0.5f;
    }
    AGSTOR(axis + ovt::graphing::kDataLow, low);
    AGSTOR(axis + ovt::graphing::kDataHigh, high);
}
