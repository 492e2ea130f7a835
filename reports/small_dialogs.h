// Tabulo's small dialogs: the about box (100), the results-file selection
// of a start without argument (151) and the report-or-label choice of the
// rating-programme reports (158).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/dialog.h"

namespace ovt::tabulo {

class CAboutDlg : public ui::Dialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr) : ui::Dialog(100, ui::kNoLanguageSlot, parent) {}
};

// The report types of the selection dialog, in the order of its radio group.
enum ReportType { kBasicReport = 0, kUpgradeReport = 1, kRatingReport = 2, kRatingUpgradeReport = 3 };

class CKstDiag : public ui::Dialog {
public:
    // Asks for one results file: its path, or nothing when cancelled.
    using FileChooser = std::function<std::optional<std::string>(QWidget* parent)>;

    explicit CKstDiag(QWidget* parent = nullptr);

    std::string m_strBaseCase;
    std::string m_strUpgradeCase;
    int m_nReportType = kBasicReport;

    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    static bool hasUpgradeCase(int reportType) {
        return reportType == kUpgradeReport || reportType == kRatingUpgradeReport;
    }

protected:
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;

private:
    void ShowUpgradeCase(bool hide);
    void select(std::string& path);

    FileChooser chooseFile_;
};

class CVKPrntDiag : public ui::Dialog {
public:
    explicit CVKPrntDiag(QWidget* parent = nullptr) : ui::Dialog(158, ui::kNoLanguageSlot, parent) {}

    // 0 report, 1 label on preprinted stock (2, blank stock, is not offered).
    int m_nChoice = 0;

protected:
    void doDataExchange(ui::DataExchange& dx) override;
    bool onInitDialog() override;
};

}  // namespace ovt::tabulo
