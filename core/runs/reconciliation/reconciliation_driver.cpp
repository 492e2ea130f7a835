/*
 * Runs the steps of a reconciliation, one per call of RECDRV, on state kept in the shared records
 * MCP001 and MCP002. Selecting fills the year slots (YRWIX, YRWNAM, YRWPTH) and their number
 * TMPNYR; calculating walks these slots, loads each year's weather, runs the house and stores its
 * monthly use beside a copy of the meters, then hands over to METCAL. RECCTL(8) links the steps:
 * it holds the years calculated, and while it is above 0 the calculation is not repeated. The
 * report and the chart need more than two in CMPNUM, so they come after the calculation.
 */
#include "core/runs/reconciliation/reconciliation_driver.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/calc/summary/device_units.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/meters.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reconciliation_tables.h"
#include "core/records/reptch.h"
#include "core/records/summr1.h"
#include "core/report/reconciliation_report.h"
#include "core/runs/calculation/calculation_run.h"
#include "core/runs/reconciliation/meter_operations.h"
#include "core/runs/reconciliation/year_weather.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/reports/report_driver.h"
#include "core/services/reports/time_of_day.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kYears = Mcp001Record::kYears;
// The fuel rows 1 to 5 of CALFUE; row 6 of the same table holds the monthly temperatures, so a
// fuel number must not reach it.
constexpr int32_t kFuels = 5;
constexpr int32_t kElectricity = 1;
constexpr float kKwhPerMj = 0.2777778f, kMjPerKwh = 3.6f;
constexpr int32_t kCalculateOnly = 3;
constexpr int32_t kReconciliationReport = 7, kPlainReport = 1;
constexpr int32_t kPrintedPageLines = 888;
enum Alert : int32_t {
    kNothingCompared = 182, kNoYearName = 561, kNoYearSelected = 562, kTooFewMonths = 819, kYearMissing = 910,
};
enum Text : int32_t { kYearNameMessage = 2066, kYearsToCalculate = 2072, kCalculationTime = 1031 };

// The alert's number is the status of the step it stops.
int32_t showAlert(int32_t number, std::string_view extra = {}) {
    alertWithText(number, kAlertOk, extra);
    return number;
}

// A name without a dot comes back whole, because find then gives npos and substr takes everything.
std::string_view upToFirstDot(std::string_view name) { return name.substr(0, name.find('.')); }

// The name of the weather as the messages show it: a library city in the
// user's language.
Chars<20> shownCityName(const Chars<20>& name) {
    return RAWDAT.WTHRF > 0 ? frenchCityName(name) : name;
}

// When ok is false the name is blank and the year 0, since YRNAME writes neither on failure.
struct YearName {
    Chars<20> name{};
    int32_t year = 0;
    bool ok = false;
};

// Offset 0 reads the year out of the name itself, as calculateYears does; offset k - 1 gives the
// name for slot k.
YearName yearName(int32_t offset, const Chars<20>& base) {
    YearName out;
    out.name.blank();
    int32_t status = 1;
    YRNAME(offset, base.c, out.name.c, out.year, status);
    out.ok = status == 0;
    return out;
}

// ---- RECOPT 0 --------------------------------------------------------------

void resetYears() {
    // RECCTL(8) is not touched here; selectYears sets it to 0.
    for (int32_t k = 1; k <= kYears; ++k) {
        MCP001.YRWIX(k) = 0;
        MCP002.YRWNAM(k, 1).assign("N/A");
        MCP002.YRWNAM(k, 2).assign("N/A");
        MCP002.YRWPTH(k).blank();
        MCP002.RECFIL(k).blank();
    }
    MCP001.TMPNYR() = 0;
}

// ---- RECOPT 2 --------------------------------------------------------------

struct BaseName {
    Chars<20> name{};
    Chars<256> folder{};
    bool userFile = false;
};

// Finds the name from which the years are derived: the city for library weather, otherwise the
// file name up to its first dot. False when a user file's name has no dot or fewer than two
// characters before it; selectYears then derives no years and shows no alert.
bool baseName(BaseName& base) {
    base.name.blank();
    base.folder.blank();
    base.userFile = RAWDAT.WTHRF < 1;
    if (!base.userFile) {
        base.name = RAWCHR.WTHCTY;
        return true;
    }
    PathField path = FILNAM.WTHPTH;
    Chars<256> file{};
    SPLPTH(path, base.folder, file);
    const std::string_view name = trimmed(file.view());
    if (name.find('.') == std::string_view::npos) return false;
    const std::string_view stem = upToFirstDot(name);
    if (stem.size() < 2) return false;
    base.name.assign(stem);
    return true;
}

// The library city of that name in the house's region.
int32_t libraryCity(const Chars<20>& name) {
    // The directory's own count is capped at the table size, so a larger NUMCTY cannot index past
    // the last city.
    const int32_t cities = std::min<int32_t>(DIRWTH.NUMCTY, int32_t(maxLocations));
    for (int32_t i = 1; i <= cities; ++i) {
        // The region must match too, so a city of the same name in another region is not taken.
        if (DIRWTHC.CTYNAM(i).view() == name.view() && DIRWTH.LOCREG(i) == RAWDAT.WTHREG) return i;
    }
    return 0;
}

// Fills slot k with the weather k - 1 years after the base name: from a name ending in 2019, slot
// 3 looks for 2021. Returns 0, or the number of the alert already shown. The slot is written only
// on success and otherwise keeps what it held, which is why the slots are reset before a
// selection.
int32_t selectYear(int32_t k, const BaseName& base) {
    const YearName derived = yearName(k - 1, base.name);
    if (!derived.ok) {
        const Chars<20> shown = base.userFile ? base.name : shownCityName(base.name);
        showAlert(kNoYearName, composeLine(messageText(kYearNameMessage), {trimmed(shown.view())}));
        return kNoYearName;
    }
    if (base.userFile) {
        // Nothing is put between folder and name, so the folder must bring its own trailing
        // separator.
        const std::string path =
            std::string(trimmed(base.folder.view())) + std::string(trimmed(derived.name.view())) + ".WTH";
        bool exists = false;
        inquireFileExists(path, exists);
        if (!exists) {
            showAlert(kYearMissing, composeLine(messageText(kYearNameMessage), {path}));
            return kYearMissing;
        }
        // A year whose file holds no weather is left out as a missing one:
        // it would not load, and would end the years calculated unnamed.
        if (const std::string line = noWeatherLine(path); !line.empty()) {
            showAlert(kYearMissing, line);
            return kYearMissing;
        }
        // The negative station number marks the slot as filled for compactYears, yet sends
        // loadYearWeather to the file in YRWPTH instead of the library.
        MCP001.YRWIX(k) = kUserWeatherYear;
        MCP002.YRWPTH(k).assign(path);
        return 0;
    }
    const int32_t city = libraryCity(derived.name);
    if (city == 0) {
        showAlert(kYearMissing,
                  composeLine(messageText(kYearNameMessage), {trimmed(shownCityName(base.name).view())}));
        return kYearMissing;
    }
    MCP001.YRWIX(k) = city;
    MCP002.YRWNAM(k, 1) = derived.name;
    const int32_t region = RAWDAT.WTHREG;
    if (region >= 1 && region <= int32_t(regionSlots)) MCP002.YRWNAM(k, 2) = DIRWTHC.REGNAM(region);
    return 0;
}

// The selected years moved to the front, in order.
int32_t compactYears() {
    // Works in place, which is possible because kept never exceeds k. With slots 1 and 3 filled,
    // slot 3 is copied to 2, YRWIX(3) becomes 0 and the result is 2. Only YRWIX is cleared behind
    // the kept years; it alone tells whether a slot is in use.
    Mcp001Record& t = MCP001;
    Mcp002Record& names = MCP002;
    int32_t kept = 0;
    for (int32_t k = 1; k <= kYears; ++k) {
        if (t.YRWIX(k) == 0) continue;
        ++kept;
        if (kept == k) continue;
        t.YRWIX(kept) = t.YRWIX(k);
        names.YRWNAM(kept, 1) = names.YRWNAM(k, 1);
        names.YRWNAM(kept, 2) = names.YRWNAM(k, 2);
        names.YRWPTH(kept) = names.YRWPTH(k);
    }
    for (int32_t k = kept + 1; k <= kYears; ++k) t.YRWIX(k) = 0;
    return kept;
}

// A missing year ends the selection without an error: with four years asked and the third missing,
// the first two stay, TMPNYR is 2 and the status 0. Only a base name without a usable year is
// returned as a status, and it empties all slots.
int32_t selectYears() {
    Mcp001Record& t = MCP001;
    int32_t status = 0;
    BaseName base;
    // Years are derived only when RECCTL(1) is 1. Otherwise a message is shown and the slots stay
    // as they were filled; compactYears still closes the gaps and counts them.
    if (t.RECCTL(1) != 1) {
        COREMB(t.RECCTL(1) == 2 ? "Bad option RECOPT - Manual weather select"
                                : "Bad option RECOPT - Manual HDF select");
    } else if (baseName(base)) {
        const int32_t years = std::clamp<int32_t>(t.RECCTL(2), 0, kYears);
        for (int32_t k = 1; k <= years; ++k) {
            const int32_t result = selectYear(k, base);
            if (result == kNoYearName) status = kNoYearName;
            if (result != 0) break;
        }
    }
    if (status != 0) {
        for (int32_t k = 1; k <= kYears; ++k) t.YRWIX(k) = 0;
    }
    t.TMPNYR() = compactYears();
    // Results of an earlier selection no longer fit the slots, so this makes the next calculation
    // run the years again.
    t.RECCTL(8) = 0;
    return status;
}

// ---- RECOPT 3 --------------------------------------------------------------

void collectConsumption(int32_t k) {
    // Sums the monthly use of the devices by fuel into slot k, starting from zero because several
    // devices can share a fuel. YRNFU counts the devices added to each fuel.
    Mcp001Record& t = MCP001;
    for (int32_t f = 1; f <= kFuels; ++f) {
        t.YRNFU(k, f) = 0;
        for (int32_t m = 1; m <= 12; ++m) t.CALFUE(k, f, m) = 0.0f;
    }
    const Fuelc01Record& fuels = FUELC01;
    t.YRFUL1(k) = fuels.DEVFUL(1);
    t.YRFUL2(k) = fuels.DEVFUL(2);
    for (int32_t d = 1; d <= std::min<int32_t>(fuels.NDEV, 16); ++d) {
        const int32_t type = fuels.DEVFUL(d);
        if (type < 1 || type > kFuels) continue;
        // Electricity is compared in kWh, the other fuels in MJ; each device
        // comes in the units the annual summary keeps it in.
        const bool inKwh = deviceKeptInKwh(d);
        // An electric device kept in MJ with 3600 in a month adds 1000 kWh; a device of another
        // fuel kept in kWh with 100 adds 360 MJ.
        const float factor = type == kElectricity ? (inKwh ? 1.0f : kKwhPerMj) : (inKwh ? kMjPerKwh : 1.0f);
        for (int32_t m = 1; m <= 12; ++m) t.CALFUE(k, type, m) += fuels.DEVMON(d, m) * factor;
        t.YRNFU(k, type) += 1;
    }
    for (int32_t m = 1; m <= 12; ++m) t.CALFUE(k, 6, m) = PARM.MONTMP(m);
}

// Must run after loadYearWeather and the calculation for slot k, since it takes the file name, the
// house identification and the meters from the records as they stand then.
void recordYearFiles(int32_t k) {
    Mcp002Record& names = MCP002;
    names.RECFIL(k) = FILNAM.HFILE1;
    PathField path = FILNAM.HFILE1;
    Chars<256> folder{}, file{};
    SPLPTH(path, folder, file);
    names.YRFNAM(k).assign(upToFirstDot(trimmed(file.view())));
    names.YRHID(k).assign(RAWCHR.HseId0(1).view().substr(0, 30));
    YRCOPY(k);
}

// Calculates the house under each year's weather; the years calculated, or
// -1 after a year whose weather names no year.
int32_t calculateYears(int32_t& status) {
    Mcp001Record& t = MCP001;
    // All slots are cleared, so years beyond the last one calculated show 0 and not the result of
    // an earlier run.
    for (int32_t k = 1; k <= kYears; ++k) t.TMPYR(k) = 0;
    float start = 0.0f;
    SECDAY(start);
    int32_t calculated = 0;
    for (int32_t k = 1; k <= std::min<int32_t>(t.TMPNYR(), kYears); ++k) {
        if (k == 1) ROUTSTR(composeLine(messageText(kYearsToCalculate), {t.TMPNYR()}));
        // A failed load ends the loop but keeps the years before it: if the third of four fails,
        // calculated stays 2.
        if (!loadYearWeather(k)) break;
        // With weather years the names are taken from the weather just loaded; in house mode (3
        // and up) the slot keeps the names it has.
        if (t.RECCTL(1) < 3) {
            MCP002.YRWNAM(k, 1) = FILNAM.USECTY;
            MCP002.YRWNAM(k, 2) = FILNAM.USEPRV;
        }
        // Cleared first, so a flag other than 0 after CALRPT can only come from this calculation
        // and not from the year before.
        RAWDAT.resultsFlag() = 0;
        int32_t op = kCalculateOnly;
        CALRPT(op);
        if (RAWDAT.resultsFlag() == 0) {
            // Unlike a failed load, a failed calculation discards the earlier years too; RECCTL(8)
            // becomes 0 and the caller shows the alert.
            calculated = 0;
            break;
        }
        ROUTSTR(composeLine("(i4,2x,a,f10.1)", {k, shownCityName(RAWCHR.WTHCTY), SUMMR1.ASDHEC}));
        recordYearFiles(k);
        const YearName weatherYear = yearName(0, RAWCHR.WTHCTY);
        if (!weatherYear.ok) {
            status = showAlert(kNoYearName, composeLine(messageText(kYearNameMessage),
                                                        {trimmed(shownCityName(RAWCHR.WTHCTY).view())}));
            // Leaves before RECCTL(8) is set. It was below 1 when the caller came here, so the
            // next attempt calculates again.
            return -1;
        }
        collectConsumption(k);
        // A name with a two-digit year gives a small number: 95 is stored as 1995, while 2019
        // stays as it is.
        t.TMPYR(k) = weatherYear.year < 1900 ? weatherYear.year + 1900 : weatherYear.year;
        calculated = k;
    }
    t.RECCTL(8) = calculated;
    if (calculated > 0) {
        float now = 0.0f;
        SECDAY(now);
        ROUTSTR(composeLine(messageText(kCalculationTime), {now - start}));
    }
    return calculated;
}

// Each operation runs only while the status is 0, so the first failure is the one returned. A
// failure in the checks or the preparation also clears RECCTL(8), which makes the next call
// recalculate the years; a failure of the fit keeps them.
int32_t runMeterOperations() {
    Mcp001Record& t = MCP001;
    int32_t status = 0;
    const auto run = [&](std::string_view before, int32_t op) {
        if (status != 0) return;
        ROUTSTR(before);
        METCAL(op, status, 1);
        if (op == MC_CHKMTR) ROUTSTR("Consistency check Meter data-Done METCAL");
    };
    run("Consistency check Orvanta data", MC_CHKHSE);
    run("Consistency check Meter data", MC_CHKMTR);
    run("get ready to Compare", MC_PREP);
    if (status != 0) {
        t.RECCTL(8) = 0;
        return status;
    }
    run(" Do Compare", MC_FIT);
    return status;
}

// Years already calculated are used again, so a repeated call goes straight to the meter
// operations.
int32_t calculateAndCompare() {
    Mcp001Record& t = MCP001;
    if (t.RECCTL(8) < 1) {
        int32_t status = 0;
        // A negative result means the alert has been shown already and its number is in status, so
        // no second alert follows.
        if (calculateYears(status) < 0) return status;
    }
    // Without years to compare the reconciliation ends with the alert's number.
    if (t.TMPNYR() < 1) return showAlert(kNoYearSelected);
    if (t.RECCTL(8) < 1) return showAlert(kTooFewMonths);
    return runMeterOperations();
}

// ---- RECOPT 4 and 6 ----------------------------------------------------------

void refuseTooFewMonths() { showAlert(MCP001.RECCTL(8) > 0 ? kTooFewMonths : kNothingCompared); }

// CMPNUM of 2 is refused and 3 is enough. The report type is switched only for the time of writing
// and goes back to the plain report even when the file did not open.
void writeReport() {
    constexpr int32_t kEnoughMonths = 2;
    if (MCP001.CMPNUM <= kEnoughMonths) {
        refuseTooFewMonths();
        return;
    }
    PathField name = FILNAM.LSTHSE;
    int32_t opened = 0;
    RPTDRV(kOpenReport, name, opened);
    DEVICE.RPTTYP = kReconciliationReport;
    if (DEVICE.LISTUN == kPrinterDestination) DEVICE.PAGCUR = kPrintedPageLines;
    if (opened == 1) {
        // A negative report kind leaves the report empty, but the file is still opened and closed.
        if (RAWDAT.GenDes(322) >= 0) RECRPT();
        // The report opened here is closed here, written or not.
        int32_t closed = 0;
        RPTDRV(kCloseReport, name, closed);
    }
    DEVICE.RPTTYP = kPlainReport;
}

// The status of METCAL is not passed on, so RECDRV returns 0 for the chart whether or not it was
// drawn.
void drawChart() {
    if (MCP001.CMPNUM <= 2) {
        refuseTooFewMonths();
        return;
    }
    int32_t status = 0;
    METCAL(MC_GRAPH, status, 1);
}

}  // namespace
}  // namespace ovt

using namespace ovt;

// Only selecting and calculating can return a status other than 0. A refused report or chart, and
// an operation number not listed here, also end with 0.
void RECDRV(const int32_t& recopt, int32_t* /*work*/, int32_t& status) {
    status = 0;
    switch (recopt) {
        case RECOPT_RESET: resetYears(); break;
        case RECOPT_SELECT: status = selectYears(); break;
        case RECOPT_CALCULATE: status = calculateAndCompare(); break;
        case RECOPT_REPORT: writeReport(); break;
        case RECOPT_CHART: drawChart(); break;
        default: break;
    }
}

// Reads the digits from the right and builds their value as it goes: a name ending in 1998 gives
// 8, 98, 998, 1998; with offset 3 the year is 2001, written back in the same four places. Exactly
// 20 characters are read and written, with no terminating zero.
void YRNAME(const int32_t& offset, const char* name20, char* newname20, int32_t& year, int32_t& status) {
    status = 1;
    const std::string_view name = trimmed(std::string_view(name20, 20));
    std::size_t digits = 0;
    int32_t value = 0, scale = 1;
    // Goes on to a fifth digit so that a longer run of digits is recognised and refused, and not
    // cut to its last four.
    while (digits < name.size() && digits < 5) {
        const char c = name[name.size() - 1 - digits];
        if (c < '0' || c > '9') break;
        value += (c - '0') * scale;
        scale *= 10;
        ++digits;
    }
    if (digits < 2 || digits > 4) return;
    year = value + offset;
    // The width is the old number of digits, so the text before the year keeps its place and the
    // name its length.
    const std::string number = composeLine("(i" + std::to_string(digits) + ")", {year});
    Chars<20> out{};
    out.assign(std::string(name.substr(0, name.size() - digits)) + number);
    std::memcpy(newname20, out.c, 20);
    status = 0;
}

// The five MTRSET entries of each meter are cleared before anything else, so a house without
// readings leaves a slot that counts as empty, although old names, dates and values may remain in
// it. A slot number outside the table is ignored.
void YRCOPY(const int32_t& k) {
    if (k < 1 || k > kYears) return;
    Mcp001Record& t = MCP001;
    const Meter01Record& meters = METER01;
    for (int32_t m = 1; m <= Meter01Record::kMeters; ++m) {
        for (int32_t j = 1; j <= 5; ++j) t.YRMSET(k, m, j) = 0;
    }
    int32_t readings = 0;
    for (int32_t m = 1; m <= Meter01Record::kMeters; ++m) readings += meters.MTRSET(m, 1);
    if (readings <= 0) return;
    for (int32_t m = 1; m <= Meter01Record::kMeters; ++m) {
        MCP002.YRMNAM(k, m) = METER02.MTRNAM(m);
        for (int32_t j = 1; j <= 5; ++j) t.YRMSET(k, m, j) = meters.MTRSET(m, j);
        // All points are copied whatever the number of readings, so entries beyond a meter's count
        // carry no meaning.
        for (int32_t r = 1; r <= Mcp001Record::kPoints; ++r) {
            t.YRMDTE(k, m, r) = meters.MTRDTE(m, r);
            t.YRMVAL(k, m, r) = meters.MTRVAL(m, r);
        }
    }
}
