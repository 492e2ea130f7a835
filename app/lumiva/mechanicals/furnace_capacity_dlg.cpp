/*
 * Edits a working copy of the furnace capacity and writes it to QEM001 on OK. onInitDialog loads
 * the members, shows them and only then attaches the reactions. The kW and Btu/h pair is the value
 * being kept: a change of unit just picks the other half for display, and leaving the capacity
 * field rebuilds the pair from the typed number when the user defines it.
 */
#include "app/lumiva/mechanicals/furnace_capacity_dlg.h"

#include <QComboBox>
#include <QScopedValueRollback>

#include "app/shell/core_lists.h"
#include "app/shell/dialog_data.h"
#include "app/shell/language_switch.h"
#include "core/include/ovtcore.h"
#include "core/quickentry/form_ranges.h"

namespace ovt::lumiva {
namespace {
constexpr int kDefinedBy = 1742, kCapacity = 1740, kUnit = 1743;
}  // namespace

CFurnaceCapacityDlg::CFurnaceCapacityDlg(QWidget* parent)
    : ui::Dialog(kFurnaceCapacityTemplate, shell::dialogSlot("CFurnaceCapacityDlg"), parent) {}

bool CFurnaceCapacityDlg::onInitDialog() {
    {
        const QScopedValueRollback hush(quiet_, true);
        shell::FillComboFromCoreList(kCapacityDefinedByList, controlAs<QComboBox>(kDefinedBy));
        shell::FillComboFromCoreList(kCapacityUnitList, controlAs<QComboBox>(kUnit));
    }
    // Runs before the reads below, so that QemOpt(49) is 1 or 2 and definedBy_ becomes 0 or 1, an
    // index of the combo.
    settleCapacityDefinedBy();
    definedBy_ = QEM001.QemOpt(49) - 1;
    unit_ = modelCapacityUnit();
    pair_ = {QEM001.QemRel(69), QEM001.QemRel(70)};
    capacity_ = capacityIn(pair_, unit_);
    enableControl(kCapacity, QEM001.QemOpt(49) == 1);
    {
        const QScopedValueRollback hush(quiet_, true);
        updateData(false);
    }
    on(ui::ControlEvent::SelectionChange, kDefinedBy, [this] { if (!quiet_) onDefinedBy(); });
    on(ui::ControlEvent::SelectionChange, kUnit, [this] { if (!quiet_) onUnit(); });
    on(ui::ControlEvent::FocusLoss, kCapacity, [this] { onCapacityLeft(); });
    return true;
}

// The framework's own range check: its English message in either language.
// A calculated capacity, shown disabled, is the core's and is not checked.
void CFurnaceCapacityDlg::doDataExchange(ui::DataExchange& dx) {
    shell::DDX_TextLang(dx, kCapacity, capacity_);
    // The two combos are exchanged after this check, so it relies on onDefinedBy and onUnit having
    // already brought definedBy_ and unit_ in line with them.
    if (definedBy_ == kCapacityEnteredByUser) {
        const ranges::Range capacity = ranges::MechanicalsForm::capacityIn(unit_ == kCapacityInKw);
        ui::validateRange(dx, capacity_, capacity.low, capacity.high);
    }
    ui::exchangeComboIndex(dx, kDefinedBy, definedBy_);
    ui::exchangeComboIndex(dx, kUnit, unit_);
}

void CFurnaceCapacityDlg::onDefinedBy() {
    const int definedBy = controlAs<QComboBox>(kDefinedBy)->currentIndex();
    if (definedBy == definedBy_) return;
    enableControl(kCapacity, definedBy == kCapacityEnteredByUser);
    definedBy_ = definedBy;
}

void CFurnaceCapacityDlg::onUnit() {
    const int unit = controlAs<QComboBox>(kUnit)->currentIndex();
    if ((unit != kCapacityInKw && unit != kCapacityInBtuh) || unit == unit_) return;
    // The number comes from the pair, not from the shown text, so switching units back and forth
    // adds no rounding.
    capacity_ = capacityIn(pair_, unit);
    unit_ = unit;
    const QScopedValueRollback hush(quiet_, true);
    updateData(false);
}

void CFurnaceCapacityDlg::onCapacityLeft() {
    if (!updateData(true)) {
        if (QWidget* edit = control(kCapacity)) edit->setFocus();
        return;
    }
    // A calculated capacity does not touch the pair, so the number in the disabled field is never
    // converted back.
    if (definedBy_ == kCapacityEnteredByUser) pair_ = capacityPair(capacity_, unit_);
}

void CFurnaceCapacityDlg::onOK() {
    if (!updateData(true)) return;
    endDialog(ui::kIdOk);
    QEM001.QemOpt(49) = definedBy_ + 1;
    QEM001.QemRel(69) = pair_.kw;
    QEM001.QemRel(70) = pair_.btuh;
}

}  // namespace ovt::lumiva
