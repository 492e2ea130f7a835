// The Preferences command and dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

#include <string>
#include <vector>

#include "app/lumiva/main_frame.h"
#include "app/lumiva/preferences_dlg.h"
#include "lumiva_fixture.h"
#include "platform/ui/testing/dialog_driver.h"
#include "screenshots.h"

namespace ovt::testing {
namespace {

// Runs the Preferences command in a started program and checks what OK and Cancel set off. SetUp
// replaces three calls into the core with recorders that answer at once, so a test reads
// quickEntry, configWrites and textReloads to learn what was asked of the core. A test scripts the
// dialog first, then runs the command, and afterwards compares the core's records, the settings
// file or the recorders. The recorders go in after start(), so they count nothing that start-up
// itself asked for.
class Preferences : public LumivaFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        boxes.clear();
        lumiva::coreSeam().quickEntry = [this](int32_t op, int32_t& status) {
            quickEntry.push_back(op);
            status = 0;
        };
        lumiva::coreSeam().config = [this](int32_t op, int32_t& status) {
            // Only operation 1 counts as a write: the comparison adds 1 for it and 0 for any other
            // operation.
            configWrites += op == 1;
            status = 0;
        };
        lumiva::coreSeam().reloadTexts = [this] { ++textReloads; };
    }
    // Runs the command; `act` fills the dialog before OK.
    void runPreferences(std::function<void(ui::Dialog&)> act) {
        // The handler has to be registered before the command runs. Tests let `act` write to their
        // own locals, which works because the dialog is over by the time preferences() returns.
        driver.whenOpens(lumiva::kPreferencesTemplate, [act](ui::Dialog& d) {
            act(d);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        app->frame()->preferences();
    }
    DialogDriver driver;
    // The operation numbers in the order they were asked for; empty means no switch was requested.
    std::vector<int32_t> quickEntry;
    int configWrites = 0;
    int textReloads = 0;
};

// The core holds the name in lower case and the folder lists it in capitals. A comparison that
// minded case would find no current entry, or would take the unchanged choice for a switch.
TEST_F(Preferences, TheSameWeatherLibraryInAnotherCaseIsNotSwitched) {
    FILNAM.CURFIL(2).assign("wth910.dir");
    // Starts at -1 so that a dialog that never opened is not mistaken for an empty list, which
    // counts 0.
    int listed = -1;
    runPreferences([&](ui::Dialog& d) {
        auto* weather = d.controlAs<QComboBox>(1737);
        listed = weather->count();
        EXPECT_EQ(weather->currentText(), "WTH910.DIR") << "the library in use is chosen";
        weather->setCurrentIndex(weather->findText(QStringLiteral("WTH910.DIR")));
    });
    EXPECT_EQ(listed, 2) << "the program folder's two weather libraries, WTH910.DIR and WTHECOD.DIR";
    EXPECT_TRUE(quickEntry.empty());
    EXPECT_EQ(configWrites, 1) << "OK writes the configuration, changed or not";
}

// The status the core answers, 0 or 234, must make no difference to what is asked: one operation 5
// each round, with the chosen name already in HFILN.
TEST_F(Preferences, AnotherWeatherLibraryIsSwitchedByTheCore) {
    std::filesystem::copy_file(folder / "Dat/WTH910.DIR", folder / "Dat/NORTH.DIR");
    for (const int32_t status : {0, 234}) {
        // Without this the second round would find {5, 5}.
        quickEntry.clear();
        // Takes the place of the fixture's recorder, which can only answer 0.
        lumiva::coreSeam().quickEntry = [this, status](int32_t op, int32_t& s) {
            quickEntry.push_back(op);
            s = status;
        };
        std::string chosen;
        runPreferences([&](ui::Dialog& d) {
            auto* weather = d.controlAs<QComboBox>(1737);
            weather->setCurrentIndex(weather->findText(QStringLiteral("NORTH.DIR")));
        });
        EXPECT_EQ(quickEntry, std::vector<int32_t>{5}) << status;
        // NORTH.DIR has nine letters, so the tenth must be a blank. The last letter of a
        // ten-letter name such as WTH910.DIR, left behind, would show there.
        EXPECT_EQ(std::string(FILNAM.HFILN.view().substr(0, 10)), "NORTH.DIR ") << status;
    }
    std::filesystem::remove(folder / "Dat/NORTH.DIR");
}

TEST_F(Preferences, WithoutWeatherDirectoriesTheListIsEmpty) {
    const std::vector<std::string> libraries{"WTH910", "WTHECOD"};
    // Renamed and not deleted, so that the same files can be put back; with another extension the
    // list no longer takes them up.
    for (const std::string& name : libraries) std::filesystem::rename(folder / "Dat" / (name + ".DIR"), folder / "Dat" / (name + ".KEPT"));
    int listed = -1;
    runPreferences([&](ui::Dialog& d) { listed = d.controlAs<QComboBox>(1737)->count(); });
    // Put back before the checks, so the folder is whole again whatever they find.
    for (const std::string& name : libraries) std::filesystem::rename(folder / "Dat" / (name + ".KEPT"), folder / "Dat" / (name + ".DIR"));
    EXPECT_EQ(listed, 0);
    EXPECT_TRUE(quickEntry.empty()) << "OK keeps the weather library in use";
}

// Row 1 of list 1033 is French, row 0 English. One OK has to reach the program's language, the
// core's flag in IODFLT(6), the menus, the message line and the settings file.
TEST_F(Preferences, FrenchSwitchesTheProgramOnce) {
    runPreferences([](ui::Dialog& d) {
        d.controlAs<QListWidget>(1033)->setCurrentRow(1);
        d.controlAs<QLineEdit>(1870)->setText(QStringLiteral("Élise Tremblay"));
        d.controlAs<QLineEdit>(1871)->setText(QStringLiteral("12 rue Bélanger"));
        d.controlAs<QCheckBox>(1506)->setChecked(true);
    });
    EXPECT_EQ(shell::AppLanguage(), shell::kFrench);
    EXPECT_EQ(DEVICE.IODFLT(6), 1);
    EXPECT_EQ(DEVICE.IODFLT(45), 1);
    EXPECT_EQ(textReloads, 1) << "the core's texts are reloaded once";
    EXPECT_EQ(app->frame()->menuAt(0)->title(), "&Fichier");
    EXPECT_EQ(app->frame()->message(), "Prêt");
    // The settings are looked at only once the program has ended.
    finish();
    EXPECT_NE(ini().find("User Name=Élise Tremblay"), std::string::npos) << ini();
    EXPECT_NE(ini().find("User Adress=12 rue Bélanger"), std::string::npos);
    EXPECT_NE(ini().find("Language=FRN"), std::string::npos);
    // The core keeps one byte for É, 0xC9 as in Latin-1, so the name takes 5 + 1 + 8 = 14 bytes.
    // The escape ends by itself at the l, which is no hexadecimal digit.
    EXPECT_EQ(CTLCHR.USRNAM.view().substr(0, 14), std::string_view("\xC9lise Tremblay"));
}

// The toolbar's tooltips change with the menus, not at the next start.
TEST_F(Preferences, TheToolbarTipsFollowTheLanguageAtOnce) {
    // Reads the actions anew on each call, so the lists before and after a switch can be compared.
    const auto tips = [this] {
        QStringList texts;
        for (QAction* action : app->frame()->toolbar()->actions())
            if (!action->isSeparator()) texts << action->toolTip();
        return texts;
    };
    const QStringList english = tips();
    ASSERT_FALSE(english.isEmpty());
    EXPECT_EQ(english.front(), "New");
    EXPECT_TRUE(english.contains("Open"));
    runPreferences([](ui::Dialog& d) { d.controlAs<QListWidget>(1033)->setCurrentRow(1); });
    const QStringList french = tips();
    ASSERT_EQ(french.size(), english.size());
    EXPECT_EQ(french.front(), "Nouveau");
    EXPECT_TRUE(french.contains("Ouvrir"));
    EXPECT_FALSE(french.contains("Open"));
    // Preferences is now French, its own template.
    driver.whenOpens(shell::kFrenchTemplates[shell::dialogSlot("CPreferencesDlg")].french, [](ui::Dialog& d) {
        // The French template keeps the control numbers. runPreferences cannot be used here,
        // because it waits for the English template.
        d.controlAs<QListWidget>(1033)->setCurrentRow(0);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    app->frame()->preferences();
    EXPECT_EQ(tips(), english);
}

// A language is chosen first so that Cancel has something to throw away. No write may follow,
// whereas OK writes even when nothing was changed.
TEST_F(Preferences, CancelChangesNothing) {
    driver.whenOpens(lumiva::kPreferencesTemplate, [](ui::Dialog& d) {
        d.controlAs<QListWidget>(1033)->setCurrentRow(1);
        d.controlAs<QPushButton>(ui::kIdCancel)->click();
    });
    app->frame()->preferences();
    EXPECT_EQ(shell::AppLanguage(), shell::kEnglish);
    EXPECT_EQ(configWrites, 0);
}

TEST_F(Preferences, TheDialogInBothLanguages) {
    for (const bool french : {false, true}) {
        shell::SetLanguage(french ? 1 : 0);
        shell::setAppLanguage(french ? shell::kFrench : shell::kEnglish);
        driver.whenOpens(french ? 143 : 141, [french](ui::Dialog& d) {
            d.controlAs<QLineEdit>(1485)->setText(QStringLiteral("someone@example.org"));
            saveScreenshot(&d, french ? QStringLiteral("lumiva-preferences-fr") : QStringLiteral("lumiva-preferences-en"));
            d.controlAs<QPushButton>(ui::kIdCancel)->click();
        });
        app->frame()->preferences();
    }
    // The order matters too: 141 opened in the English round and 143 in the French one.
    EXPECT_EQ(driver.opened(), (std::vector<int32_t>{141, 143}));
}

}  // namespace
}  // namespace ovt::testing
