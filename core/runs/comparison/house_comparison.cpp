/*
 * Compares the houses named in CMPFIL and writes one listing of them. CMPHND drives the work:
 * compareHouses puts each file name into HFILE1 and calls GetCmp, which has CmpRun load and
 * calculate the house and then fills its column of the table. The steps pass their data through
 * global records, so a column must be filled before the next house is loaded. The sections are
 * normalised and the listing written after the last house.
 */
#include "core/runs/comparison/house_comparison.h"

#include <algorithm>

#include "core/cases/comparison_table.h"
#include "core/quickentry/ceiling_height_check.h"
#include "core/records/comparison.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/qem001.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/report/comparison_listing.h"
#include "core/runs/calculation/calculation_run.h"
#include "core/runs/case_runs/case_choice.h"
#include "core/runs/case_runs/case_runs.h"
#include "core/runs/run_checks/mode_refusal.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/reports/report_driver.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kComparisonReport = 7;
constexpr int32_t kSections = 11;
constexpr int32_t kPrint = 1, kSkip = 2;
enum Text : int32_t { kFileNotLoaded = 1000, kCaseNotCalculated = 1095, kNothingCompared = 182, kLoadAlert = 186 };
constexpr int32_t kCannotCompare = 234;
constexpr int32_t kCaseLabels = 1468;  // list: base case, upgrade case

void traceEntry(int32_t op) {
    if (!diagnosticsOn()) return;
    const CmpdatRecord& c = CMPDAT;
    const std::string line = composeLine(
        "(3(a,2i4),2i4)", {" Compare - Iop,NumCase =", op, c.NumCase, " IODFLT(4), CmpFlg(12)", DEVICE.IODFLT(4),
                           c.CmpFlg(12), " CasPtr -->", c.CasPtr(1), c.CasPtr(2), c.CasPtr(3), c.CasPtr(4)});
    ROUTSTR(line);
    COREMB(line);
}

// A units choice outside 1..3 is reported and then overwritten in DEVICE itself, so the value is
// still 1 after the comparison.
void checkUnits() {
    const int32_t units = DEVICE.IODFLT(4);
    if (units >= 1 && units <= 3) return;
    const std::string line =
        composeLine("(3a,i4,a)", {" Program ERROR in CmpHnd.", "  The units indicator IODFLT[4-1] is out of Range (1..3)",
                                  ".   Value is", units, " so 1 will be assumed (METRIC)."});
    COREMB(line);
    ROUTSTR(line);
    DEVICE.IODFLT(4) = 1;
}

// Each section choice 1 or 2; every section when none is chosen. Their sum.
int32_t normaliseSections() {
    CmpdatRecord& c = CMPDAT;
    int32_t sum = 0;
    for (int32_t k = 1; k <= kSections; ++k) {
        // Anything but 1, an unset 0 included, becomes 2; the sum test below depends on there
        // being no third value.
        if (c.CmpFlg(std::size_t(k)) != kPrint) c.CmpFlg(std::size_t(k)) = kSkip;
        sum += c.CmpFlg(std::size_t(k));
    }
    for (int32_t k = 13; k <= 15; ++k) c.CmpFlg(std::size_t(k)) = kSkip;
    // The sum runs from 11 (all printed) to 22 (all skipped); five chosen sections give 5 x 1 + 6
    // x 2 = 17. Only 22 exceeds 21, so this branch means that nothing was chosen.
    if (sum > kSections * kSkip - 1) {
        for (int32_t k = 1; k <= kSections; ++k) c.CmpFlg(std::size_t(k)) = kPrint;
        sum = kSections;
    }
    c.CmpFlg(16) = sum;
    return sum;
}

// Returns the number of houses compared and closes the gaps left by files that failed. With three
// entries of which the second fails, house 1 takes slot 1, house 3 takes slot 2 and NumCase ends
// as 2.
int32_t compareHouses() {
    CmpdatRecord& c = CMPDAT;
    int32_t loaded = 0;
    if (c.NumCase < 1) {
        c.NumCase = 0;
        for (int32_t s = 1; s <= CmpdatRecord::kHouses; ++s) {
            c.CasPos(std::size_t(s)) = 0;
            CMPDA2.CMPFIL(std::size_t(s)).blank();
        }
    } else {
        const int32_t entries = std::min<int32_t>(c.NumCase, CmpdatRecord::kHouses);
        for (int32_t k = 1; k <= entries; ++k) {
            FILNAM.HFILE1 = CMPDA2.CMPFIL(std::size_t(k));
            // The slot is never above k, so storing a compared house cannot overwrite an entry
            // still to be read. For the same reason clearing entry k after a failure loses no
            // house already stored.
            int32_t slot = loaded + 1;
            if (GetCmp(slot, k)) {
                loaded += 1;
                c.CasPos(std::size_t(loaded)) = loaded;
            } else {
                c.CasPos(std::size_t(k)) = 0;
                CMPDA2.CMPFIL(std::size_t(k)).blank();
            }
        }
        c.NumCase = loaded;
    }
    return loaded;
}

// Changes status only by closing a written listing; otherwise the caller's value stands.
void writeListing(int32_t& status) {
    Chars<256> name{};
    name.assign("Compare.Hse");
    int32_t opened = 0;
    RPTDRV(kOpenReport, name, opened);
    if (opened == 1 && RAWDAT.GenDes(322) >= 0) {
        CmpRpt();
        RPTDRV(kCloseReport, name, status);
    } else if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,i5,2x,l4)", {" NOPRNT, GotHse ", RAWDAT.GenDes(322), format::Value::logical(opened == 1)}));
    }
}

}  // namespace

bool CmpRun(int32_t k) {
    const std::string file(trimmed(FILNAM.HFILE1.view()));
    int32_t loaded = 0;
    LV8IMPORT(LV8IMPORT_LOAD, loaded);
    if (loaded <= 0) {
        REPTCHC.MSGTXT.assign(composeLine(messageText(kFileNotLoaded), {file}));
        int32_t answer = 0;
        ALERT(kLoadAlert, -kAlertOk, answer);
        return false;
    }
    RawdatRecord& r = RAWDAT;
    if (!casesCanBeMade(file)) {
        r.resultsFlag() = 0;
        return false;
    }
    if (r.GenDes(86) > 0) {
        float total = 0.0f;
        int32_t ok = 0;
        CHECK_CEILING_HT(1, QEM001.QemRel(241), total, ok);
    }
    // A k outside the table has no mark to read and counts as a base case.
    const int32_t upgrade = k >= 1 && k <= CmpdatRecord::kHouses ? int32_t(CMPDAT.CasPtr(std::size_t(k))) : 0;
    // The file is loaded anew at every comparison, so a house whose mode
    // the edition refuses is calculated in the general mode at once: no
    // second comparison would find it changed.
    calculateAgainAfterModeRefusal([&] {
        int32_t status = 0;
        if (DEVICE.IODFLT(23) == kInteractiveProgram) {
            // The upgrade case needs mark 1 and a load that returned 2. Another positive mark, or
            // mark 1 with a different load result, is refused by clearing the results flag.
            if (upgrade == 1 && loaded == 2) {
                LV8IMPORT(LV8IMPORT_UPGCALC, status);
            } else if (upgrade > 0) {
                status = kCannotCompare;
                r.resultsFlag() = 0;
            } else {
                LV8IMPORT(LV8IMPORT_BASECALC, status);
            }
        } else {
            int32_t op = 3;
            CALRPT(op);
        }
    });
    // The results flag alone decides; the status of the calculation is not looked at. A refusal
    // above that left the flag positive would pass as a calculated case.
    if (r.resultsFlag() > 0) return true;
    COREMB(composeLine(messageText(kCaseNotCalculated), {file, k}));
    return false;
}

bool GetCmp(int32_t& slot, int32_t k) {
    const PathField file = FILNAM.HFILE1;
    if (!CmpRun(k)) return false;
    // SPLPTH works on a copy, so the path stored in CMPFIL below is the one HFILE1 held on entry.
    PathField name = file;
    SPLPTH(name, FILNAM.HOMPTH, FILNAM.HFILN);
    CmpdatRecord& c = CMPDAT;
    if (slot < 1) {
        slot = 0;
        // Searched only when the caller names no slot; CasPos below 1 marks a free one.
        // compareHouses passes at least 1 and skips this.
        for (int32_t s = 1; s <= std::min<int32_t>(c.NumCase, CmpdatRecord::kHouses) && slot == 0; ++s) {
            if (c.CasPos(std::size_t(s)) < 1) slot = s;
        }
        // With no free slot the table grows by one. Once NumCase has reached kHouses it stays
        // there, and the last column is replaced.
        if (slot == 0) slot = c.NumCase = std::min<int32_t>(c.NumCase + 1, CmpdatRecord::kHouses);
    }
    // The mark moves with its house from entry k to the slot, so it still matches after
    // compaction. Unlike in CmpRun, k must lie within the table here.
    const int32_t upgrade = c.CasPtr(std::size_t(k));
    c.CasPos(std::size_t(slot)) = slot;
    CMPDA2.CMPFIL(std::size_t(slot)) = file;
    c.CasPtr(std::size_t(slot)) = upgrade;
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,2i4,1x,a)", {" GetCmp", k, slot, file.view().substr(0, 32)}));
    }
    CMPDA2.CmpTag(std::size_t(slot)).assign(comparisonTag(FILNAM.HFILN.view()));
    CMPDA2.CmpLbl(std::size_t(slot)).assign(listItemText(kCaseLabels, upgrade == 1 ? 2 : 1));
    fillComparisonColumn(slot);
    return true;
}

void CMPHND(int32_t op, int32_t& status) {
    status = 1;
    // The report type is borrowed for the comparison and put back at the end, which every
    // operation reaches because there is no early return.
    const int32_t keptReport = DEVICE.RPTTYP;
    traceEntry(op);
    checkUnits();
    if (op == CMP_HOUSES) {
        DEVICE.RPTTYP = kComparisonReport;
        const bool compared = compareHouses() > 0;
        DEVICE.NOHSE = compared ? 0 : 1;
        DEVICE.CALDON = 0;
        const int32_t sections = normaliseSections();
        // Set after the last house has been loaded, because writeListing writes nothing while this
        // value is negative.
        RAWDAT.GenDes(322) = 0;
        if (compared && sections < 2 * kSections) writeListing(status);
        if (!compared) {
            int32_t answer = 0;
            ALERT(kNothingCompared, kAlertOk, answer);
        }
    } else if (op != CMP_ACCEPTED) {
        COREMB(composeLine("(a,i5,a)", {" CmpHse Option #", op, " is ILL, Program ERROR"}));
    }
    DEVICE.RPTTYP = keptReport;
}

}  // namespace ovt

void CMPHND(int32_t* op, int32_t* status) { ovt::CMPHND(*op, *status); }

void CmpRun(int32_t* ok, int32_t* k) { *ok = ovt::CmpRun(*k) ? 1 : 0; }

void GetCmp(int32_t* ok, int32_t* slot, int32_t* k) { *ok = ovt::GetCmp(*slot, *k) ? 1 : 0; }

void OVTHOST_COMPARISON(const char* path, int32_t& status) {
    int32_t closed = 0;
    ovt::CMPHND(ovt::CMP_HOUSES, closed);
    // CMPHND also returns 1 when no house was compared, so the close status alone does not prove a
    // listing; NumCase is 0 in that case.
    status = ovt::CMPDAT.NumCase > 0 && closed == 1 ? ovt::copyReportText(path) : 1;
}
