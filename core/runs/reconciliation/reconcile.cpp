/*
 * Runs a reconciliation for the host in separate calls that share the caller's exchange record and
 * the MCP001 and MCP002 tables. Setup clears the controls and settles which weather file to use;
 * load reads the house, has RECDRV select and calculate the years, checks the outcome and copies
 * the figures into the exchange record. Load then reads the house again from its file, since the
 * calculation works on the one in memory. Chart and report come last and are refused unless
 * RECCTL(8) shows a calculated year.
 */
#include "core/runs/reconciliation/reconcile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "core/calc/reconciliation/calendar_days.h"
#include "core/calc/reconciliation/meter_documents.h"
#include "core/house/house_file_handler.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/rawdat.h"
#include "core/records/reconciliation_tables.h"
#include "core/records/reptch.h"
#include "core/runs/reconciliation/reconciliation_driver.h"
#include "core/runs/reconciliation/year_weather.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/path_helpers.h"
#include "core/services/reports/report_driver.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kRefused = 234;
// Apart from kValidResults, which is only shown, these numbers serve both as the alert and as the
// status returned to the host.
constexpr int32_t kHouseNotAccepted = 584, kNoYearCalculated = 581, kValidResults = 87, kNoWeather = 563;
constexpr int32_t kNoComparison = 1;
constexpr int32_t kComparisonNotANumber = 813;
constexpr int32_t kAcceptedMode = 1;
enum Text : int32_t { kHouseFile = 1000, kSaveFirst = 10157 };

// The weather file named in WTHFIL: up to its first NUL, or all 256
// characters; at least one character.
std::string weatherFileName(const RecdatRecord& rec) {
    std::string_view text = rec.WTHFIL.view();
    // Without a NUL, find returns the largest size and the whole field is kept. A NUL in first
    // place gives 0, which is raised to 1; that one NUL is then turned into a blank, and the
    // result is a single blank.
    text = text.substr(0, std::max<std::size_t>(text.find('\0'), 1));
    std::string name(text);
    std::replace(name.begin(), name.end(), '\0', ' ');
    name = std::string(trimmed(name));
    if (name.empty()) name = " ";
    return name;
}

void trace(std::string_view text, int32_t value, std::string_view name) {
    ROUTSTR(composeLine("(a,i4,2x,a)", {text, value, name.substr(0, std::min<std::size_t>(name.size(), 64))}));
}

// ---- REC_SETUP ---------------------------------------------------------------

int32_t setup(RecdatRecord& rec) {
    Mcp001Record& t = MCP001;
    // Clearing RECSTA also withdraws the year and meter checks of an earlier reconciliation, so
    // they have to be passed again.
    for (int32_t i = 1; i <= 16; ++i) t.RECCTL(i) = t.RECSTA(i) = 0;
    if (DEVICE.CALDON != 0 && DEVICE.NOHSE == 0) {
        alertWithText(kValidResults, kAlertYesNo, messageText(kSaveFirst));
        return kRefused;
    }
    t.RECCTL(1) = 1;
    t.RECCTL(2) = rec.NYEARS;
    for (int32_t i = 9; i <= 13; ++i) t.RECCTL(i) = 1;
    int32_t status = 0;
    RECDRV(RECOPT_RESET, nullptr, status);
    trace("Reconcile RecOPTzero", status, rec.WTHFIL.view());
    if (status != 0) return status;
    const std::string name = weatherFileName(rec);
    bool exists = false;
    inquireFileExists(name, exists);
    if (!exists) {
        Chars<256> path{}, folder{}, file{};
        path.assign(name);
        SPLPTH(path, folder, file);
        trace("Reconcile NoGot", rec.NYEARS, name);
        Chars<256> found{};
        found.blank();
        GETFIL(1, trimmed(file.view()), folder.c, found.c, status);
        if (status == 0) {
            const std::string_view located = trimmed(found.view());
            // The path found replaces the caller's, because load reads WTHFIL again. The NUL after
            // it marks its end for weatherFileName.
            rec.WTHFIL.assign(located);
            if (located.size() < rec.WTHFIL.size()) rec.WTHFIL.c[located.size()] = '\0';
        }
    }
    // A first year without weather would not load, and the reconciliation
    // would end on too few months to compare, the file unnamed.
    if (status == 0) {
        // The name is taken from the record again, not from the variable above, since the search
        // may just have replaced it.
        if (const std::string line = noWeatherLine(weatherFileName(rec)); !line.empty()) {
            alertWithText(kNoWeather, kAlertOk, line);
            status = kNoWeather;
        }
    }
    trace("Reconcile Setup 0", rec.NYEARS, name);
    return status;
}

// ---- REC_LOAD ------------------------------------------------------------------

bool loadHouse() {
    int32_t success = 0;
    HSEHND(HSEHND_LOAD, success);
    return success == 1;
}

// Call only after windowStatus has returned 0: the first and last month are used as indexes into
// the month names.
void fillExchange(RecdatRecord& rec) {
    Mcp001Record& t = MCP001;
    const CalendarDate first = dateOfDay(t.WINBEG);
    rec.BEGYR = first.year;
    rec.BEGMO = first.month;
    rec.BEGMON.assign(std::string(REPTCHC.MONNAM(std::size_t(first.month)).view()) + " ");
    rec.ENDYR = t.WINYR2();
    rec.ENDMO = t.WINMO2();
    rec.ENDMON.assign(std::string(REPTCHC.MONNAM(std::size_t(int32_t(t.WINMO2()))).view()) + " ");
    rec.NMONTH = t.CMPNUM;
    const std::string perDay(trimmed(REPTCHC.UNTLBL(1, 23).view().substr(2, 6)));
    rec.RATLAB.assign(unitsLabel(t.CMPUNT) + perDay);
    rec.MTRRAT = t.AVGMTR;
    rec.CALRAT = t.AVGCAL;
    rec.AVGPCT = t.AVGDIF;
    rec.RMSABS = t.RMSDIF;
    // The percentage is taken only when the metered average is large enough to divide by: a
    // deviation of 2 on an average of 40 gives 5, and an average near zero gives 0.
    rec.RMSPCT = std::abs(t.AVGMTR) > kLeastMeteredRate ? t.RMSDIF * 100.0f / t.AVGMTR : 0.0f;
}

// Returns 1, without an alert, when no month was compared or either end of the window has no month
// from 1 to 12.
int32_t windowStatus() {
    Mcp001Record& t = MCP001;
    const int32_t month = dateOfDay(t.WINBEG).month;
    const bool outside = month < 1 || month > 12 || t.WINMO2() < 1 || t.WINMO2() > 12;
    return outside || t.CMPNUM < 1 ? kNoComparison : 0;
}

// Meter readings or daily temperatures that no house can give (a reading
// near the largest real, say) make the comparison's figures no numbers: the
// reconciliation then ends without results (alert 813), and no report or
// chart is drawn from them.
int32_t comparisonStatus() {
    Mcp001Record& t = MCP001;
    const float figures[] = {t.AVGMTR, t.AVGCAL, t.AVGDIF, t.RMSDIF};
    if (std::all_of(std::begin(figures), std::end(figures), [](float v) { return std::isfinite(v); })) return 0;
    alertWithText(kComparisonNotANumber, kAlertOk);
    // With this at 0, afterLoad refuses both the chart and the report.
    t.RECCTL(8) = 0;
    return kComparisonNotANumber;
}

int32_t load(RecdatRecord& rec) {
    Mcp001Record& t = MCP001;
    // Copied before anything runs, so that the reload at the end asks for the same file whatever
    // the steps between do to FILNAM.
    const PathField house = FILNAM.LSTHSE;
    FILNAM.HFILE1 = house;
    const bool loaded = loadHouse();
    int32_t status = 0;
    // A house whose file could not be loaded is refused too: what is left in
    // memory is not that house, and reconciling it would not be a result.
    const bool accepted = loaded && RAWDAT.programMode() == kAcceptedMode;
    if (!accepted) {
        alertWithText(kHouseNotAccepted, kAlertOk, composeLine(messageText(kHouseFile), {trimmed(house.view())}));
        status = kHouseNotAccepted;
    }
    DEVICE.IODFLT(10) = 0;
    const std::string weather = weatherFileName(rec);
    // The run puts the user's weather file in WTHPTH; the library's path is held here and put back
    // on success and failure alike.
    const PathField libraryPath = FILNAM.WTHPTH;
    if (accepted) {
        RAWDAT.WTHRF = kUserWeatherYear;
        FILNAM.WTHPTH.assign(weather);
        MCP002.RECFIL(1).assign(weather);
        trace("Reconcile Setup F2", rec.NYEARS, weather);
        RECDRV(RECOPT_SELECT, nullptr, status);
        ROUTSTR(composeLine("(a,3i6)", {"Reconcile After RECOPT 2", status, rec.NYEARS, t.RECCTL(13)}));
        if (status == 0 && t.RECCTL(13) == 1) {
            // RECCTL(6) is 1 only while the calculation runs and is cleared before its status is
            // examined.
            t.RECCTL(6) = 1;
            RECDRV(RECOPT_CALCULATE, nullptr, status);
            t.RECCTL(6) = 0;
            ROUTSTR(composeLine("(a,3i6)", {"Reconcile After RECOPT 3", status, rec.NYEARS, t.RECCTL(13)}));
        }
        // The order matters: each check runs only if the one before passed, and the exchange
        // record is filled only from a valid window with finite figures.
        if (status == 0) status = windowStatus();
        if (status == 0) status = comparisonStatus();
        if (status == 0) fillExchange(rec);
    }
    // The user's house comes back from its file, whatever happened.
    DEVICE.IODFLT(10) = 1;
    FILNAM.HFILE1 = house;
    bool exists = false;
    inquireFileExists(trimmed(house.view()), exists);
    // If the file is gone or does not load, HSEOPN is cleared, because what is in memory is not
    // the user's house.
    if (!exists || !loadHouse()) DEVICE.HSEOPN = 0;
    DEVICE.IODFLT(12) = t.TMPNYR();
    if (accepted) FILNAM.WTHPTH = libraryPath;
    // Only a reconciliation that compared keeps its weather file and years
    // with the house, which then holds a change to save; after a failure
    // the house is the one of its file.
    if (status == 0) {
        // These writes must follow the reload, which would otherwise replace them with what the
        // file holds. With CALDON set, the next setup stops at the question about saving.
        RAWDAT.reconciliationYears() = int16_t(rec.NYEARS);
        MCP002.RECFIL(1).assign(weather);
        DEVICE.CALDON = 1;
    }
    return status;
}

int32_t afterLoad(int32_t recopt) {
    if (MCP001.RECCTL(8) < 1) {
        alertWithText(kNoYearCalculated, kAlertOk);
        return kNoYearCalculated;
    }
    int32_t status = 0;
    RECDRV(recopt, nullptr, status);
    return status;
}

}  // namespace
}  // namespace ovt

using namespace ovt;

// recdat must point to a RecdatRecord, the same one from setup to report, as load reads the
// weather file name that setup may have corrected.
void RECONCILE(int32_t* op, void* recdat, int32_t* status) {
    RecdatRecord& rec = *static_cast<RecdatRecord*>(recdat);
    switch (*op) {
        case REC_SETUP: *status = setup(rec); break;
        case REC_LOAD: *status = load(rec); break;
        case REC_GRAPH: *status = afterLoad(RECOPT_CHART); break;
        case REC_REPORT: *status = afterLoad(RECOPT_REPORT); break;
        default:
            COREMB(composeLine("(a,i3)", {" Reconcile call #", *op}));
            *status = kRefused;
            break;
    }
}

void OVTHOST_RECONCILIATION_REPORT(void* recdat, const char* path, int32_t& status) {
    constexpr int32_t kViewDestination = 5;
    DEVICE.LISTUN = kViewDestination;
    int32_t op = REC_REPORT;
    RECONCILE(&op, recdat, &status);
    // A report is copied to path only when at least three months were compared; with one or two
    // the status is 1 even though the report step itself succeeded.
    if (status == 0) status = MCP001.CMPNUM > 2 ? copyReportText(path) : 1;
}
