// WthRpt: the weather report of the house's station. A title, the location,
// the station values, then a table of the monthly temperatures and wind
// speeds and one of the monthly radiation, each closed by its day-weighted
// annual line. The report is written in the report units (IODFLT(4), or the
// station's own when that names none) and the weather fields stay in them.
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"
#include "core/services/reports/report_driver.h"
#include "core/services/texts/text_store.h"
#include "core/services/weather/station_units.h"
#include "core/services/weather/weather.h"
#include "core/services/weather_functions/weather_functions.h"
#include "core/services/weather_functions/weather_handler.h"

namespace ovt::weather_handler {

namespace {

constexpr int32_t kTitleMessage = 1191;
constexpr int32_t kFileMessage = 1004;
constexpr int32_t kLocationMessage = 1192;
constexpr int32_t kTemperatureHeadingMessage = 1193;
constexpr int32_t kStationMessage = 1194;
constexpr int32_t kTemperatureYearMessage = 1167;
constexpr int32_t kRadiationYearMessage = 1168;
constexpr int32_t kRadiationHeadingMessage = 1343;

constexpr std::string_view kTemperatureLineFormat = "(1X,A3,1X,5F10.1)";
constexpr std::string_view kRadiationLineFormat = "(1X,A3,1X,7F10.2)";
constexpr std::string_view kNotDone = " Weather report NOT done ";

// Pairs of UNTLBL: the metric label, then the imperial one.
constexpr int kDegreeDayLabel = 24;
constexpr int kRadiationLabel = 25;  // followed by the per-day or per-area part
constexpr int kRadiationLabelTail = 26;
constexpr int kWindSpeedLabel = 27;

// Report units: 1 metric, 2 imperial, 3 US.
constexpr int32_t kMetricReport = 1;
constexpr int32_t kImperialReport = 2;
constexpr int32_t kUsReport = 3;

constexpr int kReportedOrientations = 5;  // S, SE, E, NE, N
constexpr std::string_view kRegionOther = "Other";

// The lines of the report on channel LO; after a failed write the rest is
// not written.
class ReportLines {
public:
    void write(std::string_view format, std::span<const format::Value> items) {
        if (status_ == kIoOk) status_ = writeFormatted(DEVICE.LO, format, items);
    }
    void write(std::string_view format, std::initializer_list<format::Value> items) {
        write(format, std::span<const format::Value>(items.begin(), items.size()));
    }
    void message(int32_t number, std::initializer_list<format::Value> items) {
        write(messageText(number), items);
    }
    bool failed() const { return status_ != kIoOk; }

private:
    int32_t status_ = kIoOk;
};

bool isLibraryLocation(const HouseLocation& house) { return house.location > 0; }

bool french() { return DEVICE.IODFLT(6) == 1; }

// The location's name in the current language; a location outside the
// lists is named by the house.
const Chars<20>& locationName(const HouseLocation& house) {
    if (house.location < 1 || house.location > int32_t(maxLocations)) return RAWCHR.WTHCTY;
    return french() ? DIRWTHC.CTYNMF(house.location) : DIRWTHC.CTYNAM(house.location);
}

bool isRegionSlot(int32_t region) { return region >= 1 && region <= int32_t(regionSlots); }

// Converts the weather fields to the report units; true when those are metric.
bool toReportUnits() {
    const bool stationMetric = DEVICE.IODFLT(36) != 0;
    int32_t units = DEVICE.IODFLT(4);
    if (units < kMetricReport || units > kUsReport)
        units = stationMetric ? kMetricReport : kImperialReport;
    const bool metric = units == kMetricReport;
    if (metric && !stationMetric) CNVRTW(weather::kToMetric);
    if (!metric && stationMetric) CNVRTW(weather::kToImperial);
    // The fields stay in the report units; the calculation and the handler
    // take their units from IODFLT(36), which therefore follows them.
    DEVICE.IODFLT(36) = metric ? 1 : 0;
    return metric;
}

// The name the report file is opened with, which titles the report: the
// user weather file, or for a library station its name, a full stop and
// the first 8 characters of the data file's name ("Lakeside.WTH910.D").
Chars<256> reportName(const HouseLocation& house) {
    if (!isLibraryLocation(house)) return FILNAM.HFILE1;
    Chars<256> name;
    name.assign(std::string(trimmed(locationName(house).view())) + "." +
                std::string(FILNAM.CURFIL(4).view().substr(0, 8)));
    return name;
}

void diagnosticBox(const HouseLocation& house) {
    const std::string line = composeLine(
        "(a,L4,2i5,5a,L4)", {" WthRpt Rec,Reg", format::Value::logical(isLibraryLocation(house)),
                             house.location, house.region, "  City -->", RAWCHR.WTHCTY,
                             "<-=  HFILE1 -->", trimmed(FILNAM.HFILE1.view()), "<-= Metric ->",
                             format::Value::logical(DEVICE.IODFLT(36) != 0)});
    COREMB(line);
    ROUTSTR(line);
}

void writeLocation(ReportLines& out, const HouseLocation& house) {
    REPTCHC.RPTREG = isRegionSlot(house.region) ? DIRWTHC.REGNAM(house.region) : FILNAM.USEPRV;
    const std::string_view region = trimmed(REPTCHC.RPTREG.view());
    if (!isLibraryLocation(house)) {
        out.message(kLocationMessage, {trimmed(RAWCHR.WTHCTY.view()), region});
        return;
    }
    const std::string_view location = trimmed(locationName(house).view());
    if (region.starts_with(kRegionOther)) {
        out.message(kLocationMessage, {location});
        return;
    }
    const bool frenchRegion = french() && isRegionSlot(house.region);
    out.message(kLocationMessage,
                {location, frenchRegion ? trimmed(DIRWTHC.REGNMF(house.region).view()) : region});
}

std::string_view label(int system, int pair) {
    return trimmed(REPTCHC.UNTLBL(system, pair).view());
}

void writeStation(ReportLines& out, std::string_view c1, int system) {
    const std::string scale(1, CTLCHR.LETTRS(std::size_t(system)));
    out.message(kStationMessage,
                {c1, PARM.WLAT, label(system, kDegreeDayLabel), PARM.DEGDAY, scale, PARM.DHDBT,
                 scale, PARM.TGRND, scale, PARM.DCDBT, scale, PARM.DCWBT, PARM.WTHCOF});
    out.write("(/)", {});
}

float annualMean(const Array<R4, 12>& series) {
    R4 mean = 0.0f;
    ANNAVG(series, mean);
    return mean;
}

// Twelve monthly lines, the month's abbreviation and one value per column,
// then the annual line of the columns' day-weighted means.
void writeTable(ReportLines& out, std::string_view lineFormat, int32_t yearMessage,
                std::span<const Array<R4, 12>* const> columns) {
    std::vector<format::Value> line;
    for (int m = 1; m <= 12; ++m) {
        line.assign({REPTCHC.MONNAM(m)});
        for (const Array<R4, 12>* column : columns) line.emplace_back((*column)(m));
        out.write(lineFormat, line);
    }
    std::vector<format::Value> year;
    for (const Array<R4, 12>* column : columns) year.emplace_back(annualMean(*column));
    out.write(messageText(yearMessage), year);
}

void writeTemperatures(ReportLines& out, std::string_view c1, int system) {
    const std::string scale(1, CTLCHR.LETTRS(std::size_t(system)));
    out.message(kTemperatureHeadingMessage,
                {c1, scale, scale, scale, scale, label(system, kWindSpeedLabel)});
    const std::array<const Array<R4, 12>*, 5> columns = {&PARM.TMPMON, &PARM.TMPMN2, &PARM.TDIFM2,
                                                         &PARM.TDIFM1, &PARM.WNDSPD};
    writeTable(out, kTemperatureLineFormat, kTemperatureYearMessage, columns);
}

void writeRadiation(ReportLines& out, std::string_view c2, int system) {
    out.write("(1X)", {});
    out.message(kRadiationHeadingMessage,
                {c2, std::string(label(system, kRadiationLabel)) +
                         std::string(label(system, kRadiationLabelTail))});
    std::array<Array<R4, 12>, kReportedOrientations> vertical;
    for (int j = 1; j <= kReportedOrientations; ++j) {
        for (int m = 1; m <= 12; ++m) vertical[std::size_t(j - 1)](m) = PARM.SOLVRT(j, m);
    }
    std::array<const Array<R4, 12>*, 2 + kReportedOrientations> columns = {&PARM.SOLHOR,
                                                                           &PARM.SOLDIF};
    for (int j = 0; j < kReportedOrientations; ++j)
        columns[std::size_t(2 + j)] = &vertical[std::size_t(j)];
    writeTable(out, kRadiationLineFormat, kRadiationYearMessage, columns);
}

}  // namespace

void writeWeatherReport(HouseLocation& house) {
    if (diagnosticsOn()) diagnosticBox(house);
    const bool metric = toReportUnits();
    const bool ownFile = DEVICE.IODFLT(10) != 0;
    Chars<256> name = reportName(house);
    if (ownFile) {
        int32_t opened = 0;
        RPTDRV(kOpenReport, name, opened);
        if (opened == 0) {
            COREMB(kNotDone);
            return;
        }
    }
    const bool printer = DEVICE.LISTUN == kPrinterDestination;
    const std::string_view c1 = printer ? "p" : " ";
    const std::string_view c2 = printer ? "s" : " ";
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,3i5,L4,2x,a)",
                            {"WthRpt LISTUN =", DEVICE.LISTUN, house.location, house.region,
                             format::Value::logical(isLibraryLocation(house)), RAWCHR.WTHCTY}));
    }

    ReportLines out;
    out.message(kTitleMessage, {c2});
    if (!isLibraryLocation(house)) {
        out.message(kFileMessage, {trimmed(FILNAM.HFILE1.view())});
        house.region = kUserFileRegion;
    }
    writeLocation(out, house);
    const int system = metric ? 1 : 2;
    writeStation(out, c1, system);
    writeTemperatures(out, c1, system);
    writeRadiation(out, c2, system);

    if (ownFile) {
        int32_t closed = 0;
        RPTDRV(kCloseReport, name, closed);
    }
    if (out.failed()) COREMB(kNotDone);
}

}  // namespace ovt::weather_handler
