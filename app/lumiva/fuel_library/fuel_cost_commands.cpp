#include "app/lumiva/fuel_library/fuel_cost_commands.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/lumiva/core_fields.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/file_filters.h"
#include "app/lumiva/fuel_library/fuel_cost_doc.h"
#include "app/lumiva/fuel_library/sel_fuel_cost_dlg.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/lumiva_app.h"
#include "app/shell/core_lists.h"
#include "core/include/ovtcore.h"
#include "platform/cp1252.h"
#include "platform/ui/language.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {
namespace {

constexpr int32_t kSelectFuelCostRates = 32874, kSelectFuelCostLibrary = 32887;
constexpr int32_t kConfigWrite = 1;

ProgramValues& values() { return COVTWINApp::instance().values(); }

ui::DocTemplate* fuelCostTemplate() {
    for (const auto& t : COVTWINApp::instance().docTemplates())
        if (t->resourceId() == kFuelCostTemplate) return t.get();
    return nullptr;
}

QString coreText(int32_t number) {
    std::string text;
    shell::LoadCoreMessage(number, text);
    return QString::fromStdString(text);
}

void tell(const QString& text) { ui::showFrameworkMessage(text, platform::kButtonsOk | ui::kIconExclamation); }

bool isLibraryExtension(const std::filesystem::path& path) {
    const std::string extension = fuelcost::upperExtension(path);
    return extension == ".CST" || extension == ".FLC";
}

// A library file chosen in the prompt, or nothing (after message 10203 for
// another kind of file).
std::optional<std::filesystem::path> chooseLibrary() {
    const auto chosen = COVTWINApp::instance().askFuelCostFile(
        true, QString::fromStdString(values().FuelCostFolder.string()), ui::loadText(kFuelCostLibraryFilter));
    if (!chosen || chosen->empty()) return std::nullopt;
    if (chosen->has_parent_path()) values().FuelCostFolder = chosen->parent_path();
    if (!isLibraryExtension(*chosen)) {
        tell(coreText(kNotAFuelCostLibrary));
        return std::nullopt;
    }
    return chosen;
}

bool newLibrary() {
    static int counter = 0;
    ui::DocTemplate* t = fuelCostTemplate();
    ui::Document* document = t != nullptr ? t->openDocument({}) : nullptr;
    if (document == nullptr) return false;
    ++counter;
    document->nameUntitled(counter);
    return true;
}

bool openLibrary() {
    const std::optional<std::filesystem::path> path = chooseLibrary();
    ui::DocTemplate* t = fuelCostTemplate();
    if (!path || t == nullptr) return false;
    if (t->openDocument(*path) == nullptr) return false;
    COVTWINApp::instance().addToRecentFileList(path->string());
    return true;
}

// Whose library the question is about: the house's, or, with no house
// open, the one new houses take.
struct LibraryQuestion {
    int32_t current, another;
};
constexpr LibraryQuestion kHouseLibrary{kCurrentLibraryQuestion, kChooseAnotherLibrary};
constexpr LibraryQuestion kNewHouseLibrary{kNewHouseLibraryQuestion, kChooseNewHouseLibrary};

// The question before another library is chosen: Yes goes on.
bool askForAnotherLibrary(const std::string& current, const LibraryQuestion& texts) {
    const QString question = coreText(texts.current) + QStringLiteral(" \n[") + QString::fromStdString(current) +
                             QStringLiteral("]. \n\n") + coreText(texts.another);
    return ui::showFrameworkMessage(question, platform::kButtonsYesNo | ui::kIconQuestion) == platform::kButtonYes;
}

bool readsAsText(const std::filesystem::path& path) {
    auto buffer = std::make_unique<FcstrecRecord>();
    return fuelcost::CLegacyFuelCost::ReadTextFile(platform::utf8ToCp1252(path.string()).bytes, *buffer) == 0;
}

bool readsAsLibrary(const std::filesystem::path& path) {
    CFuelCostDoc probe;
    probe.library().setFileTypeOf(path);
    return probe.ReadsFile(path);
}

// The fuel-cost file the house is priced from and its save names: the one
// loaded for it, else the one its next load takes (the library in use, else
// its own). The library window's save changes the library in use, never the
// file loaded for the house.
std::string houseFuelCostFile() {
    const std::string own = spelledPath(FUELC02.FCFiln.view());
    if (FUELC01.FCFLdd != 0 && !own.empty()) return own;
    const std::string inUse = spelledPath(FILNAM.FCPTH.view());
    return inUse.empty() ? own : inUse;
}

// Whether the chosen library is the file `current` names: the same file on
// disk, else (a file gone) the same name in capitals.
bool sameLibrary(const std::filesystem::path& chosen, const std::string& current) {
    std::error_code error;
    if (std::filesystem::exists(current, error) && std::filesystem::exists(chosen, error))
        return std::filesystem::equivalent(chosen, current, error);
    return QString::fromStdString(chosen.string()).toUpper() == QString::fromStdString(current).toUpper();
}

// The library becomes the one in use; a library other than the current
// file clears the house's fuel choice. True when it was another.
bool useLibrary(const std::filesystem::path& path, const std::string& current) {
    const bool changed = !sameLibrary(path, current);
    values().DefaultFuelCostPath = path;
    if (changed) {
        storePath(FILNAM.FCDFLT, path);
        storePath(FILNAM.FCPTH, path);
        fuelcost::clearFuelChoice();
        int32_t status = 0;
        coreSeam().config(kConfigWrite, status);
    }
    return changed;
}

struct ChosenLibrary {
    std::filesystem::path path;
    bool text;  // the core's text form, else an archive library
};

// Another library asked for, chosen and read: nothing when the question
// or the prompt was declined, or the file is neither form (after 10204).
std::optional<ChosenLibrary> chooseLibraryInUse(const std::string& current, const LibraryQuestion& texts) {
    if (!askForAnotherLibrary(current, texts)) return std::nullopt;
    const std::optional<std::filesystem::path> path = chooseLibrary();
    if (!path) return std::nullopt;
    if (readsAsText(*path)) return ChosenLibrary{*path, true};
    if (readsAsLibrary(*path)) return ChosenLibrary{*path, false};
    tell(coreText(kLibraryNotOpened) + QLatin1Char(' ') + QString::fromStdString(path->string()) + QStringLiteral(" !"));
    return std::nullopt;
}

void updateHouseViews() {
    for (COVTWINDoc* house : houseDocuments()) house->updateAllViews(nullptr);
}

}  // namespace

void addFuelCostLibraryCommands(CoreSeam& seam) {
    seam.newFuelCostLibrary = newLibrary;
    seam.openFuelCostLibrary = openLibrary;
}

int32_t NewFuelCost(const char* name) {
    fuelcost::loadFuelCostForCore(name, fuelCostMessages(), values().FuelRateNames);
    return 0;
}

void SelectFuelCostRates(COVTWINDoc& document, RateStart start) {
    int32_t status = 0;
    if (DEVICE.IODFLT(16) < 1) coreSeam().quickEntry(26, status);
    if (DEVICE.IODFLT(16) < 1) {
        tell(coreText(kNoFuelCostData));
        return;
    }
    std::array<int32_t, fuelcost::kFuels> before{};
    for (int k = 0; k < fuelcost::kFuels; ++k) before[std::size_t(k)] = QEM001.QemOpt(103 + std::size_t(k));
    if (CSelFuelCostDlg(nullptr, start).runModal() != ui::kIdOk) return;
    coreSeam().cases(MEMTRAN_SAVBASE, status);
    // The house is priced from its picks at once: a save before any
    // calculation keeps the blocks picked, not those last calculated.
    FuelRates();
    for (int k = 0; k < fuelcost::kFuels; ++k)
        if (before[std::size_t(k)] != QEM001.QemOpt(103 + std::size_t(k)) && DEVICE.NOHSE == 0) document.setModified(true);
}

void SelectHouseFuelCostLibrary(COVTWINDoc& document) {
    const std::string current = houseFuelCostFile();
    const std::optional<ChosenLibrary> chosen = chooseLibraryInUse(current, kHouseLibrary);
    if (!chosen) return;
    // Another library cleared the house's picks: the rates start on its region's.
    if (chosen->text) {
        // The house's own file chosen again is the library in use once more.
        storePath(FILNAM.FCPTH, chosen->path);
        if (useLibrary(chosen->path, current)) {
            if (DEVICE.NOHSE == 0) document.setModified(true);
            SelectFuelCostRates(document, RateStart::RegionRates);
            updateHouseViews();
        }
        return;
    }
    storePath(FILNAM.FCDFLT, chosen->path);
    storePath(FILNAM.FCPTH, chosen->path);
    const bool changed = useLibrary(chosen->path, current);
    if (changed && DEVICE.NOHSE == 0) document.setModified(true);
    updateHouseViews();
    SelectFuelCostRates(document, changed ? RateStart::RegionRates : RateStart::InUse);
}

void SelectDefaultFuelCostLibrary() {
    const std::string current = values().DefaultFuelCostPath.string();
    const std::optional<ChosenLibrary> chosen = chooseLibraryInUse(current, kNewHouseLibrary);
    if (!chosen) return;
    if (!chosen->text) {
        storePath(FILNAM.FCDFLT, chosen->path);
        storePath(FILNAM.FCPTH, chosen->path);
    }
    if (useLibrary(chosen->path, current) || !chosen->text) updateHouseViews();
}

void installFuelCostCommands(COVTWINDoc& document) {
    document.handle(kSelectFuelCostRates, [&document] { SelectFuelCostRates(document); });
    document.handle(kSelectFuelCostLibrary, [&document] { SelectHouseFuelCostLibrary(document); });
}

void installDefaultFuelCostCommand(ui::CommandTarget& target) {
    target.handle(kSelectFuelCostLibrary, SelectDefaultFuelCostLibrary);
}

}  // namespace ovt::lumiva
