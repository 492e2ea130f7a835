// The comment library's window (template 319): the frame with toolbar 319
// and a splitter holding the tree of all records (CRLBTrVw) and the form
// of the current record (CCLBFormV, template 403). The tree adds, deletes
// and selects records and exchanges them by drag and drop with the house's
// upgrade comments; the form edits a comment's title, text and cost and a
// component's name.
#pragma once

#include <memory>

#include "app/lumiva/comment_library/comment_drag.h"
#include "app/lumiva/comment_library/comment_library_document.h"
#include "app/lumiva/comment_library/comment_record_form.h"
#include "app/lumiva/comment_library/comment_tree_items.h"
#include "platform/ui/child_frame.h"
#include "platform/ui/other_views.h"
#include "platform/ui/window_placement.h"

namespace ovt::lumiva {

inline constexpr int32_t kCommentLibraryForm = 403;
inline constexpr const char* kCommentFramePrefix = "CLibWindow";
inline constexpr const char* kCommentFrameShowKey = "LibWindowShow";  // shared with the structure library's frame
inline constexpr ui::WindowPlacement kCommentFrameDefaults{1, 1, 120, 120, 400, 200, 120, 120, 40, 40};

class CRLBTrVw : public ui::TreeView, public CommentTreePane {
public:
    explicit CRLBTrVw(CRLBDoc& document);

    CRLBDoc& doc() const { return document_; }
    CommentTreeItems& items() { return items_; }

    void onInitialUpdate() override;
    void onUpdate(ui::View* sender, int hint) override;

    // A record of the house's upgrade comments dropped on record `target`
    // (AcceptDropAt with a tree item): TRUE when it was placed or matched.
    bool AcceptDrop(const cmtlib::CCommentData& record, int target);

    const cmtlib::CommentList& commentRecords() const override { return document_.comments(); }
    bool isLibraryTree() const override { return true; }
    int acceptRecordAt(const cmtlib::CCommentData& record, int target) override { return AcceptDrop(record, target); }
    int selectedRecord() const override { return items_.selected(); }

    // Called whenever the selection or the records changed (the toolbar's states).
    std::function<void()> changed;

private:
    int level() const;
    void deleteSelected(bool component);
    void selectionChanged();

    CRLBDoc& document_;
    CommentTreeItems items_;
};

class CCLBFormV : public ui::FormView {
public:
    explicit CCLBFormV(CRLBDoc& document);

    void onInitialUpdate() override;
    void onUpdate(ui::View* sender, int hint) override;
    // Stores the edits into the record they were loaded from; false (the
    // check's message shown, nothing stored) when a value fails its check.
    bool storeEdits();

private:
    void load(int record);
    CommentFormValues& formValues() { return static_cast<CommentFormDialog&>(form()).values; }

    CRLBDoc& document_;
    int loaded_ = -1;  // the record the form shows
    bool loading_ = false;
};

// Puts the toolbar, the tree and the form into a new frame of the document.
void buildCommentLibraryFrame(ui::ChildFrame& frame, CRLBDoc& document);

}  // namespace ovt::lumiva
