// Start-up and exit of the application, in this process.
#include <gtest/gtest.h>

#include <fstream>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include "app/lumiva/main_frame.h"
#include "app/shell/language_switch.h"
#include "lumiva_fixture.h"
#include "platform/cp1252.h"
#include "ui/window_manager.h"

namespace ovt::testing {
namespace {

using StartUp = LumivaFixture;

TEST_F(StartUp, AFreshFolderWritesTheDefaults) {
    ASSERT_TRUE(start());
    finish();
    const std::string f = folder.path().string();
    for (const std::string& line : std::vector<std::string>{std::string("Language=ENU"), "ORV_DIR_HDF=" + f + "/USER", "ORV_DIR_SLB=" + f + "/Dat", "ORV_DIR_CST=" + f + "/Dat",
          "ORV_DIR_WTH=" + f + "/Dat", "ORV_DIR_CLB=" + f + "/Dat", "PathAndName=" + f + "/Dat/LVSTD.SLB",
          std::string("ESCVAL1=1"), std::string("ESCVAL5=1"), std::string("ESCVAL6=0"), std::string("ESCVAL7=1"),
          std::string("MainWindowShow=3")})
        EXPECT_NE(ini().find(line + "\r\n"), std::string::npos) << line << "\n" << ini();
    // The standard library ships with its mirror copy: the check passes.
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text;
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename().string().starts_with("bac")) left.push_back(entry.path());
    EXPECT_TRUE(left.empty()) << "the picture's temporary file is removed at exit";
}

TEST_F(StartUp, AStandardLibraryChangedOutsideTheProgramIsReportedOnce) {
    const std::filesystem::path library = folder.path() / "Dat/LVSTD.SLB";
    std::fstream file(library, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(20);
    file.put('\x7F');
    file.close();
    ASSERT_TRUE(start());
    finish();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("LVSTD.SLB"), std::string::npos);
}

TEST_F(StartUp, APreparedFileKeepsWhatItDoesNotOwn) {
    folder.write("Lumiva.INI",
                 "; mine\r\n[Other]\r\nkey=value\r\n[USER_Preference]\r\nUser Adress=12 Rue Bélanger\r\n"
                 "ESCVAL6=1\r\n[General]\r\nORV_DIR_HDF=/houses\r\n");
    ASSERT_TRUE(start());
    EXPECT_EQ(app->values().HouseFolder, "/houses");
    EXPECT_EQ(app->values().EscColumnFlags[5], 1);
    const std::string address = platform::utf8ToCp1252("12 Rue Bélanger").bytes;
    EXPECT_EQ(std::string(CTLCHR.USRADR.view()), address + std::string(30 - address.size(), ' '));
    finish();
    for (const char* line : {"; mine", "[Other]", "key=value", "User Adress=12 Rue Bélanger", "ESCVAL6=1",
                             "ORV_DIR_HDF=/houses"})
        EXPECT_NE(ini().find(line), std::string::npos) << line;
}

// A moved program folder's settings still name the default library of its
// old place: the library of this folder stands for one whose file is gone,
// and one that exists stays the user's choice.
TEST_F(StartUp, TheDefaultLibraryOfAMovedFolderIsItsOwn) {
    const std::filesystem::path own = folder.path() / "Dat/LVSTD.SLB";
    const std::filesystem::path chosen = folder.path() / "USER/MINE.SLB";
    std::filesystem::copy_file(own, chosen);
    const struct {
        std::string stored;
        std::filesystem::path taken;
    } cases[] = {
        {"/gone/program/Dat/LVSTD.SLB", own},
        {"", own},
        {chosen.string(), chosen},
    };
    for (const auto& c : cases) {
        folder.write("Lumiva.INI", "[StructureLibrary]\r\nPathAndName=" + c.stored + "\r\n");
        ASSERT_TRUE(start()) << c.stored;
        EXPECT_EQ(app->values().StructureLibraryPath, c.taken) << c.stored;
        finish();
        EXPECT_NE(ini().find("PathAndName=" + c.taken.string() + "\r\n"), std::string::npos) << ini();
    }
}

struct LanguageCase {
    const char* written;
    bool french;
    const char* fileMenu;
    const char* writtenBack;
};

TEST_F(StartUp, OnlyFRNSelectsFrench) {
    const LanguageCase cases[] = {
        {"FRN", true, "&Fichier", "Language=FRN"},
        {"frn", false, "&File", "Language=ENU"},
        {"ENU", false, "&File", "Language=ENU"},
    };
    for (const LanguageCase& c : cases) {
        folder.write("Lumiva.INI", std::string("[General]\r\nLanguage=") + c.written + "\r\n");
        ASSERT_TRUE(start()) << c.written;
        EXPECT_EQ(shell::AppLanguage(), c.french ? shell::kFrench : shell::kEnglish) << c.written;
        EXPECT_EQ(DEVICE.IODFLT(6), c.french ? 1 : 0) << c.written;
        EXPECT_EQ(app->frame()->menuAt(0)->title(), QString::fromUtf8(c.fileMenu)) << c.written;
        finish();
        EXPECT_NE(ini().find(c.writtenBack), std::string::npos) << c.written;
    }
}

TEST_F(StartUp, AFailedCoreStartKeepsTheUsersFolders) {
    folder.write("Lumiva.INI", "[General]\r\nORV_DIR_HDF=/my/houses\r\nORV_DIR_WTH=/my/weather\r\n");
    lumiva::coreSeam().boot = [](int32_t& success) { success = 0; };
    EXPECT_FALSE(start());
    finish();
    EXPECT_NE(ini().find("ORV_DIR_HDF=/my/houses"), std::string::npos) << ini();
    EXPECT_NE(ini().find("ORV_DIR_WTH=/my/weather"), std::string::npos);
    EXPECT_EQ(ini().find("ORV_DIR_SLB"), std::string::npos);
    EXPECT_NE(ini().find("Language=ENU"), std::string::npos) << "exit writes the rest in any case";
}

TEST_F(StartUp, AHouseFromTheCommandLineKeepsItsModel) {
    std::vector<int32_t> operations;
    lumiva::coreSeam().quickEntry = [&](int32_t op, int32_t& status) {
        operations.push_back(op);
        QEMFUN(op, status);
    };
    const bool started = start({QString::fromStdString((folder / "USER/SAMPLE.HDF").string())});
    ASSERT_TRUE(started);
    EXPECT_EQ(operations, std::vector<int32_t>{QEM_LODCHK}) << "no new house, no default model";
    EXPECT_EQ(DEVICE.NOHSE, 0);
    EXPECT_EQ(DEVICE.HSEOPN, 1);
    finish();
    operations.clear();
    ASSERT_TRUE(start());
    EXPECT_EQ(operations, (std::vector<int32_t>{QEM_NEWHSE, QEM_DEFHSE}));
    EXPECT_EQ(DEVICE.NOHSE, 1);
}

TEST_F(StartUp, AHouseThatCannotBeOpenedEndsTheStart) {
    folder.write("USER/BROKEN.HDF", "not a house");
    EXPECT_FALSE(start({QString::fromStdString((folder / "USER/BROKEN.HDF").string())}));
}

// The placement of the main window kept in Lumiva.INI.
std::string keptPlacement(int show, const QRect& kept) {
    return "[DeskTop]\r\nMainWindowShow=" + std::to_string(show) + "\r\nMainWindowCX=" + std::to_string(kept.x()) +
           "\r\nMainWindowCY=" + std::to_string(kept.y()) + "\r\nMainWindowCW=" + std::to_string(kept.width()) +
           "\r\nMainWindowCH=" + std::to_string(kept.height()) + "\r\n";
}

// The state a running window manager keeps of the main window, once it has
// mapped it; empty when none runs.
QString managedState(const WindowManager& manager, const QWidget& frame) {
    if (!manager.unavailable().isEmpty()) return {};
    const QDeadlineTimer deadline(3000);
    while (WindowManager::state(frame).isEmpty() && !deadline.hasExpired()) QTest::qWait(50);
    return WindowManager::state(frame);
}

// The main window shows in the state it was kept in: normal (1) in its kept
// rectangle, minimised (2) or maximised (3); any other state is normal, and
// a rectangle that no screen shows enough of is brought onto the screen,
// frame and title bar included.
// Under an X server a window manager runs and has mapped the window
// (iconic when minimised); close keeps the state again.
TEST_F(StartUp, TheMainWindowShowsInTheStateItWasKeptIn) {
    const WindowManager manager;
    struct Case {
        int show;
        QRect kept;
        bool inKeptRectangle;
        const char* managed;
    };
    const Case cases[] = {
        {1, {60, 50, 700, 500}, true, "Normal"},
        {2, {60, 50, 700, 500}, true, "Iconic"},
        {3, {60, 50, 700, 500}, true, "Normal"},
        {1, {5000, 4000, 700, 500}, false, "Normal"},  // on a screen since removed
        {1, {-690, 50, 700, 500}, false, "Normal"},    // all but a strip off the left
        {0, {60, 50, 0, 0}, false, "Normal"},          // edited by hand
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.show) + " " + std::to_string(c.kept.x());
        folder.write("Lumiva.INI", keptPlacement(c.show, c.kept));
        ASSERT_TRUE(start()) << what;
        const lumiva::CMainFrame& frame = *app->frame();
        EXPECT_TRUE(frame.isVisible()) << what;
        EXPECT_EQ(frame.isMinimized(), c.show == 2) << what;
        EXPECT_EQ(frame.isMaximized(), c.show == 3) << what;
        if (manager.unavailable().isEmpty()) { EXPECT_EQ(managedState(manager, frame), c.managed) << what; }
        const QRect normal = frame.normalGeometry().isValid() ? frame.normalGeometry() : frame.geometry();
        if (c.inKeptRectangle) {
            EXPECT_EQ(normal.size(), c.kept.size()) << what;
            // A window manager puts its frame, not the window, at the kept place.
            EXPECT_LE((normal.topLeft() - c.kept.topLeft()).manhattanLength(), 60) << what;
        } else {
            const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
            const QRect shown = normal & area;
            EXPECT_GE(shown.width(), 40) << what;
            EXPECT_GE(shown.height(), 40) << what;
            // A window manager tells the frame's extents once it has framed the window.
            if (manager.unavailable().isEmpty()) {
                EXPECT_TRUE(QTest::qWaitFor([&frame] { return frame.frameGeometry() != frame.geometry(); }, 2000))
                    << what << ": not framed";
            }
            // The title bar too: the whole frame lands on the screen.
            EXPECT_TRUE(area.contains(frame.frameGeometry())) << what << ": frame at " << frame.frameGeometry().x()
                                                              << "," << frame.frameGeometry().y();
        }
        finish();
        EXPECT_NE(ini().find("MainWindowShow=" + std::to_string(c.show == 0 ? 1 : c.show) + "\r\n"), std::string::npos)
            << what << "\n" << ini();
    }
}

// The main window un-maximised (as by a double click on its title bar) and
// closed is kept normal, and shows so at the next start: under an X server,
// mapped by the window manager.
TEST_F(StartUp, AMainWindowClosedUnmaximisedShowsAtTheNextStart) {
    const WindowManager manager;
    ASSERT_TRUE(start());
    ASSERT_TRUE(app->frame()->isMaximized()) << "the first start";
    EXPECT_EQ(managedState(manager, *app->frame()), manager.unavailable().isEmpty() ? "Normal" : "");
    app->frame()->showNormal();
    finish();
    ASSERT_NE(ini().find("MainWindowShow=1\r\n"), std::string::npos) << ini();
    ASSERT_TRUE(start());
    EXPECT_TRUE(app->frame()->isVisible());
    EXPECT_FALSE(app->frame()->isMaximized());
    EXPECT_FALSE(app->frame()->isMinimized());
    EXPECT_EQ(managedState(manager, *app->frame()), manager.unavailable().isEmpty() ? "Normal" : "");
}

// A start that ends before the main window shows (a house on the command
// line that cannot be opened, its box answered or the session ended under
// it) keeps the placement kept before.
TEST_F(StartUp, AStartEndedBeforeTheWindowShowsKeepsItsPlacement) {
    const std::string kept = keptPlacement(3, {60, 50, 700, 500});
    folder.write("Lumiva.INI", kept);
    folder.write("USER/BROKEN.HDF", "not a house");
    EXPECT_FALSE(start({QString::fromStdString((folder / "USER/BROKEN.HDF").string())}));
    finish();  // closes the main window, as the end of a session does
    EXPECT_NE(ini().find(kept.substr(std::string("[DeskTop]\r\n").size())), std::string::npos) << ini();
}

TEST_F(StartUp, RecentFilesLeaveOutReportsAndTexts) {
    ASSERT_TRUE(start());
    const std::vector<std::pair<const char*, bool>> cases = {
        {"/h/A.HDF", true}, {"/h/B.SLB", true}, {"/h/C.TXT", false}, {"/h/D.CST", false},
        {"/h/E.RPX", false}, {"/h/F.XPX", false}, {"/h/H.hdf", true},
        // The reports as they are written, and a name in any letter case.
        {"/h/Browse.Txt", false}, {"/h/Upgrade.Txt", false}, {"/h/g.txt", false}, {"/h/i.cst", false},
    };
    for (const auto& [path, listed] : cases) {
        app->addToRecentFileList(path);
        const auto& files = app->recentFiles().files();
        EXPECT_EQ(std::find(files.begin(), files.end(), path) != files.end(), listed) << path;
    }
}

}  // namespace
}  // namespace ovt::testing
