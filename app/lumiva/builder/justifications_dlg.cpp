/*
 * Runs a dialog of check boxes, some with a text, and one combo, mostly from a single item table.
 * Opening copies JUSTIFYDLG into checked_, texts_ and energyStar_; updateData moves values between
 * these members and the controls, and OK writes them back to the records. Leaving the Other text
 * runs a core rule on the live records, which are put back straight after. While quiet_ is set,
 * changes the dialog makes itself are not taken as the user's.
 */
#include "app/lumiva/builder/justifications_dlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>

#include "app/lumiva/core_fields.h"
#include "app/shell/core_lists.h"
#include "app/shell/dialog_data.h"
#include "app/shell/energy_star_labels.h"
#include "app/shell/language_switch.h"
#include "core/include/ovtcore.h"

namespace ovt::lumiva {
namespace {

struct Item {
    std::size_t justify;  // Justify number
    int check;
    int edit;             // 0: none
    int limit;
    const char* code;     // in JSTTXT; texts follow "-" codes
};
// Table order is the order of the codes in JSTTXT. Other stays last because its text gets no
// closing semicolon. Number 12 is absent: it holds the combo's choice, not a flag.
constexpr Item kItems[] = {
    {1, 1817, 0, 0, ""},
    {2, 1818, 0, 0, "NPlate;"},
    {3, 1819, 0, 0, "Eff.Test;"},
    {4, 1820, 0, 0, "CorrHeatSys;"},
    {5, 1821, 1814, 10, "PDate-"},
    {6, 1822, 1833, 60, "VolReduc-"},
    {7, 1823, 1815, 60, "CorrCeil-"},
    {8, 1824, 1825, 60, "CorrWall-"},
    {9, 1827, 1828, 60, "CorrBsmt-"},
    {10, 1834, 0, 0, "CorrACH;"},
    {11, 1831, 0, 0, "2bd;"},
    {13, 1830, 1832, 130, "Other-"},
};
constexpr int kEnergyStarCombo = 1890, kEnergyStarList = 55;
constexpr std::size_t kOther = 13, kQuorvel = 1, kEnergyStarItem = 12;
constexpr int kOtherEdit = 1832;
constexpr int kTextWidth = 80;
constexpr int kJustificationWidth = 512;

// The records the Other text rule changes, kept so the rule works on the
// dialog's copy.
struct RuleRecords {
    JustifydlgRecord justify;
    Chars<512> text;
    int32_t justified;
    RuleRecords() : justify(JUSTIFYDLG), text(RAWCHR.JSTTXT), justified(QEM001.QemOpt(160)) {}
    void restore() const {
        JUSTIFYDLG = justify;
        RAWCHR.JSTTXT = text;
        QEM001.QemOpt(160) = justified;
    }
};

}  // namespace

// Items 2 and 6 checked, with the text "40" for 6, give "NPlate;VolReduc-40;". Item 1 is skipped
// even when checked, so an empty result does not mean that nothing is checked.
std::string justificationText(const std::array<int, 14>& checked, const std::array<std::string, 14>& texts) {
    std::string text;
    for (const Item& item : kItems) {
        if (item.justify == kQuorvel || checked[item.justify] != 1) continue;
        text += item.code;
        if (item.edit == 0) continue;
        text += texts[item.justify];
        if (item.justify != kOther) text += ';';
    }
    return text;
}

CJustificationsDlg::CJustificationsDlg(QWidget* parent)
    : ui::Dialog(kJustificationsTemplate, shell::dialogSlot("CJustificationsDlg"), parent) {}

void CJustificationsDlg::show() {
    // Filling an edit can fire its TextChange handler, which would read half-filled controls back
    // into the members.
    const QScopedValueRollback hush(quiet_, true);
    updateData(false);
}

bool CJustificationsDlg::onInitDialog() {
    for (const Item& item : kItems) {
        if (item.edit == 0) continue;
        if (auto* edit = controlAs<QLineEdit>(item.edit)) edit->setMaxLength(item.limit);
    }
    for (const Item& item : kItems) {
        checked_[item.justify] = JUSTIFYDLG.Justify(item.justify) == 1;
        if (item.edit != 0) texts_[item.justify] = fieldText(JUSTIFYDLG.Justify_Txt(item.justify).view());
    }
    {
        const QScopedValueRollback hush(quiet_, true);
        shell::FillComboFromCoreList(kEnergyStarList, controlAs<QComboBox>(kEnergyStarCombo));
    }
    // The record counts entries from 1, so a stored 0 becomes -1, no selection; onOK adds the 1
    // back.
    energyStar_ = JUSTIFYDLG.Justify(kEnergyStarItem) - 1;
    applyEnabling();
    show();
    initialised_ = true;
    for (const Item& item : kItems) {
        on(ui::ControlEvent::Click, item.check, [this] { onControlChanged(); });
        if (item.edit != 0 && item.justify != kOther)
            on(ui::ControlEvent::TextChange, item.edit, [this] { onControlChanged(); });
    }
    on(ui::ControlEvent::FocusLoss, kOtherEdit, [this] { onOtherLeft(); });
    return true;
}

void CJustificationsDlg::doDataExchange(ui::DataExchange& dx) {
    for (const Item& item : kItems) ui::exchangeCheck(dx, item.check, checked_[item.justify]);
    for (const Item& item : kItems)
        if (item.edit != 0) ui::exchangeText(dx, item.edit, texts_[item.justify]);
    ui::exchangeComboIndex(dx, kEnergyStarCombo, energyStar_);
}

void CJustificationsDlg::applyEnabling() {
    for (const Item& item : kItems) {
        // Unchecking an item disables its edit but keeps its text, which onOK still stores in
        // JUSTIFYDLG; only JSTTXT leaves it out.
        if (item.edit != 0) enableControl(item.edit, checked_[item.justify] == 1);
    }
    const int32_t application = QEM001.QemOpt(165);
    enableControl(kEnergyStarCombo, application == 3 || application == 4);
}

void CJustificationsDlg::onControlChanged() {
    if (quiet_) return;
    // Must come before applyEnabling, which looks at checked_ and not at the controls.
    if (initialised_) updateData(true);
    applyEnabling();
}

void CJustificationsDlg::onOtherLeft() {
    if (initialised_) updateData(true);
    // The labels are brought in line on the records and read back; the
    // records return to what they held, so Cancel leaves them untouched.
    const RuleRecords kept;
    storeText(JUSTIFYDLG.Justify_Txt(kOther).data(), kTextWidth, texts_[kOther]);
    JUSTIFYDLG.Justify(kOther) = checked_[kOther];
    // Takes no arguments and works on the shared records, so the dialog's Other text and flag have
    // to be stored there first.
    shell::BuildEnergyStarLabels();
    texts_[kOther] = fieldText(JUSTIFYDLG.Justify_Txt(kOther).view());
    checked_[kOther] = JUSTIFYDLG.Justify(kOther);
    // Must follow the two reads above, or the rule's result would be lost.
    kept.restore();
    show();
    applyEnabling();
}

void CJustificationsDlg::onOK() {
    if (!updateData(true)) return;
    JUSTIFYDLG.Justify(kQuorvel) = checked_[kQuorvel] == 1 ? 1 : 2;
    QEM001.QemOpt(163) = JUSTIFYDLG.Justify(kQuorvel).get();
    for (const Item& item : kItems) {
        if (item.justify == kQuorvel) continue;
        JUSTIFYDLG.Justify(item.justify) = checked_[item.justify] == 1 ? 1 : 2;
        if (item.edit != 0) storeText(JUSTIFYDLG.Justify_Txt(item.justify).data(), kTextWidth, texts_[item.justify]);
    }
    JUSTIFYDLG.Justify(kEnergyStarItem) = energyStar_ + 1;
    const std::string text = justificationText(checked_, texts_);
    // Combo index 0 does not count as a justification: alone it gives 2, while index 1 gives 1.
    // Item 1 needs its own test because justificationText skips it.
    QEM001.QemOpt(160) = !text.empty() || energyStar_ > 0 || checked_[kQuorvel] == 1 ? 1 : 2;
    storeText(RAWCHR.JSTTXT.data(), kJustificationWidth, text);
    endDialog(ui::kIdOk);
}

}  // namespace ovt::lumiva
