/*
 * Turns the user's report options into the settings the house report reads, then opens, writes and
 * closes the report. The settings pass through shared records: GenDes(322) for the kind, OUTUNT
 * for the units and LSTHSE for the document name, so they must be set before HSERPT runs. The host
 * entry either reports the current results directly or lets CALRPT do the whole report, and copies
 * the text only after a report was written.
 */
#include "core/runs/report/report_steps.h"

#include <string_view>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/calculation/calculation_run.h"
#include "core/runs/report/house_report.h"
#include "core/services/reports/report_driver.h"
#include "core/services/units/units.h"

namespace ovt {
namespace {

constexpr int32_t kHouseReport = 1;
constexpr int32_t kReportPass = 2;  // CALRPT: check the house and write its report, no calculation
constexpr int32_t kLastResult = 0;  // RPTDRV: answers the result of its last operation

// Equal letters skip CVUNIT, so a house already held in the wanted units keeps its values
// untouched.
void convert(char from, char to) {
    if (from != to) CVUNIT(std::string_view(&from, 1), std::string_view(&to, 1));
}

}  // namespace

void setReportKind() {
    int32_t kind = DEVICE.IODFLT(5);
    if (kind < 6) {
        // Option 4 becomes 3 and then 4, option 5 becomes 4 and then 3; the else keeps the first
        // swap from being undone by the second. Option 6 is not lowered, so no option yields kind
        // 5.
        --kind;
        if (kind == 3) kind = 4;
        else if (kind == 4) kind = 3;
    }
    RAWDAT.GenDes(322) = int16_t(kind);
}

void setReportUnits(char house) {
    if (DEVICE.IODFLT(4) < 1 || DEVICE.IODFLT(4) > 4) DEVICE.IODFLT(4) = 4;
    const char table[4] = {'M', 'I', 'U', house};
    RAWCHR.OUTUNT(1) = table[DEVICE.IODFLT(4) - 1];
}

bool openHouseReport() {
    FILNAM.HFILE1 = FILNAM.LSTHSE;
    DEVICE.RPTTYP = kHouseReport;
    int32_t ok = 0;
    RPTDRV(kOpenReport, FILNAM.HFILE1, ok);
    return ok == 1;
}

void writeHouseReport(char heldIn, char backTo) {
    const char keptOutput = RAWCHR.OUTUNT(1);
    const std::string_view client = RAWCHR.CLTPC.view();
    if (client.substr(0, 6) == "METRIC") RAWCHR.OUTUNT.assign("M");
    if (client.substr(0, 8) == "IMPERIAL") RAWCHR.OUTUNT.assign("I");
    // The letter is read after the postal code may have replaced it, and the same copy serves both
    // conversions, so the way back starts from the units the house was really converted to.
    const char output = RAWCHR.OUTUNT(1);
    convert(heldIn, output);
    HSERPT(DEVICE.AUXUN());
    int32_t ok = 0;
    RPTDRV(kCloseReport, FILNAM.LSTHSE, ok);
    convert(output, backTo);
    RAWCHR.OUTUNT(1) = keptOutput;
}

bool reportCurrentResults() {
    const char house = RAWCHR.IUNITS(1);
    setReportKind();
    setReportUnits(house);
    const bool opened = openHouseReport();
    if (opened) writeHouseReport(house, house);
    return opened;
}

bool reportByTheRunsReportPass() {
    int32_t op = kReportPass;
    CALRPT(op);
    // CALRPT takes op by reference, so a value changed on return means the report pass did not go
    // through; both this and the results flag are checked before RPTDRV is asked for its last
    // result.
    if (op != kReportPass || RAWDAT.resultsFlag() <= 0) return false;
    Chars<256> unused;
    int32_t written = 0;
    RPTDRV(kLastResult, unused, written);
    return written == 1;
}

}  // namespace ovt

void OVTHOST_REPORT(const char* path, int32_t& status) {
    const bool written =
        ovt::calculatesOnStandardInputs() ? ovt::reportByTheRunsReportPass() : ovt::reportCurrentResults();
    status = written ? ovt::copyReportText(path) : 1;
}

void OVTHOST_REPORT_TEXT(const char* path, int32_t& status) { status = ovt::copyReportText(path); }
