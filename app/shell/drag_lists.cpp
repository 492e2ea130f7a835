/*
 * Carries out a drag from plain mouse events rather than Qt's own drag and drop. A press on an
 * item arms it, a move beyond the start distance lets beginDrag record the selected rows and grab
 * the mouse, later moves highlight the city under the pointer, and the release passes that city to
 * dropOn. dropOn assigns through the document, refreshes the city icons and removes the rows. Both
 * lists need SetData first: without a document a drop or double-click only beeps and the icons
 * stay unchanged.
 */
#include "app/shell/drag_lists.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>

#include "platform/ui/dialog.h"

namespace ovt::shell {
namespace {
// One above kLocationRole's value, so the two roles cannot overwrite each other.
constexpr int kImageRole = Qt::UserRole + 1;
}  // namespace

CDragListCtrl::CDragListCtrl(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);  // a press on a selected item keeps the selection for the drag
}

void CDragListCtrl::mousePressEvent(QMouseEvent* event) {
    QListWidget::mousePressEvent(event);
    // Only a left press on an item arms a drag; one on empty space does not.
    pressed_ = event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) != nullptr;
    pressedAt_ = event->position().toPoint();
}

void CDragListCtrl::mouseMoveEvent(QMouseEvent* event) {
    // Moves are not passed on to QListWidget, which would start its own drag because dragging is
    // enabled.
    const QPoint at = event->position().toPoint();
    if (!dragging_) {
        if (pressed_ && (at - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
            // Disarmed before the attempt, so a refused drag beeps once and not again on every
            // further move.
            pressed_ = false;
            beginDrag();
        }
        if (!dragging_) return;
    }
    CDragListCtrl2* cities = citiesAt(event->globalPosition().toPoint());
    // Takes the mark off the list the pointer has left, whether it is now over another list or
    // over none.
    if (target_ != nullptr && target_ != cities) target_->highlight(nullptr);
    target_ = cities;
    if (cities != nullptr) cities->highlight(cities->itemAt(cities->mapFromGlobal(event->globalPosition().toPoint())));
}

void CDragListCtrl::mouseReleaseEvent(QMouseEvent* event) {
    pressed_ = false;
    if (!dragging_) {
        QListWidget::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    // Gives back the grab taken in beginDrag; without this the viewport would go on receiving all
    // mouse events.
    viewport()->releaseMouse();
    if (target_ != nullptr) target_->highlight(nullptr);
    target_ = nullptr;
    const QPoint global = event->globalPosition().toPoint();
    // A release away from a city list assigns nothing; the recorded rows are cleared when the next
    // drag begins.
    if (CDragListCtrl2* cities = citiesAt(global)) dropOn(*cities, cities->itemAt(cities->mapFromGlobal(global)));
}

// A drag takes the selected locations; more than the control's limit beeps
// and does not start.
bool CDragListCtrl::beginDrag() {
    draggedRows_.clear();
    for (const QModelIndex& index : selectionModel()->selectedRows()) draggedRows_.push_back(index.row());
    // 512 rows may be dragged and 513 beep, while an empty selection is refused silently.
    if (draggedRows_.empty() || draggedRows_.size() > kMaxDraggedLocations) {
        if (!draggedRows_.empty()) ui::Dialog::beep();
        draggedRows_.clear();
        return false;
    }
    dragging_ = true;
    // The viewport takes the grab: the list itself drops mouse events (a
    // scroll area handles them only as they come through its viewport).
    viewport()->grabMouse();
    return true;
}

CDragListCtrl2* CDragListCtrl::citiesAt(const QPoint& global) const {
    // widgetAt gives the innermost widget, normally the list's viewport, so the search climbs
    // through the parents to reach the list.
    for (QWidget* w = QApplication::widgetAt(global); w != nullptr; w = w->parentWidget())
        if (auto* cities = dynamic_cast<CDragListCtrl2*>(w)) return cities;
    return nullptr;
}

// Each dragged location not yet assigned to the city gets it (one already
// assigned beeps); once any did, the dragged rows leave the list, the last
// first.
void CDragListCtrl::dropOn(CDragListCtrl2& cities, QListWidgetItem* city) {
    if (city == nullptr || document_ == nullptr) {
        ui::Dialog::beep();
        return;
    }
    const std::string name = city->text().toStdString();
    bool assigned = false;
    for (int row : draggedRows_) {
        // Rows are removed only after this loop, so the recorded row numbers still fit the list
        // here.
        const int location = item(row)->data(kLocationRole).toInt();
        if (document_->assignedCity(location) == name) {
            ui::Dialog::beep();
            continue;
        }
        document_->assignCity(location, name);
        cities.refreshAllImages();
        assigned = true;
    }
    if (assigned) {
        std::vector<int> rows = draggedRows_;
        // With rows 2 and 5, taking 2 first would move row 5 to 4 and the wrong item would go.
        // takeItem hands the item over to the caller, hence the delete.
        std::sort(rows.rbegin(), rows.rend());
        for (int row : rows) delete takeItem(row);
    }
    draggedRows_.clear();
}

CDragListCtrl2::CDragListCtrl2(QWidget* parent) : QListWidget(parent) {
    setImages(style()->standardIcon(QStyle::SP_DirIcon), style()->standardIcon(QStyle::SP_DialogApplyButton));
    setViewMode(QListView::IconMode);
    setMovement(QListView::Free);  // a city's icon may be dragged within the list
}

void CDragListCtrl2::setImages(const QIcon& unassigned, const QIcon& assigned) {
    images_[0] = unassigned;
    images_[1] = assigned;
}

int CDragListCtrl2::imageOf(const QListWidgetItem* item) { return item->data(kImageRole).toInt(); }

void CDragListCtrl2::RefreshItemImage(QListWidgetItem* item) {
    if (item == nullptr || document_ == nullptr) return;
    const std::string name = item->text().toStdString();
    int image = 0;
    // One assigned location is enough, so the search ends at the first match.
    for (int k = 0; k < document_->locationCount() && image == 0; ++k)
        if (document_->assignedCity(k) == name) image = 1;
    // The number is stored beside the icon because imageOf reads the role, not the picture.
    item->setData(kImageRole, image);
    item->setIcon(images_[image]);
}

void CDragListCtrl2::refreshAllImages() {
    highlight(nullptr);
    for (int k = 0; k < count(); ++k) RefreshItemImage(item(k));
    viewport()->update();
}

void CDragListCtrl2::highlight(QListWidgetItem* item) {
    // Repeated moves over the same city stop here without touching the selection.
    if (highlighted() == item) return;
    if (QListWidgetItem* previous = highlighted()) previous->setSelected(false);
    // An index instead of a pointer: once its item is removed it becomes invalid and highlighted()
    // gives null.
    highlighted_ = item != nullptr ? QPersistentModelIndex(indexFromItem(item)) : QPersistentModelIndex();
    if (item != nullptr) item->setSelected(true);
}

void CDragListCtrl2::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidgetItem* city = itemAt(event->position().toPoint());
    if (city == nullptr || document_ == nullptr) {
        ui::Dialog::beep();
        return;
    }
    // The city is set before the callback, so the dialog refills its list for the new one.
    document_->setCurrentCity(city->text().toStdString());
    if (cityChosen_) cityChosen_();
}

}  // namespace ovt::shell
