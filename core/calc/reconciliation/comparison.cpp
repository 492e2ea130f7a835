/*
 * Compares the metered use of a fuel with the calculated use, month by month as daily rates, and
 * draws the results. MetPlt with op 1 adds up the meters, converts the calculated fuel to their
 * common units and leaves months and statistics in MCP001; with another op it charts that
 * comparison through PltMtr. The two steps are joined by MCP001 and by a small file-level record,
 * so a chart asked for before a successful comparison draws nothing. PltMtr2 plots calculated
 * against metered values, and PltMtr3 shows one meter's regression on two pages; both work from
 * the arrays their caller passes.
 */
#include "core/calc/reconciliation/comparison.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/calc/reconciliation/calendar_days.h"
#include "core/calc/reconciliation/meter_documents.h"
#include "core/calc/reconciliation/regression.h"
#include "core/records/graphics_exchange.h"
#include "core/records/reconciliation_exchange.h"
#include "core/records/reconciliation_tables.h"
#include "core/records/reptch.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kMeters = Mcp001Record::kMeters;
// Longer windows are cut to this many months; the local arrays of the charts are sized by it.
constexpr int32_t kMonths = Mcp001Record::kPoints;
constexpr int32_t kUnitsCodes = 11, kFuels = 5;
constexpr int32_t kUnitsRefused = 817;
constexpr int32_t kChartTexts = 937, kMeteredLegend = 6, kCalculatedLegend = 7;
constexpr std::size_t kLegendLength = 16;
// Numbers of message texts that serve as formats for composeLine, so the values passed must match
// the text in number, order and type.
enum Text : int32_t { kUnitsWithoutFactor = 5015, kUnitsConflict = 5076, kAxisTitle = 5058, kSubtitle = 5059 };

// Rows: units code; columns: electricity, natural gas, oil, propane, wood.
constexpr float kNone = -1.0f;
// A calculated quantity times its entry gives the amount in the meter's units. Electricity counts
// in kWh and the other fuels in MJ: 2560 MJ of propane * 0.0390625 = 100 litres. The row is the
// units code less 1 and the column the fuel less 1, so new codes go at the end. A negative entry
// marks a unit the fuel is not measured in.
constexpr std::array<std::array<float, kFuels>, kUnitsCodes> kFactors{{
    {1.0f, kNone, kNone, kNone, kNone},                    // kWh
    {kNone, 0.000947f, kNone, kNone, kNone},               // million Btu
    {kNone, 0.0094782f, kNone, kNone, kNone},              // therm
    {0.001f, 0.001f, 0.001f, 0.001f, 0.001f},              // GJ (MWh of electricity)
    {kNone, 0.0268392f, kNone, kNone, kNone},              // cubic metre of 37.26 MJ
    {kNone, kNone, 0.0259578f, 0.0390625f, kNone},         // litre: 38.52 MJ of oil, 25.6 of propane
    {kNone, kNone, 0.00570991f, 0.00859254f, kNone},       // imperial gallon
    {kNone, kNone, 0.00685735f, 0.0103192f, kNone},        // US gallon
    {kNone, kNone, kNone, kNone, 7.165e-05f},              // unit of 13,957 MJ
    {kNone, kNone, kNone, kNone, 7.898e-05f},              // unit of 12,661 MJ
    {kNone, kNone, kNone, kNone, 4.167e-05f},              // unit of 23,998 MJ
}};

// What the chart takes from the last comparison.
struct Comparison {
    // Set only once a comparison is complete; chart() draws nothing without it.
    bool made = false;
    // Only the start of the window is kept here; chart() reads its end from MCP001 when it draws.
    int32_t firstYear = 0, firstMonth = 0, units = 0;
};
// Holds one comparison at a time, whatever the fuel. fitTexts and PltMtr3 have a local date of the
// same name that hides it.
Comparison last;

// A code outside the table is shown as its number, so that an alert can still name it.
std::string unitsText(int32_t units) {
    return units >= 1 && units <= kUnitsCodes ? unitsLabel(units) : composeLine("(i6)", {units});
}

// Both messages take the meter number and then two texts: the two units in conflict, or the fuel
// and the units without a factor.
void refuseUnits(int32_t message, int32_t s, std::string_view first, std::string_view second) {
    alertWithText(kUnitsRefused, kAlertOk, composeLine(messageText(message), {s, first, second}));
}

// The units code common to the meters taking part; 0 after refusing, or
// when no meter takes part.
int32_t commonUnits(int32_t fuel) {
    // Meters are added together without conversion, so they must share one units code. If meters 1
    // and 3 take part with codes 3 and 4, the alert names meter 3 and both units, and the result
    // is 0.
    Mcp001Record& t = MCP001;
    int32_t first = 0;
    for (int32_t s = 1; s <= kMeters; ++s) {
        // A meter without corrected points takes no part, and its units code is not looked at.
        if (t.correctedPoints(s) <= 0) continue;
        if (first == 0) {
            first = s;
        } else if (t.MRGUNT(s) != t.MRGUNT(first)) {
            refuseUnits(kUnitsConflict, s, unitsText(t.MRGUNT(s)), unitsText(t.MRGUNT(first)));
            return 0;
        }
    }
    // No meter takes part: the caller gets 0 as after a refusal, but no alert is shown.
    if (first == 0) return 0;
    const int32_t units = t.MRGUNT(first);
    // Also catches codes outside 1..11, for which FUECNV returns the same negative value. Oil in
    // kWh, for example, is refused here.
    if (FUECNV(fuel, units) < 0.0f) {
        refuseUnits(kUnitsWithoutFactor, first, fuelLabel(fuel), unitsText(units));
        return 0;
    }
    return units;
}

// The range test keeps a bad month number from indexing the name table; blanks stand in for the
// name.
std::string monthName(int32_t month) {
    return month >= 1 && month <= 12 ? std::string(REPTCHC.MONNAM(std::size_t(month)).view()) : std::string("   ");
}

// Both end months count: November 2001 to February 2002 is (2 - 11) + 1 + 12 = 4. An end before
// the start gives 0 or less, which the callers clamp.
int32_t monthsBetween(int32_t y1, int32_t m1, int32_t y2, int32_t m2) { return (m2 - m1) + 1 + 12 * (y2 - y1); }

// `months` must not exceed kMonths; compare() clamps it. Months past it stay 0.
void sumMeteredMonths(int32_t months) {
    Mcp001Record& t = MCP001;
    for (int32_t j = 1; j <= kMonths; ++j) t.MTRMON(j) = 0.0f;
    for (int32_t s = 1; s <= kMeters; ++s) {
        if (t.correctedPoints(s) <= 0) continue;
        for (int32_t j = 1; j <= months; ++j) t.MTRMON(j) += t.MONRAT(s, j);
    }
}

// Appends the window's months in the order of the year table and returns how many were stored.
// CALMON(i) and MTRMON(i) mean the same month only if the table holds the window's years in
// ascending order without a gap.
int32_t calculatedMonths(int32_t fuel, int32_t units, int32_t y1, int32_t m1, int32_t y2, int32_t m2) {
    Mcp001Record& t = MCP001;
    // commonUnits has already refused a negative factor, so this one can be used as it is.
    const float factor = FUECNV(fuel, units);
    int32_t n = 0;
    for (int32_t k = 1; k <= Mcp001Record::kYears; ++k) {
        const int32_t year = t.TMPYR(k);
        if (year < y1 || year > y2) continue;
        // Only the first and last years are cut. For November 2001 to February 2002, 2001 gives
        // months 11..12 and 2002 gives 1..2.
        const int32_t from = year == y1 ? m1 : 1, to = year == y2 ? m2 : 12;
        for (int32_t mo = from; mo <= to && n < kMonths; ++mo) {
            // Dividing by the days of the month turns its total into a daily rate: 3100 kWh in
            // January become 100 kWh a day.
            t.CALMON(++n) = t.CALFUE(k, fuel, mo) * factor / float(NDOM(year, mo));
        }
    }
    return n;
}

// Reads the first n months of both tables, so they must be filled before the call.
void statistics(int32_t n) {
    Mcp001Record& t = MCP001;
    float metered = 0.0f, calculated = 0.0f, squares = 0.0f;
    for (int32_t i = 1; i <= n; ++i) {
        metered += t.MTRMON(i);
        calculated += t.CALMON(i);
        squares += (t.CALMON(i) - t.MTRMON(i)) * (t.CALMON(i) - t.MTRMON(i));
    }
    // With no months the sums are 0, and dividing by 1 keeps the averages at 0.
    const float count = float(std::max(n, 1));
    t.AVGMTR = metered / count;
    t.AVGCAL = calculated / count;
    // The divisor is n - 1, but at least 1. Two months that differ by 3 and 4 give sqrt(25 / 1) =
    // 5.
    t.RMSDIF = std::sqrt(squares / float(std::max(n - 1, 1)));
    // In percent of the metered average: 110 calculated against 100 metered gives 10. A metered
    // average near 0 would blow the ratio up, so the difference is then set to 0.
    t.AVGDIF = std::abs(t.AVGMTR) > kLeastMeteredRate ? (t.AVGCAL - t.AVGMTR) * 100.0f / t.AVGMTR : 0.0f;
    // A regression needs three months; with fewer there is none.
    std::array<float, 16> stats{};
    // Otherwise `stats` keeps its zeros, and the four CMPREG values become 0.
    if (n >= 3) {
        std::array<float, kMonths> x{}, y{};
        // Metered is x and calculated is y, so perfect agreement means intercept 0 and slope 1.
        // The tables count from 1, the arrays from 0.
        for (int32_t i = 1; i <= n; ++i) x[std::size_t(i - 1)] = t.MTRMON(i), y[std::size_t(i - 1)] = t.CALMON(i);
        REGSUM(n, x.data(), y.data(), stats.data());
    }
    // The kReg positions count from 1, hence the - 1 for the array.
    t.CMPREG(1) = stats[kRegIntercept - 1];
    t.CMPREG(2) = stats[kRegSlope - 1];
    t.CMPREG(3) = stats[kRegR2 - 1];
    t.CMPREG(4) = stats[kRegStdError - 1];
}

// A comparison not made leaves no result: no months, statistics or chart
// of an earlier comparison stand as its own.
void clearComparison() {
    Mcp001Record& t = MCP001;
    for (int32_t j = 1; j <= kMonths; ++j) t.MTRMON(j) = t.CALMON(j) = 0.0f;
    t.AVGMTR = t.AVGCAL = t.AVGDIF = t.RMSDIF = 0.0f;
    for (int32_t i = 1; i <= 4; ++i) t.CMPREG(i) = 0.0f;
    t.CMPYR = t.CMPMO = t.CMPNUM = t.CMPFUL = t.CMPUNT = 0;
    // Resets `made` as well, so chart() has nothing to draw.
    last = {};
}

void compare(int32_t fuel, bool show) {
    Mcp001Record& t = MCP001;
    // The window starts with a day number but ends with a year and month, so only the start needs
    // converting.
    const CalendarDate first = dateOfDay(t.WINBEG);
    const int32_t y2 = t.WINYR2(), m2 = t.WINMO2();
    if (show) {
        ROUTSTR(composeLine("(3X,'Orvanta vs Meter Readings',A1,3X,'Date range: ',A,', ',I4,'  to  ',A,', ',I4)",
                            {"\r", monthName(first.month), first.year, monthName(m2), y2}));
    }
    // Must come before the units are checked: a refusal returns early, and the old figures would
    // otherwise remain.
    clearComparison();
    const int32_t units = commonUnits(fuel);
    if (units == 0) return;
    sumMeteredMonths(std::clamp(monthsBetween(first.year, first.month, y2, m2), 0, kMonths));
    // The year table may supply fewer months than the window has; the statistics and CMPNUM use
    // this count.
    const int32_t n = calculatedMonths(fuel, units, first.year, first.month, y2, m2);
    t.CMPYR = first.year;
    t.CMPMO = first.month;
    t.CMPNUM = n;
    t.CMPFUL = fuel;
    t.CMPUNT = units;
    statistics(n);
    // Comes last, so that the chart is released only when tables and statistics are complete.
    last = {true, first.year, first.month, units};
}

// A text of the given length, blank-padded.
std::string field(std::string_view text, std::size_t length) {
    std::string out(text.substr(0, std::min(text.size(), length)));
    out.resize(length, ' ');
    return out;
}

void chart(int32_t fuel) {
    if (!last.made) return;
    Mcp001Record& t = MCP001;
    const std::string ytitle = field(composeLine(messageText(kAxisTitle), {fuelLabel(fuel), unitsText(last.units)}), 70);
    const std::string title = field(MCP002.YRHID(1).view(), 70);
    std::string subtitle = field(composeLine(messageText(kSubtitle), {trimmed(MCP002.YRFNAM(1).view())}), 24);
    // With several years the subtitle names the first year's file and ends in two dots. They
    // overwrite two characters starting at 22 at the latest, so the length stays 24: after a text
    // of 23 characters they take positions 22 and 23.
    if (t.TMPNYR() > 1) {
        const std::size_t end = trimmed(subtitle).size();
        subtitle.replace(std::min<std::size_t>(end, 22), 2, "..");
    }
    // The tables are copied in full; months beyond the comparison are 0 since clearComparison.
    std::array<float, kMonths> metered{}, calculated{};
    for (int32_t i = 1; i <= kMonths; ++i) {
        metered[std::size_t(i - 1)] = t.MTRMON(i);
        calculated[std::size_t(i - 1)] = t.CALMON(i);
    }
    int32_t status = 0;
    // `fuel` has only gone into the axis title; the rates are those of the last comparison.
    PltMtr(last.firstYear, last.firstMonth, t.WINYR2(), t.WINMO2(), metered.data(), calculated.data(), title.data(),
           ytitle.data(), subtitle.data(), status);
}

}  // namespace

}  // namespace ovt

// Gives a negative value for a fuel or code outside the table as well as for a pair without a
// factor, so callers need only test for below 0. Fuel 4 with units 6 gives 0.0390625.
float FUECNV(const int32_t& fuel, const int32_t& units) {
    using namespace ovt;
    if (fuel < 1 || fuel > kFuels || units < 1 || units > kUnitsCodes) return kNone;
    return kFactors[std::size_t(units - 1)][std::size_t(fuel - 1)];
}

namespace ovt {
namespace {

// Day numbers of the chart's calendar axis: 1 January 1901 is day 1.
constexpr int32_t kChartDayOffset = 2415385;
// 15 January 1901 gives 15. Dates plotted and axis limits must use the same offset, or the points
// shift along the axis.
float chartDay(int32_t year, int32_t month, int32_t day) { return float(dayNumberOf(year, month, day) - kChartDayOffset); }

// Layout on the 1023 x 780 screen.
constexpr int32_t kPlotLeft = 150, kPlotRight = 990, kPlotBottom = 200, kPlotTop = 700;
constexpr int32_t kTitleY = 730, kSubtitleX = 30, kSubtitleY = 740, kAxisTitleX = 50, kLegendTop = 100;
// Passed to AGCALC as it is when a month axis is set up, and negated after the plot.
constexpr int32_t kMonthOption = 234;
constexpr int32_t kDayNumbers = 3, kMonthAxis = 6, kYearAxis = 8, kMonthLabelWidth = 3, kOneTick = 1;
constexpr int32_t kNoLine = 0, kSolidLine = 1, kNoMarker = 0, kMarker = 5;
constexpr int32_t kMonthlyLegendSpacing = 11, kScatterLegendSpacing = 9;
constexpr int32_t kScatterRight = 973, kAxisTitleBelow = 65;
constexpr int32_t kScatterMarkerLegend = 8, kScatterLineLegend = 9;

// The buffer needs no terminating zero, but must hold at least `length` characters.
std::string_view trimmedField(const char* text, std::size_t length) { return trimmed(std::string_view(text, length)); }

// Pads the text to 70 characters and cuts what is longer.
void drawText(int32_t x, int32_t y, std::string_view text, bool vertical) {
    const std::string buffer = field(text, 70);
    TKTEXT(x, y, buffer.data(), vertical ? 1 : 0);
}

// The texts must come trimmed, since centring counts their characters; a text of fewer than two
// characters is left out.
void drawTitles(std::string_view title, std::string_view ytitle, std::string_view subtitle) {
    const int32_t w = ASCIIT.GRCHRW;
    if (title.size() > 1) {
        // Centres on the page width: 40 characters of width 10 take 400, so x = (1023 - 400) / 2 =
        // 311. A title wider than the page starts at 1 instead of off the left edge.
        drawText(std::max(1, int32_t(1023 - w * int32_t(title.size())) / 2), kTitleY, title, false);
    }
    if (subtitle.size() > 1) drawText(kSubtitleX, kSubtitleY, subtitle, false);
    if (ytitle.size() > 1) {
        const int32_t height = kPlotTop - kPlotBottom;
        // Upright text runs along y, so its length is taken from the plot height: 30 characters of
        // width 10 start at 200 + (500 - 300) / 2 = 300.
        drawText(kAxisTitleX, kPlotBottom + (height - w * int32_t(ytitle.size())) / 2, ytitle, true);
    }
}

void setAxes(int32_t y1, int32_t y2, float ymax) {
    BINITT();
    AGXSCR(kPlotLeft, kPlotRight);
    AGYSCR(kPlotBottom, kPlotTop);
    AGXDKD(kDayNumbers);
    // Windows within one or two calendar years get month labels, longer ones get years.
    if (y2 - y1 < 2) {
        float lo = 0.0f, hi = 0.0f;
        AGCALC(lo, hi, kMonthOption, 1);
        AGXKND(kMonthAxis);
        AGXLWD(kMonthLabelWidth);
        AGXDEN(kOneTick);
    } else {
        AGXKND(kYearAxis);
    }
    AGYRNG(0.0f, ymax);
    // The axis covers whole calendar years, even if the window starts or ends within one.
    AGXRNG(chartDay(y1, 1, 1), chartDay(y2, 12, 31) - 1.0f);
}

// The legend under the plot area: the marker and the line with their
// labels, in a box centred across the page, `spacing` cells wider than the
// labels.
void drawLegend(std::string_view metered, std::string_view calculated, int32_t spacing) {
    // Sizes follow the character cell. With w = 10, labels of 7 and 10 characters and spacing 11,
    // the width is 280, and the box runs from 373 to 653.
    const int32_t w = ASCIIT.GRCHRW, ch = ASCIIT.GRCHRH;
    const int32_t l6 = int32_t(metered.size()), l7 = int32_t(calculated.size());
    const int32_t width = w * (l6 + l7 + spacing);
    const int32_t x0 = (1024 - width) / 2 + 1;
    // No legend is drawn if the labels are nearly empty or the box would leave the page.
    if (l6 + l7 < 5 || x0 + width < 1 || x0 + width > 1023) return;
    TKBOX(x0, kLegendTop - ch - w, x0 + width, kLegendTop);
    // The marker and line sit a little above the text baseline, level with the letters: 4 units
    // for a character height of 21.
    const int32_t baseline = kLegendTop - ch, symbols = baseline + ch / 3 - 3;
    int32_t x = x0 + 2 * w;
    // AGMARK takes no position; the move before it sets the place.
    TKMOVE(x, symbols);
    AGMARK(kMarker);
    x += 2 * w;
    if (l6 > 1) drawText(x, baseline, metered, false);
    // Steps over the first label by its length, so the line sample must follow in this order.
    x += w * l6 + 2 * w;
    AGLINE(kSolidLine);
    TKMOVE(x, symbols);
    const int32_t lineEnd = x + int32_t(1.5f * float(w));
    TKDRAW(lineEnd, symbols);
    x = lineEnd + 2 * w;
    if (l7 > 1) drawText(x, baseline, calculated, false);
}

// Cut first and trimmed afterwards, so that a cut at a blank does not widen the legend box.
std::string legendLabel(int32_t item) {
    std::string label = listItemText(kChartTexts, item);
    label.resize(std::min(label.size(), kLegendLength));
    return std::string(trimmed(label));
}

}  // namespace
}  // namespace ovt

using namespace ovt;

// An unknown fuel is ignored, and an earlier comparison stays as it is. For the chart, pass the
// fuel that was compared: it labels the axis but does not select the data.
void MetPlt(const int32_t& op, const int32_t& fuel, const int32_t& show) {
    if (fuel < 1 || fuel > kFuels) return;
    if (op == 1) {
        compare(fuel, show != 0);
    } else {
        chart(fuel);
    }
}

// `metered` and `calculated` count from 0 and must hold the months from y1/m1 to y2/m2, up to
// kMonths. The texts are read at fixed lengths of 70, 70 and 24 characters.
void PltMtr(const int32_t& y1, const int32_t& m1, const int32_t& y2, const int32_t& m2, const float* metered,
            const float* calculated, const char* title70, const char* ytitle70, const char* subtitle24,
            int32_t& status) {
    status = 0;
    const std::string meteredLabel = legendLabel(kMeteredLegend), calculatedLabel = legendLabel(kCalculatedLegend);
    const int32_t n = std::clamp(monthsBetween(y1, m1, y2, m2), 0, kMonths);
    std::array<float, kMonths + 1> x{}, y{};
    // Element 0 carries the number of points and the data start at 1, hence arrays of kMonths + 1.
    x[0] = y[0] = float(n);
    // The floor keeps the y axis from shrinking to nothing when the rates are 0. Both series raise
    // it, so both fit the axis.
    float ymax = 0.1f;
    int32_t year = y1, month = m1;
    for (int32_t i = 1; i <= n; ++i) {
        // A month's rate is plotted at its middle.
        x[std::size_t(i)] = chartDay(year, month, 15) - 1.0f;
        y[std::size_t(i)] = metered[i - 1];
        ymax = std::max({ymax, metered[i - 1], calculated[i - 1]});
        // After December the next point is January of the following year.
        if (++month > 12) month = 1, year += 1;
    }
    TKPAGE();
    drawTitles(trimmedField(title70, 70), trimmedField(ytitle70, 70), trimmedField(subtitle24, 24));
    setAxes(y1, y2, ymax);
    // Metered months are drawn as markers without a line; this first plot also sets up the axes.
    AGLINE(kNoLine);
    AGSYMN(kMarker);
    AGCHEK(x.data(), y.data());
    AGPLOT(x.data(), y.data());
    // Only the data change: the count in y[0] and the dates in x serve again for the calculated
    // line.
    for (int32_t i = 1; i <= n; ++i) y[std::size_t(i)] = calculated[i - 1];
    AGSYMN(kNoMarker);
    AGLINE(kSolidLine);
    AGCURV(x.data(), y.data());
    drawLegend(meteredLabel, calculatedLabel, kMonthlyLegendSpacing);
    float lo = 0.0f, hi = 0.0f;
    AGCALC(lo, hi, -kMonthOption, 1);
}

// Scatter form of the comparison: a month is one point, metered across and calculated up. Points
// above the diagonal are months calculated too high. The dates only give the number of points.
void PltMtr2(const int32_t& y1, const int32_t& m1, const int32_t& y2, const int32_t& m2, const float* metered,
             const float* calculated, const char* title70, const char* ytitle70, const char* subtitle24,
             int32_t& status) {
    status = 0;
    const std::string markerLabel = legendLabel(kScatterMarkerLegend), lineLabel = legendLabel(kScatterLineLegend);
    const int32_t n = std::clamp(monthsBetween(y1, m1, y2, m2), 0, kMonths);
    std::array<float, kMonths + 1> x{}, y{};
    x[0] = y[0] = float(n);
    float ymax = 0.1f;
    for (int32_t i = 1; i <= n; ++i) {
        x[std::size_t(i)] = metered[i - 1];
        y[std::size_t(i)] = calculated[i - 1];
        ymax = std::max({ymax, metered[i - 1], calculated[i - 1]});
    }
    TKPAGE();
    const std::string_view ytitle = trimmedField(ytitle70, 70);
    // The y title is left empty here because both axis titles are composed below.
    drawTitles(trimmedField(title70, 70), {}, trimmedField(subtitle24, 24));
    // The axis titles: what each axis holds, in the units of the y-axis title.
    const int32_t w = ASCIIT.GRCHRW;
    const std::string xtitle = legendLabel(kMeteredLegend) + " " + std::string(ytitle);
    const std::string vtitle = legendLabel(kCalculatedLegend) + " " + std::string(ytitle);
    drawText(std::max(1, kPlotLeft + (kScatterRight - kPlotLeft - w * int32_t(xtitle.size())) / 2),
             kPlotBottom - kAxisTitleBelow, xtitle, false);
    drawText(kAxisTitleX, kPlotBottom + (kPlotTop - kPlotBottom - w * int32_t(vtitle.size())) / 2, vtitle, true);
    BINITT();
    AGXSCR(kPlotLeft, kScatterRight);
    AGYSCR(kPlotBottom, kPlotTop);
    // Both axes share one range, so that the diagonal stands for equal values.
    AGYRNG(0.0f, ymax);
    AGXRNG(0.0f, ymax);
    AGLINE(kNoLine);
    AGSYMN(kMarker);
    AGCHEK(x.data(), y.data());
    AGPLOT(x.data(), y.data());
    // A count of 2, then 0 and ymax. Used for x and y alike, it draws the line from (0, 0) to
    // (ymax, ymax).
    const std::array<float, 3> diagonal{2.0f, 0.0f, ymax};
    AGSYMN(kNoMarker);
    AGLINE(kSolidLine);
    AGCURV(diagonal.data(), diagonal.data());
    drawLegend(markerLabel, lineLabel, kScatterLegendSpacing);
}

namespace ovt {
namespace {

constexpr int32_t kFitPageBottom = 253, kFitTitleX = 30;
// The fitted line ends 0.1 degree inside the axis limits of -30 and 30.
constexpr float kFitMarkerSize = 0.7f, kWidestTemperature = 30.0f, kLineLimit = 29.9f;
constexpr int32_t kFitTickLength = 10;
constexpr int32_t kFitHeading = 13, kTimeUnit = 12, kMeasuredLegend = 10, kModelLegend = 11;
enum FitText : int32_t { kFitMeter = 5067, kFitModel = 5068, kFitQuality = 5069, kFitSpan = 5070 };

// The fitted line a + b x between the temperature limits, cut where it
// leaves 0..ymax.
bool fittedLine(float a, float b, float ymax, std::array<float, 2>& xs, std::array<float, 2>& ys) {
    // Example: a = 50, b = -2, ymax = 80. The line meets 0 at 25 and the top at (80 - 50) / -2 =
    // -15, so it is drawn from (-15, 80) to (25, 0). Taking min and max of the two crossings
    // covers both signs of b. A flat line has no crossings: it runs the full width, or is dropped
    // if outside 0..ymax.
    float lo = -kLineLimit, hi = kLineLimit;
    if (b != 0.0f) {
        const float atZero = -a / b, atTop = (ymax - a) / b;
        lo = std::max(lo, std::min(atZero, atTop));
        hi = std::min(hi, std::max(atZero, atTop));
    } else if (a < 0.0f || a > ymax) {
        return false;
    }
    // No part of the line lies within the plot; xs and ys are left unchanged.
    if (hi <= lo) return false;
    xs = {lo, hi};
    ys = {a + b * lo, a + b * hi};
    return true;
}

// `s` must be a valid meter number, which PltMtr3 checks first.
void fitTexts(int32_t s, int32_t n, int32_t day1, int32_t dayn, const float* stats) {
    Mcp001Record& t = MCP001;
    const int32_t w = ASCIIT.GRCHRW;
    const std::string units = unitsLabel(t.MRGUNT(s));
    const std::string heading = listItemText(kChartTexts, kFitHeading);
    drawText(std::max(1, (1023 - w * int32_t(heading.size())) / 2), kTitleY, heading, false);
    drawText(kFitTitleX, kSubtitleY, composeLine(messageText(kFitMeter), {s, trimmed(MCP002.MRGNAM(s).view())}), false);
    const std::string ytitle = composeLine("(A,A,'/',A)", {fuelLabel(t.MRGFUL(s)) + " ", units, listItemText(kChartTexts, kTimeUnit)});
    drawText(kFitTitleX, kFitPageBottom + (kPlotTop - kFitPageBottom - w * int32_t(ytitle.size())) / 2, ytitle, true);
    const float a = stats[kRegIntercept - 1], b = stats[kRegSlope - 1];
    const CalendarDate first = dateOfDay(day1), last = dateOfDay(dayn);
    // The sign of the slope is printed as a text of its own and the slope without it: a = 50, b =
    // -2 gives "-" and 2.
    const std::string lines[] = {
        composeLine(messageText(kFitModel), {units, a, b < 0.0f ? "-" : "+", std::abs(b)}),
        composeLine("(1X,A,' +/-  ',F6.2,2X,F8.4)", {" ", stats[kRegInterceptError - 1], stats[kRegSlopeError - 1]}),
        composeLine(messageText(kFitQuality), {stats[kRegR2 - 1], stats[kRegStdError - 1], units}),
        composeLine(messageText(kFitSpan), {n, first.day, first.month, first.year % 100, last.day, last.month,
                                            last.year % 100}),
    };
    // The lines go downwards from three character heights below the plot: for a height of 20 at y
    // = 193, 171, 149 and 127.
    int32_t y = kFitPageBottom - 3 * ASCIIT.GRCHRH;
    for (const std::string& line : lines) {
        drawText(kPlotLeft, y, line, false);
        y -= ASCIIT.GRCHRH + 2;
    }
}

}  // namespace
}  // namespace ovt

// Arrays count from 0 and need n entries, or kMonths if n is larger. `x` holds temperatures, `y`
// the measured rates, `days` the day numbers, and `stats` the regression results in REGSUM's
// layout.
void PltMtr3(const int32_t& s, const int32_t& n, const int32_t& day1, const int32_t* days, const float* x,
             const float* y, const float* stats) {
    // Without a point, days[points - 1] would read before the array; `s` indexes the meter
    // records.
    if (s < 1 || s > kMeters || n < 1) return;
    const int32_t points = std::min(n, kMonths);
    const float a = stats[kRegIntercept - 1], b = stats[kRegSlope - 1];
    float ymax = 0.1f;
    for (int32_t i = 0; i < points; ++i) ymax = std::max(ymax, y[i]);
    // Page 1: the rates against the temperature, with the fitted line.
    TKPAGE();
    fitTexts(s, points, day1, days[points - 1], stats);
    BINITT();
    AGXSCR(kPlotLeft, kPlotRight);
    AGYSCR(kFitPageBottom, kPlotTop);
    // The count is given here, so x and y are passed without the leading count element that PltMtr
    // uses.
    AGNPTS(points);
    AGBARS(kFitMarkerSize);
    AGXTKL(kFitTickLength);
    AGXRNG(-kWidestTemperature, kWidestTemperature);
    AGYRNG(0.0f, ymax);
    AGYZER(0);
    AGLINE(kNoLine);
    AGSYMN(kMarker);
    AGCHEK(x, y);
    AGPLOT(x, y);
    std::array<float, 2> lx{}, ly{};
    if (fittedLine(a, b, ymax, lx, ly)) {
        // The line has only two points; the count is set again for page 2.
        AGNPTS(2);
        AGSYMN(kNoMarker);
        AGLINE(kSolidLine);
        AGCURV(lx.data(), ly.data());
    }
    // Page 2: the measured and the model's rates against the dates.
    std::array<float, kMonths> dates{}, model{};
    // The model's curve is not cut on this page, so the axis has to reach its highest value too.
    float top = ymax;
    for (int32_t i = 0; i < points; ++i) {
        dates[std::size_t(i)] = float(days[i] - kChartDayOffset) - 1.0f;
        // With a = 50 and b = -2, a temperature of -10 gives 70.
        model[std::size_t(i)] = b * x[i] + a;
        top = std::max(top, model[std::size_t(i)]);
    }
    TKPAGE();
    const CalendarDate first = dateOfDay(day1), last = dateOfDay(days[points - 1]);
    BINITT();
    AGXSCR(kPlotLeft, kPlotRight);
    AGYSCR(kPlotBottom, kPlotTop);
    AGXDKD(kDayNumbers);
    float lo = 0.0f, hi = 0.0f;
    if (last.year % 100 - first.year % 100 < 2) {
        AGCALC(lo, hi, kMonthOption, 1);
        AGXKND(kMonthAxis);
        AGXLWD(kMonthLabelWidth);
        AGXDEN(kOneTick);
    } else {
        AGXKND(kYearAxis);
    }
    // Replaces the count of 2 that the fitted line may have left.
    AGNPTS(points);
    AGYRNG(0.0f, top);
    AGXRNG(float(day1 - kChartDayOffset), float(days[points - 1] - kChartDayOffset));
    AGLINE(kNoLine);
    AGSYMN(kMarker);
    AGCHEK(dates.data(), y);
    AGPLOT(dates.data(), y);
    AGSYMN(kNoMarker);
    AGLINE(kSolidLine);
    AGCURV(dates.data(), model.data());
    drawLegend(legendLabel(kMeasuredLegend), legendLabel(kModelLegend), kMonthlyLegendSpacing);
    AGCALC(lo, hi, -kMonthOption, 1);
}
