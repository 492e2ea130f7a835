/*
 * Puts the structure library behind document windows and also serves lookups without one. In a
 * window, a record command runs a LibraryEditor action, which reaches the views through the
 * callbacks of windowSeam; afterwards library_.Modified is copied into the framework's modified
 * flag. Opening, saving and changing units can leave a refused value in library_.Refusal, which is
 * turned into a box here. A lookup document gets no callbacks or commands, shows no box of its own
 * when an open fails and refuses to save; TransferRecord takes one record out of the library.
 */
#include "app/lumiva/library_document.h"

#include <QApplication>

#include "app/lumiva/document_templates.h"
#include "app/lumiva/library_editor/library_form.h"
#include "app/lumiva/library_editor/save_library_dlg.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/weather/assign_weather_dlg.h"
#include "platform/cp1252.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/ui/dialog.h"
#include "platform/ui/document.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/language.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {
namespace {

constexpr int32_t kNewLocationString = 1647;

std::string windowsText(const QString& text) { return platform::utf8ToCp1252(text.toStdString()).bytes; }

CLIBView* firstView(const ui::Document& document) {
    // Null when there is no view or the first one is of another type; the caller has to test for
    // it.
    return document.views().empty() ? nullptr : dynamic_cast<CLIBView*>(document.views().front());
}

// Where a refused value stands and why, in the text of `outOfRange` or
// `notANumber` with `subject` as "%1".
QString refusalText(int32_t outOfRange, int32_t notANumber, const QString& subject,
                    const structlib::ReadRefusal& refusal) {
    const structlib::RecordFault& f = refusal.fault;
    // Record 0 stands for the library header; any other number is put into the record text.
    const QString place = refusal.record == 0 ? ui::loadText(kLibraryHeaderPlace)
                                              : ui::loadText(kLibraryRecordPlace).arg(refusal.record);
    const auto shown = [](const std::string& s) { return QString::fromStdString(s); };
    // The values go in through one arg call, which replaces all the markers in a single pass, so a
    // path that contains "%3" is not filled in again. A value that is no number has no range to
    // show, so that text takes only "%1" to "%4".
    return f.kind == structlib::RecordFault::Kind::NotANumber
               ? ui::loadText(notANumber).arg(subject, place, shown(f.member), shown(f.value))
               : ui::loadText(outOfRange).arg(subject, place, shown(f.member), shown(f.value), shown(f.low), shown(f.high));
}

void showBox(const QString& text) { ui::showFrameworkMessage(text, platform::kButtonsOk | ui::kIconExclamation); }

// The box of a library that cannot be opened, naming the file and, when a
// value was refused, where it stands.
void showUnreadable(const std::filesystem::path& path, const std::optional<structlib::ReadRefusal>& refusal) {
    const QString file = QString::fromStdString(path.string());
    showBox(refusal ? refusalText(kLibraryValueOutOfRange, kLibraryValueNotANumber, file, *refusal)
                    : ui::loadText(kStructureLibraryUnreadable).arg(file));
}

}  // namespace

structlib::LibraryMessages libraryMessages() {
    QString question = ui::loadText(kLookupConversionQuestion);
    question.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    // The three texts are told apart by position alone, so keep the order name, question, fixed
    // text.
    return {windowsText(QApplication::applicationName()), windowsText(question), windowsText(ui::loadText(kLibraryFixedString))};
}

// library_ is declared before editor_ in the class and so is constructed first; editor_ is built
// from it, and swapping the two declarations would hand it an unconstructed library.
CLIBDoc::CLIBDoc() : editor_(library_, libraryMessages(), windowSeam()) {
    library_.NewLocationKey = windowsText(ui::loadText(kNewLocationString));
    addCommands();
}

CLIBDoc::CLIBDoc(int32_t lookup) : library_(lookup), editor_(library_, libraryMessages()) {}

// The window's side of the commands: the first view takes and shows the
// record (a windowed document without a view commits nothing).
structlib::LibraryEditorSeam CLIBDoc::windowSeam() {
    // The views are looked up inside the callbacks at each call, since none can be attached while
    // the constructor runs this.
    return {[this](structlib::CLibRecord& out) {
                CLIBView* view = firstView(*this);
                return view != nullptr && view->SaveRecord(out) != 0;
            },
            [this] {
                for (ui::View* view : views())
                    if (auto* library = dynamic_cast<CLIBView*>(view)) library->LoadRecord();
            },
            [] { ui::Dialog::beep(); }, [] { return CSaveLibDlg().runModal() == ui::kIdOk; },
            [] { return COVTWINApp::instance().UpdateStdLibraryMirror(); }};
}

void CLIBDoc::addCommands() {
    auto command = [this](int id, void (structlib::LibraryEditor::*action)()) {
        // The action works on library_, so the framework's flag has to be brought up to date after
        // each one, moves between records included.
        handle(id, [this, action] {
            (editor_.*action)();
            setModified(library_.Modified);
        });
    };
    command(kAddRecord, &structlib::LibraryEditor::AddRecord);
    command(kCopyRecord, &structlib::LibraryEditor::CopyRecord);
    command(kDeleteRecord, &structlib::LibraryEditor::DeleteRecord);
    command(kFirstRecord, &structlib::LibraryEditor::FirstRecord);
    command(kPreviousRecord, &structlib::LibraryEditor::PreviousRecord);
    command(kNextRecord, &structlib::LibraryEditor::NextRecord);
    command(kLastRecord, &structlib::LibraryEditor::LastRecord);
    command(kFixLibrary, &structlib::LibraryEditor::OnFixLibrary);
    for (int id : {int(kFirstRecord), int(kPreviousRecord)})
        updateWith(id, [this](ui::CommandState& s) { s.enabled = editor_.canGoBack(); });
    for (int id : {int(kNextRecord), int(kLastRecord)})
        updateWith(id, [this](ui::CommandState& s) { s.enabled = editor_.canGoForward(); });
    handle(kAssignWeather, [this] { OnAssignWeather(); });
    for (int id : {int(kAddRecord), int(kCopyRecord), int(kDeleteRecord), int(kFixLibrary), int(kAssignWeather)})
        updateWith(id, [](ui::CommandState& s) { s.enabled = true; });
    // Select Default Library waits while a library window is active.
    updateWith(kSelectDefaultLibraryCommand, [](ui::CommandState& s) { s.enabled = false; });
    handle(ui::kCommandSave, [this] { save(); });
    handle(ui::kCommandSaveAs, [this] { OnFileSaveAs(); });
}

void CLIBDoc::OnAssignWeather() {
    // The edits in the view are committed first, so the zone steps below work on the record as the
    // user sees it; a refused commit ends the command.
    if (CommitWorkingRecord() == 0) return;
    library_.RebuildZoneNames();
    library_.ResetUnknownZoneKeys();
    CAssignWthDlg dialog;
    dialog.SetDocument(this);
    if (dialog.runModal() != ui::kIdOk) return;
    library_.Modified = true;
    // saveModified asks on RecordChanged or Converted, not on Modified; without this line the
    // assigned zones could be lost at a close without a question.
    library_.RecordChanged = 1;
    setModified(true);
}

bool CLIBDoc::onNewDocument() {
    if (!ui::Document::onNewDocument()) return false;
    library_.OnNewDocument();
    setModified(library_.Modified);
    return true;
}

// A library opened in a window says why it cannot be opened; a lookup's
// caller gives its own message.
bool CLIBDoc::onOpenDocument(const std::filesystem::path& path) {
    const bool windowed = library_.NoWindow == 0;
    // fileOpensForReading shows its own message, so no second box follows; a lookup skips the test
    // and goes straight to the read.
    if (windowed && !ui::fileOpensForReading(path)) return false;
    library_.Records.clear();
    if (!library_.OnOpenDocument(path, libraryMessages())) {
        if (windowed) showUnreadable(path, library_.Refusal);
        return false;
    }
    setModified(library_.Modified);
    if (path.has_parent_path()) COVTWINApp::instance().values().LibraryFolder = path.parent_path();
    return true;
}

// The guarded save; a lookup never saves.
bool CLIBDoc::onSaveDocument(const std::filesystem::path& path) {
    if (library_.NoWindow != 0) return false;
    ProgramValues& values = COVTWINApp::instance().values();
    // Cleared first, so a refusal left from an earlier open, save or units change is not shown for
    // this save.
    library_.Refusal.reset();
    const bool saved = editor_.OnSaveDocument(path, values.StdLibraryName);
    // Copied on failure too: the library tells whether changes are still pending.
    setModified(library_.Modified);
    if (!saved && library_.Refusal) {
        showBox(refusalText(kLibraryNotSavedOutOfRange, kLibraryNotSavedNotANumber,
                            QString::fromStdString(path.string()), *library_.Refusal));
    }
    if (saved && path.has_parent_path()) values.LibraryFolder = path.parent_path();
    return saved;
}

bool CLIBDoc::OnUnitsChanged(int32_t previous) {
    library_.Refusal.reset();
    if (editor_.OnUnitsChanged(previous)) return true;
    if (library_.Refusal)
        showBox(refusalText(kUnitsNotChangedOutOfRange, kUnitsNotChangedNotANumber, title(), *library_.Refusal));
    return false;
}

// The frame closes with its document, which sends it no close of its own.
void CLIBDoc::onCloseDocument() { keepHouseFramePlacement(*this); }

bool CLIBDoc::save() { return path().empty() ? OnFileSaveAs() : onSaveDocument(path()); }

bool CLIBDoc::OnFileSaveAs() {
    const std::optional<std::filesystem::path> asked = COVTWINApp::instance().askLibraryFile(false, title());
    if (!asked || asked->empty()) return false;
    // Resolved before the extension test, so the test sees the name that will be written.
    const std::filesystem::path chosen = platform::resolveNativeForWriting(*asked);
    if (const int32_t refusal = structlib::refusedExtensionMessage(chosen); refusal != 0) {
        structlib::showRefusal(libraryMessages(), refusal, chosen);
        return false;
    }
    if (!onSaveDocument(chosen)) return false;
    setPath(chosen);
    // The title drops the folder and the last extension: "lib/north.slb" becomes "north".
    setTitle(QString::fromStdString(chosen.stem().string()));
    COVTWINApp::instance().addToRecentFileList(chosen.string());
    return true;
}

// Asked only when records changed or the library was converted; a failed
// commit cancels the close.
bool CLIBDoc::saveModified() {
    if (library_.NoWindow != 0) return true;
    // Commits before the flags are read, because an edit still in the view may not have reached
    // RecordChanged yet.
    if (editor_.CommitWorkingRecord() == 0) return false;
    setModified(library_.Modified);
    if (library_.RecordChanged == 0 && library_.Converted == 0) return true;
    QString question = ui::loadText(ui::kSaveChangesQuestion);
    question.replace(QStringLiteral("%1"), title());
    switch (ui::showFrameworkMessage(question, platform::kButtonsYesNoCancel)) {
        // A cancelled or failed save gives false, which cancels the close as well.
        case platform::kButtonYes: return save();
        case platform::kButtonNo: return true;
        default: return false;
    }
}

int32_t CLIBDoc::TransferRecord(const std::string& location, int32_t year) {
    structlib::AppliedRecord applied;
    const int32_t transferred = structlib::TransferRecord(library_, location, year, libraryMessages(), applied);
    // Only 1 means a record was copied; other answers are passed on and leave the applied key and
    // year in the program's values as they were.
    if (transferred == 1) {
        ProgramValues& values = COVTWINApp::instance().values();
        values.AppliedRecordKey = applied.AppliedRecordKey;
        values.AppliedRecordYear = applied.AppliedRecordYear;
    }
    return transferred;
}

}  // namespace ovt::lumiva
