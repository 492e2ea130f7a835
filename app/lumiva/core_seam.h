// The one table through which Lumiva reaches the core's routines and the
// windows that other parts of the program install. Each entry is the
// exported routine or the window; nothing answers in place of an empty
// entry, and the commands that need it stay disabled. Tests put recorders
// in the entries.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class QString;

namespace ovt::lumiva {

class COVTWINDoc;
struct SavingsMeasures;

struct CoreSeam {
    std::function<void(int32_t& success)> boot;                // BOOTIT
    std::function<void(int32_t op, int32_t& status)> config;   // CONFIG
    std::function<void(int32_t op, int32_t& status)> favourites;  // FAVFIL
    std::function<void()> reloadTexts;                         // PREFER
    std::function<void(int32_t op, int32_t& success)> houseFile;  // HSEHND
    std::function<void(int32_t& ok)> importHouse;              // IMPORTDHF
    std::function<void(int32_t op, int32_t& status)> quickEntry;  // QEMFUN
    std::function<void(int32_t op, int32_t& status)> cases;    // MEMTRAN
    // CHECK_CEILING_HT: show flag, highest ceiling, two answers.
    std::function<void(int32_t show, float height, float& total, int32_t& ok)> ceilingCheck;
    std::function<void(int32_t op, int32_t& status)> caseRun;      // LV8IMPORT
    // The leakage area the working case is calculated at as the upgrade of a
    // house whose base case was tested, in the user's units; false, the area
    // untouched, when the base case was not tested.
    std::function<bool(float& area)> upgradeLeakageArea;           // OvtUpgradeLeakageArea
    std::function<void(int32_t op, int32_t& status)> houseRun;     // LVFUN
    std::function<void(int32_t op, int32_t& status)> homeReports;  // HOMRPT
    std::function<void(int32_t op, int32_t& status)> comparison;   // CMPHND
    // The upgrade database export of PFILE1 CASFIL(1) and (2): status 1 written.
    std::function<void(int32_t& status)> upgradeExport;            // UPGRPT
    // The reconciliation's set-up, load, chart and report (operations 1 to 4)
    // on the house document's reconciliation record.
    std::function<void(int32_t op, void* record, int32_t& status)> reconcile;  // RECONCILE

    // The default library's record for a house: a lookup library document
    // opened on the path and its transfer (LoadLibraryRecord): 1 applied, 0
    // not (the library unread or without a record), structlib's
    // kTransferRefused when the record was refused with its own message.
    std::function<int32_t(const std::string& libraryPath, const std::string& key, int32_t year)>
        transferLibraryRecord;

    // The default library's and the fuel-cost library's New and Edit
    // commands, installed by their library windows.
    std::function<bool()> newStructureLibrary;
    std::function<bool()> openStructureLibrary;
    std::function<bool()> newFuelCostLibrary;
    std::function<bool()> openFuelCostLibrary;

    // The windows of the report commands; each answers the button that
    // ended it (ui::kIdOk, ui::kIdCancel or the command's own button).
    // The technical report's print choice (0 base, 1 upgrade, 2 both).
    std::function<int(int32_t& choice)> printTechReportChoice;
    // The technical report's set-up, whose buttons lead to the view or print.
    std::function<int()> techReportSetup;
    // The case of a report for the report program: the caption's string,
    // and 1 into `upgrade` when the upgrade case was chosen.
    std::function<int(int32_t captionString, int32_t& upgrade)> selectReportCase;
    // The house files to compare, into CMPDAT and CMPDA2: OK, Cancel, or
    // its View or Print... button.
    std::function<int()> compareFiles;
    // The house builder sheet with its caption, run on the working house
    // for the house document (none when no house is open); its
    // ApplyLibraryDefaults answers above 0 when the defaults were applied.
    std::function<int(const QString& caption, COVTWINDoc* document)> builderSheet;
    std::function<int32_t(int32_t how)> applyLibraryDefaults;
    // The savings calculator's results (the table in QEM001); its Print
    // button calls `print`. Answers OK for "Setup...", Cancel, or another button.
    std::function<int(const std::function<void()>& print)> savingsResults;
    // The savings calculator's set-up on the measures: OK, Cancel or its Calculate button.
    std::function<int(SavingsMeasures& measures)> savingsSetup;
    // The upgrade report's base and upgrade cases, stored by OK into PFILE1
    // and AUDECM; the opener's three switches name the variant.
    std::function<int(int32_t useEditionCaption, int32_t keepStandardCaption, int32_t databaseExport)>
        upgradeReportCases;
    // The energy upgrade sheet, run on the upgrade case.
    std::function<int(const QString& caption, COVTWINDoc* document)> upgradeSheet;
    // The library defaults of the quick-entry model (1-3) and the diagnostic
    // operation 4 of the Foundation Details' Restore Defaults.
    std::function<void(int32_t op, int32_t& status)> libraryDefaults;  // QEMDFLT

    // The house builder's pages: the default base load in kWh/day for the
    // occupants and the gas stove and dryer (1 gas, 2 not); the entry date
    // (operation 1 reads it into the 10-character text, 2 checks and stores
    // it); a dd/mm/yyyy text checked (status 0 valid).
    std::function<float(int32_t occupants, int32_t stove, int32_t dryer)> baseLoad;  // ARCBAS
    std::function<void(int32_t op, int32_t& status, char* text)> entryDate;         // EDATESTR
    std::function<void(const char* text, int32_t& status)> checkDateString;        // CHECK_DATE_STRING
    std::function<void(int32_t op, int32_t& status)> quickEntryCheck;  // QEMCHK
    // The footprint by the plan shape: width (or L1), depth (or L2), area and
    // perimeter converted by the function; the walkout's geometry checked.
    std::function<void(int32_t function, float& width, float& depth, float& area, float& perimeter, int32_t& status)>
        dimensions;  // DIMENSIONSF
    std::function<void(int32_t type, float L1, float L2, float L3, float L4, float d1, float d2, float d3, float d4,
                       float d5, float H, int32_t& status)>
        testWalkout;  // TESTWALKOUT
};

// The table of the run, filled with the exported routines.
CoreSeam& coreSeam();
// Puts the exported routines back and clears the windows' entries.
void resetCoreSeam();

}  // namespace ovt::lumiva
