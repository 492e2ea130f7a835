// Calendar ranges in axis units: day numbers converted to days, weeks,
// four-week periods, months, quarters or years counted from 0 and back, and
// the day numbers of the points of a short-form calendar series.
#include <cmath>
#include <cstdint>

#include "core/services/graphing/calendar.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/integer_part.h"

namespace {

enum CalendarKind : int32_t { kDays = 3, kWeeks = 4, kPeriods = 5, kMonths = 6, kQuarters = 7, kYears = 8 };
// The month option codes of callers that choose how months past the high
// year are read back; months always count from the low year, so both are
// accepted and change nothing.
constexpr int32_t kMonthOptionOn = 234;

// Series intervals of the short form.
enum SeriesInterval : int32_t { kYearly = 1, kQuarterly = 4, kMonthly = 12, kFourWeekly = 13, kWeekly = 52, kDaily = 365 };

// The last forward conversion's low year and epoch, used by the backward one.
struct ConversionState {
    int32_t lowYear = 0;
    int32_t epoch = 0;
};
ConversionState conversion;

// The series read by the first point's call, kept for the following points.
struct SeriesState {
    int32_t interval = kYearly;
    int32_t year = 0;
    int32_t period = 0;
};
SeriesState series;

int32_t dayNumber(int32_t year, int32_t dayOfYear) {
    int32_t n = 0;
    AGDAYN(year, dayOfYear, n);
    return n;
}

int32_t firstOfMonth(int32_t year, int32_t month) {
    int32_t y = 0, d = 0;
    AGMDAY(y, d, year, month, 1);
    return dayNumber(y, d);
}

struct YearDay {
    int32_t year, dayOfYear;
};
YearDay dateOf(float day) {
    YearDay date{};
    AGDATE(date.year, date.dayOfYear, ovt::integerPart(day));
    return date;
}

struct MonthDate {
    int32_t year, month, day;
};
MonthDate monthDateOf(YearDay date) {
    MonthDate m{};
    AGMNTH(date.year, date.dayOfYear, m.year, m.month, m.day);
    return m;
}

// 1 January of the year moved to the nearest Monday (day numbers that are
// multiples of 7 are Mondays).
int32_t weekEpoch(int32_t year) {
    const int32_t first = dayNumber(year, 1);
    const int32_t r = ((first % 7) + 7) % 7;
    return r <= 3 ? first - r : first + 7 - r;
}

// Days per unit of the kinds counted from the week epoch, 0 for the others.
int32_t epochUnitDays(int32_t kind) {
    switch (kind) {
        case kWeeks: return 7;
        case kPeriods: return 28;
        case kQuarters: return 91;
        default: return 0;
    }
}

int32_t seriesUnitDays(int32_t interval) {
    switch (interval) {
        case kWeekly: return 7;
        case kFourWeekly: return 28;
        case kQuarterly: return 91;
        default: return 0;
    }
}

void toUnits(float& lo, float& hi, int32_t kind) {
    const YearDay low = dateOf(lo);
    const YearDay high = dateOf(hi);
    conversion.lowYear = low.year;
    conversion.epoch = weekEpoch(low.year);
    if (const int32_t unit = epochUnitDays(kind); unit != 0) {
        const auto u = static_cast<float>(unit);
        lo = AGFLOR(lo - static_cast<float>(conversion.epoch), u) / u;
        hi = AGCEIL(hi - static_cast<float>(conversion.epoch), u) / u;
        return;
    }
    switch (kind) {
        case kDays: {
            const float span = hi - lo;
            lo = static_cast<float>(low.dayOfYear - 1);
            hi = lo + span;
            break;
        }
        case kMonths: {
            const MonthDate l = monthDateOf(low);
            const MonthDate h = monthDateOf(high);
            lo = static_cast<float>(l.month - 1);
            hi = static_cast<float>(12 * (h.year - l.year) + h.month - 1 + (h.day != 1 ? 1 : 0));
            break;
        }
        case kYears:
            lo = static_cast<float>(low.year - 1);
            hi = static_cast<float>(high.year - 1 + (high.dayOfYear != 1 ? 1 : 0));
            break;
        default: break;
    }
}

void toDayNumbers(float& lo, float& hi, int32_t kind) {
    const int32_t ulo = ovt::integerPart(lo);
    const int32_t uhi = ovt::integerPart(hi);
    if (const int32_t unit = epochUnitDays(kind); unit != 0) {
        lo = static_cast<float>(conversion.epoch + ulo * unit);
        hi = static_cast<float>(conversion.epoch + uhi * unit);
        return;
    }
    switch (kind) {
        case kDays:
            lo = static_cast<float>(dayNumber(conversion.lowYear, ulo + 1));
            hi = static_cast<float>(dayNumber(conversion.lowYear, uhi + 1));
            break;
        case kMonths:
            // Both ends count months from January of the low year, also past
            // the end of that year.
            lo = static_cast<float>(firstOfMonth(conversion.lowYear, ulo + 1));
            hi = static_cast<float>(firstOfMonth(conversion.lowYear, uhi + 1));
            break;
        case kYears:
            lo = static_cast<float>(dayNumber(ulo + 1, 1));
            hi = static_cast<float>(dayNumber(uhi + 1, 1));
            break;
        default: break;
    }
}

// The day number of period p of the series' start year (p counted from 1,
// beyond the year's periods into the following years).
int32_t periodStart(int32_t p) {
    switch (series.interval) {
        case kMonthly: return firstOfMonth(series.year, p);
        case kDaily: return dayNumber(series.year, p);
        case kWeekly:
        case kFourWeekly:
        case kQuarterly: return weekEpoch(series.year) + (p - 1) * seriesUnitDays(series.interval);
        default: return dayNumber(series.year + p - 1, 1);
    }
}

void readSeries(const float* s) {
    series.interval = ovt::integerPart(s[2]);
    series.year = ovt::integerPart(s[3]);
    series.period = ovt::integerPart(s[4]);
    if (series.interval != kMonthly && series.interval != kDaily && seriesUnitDays(series.interval) == 0) {
        series.interval = kYearly;
    }
}

}  // namespace

void AGCALC(float& lo, float& hi, const int32_t& kind, const int32_t& forward) {
    if (kind == kMonthOptionOn || kind == -kMonthOptionOn) return;
    if (kind < ovt::graphing::kFirstCalendarKind || kind > ovt::graphing::kLastCalendarKind) return;
    if (forward != 0) {
        toUnits(lo, hi, kind);
    } else {
        toDayNumbers(lo, hi, kind);
    }
}

float AGCPT(const float* s, const int32_t& n) {
    if (n == 1) readSeries(s);
    // Yearly points fall on 1 January of the start year + n, the others on
    // the start of period P + n.
    const int32_t p = series.interval == kYearly ? n + 1 : series.period + n;
    return static_cast<float>(periodStart(p));
}

void AGCRNG(const float* s, float& lo, float& hi) {
    readSeries(s);
    const int32_t count = ovt::integerPart(s[1]);
    const int32_t firstPeriod = series.interval == kYearly ? 1 : series.period;
    const auto first = static_cast<float>(periodStart(firstPeriod));
    const auto last = static_cast<float>(periodStart(firstPeriod + count));
    hi = std::fmax(hi, last);
    lo = std::fmin(lo, first);
}
