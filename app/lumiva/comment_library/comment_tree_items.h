// The items of a tree of comment records (the comment library's and the
// house's upgrade comments): item i stands for record i and carries i as
// its data, renumbered after every insert and delete; a record's image is
// its level's (icons 340, 349 and 345). Changes made here send no
// selection signal: the views say themselves what changed.
#pragma once

#include <vector>

#include "app/comment_library/comment_tree.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace ovt::lumiva {


class CommentTreeItems {
public:
    explicit CommentTreeItems(QTreeWidget& tree);

    QTreeWidget& tree() const { return tree_; }

    void fill(const cmtlib::CommentList& list);
    // The item of record `c`, just inserted in `list`: after its previous
    // sibling, else its parent's first child; the parent is expanded.
    void insertItem(const cmtlib::CommentList& list, int c);
    void removeItem(int d);
    void rename(int c, const std::string& title);
    // Makes record c's item the selected and current one (and only it).
    void select(int c);
    // The record of the current item, or of `item`; -1 for none.
    int selected() const;
    int recordOf(const QTreeWidgetItem* item) const;
    bool hasChildren(int c) const;
    // Expands or collapses every main category (one level).
    void expandTopLevel(bool expand);
    QTreeWidgetItem* item(int c) const { return items_.at(static_cast<std::size_t>(c)); }

private:
    void renumberFrom(int first);

    QTreeWidget& tree_;
    std::vector<QTreeWidgetItem*> items_;
};

}  // namespace ovt::lumiva
