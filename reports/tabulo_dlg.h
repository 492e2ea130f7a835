// Tabulo's main dialog (template 102): its initialisation opens the reports
// database Tabulo5a.mdb of the current folder and its three tables, copies
// older databases into it, runs the results import and shows the current
// report record. Initialisation may end the program (exit code 1) before
// the dialog is shown; endCode() then tells so.
#pragma once

#include <QWidget>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/database/database.h"
#include "platform/ui/dialog.h"
#include "reports/command_line.h"
#include "reports/db/data_records.h"
#include "reports/db/extra_records.h"
#include "reports/db/upgrade_records.h"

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

    bool AddUpgradeRecord(double base, double upgrade, double threshold, const std::string& title,
                          const std::string& description, float cost, int upgNum);
    void ImportReportData(const std::string& baseCase, const std::string& upgradeCase);
    // Ends the program with `code` once initialisation returns.
    void endProgram(int code) { endCode_ = code; }
    // Counts the rows of TabuloData and returns to the first.
    void countRecords();

    // Members of the controls.
    std::string m_strCity, m_strFileID, m_strClient, m_strAddress, m_strNotes, m_strProv, m_strUpgDesc;
    long m_lUpgCost = 0;
    std::string m_strUpgTitle;
    int m_nRecordNumber = 0;
    int m_nRecordCount = 0;
    long m_lUpgEnSave = 0;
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

    database::Database m_database;
    CTabuloDaoRec m_recData{nullptr};
    CTabuloExtraDaoRec m_recExtra{nullptr};
    CTabuloDaoUpgRec m_recUpgs{nullptr};

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;

private:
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
};

}  // namespace ovt::tabulo
