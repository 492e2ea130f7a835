/*
 * Each dialog offers one core list and yields one character, and the chain runs as nested modal
 * calls. Opening turns the given character into a list index; OK runs the following dialog on top
 * and takes the new character only when that one ended with OK. A cancel further down therefore
 * leaves the dialogs above it open with their old characters. The concrete classes supply the
 * template, label and list numbers, apart from the Structure dialog's branch and one conditional
 * removal.
 */
#include "app/codes/framing_dialogs.h"

#include <QListWidget>

#include "app/codes/code_selection.h"
#include "app/codes/selector_dialog.h"
#include "app/shell/core_lists.h"
#include "app/shell/language_switch.h"
#include "platform/ui/data_exchange.h"

namespace ovt::codes {
namespace {

constexpr int kLabel = 1736;
constexpr int kSpacingLabel = 1808;
constexpr int kFramingLabels = 678;
constexpr int kWallFramingLabels = 674;
constexpr int kPlacementStep = 30;

}  // namespace

CFramingDlg::CFramingDlg(const FramingSetup& setup, QWidget* parent)
    : Dialog(setup.templateId, ui::kNoLanguageSlot, parent), setup_(setup) {}

void CFramingDlg::SetStep(int step) { placeSelector(*this, kPlacementStep * step, kPlacementStep * step); }

bool CFramingDlg::onInitDialog() {
    on(ui::ControlEvent::DoubleClick, kSelectorList, [this] { onOK(); });
    std::string label;
    if (shell::GetCoreListItem(setup_.labelList, setup_.labelItem, label)) label_ = QString::fromStdString(label);
    setWindowTitle(label_);
    if (shell::AppLanguage() == shell::kFrench) setControlText(ui::kIdCancel, QStringLiteral("Annuler"));
    auto* list = controlAs<QListWidget>(kSelectorList);
    // An unreadable list leaves the dialog as its template shows it.
    if (list == nullptr || !shell::FillListBoxFromCoreList(setup_.coreList, list)) return true;
    // The index is worked out on the full list, so removeEntries must come after it: removeEntry
    // then shifts selected_ along with the entries. The count check comes last because only then
    // is the list's length final.
    selected_ = codeValue(digit_, setup_.lastLetter);
    removeEntries();
    if (selected_ >= list->count()) selected_ = -1;
    setControlText(setup_.labelControl, label_);
    updateData(false);
    return true;
}

void CFramingDlg::doDataExchange(ui::DataExchange& dx) { ui::exchangeListIndex(dx, kSelectorList, selected_); }

void CFramingDlg::removeEntry(int k) {
    auto* list = controlAs<QListWidget>(kSelectorList);
    if (list == nullptr || k < 0 || k >= list->count()) return;
    // takeItem only detaches the item and hands its ownership over, so it has to be deleted here.
    delete list->takeItem(k);
    // With entry 9 removed, a selection of 10 becomes 9, 9 becomes none and 8 stays.
    if (selected_ > k) --selected_;
    else if (selected_ == k) selected_ = -1;
}

void CFramingDlg::onOK() {
    if (!updateData(true)) return;
    if (selected_ < 0) {
        beep();
        return;
    }
    // following() may depend on selected_, so this must stay behind updateData(true).
    if (CFramingDlg* next = following(); next != nullptr && next->runModal() != ui::kIdOk) return;
    const QListWidgetItem* item = controlAs<QListWidget>(kSelectorList)->item(selected_);
    // The character comes from the entry's text because the index no longer matches it behind a
    // removed entry. An empty text keeps the old character, and the dialog still closes with OK.
    if (item != nullptr && !item->text().isEmpty()) digit_ = item->text().at(0).toLatin1();
    endDialog(ui::kIdOk);
}

// --- The seven dialogs -----------------------------------------------------------

CFramingStructDlg::CFramingStructDlg(QWidget* parent)
    : CFramingDlg({20071, kLabel, kFramingLabels, 1, 669, 'L'}, parent) {}

// Index 0 is still the list's first entry because this dialog removes none. Without a skip dialog
// the first entry leads to next_ like the others.
CFramingDlg* CFramingStructDlg::following() const { return selected_ == 0 && skip_ != nullptr ? skip_ : next_; }

CFramingSpacingDlg::CFramingSpacingDlg(QWidget* parent)
    : CFramingDlg({20072, kSpacingLabel, kFramingLabels, 2, 405, 'L'}, parent) {}

CFramingInsulDlg::CFramingInsulDlg(QWidget* parent)
    : CFramingDlg({20073, kLabel, kFramingLabels, 3, 671, 'L'}, parent) {}

CFramingIntFinDlg::CFramingIntFinDlg(QWidget* parent)
    : CFramingDlg({20074, kLabel, kFramingLabels, 4, 408, 'L'}, parent) {}

// The chain never sets iCodeKind: the kind of the last construction edit applies.
void CFramingIntFinDlg::removeEntries() {
    if (selectorKind(codeKindWord()) == kSecondFloorKind) removeEntry(9);
}

CFramingSheathDlg::CFramingSheathDlg(QWidget* parent)
    : CFramingDlg({20075, kLabel, kFramingLabels, 5, 680, 'L'}, parent) {}

CFramingStudsDlg::CFramingStudsDlg(QWidget* parent)
    : CFramingDlg({20076, kLabel, kWallFramingLabels, 3, 411, 'L'}, parent) {}

CFramingLayerInsDlg::CFramingLayerInsDlg(QWidget* parent)
    : CFramingDlg({20077, kLabel, kWallFramingLabels, 4, 406, 'Q'}, parent) {}

}  // namespace ovt::codes
