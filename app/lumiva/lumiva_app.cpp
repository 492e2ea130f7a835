#include "app/lumiva/lumiva_app.h"

#include <cctype>
#include <fstream>
#include <limits>
#include <unistd.h>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/comment_library/comment_commands.h"
#include "app/lumiva/comment_library/comment_library_document.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/dib.h"
#include "app/lumiva/document_templates.h"
#include "app/lumiva/file_filters.h"
#include "app/lumiva/fuel_library/fuel_cost_commands.h"
#include "app/lumiva/fuel_library/fuel_cost_doc.h"
#include "app/lumiva/graphics_device.h"
#include "app/lumiva/help_window.h"
#include "app/lumiva/house_document.h"
#include "app/structure_library/library_mirror.h"
#include "app/lumiva/main_frame.h"
#include "app/lumiva/preferences_dlg.h"
#include "app/shell/core_lists.h"
#include "app/shell/core_message_box.h"
#include "app/shell/language_switch.h"
#include "app/shell/output_log.h"
#include "app/shell/selector_alert.h"
#include "core/include/ovtcore.h"
#include "core/services/weather/weather_places.h"
#include "platform/compressed_file.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/file_list_locale.h"
#include "platform/ui/language.h"
#include "platform/ui/view.h"
#include "platform/ui/window_placement.h"

namespace ovt::lumiva {
namespace {

COVTWINApp* current = nullptr;

constexpr const char* kGeneral = "General";
constexpr const char* kLibrarySection = "StructureLibrary";
constexpr const char* kPreferenceSection = "USER_Preference";
constexpr const char* kDeskTop = "DeskTop";
constexpr int32_t kLibraryList = 627;
constexpr std::size_t kListKeyWidth = 32;
constexpr int32_t kWeatherDirectoryFile = 2;  // CURFIL element
constexpr int32_t kConfigWrite = 1;
constexpr int32_t kFavouritesWrite = 1;
constexpr std::array<int32_t, 7> kEscDefaults{1, 1, 1, 1, 1, 0, 1};
constexpr int32_t kListCount = 2;  // FORSTR kind: the number of a list's items

// The folder keys of General and the value each is read into.
struct FolderKey {
    const char* key;
    std::filesystem::path ProgramValues::* folder;
};
constexpr std::array<FolderKey, 5> kFolderKeys{{
    {"ORV_DIR_HDF", &ProgramValues::HouseFolder},
    {"ORV_DIR_SLB", &ProgramValues::LibraryFolder},
    {"ORV_DIR_CST", &ProgramValues::FuelCostFolder},
    {"ORV_DIR_WTH", &ProgramValues::WeatherFolder},
    {"ORV_DIR_CLB", &ProgramValues::CommentFolder},
}};

std::string upper(std::string text) { return QString::fromStdString(text).toUpper().toStdString(); }
std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, std::min(text.size(), text.find_first_not_of(' ')));
    return text;
}

// Key and file name of an item of the library list (32 characters each).
std::pair<std::string, std::string> libraryItem(const std::string& item) {
    const std::string key = item.substr(0, std::min(item.size(), kListKeyWidth));
    const std::string name = item.size() > kListKeyWidth ? item.substr(kListKeyWidth) : std::string();
    return {trimmed(key), trimmed(name)};
}

std::string weatherDirectoryInUse() { return upper(fieldText(FILNAM.CURFIL(kWeatherDirectoryFile).view())); }

// Start-up reads the configuration over the default fuel-cost file given to
// the core. A host that gives none (the plain host) writes the field empty,
// and every new house would then be unpriced: the shipped file stands for
// an empty field. A file chosen earlier stays the default, and is the one
// named as the default from then on.
void takeDefaultFuelCostFile(ProgramValues& v) {
    if (fieldText(FILNAM.FCDFLT.view()).empty()) storePath(FILNAM.FCDFLT, v.DefaultFuelCostPath);
    else v.DefaultFuelCostPath = spelledPath(FILNAM.FCDFLT.view());
}

// The default library the settings name, unless its file is gone: a program
// folder that was moved still names the library of its old place, and every
// new house would then miss its defaults. The library of this folder stands.
std::filesystem::path storedLibraryOr(const std::string& stored, const std::filesystem::path& fallback) {
    std::error_code unreadable;
    if (stored.empty() || !std::filesystem::is_regular_file(stored, unreadable)) return fallback;
    return stored;
}

}  // namespace

COVTWINApp::COVTWINApp(std::filesystem::path programFile, QStringList arguments)
    : programFile_(std::move(programFile)), arguments_(std::move(arguments)) {
    current = this;
    installAppCommands(*this);
    installCommentLibraryCommands(*this);
}

COVTWINApp::~COVTWINApp() {
    closeAllDocuments(true);
    frame_.reset();
    // The graph window lives in the main frame: without one the core draws nowhere.
    OvtRegisterGraphicsReceiver(nullptr);
    OvtRegisterFuelCostReceiver(nullptr);
    if (current == this) current = nullptr;
}

COVTWINApp& COVTWINApp::instance() { return *current; }

bool COVTWINApp::onStart() {
    ProgramValues& v = values_;
    // Folders and library names.
    v.UntitledCount = 1;
    v.ProgramFolder = programFile_.parent_path();
    profilePath_ = v.ProgramFolder / (programFile_.stem().string() + ".INI");
    v.DataFolder = v.ProgramFolder / "Dat";
    v.StdLibraryPath = v.DataFolder / v.StdLibraryName;
    v.StructureLibraryPath = v.DataFolder / v.StdLibraryName;
    v.MirrorPath = v.DataFolder / "LVSTD.MRR";
    v.CommentLibraryPath = v.DataFolder / "LVSTDCMT.CLB";
    v.HouseFolder = v.ProgramFolder / "USER";
    v.LibraryFolder = v.FuelCostFolder = v.WeatherFolder = v.CommentFolder = v.DataFolder;
    v.DefaultFuelCostPath = v.DataFolder / kShippedFuelCosts;

    // The core's host fields, as the plain host gives them: the home folder
    // with its separator. A folder the core cannot store is a failed start.
    FILNAM.PRGNAM.assign("Lumiva");
    DEVICE.IODFLT(23) = kLumivaApplicationType;
    const bool homeFits = storePath(FILNAM.HOMDIR, v.ProgramFolder.string() + "/");
    FILNAM.AltPath(3) = FILNAM.HOMDIR;
    DEVICE.LINCNT = int32_t(v.ProgramFolder.string().size() + 1);
    storePath(FILNAM.FCDFLT, v.DefaultFuelCostPath);
    // A file named on the command line is the user's, taken against the
    // folder Lumiva was started in, before the program folder becomes current.
    std::error_code ignored;
    std::filesystem::path commandLineFile;
    if (!arguments_.isEmpty()) commandLineFile = std::filesystem::absolute(arguments_.front().toStdString(), ignored);
    std::filesystem::current_path(v.ProgramFolder, ignored);
    v.ImportMode = 0;
    OvtRegisterGraphicsReceiver(GraphicsCallback);
    OvtRegisterQuestionReceiver(shell::AskMainSelectorChange);
    OvtRegisterOutputLogReceiver(shell::AppendOutputLog);
    OvtRegisterFuelCostReceiver(NewFuelCost);

    setProfile(profilePath_);
    LoadCustomisation();
    const bool french = profile().text(kGeneral, "Language", "ENU") == "FRN";
    shell::setAppLanguage(french ? shell::kFrench : shell::kEnglish);
    DEVICE.IODFLT(6) = french ? 1 : 0;
    ExpandAboutPicture(shell::AppLanguage());
    shell::SetLanguage(0);
    if (french) shell::SetLanguage(1);
    v.FuelRateNames.assign(10, std::string());

    // The core's start; a home folder the core cannot store is a failed start.
    int32_t booted = 0;
    if (homeFits) coreSeam().boot(booted);
    v.BootOk = booted;
    LoadUserPreferences();
    firstIdlePending_ = true;
    if (v.BootOk != 0) {
        SetDefaultLibraryPaths();
        takeDefaultFuelCostFile(v);
        DEVICE.IODFLT(17) = customisation::editionOnceStarted(customisation_, DEVICE.IODFLT(17));
    }
    v.StructureLibraryPath = storedLibraryOr(profile().text(kLibrarySection, "PathAndName", ""), v.StructureLibraryPath);
    v.ReportProgramName = "Tabulo.EXE";
    v.HouseDocCount = 0;

    houseTemplate_ = registerDocumentTemplates(*this);
    for (const FileKind& kind : kFileKinds) ui::nameFileKind(QString::fromLatin1(kind.extension), kind.name);
    if (!createMainFrame()) return false;

    // The user's folders, before the command line: a file opened there keeps
    // its folder (a weather file's is the weather folder). A failed core
    // start neither reads them nor writes them back.
    if (v.BootOk != 0) {
        for (const FolderKey& k : kFolderKeys)
            v.*k.folder = profile().text(kGeneral, k.key, (v.*k.folder).string());
        folderKeysRead_ = true;
    }

    // The command line: a file to open, else a new house.
    const bool openFile = !arguments_.isEmpty();
    if (openFile) {
        if (openDocumentFile(commandLineFile) == nullptr) return false;
    } else {
        newFile();
    }
    RestoreMainWindowPlacement();
    shell::OutputLogText().clear();
    DEVICE.IODFLT(7) = 0;
    if (v.BootOk == 0) return false;

    std::filesystem::current_path(v.ProgramFolder, ignored);
    // A house from the command line keeps its model; a new house gets the default one.
    if (!openFile) {
        int32_t status = -1;
        coreSeam().quickEntry(QEM_NEWHSE, status);
        status = -1;
        coreSeam().quickEntry(QEM_DEFHSE, status);
        if (ui::DocTemplate* t = houseTemplate_)
            for (ui::Document* d : t->documents()) d->updateAllViews(nullptr);
    }
    shell::AppendOutputLog("\n Orvan BOOT OK\n");
    if (const std::optional<std::string> version = ui::loadString(kVersionString); version && version->size() <= 5)
        FILNAM.VERNUM.assign(version->substr(0, 5));

    if (shell::AppLanguage() == shell::kFrench) frame_->SwitchToFrench();
    else frame_->SwitchToEnglish();
    if (!CheckStdLibraryMirror()) shell::showCoreMessage(kMirrorMismatchMessage);
    return true;
}

bool COVTWINApp::createMainFrame() {
    frame_ = std::make_unique<CMainFrame>(*this);
    if (!frame_->create(shell::AppLanguage() == shell::kFrench ? kFrenchMenu : kEnglishMenu)) return false;
    frame_->setGivenTitle(QStringLiteral("Lumiva"));
    return true;
}

void COVTWINApp::LoadCustomisation() {
    customisation_ = customisation::loadCustomisation(values_.ProgramFolder / customisation::kCustomisationFile);
    pictureAvailable_ = false;
}

void COVTWINApp::ExpandAboutPicture(int32_t language) {
    const std::string& source = customisation_.line(language == shell::kFrench ? 6 : 5);
    pictureAvailable_ = false;
    picture_ = QImage();
    if (customisation_.line(5).empty()) return;
    const std::optional<std::string> bytes =
        platform::readExpanded(values_.ProgramFolder / source, std::numeric_limits<std::size_t>::max());
    if (!bytes) return;
    // The expanded picture is read back from a file of its own, created
    // exclusively (so no other file can stand in for it) and removed as soon
    // as it is read: no start, finished or cut short, leaves it behind.
    std::string name = (values_.ProgramFolder / "bacXXXXXX").string();
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) return;
    const bool written = ::write(descriptor, bytes->data(), bytes->size()) == ssize_t(bytes->size());
    close(descriptor);
    if (written) {
        pictureAvailable_ = true;
        // Read once here: a file that is no bitmap is reported once, never from a paint.
        picture_ = CDib(name).toImage();
    }
    std::error_code ignored;
    std::filesystem::remove(name, ignored);
}

void COVTWINApp::LoadUserPreferences() {
    std::array<std::string, kUserTextCount> texts;
    for (int k = 0; k < kUserTextCount; ++k)
        texts[std::size_t(k)] = profile().text(kPreferenceSection, kUserTextFields[std::size_t(k)].key, "");
    storeUserTexts(texts);
    for (std::size_t k = 0; k < kEscDefaults.size(); ++k)
        values_.EscColumnFlags[k] =
            profile().integer(kPreferenceSection, "ESCVAL" + std::to_string(k + 1), kEscDefaults[k]);
    for (std::size_t k = kEscDefaults.size(); k < values_.EscColumnFlags.size(); ++k) values_.EscColumnFlags[k] = 0;
}

void COVTWINApp::RestoreMainWindowPlacement() {
    ui::WindowPlacement placement;
    placement.show = profile().integer(kDeskTop, "MainWindowShow", 3);
    placement.left = profile().integer(kDeskTop, "MainWindowCX", 40);
    placement.top = profile().integer(kDeskTop, "MainWindowCY", 40);
    placement.width = profile().integer(kDeskTop, "MainWindowCW", 400);
    placement.height = profile().integer(kDeskTop, "MainWindowCH", 200);
    ui::applyPlacement(*frame_, placement);
}

void COVTWINApp::SetDefaultLibraryPaths() {
    ProgramValues& v = values_;
    std::string item;
    if (shell::GetCoreListItem(kLibraryList, 1, item)) {
        v.StdLibraryName = libraryItem(item).second;
        v.StdLibraryPath = v.DataFolder / v.StdLibraryName;
        v.StructureLibraryPath = v.DataFolder / v.StdLibraryName;
        v.MirrorPath = v.DataFolder / "LVSTD.MRR";
    }
    if (shell::GetCoreListItem(kLibraryList, 2, item)) {
        const auto [key, name] = libraryItem(item);
        v.SecondLibraryName = upper(name);
        if (upper(key) == weatherDirectoryInUse()) v.StructureLibraryPath = v.DataFolder / v.SecondLibraryName;
    }
}

void COVTWINApp::SelectLibraryByKey() {
    int32_t count = 1;
    std::array<char, 1024> unused{};
    FORSTR(kListCount, kLibraryList, count, unused.data());
    for (int32_t k = 1; k <= count; ++k) {
        std::string item;
        if (!shell::GetCoreListItem(kLibraryList, k, item)) break;
        const auto [key, name] = libraryItem(item);
        if (upper(key) == weatherDirectoryInUse()) {
            values_.StructureLibraryPath = values_.DataFolder / upper(name);
            return;
        }
    }
}

bool COVTWINApp::CheckStdLibraryMirror() const {
    return structlib::checkLibraryMirror(values_.StdLibraryPath, values_.MirrorPath);
}

bool COVTWINApp::UpdateStdLibraryMirror() const {
    return structlib::updateLibraryMirror(values_.StdLibraryPath, values_.MirrorPath);
}

bool COVTWINApp::ShowHelpFile(int32_t french) {
    helpFile_ = values_.ProgramFolder / (french == 1 ? "Lumivaf.HLP" : "Lumivae.HLP");
    if (helpFileReadable(helpFile_)) return true;
    shell::showCoreMessage(kHelpMissingMessage);
    return false;
}

void COVTWINApp::RefreshHouseViews() {
    const std::vector<COVTWINDoc*> houses = houseDocuments();
    if (!houses.empty()) houses.front()->updateAllViews(nullptr);
}

void COVTWINApp::onIdle() {
    if (firstIdlePending_ && frame_) {
        frame_->showIdleMessage();
        firstIdlePending_ = false;
    }
    for (COVTWINDoc* house : houseDocuments()) house->raiseModifiedFromCore();
    if (frame_) frame_->showDocumentTitle();
    ui::Application::onIdle();
}

// Reports and text files stay off the list: a name whose third-last
// character is "R", second-last "P" or last "T", in either letter case (the
// reports are written as "Browse.Txt" and "Upgrade.Txt").
void COVTWINApp::addToRecentFileList(const std::string& path) {
    const auto isLetter = [&path](std::size_t fromEnd, char upper) {
        return path.size() >= fromEnd && std::toupper(static_cast<unsigned char>(path[path.size() - fromEnd])) == upper;
    };
    if (isLetter(3, 'R') || isLetter(2, 'P') || isLetter(1, 'T')) return;
    ui::Application::addToRecentFileList(path);
}

// A library is saved as its own Save As saves it: in its folder, with its
// filter and its extension added to a name without one (a comment library
// takes its template's filter); any other document, and every file opened,
// as a house. The structure library saves through its own commands.
std::optional<std::filesystem::path> COVTWINApp::promptFileName(bool open, ui::DocTemplate* docTemplate,
                                                                const QString& title) {
    const int32_t kind = open || docTemplate == nullptr ? kHouseTemplate : docTemplate->resourceId();
    switch (kind) {
        case kFuelCostTemplate: return askLibraryName(title);
        case kCommentLibraryTemplate: {
            std::optional<std::filesystem::path> path =
                askCommentFile(false, docTemplate->docString(ui::DocStringPart::FilterName));
            if (path && !path->has_extension()) *path += ".CLB";
            return path;
        }
        default: return askHouseFile(open, title);
    }
}

std::optional<std::filesystem::path> COVTWINApp::askHouseFile(bool open, const QString& name, const QString& caption) {
    const QString folder = QString::fromStdString(values_.HouseFolder.string());
    const QString filter = ui::loadText(kHouseFilesFilter);
    const QString chosen = open ? ui::askFileName(frame_.get(), ui::FilePrompt::Open, caption, folder, filter)
                                : ui::askFileName(frame_.get(), ui::FilePrompt::Save, caption,
                                                  folder + QStringLiteral("/") + name, filter);
    if (chosen.isEmpty()) return std::nullopt;
    std::filesystem::path path = chosen.toStdString();
    if (!open && !path.has_extension()) path += ".HDF";
    return path;
}

std::optional<std::filesystem::path> COVTWINApp::askWeatherFile() {
    const QString chosen =
        ui::askFileName(frame_.get(), ui::FilePrompt::Open, QString(),
                        QString::fromStdString(values_.WeatherFolder.string()), ui::loadText(kWeatherFilesFilter));
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

std::optional<std::filesystem::path> COVTWINApp::askWeatherSaveFile(const QString& name) {
    const QString folder = QString::fromStdString(values_.WeatherFolder.string());
    const QString chosen = ui::askFileName(frame_.get(), ui::FilePrompt::Save, QString(), folder + QStringLiteral("/") + name,
                                           ui::loadText(kWeatherFilesFilter));
    if (chosen.isEmpty()) return std::nullopt;
    std::filesystem::path path = chosen.toStdString();
    if (!path.has_extension()) path += ".WTH";
    return path;
}

std::optional<std::filesystem::path> COVTWINApp::askLibraryFile(bool open, const QString& name) {
    const QString folder = QString::fromStdString(values_.LibraryFolder.string());
    const QString filter = ui::loadText(kDefaultLibraryFilesFilter);
    const QString chosen = open || name.isEmpty()
                               ? ui::askFileName(frame_.get(), open ? ui::FilePrompt::Open : ui::FilePrompt::Save,
                                                 QString(), folder, filter)
                               : ui::askFileName(frame_.get(), ui::FilePrompt::Save, QString(),
                                                 folder + QStringLiteral("/") + name, filter);
    if (chosen.isEmpty()) return std::nullopt;
    std::filesystem::path path = chosen.toStdString();
    if (!open && !path.has_extension()) path += ".SLB";
    return path;
}

std::optional<std::filesystem::path> COVTWINApp::askCommentFile(bool open, const QString& filter) {
    const QString chosen = ui::askFileName(frame_.get(), open ? ui::FilePrompt::Open : ui::FilePrompt::Save, QString(),
                                           QString::fromStdString(values_.CommentFolder.string()), filter);
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

std::optional<std::filesystem::path> COVTWINApp::askFuelCostFile(bool open, const QString& start, const QString& filter) {
    const QString chosen =
        ui::askFileName(frame_.get(), open ? ui::FilePrompt::Open : ui::FilePrompt::Save, QString(), start, filter);
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

int COVTWINApp::onExit() {
    writeSettings();
    if (DEVICE.IODFLT(14) == 1) {
        CoreSeam& core = coreSeam();
        int32_t status = 1;
        core.config(kConfigWrite, status);
        status = -1;
        core.favourites(kFavouritesWrite, status);
        if (status == 0) core.config(kConfigWrite, status);
        else DEVICE.IODFLT(8) = 0;
    }
    return 0;
}

void COVTWINApp::writeSettings() {
    ui::IniFile& ini = profile();
    ini.set(kGeneral, "Language", shell::AppLanguage() == shell::kFrench ? "FRN" : "ENU");
    // The folders only when start-up read them: a failed start keeps the user's.
    if (folderKeysRead_)
        for (const FolderKey& k : kFolderKeys) ini.set(kGeneral, k.key, (values_.*k.folder).string());
    ini.set(kLibrarySection, "PathAndName", values_.StructureLibraryPath.string());
    for (std::size_t k = 0; k < kEscDefaults.size(); ++k)
        ini.setInteger(kPreferenceSection, "ESCVAL" + std::to_string(k + 1), values_.EscColumnFlags[k]);
    saveProfile();
}

bool GetWeatherLocationName(int32_t region, int32_t n, std::string& name, int32_t language) {
    const int32_t location = locationAt({region, n});
    if (location == 0) return false;
    const auto& names = language == shell::kFrench ? DIRWTHC.CTYNMF : DIRWTHC.CTYNAM;
    name = fieldText(names(std::size_t(location)).view());
    return true;
}

}  // namespace ovt::lumiva
