/*
 * Lets the user put together the cases to compare and writes them to the core's comparison list.
 * Row k of the list box and CaseFiles[k] describe the same case, so adding and removing change
 * both. The core's list is read when the dialog opens and written by StoreCompareList, which OK,
 * View and Print all pass through by way of endWith. The report flags are saved at the start, so
 * that Cancel can put them back.
 */
#include "app/lumiva/compare_files_dlg.h"

#include <QCheckBox>
#include <QListWidget>

#include <algorithm>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/case_dialogs.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/upgrade_report_dlg.h"
#include "app/shell/core_message_box.h"
#include "core/include/ovtcore.h"
#include "platform/cp1252.h"
#include "platform/message_box.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {
namespace {

constexpr int32_t kConfigWrite = 1;
constexpr std::size_t kComparisonSaved = 38;  // IODFLT element: the comparison settings changed
constexpr const char* kListFull = "You can only and one more case to the list.";

// A compared file's name takes its field with a terminator behind it.
bool fitsComparison(const QString& path) {
    // A path with a character that code page 1252 lacks does not fit either. The size must stay
    // below the field's, which leaves the last byte for the terminator.
    const platform::Cp1252Text stored = platform::utf8ToCp1252(path.toStdString());
    return stored.unmapped == 0 && stored.bytes.size() < PathField{}.size();
}

}  // namespace

int CCmpFilesDlg::lineCount() const { return int(controlAs<QListWidget>(kCompareList)->count()); }

bool CCmpFilesDlg::onInitDialog() {
    // The core's arrays count from 1 and the dialog's from 0, hence the k + 1 here and in the
    // loops below.
    for (std::size_t k = 0; k < SavedItemFlags.size(); ++k) SavedItemFlags[k] = CMPDAT.CmpFlg(k + 1);
    ShowFullPath = 0;
    controlAs<QCheckBox>(kShowFullPathCheck)->setChecked(false);
    // The core keeps four names; a count beyond them reads no further.
    CMPDAT.NumCase = std::clamp<int32_t>(CMPDAT.NumCase, 0, int32_t(kComparedCases));
    auto* list = controlAs<QListWidget>(kCompareList);
    for (int32_t e = 0; e < CMPDAT.NumCase; ++e) {
        bool noHdf = false;
        const std::optional<CaseFileNames> names = SplitCaseFileName(CMPDA2.CMPFIL(std::size_t(e) + 1), &noHdf);
        if (noHdf) {
            // The list is cut at the first name that is no house: if the third of four is bad, e
            // is 2, the first two stay and entries 2 and 3 are emptied below.
            CMPDAT.NumCase = e;
            shell::showCoreMessage(kStoredNameNotHouse);
            break;
        }
        if (!names) break;
        const int32_t kind = CMPDAT.CasPtr(std::size_t(e) + 1) == 1 ? kUpgradeCase : kBaseCase;
        CaseFiles[std::size_t(e)] = caseFileEntry(e, 0, *names, kind, true);
        list->addItem(CaseFiles[std::size_t(e)].line(false));
    }
    entryCount_ = CMPDAT.NumCase;
    // Unused entries must be marked empty, because showLines stops at the first one that is not in
    // use.
    for (std::size_t k = std::size_t(CMPDAT.NumCase); k < kComparedCases; ++k) CaseFiles[k] = CCaseFile::empty();
    if (CMPDAT.NumCase <= 0)
        for (int id : {kRemoveCaseButton, kCompareViewButton, kComparePrintButton}) enableControl(id, false);
    if (CMPDAT.NumCase > 3) enableControl(kAddCaseButton, false);
    on(ui::ControlEvent::Click, kAddCaseButton, [this] { OnAddCase(); });
    on(ui::ControlEvent::Click, kRemoveCaseButton, [this] { OnRemoveCase(); });
    on(ui::ControlEvent::Click, kShowFullPathCheck, [this] {
        if (controlAs<QCheckBox>(kShowFullPathCheck)->isChecked()) ShowFullPaths();
        else ShowTitles();
    });
    on(ui::ControlEvent::Click, kSetUpReportButton, [] { CCmpRptSectDlg().runModal(); });
    on(ui::ControlEvent::Click, kCompareViewButton, [this] { endWith(kCompareViewButton); });
    on(ui::ControlEvent::Click, kComparePrintButton, [this] { endWith(kComparePrintButton); });
    return true;
}

// The entry's CaseIndex must be the row it is about to get, which is why callers pass lineCount(),
// and it must be below four, as it indexes the array directly.
void CCmpFilesDlg::appendEntry(const CCaseFile& entry) {
    auto* list = controlAs<QListWidget>(kCompareList);
    CaseFiles[std::size_t(entry.CaseIndex)] = entry;
    list->addItem(entry.line(ShowFullPath == 1));
    list->setCurrentRow(list->count() - 1);
    for (int id : {kRemoveCaseButton, kCompareViewButton, kComparePrintButton}) enableControl(id, true);
    if (list->count() > 3) enableControl(kAddCaseButton, false);
}

void CCmpFilesDlg::OnAddCase() {
    const std::optional<std::filesystem::path> path = COVTWINApp::instance().askHouseFile(true, QString());
    if (!path || path->empty()) return;
    // A file the core cannot load is not a house to compare.
    const int32_t status = loadCaseFile(path->string());
    if (status != 1 && status != 2) return;
    const std::optional<int> chosen = chosenCases<CSelCmpCaseDlg>(status);
    if (!chosen) return;
    const int choice = *chosen;
    const CaseFileNames names = namesOfChosenFile(path->string());
    // A file may be listed twice, once for each of its cases. If its base case is listed, choosing
    // the base case or both is refused, while the upgrade case alone is accepted. The check comes
    // before the first append, so a refusal adds nothing.
    for (int i = 0; i < lineCount(); ++i) {
        const CCaseFile& listed = CaseFiles[std::size_t(i)];
        if (listed.PathName != names.PathName) continue;
        if ((choice != kUpgradeCaseOnly && listed.CaseKind < 1) ||
            (choice != kBaseCaseOnly && listed.CaseKind == kUpgradeCase)) {
            shell::showCoreMessage(kCaseAlreadyListed);
            return;
        }
    }
    if (choice == kBaseCaseOnly || choice == kBothCases)
        appendEntry(caseFileEntry(lineCount(), 1, names, kBaseCase, false));
    // With three lines listed and both cases chosen, the base case takes the fourth line and the
    // upgrade case is left out with a message.
    if (lineCount() > 3 && choice == kBothCases) {
        ui::showFrameworkMessage(QString::fromLatin1(kListFull), platform::kButtonsOk);
        return;
    }
    if (choice == kUpgradeCaseOnly || choice == kBothCases)
        appendEntry(caseFileEntry(lineCount(), 1, names, kUpgradeCase, false));
}

void CCmpFilesDlg::OnRemoveCase() {
    auto* list = controlAs<QListWidget>(kCompareList);
    if (list->selectedItems().isEmpty()) {
        shell::showCoreMessage(kNothingToRemove);
        return;
    }
    const int before = lineCount();
    const int removed = list->currentRow();
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete list->takeItem(removed);
    // Closes the gap in the array, then empties the end. Removing row 0 of three moves entries 1
    // to 3 down to 0 to 2, and entries 2 and 3 are then emptied. The first loop stops one short
    // because it reads p + 1.
    for (int p = removed; p < int(kComparedCases) - 1; ++p) CaseFiles[std::size_t(p)] = CaseFiles[std::size_t(p) + 1];
    for (int p = before - 1; p < int(kComparedCases); ++p) CaseFiles[std::size_t(p)] = CCaseFile::empty();
    if (list->count() == 0)
        for (int id : {kRemoveCaseButton, kCompareViewButton, kComparePrintButton}) enableControl(id, false);
    if (list->count() < 4) enableControl(kAddCaseButton, true);
}

// Asking for the form already shown, or with no lines to show, just beeps.
void CCmpFilesDlg::showLines(int32_t fullPath) {
    auto* list = controlAs<QListWidget>(kCompareList);
    if (ShowFullPath == fullPath || list->count() == 0) {
        beep();
        return;
    }
    ShowFullPath = fullPath;
    // Clearing the list loses the current row, so it is remembered and set again once the lines
    // are back in the same order.
    const int selected = list->currentRow();
    list->clear();
    for (const CCaseFile& entry : CaseFiles) {
        if (entry.InUse == 0) break;
        list->addItem(entry.line(fullPath == 1));
    }
    list->setCurrentRow(selected);
}

void CCmpFilesDlg::ShowFullPaths() { showLines(1); }
void CCmpFilesDlg::ShowTitles() { showLines(0); }

bool CCmpFilesDlg::StoreCompareList() {
    const int lines = lineCount();
    // All paths are checked before anything is written, so a path that does not fit leaves the
    // core's list as it was.
    for (int k = 0; k < lines; ++k)
        if (!fitsComparison(CaseFiles[std::size_t(k)].PathName)) {
            shell::showCoreMessage(kCasePathTooLong);
            return false;
        }
    CMPDAT.NumCase = lines;
    for (std::size_t k = 1; k <= std::size_t(lines); ++k) {
        const CCaseFile& entry = CaseFiles[k - 1];
        PathField& field = CMPDA2.CMPFIL(k);
        const std::string bytes = platform::utf8ToCp1252(entry.PathName.toStdString()).bytes;
        field.assign(bytes);
        // The check above guarantees that this index lies inside the field.
        field.c[bytes.size()] = '\0';
        // Stored as 1 for the upgrade case and 0 otherwise, the form in which onInitDialog reads
        // it back.
        CMPDAT.CasPtr(k) = entry.CaseKind == kUpgradeCase ? 1 : 0;
    }
    entryCount_ = lines;
    DEVICE.IODFLT(kComparisonSaved) = 1;
    int32_t status = 1;
    coreSeam().config(kConfigWrite, status);
    return true;
}

// The dialog stays open when a check or the store fails, so the user can correct the list;
// otherwise the code tells the opener which button ended it.
void CCmpFilesDlg::endWith(int code) {
    if (updateData(true) && StoreCompareList()) endDialog(code);
}

void CCmpFilesDlg::onOK() { endWith(ui::kIdOk); }

void CCmpFilesDlg::onCancel() {
    // Lines added or removed need no undoing, since they reach the core only through
    // StoreCompareList; the flags are put back from the copy made at the start.
    for (std::size_t k = 0; k < SavedItemFlags.size(); ++k) CMPDAT.CmpFlg(k + 1) = SavedItemFlags[k];
    endDialog(ui::kIdCancel);
}

}  // namespace ovt::lumiva
