/*
 * Builds the table of callables through which the program reaches the core and its dialogs.
 * exported fills a fresh table: thin lambdas forward to the core's routines, addReportWindows adds
 * the report and savings dialogs, and two library helpers are handed the same table. The one table
 * lives in coreSeam, made on first use, and resetCoreSeam overwrites it with a newly built one.
 * Dialog entries run modally and answer the closing button, copying results out only for buttons
 * that accept them.
 */
#include "app/lumiva/core_seam.h"

#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/upgrade_sheet.h"
#include "app/lumiva/case_dialogs.h"
#include "app/lumiva/compare_files_dlg.h"
#include "app/lumiva/fuel_library/fuel_cost_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/library_document.h"
#include "app/lumiva/library_editor/library_window_commands.h"
#include "app/lumiva/report_setup.h"
#include "app/lumiva/savings_dialogs.h"
#include "app/lumiva/upgrade_report_dlg.h"
#include "platform/ui/language.h"
#include "core/include/ovtcore.h"

namespace ovt::lumiva {
namespace {

// The report choices and the savings calculator's windows.
void addReportWindows(CoreSeam& seam) {
    seam.techReportSetup = [] { return CRptSetupDlg().runModal(); };
    seam.printTechReportChoice = [](int32_t& choice) {
        CPrtTechRptDlg dialog;
        const int button = dialog.runModal();
        // After another button the caller's choice keeps the value it came in with, so the answer
        // must be looked at before the choice is used.
        if (button == ui::kIdOk) choice = dialog.choice;
        return button;
    };
    seam.selectReportCase = [](int32_t captionString, int32_t& upgrade) {
        CSelCaseRptDlg dialog;
        dialog.SetTitle(ui::loadText(captionString));
        const int button = dialog.runModal();
        // The dialog's choice is narrowed to a flag: kUpgradeCaseOnly gives 1, another choice
        // gives 0. Without OK the flag is not written.
        if (button == ui::kIdOk) upgrade = dialog.choice == kUpgradeCaseOnly ? 1 : 0;
        return button;
    };
    seam.compareFiles = [] { return CCmpFilesDlg().runModal(); };
    seam.savingsResults = [](const std::function<void()>& print) {
        const int button = CSavingsCalcDlg().runModal();
        // print runs after the results dialog has closed. The button is still returned, so a
        // caller that sees kSavingsPrintButton must not print again.
        if (button == kSavingsPrintButton) print();
        return button;
    };
    seam.savingsSetup = [](SavingsMeasures& measures) {
        CSavingsSetupDlg dialog;
        // The dialog edits a copy. OK and Calculate both write it back, so a calculation started
        // by the second button finds the new values in measures; Cancel drops them.
        dialog.values = measures;
        const int button = dialog.runModal();
        if (button == ui::kIdOk || button == kSavingsCalculateButton) measures = dialog.values;
        return button;
    };
    seam.upgradeReportCases = [](int32_t useEditionCaption, int32_t keepStandardCaption, int32_t databaseExport) {
        CUpgRptDlg dialog;
        dialog.UseEditionCaption = useEditionCaption;
        dialog.KeepStandardCaption = keepStandardCaption;
        dialog.DatabaseExport = databaseExport;
        return dialog.runModal();
    };
}

CoreSeam exported() {
    CoreSeam seam;
    seam.boot = [](int32_t& success) { BOOTIT(success); };
    seam.config = [](int32_t op, int32_t& status) { CONFIG(op, status); };
    seam.favourites = [](int32_t op, int32_t& status) { FAVFIL(op, status); };
    seam.reloadTexts = [] { PREFER(); };
    seam.houseFile = [](int32_t op, int32_t& success) { HSEHND(op, success); };
    seam.importHouse = [](int32_t& ok) { IMPORTDHF(ok); };
    seam.quickEntry = [](int32_t op, int32_t& status) { QEMFUN(op, status); };
    seam.cases = [](int32_t op, int32_t& status) { MEMTRAN(op, status); };
    seam.transferLibraryRecord = [](const std::string& libraryPath, const std::string& key, int32_t year) {
        // The lookup document lives only for this call. TransferRecord is reached only once the
        // library has opened; a failed open answers 0, otherwise the transfer's own answer passes
        // through unchanged.
        CLIBDoc lookup(1);
        return lookup.onOpenDocument(libraryPath) ? lookup.TransferRecord(key, year) : 0;
    };
    seam.ceilingCheck = [](int32_t show, float height, float& total, int32_t& ok) {
        CHECK_CEILING_HT(show, height, total, ok);
    };
    seam.caseRun = [](int32_t op, int32_t& status) { LV8IMPORT(op, status); };
    // Only an answer of exactly 1 becomes true.
    seam.upgradeLeakageArea = [](float& area) { return OvtUpgradeLeakageArea(area) == 1; };
    seam.houseRun = [](int32_t op, int32_t& status) { LVFUN(op, status); };
    // This routine takes addresses. op is the lambda's own copy, so a write to it could not reach
    // the caller, while status is the caller's own variable.
    seam.homeReports = [](int32_t op, int32_t& status) { HOMRPT(&op, &status); };
    seam.comparison = [](int32_t op, int32_t& status) { CMPHND(&op, &status); };
    seam.upgradeExport = [](int32_t& status) { UPGRPT(&status); };
    addReportWindows(seam);
    seam.reconcile = [](int32_t op, void* record, int32_t& status) { RECONCILE(&op, record, &status); };
    seam.libraryDefaults = [](int32_t op, int32_t& status) { QEMDFLT(op, status); };
    seam.baseLoad = [](int32_t occupants, int32_t stove, int32_t dryer) { return ARCBAS(occupants, stove, dryer); };
    seam.entryDate = [](int32_t op, int32_t& status, char* text) { EDATESTR(op, status, text); };
    seam.checkDateString = [](const char* text, int32_t& status) { CHECK_DATE_STRING(text, status); };
    seam.quickEntryCheck = [](int32_t op, int32_t& status) { QEMCHK(op, status); };
    addStructureLibraryWindows(seam);
    addFuelCostLibraryCommands(seam);
    seam.dimensions = [](int32_t function, float& width, float& depth, float& area, float& perimeter,
                         int32_t& status) { DIMENSIONSF(function, width, depth, area, perimeter, status); };
    seam.testWalkout = [](int32_t type, float L1, float L2, float L3, float L4, float d1, float d2, float d3, float d4,
                          float d5, float H, int32_t& status) {
        TESTWALKOUT(type, L1, L2, L3, L4, d1, d2, d3, d4, d5, H, status);
    };
    seam.builderSheet = [](const QString& caption, COVTWINDoc* document) {
        CQEMSHT sheet;
        sheet.SetDocument(document).setCaption(caption);
        return sheet.runModal();
    };
    // Without a house its caption stays the sheet's own.
    seam.upgradeSheet = [](const QString& caption, COVTWINDoc* document) {
        CUPGRDSHT sheet;
        sheet.SetDocument(document);
        if (document != nullptr) sheet.setCaption(caption);
        return sheet.runModal();
    };
    // After the sheet: its window is gone, the model holds the place.
    seam.applyLibraryDefaults = [](int32_t how) {
        // The first open house is taken; with none open, a null document is passed on together
        // with the model's place.
        const std::vector<COVTWINDoc*> houses = houseDocuments();
        return applyLibraryRecord(houses.empty() ? nullptr : houses.front(), modelPlace(), how);
    };
    return seam;
}

}  // namespace

CoreSeam& coreSeam() {
    // Built once, at the first call. Every caller gets a reference to the same object, so an entry
    // replaced through it is seen by later callers too.
    static CoreSeam seam = exported();
    return seam;
}

// Assigning into the existing object keeps references to the table valid but replaces all its
// entries. A std::function copied out earlier keeps its old target.
void resetCoreSeam() { coreSeam() = exported(); }

}  // namespace ovt::lumiva
