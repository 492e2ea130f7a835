/*
 * Runs one pass over the house in the global records and hands the house back in its own units.
 * calculationPass converts house and weather to metric, checks the house, lets the run's prepare
 * routine change it, then calculates it unless only a report is wanted. A successful pass below
 * kDesignPass goes on to writeReports. During calculation the numbers are metric although IUNITS
 * again names the house's own units, so that letter does not tell the units of the values. Every
 * way out must convert the house back exactly once.
 */
#include "core/runs/energy_code/calculation_pass.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/calc/balance/monthly_balance.h"
#include "core/house/house_snapshot.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/energy_code.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/runs/calculation/unpriced_costs.h"
#include "core/runs/calculation/usable_results.h"
#include "core/runs/energy_code/rating_reference_house.h"
#include "core/runs/house_check/house_data_check.h"
#include "core/runs/report/house_report.h"
#include "core/runs/report/report_steps.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/path_helpers.h"
#include "core/services/reports/report_driver.h"
#include "core/services/reports/time_of_day.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/round_trip.h"
#include "core/services/units/units.h"
#include "core/services/weather/weather.h"
#include "platform/paths.h"

namespace ovt::energy_code {

namespace {

constexpr int32_t kCheckAll = 1;
constexpr int32_t kFrench = 1;
constexpr int32_t kDurationMessage = 1031;
constexpr int32_t kCapacityAlert = 522;
constexpr int32_t kFullReportWithMonths = 4;  // GenDes(322) of the second report
constexpr float kSecondsPerDay = 86400.0f;
constexpr float kMegajouleToMillionBtu = 0.000947817f;
constexpr std::string_view kSecondReportFile = "OrvaEC.Ovt";
constexpr std::string_view kSummaryCode = "QXJ817";

bool calculationOnly(int32_t pass) { return pass == kDesignPass || pass == kReferencePass; }

int32_t unitsPosition(char letter) {
    return letter == 'M' ? 1 : letter == 'I' ? 2 : letter == 'U' ? 3 : 4;
}

void convertHouse(char from, char to) {
    if (from != to) CVUNIT(std::string_view(&from, 1), std::string_view(&to, 1));
}

// Whether the home folder asks for the second report, looked for once a
// process.
bool secondReportAsked() {
    static const bool asked = [] {
        // The lambda runs at the first call only, so a later change of HOMDIR or of the file goes
        // unnoticed. The folder and file name are joined without a separator, so HOMDIR must end
        // in one after this call.
        FIXPATH(std::span<char>(FILNAM.HOMDIR.c, FILNAM.HOMDIR.size()));
        const std::string folder(trimmed(FILNAM.HOMDIR.view()));
        return platform::resolveExisting(folder + std::string(kSecondReportFile)).has_value();
    }();
    return asked;
}

// The weather in metric units for the pass, as every calculation takes it.
class MetricWeather {
public:
    // The choice is remembered, so the destructor undoes just what was done here even if
    // IODFLT(36) changes during the pass.
    MetricWeather() : converted_(DEVICE.IODFLT(36) == 0) {
        if (converted_) CNVRTW(1);
    }
    ~MetricWeather() {
        if (converted_) CNVRTW(2);
    }
    // A copy would convert the weather back a second time.
    MetricWeather(const MetricWeather&) = delete;
    MetricWeather& operator=(const MetricWeather&) = delete;

private:
    bool converted_;
};

void summaryLine(float started) {
    const bool metric = RAWCHR.IUNITS(1) == 'M';
    // The energies are held in megajoules, and the house's letter only chooses how they are shown:
    // 50000 MJ x 0.000947817 is printed as 47.391 Mil.BTU.
    const std::string line =
        metric ? composeLine("(' Annual Space Heat + DHW energy consumption =',F8.0,' MJ',A1,A1,"
                             "' Z-7700 Target =',F8.0,' MJ',2F10.2)",
                             {SUMMR1.ASDHEC, "\r", "\n", SUMMR1.Z7KTAR, SUMMR1.FULCON(1, 2)})
               : composeLine("(' Annual Space Heat + DHW energy consumption =',F8.3,' Mil.BTU',A1,A1,"
                             "' Z-7700 Target =',F8.3,' Mil.BTU')",
                             {SUMMR1.ASDHEC * kMegajouleToMillionBtu, "\r", "\n",
                              SUMMR1.Z7KTAR * kMegajouleToMillionBtu});
    if (RAWCHR.MALPC.view().substr(0, kSummaryCode.size()) == kSummaryCode) COREMB(line);
    float now = 0.0f;
    SECDAY(now);
    float elapsed = now - started;
    // The clock restarts at midnight: a start at 86390 s and an end at 20 s give -86370, corrected
    // to 30 s.
    if (elapsed < 0.0f) elapsed += kSecondsPerDay;
    if (diagnosticsOn()) {
        ROUTSTR(line);
        ROUTSTR(composeLine(messageText(kDurationMessage), {elapsed}));
    }
    RAWDAT.GenDat(68) = elapsed;
}

// A capacity the calculation changed by more than 1 % (and not one the user
// insists on) voids the pass; true when it stands.
bool capacityKept(float kept) {
    const float now = RAWDAT.SHCAP();
    // The 1 % is taken of the new capacity. From 10.0 to 10.05 the change of 0.05 is within 0.1005
    // and stands; from 10.0 to 10.2 the change of 0.2 exceeds 0.102 and voids the pass.
    if (std::fabs(now - kept) <= 0.01f * now || RAWDAT.GenDes(71) == 2) return true;
    int32_t answer = 0;
    ALERT(kCapacityAlert, kAlertOk, answer);
    RAWDAT.resultsFlag() = 0;
    return false;
}

bool calculate(int32_t pass, const PassRoutines& routines) {
    // Read before MONBAL, which may change the capacity; capacityKept compares the two values.
    const float keptCapacity = RAWDAT.SHCAP();
    float started = 0.0f;
    SECDAY(started);
    MONBAL();
    listRatesOfUnpricedCosts();
    // A pass whose results no house can have ends without results, as an
    // annual calculation does (the value named, the results flag 0).
    const bool usable = RAWDAT.resultsFlag() < 1 || resultsUsable();
    if (usable && !calculationOnly(pass)) summaryLine(started);
    // Unusable results skip the capacity test, so its alert does not follow them.
    const bool ok = usable && capacityKept(keptCapacity);
    RAWDAT.GenDes(61) = 1;
    // The negative pass number asks the run to record the calculated case; this happens even when
    // the pass is about to fail.
    routines.prepare(-pass);
    return ok;
}

// The run's report, and the full house report when the home folder asks for
// it, in the output units; the house ends in its own units.
void writeReports(const PassRoutines& routines, PathField& name) {
    const char house = RAWCHR.IUNITS(1), output = RAWCHR.OUTUNT(1);
    const int16_t programMode = RAWDAT.programMode();
    if (routines.reportProgramKind != 0) RAWDAT.programMode() = routines.reportProgramKind;
    convertHouse('M', output);
    routines.report();
    if (secondReportAsked()) {
        I2& kind = RAWDAT.GenDes(322);
        const int16_t kept = kind;
        // The second report needs its own kind only while HSERPT runs; the house's value is put
        // back straight after.
        kind = kFullReportWithMonths;
        HSERPT(DEVICE.AUXUN());
        kind = kept;
    }
    int32_t ok = 0;
    RPTDRV(kCloseReport, name, ok);
    convertHouse(output, house);
    RAWDAT.programMode() = programMode;
}

int32_t unitsIndex() {
    const char letter = RAWCHR.IUNITS(1);
    return letter == 'I' ? 2 : letter == 'U' ? 3 : 1;
}

}  // namespace

// Keeps a reference to the document field as well as a copy of its text, so the field must outlive
// this object. Nothing is restored on destruction: the run has to call restore itself.
HostFields::HostFields(PathField& document)
    : documentField_(document), HFILE1_(FILNAM.HFILE1), HFILN_(FILNAM.HFILN), document_(document),
      CALDON_(DEVICE.CALDON), HSEOPN_(DEVICE.HSEOPN) {}

void HostFields::restore() const {
    documentField_ = document_;
    FILNAM.HFILN = HFILN_;
    DEVICE.CALDON = CALDON_;
    DEVICE.HSEOPN = HSEOPN_;
    FILNAM.HFILE1 = HFILE1_;
}

void restoreDesignKeepingReference(const HouseSnapshot& design) {
    // Both tables must be copied out before the restore, which overwrites them with the snapshot's
    // older values.
    const auto components = ECODEA.ecCmp;
    const auto foundations = ECODEA.ecFndCmp;
    design.restore();
    ECODEA.ecCmp = components;
    ECODEA.ecFndCmp = foundations;
}

void putBackDesignAfterStop(std::optional<HouseSnapshot>& design, int32_t op, float capacity) {
    if (!design) return;
    design->restore();
    ROUTSTR(composeLine("(a,i3)", {" Design house restored ", op}));
    // Set after the restore, which would otherwise replace it with the snapshot's capacity.
    RAWDAT.SHCAP() = capacity;
}

int32_t checkHouseInMetric(int32_t (*andThen)()) {
    units::RoundTrip backAsItWas;
    const char house = RAWCHR.IUNITS(1);
    if (house != 'M') CVUNIT(std::string_view(&house, 1), "M");
    HRVDAT.HRVF326 = 0;
    RAWDAT.GenDes(126) = int16_t(unitsIndex());
    int32_t mode = kCheckAll, status = unitsIndex();
    RAWCHR.IUNITS.assign("M");
    HSECHK(mode, status);
    // Runs while house and letter are both metric, and its status becomes the result. The units
    // are put back whether the check passed or not.
    if (status == 0) status = andThen();
    RAWCHR.IUNITS(1) = house;
    if (house != 'M') CVUNIT("M", std::string_view(&house, 1));
    return status;
}

void routeAndMaybeShow(const std::string& line) {
    ROUTSTR(line);
    if (diagnosticsOn()) COREMB(line);
}

std::string runCityName() {
    const int32_t city = RAWDAT.WTHRF;
    // A city number outside the station table falls through to the house's own city name instead
    // of indexing past the table.
    if (DEVICE.IODFLT(6) == kFrench && city >= 1 && city <= DIRWTH.NUMCTY) {
        return std::string(DIRWTHC.CTYNMF(std::size_t(city)).view());
    }
    return std::string(RAWCHR.WTHCTY.view());
}

void calculationPass(int32_t& pass, const PassRoutines& routines) {
    // The result is dropped; the call makes the one-time lookup, and its change to HOMDIR, happen
    // before the pass starts.
    secondReportAsked();
    const char house = RAWCHR.IUNITS(1);
    setReportUnits(house);
    // Lives to the end of the function, so each return below also converts the weather back.
    const MetricWeather weather;
    convertHouse(house, 'M');

    int32_t check = calculationOnly(pass) ? kCheckAll : pass;
    // Carries the units position into the check and its result out; 0 means the house passed.
    int32_t status = unitsPosition(house);
    RAWCHR.IUNITS.assign("M");
    HSECHK(check, status);
    if (status == 0) routines.prepare(pass);
    RAWCHR.IUNITS(1) = house;
    if (status != 0) {
        convertHouse('M', house);
        pass = status;
        return;
    }
    // Asked only after prepare, which is where a refusal arises. The pass number stays as it was,
    // so the caller sees the refusal in the cleared results flag.
    if (routines.refused != nullptr && routines.refused()) {
        RAWDAT.resultsFlag() = 0;
        convertHouse('M', house);
        return;
    }

    const bool ok = pass == kRatingReport || calculate(pass, routines);
    // The report goes only into a report file the pass opened.
    if (pass < kDesignPass && ok) {
        DEVICE.RPTTYP = routines.reportType;
        PathField& name = routines.reportName();
        int32_t opened = 0;
        RPTDRV(kOpenReport, name, opened);
        if (opened == 1 && RAWDAT.GenDes(322) >= 0) {
            writeReports(routines, name);
            // writeReports has already closed the file and converted the house back; going on
            // would convert it twice.
            return;
        }
        if (opened == 1) RPTDRV(kCloseReport, name, opened);
    }
    convertHouse('M', house);
}

}  // namespace ovt::energy_code
