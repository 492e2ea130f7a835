// Tabulo's main dialog (template 102): its initialisation opens the reports
// database Tabulo5a.mdb of the current folder and its three tables, copies
// older databases into it, runs the results import and shows the current
// report record. Initialisation may end the program (exit code 1) before
// the dialog is shown; endCode() then tells so. A batch run ends so when
// its import was refused: it prints nothing the run did not import.
#pragma once

#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/database/database.h"
#include "platform/report/report_engine.h"
#include "platform/ui/dialog.h"
#include "reports/command_line.h"
#include "reports/db/data_records.h"
#include "reports/db/extra_records.h"
#include "reports/db/upgrade_records.h"

class QPrinter;

namespace ovt::tabulo {

// What the dialog needs of the start-up: the parsed command line, the
// program folder (where the shipped empty database lies) and the language
// the start-up chose for its resources.
struct StartupContext {
    CommandLine commandLine;
    std::filesystem::path programFolder;
};

class CTabuloDlg : public ui::Dialog {
public:
    explicit CTabuloDlg(StartupContext context, QWidget* parent = nullptr);
    // Tests: a report layer over other layouts than the program's.
    CTabuloDlg(StartupContext context, std::span<const report::Layout> layouts);
    ~CTabuloDlg() override;

    // Set when initialisation ended the program: the process's exit code.
    std::optional<int> endCode() const { return endCode_; }

    void OnSysCommand(unsigned command);
    void ShowRecord();
    void ShowUpgradeControls(bool hide);
    void UpdateReportKind();
    void UpdateRecordNumber();
    // The record browser: writing the edits back, the four moves, the
    // upgrade title list and its radio buttons, and help.
    void SaveRecord();
    void OnTop();
    void OnPrev();
    void OnNext();
    void OnEnd();
    void OnSelchangeUpgTitle();
    void OnSetfocusUpgTitle();
    void OnKillfocusUpgTitle();
    void OnUpgrade() { ShowCostSavings(false); }
    void OnRecommendation() { ShowCostSavings(true); }
    void ShowCostSavings(bool recommendation);
    void OnHelp();
    bool OnHelpInfo();

    // Record editing: a new upgrade row, deleting the shown row or report,
    // finding a report.
    void OnAdd();
    void OnDelete();
    void OnDel();
    void OnFind();

    // Report output: preview, print, the selection of the current job;
    // OK saves the shown record and closes the report layer when it can.
    void OnPreview();
    void OnPrint();
    void SetReportSelection();
    // The shown record's report (with `label`, for families 2 and 5, the
    // label on preprinted stock) into a PDF file; the exit code of a batch
    // run: 0, or 1 after its message.
    int printToPdf(const std::filesystem::path& file, bool label);
    // Tests: chooses the printer in place of the print dialog.
    void setPrintChooser(std::function<bool(QPrinter&)> chooser) { printChooser_ = std::move(chooser); }

    bool AddUpgradeRecord(double base, double upgrade, double threshold, const std::string& title,
                          const std::string& description, float cost, int upgNum);
    void ImportReportData(const std::string& baseCase, const std::string& upgradeCase);
    // Ends the program with `code` once initialisation returns.
    void endProgram(int code) { endCode_ = code; }
    // The import asked for was refused (a pass file, results file or
    // database that failed); the dialog then views the database as it was.
    void refuseImport() { importRefused_ = true; }
    bool importRefused() const { return importRefused_; }
    // Counts the rows of TabuloData and returns to the first.
    void countRecords();

    // Members of the controls.
    std::string m_strCity, m_strFileID, m_strClient, m_strAddress, m_strNotes, m_strProv, m_strUpgDesc;
    // The shown row's dollars as stored, cents and all; the edits show
    // them as whole dollars.
    double m_dUpgCost = 0.0;
    std::string m_strUpgTitle;
    int m_nRecordNumber = 0;
    int m_nRecordCount = 0;
    double m_dUpgEnSave = 0.0;
    int m_nUpgKind = -1;

    // The shown report's kind and the import's settings.
    std::string m_strReportType;
    std::string m_strTemplate;
    int m_nFamily = 1;
    int m_nFiles = 1;
    int m_nLang = 1;
    int m_nUnits = 1;
    bool m_bStartedByLumiva = false;
    bool m_bViewOnly = false;
    int m_nUpgSel = 0;

    report::ReportEngine m_printEngine;
    database::Database m_database;
    CTabuloDaoRec m_recData{nullptr};
    CTabuloExtraDaoRec m_recExtra{nullptr};
    CTabuloDaoUpgRec m_recUpgs{nullptr};

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;

private:
    bool showPrintDialog(QPrinter& printer);
    bool chooseLabel();
    report::ReportJob* openJob();
    void openReportLayer();
    bool openDatabase();
    void upgradeOlderDatabases();
    void attachPictures();
    void setSliderRange();
    void connectBrowser();
    bool tableEmpty() const { return m_recData.isBOF() && m_recData.isEOF(); }
    bool upgradeRowShown() const;
    bool listUpgradeTitles();
    void showUpgradeRow();
    void clearUpgradeRow();
    void storeRecord();
    void showCurrentRecord();
    void selectShownTitle();
    void showWindowTitle(int32_t titleId);

    StartupContext context_;
    std::optional<int> endCode_;
    bool importRefused_ = false;
    std::function<bool(QPrinter&)> printChooser_;
};

}  // namespace ovt::tabulo
