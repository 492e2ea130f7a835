// The complete graph after both axes are laid out: the windows, the first
// curve, the axis lines with tick marks and grid lines, the tick labels and
// the axis titles (multiplier or date range).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/services/graphing/calendar.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/settings.h"
#include "core/services/integer_part.h"

namespace {

using ovt::integerPart;
using ovt::graphing::axisWord;
using ovt::graphing::labelKind;
using ovt::graphing::isYAxis;

// Offsets j in an axis section.
constexpr int kPositionWord = 2;
constexpr int kIntervalsWord = 5;
constexpr int kTickLengthWord = 6;
constexpr int kMajorStyleWord = 7;
constexpr int kMinorsWord = 8;
constexpr int kDataKindWord = 15;
constexpr int kWidthWord = 17;
constexpr int kMultiplierWord = 18;
constexpr int kLabelEveryWord = 19;
constexpr int kLabelRowsWord = 20;
constexpr int kPowerStyleWord = 21;
constexpr int kMinorStartWord = 24;
constexpr int kMinorEndWord = 25;
constexpr int kUnitLowWord = 26;
constexpr int kUnitHighWord = 27;

constexpr int32_t kBlank = 32;
constexpr int32_t kLabelField = 20;
constexpr int32_t kTitleField = 25;
constexpr int32_t kLogarithmicKind = 2;
constexpr int32_t kDayKind = 3;
constexpr int32_t kMonthKind = 6;
// A minors count of -2 makes AGLOGM write a digit at each of its marks; other negative counts give
// the marks alone.
constexpr int32_t kLabelledCycles = -2;

// Settings are held as reals, so a word used as a count, code or raster position goes through
// integerPart first.
int32_t word(int32_t axis, int j) { return integerPart(axisWord(axis, j)); }

// The magnitude is tested, so a calendar axis whose labels come from AGULAB (negative kind) still
// counts as calendar.
bool isCalendar(int32_t kind) { return std::abs(kind) >= kDayKind && std::abs(kind) <= 8; }

// Labels and titles: centred on the x axis; on the y axis right-justified
// left of an axis at the low end, else left-justified.
int32_t justification(int32_t axis, int32_t position) {
    if (!isYAxis(axis)) return 0;
    return position < 1 ? 1 : -1;
}

// A tick mark across the axis at raster position p from a to b.
void tickMark(bool yAxis, int32_t p, int32_t a, int32_t b) {
    // The cursor ends at b, and AGLOGM relies on that to place its digits, so the order of a and b
    // matters to callers.
    if (yAxis) {
        TKMOVE(a, p);
        TKDRAW(b, p);
    } else {
        TKMOVE(p, a);
        TKDRAW(p, b);
    }
}

// Draws n + 1 major ticks for n intervals: one at the low end, then one at the end of each
// interval after its minor ticks. Equal major extents (a == b) suppress the minor ticks as well.
void drawTicks(int32_t axis) {
    const int32_t a = word(axis, ovt::graphing::kTickStart);
    const int32_t b = word(axis, ovt::graphing::kTickEnd);
    const int32_t c = word(axis, kMinorStartWord);
    const int32_t d = word(axis, kMinorEndWord);
    // Month ticks are drawn with their labels.
    if (a == b || labelKind(axis) == kMonthKind) return;
    const bool yAxis = isYAxis(axis);
    // At least one interval, because the screen length is divided by n.
    const int32_t n = std::max(word(axis, kIntervalsWord), 1);
    const int32_t m = word(axis, kMinorsWord);
    const float low = axisWord(axis, ovt::graphing::kScreenLow);
    const float step = (axisWord(axis, ovt::graphing::kScreenHigh) - low) / static_cast<float>(n);
    const float minor = m != 0 ? step / static_cast<float>(m) : 0.0f;
    tickMark(yAxis, integerPart(low), a, b);
    for (int32_t i = 0; i < n; ++i) {
        const float start = low + static_cast<float>(i) * step;
        if (c != d) {
            // A negative minors count selects logarithmic spacing within the interval. A positive
            // m splits it into m parts with m - 1 marks, so 5 gives four; 0 and 1 give none.
            if (m < 0) {
                AGLOGM(axis, start, step, c, d);
            } else {
                for (int32_t j = 1; j < m; ++j) tickMark(yAxis, integerPart(start + static_cast<float>(j) * minor), c, d);
            }
        }
        tickMark(yAxis, integerPart(start + step), a, b);
    }
}

// Sends `count` codes ending at element `width` of the field, if any remain.
void sendLabel(int32_t x, int32_t y, int32_t width, const int32_t* field, int32_t count) {
    // The codes sit at the right end of the field: with width 20 and count 3, elements 17 to 19
    // are sent.
    if (count <= 0) return;
    AGHTXT(x, y, count, field + (width - count));
}

}  // namespace

// Sets the raster window, the data window and then the transformation from the layout already
// stored in both axis sections. It must run before anything is drawn in data coordinates.
void AGWIND() {
    const int32_t x = AGXIDX(0), y = AGYIDX(0);
    using ovt::graphing::kDataHigh;
    using ovt::graphing::kDataLow;
    using ovt::graphing::kScreenHigh;
    using ovt::graphing::kScreenLow;
    TKSWIN(word(x, kScreenLow), word(x, kScreenHigh), word(y, kScreenLow), word(y, kScreenHigh));
    TKVWIN(axisWord(x, kDataLow), axisWord(x, kDataHigh), axisWord(y, kDataLow), axisWord(y, kDataHigh));
    // The codes add up: 1 for a logarithmic x axis, 2 for y, 3 for both; 0 selects the linear
    // transformation.
    const int32_t code = (word(x, kDataKindWord) == kLogarithmicKind ? 1 : 0) +
                         (word(y, kDataKindWord) == kLogarithmicKind ? 2 : 0);
    if (code != 0) {
        TKLOGT(code);
    } else {
        TKLINR();
    }
}

// Marks 2 to 9 within one decade that covers `length` raster units from `start`. With length 100,
// the mark for 2 lies about 30 units in and the one for 5 about 70.
void AGLOGM(const int32_t& axis, const float& start, const float& length, const int32_t& from, const int32_t& to) {
    const bool labelled = word(axis, kMinorsWord) == kLabelledCycles;
    const bool yAxis = isYAxis(axis);
    int32_t cw = 0, ch = 0;
    TKCELL(cw, ch);
    // The digit goes beyond the `from` end, on the side away from `to`: -1 is left or below, 1 is
    // right or above.
    const int32_t dir = from < to ? -1 : 1;
    for (int32_t k = 2; k <= 9; ++k) {
        const int32_t p = integerPart(start + length * std::log10(static_cast<float>(k)));
        // Drawn from `to` to `from`, so that the relative move below starts at the `from` end.
        tickMark(yAxis, p, to, from);
        if (!labelled) continue;
        if (yAxis) {
            // Gives the cell's left edge. With cw 12, dir 1 starts the digit 4 units to the right,
            // while dir -1 starts it 12 to the left, a full cell.
            TKMOVS((dir * cw * 2 - cw) / 3, -(ch / 3));
        } else {
            TKMOVS(-(cw / 3), (dir * ch * 2 - ch) / 3);
        }
        TKALFA();
        TKCHAR('0' + k);
    }
}

void AGAXES() {
    const int32_t x = AGXIDX(0), y = AGYIDX(0);
    using ovt::graphing::kScreenHigh;
    using ovt::graphing::kScreenLow;
    const int32_t xlo = word(x, kScreenLow), xhi = word(x, kScreenHigh);
    const int32_t ylo = word(y, kScreenLow), yhi = word(y, kScreenHigh);
    if (word(y, kMajorStyleWord) != 0) {
        // The position word is an offset from the lower raster end of the other axis; taking the
        // minimum keeps that true when the window runs backwards.
        const int32_t pos = word(y, kPositionWord) + std::min(xlo, xhi);
        TKMOVE(pos, yhi);
        TKDRAW(pos, ylo);
        drawTicks(y);
    }
    if (word(x, kMajorStyleWord) != 0) {
        const int32_t pos = word(x, kPositionWord) + std::min(ylo, yhi);
        TKMOVE(xlo, pos);
        TKDRAW(xhi, pos);
        drawTicks(x);
    }
}

void AGULAB(const float& /*value*/, const int32_t& /*width*/, const int32_t& /*axis*/, int32_t* /*codes*/) {
    // A user's own labels for axes of negative kind go here; the library
    // leaves the field as it is.
}

// Calendar kinds get a date title. Of the others, only kind 1 or -1 with a nonzero multiplier gets
// one: the power of ten that AGLABS has taken out of the labels.
void AGTITL(const int32_t& axis, const int32_t& position, const int32_t& kind, const int32_t& x, const int32_t& y) {
    if (isCalendar(kind)) {
        ovt::graphing::drawCalendarTitle(axis, position, kind, x, y);
        return;
    }
    if (std::abs(kind) != 1) return;
    const int32_t e = word(axis, kMultiplierWord);
    if (e == 0) return;
    std::array<int32_t, kTitleField> field{};
    AGPOWT(axis, e, field.data(), kTitleField, kBlank);
    int32_t count = 0, offset = 0;
    AGJUST(kTitleField, field.data(), justification(axis, position), kBlank, count, offset);
    sendLabel(x + offset, y, kTitleField, field.data(), count);
}

void AGLABS(const int32_t& axis) {
    const int32_t t = labelKind(axis);
    if (t == 0) return;
    const bool yAxis = isYAxis(axis);
    const int32_t pos = word(axis, kPositionWord);
    const int32_t n = std::max(word(axis, kIntervalsWord), 1);
    const int32_t tl = word(axis, kTickLengthWord);
    // Labels wider than the 20-code field are formatted in the field.
    const int32_t w = std::clamp(word(axis, kWidthWord), 0, kLabelField);
    const int32_t every = std::max(word(axis, kLabelEveryWord), 1);
    const bool staggered = word(axis, kLabelRowsWord) == 2;
    // Multiplier 3 gives a scale of 0.001, so a value of 5000 is labelled 5 and AGTITL supplies
    // the power.
    const float scale = std::pow(10.0f, -axisWord(axis, kMultiplierWord));
    const float slo = axisWord(axis, ovt::graphing::kScreenLow);
    const float shi = axisWord(axis, ovt::graphing::kScreenHigh);
    // Number of steps between labels: 10 intervals labelled at every second tick give 5 steps and,
    // below, 6 labels.
    const int32_t k = std::max(n / every, 1);
    const float ustep = (axisWord(axis, kUnitHighWord) - axisWord(axis, kUnitLowWord)) / static_cast<float>(k);
    const float sstep = (shi - slo) / static_cast<float>(k);
    const int32_t other = AGOTHR(axis);
    const int32_t mn = std::min(word(other, ovt::graphing::kScreenLow), word(other, ovt::graphing::kScreenHigh));

    int32_t cw = 0, ch = 0;
    TKCELL(cw, ch);
    const int32_t off = yAxis ? ch / 3 : 2 * (ch / 3);
    const int32_t off2 = off - ch / 3;
    const int32_t sign = pos - 1 < 0 ? -1 : 1;  // labels outside an axis at the low end
    const int32_t s1 = sign * (off + tl);
    const int32_t s2 = sign * (off + ch);
    // On an x axis with mn 150, pos 0, tl 10 and ch 22, off is 14 and off2 is 7, so base is 119
    // and the second row, base2, is 83.
    const int32_t base = mn - off2 + pos + s1;
    int32_t base2 = base + s2;
    const int32_t just = yAxis ? justification(axis, pos) : (isCalendar(t) ? 1 : 0);

    float v = axisWord(axis, kUnitLowWord);
    float s = slo;
    int32_t labels = n + 1;
    int32_t baseYear = 0;
    // Calendar labels name intervals, not ticks, so there is one fewer and the first stands at the
    // end of the first interval. Only the year from AGDATE is used, as the base for AGMTIK.
    if (isCalendar(t)) {
        int32_t dayOfYear = 0;
        AGDATE(baseYear, dayOfYear, word(axis, ovt::graphing::kDataLow));
        v += ustep;
        s += sstep;
        labels = n;
    }
    const int32_t count = (labels + every - 1) / every;
    std::array<int32_t, kLabelField> field{};
    for (int32_t i = 0; i < count; ++i) {
        // Cleared on each pass, or codes of the previous label could show through, above all where
        // AGULAB writes nothing.
        field.fill(kBlank);
        const float value = t > 0 ? ovt::graphing::calendarLabelValue(t, v) : v;
        if (t < 0) {
            AGULAB(v, w, axis, field.data());
        } else if (t == kDayKind || t == kMonthKind) {
            AGCLBL(value, w, t, field.data());
            if (t == kMonthKind) {
                int32_t position = 0;
                AGMTIK(axis, baseYear, v, position);
                // Months differ in length, so the position from AGMTIK replaces the evenly stepped
                // s.
                s = static_cast<float>(position);
            }
        } else {
            AGLNUM(scale * value, w, axis, field.data(), kBlank);
        }
        int32_t shown = 0, offset = 0;
        AGJUST(w, field.data(), just, kBlank, shown, offset);
        if (yAxis) {
            // Lowered by a third of the cell height to centre the text on its tick.
            sendLabel(base + offset, integerPart(s) - ch / 3, w, field.data(), shown);
        } else {
            sendLabel(integerPart(s) + offset, staggered && i % 2 == 1 ? base2 : base, w, field.data(), shown);
        }
        v += ustep;
        s += sstep;
    }

    if (t == kLogarithmicKind || axisWord(axis, kPowerStyleWord) < 0.0f) return;
    if (yAxis) {
        AGTITL(axis, pos, t, base, integerPart(std::max(slo, shi)) + off + ch);
    } else {
        // Moves the title past the second label row; in the example above, from 83 to 47.
        if (staggered) base2 += s2;
        AGTITL(axis, pos, t, integerPart((slo + shi) / 2.0f), base2);
    }
}

// Traces the screen window as a closed rectangle, ending where it began. AGPLOT does not call it,
// so a caller wanting a frame must.
void AGFRAM() {
    const int32_t x = AGXIDX(0), y = AGYIDX(0);
    using ovt::graphing::kScreenHigh;
    using ovt::graphing::kScreenLow;
    const int32_t x1 = word(x, kScreenLow), x2 = word(x, kScreenHigh);
    const int32_t y1 = word(y, kScreenLow), y2 = word(y, kScreenHigh);
    TKMOVE(x1, y1);
    TKDRAW(x2, y1);
    TKDRAW(x2, y2);
    TKDRAW(x1, y2);
    TKDRAW(x1, y1);
}

// The windows come first because the curve is mapped through them. AGLABS is needed even for the
// ticks of a month axis, since AGAXES leaves those out.
void AGPLOT(const float* xseries, const float* yseries) {
    AGWIND();
    AGCURV(xseries, yseries);
    AGAXES();
    AGLABS(AGXIDX(0));
    AGLABS(AGYIDX(0));
}
