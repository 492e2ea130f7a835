/*
 * Carries the comment library between disk, its in-memory list of records and the views. Opening
 * and saving go through library_, and a success clears the modified flag. Save As vets and
 * completes the chosen name, writes the file, and only then takes over the new path and title.
 * Adding and deleting work on the library's current record, so callers set current() first; the
 * change then reaches the views as a hint.
 */
#include "app/lumiva/comment_library/comment_library_document.h"

#include "app/lumiva/document_templates.h"
#include "app/lumiva/lumiva_app.h"
#include "app/shell/core_message_box.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/language.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {
namespace {

ProgramValues& values() { return COVTWINApp::instance().values(); }

// Takes the last four characters, not the real extension: "a.clb" gives ".CLB", while "a.clbx"
// gives "CLBX" and matches no known kind.
QString upperExtension(const std::filesystem::path& path) {
    return QString::fromStdString(path.string()).right(4).toUpper();
}

// The core's message for a file of another kind, by its extension; 0 for none.
int32_t otherKindMessage(const std::filesystem::path& path) {
    const QString extension = upperExtension(path);
    if (extension == QStringLiteral(".HDF")) return kNotHouse;
    if (extension == QStringLiteral(".SLB")) return kNotStructureLibrary;
    if (extension == QStringLiteral(".CST")) return kNotFuelCosts;
    if (extension == QStringLiteral(".WTH")) return kNotWeather;
    return 0;
}

}  // namespace

void showCommentMessage(int32_t id) { ui::showFrameworkMessage(ui::loadText(id), platform::kButtonsOk); }

std::optional<std::filesystem::path> askCommentFile(bool open, int32_t filterString) {
    return COVTWINApp::instance().askCommentFile(open, ui::loadText(filterString));
}

bool isCommentLibraryName(const std::filesystem::path& path) { return upperExtension(path) == QStringLiteral(".CLB"); }

std::optional<std::filesystem::path> askAnotherCommentLibrary() {
    const std::optional<std::filesystem::path> path = askCommentFile(true, kChangeLibraryFilter);
    if (!path || path->empty()) return std::nullopt;
    if (!isCommentLibraryName(*path)) {
        showCommentMessage(kOnlyCommentLibraryFiles);
        return std::nullopt;
    }
    // The paths are compared as text. Choosing the present library again gives the same empty
    // result as cancelling, so the caller has nothing to reload.
    const QString current = QString::fromStdString(values().CommentLibraryPath.string());
    if (QString::fromStdString(path->string()).compare(current, Qt::CaseInsensitive) == 0) return std::nullopt;
    return path;
}

CRLBDoc::CRLBDoc() {
    handle(ui::kCommandSaveAs, [this] { OnFileSaveAs(); });
}

// Delegates so that a document without a window has the Save As handler too.
CRLBDoc::CRLBDoc(int noWindow) : CRLBDoc() { m_bNoWindow = noWindow != 0; }

bool CRLBDoc::onNewDocument() {
    if (!ui::Document::onNewDocument()) return false;
    library_.OnNewDocument();
    return true;
}

bool CRLBDoc::onOpenDocument(const std::filesystem::path& path) {
    if (!ui::fileOpensForReading(path)) return false;
    switch (library_.open(path)) {
        case cmtlib::ReadOutcome::Read:
            break;
        case cmtlib::ReadOutcome::UnexpectedFormat:
            ui::showFrameworkMessage(ui::loadText(kUnexpectedFileFormat), platform::kButtonsOk | ui::kIconExclamation);
            return false;
        case cmtlib::ReadOutcome::NotReadable:
            return false;
    }
    setModified(false);
    // A bare file name has no parent path; the folder then keeps its value instead of becoming
    // empty.
    if (path.has_parent_path()) values().CommentFolder = path.parent_path();
    return true;
}

// A failed save leaves the modified flag as it was, so unsaved edits still count as unsaved.
bool CRLBDoc::onSaveDocument(const std::filesystem::path& path) {
    if (!library_.saveTo(path)) {
        QString text = ui::loadText(kSaveFailed);
        text.replace(QStringLiteral("%1"), QString::fromStdString(path.string()));
        ui::showFrameworkMessage(text, platform::kButtonsOk | ui::kIconExclamation);
        return false;
    }
    setModified(false);
    return true;
}

void CRLBDoc::onCloseDocument() { keepHouseFramePlacement(*this); }

void CRLBDoc::OnFileSaveAs() {
    std::optional<std::filesystem::path> chosen = askCommentFile(false, kSaveCommentsFilter);
    if (!chosen || chosen->empty()) return;
    // Checked before anything is written: "plan.hdf" brings up kNotHouse and ends here.
    if (const int32_t message = otherKindMessage(*chosen); message != 0) {
        shell::showCoreMessage(message, QStringLiteral(" ") + QString::fromStdString(chosen->string()));
        return;
    }
    // "north" becomes "north.CLB", but "north.txt" keeps its own extension.
    if (!chosen->has_extension()) *chosen += ".CLB";
    *chosen = platform::resolveNativeForWriting(*chosen);
    // Path, title and recent files change only after the write succeeded, so a failed save leaves
    // the document under its old name.
    if (!onSaveDocument(*chosen)) return;
    setPath(*chosen);
    setTitle(QString::fromStdString(chosen->stem().string()));
    COVTWINApp::instance().addToRecentFileList(chosen->string());
    if (chosen->has_parent_path()) values().CommentFolder = chosen->parent_path();
}

// The argument is ignored. The tree answers the hint by inserting an item for the record at
// current(), so the library must have changed its list before the views are told.
void CRLBDoc::AddComment(int) {
    library_.AddComment();
    setModified();
    updateAllViews(nullptr, HINT_COMMENT_ADDED);
}

void CRLBDoc::AddComponent(int) {
    library_.AddComponent();
    setModified();
    updateAllViews(nullptr, HINT_COMPONENT_ADDED);
}

// The hint makes the tree select current() and nothing more, so the caller must have removed the
// tree's item beforehand, as CRLBTrVw::deleteSelected does.
void CRLBDoc::DeleteRecord(int) {
    library_.DeleteRecord();
    setModified();
    updateAllViews(nullptr, HINT_RECORD_DELETED);
}

}  // namespace ovt::lumiva
