// The calendar axes' label values and their date-range title.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/services/graphing/calendar.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/settings.h"
#include "core/services/integer_part.h"

namespace ovt::graphing {
namespace {

constexpr int32_t kDayAxis = 3;
constexpr int32_t kMonthAxis = 6;
constexpr int32_t kBlank = 32;

// The calendar period of axis kinds 3..8: days of a week, weeks, four-week
// periods and months of a year, quarters; years have none.
constexpr std::array<float, 6> kCalendarPeriod{7, 52, 13, 12, 4, 1e11f};

bool isCalendarKind(int32_t kind) { return kind >= kFirstCalendarKind && kind <= kLastCalendarKind; }

// Writes `text` into the codes ending just before `end`, right to left.
int writeLeftOf(std::array<int32_t, kTitleLength>& codes, int end, const std::string& text) {
    for (auto c = text.rbegin(); c != text.rend() && end > 0; ++c) codes[--end] = static_cast<unsigned char>(*c);
    return end;
}

std::string paddedNumber(int32_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() > width) return std::string(width, '*');
    return std::string(width - digits.size(), ' ') + digits;
}

// A date of the title: its year in 4 digits, on a day axis preceded by the
// day of month in 2, the 3-letter month name and blanks.
std::string titleDate(int32_t year, int32_t dayOfYear, int32_t kind) {
    std::string text = paddedNumber(year, 4);
    if (kind != kDayAxis) return text;
    int32_t y = 0, month = 0, day = 0;
    AGMNTH(year, dayOfYear, y, month, day);
    std::array<int32_t, 3> name{};
    AGCLBL(static_cast<float>(month), 3, kMonthAxis, name.data());
    std::string monthName;
    for (int32_t c : name) monthName += static_cast<char>(c);
    return paddedNumber(day, 2) + " " + monthName + " " + text;
}

}  // namespace

float calendarLabelValue(int32_t kind, float v) {
    const float period = isCalendarKind(kind) ? kCalendarPeriod[kind - kFirstCalendarKind]
                                              : AGFTCH(AGGIDX(kMissingThreshold));
    return std::fmod(v - 1.0f, period) + 1.0f;
}

std::array<int32_t, kTitleLength> calendarTitle(int32_t axis, int32_t kind) {
    const int32_t k = std::abs(kind);
    int32_t lo = integerPart(axisWord(axis, kDataLow));
    int32_t hi = integerPart(axisWord(axis, kDataHigh));
    if (k == 4 || k == 5 || k == 7 || k == 8) {
        lo += 4;
        hi -= 4;
    }
    int32_t y1 = 0, d1 = 0, y2 = 0, d2 = 0;
    AGDATE(y1, d1, lo);
    AGDATE(y2, d2, hi);
    if (d2 < 2) --y2;
    --d2;  // the high end is exclusive
    std::array<int32_t, kTitleLength> codes{};
    codes.fill(kBlank);
    int end = kTitleLength;
    if (y1 < y2) {
        end = writeLeftOf(codes, end, titleDate(y2, d2, k));
        end = writeLeftOf(codes, end, "-");
    }
    writeLeftOf(codes, end, titleDate(y1, d1, k));
    return codes;
}

void drawCalendarTitle(int32_t axis, int32_t position, int32_t kind, int32_t x, int32_t y) {
    const auto codes = calendarTitle(axis, kind);
    const int32_t justification = !isYAxis(axis) ? 0 : (position < 1 ? 1 : -1);
    int32_t count = 0, offset = 0;
    AGJUST(kTitleLength, codes.data(), justification, kBlank, count, offset);
    AGHTXT(x + offset, y, count, codes.data() + (kTitleLength - count));
}

}  // namespace ovt::graphing
