/*
 * Fits a merged meter's daily consumption to temperature and works out a correction factor for
 * each reading interval. MetCor reads the points that MetDoc leaves in MCP001, so MetDoc has to
 * run first. It then forms the intervals, regresses them and passes the result to MetFitDoc, which
 * stores the coefficients that the correction step reads back from MCP001. Fit and corrections
 * both walk the intervals through forEachInterval, which keeps them in step.
 */
#include "core/calc/reconciliation/meter_fit.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/calc/reconciliation/calendar_days.h"
#include "core/calc/reconciliation/meter_documents.h"
#include "core/calc/reconciliation/regression.h"
#include "core/calc/reconciliation/temperature_series.h"
#include "core/records/reconciliation_tables.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kPoints = Mcp001Record::kPoints;
constexpr int32_t kNoPointInSeries = 803;
constexpr int32_t kChartTexts = 937, kFitTitle = 4;
constexpr std::string_view kCorrectionRow = "(3i4,i10,3f9.1,f9.4)";
enum Text : int32_t {
    kMeterTitle = 3000, kFuelAndUnits = 3001,
    kTitle = 5001, kModel = 5002, kModelErrors = 5003, kFitQuality = 5004, kFitSpan = 5005, kFitColumns = 5006,
    kFitRow = 5007,
};

// The intervals of one merged meter inside the temperature series.
struct Intervals {
    int32_t first = 0;                 // the point that starts the first interval
    int32_t n = 0;
    std::array<int32_t, kPoints> end{};  // the point that ends interval i
    std::array<int32_t, kPoints> days{};
    std::array<float, kPoints> x{}, y{};
    float lowestRate = 1.0e16f;
};

float sumAt(int32_t date) { return temperatureSumAt(date - MCP001.TMPDY0); }

// TMPDY0 is the day before the series begins, so that the first day also has a running sum to
// subtract. If the series starts on day 1000, TMPDY0 is 999 and a reading dated 999 can open an
// interval.
void setTemperaturePeriod() {
    Mcp001Record& t = MCP001;
    t.TMPDY0 = dayNumberOf(t.SERYR1(), t.SERMO1(), 1) - 1;
    t.TMPDYN = lastDayOfMonth(t.TMPYR2(), t.TMPMO2());
}

// The first point on or after the day before the series; 0 when a point
// after the series' end comes first, or none is left.
int32_t firstPointInSeries(int32_t s, int32_t& lastExamined) {
    Mcp001Record& t = MCP001;
    for (int32_t p = 1; p <= std::min<int32_t>(t.RDGNUM(s), kPoints); ++p) {
        lastExamined = t.RDGDTE(s, p);
        if (lastExamined > t.TMPDYN) return 0;
        if (lastExamined >= t.TMPDY0) return p;
    }
    return 0;
}

void reportNoPointInSeries(int32_t lastExamined) {
    const int32_t dy0 = MCP001.TMPDY0;
    alertWithText(kNoPointInSeries, kAlertYesNo, composeLine("(a,3i10 )", {" Boo CTEMP", lastExamined, dy0, lastExamined - dy0}));
}

// Calls visit(q, start) for each point q that ends an interval after point
// p, start being the point that opens it.
template <typename Visit>
void forEachInterval(int32_t s, int32_t p, Visit visit) {
    Mcp001Record& t = MCP001;
    int32_t start = p;
    for (int32_t q = p + 1; q <= std::min<int32_t>(t.RDGNUM(s), kPoints) && t.RDGDTE(s, q) <= t.TMPDYN; ++q) {
        // start stays put when a point is skipped, so the next interval takes in its consumption.
        // Points dated 100, 130, 130 and 160 give the intervals 100 to 130 and 130 to 160, the
        // second measured from the first point dated 130.
        if (t.RDGDTE(s, q) <= t.RDGDTE(s, start)) continue;
        visit(q, start);
        start = q;
    }
}

Intervals fitIntervals(int32_t s, int32_t p) {
    Mcp001Record& t = MCP001;
    Intervals in;
    in.first = p;
    forEachInterval(s, p, [&](int32_t q, int32_t start) {
        const int32_t db = t.RDGDTE(s, start), de = t.RDGDTE(s, q);
        const float span = float(de - db);
        in.end[std::size_t(in.n)] = q;
        in.days[std::size_t(in.n)] = de;
        in.x[std::size_t(in.n)] = (sumAt(de) - sumAt(db)) / span;
        in.y[std::size_t(in.n)] = (t.RDGCUM(s, q) - t.RDGCUM(s, start)) / span;
        in.lowestRate = std::min(in.lowestRate, in.y[std::size_t(in.n)]);
        in.n += 1;
    });
    return in;
}

// The model's consumption of days from+1 .. to.
float predictedUse(int32_t s, int32_t from, int32_t to) {
    Mcp001Record& t = MCP001;
    float sum = 0.0f;
    for (int32_t day = from + 1; day <= to; ++day) {
        const float temperature = sumAt(day) - sumAt(day - 1);
        // The floor applies day by day, not to the total. With FITA 50, FITB -0.5 and FITMIN 8,
        // days at 60 and 90 degrees give 20 and 5; the 5 is raised to 8, and the sum is 28.
        sum += std::max(t.FITA(s) + t.FITB(s) * temperature, t.FITMIN(s).get());
    }
    return sum;
}

void correct(int32_t s, int32_t p, bool verbose) {
    Mcp001Record& t = MCP001;
    if (verbose) openCurrentFolderDocument("Cmeter.Doc");
    // Entry 1 holds the starting point and gets no factor here, so interval i is stored at i + 1
    // and correctedPoints ends as the number of intervals plus one.
    t.CORDTE(s, 1) = t.RDGDTE(s, p);
    t.CORCUM(s, 1) = t.RDGCUM(s, p);
    if (verbose) {
        writeDocument("(a,i4,2f9.3/)", {" Meter Corrections", p, t.FITA(s), t.FITB(s)});
        writeDocument(kCorrectionRow, {p, 0, 0, t.RDGDTE(s, p), t.RDGCUM(s, p)});
    }
    int32_t j = 1;
    forEachInterval(s, p, [&](int32_t q, int32_t start) {
        j += 1;
        const int32_t db = t.RDGDTE(s, start), de = t.RDGDTE(s, q);
        const float measured = t.RDGCUM(s, q) - t.RDGCUM(s, start);
        const float predicted = predictedUse(s, db, de);
        float factor = 1.0f;
        // A lowest rate of 0 puts FITMIN at -0.0001, so an interval whose days all sit on the
        // floor sums to just below 0, and dividing by that could give a huge negative factor. In
        // the normal case 330 measured against 300 predicted gives 1.1.
        if (predicted > 0.0f) {
            factor = measured / predicted;
        } else {
            ROUTSTR(composeLine("(a,i3,a,i10)", {" Meter", s, ": the model predicts nothing up to", de}));
        }
        t.CORFAC(s, j) = factor;
        t.CORDTE(s, j) = de;
        t.CORCUM(s, j) = t.RDGCUM(s, q);
        if (verbose) {
            writeDocument(kCorrectionRow, {q, j, de - db, de, t.RDGCUM(s, start), measured, predicted, factor});
        }
    });
    t.correctedPoints(s) = j;
}

}  // namespace
}  // namespace ovt

using namespace ovt;

void MetCor(const int32_t& s, const int32_t& verbose) {
    if (s < 1 || s > Mcp001Record::kMeters) return;
    Mcp001Record& t = MCP001;
    // Cleared before the early returns below, so a meter that cannot be fitted does not keep the
    // mark of an earlier fit.
    t.FITOK(s) = 0;
    setTemperaturePeriod();
    int32_t lastExamined = 0;
    const int32_t p = firstPointInSeries(s, lastExamined);
    if (p == 0) {
        reportNoPointInSeries(lastExamined);
        return;
    }
    t.FITBEG(s) = t.RDGDTE(s, p);
    const Intervals in = fitIntervals(s, p);
    // Two intervals would put the line exactly through both points and leave nothing to judge the
    // error by.
    if (in.n < 3) {
        COREMB(" Not Enough Data to Fit");
        return;
    }
    std::string title = listItemText(kChartTexts, kFitTitle);
    title.resize(80, ' ');
    std::array<float, 16> stats{};
    REGSUM(in.n, in.x.data(), in.y.data(), stats.data());
    MetFitDoc(s, in.n, t.FITBEG(s), in.days.data(), in.x.data(), in.y.data(), stats.data(), title.data());
    // Has to be set before correct runs, whose daily predictions use it as their floor; MetFitDoc
    // does not store it.
    t.FITMIN(s) = in.lowestRate - 0.0001f;
    if (t.FITOK(s) == 1) correct(s, p, verbose != 0);
}

void MetFitDoc(const int32_t& s, const int32_t& n, const int32_t& day1, const int32_t* days, const float* x,
               const float* y, const float* stats, const char* title80) {
    if (s < 1 || s > Mcp001Record::kMeters) return;
    Mcp001Record& t = MCP001;
    const int32_t count = std::clamp<int32_t>(n, 0, kPoints);
    const float* st = stats - 1;
    const float a = st[kRegIntercept], b = st[kRegSlope];
    closeDocument();
    if (openHomeDocument("MeterFit.Doc")) {
        const std::string units = unitsLabel(t.MRGUNT(s));
        const CalendarDate first = dateOfDay(day1);
        const CalendarDate last = dateOfDay(count > 0 ? days[count - 1] : day1);
        writeDocumentMessage(kTitle, {trimmed(std::string_view(title80, 80))});
        writeDocumentMessage(kMeterTitle, {s, trimmed(MCP002.MRGNAM(s).view())});
        writeDocumentMessage(kFuelAndUnits, {fuelLabel(t.MRGFUL(s)), units});
        writeDocumentMessage(kModel, {units, a, " ", b});
        writeDocumentMessage(kModelErrors, {st[kRegInterceptError], st[kRegSlopeError]});
        writeDocumentMessage(kFitQuality, {st[kRegR2], st[kRegStdError], units});
        writeDocumentMessage(kFitSpan, {count, first.day, first.month, first.year % 100, last.day, last.month,
                                        last.year % 100});
        writeDocumentMessage(kFitColumns, {});
    }
    // Runs even when the document did not open: the rows are then dropped, but the fit points are
    // still stored.
    for (int32_t i = 1; i <= count; ++i) {
        const float xi = x[i - 1], yi = y[i - 1];
        const float predicted = b * xi + a;
        // Percent above or below the model, relative to the measured rate: 10 measured against 8
        // predicted gives about 20. The 0.001 keeps a measured rate of 0 from dividing by zero.
        const float deviation = (yi - predicted) * 100.0f / std::abs(yi + 0.001f);
        const CalendarDate d = dateOfDay(days[i - 1]);
        writeDocumentMessage(kFitRow, {i, d.year, d.month, d.day, xi, yi, predicted, deviation});
        t.FITDTE(s, i) = days[i - 1];
        t.FITY(s, i) = yi;
        t.FITX(s, i) = xi;
    }
    closeDocument();
    // A zero date marks an entry as unused; FITX and FITY beyond the count keep their old values.
    for (int32_t i = count + 1; i <= kPoints; ++i) t.FITDTE(s, i) = 0;
    t.FITOK(s) = 1;
    t.FITA(s) = a;
    t.FITB(s) = b;
    t.FITR2(s) = st[kRegR2];
    t.FITSE(s) = st[kRegStdError];
}
