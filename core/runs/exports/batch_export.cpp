/*
 * Takes one house file through two rounds of loading and calculating, then the range checks, then
 * a two-line file, with one BatchExport carrying values, path and status from step to step. The
 * status becomes 1 once the house is loaded and falls back to 0 at a failed step, and the later
 * steps test it before they run. Header and row are built in turn in the export line of PFILE1, so
 * each is written before the next is started. The host's house is kept before the first load, and
 * putBack follows whatever the outcome.
 */
#include "core/runs/exports/batch_export.h"

#include <array>
#include <string>

#include "core/cases/calculated_case_values.h"
#include "core/cases/export_line.h"
#include "core/cases/export_row.h"
#include "core/cases/export_selection.h"
#include "core/cases/fuel_rates.h"
#include "core/cases/range_table.h"
#include "core/house/house_file_handler.h"
#include "core/records/case_list.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/hrvdat.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/calculation/calculation_run.h"
#include "core/runs/case_runs/case_choice.h"
#include "core/runs/case_runs/kept_working_house.h"
#include "core/runs/case_runs/metric_calculation.h"
#include "core/runs/exports/export_files.h"
#include "core/runs/exports/tsv_row.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/units.h"

namespace ovt {
namespace {

constexpr int32_t kSelectionList = 1078;
constexpr std::string_view kExtension = "Tsv";
constexpr int32_t kExportUnit = 23;
constexpr int16_t kRowProgramMode = 3;      // GenDes(87) while the row is built
constexpr int32_t kFirstCase = 1;
constexpr int32_t kStandardCheck = 3, kStandardRun = 2;  // iExtra(21), iExtra(22) of the checks
enum Message : int32_t { kNameLength = 3030, kMissingFile = 3031, kEmptyRow = 10242 };
constexpr std::size_t kShortestName = 2, kLongestName = 255;

// The state of one export.
struct BatchExport {
    // Numbered from 1 in the diagnostics and checks: iExtra(21) is iExtra[20].
    std::array<int32_t, kCheckIntegers> iExtra{};
    std::array<float, kCheckReals> rExtra{};
    std::string house;          // CASFIL(1), trimmed
    std::string exportPath;
    char unitsLetter = 'M';     // of the case before its last calculation
    KeptWorkingHouse working;
    int32_t status = 0;
};

// The items are evaluated by the caller even with diagnostics off, so they must have no side
// effects.
void diagnose(std::string_view format, std::initializer_list<format::Value> items) {
    if (diagnosticsOn()) ROUTSTR(composeLine(format, items));
}

// The house file of the export, checked: a name of 2 to 255 characters of
// a file that exists.
bool takeHouseFile(BatchExport& run) {
    FILNAM.HFILE1 = PFILE1.CASFIL(kFirstCase);
    const std::string_view name = trimmed(FILNAM.HFILE1.view());
    if (name.size() > kLongestName || name.size() < kShortestName) {
        COREMB(composeLine(messageText(kNameLength), {name, int32_t(name.size())}));
        return false;
    }
    bool exists = false;
    if (inquireFileExists(name, exists) != kIoOk || !exists) {
        COREMB(composeLine(messageText(kMissingFile), {name}));
        return false;
    }
    // The name is a view into HFILE1, which each load assigns again, so the run keeps its own
    // copy.
    run.house = std::string(name);
    return true;
}

// Loads the house file and makes the case of CASFLG(1) current.
bool loadCase(const BatchExport& run) {
    FILNAM.HFILE1.assign(run.house);
    int32_t loaded = 0;
    HSEHND(HSEHND_LOAD, loaded);
    // The case is made current only after a load that reported success; a CASFLG of 1 passes true
    // for the upgrade case.
    const bool good = loaded != 0 && makeCaseCurrent(kFirstCase, run.house, AUDECM.CASFLG(kFirstCase) == 1);
    diagnose("(a,a,L4)", {"BaseCaseVK= ", run.house, format::Value::logical(good)});
    return good;
}

// Calculates the current case on the standard inputs, in metric units.
bool calculate(BatchExport& run, bool first) {
    const MetricCalculation done = calculateInMetric(kExistingHouseStandardInputs, first);
    run.unitsLetter = done.unitsBefore;
    return done.results;
}

// Only this calculation hands its values to rExtra through takeCalculatedCase; the second does not
// take them again. A failure clears the status, which also skips the second load.
void firstCalculation(BatchExport& run) {
    if (calculate(run, true)) {
        takeCalculatedCase(run.rExtra);
        const float* x = run.rExtra.data() - 1;
        diagnose("(a,3f10.4)", {" Nat, Tot ACH critical month", x[31], x[32], RAWDAT.GenDat(95)});
        diagnose("(a,f8.1)", {"rExtra(34) 5..17", x[34]});
    } else {
        run.status = 0;
    }
}

void secondCalculation(BatchExport& run) {
    if (!loadCase(run)) {
        run.status = 0;
        return;
    }
    diagnose("(a,a,f8.1,2i4)", {"BaseCaseGe= ", run.house, RAWDAT.TMAIN, AUDECM.CASFLG(kFirstCase),
                                QEM001.QemOpt(66)});
    if (!calculate(run, false)) run.status = 0;
}

// The range checks in the standard's column, unless they are off; what they
// find is shown and does not stop the export.
void checkRanges(BatchExport& run) {
    // Set before the early return, because the row is given iExtra too and so carries both values
    // when the checks are off.
    run.iExtra[21 - 1] = kStandardCheck;
    run.iExtra[22 - 1] = kStandardRun;
    if (exportChecksOff()) return;
    // The calculation ran in metric, so the units come from the letter saved before it: 'I' gives
    // 2, 'U' gives 3 and anything else 1.
    DEVICE.IODFLT(27) = run.unitsLetter == 'I' ? 2 : run.unitsLetter == 'U' ? 3 : 1;
    int32_t standard = 1;
    TSVCHK(standard, run.iExtra, run.rExtra);
}

bool writeHeader(const BatchExport& run) {
    startExportLine();
    TShdr();
    // TShdr has already reported a line at the limit, so this test only keeps it from being
    // written.
    return !tsvLineExceeded() && writeExportLine(kExportUnit, run.exportPath);
}

bool writeRow(BatchExport& run) {
    // The header was built in this same line, and TSval2 puts a separator before a value whenever
    // RowLen is above 0, so the row has to start from an empty line.
    startExportLine();
    RawdatRecord& r = RAWDAT;
    const int16_t mode = r.programMode();
    r.programMode() = kRowProgramMode;
    const std::string text(kRowTextSlot, ' ');
    TSrow(&::TSval2, OtherCase{run.iExtra.data(), run.rExtra.data()}, text, "      ");
    // Restored before the tests below, so that no failing return leaves the row's mode in the
    // record.
    r.programMode() = mode;
    // TSval2 drops values once the limit is reached, so such a row may lack its last columns.
    if (tsvLineExceeded()) return false;
    if (PFILE1.RowLen < 1) {
        FILERR(run.exportPath, kEmptyRow);
        return false;
    }
    return writeExportLine(kExportUnit, run.exportPath);
}

// The header and the row of the selection, in English; the file is kept
// only when both were written.
bool writeLines(BatchExport& run) {
    INISEL(kSelectionList);
    diagnose("(a,2i5,2x,a)", {" Z7K export list #", kSelectionList, PFILE1.NumSel, " # of selections"});
    const EnglishWhileWriting english;
    const bool written = writeHeader(run) && writeRow(run);
    const int32_t closed = closeUnit(kExportUnit, written ? CloseStatus::Keep : CloseStatus::Delete);
    // An earlier failure has been reported where it happened, so only a failed close is reported
    // here.
    if (written && closed != kIoOk) FILERR(run.exportPath, closed);
    return written && closed == kIoOk;
}

bool writeExportFile(BatchExport& run) {
    run.exportPath = exportPathBeside(run.house, kExtension);
    if (run.exportPath.empty()) return false;
    PathField casePath{};
    casePath.assign(run.house);
    SPLPTH(casePath, FILNAM.HOMPTH, FILNAM.HFILN);
    diagnose("(a,a)", {" Export to ", run.exportPath});
    diagnose("(a,i4)", {" Use Tabs --==--> ", DEVICE.IODFLT(45)});
    const float* x = run.rExtra.data() - 1;
    diagnose("(a,4f10.3)", {" Exposed Flr", x[53], x[54], x[55], x[56]});
    const int32_t io = openUnit(kExportUnit, run.exportPath, {OpenStatus::New});
    if (io != kIoOk) {
        FILERR(run.exportPath, io);
        return false;
    }
    return writeLines(run);
}

void announce(const BatchExport& run) {
    if (DEVICE.IODFLT(23) == kInteractiveProgram) {
        CAPMB(messageText(kEmptyRow), writtenExportText(run.exportPath));
    } else {
        DBGMB("This should only appear for NOT-LV");
    }
}

void exportCase(BatchExport& run) {
    diagnose("(a,3i5,f8.1,L4)", {"Z7KEXPORT User, NumVar, NumFmp", DEVICE.IODFLT(17), PFILE1.NumVar,
                                 PFILE1.NumFmp, HRVDAT.HRVV02(), format::Value::logical(DEVICE.IODFLT(45) != 0)});
    if (!takeHouseFile(run)) return;
    run.status = loadCase(run) ? 1 : 0;
    if (run.status == 1) firstCalculation(run);
    // Runs whatever the status, and ahead of the second load, which replaces the house in memory.
    takeCaseHouse(run.iExtra, run.rExtra);
    if (run.status == 1) secondCalculation(run);
    if (run.status == 1) checkRanges(run);
    if (run.status == 1) run.status = writeExportFile(run) ? 1 : 0;
    if (run.status == 1) announce(run);
}

}  // namespace

int32_t exportForHouseStandard() {
    // Called for its effect: the first call after a start-up looks for the marker and shows the
    // box, even if this export then stops before the range checks.
    exportChecksOff();
    const int32_t separator = DEVICE.IODFLT(45);
    BatchExport run;
    run.iExtra[0] = 1;
    run.iExtra[1] = 1;
    // Without a kept copy nothing is loaded, since the host's house could not be put back; the
    // status stays 0.
    if (run.working.keep()) {
        exportCase(run);
    }
    if (run.working.kept()) diagnose("(a)", {"Export DONE, now Calling QEMFUN #35"});
    run.working.putBack();
    diagnose("(a)", {"Export ALL DONE, now returning to caller"});
    // Put back last, after the working house, so that the host finds its own separator setting
    // whatever the steps between did to it.
    DEVICE.IODFLT(45) = separator;
    return run.status;
}

}  // namespace ovt

void Z7KEXPORT(int32_t* status) { *status = ovt::exportForHouseStandard(); }
