/*
 * Walks a meter's readings in order through a ReadingWalk and lists what each one adds. MetDoc
 * does this for a merged meter and stores the resulting dates and cumulative amounts as the points
 * in MCP001 that MetCor later fits; its document is optional. MtrLst does it for a meter of
 * METER01 and only reports, storing no points. Both hand their lines to Listing, which decides
 * what goes to the document and what also goes to the router.
 */
#include "core/calc/reconciliation/meter_series.h"

#include <algorithm>
#include <string>

#include "core/calc/reconciliation/calendar_days.h"
#include "core/calc/reconciliation/meter_documents.h"
#include "core/calc/reconciliation/reading_walk.h"
#include "core/records/meters.h"
#include "core/records/reconciliation_tables.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

enum Text : int32_t {
    kMeterTitle = 3000,
    kFuelAndUnits = 3001,
    kRegisterColumns = 3005,
    kRepeatedDateRow = 3007,
    kTurnedOverRow = 3008,
    kSpanRow = 3009,
    kAmountColumns = 3018,
    kListingEnd = 10165,
};

// Where a listing's lines go: the document, and the router for the lines
// that report something unusual (and, for Meter.Rpt, every line).
struct Listing {
    bool routeRows = false;

    void header(int32_t meter, std::string_view name, int32_t fuel, int32_t units, int32_t columns) const {
        const std::string fuelText = fuelLabel(fuel), unitsText = unitsLabel(units);
        both(kMeterTitle, {meter, trimmed(name)});
        both(kFuelAndUnits, {fuelText, unitsText});
        row(columns, {unitsText, unitsText});
    }
    void reading(int32_t r, int32_t date, const ReadingStep& step) const {
        // This line comes before the reading's own row, not instead of it, and is routed whatever
        // routeRows says.
        if (step.turnedOver) {
            const CalendarDate d = dateOfDay(date);
            both(kTurnedOverRow, {r, d.year % 100, d.month, d.day, step.reference, step.value});
        }
        // Rows of repeated dates are routed too; the other rows go to the document.
        readingRow(r, date, step, [this](int32_t message, std::initializer_list<format::Value> items) {
            if (message == kRepeatedDateRow) {
                both(message, items);
            } else {
                row(message, items);
            }
        });
    }
    void close(int32_t span, float average) const {
        row(kSpanRow, {span, average});
        closeDocument();
        ROUTSTR(messageText(kListingEnd));
    }

private:
    void row(int32_t message, std::initializer_list<format::Value> items) const {
        writeDocumentMessage(message, items);
        if (routeRows) routeMessage(message, items);
    }
    void both(int32_t message, std::initializer_list<format::Value> items) const {
        writeDocumentMessage(message, items);
        routeMessage(message, items);
    }
};

}  // namespace
}  // namespace ovt

using namespace ovt;

void MetDoc(const int32_t& s, const int32_t& doc) {
    if (s < 1 || s > Mcp001Record::kMeters) return;
    Mcp001Record& t = MCP001;
    const Listing listing;
    // When the document cannot be opened the header is skipped and later rows are dropped by the
    // write functions, while turned-over and repeated-date lines still reach the router.
    if (doc != 0 && openHomeDocument("Meter.Doc")) {
        listing.header(s, MCP002.MRGNAM(s).view(), t.MRGFUL(s), t.MRGUNT(s), kRegisterColumns);
    }
    ReadingWalk walk(t.MRGTYP(s));
    const int32_t readings = std::clamp<int32_t>(t.MRGNUM(s), 0, Mcp001Record::kPoints);
    int32_t points = 0;
    for (int32_t i = 1; i <= readings; ++i) {
        const int32_t date = t.MRGDTE(s, i);
        // Each reading goes through the walk, even one that is skipped as a point below, because
        // the walk carries the cumulative amount from reading to reading.
        const ReadingStep step = walk.next(date, t.MRGVAL(s, i));
        if (doc != 0) listing.reading(i, date, step);
        if (step.kind == ReadingStep::Kind::RepeatedDate) continue;
        points += 1;
        t.RDGDTE(s, points) = date;
        t.RDGCUM(s, points) = step.cumulative;
    }
    t.RDGNUM(s) = points;
    if (doc != 0) {
        const int32_t span = points > 0 ? t.RDGDTE(s, points) - t.RDGDTE(s, 1) : 0;
        // The 0.01 keeps a span of 0 days from dividing by zero; its effect is small, as 7300
        // units over 365 days come out at about 19.999 a day.
        listing.close(span, walk.cumulative() / (float(span) + 0.01f));
    }
}

void MtrLst(const int32_t& m) {
    if (m < 1 || m > Meter01Record::kMeters) return;
    Meter01Record& meters = METER01;
    const Listing listing{.routeRows = true};
    // The result needs no check: with routeRows set, the listing's lines still reach the router
    // when Meter.Rpt cannot be opened.
    openCurrentFolderDocument("Meter.Rpt");
    listing.header(m, METER02.MTRNAM(m).view(), meters.MTRFUL(m), meters.MTRUNT(m),
                   meters.MTRTYP(m) == kRegisterMeter ? kRegisterColumns : kAmountColumns);
    ReadingWalk walk(meters.MTRTYP(m));
    const int32_t readings = std::clamp<int32_t>(meters.MTRNRD(m), 0, Meter01Record::kReadings);
    for (int32_t r = 1; r <= readings; ++r) {
        const int32_t date = meters.MTRDTE(m, r);
        listing.reading(r, date, walk.next(date, meters.MTRVAL(m, r)));
    }
    // Taken from the first and last readings as stored, so it is the metered period only when they
    // are in date order.
    const int32_t span = readings > 0 ? meters.MTRDTE(m, readings) - meters.MTRDTE(m, 1) : 0;
    listing.close(span, walk.cumulative() / (float(span) + 0.001f));
}
