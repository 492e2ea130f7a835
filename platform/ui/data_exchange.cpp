/*
 * Moves values between a dialog's controls and program variables, in the direction dx.saving()
 * tells, and checks ranges and lengths. Each exchange goes through DataExchange::use, which
 * remembers the control; fail shows a message, returns the focus to that control and marks the
 * exchange as failed. From then on the remaining exchanges and checks do nothing, so the user sees
 * one message at a time. A validate call must therefore come straight after the exchange of the
 * control it checks.
 */
#include "platform/ui/data_exchange.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <cmath>
#include <limits>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/resources/resource_modules.h"
#include "platform/ui/number_text.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::ui {
namespace {

std::string utf8(const QString& s) { return s.toStdString(); }

template <typename T>
void exchangeWhole(DataExchange& dx, int id, T& value, int32_t message) {
    if (dx.failed()) return;
    QWidget* w = dx.use(id);
    if (!dx.saving()) {
        setControlText(w, QString::fromStdString(formatWhole(value)));
        return;
    }
    const std::optional<long> v = parseWhole(utf8(controlText(w)));
    // The number is parsed as long and must fit T before the cast; an int target refuses
    // 3000000000 instead of wrapping it. On failure the value stays as it was.
    if (v && *v >= std::numeric_limits<T>::min() && *v <= std::numeric_limits<T>::max()) {
        value = static_cast<T>(*v);
        return;
    }
    dx.fail(message, 0);
}

template <typename T>
std::string shownText(T value, RealForm form) {
    // Scales the stored value to the unit on screen: 2.5 with shownPerValue 100 shows as 250.
    // Negative decimals select the general format with the digits of the type.
    const T shown = value * static_cast<T>(form.shownPerValue);
    if (form.decimals >= 0) {
        std::string text = formatFixed(shown, form.decimals);
        // With two decimals, "250.00" loses its zeros and then its point, giving "250". The test
        // for a point protects whole numbers: without it "250" would become "25".
        if (!form.trailingZeros && text.find('.') != std::string::npos) {
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.') text.pop_back();
        }
        return text;
    }
    return formatReal(shown, std::is_same_v<T, float> ? kFloatDigits : kDoubleDigits);
}

// The user has typed into the edit since the program last wrote its text.
bool typedInto(const QWidget* control) {
    // QLineEdit sets the modified flag on user edits and clears it in setText; controls other than
    // line edits count as untouched.
    const auto* edit = qobject_cast<const QLineEdit*>(control);
    return edit != nullptr && edit->isModified();
}

// Saving takes whatever the user typed, and leaves the value alone while
// the edit, untouched, shows its own number in any writing of it ("1.97"
// or "1.970"); any other number is taken.
template <typename T>
void exchangeReal(DataExchange& dx, int id, T& value, RealForm form, int32_t message) {
    if (dx.failed()) return;
    QWidget* w = dx.use(id);
    const std::string own = shownText(value, form);
    if (!dx.saving()) {
        setControlText(w, QString::fromStdString(own));
        return;
    }
    const std::string text = utf8(controlText(w).trimmed());
    const std::optional<double> number = parseReal(text);
    // Keeps digits the edit does not show: 1.2345 shown unscaled with two decimals reads "1.23",
    // and saving it untouched must not round the value to 1.23.
    if (!typedInto(w) && (text == own || (number && number == parseReal(own)))) return;
    // Checked before the cast, because a double beyond the range of float cannot be converted; a
    // NaN fails the comparison too.
    if (number && std::abs(*number) <= std::numeric_limits<T>::max()) {
        const T taken = static_cast<T>(*number) * static_cast<T>(form.valuePerShown);
        // Scaling can still overflow: 3e38 fits a float, but times a valuePerShown of 100 it
        // becomes infinite and is refused.
        if (std::isfinite(taken)) {
            value = taken;
            return;
        }
    }
    dx.fail(message, 0);
}

}  // namespace

QString realText(float value, RealForm form) { return QString::fromStdString(shownText(value, form)); }

QWidget* DataExchange::use(int id) {
    // Recorded even if the dialog has no such control; fail and validateLength look it up again by
    // this id.
    lastControl_ = id;
    return dialog_.control(id);
}

void DataExchange::fail(int32_t message, int32_t style, const QString& first, const QString& second) {
    // A message id without text gives an empty string, and the exchange still fails.
    QString text = QString::fromStdString(resources::findString(message).value_or(""));
    text.replace(QStringLiteral("%1"), first).replace(QStringLiteral("%2"), second);
    showFrameworkMessage(text, style);
    if (QWidget* w = dialog_.control(lastControl_)) {
        w->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
    }
    failed_ = true;
}

void exchangeText(DataExchange& dx, int id, int& value, int32_t offset) {
    // The offset is added to the base message id, so a caller can select a different message.
    exchangeWhole(dx, id, value, kMessageNotWhole + offset);
}
void exchangeText(DataExchange& dx, int id, long& value, int32_t offset) {
    exchangeWhole(dx, id, value, kMessageNotWhole + offset);
}
void exchangeText(DataExchange& dx, int id, float& value, int32_t offset) {
    exchangeReal(dx, id, value, RealForm{}, kMessageNotReal + offset);
}
void exchangeText(DataExchange& dx, int id, double& value, int32_t offset) {
    exchangeReal(dx, id, value, RealForm{}, kMessageNotReal + offset);
}
void exchangeText(DataExchange& dx, int id, float& value, RealForm form, int32_t offset) {
    exchangeReal(dx, id, value, form, kMessageNotReal + offset);
}

void exchangeWholeText(DataExchange& dx, int id, double& value, int32_t offset) {
    if (dx.failed()) return;
    // Drops the fraction towards zero: 2.7 shows as 2 and -2.7 as -2.
    long whole = static_cast<long>(std::trunc(value));
    if (dx.saving()) {
        const QWidget* w = dx.use(id);
        // Saving an untouched "2" leaves 2.7 alone; once the user types 2, the value becomes 2.0.
        if (!typedInto(w) && parseWhole(utf8(controlText(w))) == whole) return;
    }
    exchangeWhole(dx, id, whole, kMessageNotWhole + offset);
    if (dx.saving() && !dx.failed()) value = static_cast<double>(whole);
}

void exchangeText(DataExchange& dx, int id, std::string& value) {
    if (dx.failed()) return;
    QWidget* w = dx.use(id);
    if (dx.saving()) value = utf8(controlText(w));
    else setControlText(w, QString::fromStdString(value));
}

void exchangeCheck(DataExchange& dx, int id, int& value) {
    if (dx.failed()) return;
    auto* box = qobject_cast<QCheckBox*>(dx.use(id));
    if (box == nullptr) return;
    if (dx.saving()) {
        // The variable holds 0 for unchecked, 1 for checked and 2 for partially checked.
        value = box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
    } else {
        // The third state is offered only while the value is 2, so the user cannot click an
        // ordinary box into it. Values other than 1 and 2 show as unchecked.
        box->setTristate(value == 2);
        box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
}

void exchangeRadio(DataExchange& dx, int firstId, int& index) {
    if (dx.failed()) return;
    auto* first = qobject_cast<QAbstractButton*>(dx.use(firstId));
    if (first == nullptr || first->group() == nullptr) return;
    const QList<QAbstractButton*> buttons = first->group()->buttons();
    if (dx.saving()) {
        // The index is the button's position in its group, or -1 when none is checked.
        index = static_cast<int>(buttons.indexOf(first->group()->checkedButton()));
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so exclusion is lifted for the
    // loop; otherwise an index of -1 could not clear the group.
    first->group()->setExclusive(false);
    for (qsizetype i = 0; i < buttons.size(); ++i) buttons[i]->setChecked(i == index);
    first->group()->setExclusive(true);
}

void exchangeComboIndex(DataExchange& dx, int id, int& index) {
    if (dx.failed()) return;
    auto* combo = qobject_cast<QComboBox*>(dx.use(id));
    if (combo == nullptr) return;
    if (dx.saving()) index = combo->currentIndex();
    else combo->setCurrentIndex(index);
}

void exchangeComboString(DataExchange& dx, int id, std::string& value) {
    if (dx.failed()) return;
    auto* combo = qobject_cast<QComboBox*>(dx.use(id));
    if (combo == nullptr) return;
    if (dx.saving()) {
        value = utf8(combo->currentText());
        return;
    }
    const QString text = QString::fromStdString(value);
    // Takes the first item that starts with the value, ignoring case, or clears the selection when
    // there is none.
    combo->setCurrentIndex(combo->findText(text, Qt::MatchStartsWith));
    // Must follow the selection, which writes the whole item into the edit: for "Ste" the item
    // "Steel" is selected, yet the edit keeps "Ste".
    if (combo->isEditable()) combo->setEditText(text);
}

void exchangeListIndex(DataExchange& dx, int id, int& index) {
    if (dx.failed()) return;
    auto* list = qobject_cast<QListWidget*>(dx.use(id));
    if (list == nullptr) return;
    // A list can have a current item that is not selected, so both are tested; -1 means no
    // selection.
    if (dx.saving()) index = list->currentItem() && list->currentItem()->isSelected() ? list->currentRow() : -1;
    else list->setCurrentRow(index);
}

void exchangeListString(DataExchange& dx, int id, std::string& value) {
    if (dx.failed()) return;
    auto* list = qobject_cast<QListWidget*>(dx.use(id));
    if (list == nullptr) return;
    if (dx.saving()) {
        value = list->currentItem() ? utf8(list->currentItem()->text()) : std::string();
        return;
    }
    const QList<QListWidgetItem*> found =
        list->findItems(QString::fromStdString(value), Qt::MatchStartsWith);
    // The first item starting with the value becomes current; no match clears the current row.
    list->setCurrentRow(found.isEmpty() ? -1 : list->row(found.front()));
}

void validateRange(DataExchange& dx, int value, int minimum, int maximum, int32_t offset) {
    // Both limits are allowed values, and nothing is checked while the dialog is being filled.
    if (dx.failed() || !dx.saving() || (value >= minimum && value <= maximum)) return;
    dx.fail(kMessageWholeRange + offset, kIconExclamation, QString::fromStdString(formatWhole(minimum)),
            QString::fromStdString(formatWhole(maximum)));
}

void validateRange(DataExchange& dx, float value, float minimum, float maximum, int32_t offset) {
    validateRange(dx, value, RealForm{}, minimum, maximum, offset);
}

void validateRange(DataExchange& dx, float value, RealForm form, float minimum, float maximum, int32_t offset) {
    if (dx.failed() || !dx.saving()) return;
    // The limits are given in the unit on screen and the value in its stored unit: with
    // valuePerShown 0.01, a maximum of 100 allows stored values up to 1. The message names the
    // limits as shown.
    if (value >= minimum * form.valuePerShown && value <= maximum * form.valuePerShown) return;
    dx.fail(kMessageRealRange + offset, kIconExclamation, QString::fromStdString(formatReal(minimum, kFloatDigits)),
            QString::fromStdString(formatReal(maximum, kFloatDigits)));
}

void validateLength(DataExchange& dx, const std::string& value, int limit, int32_t offset) {
    if (dx.failed()) return;
    // Counts UTF-16 units and not the bytes of the UTF-8 string, which matches how QLineEdit
    // measures its maximum length.
    const auto length = QString::fromStdString(value).size();
    if (dx.saving() && length > limit) {
        dx.fail(kMessageTooLong + offset, kIconExclamation, QString::number(limit));
        return;
    }
    // Sets the limit on the control used last, so typing stops there; controls other than line
    // edits are only checked on saving.
    if (auto* edit = qobject_cast<QLineEdit*>(dx.dialog().control(dx.lastControl()))) edit->setMaxLength(limit);
}

}  // namespace ovt::ui
