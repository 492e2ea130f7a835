/*
 * A vertical scroll bar from 0 to 100 that writes each changed value into its buddy, provided the
 * buddy is a QLineEdit.
 */
#include "platform/ui/spin_control.h"

#include <QLineEdit>

namespace ovt::ui {

SpinControl::SpinControl(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    setInvertedControls(true);
    setInvertedAppearance(true);  // the upper arrow raises the position
    setRange(0, 100);
    connect(this, &QScrollBar::valueChanged, this, [this](int value) {
        if (auto* edit = qobject_cast<QLineEdit*>(buddy_)) edit->setText(QString::number(value));
    });
}

}  // namespace ovt::ui
