/*
 * Implements the fuel-cost library document: opening, saving, importing and exporting the rate
 * blocks that library_ holds. Paths and texts are UTF-8 on this side and are converted to code
 * page 1252 for the library and the core's text-file routines. Save and Export first commit the
 * page views, so that typed values reach the blocks before these are checked and written. Each
 * operation tells its refusals in a box and returns before the steps that depend on it, so the
 * modified mark, the title and the library in use change only after the file was read or written.
 */
#include "app/lumiva/fuel_library/fuel_cost_doc.h"

#include <QApplication>

#include <memory>

#include "app/lumiva/core_fields.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/document_templates.h"
#include "app/lumiva/fuel_library/fuel_cost_windows.h"
#include "app/lumiva/file_filters.h"
#include "app/lumiva/lumiva_app.h"
#include "app/shell/core_message_box.h"
#include "app/shell/progress_dlg.h"
#include "app/shell/property_sheet_view.h"
#include "core/include/ovtcore.h"
#include "platform/cp1252.h"
#include "platform/paths.h"
#include "platform/replacement_file.h"
#include "platform/whole_file.h"
#include "platform/ui/application.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/language.h"
#include "platform/ui/main_frame.h"
#include "platform/ui/qt_message_boxes.h"
#include "platform/ui/view.h"

namespace ovt::lumiva {
namespace {

constexpr int32_t kConfigWrite = 1;
constexpr int32_t kSaveFailed = 62527;  // "%1": the path
constexpr int32_t kSaveRefusedBlock = 62530;

ProgramValues& values() { return COVTWINApp::instance().values(); }

std::string windowsText(const QString& text) { return platform::utf8ToCp1252(text.toStdString()).bytes; }

// Both markers are replaced wherever they occur; without a second value any "%2" is simply
// removed.
QString withValues(int32_t id, const QString& first, const QString& second = {}) {
    QString text = ui::loadText(id);
    text.replace(QStringLiteral("%1"), first);
    text.replace(QStringLiteral("%2"), second);
    return text;
}

constexpr int32_t kWarning = platform::kButtonsOk | ui::kIconExclamation;

void tell(const QString& text) { ui::showFrameworkMessage(text, kWarning); }

QString shownPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The library in use: FCPTH names the path, and the core's configuration is written at exit.
void makeLibraryInUse(const std::filesystem::path& path) {
    // A bare file name leaves the remembered folder as it was.
    if (path.has_parent_path()) values().FuelCostFolder = path.parent_path();
    if (storePath(FILNAM.FCPTH, path)) DEVICE.IODFLT(14) = 1;
}

// A view, not a copy: the string has to outlive every use of the span.
std::span<const uint8_t> asBytes(const std::string& bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

// The rate blocks of a text fuel-cost file, as Import takes them: false for
// a file not in the text form or with a block of no fuel the core prices.
bool readImportable(const std::filesystem::path& path, FcstrecRecord& buffer) {
    return fuelcost::CLegacyFuelCost::ReadTextFile(platform::utf8ToCp1252(path.string()).bytes, buffer) == 0;
}

QString shownText(const std::string& windowsText) { return QString::fromStdString(platform::cp1252ToUtf8(windowsText)); }

// Import's box on the records it took under a new rate ID, one a line.
void tellRenamed(const std::filesystem::path& file, const std::vector<fuelcost::RenamedBlock>& renamed) {
    QStringList lines;
    for (const fuelcost::RenamedBlock& block : renamed) {
        // All five values go in through one arg call, which fills the markers in a single pass. A
        // comment or rate ID that itself contains "%1" is therefore shown as typed and not filled
        // again.
        lines << ui::loadText(kRenamedRecord)
                     .arg(QString::number(block.record), fuelNameOf(block.fuel), shownText(block.comment).trimmed(),
                          shownText(block.rateId).trimmed(), shownText(block.renamed));
    }
    tell(withValues(kRecordsRenamed, shownPath(file), lines.join(QLatin1Char('\n'))));
}

}  // namespace

// The braces fill FuelCostMessages by position, so the order here has to match its fields. Line
// feeds are turned into carriage returns before the conversion to code page 1252.
fuelcost::FuelCostMessages fuelCostMessages() {
    const auto text = [](int32_t id) {
        QString t = ui::loadText(id);
        t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
        return windowsText(t);
    };
    return {windowsText(QApplication::applicationName()), text(kEmptyFileName), text(kFirstBlocksOnly),
            text(kLibraryUnreadable)};
}

bool refusedLibraryExtension(const std::filesystem::path& path) {
    // The extension is compared in capitals. A path ending in ".HDF" gives message 10189, shown
    // with the path after a space, while ".CST" gives 0, which shows no box and returns false.
    const std::string extension = fuelcost::upperExtension(path);
    const int32_t message = extension == ".SLB"   ? kSaveAsStructureLibraryMessage
                            : extension == ".WTH" ? kSaveAsWeatherMessage
                            : extension == ".HDF" ? kSaveAsHouseMessage
                                                  : 0;
    if (message != 0) shell::showCoreMessage(message, QLatin1Char(' ') + shownPath(path), kWarning);
    return message != 0;
}

CFuelCostDoc::CFuelCostDoc() {
    handle(ui::kCommandSaveAs, [this] { OnFileSaveAs(); });
    handle(kFileImport, [this] { OnFileImport(); });
    updateWith(kFileImport, [this](ui::CommandState& s) { s.enabled = library_.m_bReadOnly == 0; });
    handle(kFileExport, [this] { OnFileExport(); });
    updateWith(kFileExport, [this](ui::CommandState& s) { s.enabled = !library_.m_aBlocks.empty(); });
}

// The test refuses clearing the mark as well as setting it. LoadFile and onSaveDocument clear it
// through setModified directly and so are not held back by the read-only word.
void CFuelCostDoc::SetModifiedFlag(bool modified) {
    if (library_.m_bReadOnly == 0) setModified(modified);
}

bool CFuelCostDoc::onNewDocument() {
    if (!ui::Document::onNewDocument()) return false;
    library_.OnNewDocument();
    return true;
}

bool CFuelCostDoc::LoadFile(const std::filesystem::path& path) {
    if (!ui::fileOpensForReading(path)) return false;
    if (!ReadsFile(path)) {
        // A text fuel-cost file is no library, but Import reads it: say so.
        auto buffer = std::make_unique<FcstrecRecord>();
        tell(withValues(readImportable(path, *buffer) ? kTextFileNotLibrary : kLibraryUnreadable, shownPath(path)));
        return false;
    }
    setModified(false);
    return true;
}

// The bytes reach the library only when the whole file was read; after a read failure the && stops
// before readFile and the blocks held so far stay.
bool CFuelCostDoc::ReadsFile(const std::filesystem::path& path) {
    const platform::WholeFile file = platform::readWholeFile(path);
    return file.failure.empty() && library_.readFile(asBytes(file.bytes)) == fuelcost::ReadFault::None;
}

bool CFuelCostDoc::onOpenDocument(const std::filesystem::path& path) {
    // The form is taken from the path before LoadFile, which reads the file in whatever form the
    // document has at that moment. Only a library that was read becomes the one in use.
    library_.setFileTypeOf(path);
    if (!LoadFile(path)) return false;
    makeLibraryInUse(path);
    return true;
}

// The call stands left of the &&, so every sheet is committed even after an earlier one refused;
// the other way round, the first refusal would keep later sheets from storing their values. A
// document without sheets counts as committed.
bool CFuelCostDoc::commitPages() {
    bool committed = true;
    for (ui::View* view : views())
        if (auto* sheet = dynamic_cast<shell::CPropSheetView*>(view)) committed = sheet->CommitPages() == 1 && committed;
    return committed;
}

bool CFuelCostDoc::onSaveDocument(const std::filesystem::path& path) {
    // A value the page refused (its box shown) is not saved as it was typed.
    if (!commitPages()) return false;
    if (refusedLibraryExtension(path)) return false;
    library_.setFileTypeOf(path);
    // On a refusal `refused` carries the block's number, rate ID and field for the box. The check
    // comes before any file is begun, so the file on disk is not touched.
    if (fuelcost::RefusedBlock refused; library_.hasImpossibleBlock(refused)) {
        tell(ui::loadText(kSaveRefusedBlock)
                 .arg(shownPath(path), QString::number(refused.number),
                      QString::fromStdString(platform::cp1252ToUtf8(refused.rateId)), QString::fromStdString(refused.field)));
        return false;
    }
    // The bytes are complete in memory before the file is begun. Beginning, writing the full
    // length and committing all have to succeed; a short write counts as a failure, and the
    // modified mark then stays set.
    const std::vector<uint8_t> bytes = library_.fileBytes();
    auto file = platform::ReplacementFile::begin(path);
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file->stream()) != bytes.size() || !file->commit()) {
        tell(withValues(kSaveFailed, shownPath(path)));
        return false;
    }
    setModified(false);
    // This comes after the commit, so a failed save leaves the house's rate choice alone. The path
    // is compared in code page 1252, like the other paths handed to the library.
    if (fuelcost::isLibraryInUse(platform::utf8ToCp1252(path.string()).bytes)) {
        fuelcost::clearFuelChoice();
        int32_t status = 0;
        // The seam's entry may be unset, so it is tested before the call.
        if (coreSeam().config) coreSeam().config(kConfigWrite, status);
        tell(withValues(kLibraryInUseChanged, shownPath(path)));
    }
    if (path.has_parent_path()) values().FuelCostFolder = path.parent_path();
    return true;
}

void CFuelCostDoc::onCloseDocument() { keepHouseFramePlacement(*this); }

std::optional<std::filesystem::path> askLibraryName(const QString& title) {
    // The prompt starts on the document's title in the fuel-cost folder.
    const QString start = QString::fromStdString((values().FuelCostFolder / title.toStdString()).string());
    std::optional<std::filesystem::path> chosen =
        COVTWINApp::instance().askFuelCostFile(false, start, ui::loadText(kFuelCostLibraryFilter));
    if (!chosen || chosen->empty()) return std::nullopt;
    // "north" becomes "north.CST", while "north.flc" keeps its own extension.
    if (!chosen->has_extension()) *chosen += ".CST";
    return platform::resolveNativeForWriting(*chosen);
}

void CFuelCostDoc::OnFileSaveAs() {
    const std::optional<std::filesystem::path> chosen = askLibraryName(title());
    if (!chosen) return;
    const std::filesystem::path& path = *chosen;
    // The extension is tested here and again in onSaveDocument. A refusal returns before the
    // second test, so its box is shown once.
    if (refusedLibraryExtension(path) || !onSaveDocument(path)) return;
    // The document takes the new path only now that the file exists. The library in use changes
    // last, so the test for it inside onSaveDocument was still made against the previous one.
    setPath(path);
    setTitle(QString::fromStdString(path.stem().string()));
    COVTWINApp::instance().addToRecentFileList(path.string());
    makeLibraryInUse(path);
}

// Returns the new block's index in m_aBlocks, which the tree keeps as the item's data.
int CFuelCostDoc::AddBlock(const std::string& rateId, int32_t fuel, int32_t blockId) {
    const int index = library_.AddBlock(rateId, fuel, blockId);
    SetModifiedFlag(true);
    return index;
}

// Unlike AddBlock, this leaves the modified mark alone; the tree's delete command sets it itself.
void CFuelCostDoc::DeleteBlock(int index) { library_.DeleteBlock(index); }

void CFuelCostDoc::OnFileImport() {
    const std::optional<std::filesystem::path> chosen = COVTWINApp::instance().askFuelCostFile(
        true, QString::fromStdString(values().FuelCostFolder.string()), ui::loadText(kLegacyFuelCostFilter));
    if (!chosen || chosen->empty()) return;
    auto buffer = std::make_unique<FcstrecRecord>();
    if (!readImportable(*chosen, *buffer)) {
        // A text file refused past its header: the core's line says where.
        const std::string refusal =
            fuelcost::CLegacyFuelCost::TextFileRefusal(platform::utf8ToCp1252(chosen->string()).bytes);
        const QString where =
            refusal.empty() ? QString() : QStringLiteral("\n\n") + QString::fromStdString(platform::cp1252ToUtf8(refusal));
        shell::showCoreMessage(kTextFileNotImported, where, kWarning);
        return;
    }
    std::vector<fuelcost::RenamedBlock> renamed;
    {
        // The braces destroy the progress box before the views are updated and before tellRenamed
        // shows its own box.
        shell::CProgressDlg progress(ui::Application::instance()->mainFrame());
        progress.SetRange(0, static_cast<int16_t>(buffer->blockCount));
        progress.SetPos(0);
        progress.SetText(ui::loadText(kImportingBlocks));
        renamed = fuelcost::importRecords(*buffer, library_, [&](int32_t g) { progress.SetPos(g); });
    }
    SetModifiedFlag(true);
    // The tree's onUpdate gives an item to blocks that are not yet in the tree, which is how
    // imported blocks appear there.
    updateAllViews(nullptr);
    if (!renamed.empty()) tellRenamed(*chosen, renamed);
}

void CFuelCostDoc::OnFileExport() {
    if (!commitPages()) return;
    // Tested before the prompt, so no file name is asked for when a block cannot be written as
    // text.
    if (fuelcost::RefusedBlock unfit; fuelcost::hasBlockUnfitForText(library_, unfit)) {
        tell(withValues(kBlockUnfitForText, QString::fromStdString(platform::cp1252ToUtf8(unfit.rateId))));
        return;
    }
    std::optional<std::filesystem::path> chosen = COVTWINApp::instance().askFuelCostFile(
        false, QString::fromStdString((values().FuelCostFolder / "export.cst").string()),
        ui::loadText(kLegacyFuelCostFilter));
    if (!chosen || chosen->empty()) return;
    std::filesystem::path path = *chosen;
    if (!path.has_extension()) path += ".cst";
    auto buffer = std::make_unique<FcstrecRecord>();
    bool filled = false;
    {
        shell::CProgressDlg progress(ui::Application::instance()->mainFrame());
        progress.SetRange(0, static_cast<int16_t>(library_.m_aBlocks.size()));
        progress.SetPos(0);
        progress.SetText(ui::loadText(kExportingBlocks));
        filled = fuelcost::exportBlocks(library_, *buffer, [&](int32_t g) { progress.SetPos(g); });
    }
    // The text file is written only from a completely filled buffer, so too many blocks end the
    // export before the chosen file is touched.
    if (!filled) {
        tell(withValues(kTooManyToExport, QString::number(library_.liveBlockCount())));
        return;
    }
    const int32_t status = fuelcost::CLegacyFuelCost::WriteTextFile(platform::utf8ToCp1252(path.string()).bytes, *buffer);
    if (status != 0) tell(withValues(kExportFailed, shownPath(path), QString::number(status)));
}

}  // namespace ovt::lumiva
