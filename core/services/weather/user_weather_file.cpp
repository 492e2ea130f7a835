/*
 * Reads, checks and writes one station as text through UserStation, whose references let the same
 * code serve PARM and a host's record. A read fills the referenced fields directly, the header
 * first and then the monthly series; refusedValue can then test the ranges, while after a failed
 * read unreadableField rewinds the unit and goes through the text again to name the bad field. The
 * order of UserStation's values and series ties the range tables, the header columns and the
 * file's lines together, so a change to one has to be made in all of them.
 */
#include "core/services/weather/user_weather_file.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/records/device.h"
#include "core/records/parm.h"
#include "core/records/weather_limits.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"
#include "core/services/format/format.h"
#include "core/services/weather/library_format.h"
#include "core/services/weather/weather.h"
#include "platform/utf8.h"

namespace ovt::weather {

namespace {

constexpr std::size_t kRadiationSeries = 2;  // SOLHOR and SOLDIF lead the series

struct NamedRange {
    const char* field;
    ValueRange metric;
    ValueRange imperial;
};

// In the order of UserStation's values and series.
constexpr NamedRange kValueRanges[] = {
    {"DHDBT", kTemperatureRange, kTemperatureRange},
    {"TGRND", kTemperatureRange, kTemperatureRange},
    {"DEGDAY", kDegreeDayRange, kDegreeDayRange},
    {"WLAT", kLatitudeRange, kLatitudeRange},
    {"DCDBT", kTemperatureRange, kTemperatureRange},
    {"DCWBT", kTemperatureRange, kTemperatureRange},
    {"WTHCOF", kCoefficientRange, kCoefficientRange},
};
constexpr NamedRange kSeriesRanges[] = {
    {"SOLHOR", kMetricRadiationRange, kImperialRadiationRange},
    {"SOLDIF", kMetricRadiationRange, kImperialRadiationRange},
    {"TMPMON", kTemperatureRange, kTemperatureRange},
    {"TMPMN2", kTemperatureRange, kTemperatureRange},
    {"WNDSPD", kMetricWindRange, kImperialWindRange},
    {"TDIFM1", kTemperatureDifferenceRange, kTemperatureDifferenceRange},
    {"TDIFM2", kTemperatureDifferenceRange, kTemperatureDifferenceRange},
};

// Where each station value lies on the header line, and how it is read.
struct HeaderField {
    const char* field;
    // Counted from 0: the two names fill columns 0 to 39, so DHDBT starts at 40 and TGRND at 40 +
    // 6 = 46.
    std::size_t column;
    std::size_t width;
    std::string_view format;
};
// Columns, widths and formats repeat kUserFileHeaderFormat piece by piece and must change with it;
// the last field ends at 78 + 5 = 83, where the units letter stands.
constexpr HeaderField kHeaderFields[] = {
    {"DHDBT", 40, 6, "(F6.1)"}, {"TGRND", 46, 6, "(F6.2)"}, {"DEGDAY", 52, 7, "(F7.0)"}, {"WLAT", 59, 7, "(F7.2)"},
    {"DCDBT", 66, 6, "(F6.1)"}, {"DCWBT", 72, 6, "(F6.1)"}, {"WTHCOF", 78, 5, "(F5.2)"},
};
constexpr std::size_t kMonthWidth = 6;
constexpr std::string_view kMonthFormat = "(F6.1)";

bool readsAsNumber(const std::string& line, std::size_t column, std::size_t width, std::string_view format) {
    // substr throws when the start lies past the end of the line, hence the test; a missing or
    // shortened field is then filled with blanks to its full width.
    std::string field = column < line.size() ? line.substr(column, width) : std::string();
    field.resize(width, ' ');
    float value = 0.0F;
    return format::read(field, format, {value}) == format::kOk;
}

std::string named(const std::string& field, float value) {
    char text[32];
    std::snprintf(text, sizeof text, " = %g", double(value));
    return field + text;
}

// The station's line, the file's first: without the byte-order mark an
// editor may have begun the file with, so its columns are where they belong.
int32_t readHeaderLine(int32_t unit, std::string& line) {
    const int32_t status = readLine(unit, line);
    // The difference in size is the length of the mark, 3 bytes when there is one and 0 otherwise,
    // so a line without a mark stays as it is.
    if (status == kIoOk) line.erase(0, line.size() - platform::withoutUtf8Mark(line).size());
    return status;
}

// A name as the file form gives it: its text padded with blanks, though the
// field in memory may end in the NULs of a record never filled.
Chars<20> paddedName(const Chars<20>& name) {
    Chars<20> padded;
    padded.assign(trimmed(name.view()));
    return padded;
}

}  // namespace

// The result points into PARM, so a read through it overwrites the current station at once, and a
// read that fails midway leaves PARM partly changed. The names and the letter must outlive the
// result.
UserStation parmStation(Chars<20>& location, Chars<20>& region, Chars<1>& unitsLetter) {
    return {location,
            region,
            {&PARM.DHDBT, &PARM.TGRND, &PARM.DEGDAY, &PARM.WLAT, &PARM.DCDBT, &PARM.DCWBT,
             &PARM.WTHCOF},
            unitsLetter,
            {&PARM.SOLHOR, &PARM.SOLDIF, &PARM.TMPMON, &PARM.TMPMN2, &PARM.WNDSPD, &PARM.TDIFM1,
             &PARM.TDIFM2}};
}

UserStation hostStation(WthrecRecord& r) {
    return {r.locationName,
            r.regionName,
            {&r.DHDBT, &r.TGRND, &r.DEGDAY, &r.WLAT, &r.DCDBT, &r.DCWBT, &r.WTHCOF},
            r.unitsLetter,
            {&r.SOLHOR, &r.SOLDIF, &r.TMPMON, &r.TMPMN2, &r.WNDSPD, &r.TDIFM1, &r.TDIFM2}};
}

int32_t readUserStation(int32_t unit, const UserStation& s) {
    const auto& v = s.values;
    std::string header;
    if (const int32_t status = readHeaderLine(unit, header); status != kIoOk) return status;
    const int32_t status = format::read(
        header, kUserFileHeaderFormat,
        {s.location, s.region, *v[0], *v[1], *v[2], *v[3], *v[4], *v[5], *v[6], s.unitsLetter});
    if (status != kIoOk) return status;
    std::vector<format::Target> monthly;
    for (Array<R4, 12>* series : s.series) {
        for (R4& value : *series) monthly.emplace_back(value);
    }
    // One call fills 7 * 12 = 84 values; the format covers twelve, so it is used again for each of
    // the seven lines.
    return readFormatted(unit, kUserFileSeriesReadFormat, monthly);
}

std::string refusedValue(const UserStation& s) {
    // Only "I" selects the imperial ranges; a blank or unknown letter is checked as metric, which
    // is also how LODSTN treats it.
    const bool imperial = s.unitsLetter(1) == kImperialLetter;
    for (std::size_t k = 0; k < s.values.size(); ++k) {
        const NamedRange& r = kValueRanges[k];
        if (!(imperial ? r.imperial : r.metric).holds(*s.values[k])) return named(r.field, *s.values[k]);
    }
    for (std::size_t k = 0; k < s.series.size(); ++k) {
        const NamedRange& r = kSeriesRanges[k];
        for (int month = 1; month <= 12; ++month) {
            const float value = (*s.series[k])(month);
            if (!(imperial ? r.imperial : r.metric).holds(value)) {
                return named(std::string(r.field) + "(" + std::to_string(month) + ")", value);
            }
        }
    }
    return {};
}

std::string unreadableField(int32_t unit) {
    std::string line;
    if (rewindUnit(unit) != kIoOk || readHeaderLine(unit, line) != kIoOk) return {};
    for (const HeaderField& f : kHeaderFields) {
        if (!readsAsNumber(line, f.column, f.width, f.format)) return f.field;
    }
    for (const NamedRange& series : kSeriesRanges) {
        // A missing line gives an empty result, which LODSTN's reader reports as a file cut short.
        if (readLine(unit, line) != kIoOk) return {};
        for (std::size_t month = 1; month <= 12; ++month) {
            // Month 3 starts at column (3 - 1) * 6 = 12.
            if (!readsAsNumber(line, (month - 1) * kMonthWidth, kMonthWidth, kMonthFormat)) {
                return std::string(series.field) + "(" + std::to_string(month) + ")";
            }
        }
    }
    return {};
}

int32_t readUserStationFile(std::string_view name, WthrecRecord& record) {
    const int32_t unit = DEVICE.LUNTAB(4);
    int32_t status = openUnit(unit, name, {.status = OpenStatus::Old, .access = FileAccess::Read});
    if (status != kIoOk) return status;
    // The station refers to the record itself, so the record is changed even when the read fails
    // or a value is refused.
    const UserStation station = hostStation(record);
    status = readUserStation(unit, station);
    closeUnit(unit);
    if (status == kIoOk && !refusedValue(station).empty()) return kStationUnreadable;
    return status;
}

bool holdsNoWeather(const WthrecRecord& station) {
    // Both tests are needed: a real place may have 0 degree-days, but then its monthly
    // temperatures are not all 0.
    return station.DEGDAY == 0.0F &&
           std::all_of(station.TMPMON.begin(), station.TMPMON.end(), [](float t) { return t == 0.0F; });
}

int32_t writeUserStationFile(int32_t unit, const UserStation& s) {
    const auto& v = s.values;
    int32_t status = writeFormatted(unit, kUserFileHeaderFormat,
                                    {paddedName(s.location), paddedName(s.region), *v[0], *v[1], *v[2], *v[3],
                                     *v[4], *v[5], *v[6], s.unitsLetter});
    // The loop stops at the first failed write, and that status decides below whether the file is
    // kept.
    for (std::size_t k = 0; k < s.series.size() && status == kIoOk; ++k) {
        const std::vector<format::Value> monthly(s.series[k]->begin(), s.series[k]->end());
        status = writeFormatted(
            unit, k < kRadiationSeries ? kUserFileRadiationWriteFormat : kUserFileSeriesWriteFormat,
            monthly);
    }
    const int32_t closed =
        closeUnit(unit, status == kIoOk ? CloseStatus::Keep : CloseStatus::Delete);
    // A write error takes precedence over the status of the close; the close counts only when all
    // lines were written.
    return status == kIoOk ? closed : status;
}

}  // namespace ovt::weather
