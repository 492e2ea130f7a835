/*
 * Builds the running sum of daily outdoor temperatures, one year per call, from a file or from
 * monthly means. GetTmp and SynTmp share a single series that outlives the calls, so the years
 * must be added in order, beginning with a call whose status is 1. Each checks that a month fits
 * before appending its days, and sets status to 0 only once all the months asked for are in. On
 * every other way out status keeps its incoming value, which is how the caller learns that the
 * year was not added.
 */
#include "core/calc/reconciliation/temperature_series.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/parm.h"
#include "core/records/reconciliation_tables.h"
#include "core/records/weather_limits.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/dates/julian_day.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kSeriesDays = 1463;
constexpr int32_t kSyntheticTitle = 5066;
constexpr int32_t kTemperatureRefused = 5071;
constexpr std::string_view kLineFormat = "(4I5,A40)";
constexpr std::string_view kValuesFormat = "(11F7.2)";

// The one series both routines append to.
struct TemperatureSeries {
    // Kept in double so that rounding does not build up over the days; only the stored copy is cut
    // to single precision.
    double sum = 0.0;
    int32_t days = 0;

    void restart() { sum = 0.0, days = 0; }
    bool hasRoomFor(int32_t n) const { return n >= 0 && days + n <= kSeriesDays; }
    // Does not check the table's end itself: callers ask hasRoomFor for the whole month first.
    void append(double t) {
        sum += t;
        days += 1;
        MCP001.TMPCUM(days) = static_cast<float>(sum);
    }
};
TemperatureSeries series;

// A buffer without a NUL is used to its full size, since find then gives npos.
std::string_view textUpToNul(const char* buffer, std::size_t size) {
    std::string_view text(buffer, size);
    text = text.substr(0, text.find('\0'));
    return trimmed(text);
}

bool validSlot(int32_t k) { return k >= 1 && k <= Mcp001Record::kYears; }

// A temperature file that cannot be read: its name and its first line.
void reportReadError(int32_t unit, std::string_view file) {
    ROUTSTR(composeLine("(2a)", {"Read error in File=", file}));
    std::string line;
    // Reading may have stopped anywhere in the file, so the unit is rewound to show the first
    // line, cut to 256 characters.
    if (rewindUnit(unit) == kIoOk && readLine(unit, line) == kIoOk) {
        line.resize(std::min<std::size_t>(line.size(), 256));
        ROUTSTR(composeLine("(2a)", {"error Line=", trimmed(line)}));
    }
}

// Serves the file's header too, where days holds the last year and fourth the last month.
struct MonthLine {
    int32_t year = 0, month = 0, days = 0, fourth = 0;
    Chars<40> description{};
};

bool readMonthLine(int32_t unit, MonthLine& line) {
    return readFormatted(unit, kLineFormat, {line.year, line.month, line.days, line.fourth, line.description}) ==
           kIoOk;
}

bool readDays(int32_t unit, int32_t count, std::vector<float>& values) {
    // The vector gets its full size before targets are made from its elements. The format is used
    // again for every eleven values, so 31 days take three lines.
    values.assign(std::size_t(count), 0.0f);
    std::vector<format::Target> targets;
    targets.reserve(values.size());
    for (float& v : values) targets.emplace_back(v);
    return readFormatted(unit, kValuesFormat, targets) == kIoOk;
}

// A daily temperature no day has (9999.99, say) would swamp the running
// sums from which every mean of the series is taken: it is shown, naming
// the file and the day, and the file is not read.
bool dayTemperaturesHold(std::string_view file, int32_t year, int32_t month, const std::vector<float>& values) {
    const auto refused = std::find_if_not(values.begin(), values.end(),
                                          [](float t) { return weather::kTemperatureRange.holds(t); });
    if (refused == values.end()) return true;
    char value[32];
    std::snprintf(value, sizeof value, "%g", double(*refused));
    const int32_t day = int32_t(refused - values.begin()) + 1;
    const std::string line = composeLine(messageText(kTemperatureRefused), {file, value, day, month, year});
    ROUTSTR(line);
    COREMB(line);
    return false;
}

// SequenceError has already been shown when it is returned; ReadError leaves the file's name and
// first line for GetTmp to report.
enum class MonthsRead { Added, SequenceError, ReadError };

// The month blocks m1..m2 of year y, appended day by day.
MonthsRead readMonths(int32_t unit, std::string_view file, int32_t y, int32_t m1, int32_t m2) {
    std::vector<float> values;
    for (int32_t mo = m1; mo <= m2; ++mo) {
        MonthLine line;
        if (!readMonthLine(unit, line)) return MonthsRead::ReadError;
        if (line.year != y || line.month != mo) {
            const std::string text =
                composeLine("(' GetTmp SEQUENCE ERROR ',4I10)", {y, mo, line.year, line.month});
            ROUTSTR(text);
            COREMB(text);
            return MonthsRead::SequenceError;
        }
        // Checked before the count is used to size the buffer and read the values: a February line
        // must say 28, or 29 in a leap year.
        if (line.days != NDOM(y, mo) || !series.hasRoomFor(line.days)) return MonthsRead::ReadError;
        if (!readDays(unit, line.days, values) || !dayTemperaturesHold(file, y, mo, values)) {
            return MonthsRead::ReadError;
        }
        // Appended only after the whole month has been read and has passed, so a refused month
        // adds none of its days; the months before it stay in the series.
        for (const float t : values) series.append(t);
    }
    return MonthsRead::Added;
}

bool monthsInOrder(int32_t m1, int32_t m2) { return m1 >= 1 && m2 <= 12 && m1 <= m2; }

}  // namespace

float temperatureSumAt(int32_t k) {
    // Holding k within the table makes the difference between two days beyond the same end 0.
    if (k < 1) return 0.0f;
    return MCP001.TMPCUM(std::min(k, kSeriesDays));
}

}  // namespace ovt

using namespace ovt;

void GetTmp(const int32_t& unit, const int32_t& k, const char* file256, int32_t& status, const int32_t& diag) {
    if (!validSlot(k)) return;
    const std::string file(textUpToNul(file256, 256));
    if (openUnit(unit, file, {OpenStatus::Old, FileForm::Formatted, FileAccess::Read}) != kIoOk) return;
    MonthLine header;
    if (!readMonthLine(unit, header) || !monthsInOrder(header.month, header.fourth)) {
        reportReadError(unit, file);
        return;
    }
    const int32_t y1 = header.year, m1 = header.month, y2 = header.days, m2 = header.fourth;
    if (diag != 0) {
        ROUTSTR(composeLine("(' GetTmp Adding Date Range Year/Month ',4I5,2X,A40)",
                            {y1, m1, y2, m2, header.description}));
    }
    // Comes after the header is accepted, so a file that cannot be opened or has a bad header
    // leaves the earlier series as it was.
    if (status == 1) series.restart();
    MCP001.TMPFMO(k) = m1;
    MCP001.TMPLMO(k) = m2;
    // Only a file that lies within one year, and that the year of slot k, is read. Otherwise the
    // routine ends without a message and with status unchanged, though the slot's first and last
    // months are already set.
    if (y2 != y1 || MCP001.TMPYR(k) != y1) return;
    switch (readMonths(unit, file, y1, m1, m2)) {
        case MonthsRead::Added: status = 0; break;
        case MonthsRead::ReadError: reportReadError(unit, file); break;
        case MonthsRead::SequenceError: break;
    }
}

void SynTmp(const int32_t& k, const int32_t& year, const char* name256, int32_t& status, const int32_t& diag) {
    if (!validSlot(k)) return;
    if (diag != 0) {
        ROUTSTR(composeLine(messageText(kSyntheticTitle), {year, 1, year, 12}));
        ROUTSTR(composeLine("(2x,a)", {textUpToNul(name256, 256)}));
    }
    if (status == 1) series.restart();
    MCP001.TMPFMO(k) = 1;
    MCP001.TMPLMO(k) = 12;
    if (MCP001.TMPYR(k) != year) return;
    for (int32_t mo = 1; mo <= 12; ++mo) {
        const int32_t nd = NDOM(year, mo);
        if (!series.hasRoomFor(nd)) {
            ROUTSTR(composeLine("(a,i5,i3)", {" SynTmp: the temperature series is full at", year, mo}));
            return;
        }
        // For a mean of 10 and 30 days the values run from 9.95 in steps of 0.00333 to about
        // 10.047, which keeps the month's average within 0.002 of the mean.
        const float step = 0.1f / float(nd);
        float t = PARM.MONTMP(mo) - 0.05f;
        for (int32_t day = 1; day <= nd; ++day) {
            series.append(t);
            t += step;
        }
    }
    // Reached only when all twelve months fitted; a full series returns earlier with status
    // unchanged.
    status = 0;
}
