/*
 * Drives SetLanguage and watches what hangs on it: the dialog template picked for a class, the
 * string offset, the texts loaded and Qt's default locale. The language is state of the whole
 * process, so the fixture returns to English after each test, and the tests switch back themselves
 * where they also check the return.
 */
#include "app/shell/language_switch.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <set>

#include "platform/ui/dialog.h"
#include "platform/ui/language.h"

namespace ovt::shell {
namespace {

class LanguageSwitchTest : public ::testing::Test {
protected:
    ~LanguageSwitchTest() override { SetLanguage(0); }
};

TEST_F(LanguageSwitchTest, EveryClassBuildsFromTheTemplateOfTheLanguage) {
    SetLanguage(1);
    EXPECT_EQ(ui::languageStringOffset(), 2000);
    // A dialog is built from its English template number plus an offset kept for its slot, the row
    // of its class in this table. The offsets differ by row: 138 becomes 20038, but 377 becomes
    // 20062.
    for (std::size_t slot = 0; slot < kFrenchTemplates.size(); ++slot) {
        const FrenchTemplate& t = kFrenchTemplates[slot];
        EXPECT_EQ(ui::Dialog(t.english, static_cast<int>(slot)).templateId(), t.french) << t.dialogClass;
    }
    SetLanguage(0);
    EXPECT_EQ(ui::languageStringOffset(), 0);
    for (std::size_t slot = 0; slot < kFrenchTemplates.size(); ++slot) {
        const FrenchTemplate& t = kFrenchTemplates[slot];
        EXPECT_EQ(ui::Dialog(t.english, static_cast<int>(slot)).templateId(), t.english) << t.dialogClass;
    }
}

TEST_F(LanguageSwitchTest, TheTableNamesEachClassAndTemplateOnce) {
    std::set<std::string_view> classes;
    std::set<int32_t> templates;
    // Both numbers of a row go into one set, so its size reaches twice the row count only if no
    // number repeats, within a language or across the two.
    for (const FrenchTemplate& t : kFrenchTemplates) {
        classes.insert(t.dialogClass);
        templates.insert(t.english);
        templates.insert(t.french);
    }
    EXPECT_EQ(classes.size(), kFrenchTemplates.size());
    EXPECT_EQ(templates.size(), 2 * kFrenchTemplates.size());
    static_assert(dialogSlot("CSelectorAlertDlg") == 57);
    EXPECT_EQ(kFrenchTemplates[dialogSlot("CProgressDlg")].french, 20038);
}

TEST_F(LanguageSwitchTest, StringsFollowTheLanguageAndSharedStringsServeBoth) {
    SetLanguage(1);
    EXPECT_EQ(ui::loadString(61712), "Tapez un nombre entier.");
    EXPECT_EQ(ui::loadString(800), "\nNote\nNote\nNote Files (*.note)\n.note\nLumiva.Note\nLumiva Note");
    SetLanguage(0);
    EXPECT_EQ(ui::loadString(61712), "Please enter an integer.");
    EXPECT_EQ(ui::loadString(800), "\nNote\nNote\nNote Files (*.note)\n.note\nLumiva.Note\nLumiva Note");
}

// What Qt words from the locale (kinds of file, sizes and dates in its file
// dialogs) follows the language, and goes back with it.
TEST_F(LanguageSwitchTest, TheDefaultLocaleFollowsTheLanguage) {
    SetLanguage(1);
    EXPECT_EQ(QLocale().language(), QLocale::French);
    EXPECT_EQ(QLocale().territory(), QLocale::Canada);
    // 349 is below one thousand, so the text holds a plain count and the unit's word alone shows
    // the locale.
    EXPECT_EQ(QLocale().formattedDataSize(349), "349 octets");
    SetLanguage(0);
    EXPECT_NE(QLocale().language(), QLocale::French);
    EXPECT_EQ(QLocale().formattedDataSize(349), "349 bytes");
}

TEST_F(LanguageSwitchTest, AnyValueButOneIsEnglish) {
    // Starts from French, so that the 2 has something to undo; from English the checks would hold
    // even if it were ignored.
    SetLanguage(1);
    SetLanguage(2);
    EXPECT_EQ(ui::languageStringOffset(), 0);
    EXPECT_EQ(ui::templateOffset(dialogSlot("CAboutDlg")), 0);
}

}  // namespace
}  // namespace ovt::shell
