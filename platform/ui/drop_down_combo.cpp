/*
 * A combo box whose list opens wide enough for its longest item, and whose tool tip gives the
 * current text when the field is too narrow for it. The tip is worked out again whenever the text,
 * size, font or style changes.
 */
#include "platform/ui/drop_down_combo.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace ovt::ui {

DropDownCombo::DropDownCombo(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentTextChanged, this, [this] { showCutTextAsToolTip(); });
}

void DropDownCombo::showPopup() {
    QAbstractItemView* list = view();
    int width = list->sizeHintForColumn(modelColumn()) + 2 * list->frameWidth();
    // The scroll bar takes its width from the items, so room is added when there are more than
    // fit.
    if (count() > maxVisibleItems()) width += list->verticalScrollBar()->sizeHint().width();
    list->setMinimumWidth(width);
    QComboBox::showPopup();
}

void DropDownCombo::resizeEvent(QResizeEvent* event) {
    QComboBox::resizeEvent(event);
    showCutTextAsToolTip();
}

void DropDownCombo::changeEvent(QEvent* event) {
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) showCutTextAsToolTip();
}

void DropDownCombo::showCutTextAsToolTip() {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws the text one pixel inside each side of the edit field.
    const int room =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
    const QString text = currentText();
    // An edit field 82 pixels wide has room for 80: a text of 81 gets the tip, while one of 80
    // clears it.
    setToolTip(fontMetrics().horizontalAdvance(text) > room ? text : QString());
}

}  // namespace ovt::ui
