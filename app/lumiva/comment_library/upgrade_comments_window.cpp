/*
 * Shows the house's upgrade comments as a tree beside a form for the current record. The tree pane
 * owns the list; the frame keeps a copy of the current record with its index and its parent's
 * title, and the panes talk through that copy. A selection, insert or delete reaches the tree's
 * onUpdate, which refills the copy and reloads the form. Typing goes the other way: the form
 * changes the copy and NotifyTree writes it back to the list. m_nCurrent has to name the right
 * record before onUpdate runs.
 */
#include "app/lumiva/comment_library/upgrade_comments_window.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/lumiva/comment_library/add_comments_dialog.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/main_frame.h"
#include "app/shell/language_switch.h"
#include "platform/ui/controls.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/language.h"

namespace ovt::lumiva {

QPointer<CUpgCmtW> g_pUpgCmtWnd;

namespace {

// The client area the window takes: the main frame's, less 250 on the
// left, 5 on the right and 52 at the bottom.
constexpr int kLeftMargin = 250, kRightMargin = 5, kBottomMargin = 52;
constexpr QSize kTreeSize{250, 300}, kFormSize{250, 200}, kPaybackSize{250, 100};

ProgramValues& values() { return COVTWINApp::instance().values(); }

// The window's panes need a document; the list lives in the tree. Nothing
// of it is saved: File, Save and Save As stay disabled while it is active.
class UpgradeCommentsDocument : public ui::Document {
public:
    // The two ids are cast to int so that the braced list has one element type.
    UpgradeCommentsDocument() {
        for (const int id : {int(ui::kCommandSave), int(ui::kCommandSaveAs)})
            updateWith(id, [](ui::CommandState& s) { s.enabled = false; });
        // The document has no window of its own to close, so the command is passed to the frame;
        // with no window open it does nothing.
        handle(ui::kCommandClose, [] {
            if (g_pUpgCmtWnd) g_pUpgCmtWnd->close();
        });
    }
};

// One document serves each window opened in turn. Being static, it outlives them, so views and the
// toolbar route may hold a reference to it.
UpgradeCommentsDocument& upgradeCommentsDocument() {
    static UpgradeCommentsDocument document;
    return document;
}

// A library read without a window, "COMMENT LIBRARY has not been opened!" when it fails.
bool readLibrary(CRLBDoc& library, const std::filesystem::path& path) {
    if (library.onOpenDocument(path)) return true;
    showCommentMessage(kCommentLibraryNotOpened);
    return false;
}

}  // namespace

// ---------------------------------------------------------------- the tree

CUpgCmtTV::CUpgCmtTV(ui::Document& document, CUpgCmtW& frame)
    : ui::TreeView(document), frame_(frame), items_(*tree()) {
    // The enabling rules follow the level of the current record: a comment can be added from a
    // component downwards, a component only at a main category.
    updateWith(kAddComment, [this](ui::CommandState& s) { s.enabled = level() >= cmtlib::kComponent; });
    updateWith(kDeleteComment, [this](ui::CommandState& s) { s.enabled = level() >= cmtlib::kComment; });
    updateWith(kAddComponent, [this](ui::CommandState& s) { s.enabled = level() <= cmtlib::kMainCategory; });
    // A component can go only once its comments are gone, so that no record is left with a parent
    // that has been removed.
    updateWith(kDeleteComponent, [this](ui::CommandState& s) {
        s.enabled = level() == cmtlib::kComponent && !items_.hasChildren(m_nCurrent);
    });
    updateWith(kAddToLibrary, [this](ui::CommandState& s) { s.enabled = level() != cmtlib::kMainCategory; });
    handle(kAddComment, [this] { addRecord(false); });
    handle(kAddComponent, [this] { addRecord(true); });
    handle(kDeleteComment, [this] { deleteSelected(); });
    handle(kDeleteComponent, [this] { deleteSelected(); });
    handle(kAddFromLibrary, [this] { AddFromLibrary(); });
    handle(kAddToLibrary, [this] { AddToLibrary(); });
    handle(kExpandAll, [this] { items_.expandTopLevel(true); });
    handle(kCollapseAll, [this] { items_.expandTopLevel(false); });
    // A change that leaves no current item gives -1 and is ignored, so m_nCurrent keeps its last
    // valid record.
    QObject::connect(tree(), &QTreeWidget::currentItemChanged, this, [this] {
        if (const int chosen = items_.selected(); chosen >= 0) {
            m_nCurrent = chosen;
            onUpdate(nullptr, HINT_SELECTION_CHANGED);
        }
    });
    new CommentDrag(items_, *this, [this] { items_.select(m_nCurrent); });
}

// An index outside the list gives level 0 instead of reading past the end, so the command states
// can be asked for while the list is still empty.
int CUpgCmtTV::level() const {
    return m_nCurrent >= 0 && m_nCurrent < count() ? m_aComments[static_cast<std::size_t>(m_nCurrent)].m_nLevel : 0;
}

void CUpgCmtTV::BuildDefaultTree() { m_aComments = cmtlib::defaultTree(); }

// The frame's copy is not filled here: its index stays at -1 until a later update gets to the end
// of onUpdate, and until then an edit is not written back.
void CUpgCmtTV::onInitialUpdate() {
    BuildDefaultTree();
    items_.fill(m_aComments);
    m_nCurrent = 0;
}

// Hint 0 and an edit return early; the other hints go on to the end, where the frame's copy is
// refilled from m_nCurrent and the form and toolbar follow. That part reads the list without a
// range check, so callers must leave m_nCurrent on an existing record.
void CUpgCmtTV::onUpdate(ui::View*, int hint) {
    switch (hint) {
        case 0:
            return;
        case HINT_RECORD_EDITED:
            // The copy goes back to the record it was taken from, which the index remembers.
            // Returning here also keeps the form from being reloaded under the user's typing.
            if (frame_.m_nCurRecordIndex >= 0 && frame_.m_nCurRecordIndex < count()) {
                m_aComments[static_cast<std::size_t>(frame_.m_nCurRecordIndex)] = frame_.m_curRecord;
                items_.rename(frame_.m_nCurRecordIndex, frame_.m_curRecord.m_strTitle);
            }
            return;
        case HINT_COMMENT_ADDED:
        case HINT_COMPONENT_ADDED:
        case HINT_RECORD_DROPPED:
            // The record is already in the list and m_nCurrent is its index; only its item is
            // still to be made.
            items_.insertItem(m_aComments, m_nCurrent);
            break;
        case HINT_RECORD_DELETED:
            items_.select(m_nCurrent);
            break;
        default:
            break;
    }
    const cmtlib::CCommentData& current = m_aComments[static_cast<std::size_t>(m_nCurrent)];
    frame_.m_strComponent =
        current.m_nParent >= 0 ? m_aComments[static_cast<std::size_t>(current.m_nParent)].m_strTitle : std::string();
    frame_.m_curRecord = current;
    frame_.m_nCurRecordIndex = m_nCurrent;
    frame_.NotifyForm();
    if (frame_.m_pToolBar != nullptr) frame_.m_pToolBar->refresh();
}

// The tree's own selection decides where the record goes, and without one nothing is added. The
// index returned by the add becomes current before onUpdate makes the item for it.
void CUpgCmtTV::addRecord(bool component) {
    m_nCurrent = items_.selected();
    if (m_nCurrent < 0) return;
    m_nCurrent = component ? cmtlib::addNewComponent(m_aComments, m_nCurrent, m_nNextComponent)
                           : cmtlib::addNewComment(m_aComments, m_nCurrent, m_nNextComment);
    onUpdate(nullptr, component ? HINT_COMPONENT_ADDED : HINT_COMMENT_ADDED);
}

// Item and record are removed one after the other with the same index, and both must be gone
// before onUpdate selects again, or item numbers and record numbers would differ by one.
void CUpgCmtTV::deleteSelected() {
    const int d = items_.selected();
    if (d < 0) return;
    m_nCurrent = d;
    items_.removeItem(d);
    RemoveRecord();
}

void CUpgCmtTV::RemoveRecord() {
    cmtlib::removeRecord(m_aComments, m_nCurrent);
    // The record before the deleted one becomes current: after deleting record 5 it is record 4.
    // Components and comments come behind their main category, so there is one to step back to.
    --m_nCurrent;
    onUpdate(nullptr, HINT_RECORD_DELETED);
}

// A refusal beeps and a mismatch is silent; both return 0 and leave m_nCurrent alone. A match adds
// nothing and just makes the target current.
int CUpgCmtTV::InsertRecord(const cmtlib::CCommentData& record, int target) {
    switch (cmtlib::dropRecord(m_aComments, record, target)) {
        case cmtlib::DropOutcome::Refused:
            ui::Dialog::beep();
            return 0;
        case cmtlib::DropOutcome::Mismatch:
            return 0;
        case cmtlib::DropOutcome::Matched:
            m_nCurrent = target;
            items_.select(target);
            onUpdate(nullptr, HINT_SELECTION_CHANGED);
            return 1;
        case cmtlib::DropOutcome::Inserted:
            // The new record stands directly behind its target, so a drop on record 3 makes record
            // 4 current.
            m_nCurrent = target + 1;
            onUpdate(nullptr, HINT_RECORD_DROPPED);
            return 1;
    }
    return 0;
}

// "Add All" starts from the component at a main category; from its first
// comment at the component of its title (the selected one, else the first
// of the list), else at the selected component's main category; nothing
// is added at a comment.
void CUpgCmtTV::AddFromLibrary() {
    CAddCmtDlg dialog(this);
    const int result = dialog.runModal();
    if (result == kAddOne) {
        InsertRecord(g_PickedComment, m_nCurrent);
        return;
    }
    if (result != kAddAll || g_PickedComments.empty()) return;
    // This reference points into the list, so it may be read only until the first InsertRecord
    // below, which can move the records.
    const cmtlib::CCommentData& current = m_aComments[static_cast<std::size_t>(m_nCurrent)];
    const std::string& component = g_PickedComments.front().m_strTitle;
    std::size_t start = 0;
    if (current.m_nLevel == cmtlib::kComment) return;
    if (current.m_nLevel == cmtlib::kComponent) {
        start = 1;
        if (!cmtlib::sameTitle(current.m_strTitle, component)) {
            int found = -1;
            // The search covers the whole list and stops at the first hit, so the component found
            // may belong to another main category than the selected one.
            for (int i = 0; i < count() && found < 0; ++i)
                if (m_aComments[static_cast<std::size_t>(i)].m_nLevel == cmtlib::kComponent &&
                    cmtlib::sameTitle(m_aComments[static_cast<std::size_t>(i)].m_strTitle, component))
                    found = i;
            if (found >= 0) {
                m_nCurrent = found;
            } else {
                m_nCurrent = current.m_nParent;
                // The component is not in the list yet, so it has to be inserted itself, ahead of
                // its comments.
                start = 0;
            }
        }
    }
    const cmtlib::CommentList picked = g_PickedComments;
    // Each record taken becomes current and so is the target of the next, which keeps the picked
    // order. If three picks are all inserted starting at main category 2, they become records 3, 4
    // and 5. A pick that is not taken leaves the target where it was.
    for (std::size_t k = start; k < picked.size(); ++k) InsertRecord(picked[k], m_nCurrent);
}

// Climbs the parent links until a main category is reached. For comment 7 under component 5 under
// main category 2 it returns the title of record 2; a record of -1 gives an empty title.
std::string CUpgCmtTV::categoryOf(int record) const {
    while (record >= 0 && m_aComments[static_cast<std::size_t>(record)].m_nLevel > cmtlib::kMainCategory)
        record = m_aComments[static_cast<std::size_t>(record)].m_nParent;
    return record >= 0 ? m_aComments[static_cast<std::size_t>(record)].m_strTitle : std::string();
}

// The current comment alone under its component's title, or the current
// component under its main category's title followed by its comments.
void CUpgCmtTV::AddToLibrary() {
    m_bLibraryOpen = false;
    CRLBDoc library(1);
    if (!readLibrary(library, values().CommentLibraryPath)) return;
    m_bLibraryOpen = true;
    const int first = m_nCurrent;
    const cmtlib::CCommentData& record = m_aComments[static_cast<std::size_t>(first)];
    // A main category has no parent whose title could be passed on, so it is turned away before
    // m_nParent is used as an index.
    if (record.m_nLevel <= cmtlib::kMainCategory) {
        ui::Dialog::beep();
        return;
    }
    const std::string category = categoryOf(first);
    int insertion = 0;
    bool accepted = library.AddToLibrary(record, m_aComments[static_cast<std::size_t>(record.m_nParent)].m_strTitle,
                                         category, insertion);
    // Relies on a component's comments following it without a gap: with component 3 and comments 4
    // and 5, the loop ends at record 6, which has another parent. For a comment it ends at once,
    // as no record has a comment for its parent. The first refusal stops it too.
    for (int i = first + 1; accepted && i < count() && m_aComments[static_cast<std::size_t>(i)].m_nParent == first; ++i)
        accepted = library.AddToLibrary(m_aComments[static_cast<std::size_t>(i)], record.m_strTitle, category, insertion);
    library.onSaveDocument(values().CommentLibraryPath);
    library.CloseNoWindow();
}

// ---------------------------------------------------------------- the forms

CCmtFrmV1::CCmtFrmV1(ui::Document& document, CUpgCmtW& frame)
    : ui::FormView(document, std::make_unique<CommentFormDialog>(kUpgradeCommentsForm, shell::dialogSlot("CCmtFrmV1"))),
      frame_(frame), m_pLibrary(std::make_unique<CRLBDoc>(1)) {
    readLibrary(*m_pLibrary, values().CommentLibraryPath);
    m_strLibraryName = values().CommentLibraryPath.string();
    ui::Dialog& f = form();
    // Both edits write the same field, the title of the current record, and the tree item is
    // renamed with each change.
    for (const int id : {kComponentEdit, kTitleEdit})
        f.on(ui::ControlEvent::TextChange, id, [this, id] {
            // While showValues fills the controls, their change events must not be taken for
            // typing, or values still being loaded would be written to the record.
            if (loading_) return;
            frame_.m_curRecord.m_strTitle = storedText(form().controlText(id).toStdString());
            frame_.NotifyTree();
        });
    for (const int id : {kCommentEdit, kCostEdit}) {
        f.on(ui::ControlEvent::TextChange, id, [this] { storeValues(false); });
        f.on(ui::ControlEvent::FocusLoss, id, [this] { storeValues(true); });
    }
    f.on(ui::ControlEvent::Click, kChangeLibrary, [this] { ChangeLibrary(); });
}

// The form starts empty, and the path is shown only if the library could be read.
void CCmtFrmV1::onInitialUpdate() {
    formValues() = {};
    CommentFormValues::enableFor(form(), 0);
    m_bLibraryOpen = readLibrary(*m_pLibrary, values().CommentLibraryPath);
    if (m_bLibraryOpen) form().setControlText(kLibraryPath, QString::fromStdString(values().CommentLibraryPath.string()));
    showValues();
}

// The values are taken from the frame's copy, not from the tree's list, so the tree must refill
// the copy before it calls NotifyForm.
void CCmtFrmV1::onUpdate(ui::View*, int hint) {
    if (hint == 0) return;
    const cmtlib::CCommentData& r = frame_.m_curRecord;
    formValues() = CommentFormValues::of(r, frame_.m_strComponent);
    CommentFormValues::enableFor(form(), r.m_nLevel);
    showValues();
}

void CCmtFrmV1::showValues() {
    loading_ = true;
    form().updateData(false);
    loading_ = false;
}

// Typing stores a valid value at once; leaving the edit also says why a
// value is refused. A refused value leaves the record as it was.
void CCmtFrmV1::storeValues(bool tell) {
    // Comment text and cost belong to comments alone; for a category or a component nothing is
    // stored.
    if (loading_ || frame_.m_curRecord.m_nLevel != cmtlib::kComment) return;
    bool valid = false;
    if (tell) {
        valid = form().updateData(true);
    } else {
        // Text that is no number, an empty edit included, leaves valid false, so a half-typed cost
        // changes neither the form values nor the record.
        const float cost = form().controlText(kCostEdit).trimmed().toFloat(&valid);
        valid = valid && cost >= 0 && cost <= kHighestCost;
        if (valid) {
            formValues().m_fCost = cost;
            formValues().m_strComment = form().controlText(kCommentEdit).toStdString();
        }
    }
    if (!valid) return;
    frame_.m_curRecord.m_strComment = storedText(formValues().m_strComment);
    frame_.m_curRecord.m_fCost = formValues().m_fCost;
    frame_.NotifyTree();
}

void CCmtFrmV1::ChangeLibrary() {
    const std::optional<std::filesystem::path> path = askAnotherCommentLibrary();
    if (!path) return;
    m_bLibraryOpen = readLibrary(*m_pLibrary, *path);
    if (!m_bLibraryOpen) return;
    // The program's path changes only after the new library has been read. AddToLibrary uses the
    // same setting, so comments filed later go to this library.
    values().CommentLibraryPath = *path;
    m_strLibraryName = path->filename().string();
    form().setControlText(kLibraryPath, QString::fromStdString(path->string()));
}

CPAYBKFmV::CPAYBKFmV(ui::Document& document)
    : ui::FormView(document, std::make_unique<ui::Dialog>(kPaybackForm, shell::dialogSlot("CPAYBKFmV"))) {}

// ---------------------------------------------------------------- the frame

CUpgCmtW::CUpgCmtW() : ui::ChildFrame(upgradeCommentsDocument()) {
    updateWith(ui::kCommandNewWindow, [](ui::CommandState& s) { s.enabled = false; });
}

CUpgCmtW::~CUpgCmtW() = default;

// The views are made before the toolbar and the layout, and updates may run while some panes do
// not exist yet; the null checks in NotifyForm, NotifyTree and the tree's onUpdate allow for that.
bool CUpgCmtW::CreateWnd(QWidget* mainFrame) {
    auto* main = dynamic_cast<ui::MainFrame*>(mainFrame);
    if (main == nullptr) return false;
    ui::Document& document = upgradeCommentsDocument();
    m_pTreeView = new CUpgCmtTV(document, *this);
    m_pFormView = new CCmtFrmV1(document, *this);
    m_pPaybackView = new CPAYBKFmV(document);
    if (!m_pFormView->created() || !m_pPaybackView->created()) return false;
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Toolbar commands are offered to the tree, the document and the frame, given in that order.
    m_pToolBar = new CommentToolbar(body, [this, &document] { return ui::CommandRoute{m_pTreeView, &document, this}; });
    auto* splitter = new QSplitter(Qt::Horizontal);
    auto* right = new QSplitter(Qt::Vertical);
    m_pTreeView->resize(kTreeSize);
    m_pFormView->resize(kFormSize);
    m_pPaybackView->resize(kPaybackSize);
    right->addWidget(m_pFormView);
    right->addWidget(m_pPaybackView);
    splitter->addWidget(m_pTreeView);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);  // the form takes what the window gains
    right->setSizes({kFormSize.height(), kPaybackSize.height()});
    layout->addWidget(m_pToolBar);
    layout->addWidget(splitter);
    setWidget(body);
    // Each pane's first update, in the order tree, form, payback.
    m_pTreeView->onInitialUpdate();
    m_pFormView->onInitialUpdate();
    m_pPaybackView->onInitialUpdate();
    m_pToolBar->refresh();
    setWindowTitle(ui::loadText(kEditCommentsCaption));
    setWindowIcon(QIcon(ui::resourcePixmap(kUpgradeCommentsIcon)));
    QMdiArea* area = main->mdiArea();
    // The window joins the area before it is placed, since a child's geometry counts from its
    // parent. With a client area of 1024 by 768 at 0,0 the corners are 250,0 and 1018,715, which
    // makes 769 by 716.
    area->addSubWindow(this);
    const QRect client = area->contentsRect();
    setGeometry(QRect(QPoint(client.left() + kLeftMargin, client.top()),
                      QPoint(client.right() - kRightMargin, client.bottom() - kBottomMargin)));
    return true;
}

void CUpgCmtW::closeEvent(QCloseEvent* event) {
    // The base class goes first because it may refuse to close; the global pointer is cleared only
    // for an accepted event, and only if it still names this window.
    ui::ChildFrame::closeEvent(event);
    if (event->isAccepted() && g_pUpgCmtWnd == this) g_pUpgCmtWnd = nullptr;
}

void CUpgCmtW::NotifyForm() {
    if (m_pFormView != nullptr) m_pFormView->onUpdate(nullptr, HINT_FORM_RELOAD);
}

void CUpgCmtW::NotifyTree() {
    if (m_pTreeView != nullptr) m_pTreeView->onUpdate(nullptr, HINT_RECORD_EDITED);
}

// There is one window at a time: an existing one is restored and brought to the front. A new one
// is entered in the global pointer only after CreateWnd has succeeded, so a failed window is never
// found there.
void EditComments() {
    if (g_pUpgCmtWnd) {
        g_pUpgCmtWnd->showNormal();
        g_pUpgCmtWnd->raise();
        return;
    }
    auto* window = new CUpgCmtW;
    if (!window->CreateWnd(COVTWINApp::instance().frame())) {
        delete window;
        return;
    }
    g_pUpgCmtWnd = window;
    window->show();
}

}  // namespace ovt::lumiva
