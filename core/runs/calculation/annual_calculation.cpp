// CALANN: one annual calculation of the current house.
#include "core/runs/calculation/annual_calculation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/cases/element_listing.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/runs/calculation/unpriced_costs.h"
#include "core/runs/calculation/usable_results.h"
#include "core/runs/house_check/house_data_check.h"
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

namespace ovt {

namespace {

constexpr int32_t kCalculatingMessage = 10065;
constexpr int32_t kCalculationFailedMessage = 1082;
constexpr int32_t kDurationMessage = 1031;
constexpr int32_t kCapacityMessage = 1600;
constexpr int32_t kCapacityUnits = 127;       // list: kW, Btu/h
constexpr int32_t kCapacityAlert = 522;
constexpr int32_t kCalculationFailed = 234;
// The value is negative so that tests for a results flag above 0 fail, which here keeps the export
// and the research file from being written.
constexpr int32_t kCapacityRaised = -522;
constexpr float kSecondsPerDay = 86400.0f;

void diagnostic(const std::string& line) {
    if (diagnosticsOn()) ROUTSTR(line);
}

// The units of one call: the house's letter, kept while the house is
// converted to metric, and whether the weather was converted with it. The
// values the calculation leaves as they were come back to the user's units
// exactly as entered.
struct Units {
    char house = 'M';
    bool weather = false;
    // It is created with the struct, before toMetric converts anything, and lives until CALANN
    // returns, after the last conversion back.
    units::RoundTrip trip;

    void toMetric() {
        // The letter must be read before the conversion, since it is what the way back relies on.
        // A house already in metric units is not converted in either direction.
        house = RAWCHR.IUNITS(1);
        if (house != 'M') CVUNIT(std::string_view(&house, 1), "M");
        // Remembering whether the weather was converted keeps weatherBack from undoing a
        // conversion that did not take place.
        weather = DEVICE.IODFLT(36) == 0;
        if (weather) {
            CNVRTW(1);
            diagnostic(composeLine("(2a)", {" Weather data converted", "to Metric"}));
        }
    }
    // Nothing records that the house has been put back, so call this once per toMetric.
    void houseBack() const {
        if (house != 'M') CVUNIT("M", std::string_view(&house, 1));
    }
    void weatherBack() const {
        if (weather) CNVRTW(2);
    }
};

// 'I' gives 2 and 'U' gives 3. Any other letter counts as metric and gives 1.
int32_t unitsPosition(char letter) {
    return letter == 'I' ? 2 : letter == 'U' ? 3 : 1;
}

void summaryLine() {
    // The values are metric at this point, but the letter is the user's again, because CALANN
    // restores it after the house check. The letter therefore only decides how the line is shown.
    const bool metric = RAWCHR.IUNITS(1) == 'M';
    const float factor = metric ? 1.0f : CONDAT.CNVFAC(kJoulesToBtu).get();
    const std::string line =
        metric ? composeLine("(a,f12.1,a,f12.1,f12.1)",
                             {"' Annual Space Heat + DHW energy consumption ='", SUMMR1.ASDHEC,
                              "' Z-7700 Target ='", SUMMR1.Z7KTAR, SUMMR1.FULCON(1, 2)})
               : composeLine("(a,f12.3,a,f12.3)", {"' Annual Space Heat + DHW energy consumption ='",
                                                   SUMMR1.ASDHEC * factor, "' Z-7700 Target ='",
                                                   SUMMR1.Z7KTAR * factor});
    if (RAWCHR.MALPC.view().substr(0, 6) == "QXR517") COREMB(line);
    if (RAWDAT.programMode() != kNewHouseRating && diagnosticsOn()) {
        ROUTSTR(line);
        // The duration is read from GenDat(68), which calculate has to fill before it calls this.
        ROUTSTR(composeLine(messageText(kDurationMessage), {RAWDAT.GenDat(68)}));
    }
}

void annualTotals() {
    float total = 0.0f;
    for (int k = 1; k <= 22; ++k) total += SUMMR1.ENDUSE(k);
    float fuel[5];
    for (int f = 1; f <= 5; ++f) fuel[f - 1] = SUMMR1.FULANN(f);
    if (RAWCHR.IUNITS(1) == 'M') {
        // The 22 end uses are summed in MJ, so the factor gives GJ.
        total *= 0.001f;
    } else {
        total *= CONDAT.CNVFAC(kJoulesToBtu);
        fuel[1] *= CONDAT.CNVFAC(kGasVolumeToImperial) * 0.1f;
        // The litre factor yields Imperial gallons. A house in US units needs the further factor,
        // as one Imperial gallon is 1.20095 US gallons.
        const float usGallons = RAWCHR.IUNITS(1) == 'U' ? 1.20095f : 1.0f;
        fuel[2] *= CONDAT.CNVFAC(kLitresToGallons) * usGallons;
        fuel[3] *= CONDAT.CNVFAC(kLitresToGallons) * usGallons;
        fuel[4] *= CONDAT.CNVFAC(kTonnesToShortTons);
    }
    // Fuels 1 to 5 land in GenDat(72) to GenDat(76), and the total follows in 77. The first fuel
    // keeps its stored unit in both systems.
    for (int f = 1; f <= 5; ++f) RAWDAT.GenDat(71 + f) = fuel[f - 1];
    RAWDAT.GenDat(77) = total;
    diagnostic(composeLine("(a,6f12.2)", {"GenDat(72..77)", RAWDAT.GenDat(72), RAWDAT.GenDat(73), RAWDAT.GenDat(74),
                                          RAWDAT.GenDat(75), RAWDAT.GenDat(76), RAWDAT.GenDat(77)}));
    diagnostic(composeLine("(a,4f12.1)", {"SPCON, FULCON(1,2), ASDHEC, Z7KTAR", SUMMR1.SPCON, SUMMR1.FULCON(1, 2),
                                          SUMMR1.ASDHEC, SUMMR1.Z7KTAR}));
}

// A capacity in kW as message 1600 tells it: in the house's units (Btu/h in
// a house not in metric units), whole Btu/h or kW to two decimals.
std::string shownCapacity(float kilowatts, bool metric) {
    char text[32];
    // Kilowatts times the Btu in a kilowatt-hour give Btu/h, so 10 kW shows as about 34121.
    if (metric) std::snprintf(text, sizeof text, "%.2f", double(kilowatts));
    else std::snprintf(text, sizeof text, "%.0f", double(kilowatts * CONDAT.CNVFAC(kKilowattHoursToBtu)));
    return text;
}

// A capacity the calculation raised by more than 1 % (and not one the user
// insists on) voids the report and marks the results.
bool capacityRaised(float kept) {
    // The tolerance is 1 % of the capacity after the calculation. Going from 10 to 10.05 stays
    // within 0.1005 and passes, while 10 to 10.2 exceeds 0.102. The difference is absolute, so a
    // drop counts like a rise.
    if (std::fabs(kept - RAWDAT.HTGCAP) <= 0.01f * RAWDAT.HTGCAP || RAWDAT.GenDes(71) == 2) return false;
    int32_t answer = 0;
    ALERT(kCapacityAlert, kAlertOk, answer);
    const bool metric = RAWCHR.IUNITS(1) == 'M';
    const std::string unit = listItemText(kCapacityUnits, metric ? 1 : 2);
    const std::string line = composeLine(messageText(kCapacityMessage), {shownCapacity(RAWDAT.GenDat(55), metric), unit,
                                                                         shownCapacity(RAWDAT.GenDat(56), metric), unit});
    COREMB(line);
    ROUTSTR(line);
    RAWDAT.resultsFlag() = kCapacityRaised;
    return true;
}

// Calculates the house; false when the calculation failed (status set).
bool calculate(int32_t op, int32_t& status, bool& reportCancelled) {
    // The calculation may change the heating capacity, so the entered one is kept for the
    // comparison in capacityRaised.
    const float keptCapacity = RAWDAT.HTGCAP;
    if (op != 3) diagnostic(messageText(kCalculatingMessage));
    float started = 0.0f;
    SECDAY(started);
    ANNUAL_CALCULATIONS();
    listRatesOfUnpricedCosts();
    // A flag below 1 comes from the balance itself. Results that are present but not usable are
    // treated as the same failure.
    if (RAWDAT.resultsFlag() < 1 || !resultsUsable()) {
        const std::string text = messageText(kCalculationFailedMessage);
        COREMB(text);
        ROUTSTR(text);
        status = kCalculationFailed;
        return false;
    }
    RAWDAT.GenDat(71) = energyRating();
    float now = 0.0f;
    SECDAY(now);
    float duration = now - started;
    // The clock restarts at midnight. A start at 86390 s and an end at 5 s give -86385, which
    // becomes 15 s.
    if (duration < 0.0f) duration += kSecondsPerDay;
    RAWDAT.GenDat(68) = duration;
    summaryLine();
    // This must precede the export below, because it may set the results flag to a negative value.
    // The function still returns true then, with status 0 and only the report cancelled.
    if (capacityRaised(keptCapacity)) reportCancelled = true;
    RAWDAT.GenDes(61) = 1;
    FIXPATH(std::span<char>(FILNAM.HOMDIR.c, FILNAM.HOMDIR.size()));
    if (RAWDAT.resultsFlag() > 0 && trimmed(FILNAM.HOMDIR.view()).size() > 1) {
        ExportEE();
        writeResearchFile();
    }
    // The totals are stored for a raised capacity too, since only a failed calculation returns
    // earlier.
    annualTotals();
    return true;
}

}  // namespace

void CALANN(int32_t& op, int32_t& status) {
    status = 0;
    setReportKind();
    Units units;
    units.house = RAWCHR.IUNITS(1);
    setReportUnits(units.house);
    units.toMetric();

    // The check knows the calculation without a report as kind 1.
    int32_t kind = op == 3 ? 1 : op;
    // The variable serves both ways: it hands the position of the user's units to the house check
    // and brings back its status, where 0 means accepted.
    int32_t result = unitsPosition(units.house);
    RAWDAT.GenDes(126) = result;
    // The house is metric now, so the check has to see the metric letter. The user's letter
    // returns right after it, whatever the outcome.
    RAWCHR.IUNITS.assign("M");
    HSECHK(kind, result);
    RAWCHR.IUNITS(1) = units.house;
    if (result != 0) {
        units.houseBack();
        units.weatherBack();
        op = result;
        status = result;
        return;
    }

    bool reportCancelled = false;
    // Op 2 skips the calculation and reports on the results already held in the records.
    if (op != 2 && !calculate(op, status, reportCancelled)) {
        units.houseBack();
        units.weatherBack();
        return;
    }
    bool reportOpen = false;
    if (!reportCancelled && op != 3) {
        reportOpen = openHouseReport();
        // A report that could not be opened is handled like a cancelled one and does not set a
        // status.
        reportCancelled = !reportOpen;
    }
    if (RAWDAT.GenDes(322) < 0 || reportCancelled || op == 3) {
        units.houseBack();
        // A report can be open here only when GenDes(322) is negative, since the other two
        // conditions exclude an opened report. It must then be closed before leaving.
        if (reportOpen) {
            int32_t ok = 0;
            RPTDRV(kCloseReport, FILNAM.LSTHSE, ok);
        }
        units.weatherBack();
        return;
    }
    // The house values are still metric on this path, so the report receives both the units they
    // are in and the user's own letter.
    writeHouseReport('M', units.house);
    units.weatherBack();
}

}  // namespace ovt
