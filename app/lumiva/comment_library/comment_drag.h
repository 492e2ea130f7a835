// Dragging comment records from one tree to the other (from the comment
// library to the house's upgrade comments and back, never within one kind).
// The drag carries the dragged record's index under a MIME type of the
// program's own; the tree it is dropped on hands the records over from the
// source's list.
#pragma once

#include <functional>

#include <QObject>
#include <QPoint>

#include "app/comment_library/comment_tree.h"

namespace ovt::lumiva {

class CommentTreeItems;

inline constexpr const char* kCommentRecordMime = "application/x-lumiva-comment-record";

// A tree pane that gives records and takes them.
class CommentTreePane {
public:
    virtual ~CommentTreePane() = default;
    virtual const cmtlib::CommentList& commentRecords() const = 0;
    virtual bool isLibraryTree() const = 0;
    // Takes `record` at record `target`: 1 when it was placed or matched (the
    // selection then shows where), 0 when refused.
    virtual int acceptRecordAt(const cmtlib::CCommentData& record, int target) = 0;
    virtual int selectedRecord() const = 0;
};

// Hands record d of `source` over to `target` at record `at`, then, while
// each is taken, the records whose parent is d, each at the target's new
// selection: a component goes with its comments.
void handOver(const cmtlib::CommentList& source, int d, CommentTreePane& target, int at);

// Makes the pane's tree a drag source and a drop target. A drag that ends
// nowhere, or on a tree of the same kind, beeps; after every left-button
// release on the tree `afterRelease` runs (the pane selects its current
// record again).
class CommentDrag : public QObject {
public:
    CommentDrag(CommentTreeItems& items, CommentTreePane& pane, std::function<void()> afterRelease);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startDrag();
    bool dropsHere(const QObject* source) const;
    static CommentDrag* dragOf(const QObject* widget);

    CommentTreeItems& items_;
    CommentTreePane& pane_;
    std::function<void()> afterRelease_;
    QPoint pressed_;
    int pressedRecord_ = -1;
};

}  // namespace ovt::lumiva
