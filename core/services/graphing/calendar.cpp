// Calendar arithmetic of the graph layer: leap years, day numbers and their
// dates, month arithmetic across year ends, and tick marks at calendar days.
#include "core/services/graphing/calendar.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "core/records/graphing_state.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/settings.h"
#include "core/services/graphing/table_search.h"
#include "core/services/integer_part.h"

namespace ovt::graphing {
namespace {

// Days from 1 January of year 0 to 31 December 1900.
constexpr int64_t kDaysBeforeDayOne = 694326;

// Days before months 1 to 13 in common and leap years.
constexpr std::array<std::array<int32_t, 13>, 2> kMonthStart{{
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
}};

// The date search tables, each between its sentinels: the first days of the
// 400-year cycles counted from 1 January of year 0, of the centuries within
// a cycle, of the four-year blocks within a century and of the years within
// a block.
constexpr int32_t kLow = -999999;
constexpr int32_t kHigh = 999999;
constexpr std::array<int32_t, 9> kCycleStarts{kLow, 1, 146098, 292195, 438292, 584389, 730486, 876583, kHigh};
constexpr int64_t kCycleLength = 146097;
constexpr int64_t kTableEnd = 876583 + kCycleLength;  // the first day past the last cycle
constexpr std::array<int32_t, 6> kCenturyStarts{kLow, 1, 36526, 73050, 109574, kHigh};

// Blocks of a century whose first block has no leap day (first = 1), or of
// the first century of a cycle, whose first block has one (first = 0).
constexpr std::array<int32_t, 27> blockStarts(int32_t firstBlockShort) {
    std::array<int32_t, 27> starts{};
    starts[0] = kLow;
    starts[1] = 1;
    for (int k = 1; k <= 24; ++k) starts[k + 1] = 1461 * k + 1 - firstBlockShort;
    starts[26] = kHigh;
    return starts;
}
constexpr auto kBlockStartsShortFirst = blockStarts(1);
constexpr auto kBlockStartsLeapFirst = blockStarts(0);
constexpr std::array<int32_t, 6> kYearStartsCommonFirst{kLow, 1, 366, 731, 1096, kHigh};
constexpr std::array<int32_t, 6> kYearStartsLeapFirst{kLow, 1, 367, 732, 1097, kHigh};

// Index 1 is the leading sentinel, so the first start is index 2.
constexpr int32_t kFirstStartIndex = 2;

// The leap state and the current index of each date search, kept between
// calls; they only save work.
struct CalendarState {
    int32_t leapYear = std::numeric_limits<int32_t>::min();
    int32_t leap = 0;
    int32_t cycleIndex = kFirstStartIndex;
    int32_t centuryIndex = kFirstStartIndex;
    int32_t blockIndex = kFirstStartIndex;
    int32_t yearIndex = kFirstStartIndex;
};
CalendarState calendar;

// The largest start not above t; t becomes the day within that span.
template <std::size_t N>
int32_t findStart(const std::array<int32_t, N>& starts, int32_t& index, int64_t& t) {
    const auto entry = [&starts](int32_t i) {
        return starts[static_cast<std::size_t>(std::clamp<int32_t>(i, 1, static_cast<int32_t>(N))) - 1];
    };
    index = std::clamp<int32_t>(index, 1, static_cast<int32_t>(N) - 1);
    const int32_t start = searchDown(entry, static_cast<int32_t>(std::clamp<int64_t>(t, kLow + 1, kHigh - 1)), index);
    t = t - start + 1;
    return index;
}

int32_t toInt32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

int32_t leapFlag(int32_t year) {
    if (year != calendar.leapYear) AGLEAP(year);
    return calendar.leap;
}

}  // namespace ovt::graphing

using ovt::graphing::calendar;

void AGLEAP(const int32_t& year) {
    calendar.leapYear = year;
    calendar.leap = (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ? 1 : 0;
}

void AGDAYN(const int32_t& year, const int32_t& dayOfYear, int32_t& dayNumber) {
    const int64_t y = year;
    const int64_t q400 = y / 400;
    const int64_t q100 = (y - 400 * q400) / 100;
    const int64_t q4 = (y - 400 * q400 - 100 * q100) / 4;
    const int64_t q1 = y - 400 * q400 - 100 * q100 - 4 * q4;
    int64_t c = 0;
    if (q100 != 0) c += 1;
    if (q4 != 0 && q100 != 0) c -= 1;
    if (q1 != 0 && !(q4 == 0 && q100 != 0)) c += 1;
    dayNumber = ovt::graphing::toInt32(q400 * 146097 + q100 * 36524 + q4 * 1461 + q1 * 365 + c + dayOfYear -
                                       ovt::graphing::kDaysBeforeDayOne);
}

void AGDATE(int32_t& year, int32_t& dayOfYear, const int32_t& dayNumber) {
    using namespace ovt::graphing;
    int64_t t = static_cast<int64_t>(dayNumber) + kDaysBeforeDayOne;
    // Days before year 0 or past the cycles of the table are moved by whole
    // cycles into it and the cycles counted apart, so every day number has
    // its date.
    int64_t extraCycles = 0;
    if (t < 1 || t >= kTableEnd) {
        extraCycles = (t - 1 >= 0 ? t - 1 : t - kCycleLength) / kCycleLength;
        t -= extraCycles * kCycleLength;
    }
    const int32_t i400 = findStart(kCycleStarts, calendar.cycleIndex, t);
    const int32_t i100 = findStart(kCenturyStarts, calendar.centuryIndex, t);
    const bool firstCentury = i100 == kFirstStartIndex;
    const int32_t i4 = findStart(firstCentury ? kBlockStartsLeapFirst : kBlockStartsShortFirst, calendar.blockIndex, t);
    const bool commonFirst = i4 == kFirstStartIndex && !firstCentury;
    const int32_t iy = findStart(commonFirst ? kYearStartsCommonFirst : kYearStartsLeapFirst, calendar.yearIndex, t);
    dayOfYear = static_cast<int32_t>(t);
    year = toInt32(400 * (extraCycles + i400 - 2) + 100 * (i100 - 2) + 4 * (i4 - 2) + (iy - 2));
}

void AGMNTH(const int32_t& year, const int32_t& dayOfYear, int32_t& yearOut, int32_t& month, int32_t& dayOfMonth) {
    using namespace ovt::graphing;
    int32_t y = year;
    int32_t d = dayOfYear;
    int32_t leap = leapFlag(y);
    while (d < 1) {
        --y;
        leap = leapFlag(y);
        d += 365 + leap;
    }
    while (d > 365 + leap) {
        d -= 365 + leap;
        ++y;
        leap = leapFlag(y);
    }
    int32_t m = ovt::integerPart(static_cast<float>(d) / 29.5f + 1.0f);
    if (kMonthStart[leap][m - 1] >= d) --m;
    yearOut = y;
    month = m;
    dayOfMonth = d - kMonthStart[leap][m - 1];
}

void AGMDAY(int32_t& yearOut, int32_t& dayOfYear, const int32_t& year, const int32_t& month,
            const int32_t& dayOfMonth) {
    using namespace ovt::graphing;
    // Months below 1 and above 12 count into the years before and after.
    const int64_t m0 = static_cast<int64_t>(month) - 1;
    const int64_t yearsMoved = m0 >= 0 ? m0 / 12 : -((-m0 + 11) / 12);
    const auto m = static_cast<int32_t>(m0 - 12 * yearsMoved + 1);
    yearOut = toInt32(year + yearsMoved);
    const int32_t leap = leapFlag(yearOut);
    dayOfYear = dayOfMonth + kMonthStart[0][m - 1] + (m >= 3 ? leap : 0);
}

void AGCTIK(const int32_t& axis, const int32_t& dayNumber, int32_t& position) {
    using namespace ovt::graphing;
    const int32_t a = ovt::integerPart(axisWord(axis, kTickStart));
    const int32_t b = ovt::integerPart(axisWord(axis, kTickEnd));
    const float day = static_cast<float>(dayNumber);
    int32_t ix = 0, iy = 0;
    const bool yAxis = isYAxis(axis);
    if (yAxis) {
        TKV2R(0.0f, day, ix, iy);
        position = iy;
    } else {
        TKV2R(day, 0.0f, ix, iy);
        position = ix;
    }
    if (std::abs(a - b) < 2) return;
    if (yAxis) {
        TKMOVE(a, position);
        TKDRAW(b, position);
    } else {
        TKMOVE(position, a);
        TKDRAW(position, b);
    }
}

void AGMTIK(const int32_t& axis, const int32_t& baseYear, const float& month, int32_t& position) {
    const int32_t m = ovt::integerPart(month);
    int32_t year = 0, dayOfYear = 0, dayNumber = 0;
    AGMDAY(year, dayOfYear, baseYear, m + 1, 1);
    AGDAYN(year, dayOfYear, dayNumber);
    AGCTIK(axis, dayNumber, position);
}
