/*
 * Turns the fitted temperature models of the merged meters into consumption per day for each
 * calendar month. MetWin settles one window for all meters, then takes each meter that has
 * corrected points through it. MTRADV carries the running value and the interval index j from one
 * call to the next, so the months must be taken in date order. Points, fits, factors and
 * temperature sums come from MCP001 and must be in place before MetWin runs.
 */
#include "core/calc/reconciliation/monthly_rates.h"

#include <algorithm>

#include "core/calc/reconciliation/calendar_days.h"
#include "core/calc/reconciliation/meter_documents.h"
#include "core/calc/reconciliation/temperature_series.h"
#include "core/records/reconciliation_tables.h"

namespace ovt {
namespace {

constexpr int32_t kMeters = Mcp001Record::kMeters;
constexpr int32_t kMonths = Mcp001Record::kPoints;

int32_t correctedPoints(int32_t s) { return std::min<int32_t>(MCP001.correctedPoints(s), kMonths); }

struct Window {
    int32_t first = 0, last = 0;  // day numbers
};

// The meters' common span cut to whole months and to the temperature data;
// false when no meter takes part.
bool commonWindow(Window& w) {
    Mcp001Record& t = MCP001;
    const int32_t dataStart = dayNumberOf(t.TMPYR1(), t.TMPMO1(), 1);
    // Starting a day before the data lets an early first reading keep the first data month: with
    // data from 1 January, a reading on 31 December gives 1 January, one on 1 January gives 1
    // February.
    int32_t a = dataStart - 1, b = t.TMPDYN;
    bool any = false;
    for (int32_t s = 1; s <= kMeters; ++s) {
        if (correctedPoints(s) <= 0) continue;
        any = true;
        a = std::max<int32_t>(a, t.CORDTE(s, 1));
        b = std::min<int32_t>(b, t.CORDTE(s, correctedPoints(s)));
    }
    if (!any) return false;
    if (a < dataStart) {
        w.first = dataStart;
    } else {
        const CalendarDate d = dateOfDay(a);
        w.first = lastDayOfMonth(d.year, d.month) + 1;
    }
    if (b < t.TMPDYN) {
        const CalendarDate d = dateOfDay(b);
        w.last = dayNumberOf(d.year, d.month, 1) - 1;
    } else {
        w.last = t.TMPDYN;
    }
    return true;
}

// The corrected point just before the first one later than day t.
int32_t pointBefore(int32_t s, int32_t t) {
    // The search starts at 2, so the result is at least 1. With no point after t it is the last
    // but one, which leaves a following point to end the interval.
    for (int32_t j = 2; j <= correctedPoints(s); ++j) {
        if (MCP001.CORDTE(s, j) > t) return j - 1;
    }
    return std::max(correctedPoints(s) - 1, 1);
}

void monthlyRates(int32_t s, const Window& w, bool verbose) {
    Mcp001Record& t = MCP001;
    const CalendarDate start = dateOfDay(w.first), end = dateOfDay(w.last);
    int32_t day = w.first - 1;
    const int32_t i0 = pointBefore(s, day);
    if (verbose) {
        keepCurrentFolderDocument("Imeter.Doc");
        writeDocument("(a, 2(i10, 3i5)/)",
                      {" Date Window", w.first, start.year, start.month, start.day, w.last, end.year, end.month, end.day});
        writeDocument("(a,i4, 2i10, f9.1/)", {" First MR", i0, day, t.CORDTE(s, i0), t.CORCUM(s, i0)});
        writeDocument("(a,4f10.4/)", {" A, B, Xrr, CorrF", t.FITA(s), t.FITB(s), t.FITMIN(s), t.CORFAC(s, i0 + 1)});
    }
    t.WINBEG = w.first;
    int32_t j = i0 + 1;
    float value = t.CORCUM(s, i0);
    // The cumulative value belongs to the end of the reading's date; an earlier reading is first
    // advanced to the eve of the window, so that the first month's difference holds only its own
    // days.
    if (t.CORDTE(s, i0) != day) {
        MTRADV(s, verbose, j, t.CORDTE(s, i0), day, value);
        if (verbose) writeDocument("(a,i4, 2i10, f9.1/)", {" First In", j, day, t.CORDTE(s, j), value});
    }
    // April 2019 to February 2021 gives (2 - 4) + 1 + 12 * 2 = 23 months; the cap keeps m within
    // MONRAT.
    const int32_t months =
        std::min((end.month - start.month) + 1 + 12 * (end.year - start.year), kMonths);
    if (verbose) writeDocument("(i10, 4i5,f9.1,f9.3 )", {day, start.year, start.month, months, j, value});
    int32_t year = start.year, month = start.month;
    for (int32_t m = 1; m <= months; ++m) {
        const int32_t nd = NDOM(year, month);
        const float previous = value;
        MTRADV(s, verbose, j, day, day + nd, value);
        day += nd;
        t.MONRAT(s, m) = (value - previous) / float(nd);
        if (verbose) {
            writeDocument("(i10, 4i5,f9.1,2f9.4 )", {day, year, month, nd, j, value, t.MONRAT(s, m), t.AVGCOR});
        }
        // Overwritten each month, so the last month rated remains.
        t.WINYR2() = year;
        t.WINMO2() = month;
        if (++month > 12) month = 1, year += 1;
    }
}

}  // namespace
}  // namespace ovt

using namespace ovt;

void MTRADV(const int32_t& s, const int32_t& verbose, int32_t& j, const int32_t& day1, const int32_t& day2,
            float& value) {
    if (s < 1 || s > kMeters) return;
    Mcp001Record& t = MCP001;
    const int32_t last = correctedPoints(s);
    j = std::clamp<int32_t>(j, 1, std::max(last, 1));
    int32_t k = day1 - t.TMPDY0;
    float before = temperatureSumAt(k);
    float factor = t.CORFAC(s, j);
    float sum = 0.0f, factorSum = 0.0f;
    for (int32_t day = day1 + 1; day <= day2; ++day) {
        k += 1;
        // The day's temperature is the difference of two neighbouring running sums.
        const float temperature = temperatureSumAt(k) - before;
        const float use = std::max(t.FITA(s) + t.FITB(s) * temperature, t.FITMIN(s).get());
        // A reading's own day still belongs to the interval it ends, so the switch comes a day
        // later. After the last point its factor stays in use.
        if (day > t.CORDTE(s, j) && j < last) {
            j += 1;
            factor = t.CORFAC(s, j);
            if (verbose != 0) {
                writeDocument("(a,i10,i4,f10.4,2f9.1/)", {" Switch", day, j, factor, value, t.CORCUM(s, j - 1)});
            }
        }
        sum += factor * use;
        factorSum += factor;
        before = temperatureSumAt(k);
    }
    // Added only here, so the value in the " Switch" lines is still that of day1.
    value += sum;
    MCP001.AVGCOR = factorSum / float(std::max(day2 - day1, 1));
}

void MetWin(int32_t& status, const int32_t& verbose) {
    status = 1;
    Window w;
    if (!commonWindow(w) || w.last <= w.first) return;
    status = 0;
    for (int32_t s = 1; s <= kMeters; ++s) {
        if (correctedPoints(s) > 0) monthlyRates(s, w, verbose != 0);
    }
}
