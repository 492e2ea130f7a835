/*
 * Runs one selector from opening to OK. The dialog edits its own copy, code_, while the chain
 * shares workingCode(): opening reads the shared code, OK writes it, and closing reads it again
 * after later selectors have changed it. The list index only marks an entry and tells whether one
 * is selected; the character itself comes from the entry's text.
 */
#include "app/codes/selector_dialog.h"

#include <QListWidget>

#include "app/codes/code_selection.h"
#include "app/shell/core_lists.h"
#include "platform/ui/data_exchange.h"

namespace ovt::codes {

CodeSelectorDlg::CodeSelectorDlg(const SelectorSetup& setup, std::string initialCode, QWidget* parent)
    : Dialog(setup.englishTemplate, setup.languageSlot, parent), setup_(setup), code_(std::move(initialCode)) {
    placeSelector(*this, setup.place.x(), setup.place.y());
}

int CodeSelectorDlg::codeValue(char c) const { return codes::codeValue(c, setup_.lastLetter); }

bool CodeSelectorDlg::onInitDialog() {
    loading_ = true;
    on(ui::ControlEvent::SelectionChange, kSelectorList, [this] { selectionChanged(); });
    on(ui::ControlEvent::DoubleClick, kSelectorList, [this] { onOK(); });
    beforeOpening();
    // The length of the initial code given to the constructor fixes the length of the copy.
    // preselection() reads this copy, so it has to run afterwards.
    code_ = fitted(workingCode(), code_.size());
    // An unreadable list stays empty: nothing to choose, OK only beeps.
    auto* list = controlAs<QListWidget>(kSelectorList);
    if (list != nullptr) shell::FillListBoxFromCoreList(coreList(), list);
    preselected_ = preselection();
    removeEntries();
    // Compared with the count after the removals; a preselection beyond the end becomes no
    // selection.
    selected_ = list != nullptr && preselected_ < list->count() ? preselected_ : -1;
    updateData(false);
    loading_ = false;
    return true;
}

void CodeSelectorDlg::doDataExchange(ui::DataExchange& dx) { ui::exchangeListIndex(dx, kSelectorList, selected_); }

void CodeSelectorDlg::removeEntry(int k, bool keepIndexOnRemoved) {
    auto* list = controlAs<QListWidget>(kSelectorList);
    if (list == nullptr || k < 0 || k >= list->count()) return;
    delete list->takeItem(k);
    if (preselected_ > k) --preselected_;
    else if (preselected_ == k && !keepIndexOnRemoved) preselected_ = -1;
}

void CodeSelectorDlg::removeRange(int from, int to) {
    // Counts down because each removal shifts the later entries: 1 to 4 removes exactly those,
    // while counting up would remove the original entries 1, 3, 5 and 7.
    for (int k = to; k >= from; --k) removeEntry(k);
}

void CodeSelectorDlg::selectionChanged() {
    // Marks set while opening must not overwrite the character copied from the working code.
    if (loading_) return;
    auto* list = controlAs<QListWidget>(kSelectorList);
    const QListWidgetItem* item = list != nullptr ? list->currentItem() : nullptr;
    if (item == nullptr || !item->isSelected() || item->text().isEmpty()) return;
    code_[setup_.position] = item->text().at(0).toLatin1();
}

void CodeSelectorDlg::onOK() {
    if (!updateData(true)) return;
    if (selected_ < 0 && needsSelection()) {
        beep();
        return;
    }
    // Written before accepted() because the next selector opens by copying the working code.
    workingCode() = code_;
    accepted();
}

void CodeSelectorDlg::closeWithWorkingCode() {
    code_ = workingCode();
    endDialog(ui::kIdOk);
}

}  // namespace ovt::codes
