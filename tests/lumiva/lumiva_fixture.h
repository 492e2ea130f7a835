// Lumiva started in a temporary copy of the program folder, in this
// process: the application object runs its start-up and exit as the
// program does, with scripted message boxes (the shell's and the core's)
// and file prompts answered from a list.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/lumiva/core_seam.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/main_frame.h"
#include "app/shell/language_switch.h"
#include "core/include/ovtcore.h"
#include "platform/temporary_folder.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/ui/dialog.h"
#include "platform/ui/property_sheet.h"

namespace ovt::testing {

// The copy of the program folder the tests of this process share: the core
// starts once in a process and keeps the data folder it started with. Each
// test gets it back as the build lays it out, without what a test wrote.
inline TemporaryFolder& programFolder() {
    static TemporaryFolder folder;
    namespace fs = std::filesystem;
    const fs::path from = OVT_PROGRAM_DIR;
    const fs::path& to = folder.path();
    for (const auto& entry : fs::directory_iterator(to))
        if (entry.path().filename() != "Dat" && entry.path().filename() != "CONFIG.OVT") fs::remove_all(entry.path());
    fs::copy(from / "Dat", to / "Dat", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy(from / "USER", to / "USER", fs::copy_options::recursive);
    for (const char* file : {"LANGUAGE.OVT", "Lumivae.HLP", "Lumivaf.HLP"}) fs::copy_file(from / file, to / file);
    return folder;
}

class TestLumiva : public lumiva::COVTWINApp {
public:
    using COVTWINApp::COVTWINApp;
    std::deque<std::filesystem::path> answers;  // what the file prompts give, in order
    QStringList captions;                       // the captions the file prompts were given
    QStringList fuelCostFilters;                // the filters the fuel-cost prompts were given
    QStringList fuelCostFolders;                // the folders the fuel-cost prompts opened on
    std::optional<std::filesystem::path> askHouseFile(bool, const QString&, const QString& caption) override {
        captions.push_back(caption);
        if (answers.empty()) return std::nullopt;
        auto path = answers.front();
        answers.pop_front();
        return path;
    }
    std::optional<std::filesystem::path> askWeatherFile() override { return askHouseFile(true, {}, {}); }
    std::optional<std::filesystem::path> askWeatherSaveFile(const QString&) override { return askHouseFile(false, {}, {}); }
    std::optional<std::filesystem::path> askLibraryFile(bool open, const QString&) override {
        return askHouseFile(open, {}, {});
    }
    std::optional<std::filesystem::path> askCommentFile(bool open, const QString& filter) override {
        return askHouseFile(open, {}, filter);
    }
    std::optional<std::filesystem::path> askFuelCostFile(bool open, const QString& start,
                                                         const QString& filter) override {
        fuelCostFilters.push_back(filter);
        fuelCostFolders.push_back(start);
        return askHouseFile(open, {}, filter);
    }
};

// The core starts once in a process (a second start is refused): the first
// start-up of a test program starts it, later ones find it started.
// The edition the core started as, which each test leaves it at.
inline std::optional<int32_t>& editionAtBoot() {
    static std::optional<int32_t> edition;
    return edition;
}
inline void bootOnce(int32_t& success) {
    static int32_t started = 0;
    if (started == 0) {
        BOOTIT(started);
        editionAtBoot() = DEVICE.IODFLT(17);
    }
    success = started;
}

class LumivaFixture : public ::testing::Test {
protected:
    LumivaFixture() {
        lumiva::resetCoreSeam();
        lumiva::coreSeam().boot = bootOnce;
        OvtSetMessageBoxHook(ScriptedMessageBoxes::hook, &boxes);
        ui::Dialog::setBeepHook([this] { ++beeps; });
        // New and Open end in the house builder: unless a test drives it,
        // it is cancelled, which leaves the house as it was.
        ui::PropertySheet::setOpenHook([](ui::PropertySheet& sheet) { sheet.pressCancel(); });
    }
    ~LumivaFixture() override {
        finish();
        ui::PropertySheet::setOpenHook(nullptr);
        ui::Dialog::setBeepHook(nullptr);
        OvtSetMessageBoxHook(nullptr, nullptr);
        lumiva::resetCoreSeam();
        shell::SetLanguage(0);
        shell::setAppLanguage(shell::kEnglish);
        // The edition a test chose goes back to the one the core started
        // as: a new house of a rating edition is a rating, whose Alt+C shows
        // the rating's form.
        if (editionAtBoot()) DEVICE.IODFLT(17) = *editionAtBoot();
        // The core of the process goes back to English for the next test,
        // and so does the configuration file a French test wrote into the
        // shared program folder (hosts started there read it).
        if (DEVICE.IODFLT(6) != 0) {
            DEVICE.IODFLT(6) = 0;
            PREFER();
            int32_t status = 0;
            CONFIG(1, status);
        }
        std::error_code ignored;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
    }

    // Exit runs with the exported routines: the recorders a test put in the
    // seam may hold what the test body no longer has.
    void TearDown() override {
        lumiva::resetCoreSeam();
        lumiva::coreSeam().boot = bootOnce;
        finish();
    }

    // Start-up with the command line; false as the program's start-up answers.
    bool start(QStringList arguments = {}) {
        app = std::make_unique<TestLumiva>(folder / "Lumiva", std::move(arguments));
        return app->onStart();
    }
    // Exit, as after the event loop.
    void finish() {
        if (!app) return;
        if (app->frame()) app->frame()->close();
        app->closeAllDocuments(true);
        app->onExit();
        app.reset();
    }
    std::string ini() const;
    // The command through its menu item, as a person chooses it: its menus
    // updated first, so the item is enabled as when a menu opens.
    void viaMenu(int id) {
        QAction* action = app->frame()->findItem(id);
        ASSERT_NE(action, nullptr) << id;
        for (QObject* owner : action->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(owner)) app->frame()->updateMenu(menu);
        ASSERT_TRUE(action->isEnabled()) << id;
        action->trigger();
    }

    TemporaryFolder& folder = programFolder();
    ScriptedMessageBoxes boxes;
    std::unique_ptr<TestLumiva> app;
    int beeps = 0;
};

inline std::string LumivaFixture::ini() const {
    std::ifstream in(folder / "Lumiva.INI", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace ovt::testing
