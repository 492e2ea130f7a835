// The questions about the cases of a house file that holds an upgrade case
// (which to compare, which to report on) and the comparison report's
// sections and units, which the sections dialog keeps in CMPDAT itself.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kSelectCompareCaseTemplate = 439;
inline constexpr int32_t kSelectReportCaseTemplate = 20095;
inline constexpr int32_t kCompareSectionsTemplate = 296;
// The case questions' answers.
inline constexpr int kBaseCaseOnly = 0, kUpgradeCaseOnly = 1, kBothCases = 2;

// Which case or cases of a house file to compare.
class CSelCmpCaseDlg : public ui::Dialog {
public:
    CSelCmpCaseDlg() : Dialog(kSelectCompareCaseTemplate, shell::dialogSlot("CSelCmpCaseDlg")) {}
    int choice = kBothCases;

protected:
    void doDataExchange(ui::DataExchange& dx) override;
};

// Which case of a house file a report describes: 0 base, 1 upgrade.
class CSelCaseRptDlg : public ui::Dialog {
public:
    CSelCaseRptDlg() : Dialog(kSelectReportCaseTemplate, shell::dialogSlot("CSelCaseRptDlg")) {}
    // A caption of the caller's; an empty one keeps the template's.
    void SetTitle(const QString& caption) { caption_ = caption; }
    int choice = kBaseCaseOnly;

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;

private:
    QString caption_;
};

// The case or cases to take of a file loadCaseFile loaded (its `loadStatus`
// 1 or 2): a file without an upgrade case gives its base case, one with an
// upgrade case asks `Question`; nothing when the question is cancelled.
template <class Question>
std::optional<int> chosenCases(int32_t loadStatus) {
    if (loadStatus != 2) return kBaseCaseOnly;
    Question question;
    if (question.runModal() != ui::kIdOk) return std::nullopt;
    return question.choice;
}

// The units code (1 metric, 2 imperial, 3 US) the comparison lists in: the
// one chosen in its set-up (CmpFlg(12)), else, while none is, the house's
// input units (the core refuses any other code with a program error).
int32_t ComparisonUnits();

// The comparison report's sections (CmpFlg 1..11: 1 print, 2 omit) and
// units (CmpFlg(12): the index in core list 941 + 1), stored on OK; the
// units open on ComparisonUnits().
class CCmpRptSectDlg : public ui::Dialog {
public:
    CCmpRptSectDlg() : Dialog(kCompareSectionsTemplate, shell::dialogSlot("CCmpRptSectDlg")) {}
    std::array<int, 11> sections{};
    int units = -1;

protected:
    bool onInitDialog() override;
    void onOK() override;
    void doDataExchange(ui::DataExchange& dx) override;
};

}  // namespace ovt::lumiva
