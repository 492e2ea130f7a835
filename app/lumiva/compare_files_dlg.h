// The houses to compare: up to four cases of house files, read from and
// stored into the core's comparison list (CMPDAT NumCase and CasPtr,
// CMPDA2 CMPFIL), which the core keeps in its configuration file. Adding a
// file loads it into the core to learn its cases: the opener keeps the
// open house. View and Print end the dialog with their own ids, for the
// opener to run the comparison.
#pragma once

#include <array>
#include <cstdint>

#include "app/lumiva/case_files.h"
#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kCompareFilesTemplate = 295;
inline constexpr int kCompareList = 1334, kAddCaseButton = 1336, kRemoveCaseButton = 1333;
inline constexpr int kShowFullPathCheck = 1376, kSetUpReportButton = 1350;
inline constexpr int32_t kStoredNameNotHouse = 10239, kNothingToRemove = 10240, kCaseAlreadyListed = 10241;
inline constexpr std::size_t kComparedCases = 4;

class CCmpFilesDlg : public ui::Dialog {
public:
    CCmpFilesDlg() : Dialog(kCompareFilesTemplate, shell::dialogSlot("CCmpFilesDlg")) {}

    std::array<CCaseFile, kComparedCases> CaseFiles{};
    int32_t ShowFullPath = 0;

protected:
    bool onInitDialog() override;
    void onOK() override;
    void onCancel() override;

private:
    void OnAddCase();
    void OnRemoveCase();
    void ShowFullPaths();
    void ShowTitles();
    // The list into the core's comparison list and configuration file;
    // false (nothing written, message 10223) when a path does not fit.
    bool StoreCompareList();
    // Adds the entry's line, selected, and puts the buttons in step.
    void appendEntry(const CCaseFile& entry);
    void showLines(int32_t fullPath);
    void endWith(int code);
    int lineCount() const;

    std::array<int32_t, 11> SavedItemFlags{};
    int32_t entryCount_ = 0;
};

}  // namespace ovt::lumiva
