/*
 * Moves houses between files and the core's single set of house records. A path is first put in
 * FILNAM.HFILE1, because the core's load and save calls take no path; when the call reports
 * success, the DEVICE flags, HasFile and the modified flag are brought in line. The core reports
 * unsaved edits through DEVICE.CALDON, so raiseModifiedFromCore has to run before isModified is
 * relied on. HouseDocCount decides when a close marks the core as empty; opening, replacing and
 * closing a house adjust it, and the order of those steps matters.
 */
#include "app/lumiva/house_document.h"

#include <QString>

#include "app/lumiva/core_fields.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/document_templates.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/unsaved_file.h"
#include "app/shell/core_message_box.h"
#include "core/include/ovtcore.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/whole_file.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/language.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {
namespace {

constexpr int32_t kSaveAsStructureLibrary = 10188;
constexpr int32_t kSaveAsFuelCostFile = 10190;
constexpr int32_t kSaveAsWeatherFile = 10191;
constexpr int32_t kLibraryNotSelected = 116;
constexpr const char* kTemporaryHouse = "delete_me_tmp.hdf";

constexpr int32_t kConfigWrite = 1;

ProgramValues& values() { return COVTWINApp::instance().values(); }

// The last four characters, upper case.
QString extensionOf(const std::filesystem::path& path) {
    // Takes four characters, not the part after the dot: "walls.slb" gives ".SLB", while "a.house"
    // gives "OUSE", which matches no refused kind.
    return QString::fromStdString(path.string()).right(4).toUpper();
}

// The refusal of a save under another kind of file's extension; true when refused.
bool refusedExtension(const std::filesystem::path& path) {
    const QString ext = extensionOf(path);
    const int32_t message = ext == ".SLB" ? kSaveAsStructureLibrary
                            : ext == ".WTH" ? kSaveAsWeatherFile
                            : ext == ".CST" ? kSaveAsFuelCostFile
                                            : 0;
    if (message != 0) shell::showCoreMessage(message, QStringLiteral(" ") + QString::fromStdString(path.string()));
    return message != 0;
}

int32_t askSaveChanges(const QString& title) {
    QString question = ui::loadText(ui::kSaveChangesQuestion);
    question.replace(QStringLiteral("%1"), title);
    return ui::showFrameworkMessage(question, platform::kButtonsYesNoCancel | ui::kIconExclamation);
}

std::filesystem::path folderOf(const std::filesystem::path& path) { return path.parent_path(); }

}  // namespace

// Returns a separate list, so CloseOtherHouseDocument can close documents while it walks the
// result.
std::vector<COVTWINDoc*> houseDocuments() {
    std::vector<COVTWINDoc*> houses;
    if (ui::DocTemplate* t = COVTWINApp::instance().houseTemplate())
        for (ui::Document* d : t->documents())
            if (auto* house = dynamic_cast<COVTWINDoc*>(d)) houses.push_back(house);
    return houses;
}

COVTWINDoc::COVTWINDoc() {
    handle(ui::kCommandSaveAs, [this] { SaveAsCommand(); });
    const auto whileHouse = [](ui::CommandState& s) { s.enabled = DEVICE.NOHSE == 0; };
    updateWith(ui::kCommandSave, whileHouse);
    updateWith(ui::kCommandSaveAs, whileHouse);
    updateWith(ui::kCommandPrint, [](ui::CommandState& s) { s.enabled = false; });
    updateWith(ui::kCommandPrintPreview, [](ui::CommandState& s) { s.enabled = false; });
    // A house shows in one window only.
    updateWith(ui::kCommandNewWindow, [](ui::CommandState& s) { s.enabled = false; });
    installHouseCommands(*this);
}

COVTWINDoc::~COVTWINDoc() = default;

void COVTWINDoc::noHouse() {
    DEVICE.CALDON = 0;
    DEVICE.NOHSE = 1;
    DEVICE.HSEOPN = 0;
    HasFile = 0;
    HasHouse = 0;
}

// A new house replaces the open one, as opening a file does.
bool COVTWINDoc::onNewDocument() {
    if (!Document::onNewDocument() || !CloseOtherHouseDocument()) return false;
    HasHouse = 0;
    DEVICE.NOHSE = 1;
    DEVICE.CALDON = 0;
    DEVICE.HSEOPN = 0;
    QEM001.QemOpt(63) = 0;
    HasFile = 0;
    setModified(false);
    // Counted only after the older house has closed. With one house open, its close takes the
    // count from 1 to 0 and this line brings it back to 1; a refusal above leaves the count to the
    // house that stays.
    ++values().HouseDocCount;
    FILNAM.FCPTH = FILNAM.FCDFLT;
    DEVICE.IODFLT(16) = 0;
    return true;
}

bool COVTWINDoc::onOpenDocument(const std::filesystem::path& path) {
    ProgramValues& v = values();
    // Counted before the older house closes, unlike in onNewDocument: with one house open the
    // count goes 1, 2, 1, so the older document's onCloseDocument does not reach zero and leaves
    // the core's flags alone.
    ++v.HouseDocCount;
    // A failed open is discarded by the framework without a close: the
    // count goes back here.
    const auto failed = [&](bool toNoHouse) {
        // The refusals of the first check leave the flags alone, because the older house may still
        // be open and the flags then describe it. The failures that pass true come after that
        // house was closed, when its flags would otherwise remain.
        if (toNoHouse) noHouse();
        --v.HouseDocCount;
        return false;
    };
    // Only a regular file is a house (a pipe would hold the open for ever):
    // fileOpensForReading refuses anything else with its message.
    if (!ui::fileOpensForReading(path) || !CloseOtherHouseDocument()) return failed(false);
    if (v.BootOk == 0) return failed(true);
    if (!storePath(FILNAM.HFILE1, path)) return failed(true);
    CoreSeam& core = coreSeam();
    // Starts as a failure, so a core routine that leaves it untouched fails the open.
    int32_t status = -1;
    if (v.ImportMode != 0) {
        int32_t ok = 0;
        core.importHouse(ok);
        if (ok == 0) return failed(false);
        core.quickEntry(QEM_LODCHK, status);
    } else {
        int32_t loaded = 0;
        core.houseFile(HSEHND_LOAD, loaded);
        if (loaded == 0) return failed(true);
        int32_t ignored = -1;
        core.cases(MEMTRAN_SAVBASE, ignored);
        core.quickEntry(QEM_LODCHK, status);
    }
    if (status != 0) return failed(true);
    FILNAM.LSTHSE = FILNAM.HFILE1;
    HasHouse = 1;
    setModified(false);
    DEVICE.CALDON = 0;
    DEVICE.NOHSE = 0;
    DEVICE.HSEOPN = 1;
    HasFile = 1;
    if (path.has_parent_path()) {
        v.HouseFolder = folderOf(path);
        DEVICE.IODFLT(14) = 1;
    }
    if (const std::filesystem::path folder = storedFolder(FILNAM.FCPTH.view()); !folder.empty())
        v.FuelCostFolder = folder;
    if (const std::filesystem::path folder = storedFolder(FILNAM.WTHPTH.view()); !folder.empty())
        v.WeatherFolder = folder;
    return true;
}

bool COVTWINDoc::CloseOtherHouseDocument() {
    if (values().HouseDocCount <= 0) return true;
    for (COVTWINDoc* older : houseDocuments()) {
        if (older == this) continue;
        // Edits made in the core show in CALDON; without this step isModified could miss them and
        // the older house would close without a question.
        older->raiseModifiedFromCore();
        if (older->isModified()) {
            switch (askSaveChanges(older->title())) {
                case platform::kButtonYes:
                    // A house without a file asks for a name. A cancelled or failed save returns
                    // false and the older house stays open; No goes on to the close and drops the
                    // edits.
                    if (!(older->HasFile ? older->onSaveDocument(older->path()) : older->SaveHouseAs())) return false;
                    break;
                case platform::kButtonNo: break;
                default: return false;
            }
        }
        older->docTemplate()->closeDocument(older);
    }
    return true;
}

bool COVTWINDoc::onSaveDocument(const std::filesystem::path& path) {
    if (DEVICE.NOHSE != 0) {
        CheckHouseLoaded();
        return false;
    }
    if (refusedExtension(path) || !storePath(FILNAM.HFILE1, path)) return false;
    int32_t saved = 0;
    coreSeam().houseFile(HSEHND_SAVE, saved);
    if (saved == 0) {
        tellUnsaved(path);
        return false;
    }
    DEVICE.HSEOPN = 1;
    // Left set, CALDON would make the next raiseModifiedFromCore mark the house just saved as
    // modified again.
    DEVICE.CALDON = 0;
    DEVICE.NOHSE = 0;
    HasFile = 1;
    setModified(false);
    // The folder of the chosen file (the dialogs leave no current folder behind).
    values().HouseFolder = folderOf(std::filesystem::absolute(path));
    FILNAM.LSTHSE = FILNAM.HFILE1;
    DEVICE.IODFLT(14) = 1;
    return true;
}

std::optional<std::filesystem::path> COVTWINDoc::askSaveName() {
    std::optional<std::filesystem::path> chosen = COVTWINApp::instance().askHouseFile(false, title());
    if (!chosen || chosen->empty() || refusedExtension(*chosen)) return std::nullopt;
    return platform::resolveNativeForWriting(*chosen);
}

void COVTWINDoc::SaveAsCommand() {
    const std::optional<std::filesystem::path> path = askSaveName();
    if (!path || !onSaveDocument(*path)) return;
    // The document takes the new path only after the save succeeded; a failure keeps the old file
    // as its own.
    setPath(*path);
    COVTWINApp::instance().addToRecentFileList(path->string());
}

bool COVTWINDoc::SaveHouseAs() {
    const std::optional<std::filesystem::path> path = askSaveName();
    return path && onSaveDocument(*path);
}

void COVTWINDoc::onCloseDocument() {
    keepHouseFramePlacement(*this);
    ProgramValues& v = values();
    // Only the last house marks the core as empty. When another document has already been counted,
    // as during an open, the flags are left to it.
    if (--v.HouseDocCount <= 0) {
        v.HouseDocCount = 0;
        DEVICE.CALDON = 0;
        DEVICE.NOHSE = 1;
        DEVICE.HSEOPN = 0;
    }
}

void COVTWINDoc::raiseModifiedFromCore() {
    if (DEVICE.CALDON != 0) setModified(true);
}

bool COVTWINDoc::HouseSaveModified() {
    raiseModifiedFromCore();
    if (!isModified()) return true;
    const int32_t answer = askSaveChanges(title());
    if (answer == platform::kButtonNo) return true;
    if (answer != platform::kButtonYes) return false;
    if (HasFile == 0) {
        SaveAsCommand();
        // SaveAsCommand returns nothing, so success is read from the flags onSaveDocument clears.
        // After a cancelled prompt the modified flag is still set and the answer is false.
        return DEVICE.CALDON == 0 && !isModified();
    }
    return onSaveDocument(path());
}

void COVTWINDoc::CheckHouseLoaded() {
    if (DEVICE.NOHSE != 0) ui::showFrameworkMessage(ui::loadText(kNoHouseString), platform::kButtonsOk);
}

bool COVTWINDoc::GenerateHouse() {
    CoreSeam& core = coreSeam();
    // QEM_BUILD runs only when QEM_DATFIX answered 0; the starting 1 counts as a failure if the
    // core leaves it alone.
    int32_t status = 1;
    core.quickEntry(QEM_DATFIX, status);
    if (status == 0) core.quickEntry(QEM_BUILD, status);
    if (status != 0) {
        HasHouse = 0;
        return false;
    }
    HasHouse = 1;
    raiseModifiedFromCore();
    int32_t ignored = 1;
    core.config(kConfigWrite, ignored);
    return true;
}

int32_t COVTWINDoc::LoadLibraryRecord(const std::string& key, int32_t year) {
    const ProgramValues& v = values();
    if (v.StructureLibraryPath.empty()) {
        ui::showFrameworkMessage(ui::loadText(kLibraryNotSelected), platform::kButtonsOk);
        return 0;
    }
    const auto& transfer = coreSeam().transferLibraryRecord;
    // An empty seam entry answers 0, the same as no library chosen, but without a box.
    return transfer ? transfer(v.StructureLibraryPath.string(), key, year) : 0;
}

bool houseFileAs(const std::filesystem::path& path, int32_t operation) {
    // Tested before HFILE1 is touched, so a refusal leaves the core's names as they were.
    if (!fitsPathField(path)) return false;
    // A save names the saved file the current house in LSTHSE: the copy is
    // not the house's file.
    const PathField houseFile = FILNAM.HFILE1;
    const PathField documentFile = FILNAM.LSTHSE;
    FILNAM.HFILE1.assign(path.string());
    int32_t success = 0;
    coreSeam().houseFile(operation, success);
    // Both names go back whether or not the core succeeded.
    FILNAM.HFILE1 = houseFile;
    FILNAM.LSTHSE = documentFile;
    return success != 0;
}

bool COVTWINDoc::SaveDocTempHouse() { return houseFileAs(values().ProgramFolder / kTemporaryHouse, HSEHND_SAVE); }

bool COVTWINDoc::RestoreDocTempHouse() { return houseFileAs(values().ProgramFolder / kTemporaryHouse, HSEHND_LOAD); }

void COVTWINDoc::DeleteDocTempHouse() {
    std::error_code ignored;
    // This form reports errors through the code instead of throwing, so a copy that is already
    // gone does no harm.
    std::filesystem::remove(values().ProgramFolder / kTemporaryHouse, ignored);
}

}  // namespace ovt::lumiva
