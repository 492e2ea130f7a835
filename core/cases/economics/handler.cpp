// ECOHND, the economic analysis's dispatcher, with the reset to defaults and
// EcoZer.
#include <span>
#include <string_view>

#include "core/cases/economics/analysis.h"
#include "core/cases/economics/economics_file.h"
#include "core/records/device.h"
#include "core/records/economics.h"
#include "core/records/filnam.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/fuel/fuelhand.h"
#include "core/services/reports/report_driver.h"

namespace ovt {
namespace {

constexpr float kDefaultRates[5] = {10.0f, 4.0f, 8.75f, 6.25f, 1.1f};  // percent
constexpr int32_t kDefaultPeriod = 20, kDefaultSecondPeriod = 5;       // years

void resetToDefaults() {
    EcodatRecord& e = ECODAT;
    e.NUMBRH = 0;
    e.BrkYr = 0;
    e.SmpPay = e.DscPay = e.RetPct = e.PvSav = 0.0f;
    for (int32_t k = 1; k <= 8; ++k) e.EcoFlg(k) = e.EcoDone(k) = e.EcoRpF(k) = 0;
    for (int32_t k = 1; k <= 4; ++k) e.EcoOpt(k) = 0.0f;
    for (int32_t k = 1; k <= 5; ++k) e.EcoPct(k) = kDefaultRates[k - 1];
    e.EcoYrs(1) = kDefaultPeriod;
    e.EcoYrs(2) = kDefaultSecondPeriod;
    // EcoZer switches both cases off, so the definedCases call that follows in ECOHND yields 0.
    EcoZer(1);
    EcoZer(2);
    DEVICE.HSEOPN = DEVICE.CALDON = DEVICE.NOHSE = 0;
}

// Case 2 counts only on top of case 1: with EcoOn at 0 and 1 the answer is 0, with 1 and 1 it is
// 2.
int32_t definedCases() {
    const EcodatRecord& e = ECODAT;
    if (e.EcoOn(1) == 0) return 0;
    return e.EcoOn(2) != 0 ? 2 : 1;
}

// Chooses the sections from what the records hold: the rates always, the cases by EcoFlg(1), and
// sections 3 to 5 by EcoDone(1) to EcoDone(3), so results not marked as done are left out.
void requestReport() {
    EcodatRecord& e = ECODAT;
    e.EcoRpF(1) = 1;
    e.EcoRpF(2) = e.EcoFlg(1);
    for (int32_t k = 1; k <= 3; ++k) e.EcoRpF(2 + k) = e.EcoDone(k);
    trace("(a,5L4)", {" EcoReport Flags 1..5", format::Value::logical(e.EcoRpF(1) != 0),
                      format::Value::logical(e.EcoRpF(2) != 0), format::Value::logical(e.EcoRpF(3) != 0),
                      format::Value::logical(e.EcoRpF(4) != 0), format::Value::logical(e.EcoRpF(5) != 0)});
    EcoRpt();
}

}  // namespace

void EcoZer(int32_t j) {
    // j indexes the two-case arrays from 1, so other values are turned away before anything is
    // written.
    if (j < 1 || j > 2) return;
    EcodatRecord& e = ECODAT;
    e.EcoOn(j) = 0;
    ECODATC.EcoNam(j).blank();
    e.EcoLoan(j) = e.EcoPmt(j) = 0.0f;
    for (int32_t k = 1; k <= 2; ++k) {
        e.ItmOn(j, k) = e.ItmYr(j, k) = 0;
        e.ItmAmt(j, k, 1) = e.ItmAmt(j, k, 2) = 0.0f;
    }
    for (int32_t k = 1; k <= 5; ++k) e.EcoAmt(j, k) = 0.0f;
    // Clears the whole 50 years, not just the period, so that a longer period set later finds no
    // old amounts.
    for (int32_t y = 1; y <= EcodatRecord::kYears; ++y) {
        e.EcoPay(j, y) = e.EcoMnt(j, y) = e.EcoNrg(j, y) = e.EcoOth(j, y) = e.EcoTot(j, y) = 0.0f;
    }
}

void ECOHND(int32_t op, int32_t& status) {
    DEVICE.RPTTYP = kEconomicsReportKind;
    if (op == ECO_RESET) resetToDefaults();
    // Recounted before the operation because saving writes NUMBRH and the report loops over it. It
    // has to come after the reset, which changes EcoOn. A successful load replaces it with the
    // file's value.
    ECODAT.NUMBRH = definedCases();
    const std::string_view name = hostText(std::span<char>(FILNAM.HFILE1.c, FILNAM.HFILE1.size()));
    switch (op) {
    case ECO_LOAD: status = loadEconomicsFile(name); break;
    case ECO_SAVE: status = saveEconomicsFile(name); break;
    case ECO_CALC: EcoCalc(); break;
    case ECO_RPT: requestReport(); break;
    default: break;
    }
    DEVICE.RPTTYP = kHandlerDoneReportKind;
}

}  // namespace ovt

void ECOHND(int32_t* op, int32_t* status) { ovt::ECOHND(*op, *status); }

void ECOCHK(int32_t* check, int32_t* ok, int32_t* answer) {
    *ok = ovt::ECOCHK(*check, *answer) ? 1 : 0;
}

void EcoZer(int32_t* j) { ovt::EcoZer(*j); }

void OVTHOST_ECONOMICS(const char* path, int32_t& status) {
    // The report operation sets no status, so this variable just fills the argument; the caller's
    // status comes from the copy.
    int32_t unchanged = 0;
    ovt::ECOHND(ovt::ECO_RPT, unchanged);
    status = ovt::copyReportText(path);
}
