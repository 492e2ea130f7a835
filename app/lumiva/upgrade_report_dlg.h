// The upgrade report's two cases, each a case of a house file: the base
// case and the upgrade case, stored on OK into the core's case list
// (PFILE1 CASFIL 1 and 2, AUDECM CASFLG 1 and 2), which the upgrade
// reports and the database export read. Loading a file to learn its cases
// leaves it as the core's working house: the opener keeps the open house.
#pragma once

#include <array>
#include <cstdint>

#include "app/lumiva/case_files.h"
#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kUpgradeReportTemplate = 301;
inline constexpr int kLoadBaseButton = 1113, kLoadUpgradeButton = 1455;
inline constexpr int kBaseCaseList = 1456, kUpgradeCaseList = 1457;
inline constexpr int32_t kCaseNotChosen = 10222, kCasePathTooLong = 10223;
inline constexpr int32_t kEditionReportNames = 626;  // core list

class CUpgRptDlg : public ui::Dialog {
public:
    CUpgRptDlg() : Dialog(kUpgradeReportTemplate, shell::dialogSlot("CUpgRptDlg")) {}

    // Set by the opener: the edition's caption, the standard caption kept
    // in an edition above 10, the database export's caption and button.
    int32_t UseEditionCaption = 0;
    int32_t KeepStandardCaption = 0;
    int32_t DatabaseExport = 0;

    std::array<CCaseFile, 2> CaseFiles{};  // 0 the base case, 1 the upgrade case

protected:
    bool onInitDialog() override;
    void onOK() override;

private:
    void OnLoadBaseCase();
    void OnLoadUpgradeCase();
    // Both entries into the case list; false (nothing written, message
    // 10223) when a path does not fit.
    bool StoreCaseFiles();
    void setCaption();
    void showEntry(int list, const CCaseFile& entry);
};

}  // namespace ovt::lumiva
