#include "platform/ui/simple_combo.h"

#include <algorithm>

#include <QEvent>
#include <QLineEdit>
#include <QListView>

namespace ovt::ui {

SimpleCombo::SimpleCombo(QWidget* parent) : QComboBox(parent), list_(new QListView(parent)) {
    setEditable(true);
    lineEdit()->setFrame(true);
    lineEdit()->installEventFilter(this);
    list_->setModel(model());
    list_->setFocusPolicy(Qt::NoFocus);  // the edit holds the focus, as one control
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { setCurrentIndex(index.row()); });
    connect(this, &QComboBox::currentIndexChanged, list_, [this](int row) {
        list_->setCurrentIndex(model()->index(row, 0));
    });
}

void SimpleCombo::place(const QRect& place) {
    const int line = std::min(sizeHint().height(), place.height());
    setGeometry(place.x(), place.y(), place.width(), line);
    list_->setGeometry(place.x(), place.y() + line, place.width(), place.height() - line);
}

void SimpleCombo::setVisible(bool visible) {
    QComboBox::setVisible(visible);
    list_->setVisible(visible);
}

void SimpleCombo::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) list_->setEnabled(isEnabled());
    QComboBox::changeEvent(event);
}

// The edit covers the whole line with its own frame, so no drop-down arrow
// shows; the combo box puts it back beside the arrow whenever it lays itself
// out, and the edit is moved back at once.
void SimpleCombo::paintEvent(QPaintEvent* event) {
    if (lineEdit() == nullptr) QComboBox::paintEvent(event);
}

bool SimpleCombo::eventFilter(QObject* watched, QEvent* event) {
    QLineEdit* edit = lineEdit();
    if (watched == edit && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        edit->geometry() != rect())
        edit->setGeometry(rect());
    return QComboBox::eventFilter(watched, event);
}

}  // namespace ovt::ui
