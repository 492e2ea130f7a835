/*
 * Writes the reconciliation tables as report lines on the unit DEVICE.LO, in up to four optional
 * sections after a heading. Message texts serve as formats, and the code advances DEVICE.LINCNT by
 * hand for what it has written. That count is shared by all sections: the page routine works from
 * it, and a value below 1 afterwards tells the caller that a page began. Loops over meters or rows
 * use this answer to repeat their column headings. The amounts added to the count must therefore
 * be kept in step with the texts.
 */
#include "core/report/reconciliation_report.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/reconciliation/calendar_days.h"
#include "core/calc/reconciliation/meter_documents.h"
#include "core/calc/reconciliation/reading_walk.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/reconciliation_tables.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"
#include "core/services/reports/new_page.h"
#include "core/services/reports/report_driver.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kMeters = Mcp001Record::kMeters;
constexpr int32_t kPoints = Mcp001Record::kPoints;
constexpr int32_t kSectionLines = 18;
constexpr int32_t kElectricity = 1;
enum Text : int32_t {
    kMeterTitle = 3000, kFuelAndUnits = 3001, kRegisterColumns = 3005, kSpanRow = 3009, kModel = 5002, kFitQuality = 5004, kFitSpan = 5005, kFitColumns = 5006, kFitRow = 5007,
    kComparisonRow = 5009, kSummary = 5010, kRegressionLine = 5011, kComparisonTitle = 5012,
    kComparisonColumns = 5013, kCalculatedTitle = 5018, kElectricityColumns = 5019, kFuelColumns = 5020,
    kCalculatedRow = 5022, kReportTitle = 5024, kYearLine = 5025, kReadingsTitle = 5026, kFitsTitle = 5027,
};

void line(int32_t message, std::initializer_list<format::Value> items) {
    writeFormatted(DEVICE.LO, messageText(message), items);
}

// The page routine: true when it started a new page.
bool pageRoutine() {
    DEVICE.HDRLIN = 0;
    NewPG();
    // A new page is recognised only by the count having fallen below 1. Callers must add the lines
    // they wrote before calling, or an unchanged zero would look like a page break.
    return DEVICE.LINCNT < 1;
}

void sectionPageCheck() {
    // With 60 lines to a page, a count of 42 leaves 18 lines and the section stays; at 43 it moves
    // on. The count is then set to 999 so that the page counts as full.
    if (DEVICE.LINCNT > DEVICE.PAGCUR - kSectionLines) {
        DEVICE.LINCNT = 999;
        pageRoutine();
    }
}

std::string pageCharacter() { return DEVICE.LISTUN == kPrinterDestination ? "p" : " "; }

std::string monthAbbreviation(int32_t month) { return std::string(REPTCHC.MONNAM(std::size_t(month)).view()); }

void heading() {
    Mcp001Record& t = MCP001;
    const int32_t years = std::clamp<int32_t>(t.TMPNYR(), 0, Mcp001Record::kYears);
    // The count is set here, not added to, because the heading opens the report. Everything after
    // it builds on this value.
    DEVICE.LINCNT = years + 5;
    line(kReportTitle, {pageCharacter()});
    for (int32_t k = 1; k <= years; ++k) {
        const int32_t city = t.YRWIX(k);
        // The French city name needs a valid index into the location table; a year without one
        // falls back to the name stored with the year.
        const bool french = DEVICE.IODFLT(6) == 1 && city > 0 && city <= int32_t(maxLocations);
        const Chars<20>& name = french ? DIRWTHC.CTYNMF(city) : MCP002.YRWNAM(k, 1);
        line(kYearLine, {k, MCP002.YRFNAM(k), MCP002.YRHID(k), trimmed(name.view())});
    }
}

// ---- Section A: the calculated months -----------------------------------

struct CalculatedMonth {
    std::string label;
    float value = 0.0f, daily = 0.0f;
};

std::vector<CalculatedMonth> calculatedMonths() {
    Mcp001Record& t = MCP001;
    std::vector<CalculatedMonth> months;
    for (int32_t k = 1; k <= Mcp001Record::kYears; ++k) {
        const int32_t year = t.TMPYR(k);
        // All year slots are scanned, and this range test drops those outside the compared period.
        // The months follow the order of the slots.
        if (year < t.TMPYR1() || year > t.TMPYR2()) continue;
        // Only the closing year is cut short; the others run from January to December. Years 2019
        // and 2020 with a closing month of 3 give 12 + 3 = 15 entries.
        const int32_t last = year == t.TMPYR2() ? int32_t(t.TMPMO2()) : 12;
        for (int32_t mo = 1; mo <= std::min(last, 12); ++mo) {
            CalculatedMonth m;
            m.label = composeLine("(2X,A3,'/',I2)", {monthAbbreviation(mo), year % 100});
            m.value = t.CALFUE(k, t.CMPFUL, mo);
            // CALFUE holds electricity in kWh already, as the daily value needs it.
            m.daily = m.value / (float(NDOM(year, mo)) + 0.001f);
            months.push_back(m);
        }
    }
    return months;
}

void calculatedSection() {
    Mcp001Record& t = MCP001;
    line(kCalculatedTitle, {fuelLabel(t.CMPFUL)});
    line(t.CMPFUL == kElectricity ? kElectricityColumns : kFuelColumns, {});
    DEVICE.LINCNT += 5;
    const std::vector<CalculatedMonth> months = calculatedMonths();
    const int32_t n = int32_t(months.size());
    // Without this return an empty list would still yield one row, since (0 - 1) / 2 is 0 in
    // integer division, and the loop would read an element that does not exist.
    if (n == 0) return;
    // Half the months, rounded up, go in the left column, and the right column continues the
    // numbering. Five months make three rows: 1 with 4, 2 with 5, and 3 alone.
    const int32_t rows = (n - 1) / 2 + 1;
    for (int32_t i = 1; i <= rows; ++i) {
        const CalculatedMonth& a = months[std::size_t(i - 1)];
        if (rows + i <= n) {
            const CalculatedMonth& b = months[std::size_t(rows + i - 1)];
            line(kCalculatedRow, {i, a.label, a.value, a.daily, rows + i, b.label, b.value, b.daily});
        } else {
            line(kCalculatedRow, {i, a.label, a.value, a.daily});
        }
    }
    // No page check is made within this section; the rows are only counted, and the next section's
    // check acts on the total.
    DEVICE.LINCNT += rows;
}

// ---- Section B: the readings -------------------------------------------------

void meterHeading(int32_t s) {
    Mcp001Record& t = MCP001;
    const std::string units = unitsLabel(t.MRGUNT(s));
    line(kMeterTitle, {s, trimmed(MCP002.MRGNAM(s).view())});
    line(kFuelAndUnits, {fuelLabel(t.MRGFUL(s)), units});
    line(kRegisterColumns, {units, units});
    DEVICE.LINCNT += 7;
}

// One reading line, built into 80 characters and written trimmed.
void readingLine(int32_t message, std::initializer_list<format::Value> items) {
    std::string text = composeLine(messageText(message), items);
    text.resize(std::min<std::size_t>(text.size(), 80));
    writeFormatted(DEVICE.LO, "(a)", {trimmed(text)});
}

void readingsOfMeter(int32_t s) {
    Mcp001Record& t = MCP001;
    bool headingDue = true;
    // Each line that readingRow emits passes through here. The heading is held back until a line
    // needs it, so a page break after the last reading does not leave a heading with nothing below
    // it.
    const auto next = [&](int32_t message, std::initializer_list<format::Value> items) {
        if (headingDue) meterHeading(s);
        headingDue = false;
        readingLine(message, items);
        DEVICE.LINCNT += 1;
        headingDue = pageRoutine();
    };
    // The walk carries its state from reading to reading, so every reading must be passed in table
    // order, once. Its cumulative total is used after the loop.
    ReadingWalk walk(t.MRGTYP(s));
    for (int32_t r = 1; r <= std::min<int32_t>(t.MRGNUM(s), kPoints); ++r) {
        const int32_t date = t.MRGDTE(s, r);
        const ReadingStep step = walk.next(date, t.MRGVAL(s, r));
        readingRow(r, date, step, next);
    }
    const int32_t points = std::min<int32_t>(t.RDGNUM(s), kPoints);
    // The days run from the first to the last RDG entry, a different table from the MRG readings
    // listed above. Without points the span is 0, and the 0.001 below prevents a division by zero.
    const int32_t span = points > 0 ? t.RDGDTE(s, points) - t.RDGDTE(s, 1) : 0;
    line(kSpanRow, {span, walk.cumulative() / (float(span) + 0.001f)});
    DEVICE.LINCNT += 2;
    pageRoutine();
}

void readingsSection() {
    sectionPageCheck();
    line(kReadingsTitle, {pageCharacter()});
    DEVICE.LINCNT += 3;
    for (int32_t s = 1; s <= kMeters; ++s) {
        if (MCP001.MRGNUM(s) > 0) readingsOfMeter(s);
    }
}

// ---- Section C: the fits ---------------------------------------------------------

int32_t fittedPoints(int32_t s) {
    for (int32_t i = kPoints; i >= 2; --i) {
        if (MCP001.FITDTE(s, i) > 1) return i;
    }
    return 0;
}

void fitHeading(int32_t s, int32_t n) {
    Mcp001Record& t = MCP001;
    const std::string units = unitsLabel(t.MRGUNT(s));
    const CalendarDate first = dateOfDay(t.FITBEG(s)), last = dateOfDay(t.FITDTE(s, n));
    line(kMeterTitle, {s, trimmed(MCP002.MRGNAM(s).view())});
    line(kFuelAndUnits, {fuelLabel(t.MRGFUL(s)), units});
    line(kModel, {units, t.FITA(s), " ", t.FITB(s)});
    line(kFitQuality, {t.FITR2(s), t.FITSE(s), units});
    line(kFitSpan, {n, first.day, first.month, first.year % 100, last.day, last.month, last.year % 100});
    line(kFitColumns, {});
    DEVICE.LINCNT += 13;
}

void fitsSection() {
    Mcp001Record& t = MCP001;
    sectionPageCheck();
    line(kFitsTitle, {pageCharacter()});
    DEVICE.LINCNT += 3;
    for (int32_t s = 1; s <= kMeters; ++s) {
        if (t.FITOK(s) == 0) continue;
        // With 0 points the loop below does not run, and as the heading is written inside it, the
        // meter leaves no trace in the report.
        const int32_t n = fittedPoints(s);
        bool headingDue = true;
        for (int32_t i = 1; i <= n; ++i) {
            if (headingDue) fitHeading(s, n);
            const float x = t.FITX(s, i), y = t.FITY(s, i);
            const float model = t.FITB(s) * x + t.FITA(s);
            const CalendarDate d = dateOfDay(t.FITDTE(s, i));
            // The last column is the deviation from the model in percent of the measured value,
            // positive when the measurement is higher. For y = 50 and a model value of 45 it is
            // 500 / 50.001, about 10.0.
            line(kFitRow, {i, d.year, d.month, d.day, x, y, model, (y - model) * 100.0f / std::abs(y + 0.001f)});
            DEVICE.LINCNT += 1;
            headingDue = pageRoutine();
        }
    }
}

// ---- Section D: the comparison --------------------------------------------------

// A share of the metered mean in percent; 0 when the mean is about 0.
float percentOfMetered(float value) {
    const float metered = MCP001.AVGMTR;
    return std::abs(metered) > 0.001f ? value * 100.0f / metered : 0.0f;
}

void comparisonSection() {
    Mcp001Record& t = MCP001;
    sectionPageCheck();
    int32_t taking = 0;
    // The contributing meters are counted before any line is written, because the line count takes
    // in the title and one line for each of them.
    for (int32_t s = 1; s <= kMeters; ++s) taking += t.correctedPoints(s) > 0 ? 1 : 0;
    DEVICE.LINCNT += 6 + taking;
    const std::string units = unitsLabel(t.CMPUNT);
    line(kComparisonTitle, {pageCharacter(), fuelLabel(t.CMPFUL), units});
    for (int32_t s = 1; s <= kMeters; ++s) {
        if (t.correctedPoints(s) > 0) writeFormatted(DEVICE.LO, "(I3,2X,A)", {s, MCP002.MRGNAM(s)});
    }
    const int32_t n = std::clamp<int32_t>(t.CMPNUM, 0, kPoints);
    float absoluteSum = 0.0f;
    bool headingDue = true;
    int32_t year = t.CMPYR, month = t.CMPMO;
    for (int32_t i = 1; i <= n; ++i) {
        if (headingDue) {
            line(kComparisonColumns, {units});
            DEVICE.LINCNT += 5;
        }
        const float metered = t.MTRMON(i), calculated = t.CALMON(i);
        float difference = metered - calculated;
        // The sum must take the difference before it becomes a percentage. Metered 200 and
        // calculated 180 add 20 to the sum but print 10 percent. A metered value near 0 leaves the
        // plain difference in the row.
        absoluteSum += std::abs(difference);
        if (std::abs(metered) > 0.0001f) difference = difference * 100.0f / metered;
        line(kComparisonRow, {i, monthAbbreviation(month), year % 100, metered, calculated, difference});
        DEVICE.LINCNT += 1;
        headingDue = pageRoutine();
        // The rows are consecutive months counted on from the starting month, so row dates are not
        // read from a table; after 12/2020 comes 1/2021.
        if (++month > 12) month = 1, year += 1;
    }
    // The closing block is counted before it is written, so that a page too short for it ends
    // first and the block is not split.
    DEVICE.LINCNT += 12;
    pageRoutine();
    // This is the mean size of the monthly differences, where opposite signs do not cancel. A sum
    // of 60 over 12 months gives 5, which is 2.5 percent of a metered mean of 200.
    const float mean = n > 0 ? absoluteSum / float(n) : 0.0f;
    line(kSummary, {pageCharacter(), t.AVGMTR, t.AVGCAL, t.AVGMTR - t.AVGCAL, t.AVGDIF, mean, percentOfMetered(mean),
                    t.RMSDIF, percentOfMetered(t.RMSDIF)});
    line(kRegressionLine, {pageCharacter(), t.CMPREG(1), t.CMPREG(2), t.CMPREG(3), t.CMPREG(4), units});
}

}  // namespace
}  // namespace ovt

void RECRPT() {
    using namespace ovt;
    Mcp001Record& t = MCP001;
    // The heading is written whatever the flags say and must come first, as it starts the line
    // count. A section needs a flag of exactly 1.
    heading();
    if (t.RECCTL(9) == 1) calculatedSection();
    if (t.RECCTL(10) == 1) readingsSection();
    if (t.RECCTL(11) == 1) fitsSection();
    if (t.RECCTL(12) == 1) comparisonSection();
}
