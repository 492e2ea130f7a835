/*
 * Small helpers through which the foundation editors reach their controls by id, fill lists from
 * the core, convert code fields to text and run quick-entry operations.
 */
#include "app/lumiva/foundation/foundation_controls.h"

#include <QAbstractButton>
#include <QString>

#include "app/lumiva/core_seam.h"
#include "app/lumiva/foundation/composite_rsi_dlg.h"
#include "app/shell/core_lists.h"
#include "app/shell/field_text.h"

namespace ovt::lumiva::foundation {

bool runQuickEntry(int32_t op) {
    // Starts as a failure, so an operation that never sets the status is not taken for a success.
    int32_t status = -1;
    coreSeam().quickEntry(op, status);
    return status == 0;
}

QComboBox* combo(const ui::Dialog& d, int id) { return d.controlAs<QComboBox>(id); }

void fill(const ui::Dialog& d, int id, int32_t list) {
    QComboBox* box = combo(d, id);
    // Emptying the box keeps entries of a previous list from staying selectable.
    if (!shell::FillComboFromCoreList(list, box)) box->clear();
}

void select(const ui::Dialog& d, int id, int index) {
    QComboBox* box = combo(d, id);
    // An index outside the list, such as -1 from an unset choice, selects nothing.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

int selected(const ui::Dialog& d, int id) { return combo(d, id)->currentIndex(); }
int itemCount(const ui::Dialog& d, int id) { return combo(d, id)->count(); }

int coverageCode(const ui::Dialog& d, int id, int index) {
    const QComboBox* box = combo(d, id);
    if (index < 0 || index >= box->count()) return 1;
    QString code;
    shell::GetComboItemCode(box, index, code);
    // The code's first digit plus one is the result: "3" gives 4. A code without a leading digit
    // gives 1, as does an index outside the list.
    const int digit = code.isEmpty() || !code.at(0).isDigit() ? 0 : code.at(0).digitValue();
    return digit + 1;
}

void onChoice(ui::Dialog& d, int id, std::function<void()> handler) {
    // The activated signal comes only from the user's choice, so selecting an entry in code does
    // not run the handler.
    QObject::connect(combo(d, id), &QComboBox::activated, &d, [handler = std::move(handler)](int) { handler(); });
}

void showValue(ui::Dialog& d, int id, float value) {
    d.setControlText(id, shell::FieldValueText(value, kValueKind));
}

std::string buttonText(const ui::Dialog& d, int id) { return d.controlText(id).toStdString(); }
void setButtonText(ui::Dialog& d, int id, const std::string& text) { d.setControlText(id, QString::fromStdString(text)); }

bool checked(const ui::Dialog& d, int id) { return d.controlAs<QAbstractButton>(id)->isChecked(); }
void setChecked(ui::Dialog& d, int id, bool check) { d.controlAs<QAbstractButton>(id)->setChecked(check); }

std::string codeText(const Chars<10>& field, int n) {
    std::string text;
    shell::FieldToString(field.c, n, text);
    return text;
}

void storeCode(Chars<10>& field, const std::string& code, int width) { shell::StringToField(code, field.c, width); }

std::string compositeMarker() {
    std::string marker;
    shell::GetCoreListItem(kCompositeMarkerList, 1, marker);
    return marker;
}

// Ticking one box unticks and locks the other; unticking it unlocks the other but does not restore
// its tick.
void excludeEdgeAndSkirt(ui::Dialog& d, int changed, int other) {
    if (checked(d, changed)) {
        setChecked(d, other, false);
        d.enableControl(other, false);
    } else {
        d.enableControl(other, true);
    }
}

}  // namespace ovt::lumiva::foundation
