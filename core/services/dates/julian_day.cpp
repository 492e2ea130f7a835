// The formulas of Fliegel and Van Flandern, with integer divisions that
// truncate toward zero.
#include "core/services/dates/julian_day.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

enum JulianOp : int32_t { kToDayNumber = 1, kToDate = 2 };

// The last calendar-to-number conversion.
struct Conversion {
    int32_t year = -999, month = -9, day = -9, dayno = 0;
};
Conversion last;

constexpr std::array<int32_t, 12> kMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool leapYear(int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Worked in 64 bits: a date or day number read from a damaged file may lie
// far outside any calendar, and the products must not overflow on the way.
int32_t dayNumber(int64_t year, int64_t month, int64_t day) {
    const int64_t a = (month - 14) / 12;
    const int64_t n = (367 * (month - 2 - 12 * a)) / 12 + (1461 * (year + 4800 + a)) / 4 + (day - 32075) -
                      (3 * ((year + 4900 + a) / 100)) / 4;
    return int32_t(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

}  // namespace

void JGDATE(const int32_t& op, int32_t& dayno, int32_t& year, int32_t& month, int32_t& day) {
    if (op == kToDayNumber) {
        if (year == last.year && month == last.month) {
            dayno = int32_t(std::clamp<int64_t>(int64_t(day) - last.day + last.dayno, INT32_MIN, INT32_MAX));
            return;
        }
        dayno = dayNumber(year, month, day);
        last = {year, month, day, dayno};
    } else if (op == kToDate) {
        int64_t l = int64_t(dayno) + 68569;
        const int64_t n = (4 * l) / 146097;
        l = l - (146097 * n + 3) / 4;
        const int64_t i = (4000 * (l + 1)) / 1461001;
        l = l - (1461 * i) / 4 + 31;
        const int64_t j = (80 * l) / 2447;
        day = int32_t(l - (2447 * j) / 80);
        l = j / 11;
        month = int32_t(j + 2 - 12 * l);
        year = int32_t(100 * (n - 49) + i + l);
    }
}

int32_t NDOM(const int32_t& year, const int32_t& month) {
    if (month < 1 || month > 12) return 0;
    if (month == 2) return leapYear(year) ? 29 : 28;
    return kMonthDays[month - 1];
}
