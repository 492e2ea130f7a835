/*
 * Mirrors the flat list of comment records as a tree. items_ holds one item per record in list
 * order, and each item stores its own index, so inserting and removing must renumber the items
 * behind. Filling, inserting, removing and selecting block the tree's signals, so the pane does
 * not take them for a choice by the user.
 */
#include "app/lumiva/comment_library/comment_tree_items.h"

#include <algorithm>

#include <QIcon>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "platform/cp1252.h"
#include "platform/ui/controls.h"

namespace ovt::lumiva {
namespace {

constexpr int32_t kLevelIcons[] = {340, 349, 345};  // main category, component, comment

QString shown(const std::string& text) { return QString::fromStdString(platform::cp1252ToUtf8(text)); }

QTreeWidgetItem* makeItem(const cmtlib::CCommentData& record, int index) {
    auto* item = new QTreeWidgetItem(QStringList{shown(record.m_strTitle)});
    // Clamped so that the icon index stays from 0 to 2 whatever level a record holds.
    const int level = std::clamp(record.m_nLevel, cmtlib::kMainCategory, cmtlib::kComment);
    item->setIcon(0, QIcon(ui::resourcePixmap(kLevelIcons[level - 1])));
    item->setData(0, Qt::UserRole, index);
    return item;
}

}  // namespace

CommentTreeItems::CommentTreeItems(QTreeWidget& tree) : tree_(tree) {
    tree_.setRootIsDecorated(true);
    tree_.setIconSize(QSize(16, 16));
}

void CommentTreeItems::fill(const cmtlib::CommentList& list) {
    const QSignalBlocker quiet(tree_);
    tree_.clear();
    items_.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        QTreeWidgetItem* item = makeItem(list[i], static_cast<int>(i));
        // A parent must stand before its children in the list, because items_ holds only the items
        // made so far.
        if (list[i].m_nParent < 0) tree_.addTopLevelItem(item);
        else items_[static_cast<std::size_t>(list[i].m_nParent)]->addChild(item);
        items_.push_back(item);
    }
}

// The list already contains record c while items_ does not yet, so the parent's index must be
// below c to find the right item.
void CommentTreeItems::insertItem(const cmtlib::CommentList& list, int c) {
    const QSignalBlocker quiet(tree_);
    QTreeWidgetItem* item = makeItem(list[c], c);
    QTreeWidgetItem* parent = items_[static_cast<std::size_t>(list[c].m_nParent)];
    // With a component at 1 and its comments at 2 and 3, a new comment at 4 goes after item 3; one
    // at 2 follows its parent directly and becomes the first child.
    const bool afterSibling = c > 0 && list[c - 1].m_nParent == list[c].m_nParent;
    parent->insertChild(afterSibling ? parent->indexOfChild(items_[c - 1]) + 1 : 0, item);
    items_.insert(items_.begin() + c, item);
    renumberFrom(c + 1);
    parent->setExpanded(true);
    select(c);
}

// Deleting an item deletes its children as well, which would leave their pointers in items_
// dangling, so record d must have no children.
void CommentTreeItems::removeItem(int d) {
    const QSignalBlocker quiet(tree_);
    delete items_[static_cast<std::size_t>(d)];
    items_.erase(items_.begin() + d);
    renumberFrom(d);
}

void CommentTreeItems::rename(int c, const std::string& title) { item(c)->setText(0, shown(title)); }

// An index outside the items leaves the selection as it is.
void CommentTreeItems::select(int c) {
    const QSignalBlocker quiet(tree_);
    if (c < 0 || c >= static_cast<int>(items_.size())) return;
    tree_.clearSelection();
    tree_.setCurrentItem(item(c));
    item(c)->setSelected(true);
}

int CommentTreeItems::selected() const { return recordOf(tree_.currentItem()); }

int CommentTreeItems::recordOf(const QTreeWidgetItem* item) const {
    return item == nullptr ? -1 : item->data(0, Qt::UserRole).toInt();
}

bool CommentTreeItems::hasChildren(int c) const { return item(c)->childCount() > 0; }

void CommentTreeItems::expandTopLevel(bool expand) {
    for (int i = 0; i < tree_.topLevelItemCount(); ++i) tree_.topLevelItem(i)->setExpanded(expand);
}

void CommentTreeItems::renumberFrom(int first) {
    for (std::size_t k = static_cast<std::size_t>(first); k < items_.size(); ++k)
        items_[k]->setData(0, Qt::UserRole, static_cast<int>(k));
}

}  // namespace ovt::lumiva
