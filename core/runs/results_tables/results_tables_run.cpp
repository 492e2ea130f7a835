#include "core/runs/results_tables/results_tables_run.h"

#include <algorithm>

#include "core/cases/fuel_rates.h"
#include "core/cases/results_columns.h"
#include "core/cases/results_line.h"
#include "core/cases/supplementary_table.h"
#include "core/house/house_file_handler.h"
#include "core/quickentry/ceiling_height_check.h"
#include "core/records/case_list.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/runs/calculation/calculation_run.h"
#include "core/runs/case_runs/case_choice.h"
#include "core/runs/case_runs/kept_working_house.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "core/runs/results_tables/results_tables_steps.h"
#include "core/runs/run_checks/mode_refusal.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/path_helpers.h"
#include "core/services/text_helpers.h"
#include "core/services/units/units.h"

namespace ovt {
namespace {

using results_run::ResultsRun;
using results::kTableUnit;

constexpr int32_t kCalculateOnly = 3;
constexpr int32_t kUtilityEdition = 12;
constexpr int32_t kRatingMode = 2;
constexpr int16_t kRatingRunMark = 100;
constexpr int32_t kFirstCase = 1;

// nFil and the rating flag of the report command.
void takeCommand(ResultsRun& run, int32_t menu) {
    run.menu = menu;
    run.edition = DEVICE.IODFLT(17);
    const int32_t command = menu < 1 ? 2 : menu > 6 ? 4 : menu;
    constexpr int32_t kTables[6] = {1, 2, 1, 2, 0, 0};
    run.tables = kTables[command - 1];
    run.rating = command == 3 || command == 4 || command == 6;
    if (run.edition == 11 || run.edition == kUtilityEdition) run.rating = false;
}

// The working house into the temporary house file; without an open house
// there is nothing to keep.
bool saveWorkingHouse(ResultsRun& run) {
    if (DEVICE.NOHSE == 1) return true;
    const PathField document = FILNAM.LSTHSE;
    if (diagnosticsOn()) ROUTSTR("HomRPT Save=" + std::string(trimmed(document.view())));
    const bool kept = run.workingHouse.keep();
    FILNAM.LSTHSE = document;
    FILNAM.HFILE1 = document;
    return kept;
}

void restoreWorkingHouse(ResultsRun& run) {
    run.workingHouse.putBack();
    Chars<256>& first = PFILE1.CASFIL(1);
    const PathField& temporary = run.workingHouse.temporaryPath();
    if (!trimmed(temporary.view()).empty() && trimmed(first.view()) == trimmed(temporary.view())) first.blank();
}

void traceCase(const ResultsRun& run, int32_t k, bool good) {
    if (!diagnosticsOn()) return;
    const std::string& path = run.cases[std::size_t(k - 1)];
    const std::string shown = path.size() > 230 ? path.substr(0, 20) : path;
    ROUTSTR(composeLine("(i4,a,a,L4)", {run.tables, " Loaded = ", shown, format::Value::logical(good)}));
}

// Loads case k and checks its ceiling heights (the check may show its own
// alert; its results are not used).
bool loadCase(const ResultsRun& run, int32_t k) {
    FILNAM.HFILE1.assign(run.cases[std::size_t(k - 1)]);
    int32_t loaded = 0;
    HSEHND(HSEHND_LOAD, loaded);
    if (loaded == 0) {
        traceCase(run, k, false);
        return false;
    }
    float total = 0.0f;
    int32_t ok = 0;
    CHECK_CEILING_HT(1, QEM001.QemRel(241), total, ok);
    return true;
}

// Makes the base or upgrade case of the house loaded for case k current.
bool makeCurrent(const ResultsRun& run, int32_t k) {
    const bool good = makeCaseCurrent(k, run.cases[std::size_t(k - 1)], AUDECM.CASFLG(std::size_t(k)) == 1);
    traceCase(run, k, good);
    return good;
}

// Prepares and calculates the current case; its values for the value line.
bool calculateCase(ResultsRun& run, int32_t k, results::CaseValues& values) {
    RawdatRecord& r = RAWDAT;
    values.mode = std::max<int32_t>(r.programMode(), 1);
    values.flag = r.GenDes(166);
    int32_t mode = values.mode;
    if (run.rating) {
        mode = kRatingMode;
        r.GenDes(100) = kRatingRunMark;
        if (RAWCHR.IUNITS(1) != 'M') {
            CVUNIT(RAWCHR.IUNITS.view(), "M");
            RAWCHR.IUNITS.assign("M");
        }
    }
    r.programMode() = int16_t(mode);
    FuelRates();
    int32_t op = kCalculateOnly;
    CALRPT(op);
    AUDECM.CASNRG = SUMMR1.ASDHEC;
    AUDECM.CASCST = FUELC01.FCTOT(6);
    if (k == kFirstCase) run.units = results_run::unitsOfHouse();
    return r.resultsFlag() > 0;
}

// Writes case k's results table (and its supplementary table for the
// utility edition); false on any failure.
bool writeTable(const ResultsRun& run, int32_t k, const results::CaseValues& values) {
    const std::string& table = run.tablePaths[std::size_t(k - 1)];
    PathField casePath{};
    casePath.assign(run.cases[std::size_t(k - 1)]);
    SPLPTH(casePath, FILNAM.HOMPTH, FILNAM.HFILN);
    if (diagnosticsOn()) {
        const std::string line = composeLine("(a,a)", {" Export to ", table});
        ROUTSTR(line);
        COREMB(line);
    }
    int32_t io = openUnit(kTableUnit, table, {OpenStatus::New});
    if (io != kIoOk) {
        FILERR(table, io);
        return false;
    }
    results::TableLine header;
    results::appendHeader(header);
    io = writeLine(kTableUnit, header.text);
    if (io != kIoOk) {
        FILERR(table, io);
        closeUnit(kTableUnit);
        return false;
    }
    results::TableLine line;
    results::appendValues(line, values);
    io = writeLine(kTableUnit, line.text);
    if (line.exceeded && io == kIoOk) io = kIoRecordTooLong;
    const int32_t closed = closeUnit(kTableUnit);
    if (io != kIoOk || closed != kIoOk) return false;
    return run.edition != kUtilityEdition || results::writeSupplementaryTable(table) == kIoOk;
}

bool writeCases(ResultsRun& run) {
    for (int32_t k = 1; k <= run.tables; ++k) {
        if (!loadCase(run, k)) return false;
        // The house the edition refused in its base case is in the general
        // mode for its upgrade case too, without a second box.
        if (run.sameFile && run.refusals.refused()) setHouseToGeneralMode();
        results::CaseValues values;
        bool calculated = false;
        const auto calculate = [&] { calculated = makeCurrent(run, k) && calculateCase(run, k, values); };
        // The file is loaded anew at every report, so a house whose mode the
        // edition refuses is made and calculated in the general mode at
        // once. The rating family calculates in the rating mode, which the
        // edition would refuse again.
        if (run.rating) calculate();
        else calculateAgainAfterModeRefusal(calculate);
        if (!calculated || !writeTable(run, k, values)) return false;
    }
    return true;
}

}  // namespace

int32_t writeResultsTables(int32_t menu) {
    results::FMTSPC();
    ResultsRun run;
    FIXPATH(FILNAM.HOMDIR.c);
    if (saveWorkingHouse(run)) {
        takeCommand(run, menu);
        const bool written = results_run::takeCasePaths(run) && writeCases(run) &&
                             results_run::writePassFile(run) &&
                             (run.tables == 0 || results_run::writeSchemaFiles(run));
        run.status = written ? 1 : 0;
    }
    restoreWorkingHouse(run);
    return run.status;
}

}  // namespace ovt

void HOMRPT(int32_t* mnuIop, int32_t* status) { *status = ovt::writeResultsTables(*mnuIop); }
