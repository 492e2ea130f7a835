// The "Edit Comments" window of the house's upgrade comments (command
// 32909): one frame (CUpgCmtW) with toolbar 319, the tree of the working
// list (CUpgCmtTV) on the left, the form of the current record (CCmtFrmV1,
// template 20066) at the top right and the payback form (CPAYBKFmV, 405)
// below it. The list starts as the default tree each time the window opens
// and is not kept with the house; comments come from a comment library
// (the add-comments dialog, or dragged from its window) and can be filed
// back into the program's comment library.
#pragma once

#include <QPointer>

#include "app/lumiva/comment_library/comment_drag.h"
#include "app/lumiva/comment_library/comment_library_document.h"
#include "app/lumiva/comment_library/comment_record_form.h"
#include "app/lumiva/comment_library/comment_toolbar.h"
#include "app/lumiva/comment_library/comment_tree_items.h"
#include "platform/ui/child_frame.h"
#include "platform/ui/other_views.h"

namespace ovt::lumiva {

inline constexpr int32_t kUpgradeCommentsForm = 20066, kPaybackForm = 405;
inline constexpr int32_t kUpgradeCommentsIcon = 349;

class CUpgCmtW;

class CUpgCmtTV : public ui::TreeView, public CommentTreePane {
public:
    CUpgCmtTV(ui::Document& document, CUpgCmtW& frame);

    cmtlib::CommentList m_aComments;
    int m_nCurrent = 0;
    int m_nNextComment = 1;
    int m_nNextComponent = 1;
    bool m_bLibraryOpen = false;

    int count() const { return static_cast<int>(m_aComments.size()); }
    CommentTreeItems& items() { return items_; }

    void onInitialUpdate() override;
    void onUpdate(ui::View* sender, int hint) override;
    void BuildDefaultTree();

    // A library record placed at record `target`: 1 when taken (inserted, or
    // the component of its title made current), 0 when refused.
    int InsertRecord(const cmtlib::CCommentData& record, int target);
    int InsertRecordAt(const cmtlib::CCommentData& record, int targetItemRecord) {
        return InsertRecord(record, targetItemRecord);
    }
    void RemoveRecord();

    const cmtlib::CommentList& commentRecords() const override { return m_aComments; }
    bool isLibraryTree() const override { return false; }
    int acceptRecordAt(const cmtlib::CCommentData& record, int target) override { return InsertRecord(record, target); }
    int selectedRecord() const override { return items_.selected(); }

    void AddFromLibrary();
    void AddToLibrary();

private:
    int level() const;
    void addRecord(bool component);
    void deleteSelected();
    std::string categoryOf(int record) const;

    CUpgCmtW& frame_;
    CommentTreeItems items_;
};

class CCmtFrmV1 : public ui::FormView {
public:
    CCmtFrmV1(ui::Document& document, CUpgCmtW& frame);

    void onInitialUpdate() override;
    void onUpdate(ui::View* sender, int hint) override;
    void ChangeLibrary();
    bool libraryOpen() const { return m_bLibraryOpen; }

private:
    CommentFormValues& formValues() { return static_cast<CommentFormDialog&>(form()).values; }
    void showValues();
    // The comment and cost, when valid, into the frame's record; the check's
    // message only when `tell`.
    void storeValues(bool tell);

    CUpgCmtW& frame_;
    std::unique_ptr<CRLBDoc> m_pLibrary;
    std::string m_strLibraryName;
    bool m_bLibraryOpen = false;
    bool loading_ = false;
};

class CPAYBKFmV : public ui::FormView {
public:
    explicit CPAYBKFmV(ui::Document& document);
};

class CUpgCmtW : public ui::ChildFrame {
public:
    CUpgCmtW();
    ~CUpgCmtW() override;

    // Creates the window in the main frame's client area; false when it failed.
    bool CreateWnd(QWidget* mainFrame);
    void NotifyForm();
    void NotifyTree();

    CUpgCmtTV* m_pTreeView = nullptr;
    CCmtFrmV1* m_pFormView = nullptr;
    CPAYBKFmV* m_pPaybackView = nullptr;
    CommentToolbar* m_pToolBar = nullptr;
    cmtlib::CCommentData m_curRecord;
    std::string m_strComponent;
    int m_nCurRecordIndex = -1;  // where m_curRecord was copied from

protected:
    // A closed window is gone for the commands, even before it is deleted.
    void closeEvent(QCloseEvent* event) override;
};

// The window, while it exists.
extern QPointer<CUpgCmtW> g_pUpgCmtWnd;
inline bool upgradeCommentsOpen() { return !g_pUpgCmtWnd.isNull(); }

// Command 32909: shows the window, making it when it does not exist.
void EditComments();

}  // namespace ovt::lumiva
