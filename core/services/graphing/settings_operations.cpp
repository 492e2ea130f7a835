// The setters of the graph settings block: general words (line mode,
// markers, missing-value threshold, points, bars), per-axis words with their
// range checks, screen windows, data ranges, bar presets and the copy of the
// whole block. A setter whose value is out of range leaves its word as it is.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/records/graphing_state.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/settings.h"
#include "core/services/integer_part.h"

namespace {

using ovt::integerPart;

// Being the largest int32, this also bounds kAny from below by its negative, -2147483647, so the
// one int32 value that kAny refuses is -2147483648.
constexpr int32_t kNoLimit = std::numeric_limits<int32_t>::max();

// Both ends belong to the range: axisWord refuses a value only when it lies strictly below low or
// strictly above high.
struct Range {
    int32_t low, high;
};
constexpr Range kAny{-kNoLimit, kNoLimit};
constexpr Range kFlag{0, 1};
constexpr Range kDensity{0, 10};
constexpr Range kHundred{0, 100};
constexpr Range kNotNegative{0, kNoLimit};
constexpr Range kTickStyle{0, 6};
constexpr Range kPowerStyle{0, 4};

// Stores v in general word j with no check of its own. A limit has to be tested by the caller, as
// AGMISS does for the threshold and barPreset for the shade.
void general(int j, float v) { AGSTOR(AGGIDX(j), v); }

// Writes word j of the axis whose word 0 is at index axis; a value outside r returns before the
// store, so the old word survives and the caller gets no signal. The block holds floats, so whole
// numbers beyond 16777216 may be rounded: 16777217 is kept as 16777216.
void axisWord(int32_t axis, int j, int32_t v, Range r) {
    if (v < r.low || v > r.high) return;
    AGSTOR(axis + j, static_cast<float>(v));
}

// Axis words by offset.
enum AxisWord : int {
    // These are offsets from word 0 of an axis section, so the same names serve x and y. The data
    // range, screen window and tick ends have their offsets in settings.h.
    kRound = 0, kZero = 1, kPosition = 2, kKind = 3, kDensityWord = 4, kIntervals = 5, kTickLength = 6,
    kTickStyleWord = 7, kMinors = 8, kMinorStyle = 9, kDecimals = 10, kDataKind = 15, kWidth = 17,
    kMultiplier = 18, kPowerStyleWord = 21,
};

// An accepted density also zeroes the interval and minor counts, so AGXINT, AGXMIN and their y
// forms must be called after the density setter or their values are lost. A refused density, such
// as 11, leaves all three words alone.
void density(int32_t axis, int32_t v) {
    if (v < kDensity.low || v > kDensity.high) return;
    AGSTOR(axis + kDensityWord, static_cast<float>(v));
    AGSTOR(axis + kIntervals, 0.0f);
    AGSTOR(axis + kMinors, 0.0f);
}

// Bars of one direction; the tick styles of `axis` that reach the far edge
// (grid lines through the bars) become styles that stop at the axis line.
void barPreset(int32_t mode, int32_t shade, int32_t width, int32_t spacing, int32_t axis) {
    // The bar direction goes into the word that AGLINE sets, so a later AGLINE replaces it. The
    // width, spacing and tick style written below stay as they are then.
    general(0, static_cast<float>(mode));
    // A shade outside 0 to 15 keeps the present word 1, which AGSYMN also writes; the rest of the
    // preset is still applied.
    if (shade >= 0 && shade <= 15) general(1, static_cast<float>(shade));
    general(8, static_cast<float>(width));
    general(7, static_cast<float>(spacing));
    // The style is read once, ahead of both tests: 5 becomes 2, 6 becomes 1, and any other style,
    // such as 4, is kept.
    const int32_t style = integerPart(AGFTCH(axis + kTickStyleWord));
    if (style == 5) AGSTOR(axis + kTickStyleWord, 2.0f);
    if (style == 6) AGSTOR(axis + kTickStyleWord, 1.0f);
}

void clearRange(int32_t axis) {
    // The int casts give the list a single element type; with plain ints and AxisWord values
    // mixed, the loop would not compile. The screen window, kinds, styles and interval counts are
    // not in the list and survive the clearing.
    for (int j : {int(ovt::graphing::kDataLow), int(ovt::graphing::kDataHigh), int(kWidth), int(kDecimals),
                  int(kMultiplier)}) {
        AGSTOR(axis + j, 0.0f);
    }
}

// The absolute value makes the length independent of direction: a window from 700 down to 100
// gives 600, as does 100 to 700.
int32_t screenLength(int32_t axis) {
    return std::abs(integerPart(AGFTCH(axis + ovt::graphing::kScreenHigh) - AGFTCH(axis + ovt::graphing::kScreenLow)));
}

}  // namespace

// General section.
void AGLINE(const int32_t& mode) { general(0, static_cast<float>(mode)); }
void AGSYMN(const int32_t& number) { general(1, static_cast<float>(number)); }
void AGSFRQ(const int32_t& every) { general(2, static_cast<float>(every)); }
void AGMISS(const float& threshold) {
    // Zero and negative thresholds are ignored, and so is NaN, because its comparison is false.
    if (threshold > 0.0f) general(ovt::graphing::kMissingThreshold, threshold);
}
void AGNPTS(const int32_t& points) { general(4, static_cast<float>(points)); }
void AGSTEP(const int32_t& step) { general(5, static_cast<float>(step)); }
void AGBARS(const float& spacing) { general(7, spacing); }
void AGBARW(const float& width) { general(8, width); }

// Mode 2 goes with the x axis: only its tick style may be changed, while AGHBRS uses mode 3 and
// the y axis.
void AGVBRS(const int32_t& shade, const int32_t& width, const int32_t& spacing) {
    barPreset(2, shade, width, spacing, AGXIDX(0));
}
void AGHBRS(const int32_t& shade, const int32_t& width, const int32_t& spacing) {
    barPreset(3, shade, width, spacing, AGYIDX(0));
}

// The x axis.
void AGXRND(const int32_t& v) { axisWord(AGXIDX(0), kRound, v, kFlag); }
void AGXZER(const int32_t& v) { axisWord(AGXIDX(0), kZero, v, kFlag); }
void AGXPOS(const int32_t& v) { axisWord(AGXIDX(0), kPosition, v, kAny); }
void AGXKND(const int32_t& v) { axisWord(AGXIDX(0), kKind, v, kAny); }
void AGXDEN(const int32_t& v) { density(AGXIDX(0), v); }
void AGXINT(const int32_t& v) { axisWord(AGXIDX(0), kIntervals, v, kHundred); }
void AGXTKL(const int32_t& v) { axisWord(AGXIDX(0), kTickLength, v, kNotNegative); }
void AGXTKS(const int32_t& v) { axisWord(AGXIDX(0), kTickStyleWord, v, kTickStyle); }
void AGXMIN(const int32_t& v) { axisWord(AGXIDX(0), kMinors, v, kHundred); }
void AGXMNS(const int32_t& v) { axisWord(AGXIDX(0), kMinorStyle, v, kTickStyle); }
void AGXDKD(const int32_t& v) { axisWord(AGXIDX(0), kDataKind, v, Range{1, 99}); }
void AGXLWD(const int32_t& v) { axisWord(AGXIDX(0), kWidth, v, kHundred); }
void AGXPWS(const int32_t& v) { axisWord(AGXIDX(0), kPowerStyleWord, v, kPowerStyle); }

// The y axis: its minor intervals have no lower bound and its data kind
// accepts 0.
void AGYRND(const int32_t& v) { axisWord(AGYIDX(0), kRound, v, kFlag); }
void AGYZER(const int32_t& v) { axisWord(AGYIDX(0), kZero, v, kFlag); }
void AGYPOS(const int32_t& v) { axisWord(AGYIDX(0), kPosition, v, kAny); }
void AGYKND(const int32_t& v) { axisWord(AGYIDX(0), kKind, v, kAny); }
void AGYDEN(const int32_t& v) { density(AGYIDX(0), v); }
void AGYINT(const int32_t& v) { axisWord(AGYIDX(0), kIntervals, v, kHundred); }
void AGYTKL(const int32_t& v) { axisWord(AGYIDX(0), kTickLength, v, kNotNegative); }
void AGYTKS(const int32_t& v) { axisWord(AGYIDX(0), kTickStyleWord, v, kTickStyle); }
void AGYMIN(const int32_t& v) { axisWord(AGYIDX(0), kMinors, v, Range{-kNoLimit, 100}); }
void AGYMNS(const int32_t& v) { axisWord(AGYIDX(0), kMinorStyle, v, kTickStyle); }
void AGYDKD(const int32_t& v) { axisWord(AGYIDX(0), kDataKind, v, Range{0, 99}); }
void AGYLWD(const int32_t& v) { axisWord(AGYIDX(0), kWidth, v, kHundred); }
void AGYPWS(const int32_t& v) { axisWord(AGYIDX(0), kPowerStyleWord, v, kPowerStyle); }

// Positions beyond the far end of the plot, screen windows, data ranges.
void AGXPSF(const int32_t& n) { AGSTOR(AGXIDX(kPosition), static_cast<float>(n + screenLength(AGYIDX(0)))); }
// Each axis is placed along the other one, hence the length of the opposite window: with an x
// window of 150 to 900, n = 10 stores 760. The length is taken at the time of the call, so the
// screen window must be set first; changing it later does not move the axis.
void AGYPSF(const int32_t& n) { AGSTOR(AGYIDX(kPosition), static_cast<float>(n + screenLength(AGXIDX(0)))); }

// The two ends are stored as given, without a check of their order.
void AGXSCR(const int32_t& low, const int32_t& high) {
    AGSTOR(AGXIDX(ovt::graphing::kScreenLow), static_cast<float>(low));
    AGSTOR(AGXIDX(ovt::graphing::kScreenHigh), static_cast<float>(high));
}
void AGYSCR(const int32_t& low, const int32_t& high) {
    AGSTOR(AGYIDX(ovt::graphing::kScreenLow), static_cast<float>(low));
    AGSTOR(AGYIDX(ovt::graphing::kScreenHigh), static_cast<float>(high));
}
void AGXRNG(const float& low, const float& high) {
    AGSTOR(AGXIDX(ovt::graphing::kDataLow), low);
    AGSTOR(AGXIDX(ovt::graphing::kDataHigh), high);
}
void AGYRNG(const float& low, const float& high) {
    AGSTOR(AGYIDX(ovt::graphing::kDataLow), low);
    AGSTOR(AGYIDX(ovt::graphing::kDataHigh), high);
}
void AGXCLR() { clearRange(AGXIDX(0)); }
void AGYCLR() { clearRange(AGYIDX(0)); }

// The whole block, header included; at most its 80 words.
void AGGETB(float* block) {
    // Word 1 supplies the number of words to copy. The clamp keeps a damaged count inside the
    // record, and zero or less copies nothing; the caller's array must have room for the clamped
    // count.
    const int32_t n = std::clamp(integerPart(ovt::AGSET.word(1)), 0, ovt::AgsetRecord::kWords);
    for (int32_t k = 1; k <= n; ++k) block[k - 1] = ovt::AGSET.word(k);
}
void AGPUTB(const float* block) {
    // The count comes from the caller's block, not from the present settings, so block[0] must be
    // filled in and that many elements must be readable. The words go in without the range checks
    // of the setters.
    const int32_t n = std::clamp(integerPart(block[0]), 0, ovt::AgsetRecord::kWords);
    for (int32_t k = 1; k <= n; ++k) ovt::AGSET.word(k) = block[k - 1];
}
