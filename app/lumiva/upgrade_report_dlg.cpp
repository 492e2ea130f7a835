/*
 * Lets the user pick a base case and an upgrade case from house files and hands the pair to the
 * core on OK. Opening the dialog fills CaseFiles from the paths and flags the core already holds;
 * the load buttons replace entries once a file is loaded and one of its cases chosen. CaseFiles is
 * the working copy between the two lists and the core, and the code here writes CASFIL and CASFLG
 * only on OK, after both lists have a selected line and both paths fit.
 */
#include "app/lumiva/upgrade_report_dlg.h"

#include <QListWidget>

#include "app/lumiva/case_dialogs.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/lumiva_app.h"
#include "app/shell/core_lists.h"
#include "app/shell/core_message_box.h"
#include "core/include/ovtcore.h"

namespace ovt::lumiva {
namespace {

constexpr int32_t kEditionOffset = 9;    // item IODFLT(17) - 9 of list 626
constexpr int32_t kStandardEditions = 10;  // editions above keep a caption of their own
constexpr std::size_t kEdition = 17;      // IODFLT element

bool french() { return shell::AppLanguage() == shell::kFrench; }

bool hasSelectedLine(const QListWidget* list) { return !list->selectedItems().isEmpty(); }

// The path of a house file chosen in the house-file prompt, or nothing.
std::optional<std::string> askCaseFile() {
    const std::optional<std::filesystem::path> path = COVTWINApp::instance().askHouseFile(true, QString());
    if (!path || path->empty()) return std::nullopt;
    return path->string();
}

}  // namespace

bool CUpgRptDlg::onInitDialog() {
    setCaption();
    const int lists[] = {kBaseCaseList, kUpgradeCaseList};
    // The core's fields count from 1 and the C++ arrays from 0: k = 2 reads CASFIL(2) into
    // CaseFiles[1] and shows it in kUpgradeCaseList.
    for (std::size_t k = 1; k <= 2; ++k) {
        const std::optional<CaseFileNames> names = SplitCaseFileName(PFILE1.CASFIL(k));
        // A path that does not split adds no line to its list, so onOK has nothing selected there
        // until a case is loaded.
        if (!names) continue;
        CaseFiles[k - 1] = caseFileEntry(int32_t(k - 1), 0, *names, AUDECM.CASFLG(k), true);
        showEntry(lists[k - 1], CaseFiles[k - 1]);
    }
    on(ui::ControlEvent::Click, kLoadBaseButton, [this] { OnLoadBaseCase(); });
    on(ui::ControlEvent::Click, kLoadUpgradeButton, [this] { OnLoadUpgradeCase(); });
    return true;
}

void CUpgRptDlg::setCaption() {
    const int32_t edition = DEVICE.IODFLT(kEdition);
    if (UseEditionCaption != 0 || (edition > kStandardEditions && KeepStandardCaption == 0)) {
        std::string caption;
        // Edition 11 reads item 11 - 9 = 2. The title changes only when the list has the item.
        if (shell::GetCoreListItem(kEditionReportNames, edition - kEditionOffset, caption))
            setWindowTitle(QString::fromStdString(caption));
    }
    // Comes last so that the export title replaces an edition caption set above.
    if (DatabaseExport != 0) {
        setWindowTitle(french() ? QStringLiteral("Exportation pour bases de données") : QStringLiteral("Database Export"));
        setControlText(ui::kIdOk, french() ? QStringLiteral("Exportation") : QStringLiteral("Export"));
    }
}

// The list shows the entry's one line, selected.
void CUpgRptDlg::showEntry(int list, const CCaseFile& entry) {
    auto* box = controlAs<QListWidget>(list);
    box->clear();
    box->addItem(entry.line(false));
    // onOK accepts only lists with a selected line, so the new line is selected here.
    box->setCurrentRow(0);
}

void CUpgRptDlg::OnLoadBaseCase() {
    const std::optional<std::string> path = askCaseFile();
    if (!path) return;
    const int32_t status = loadCaseFile(*path);
    // Any other status leaves both entries and both lists as they were.
    if (status != 1 && status != 2) return;
    const std::optional<int> chosen = chosenCases<CSelCmpCaseDlg>(status);
    if (!chosen) return;
    const int choice = *chosen;
    const CaseFileNames names = namesOfChosenFile(*path);
    // The slot and the kind of case are independent: the base slot may hold a file's upgrade case.
    // Choosing both cases takes the second branch, which puts the base case here.
    CaseFiles[0] = choice == kUpgradeCaseOnly ? caseFileEntry(0, 1, names, kUpgradeCase, true)
                                              : caseFileEntry(0, 1, names, kBaseCase, false);
    showEntry(kBaseCaseList, CaseFiles[0]);
    // One file then supplies both slots, replacing any upgrade case loaded earlier.
    if (choice == kBothCases) {
        CaseFiles[1] = caseFileEntry(1, 1, names, kUpgradeCase, false);
        showEntry(kUpgradeCaseList, CaseFiles[1]);
    }
    // Runs after each completed choice, so loading a single base case later enables the button
    // again.
    enableControl(kLoadUpgradeButton, choice != kBothCases);
}

void CUpgRptDlg::OnLoadUpgradeCase() {
    const std::optional<std::string> path = askCaseFile();
    if (!path) return;
    const int32_t status = loadCaseFile(*path);
    if (status != 1 && status != 2) return;
    const std::optional<int> chosen = chosenCases<CSelCaseRptDlg>(status);
    if (!chosen) return;
    const int choice = *chosen;
    const CaseFileNames names = namesOfChosenFile(*path);
    // Unlike the base button's handler, this one changes only its own slot.
    CaseFiles[1] = choice == kUpgradeCaseOnly ? caseFileEntry(1, 1, names, kUpgradeCase, true)
                                          : caseFileEntry(1, 1, names, kBaseCase, false);
    showEntry(kUpgradeCaseList, CaseFiles[1]);
}

void CUpgRptDlg::onOK() {
    if (!updateData(true)) return;
    if (!hasSelectedLine(controlAs<QListWidget>(kBaseCaseList)) ||
        !hasSelectedLine(controlAs<QListWidget>(kUpgradeCaseList))) {
        beep();
        shell::showCoreMessage(kCaseNotChosen);
        return;
    }
    if (!StoreCaseFiles()) return;
    endDialog(ui::kIdOk);
}

bool CUpgRptDlg::StoreCaseFiles() {
    // Both paths are checked before either is written, so a long second path cannot leave the core
    // with one new case and one old.
    for (const CCaseFile& entry : CaseFiles)
        if (!fitsPathField(entry.PathName.toStdString())) {
            shell::showCoreMessage(kCasePathTooLong);
            return false;
        }
    for (std::size_t k = 1; k <= 2; ++k) {
        storePath(PFILE1.CASFIL(k), CaseFiles[k - 1].PathName.toStdString());
        AUDECM.CASFLG(k) = CaseFiles[k - 1].CaseKind;
    }
    return true;
}

}  // namespace ovt::lumiva
