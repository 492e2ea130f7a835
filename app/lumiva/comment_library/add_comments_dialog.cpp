/*
 * Lets the user narrow a comment library down to one comment and hands copies of the picked
 * records to the caller through two globals. Each list has an index vector beside it that turns a
 * row into a record number of the library. A choice refills the lists below it and ends in show(),
 * which puts one record's text and cost into the edits, so the vectors must be rebuilt whenever a
 * list or the library changes.
 */
#include "app/lumiva/comment_library/add_comments_dialog.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "app/lumiva/comment_library/comment_record_form.h"
#include "app/lumiva/lumiva_app.h"
#include "app/shell/language_switch.h"
#include "platform/ui/data_exchange.h"

namespace ovt::lumiva {

cmtlib::CCommentData g_PickedComment;
cmtlib::CommentList g_PickedComments;

namespace {

ProgramValues& values() { return COVTWINApp::instance().values(); }

// Fills a list with the titles of the records; the first is selected.
void fillList(QComboBox* box, const cmtlib::CommentList& list, const std::vector<int>& records) {
    if (box == nullptr) return;
    // Refilling must not set off the selection handlers halfway, while the lists below still hold
    // old rows; the callers go on to the next level themselves.
    const QSignalBlocker quiet(box);
    box->clear();
    for (const int r : records) box->addItem(QString::fromStdString(shownText(list[static_cast<std::size_t>(r)].m_strTitle)));
    if (!records.empty()) box->setCurrentIndex(0);
}

}  // namespace

CAddCmtDlg::CAddCmtDlg(QWidget* parent)
    : ui::Dialog(kAddCommentsTemplate, shell::dialogSlot("CAddCmtDlg"), parent), m_pLibrary(std::make_unique<CRLBDoc>(1)) {
    // Reading here lets libraryOpen() answer before the dialog is run; onInitDialog reads the
    // library again when it opens.
    if (readLibrary(values().CommentLibraryPath)) m_bLibraryOpen = true;
    else showCommentMessage(kCommentLibraryNotOpened);
    m_strLibraryName = values().CommentLibraryPath.string();
    on(ui::ControlEvent::SelectionChange, kCategoryList, [this] { chooseCategory(); });
    on(ui::ControlEvent::SelectionChange, kComponentList, [this] { chooseComponent(); });
    on(ui::ControlEvent::SelectionChange, kTitleList, [this] { chooseTitle(); });
    on(ui::ControlEvent::Click, kAddOne, [this] { AddOne(); });
    on(ui::ControlEvent::Click, kAddAll, [this] { AddAll(); });
    on(ui::ControlEvent::Click, kChangeLibrary, [this] { Change(); });
}

bool CAddCmtDlg::readLibrary(const std::filesystem::path& path) { return m_pLibrary->onOpenDocument(path); }

void CAddCmtDlg::doDataExchange(ui::DataExchange& dx) {
    ui::exchangeText(dx, kCostEdit, m_fCost);
    ui::exchangeText(dx, kCommentEdit, m_strComment);
}

bool CAddCmtDlg::onInitDialog() {
    m_bLibraryOpen = readLibrary(values().CommentLibraryPath);
    if (!m_bLibraryOpen) {
        showCommentMessage(kCommentLibraryNotOpened);
        emptyLists();
        return true;
    }
    m_strLibraryName = values().CommentLibraryPath.string();
    setControlText(kLibraryPath, QString::fromStdString(m_strLibraryName));
    FillLists();
    return true;
}

void CAddCmtDlg::emptyLists() {
    // An empty record list only clears a box, so the empty comment list passed with it is never
    // indexed.
    for (const int id : {kCategoryList, kComponentList, kTitleList}) fillList(controlAs<QComboBox>(id), {}, {});
    m_anCategoryIndex.clear();
    m_anComponentIndex.clear();
    m_anTitleIndex.clear();
    m_strComment.clear();
    m_fCost = 0;
    updateData(false);
}

void CAddCmtDlg::FillLists() {
    const cmtlib::CommentList& list = m_pLibrary->comments();
    m_anCategoryIndex = cmtlib::mainCategories(list);
    fillList(controlAs<QComboBox>(kCategoryList), list, m_anCategoryIndex);
    chooseCategory();
}

// Turns the selected row into its record number: with indexes {0, 4, 9}, row 1 gives record 4. A
// missing box, no selection or a row beyond the vector gives -1, which the callers treat as
// nothing chosen.
int CAddCmtDlg::chosen(int id, const std::vector<int>& indexes) const {
    const auto* box = controlAs<QComboBox>(id);
    const int at = box == nullptr ? -1 : box->currentIndex();
    return at >= 0 && at < static_cast<int>(indexes.size()) ? indexes[static_cast<std::size_t>(at)] : -1;
}

// A main category without components shows its own text and cost, and no title.
void CAddCmtDlg::chooseCategory() {
    const cmtlib::CommentList& list = m_pLibrary->comments();
    const int m = chosen(kCategoryList, m_anCategoryIndex);
    m_anComponentIndex = m < 0 ? std::vector<int>{} : cmtlib::componentsOf(list, m);
    fillList(controlAs<QComboBox>(kComponentList), list, m_anComponentIndex);
    if (m_anComponentIndex.empty()) {
        m_anTitleIndex.clear();
        fillList(controlAs<QComboBox>(kTitleList), list, m_anTitleIndex);
        // With no category either, m is -1 and show() clears the text and cost.
        show(m);
        return;
    }
    chooseComponent();
}

void CAddCmtDlg::chooseComponent() {
    const cmtlib::CommentList& list = m_pLibrary->comments();
    const int k = chosen(kComponentList, m_anComponentIndex);
    m_anTitleIndex = k < 0 ? std::vector<int>{} : cmtlib::commentsOf(list, k);
    fillList(controlAs<QComboBox>(kTitleList), list, m_anTitleIndex);
    // fillList has selected the first title without a signal, so its record is shown here. A
    // component without titles shows its own record.
    show(m_anTitleIndex.empty() ? k : m_anTitleIndex.front());
}

void CAddCmtDlg::chooseTitle() { show(chosen(kTitleList, m_anTitleIndex)); }

void CAddCmtDlg::show(int record) {
    const cmtlib::CommentList& list = m_pLibrary->comments();
    if (record >= 0 && record < static_cast<int>(list.size())) {
        m_strComment = shownText(list[static_cast<std::size_t>(record)].m_strComment);
        m_fCost = list[static_cast<std::size_t>(record)].m_fCost;
    } else {
        m_strComment.clear();
        m_fCost = 0;
    }
    updateData(false);
}

void CAddCmtDlg::AddOne() {
    // Needs a title: a category or component shown on its own cannot be added this way and only
    // beeps.
    const int t = chosen(kTitleList, m_anTitleIndex);
    if (t < 0) {
        beep();
        return;
    }
    // Copied, so the pick outlives the library this dialog owns. The button's id becomes the
    // dialog's result and tells the caller which global to read.
    g_PickedComment = m_pLibrary->comments()[static_cast<std::size_t>(t)];
    endDialog(kAddOne);
}

void CAddCmtDlg::AddAll() {
    // Cleared before the check, so after a refused attempt the list is empty instead of holding an
    // earlier pick.
    g_PickedComments.clear();
    const int k = chosen(kComponentList, m_anComponentIndex);
    if (k < 0) {
        beep();
        return;
    }
    g_PickedComments = cmtlib::componentWithComments(m_pLibrary->comments(), k);
    // Relies on the list starting with the component itself; front() needs at least one record.
    g_PickedComment = g_PickedComments.front();
    endDialog(kAddAll);
}

void CAddCmtDlg::Change() {
    const std::optional<std::filesystem::path> path = askAnotherCommentLibrary();
    if (!path) return;
    // A library that cannot be read empties the lists, since their record numbers no longer match
    // a known library. The program's library path stays on the previous one.
    if (!readLibrary(*path)) {
        showCommentMessage(kCommentLibraryNotOpened);
        m_bLibraryOpen = false;
        emptyLists();
        return;
    }
    values().CommentLibraryPath = *path;
    m_bLibraryOpen = true;
    m_strLibraryName = path->filename().string();
    setControlText(kLibraryPath, QString::fromStdString(path->string()));
    FillLists();
}

}  // namespace ovt::lumiva
