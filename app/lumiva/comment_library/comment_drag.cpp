/*
 * Drags comment records between a library tree and a tree of the other kind. An event filter on
 * each tree's viewport notes the pressed record, starts the drag once the mouse has moved far
 * enough, and on the receiving side finds the source's CommentDrag through a property on its tree.
 * The drop carries only a record number; the records themselves are read from the source pane and
 * passed on by handOver.
 */
#include "app/lumiva/comment_library/comment_drag.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeWidget>

#include "app/lumiva/comment_library/comment_tree_items.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {
namespace {

constexpr const char* kDragProperty = "lumivaCommentDrag";

}  // namespace

// Hands over record d and the run of records right behind it whose parent is d, until the target
// refuses one. With d = 3, records 4 and 5 under 3 and record 6 under another, it passes 3, 4 and
// 5. Each further record goes in at the one the target has selected by then. d must be a valid
// index.
void handOver(const cmtlib::CommentList& source, int d, CommentTreePane& target, int at) {
    for (int i = d;; ++i) {
        if (target.acceptRecordAt(source[static_cast<std::size_t>(i)], at) == 0) return;
        if (i + 1 >= static_cast<int>(source.size()) || source[static_cast<std::size_t>(i) + 1].m_nParent != d) return;
        at = target.selectedRecord();
    }
}

// The tree is the QObject parent and so owns this object, which keeps the raw pointer in the
// tree's property valid while the tree is in use.
CommentDrag::CommentDrag(CommentTreeItems& items, CommentTreePane& pane, std::function<void()> afterRelease)
    : QObject(&items.tree()), items_(items), pane_(pane), afterRelease_(std::move(afterRelease)) {
    QTreeWidget& tree = items_.tree();
    tree.setProperty(kDragProperty, QVariant::fromValue(static_cast<void*>(this)));
    tree.viewport()->setAcceptDrops(true);
    tree.viewport()->installEventFilter(this);
}

// Walks up the parents because a drag's source is the viewport, while the property sits on the
// tree above it.
CommentDrag* CommentDrag::dragOf(const QObject* widget) {
    for (const QObject* o = widget; o != nullptr; o = o->parent())
        if (const QVariant v = o->property(kDragProperty); v.isValid()) return static_cast<CommentDrag*>(v.value<void*>());
    return nullptr;
}

// Exactly one of the two trees must be the library's, which also rules out a drop on the tree the
// drag came from.
bool CommentDrag::dropsHere(const QObject* source) const {
    const CommentDrag* from = dragOf(source);
    return from != nullptr && from->pane_.isLibraryTree() != pane_.isLibraryTree();
}

void CommentDrag::startDrag() {
    auto* mime = new QMimeData;
    mime->setData(kCommentRecordMime, QByteArray::number(pressedRecord_));
    auto* drag = new QDrag(items_.tree().viewport());
    drag->setMimeData(mime);
    drag->setHotSpot(QPoint(8, 8));
    if (QTreeWidgetItem* item = items_.item(pressedRecord_)) drag->setPixmap(item->icon(0).pixmap(16, 16));
    // exec() returns only after the drop or cancel, so the pressed record can be forgotten below.
    if (drag->exec(Qt::CopyAction) == Qt::IgnoreAction) ui::Dialog::beep();
    pressedRecord_ = -1;
    if (afterRelease_) afterRelease_();
}

bool CommentDrag::eventFilter(QObject*, QEvent* event) {
    QTreeWidget& tree = items_.tree();
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                pressed_ = mouse->position().toPoint();
                pressedRecord_ = items_.recordOf(tree.itemAt(pressed_));
            }
            return false;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (pressedRecord_ >= 0 && (mouse->buttons() & Qt::LeftButton) &&
                (mouse->position().toPoint() - pressed_).manhattanLength() >= QApplication::startDragDistance()) {
                startDrag();
                return true;
            }
            return false;
        }
        case QEvent::MouseButtonRelease:
            pressedRecord_ = -1;
            // Queued so that the tree handles the release first and the callback finds its
            // selection settled.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && afterRelease_)
                QMetaObject::invokeMethod(this, [this] { afterRelease_(); }, Qt::QueuedConnection);
            return false;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            const bool ours = drag->mimeData()->hasFormat(kCommentRecordMime) && dropsHere(drag->source());
            const bool onItem = tree.itemAt(drag->position().toPoint()) != nullptr;
            // Entering is accepted even off an item, because Qt sends no moves after a refused
            // enter; the moves then decide place by place.
            if (ours && (event->type() == QEvent::DragEnter || onItem)) drag->acceptProposedAction();
            else drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            CommentDrag* from = dragOf(drop->source());
            const int target = items_.recordOf(tree.itemAt(drop->position().toPoint()));
            if (from == nullptr || !dropsHere(drop->source()) || target < 0) {
                drop->ignore();
                return true;
            }
            // Accepted before the handover, so the source does not beep even if the target pane
            // then refuses the record.
            drop->acceptProposedAction();
            const int dragged = drop->mimeData()->data(kCommentRecordMime).toInt();
            handOver(from->pane_.commentRecords(), dragged, pane_, target);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace ovt::lumiva
