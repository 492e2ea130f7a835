/*
 * Checks how a line of text is turned into a language number (0 for English, 1 for the rest) and
 * how PREFER rewrites the first line of LANGUAGE.OVT with the name of the current language. The
 * fixture supplies the names through an E and an F pair of text files, and each test compares the
 * rewritten file or the message box shown.
 */
#include "core/services/config/language_file.h"

#include <gtest/gtest.h>

#include <string>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/services/startup/core_state_fixture.h"
#include "core/services/texts/text_files_fixture.h"

namespace ovt {
namespace {

TEST(LanguageNamedBy, OnlyTheFirstSevenLettersInAnyCaseSayEnglish) {
    struct Case {
        std::string_view line;
        int32_t language;
    };
    for (const Case& c : {Case{"ENGLISH", 0}, Case{"english", 0}, Case{"Englishman", 0}, Case{"", 1},
                          Case{"ENGLIS", 1}, Case{"Français", 1}, Case{" ENGLISH", 1}}) {
        EXPECT_EQ(languageNamedBy(c.line), c.language) << c.line;
    }
}

class PreferTest : public testing::CoreStateTest {
protected:
    PreferTest() {
        // The literal is split after \xE7 because the following "a" is a hexadecimal digit and
        // would otherwise become part of the escape.
        for (const auto& [letter, names] : {std::pair{'E', std::vector<std::string>{"English", "French"}},
                                            std::pair{'F', std::vector<std::string>{"Anglais", "Fran\xE7" "ais"}}}) {
            testing::TextPairSource texts;
            texts.messages[1] = {"a message"};
            texts.lists[205] = testing::listEntry(names);
            testing::writeTextPair(texts, home / "Dat", letter);
        }
    }
};

TEST_F(PreferTest, RewritesTheLanguageNameAndKeepsTheOtherLinesCut) {
    std::string file;
    for (int k = 1; k <= 200; ++k) {
        file += k == 3 ? std::string(70, 'x') + "tail   " : "line " + std::to_string(k) + "   ";
        file += "\r\n";
    }
    home.write("LANGUAGE.OVT", file);
    PREFER();

    std::string expected = "English\r\nline 2\r\n" + std::string(64, 'x') + "\r\n";
    // Of the 200 lines given, 127 are kept, counting the name line.
    for (int k = 4; k <= 127; ++k) expected += "line " + std::to_string(k) + "\r\n";
    EXPECT_EQ(home.read("LANGUAGE.OVT"), expected);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(PreferTest, FrenchNamesFrenchAndAnEmptyFileGetsItsNameLine) {
    home.write("LANGUAGE.OVT", "");
    // The value 1 selects French, so the name is the second one of the F list.
    DEVICE.IODFLT(6) = 1;
    PREFER();
    EXPECT_EQ(home.read("LANGUAGE.OVT"), "Fran\xE7" "ais\r\n");
}

TEST_F(PreferTest, WithoutALanguageFileSaysSoAndWritesNothing) {
    PREFER();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("PREFER : Failed to open=" + homeFolder() + "LANGUAGE.OVT"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(home / "LANGUAGE.OVT"));
}

}  // namespace
}  // namespace ovt
