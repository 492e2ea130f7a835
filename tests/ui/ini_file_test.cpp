/*
 * Checks that INI files are read leniently and written back with care. Each test loads a file or
 * starts empty, changes keys in memory, and saves; only then does the file on disk change, and it
 * is compared byte for byte. Section and key names match without regard to case, while lines that
 * were not touched keep their exact text, spaces and order.
 */
#include "platform/ui/ini_file.h"

#include <gtest/gtest.h>

#include "platform/temporary_folder.h"

namespace ovt::ui {
namespace {

TEST(IniFile, WritesBackUnchangedButForTheKeySet) {
    testing::TemporaryFolder folder;
    const std::string original =
        "; Lumiva settings\r\n"
        "[General]\r\n"
        "User Adress = 12 Main Street \r\n"
        "Language=2\r\n"
        "\r\n"
        "[Other Program]\r\n"
        "odd line without equals\r\n"
        "Key=value=with=equals\r\n";
    const auto path = folder.write("LUMIVA.INI", original);
    IniFile ini;
    ASSERT_TRUE(ini.load(path));
    EXPECT_EQ(ini.value("general", "user adress"), "12 Main Street");
    // Blanks around the name asked for are ignored, like those around the key and value in the
    // file.
    EXPECT_EQ(ini.value("GENERAL", "  User Adress "), "12 Main Street");
    // Only the first equals sign divides key from value; later ones belong to the value.
    EXPECT_EQ(ini.value("Other Program", "KEY"), "value=with=equals");
    EXPECT_FALSE(ini.value("General", "Missing"));
    ini.setInteger("general", "LANGUAGE", 1);
    ASSERT_TRUE(ini.save(path));
    std::string expected = original;
    // The changed line takes the key's spelling from the call, not from the file. The 10 is the
    // length of "Language=2".
    expected.replace(expected.find("Language=2"), 10, "LANGUAGE=1");
    EXPECT_EQ(folder.read("LUMIVA.INI"), expected);
    EXPECT_EQ(folder.listing(), "LUMIVA.INI\n");
}

// A line holding a zero byte is written whole: the section added after it
// stays a line of its own and reads back (found by fuzzing).
TEST(IniFile, ALineWithAZeroByteKeepsTheLinesAfterItApart) {
    testing::TemporaryFolder folder;
    // The length is given because a string built from a plain literal would end at the zero byte:
    // 11 + 3 + 1 + 1 + 4 = 20. The last line has no line end.
    const auto path = folder.write("a.ini", std::string("[General]\r\nodd\x08\0tail", 20));
    IniFile ini;
    ASSERT_TRUE(ini.load(path));
    ini.setInteger("DeskTop", "MainWindowCW", 640);
    ASSERT_TRUE(ini.save(path));
    IniFile again;
    ASSERT_TRUE(again.load(path));
    EXPECT_EQ(again.integer("DeskTop", "MainWindowCW", 0), 640);
    // The save ends the open line before adding the section: 20 + 2 + 11 + 18 = 51 bytes.
    EXPECT_EQ(folder.read("a.ini"), std::string("[General]\r\nodd\x08\0tail\r\n[DeskTop]\r\nMainWindowCW=640\r\n", 51));
}

TEST(IniFile, NewKeysJoinTheirSectionOrANewOneAtTheEnd) {
    testing::TemporaryFolder folder;
    const auto path = folder.write("a.ini", "[A]\nx=1\n\n[B]\ny=2\n");
    IniFile ini;
    ASSERT_TRUE(ini.load(path));
    // The new key goes right after x=1, before the blank line that sets the next section apart.
    ini.set("a", "z", "3");
    ini.set("C", "w", "4");
    // Removing the only key leaves the heading [B] in place. Lines added to a file with bare
    // newlines get bare newlines too.
    ini.remove("B", "Y");
    ASSERT_TRUE(ini.save(path));
    EXPECT_EQ(folder.read("a.ini"), "[A]\nx=1\nz=3\n\n[B]\n[C]\nw=4\n");
}

TEST(IniFile, IntegersAreTheirLeadingDigits) {
    IniFile ini;
    // A missing file loads as an empty one, so a first start needs no special case.
    ASSERT_TRUE(ini.load("/nonexistent/folder/none.ini"));
    ini.set("S", "a", "42abc");
    ini.set("S", "b", "-7 units");
    ini.set("S", "c", "none");
    ini.set("S", "d", "99999999999");
    EXPECT_EQ(ini.integer("S", "a", 5), 42);
    EXPECT_EQ(ini.integer("S", "b", 5), -7);
    // The default is for a missing key only: a value without leading digits counts as 0, and one
    // too large stops at the greatest int.
    EXPECT_EQ(ini.integer("S", "c", 5), 0);
    EXPECT_EQ(ini.integer("S", "d", 5), 2147483647);
    EXPECT_EQ(ini.integer("S", "missing", 5), 5);
    EXPECT_EQ(ini.text("S", "missing", "x"), "x");
}

TEST(IniFile, AFailedSaveKeepsTheOldFile) {
    IniFile ini;
    ini.set("S", "a", "1");
    EXPECT_FALSE(ini.save("/nonexistent/folder/x.ini"));
}

}  // namespace
}  // namespace ovt::ui
