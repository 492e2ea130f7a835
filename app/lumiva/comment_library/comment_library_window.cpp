/*
 * Builds the comment library's window and keeps tree, form and document in step through view
 * hints. The document's current() is the shared selection: the tree sets it, and the form loads
 * that record when a hint arrives. Before the tree changes the selection or the list it sends
 * HINT_SAVE_EDITS, so the form stores its edits while its record index still fits. Title edits
 * travel the other way, straight into the record and then to the tree as a hint.
 */
#include "app/lumiva/comment_library/comment_library_window.h"

#include <QIcon>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/lumiva/comment_library/comment_toolbar.h"
#include "app/shell/language_switch.h"
#include "platform/ui/controls.h"
#include "platform/ui/framework_commands.h"

namespace ovt::lumiva {
namespace {

constexpr QSize kPaneSize{200, 300};

}  // namespace

CRLBTrVw::CRLBTrVw(CRLBDoc& document) : ui::TreeView(document), document_(document), items_(*tree()) {
    // Makes a state handler that enables a command at exactly one level; `this->` is needed
    // because the parameter hides the method level().
    const auto at = [this](int level) { return [this, level](ui::CommandState& s) { s.enabled = this->level() == level; }; };
    updateWith(kAddComponent, at(cmtlib::kMainCategory));
    // A component that still has comments cannot be deleted. The level is tested first because
    // level() gives 0 for an index outside the list, which keeps hasChildren() from being asked
    // about it.
    updateWith(kDeleteComponent, [this](ui::CommandState& s) {
        s.enabled = level() == cmtlib::kComponent && !items_.hasChildren(document_.current());
    });
    updateWith(kAddComment, [this](ui::CommandState& s) { s.enabled = level() >= cmtlib::kComponent; });
    updateWith(kDeleteComment, at(cmtlib::kComment));
    handle(kAddComponent, [this] {
        // The form's edits are stored before the insertion, since a new record shifts the indices
        // behind it and the form remembers its record by index.
        document_.NotifySelChanging();
        document_.current() = items_.selected();
        document_.AddComponent();
    });
    handle(kAddComment, [this] {
        document_.NotifySelChanging();
        document_.current() = items_.selected();
        document_.AddComment();
    });
    handle(kDeleteComponent, [this] { deleteSelected(true); });
    handle(kDeleteComment, [this] { deleteSelected(false); });
    handle(kExpandAll, [this] { items_.expandTopLevel(true); });
    handle(kCollapseAll, [this] { items_.expandTopLevel(false); });
    QObject::connect(tree(), &QTreeWidget::currentItemChanged, this, [this] { selectionChanged(); });
    new CommentDrag(items_, *this, [this] { items_.select(document_.current()); });
}

// Gives 0 when current() is outside the list, as with an empty library; 0 matches no level, so the
// add and delete commands are all disabled.
int CRLBTrVw::level() const {
    const int c = document_.current();
    const cmtlib::CommentList& list = document_.comments();
    return c >= 0 && c < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(c)].m_nLevel : 0;
}

void CRLBTrVw::onInitialUpdate() {
    items_.fill(document_.comments());
    document_.current() = 0;
}

// For an added or dropped record, current() must already be the new record's index. For a deletion
// the item is already gone and only the selection is left to set.
void CRLBTrVw::onUpdate(ui::View*, int hint) {
    const int c = document_.current();
    switch (hint) {
        case HINT_COMMENT_ADDED:
        case HINT_COMPONENT_ADDED:
        case HINT_RECORD_DROPPED:
            items_.insertItem(document_.comments(), c);
            break;
        case HINT_RECORD_DELETED:
            items_.select(c);
            break;
        case HINT_TITLE_CHANGED:
            items_.rename(c, document_.comments()[static_cast<std::size_t>(c)].m_strTitle);
            break;
        default:
            break;
    }
    // Empty until buildCommentLibraryFrame sets it, hence the test.
    if (changed) changed();
}

// The order matters: edits are stored, the item goes while items and records still match, and the
// record goes last. removeItem() blocks the tree's signals, so the deletion does not pass through
// selectionChanged() and move current().
void CRLBTrVw::deleteSelected(bool component) {
    document_.NotifySelChanging();
    const int d = items_.selected();
    document_.current() = d;
    items_.removeItem(d);
    if (component) document_.DeleteComponent();
    else document_.DeleteRecord();
}

// Edits are stored first, then current() moves, and only then does the second hint make the form
// load it. With no current item the index is -1 and the old selection stands.
void CRLBTrVw::selectionChanged() {
    const int chosen = items_.selected();
    if (chosen < 0) return;
    document_.NotifySelChanging();
    document_.current() = chosen;
    document_.NotifySelChanged();
    if (changed) changed();
}

// Only a refusal beeps; a mismatch fails silently. True means placed or matched.
bool CRLBTrVw::AcceptDrop(const cmtlib::CCommentData& record, int target) {
    document_.NotifySelChanging();
    switch (document_.library().AcceptDrop(record, target)) {
        case cmtlib::DropOutcome::Refused:
            ui::Dialog::beep();
            return false;
        case cmtlib::DropOutcome::Mismatch:
            return false;
        case cmtlib::DropOutcome::Matched:
            items_.select(target);
            // select() blocks the tree's signals, so selectionChanged() does not run and the form
            // has to be told here.
            document_.NotifySelChanged();
            return true;
        case cmtlib::DropOutcome::Inserted:
            document_.setModified();
            document_.updateAllViews(nullptr, HINT_RECORD_DROPPED);
            return true;
    }
    return false;
}

CCLBFormV::CCLBFormV(CRLBDoc& document)
    : ui::FormView(document, std::make_unique<CommentFormDialog>(kCommentLibraryForm, shell::dialogSlot("CCLBFormV"))),
      document_(document) {
    ui::Dialog& f = form();
    // Both edits write m_strTitle, since a component's name and a comment's title are the same
    // field; enableFor() opens only one of them at a time. Each change is written at once so that
    // the tree's label follows the typing.
    for (const int id : {kComponentEdit, kTitleEdit})
        f.on(ui::ControlEvent::TextChange, id, [this, id] {
            // Filling the form also changes the edits' text; without this test, merely showing a
            // record would mark the document modified.
            if (loading_ || loaded_ < 0) return;
            document_.comments()[static_cast<std::size_t>(loaded_)].m_strTitle =
                storedText(form().controlText(id).toStdString());
            document_.setModified();
            document_.NotifyTitleChanged();
        });
    // Typing here only marks the document modified. The values are checked and stored when the
    // edit loses focus, so a half-typed cost is not rejected.
    for (const int id : {kCommentEdit, kCostEdit}) {
        f.on(ui::ControlEvent::TextChange, id, [this] {
            if (!loading_ && loaded_ >= 0) document_.setModified();
        });
        f.on(ui::ControlEvent::FocusLoss, id, [this] { storeEdits(); });
    }
}

void CCLBFormV::onInitialUpdate() {
    // With no record loaded, nothing can be stored; level 0 then disables all four edits.
    loaded_ = -1;
    formValues() = {};
    CommentFormValues::enableFor(form(), 0);
    loading_ = true;
    form().updateData(false);
    loading_ = false;
}

// The form's own HINT_TITLE_CHANGED comes back here too and reloads the record; loading_ keeps
// that from setting off another change.
void CCLBFormV::onUpdate(ui::View*, int hint) {
    if (hint == 0) return;
    if (hint == HINT_SAVE_EDITS) storeEdits();
    else load(document_.current());
}

void CCLBFormV::load(int record) {
    const cmtlib::CommentList& list = document_.comments();
    if (record < 0 || record >= static_cast<int>(list.size())) return;
    const cmtlib::CCommentData& r = list[static_cast<std::size_t>(record)];
    // A record without a parent has a negative index there and gets an empty parent title.
    const std::string parent = r.m_nParent >= 0 ? list[static_cast<std::size_t>(r.m_nParent)].m_strTitle : std::string();
    formValues() = CommentFormValues::of(r, parent);
    loaded_ = record;
    CommentFormValues::enableFor(form(), r.m_nLevel);
    loading_ = true;
    form().updateData(false);
    loading_ = false;
}

// Only a comment's own edits are stored: a main category or component shows
// its edits emptied, which must not empty its record.
bool CCLBFormV::storeEdits() {
    cmtlib::CommentList& list = document_.comments();
    // The index may lie past the end once records were deleted; there is then nothing to store,
    // which counts as success.
    if (loaded_ < 0 || loaded_ >= static_cast<int>(list.size())) return true;
    cmtlib::CCommentData& r = list[static_cast<std::size_t>(loaded_)];
    if (r.m_nLevel != cmtlib::kComment) return true;
    // A value that fails its check leaves the record untouched. The title is not stored below
    // because each text change has already written it.
    if (!form().updateData(true)) return false;
    r.m_strComment = storedText(formValues().m_strComment);
    r.m_fCost = formValues().m_fCost;
    return true;
}

void buildCommentLibraryFrame(ui::ChildFrame& frame, CRLBDoc& document) {
    auto* tree = new CRLBTrVw(document);
    auto* form = new CCLBFormV(document);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The tree must exist before the toolbar, whose constructor may already ask for this route to
    // set its buttons.
    auto* toolbar = new CommentToolbar(body, [tree, &document, &frame] {
        return ui::CommandRoute{tree, &document, &frame};
    });
    auto* splitter = new QSplitter(Qt::Horizontal);
    // The order fixes the splitter's indices: tree 0, form 1, which the stretch factor below
    // relies on.
    for (QWidget* pane : {static_cast<QWidget*>(tree), static_cast<QWidget*>(form)}) {
        pane->resize(kPaneSize);
        splitter->addWidget(pane);
    }
    splitter->setStretchFactor(1, 1);  // the form takes what the window gains
    layout->addWidget(toolbar);
    layout->addWidget(splitter);
    frame.setWidget(body);
    frame.updateTitle();
    frame.setWindowIcon(QIcon(ui::resourcePixmap(kCommentLibraryTemplate)));
    frame.updateWith(ui::kCommandNewWindow, [](ui::CommandState& s) { s.enabled = false; });
    tree->changed = [toolbar] { toolbar->refresh(); };
}

}  // namespace ovt::lumiva
