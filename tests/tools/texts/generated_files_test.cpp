// End to end: the text files generated from data/texts load through the text
// store, and every message and list of the sources answers in both languages
// as the sources give it.
#include <gtest/gtest.h>

#include "core/records/case_list.h"
#include "core/records/parm.h"
#include "core/services/texts/text_store.h"
#include "core/services/texts/text_files_fixture.h"
#include "platform/cp1252.h"
#include "tools/texts/generator.h"
#include "tools/texts/text_sources.h"

namespace ovt::testing {
namespace {

using texts_tool::kEnglish;
using texts_tool::kFrench;

// Generates text files into the fixture's folder, loads them as the program does and compares the
// answers with the sources. A test calls generate() first, then loadLanguage(), and only then asks
// for messages, items or shared records. Each load serves one language, and loading the other
// replaces the texts of the first. PFILE1 and PARM are global, so they are copied before each test
// and put back after it.
class GeneratedFiles : public TextStoreTest {
protected:
    void SetUp() override {
        TextStoreTest::SetUp();
        savedPfile1_ = PFILE1;
        savedParm_ = PARM;
    }
    void TearDown() override {
        PFILE1 = savedPfile1_;
        PARM = savedParm_;
        TextStoreTest::TearDown();
    }

    // Small made-up sources leave out the window folder, while the shipped sources pass it. The
    // assertion ends only this helper, so the calling test goes on after a failure.
    void generate(const std::filesystem::path& sources, const std::filesystem::path& windows = {}) {
        const std::vector<std::string> problems = texts_tool::generateTextFiles(sources, home / "Dat", windows);
        ASSERT_TRUE(problems.empty()) << problems.front();
    }

    // Returns the status of load() so that the test itself can stop on anything but 1.
    int32_t loadLanguage(texts_tool::Language language) {
        DEVICE.IODFLT(6) = language == kFrench ? 1 : 0;
        return load();
    }

    // The label comes back blank-padded to 64 characters, so trailing blanks are cut. For an
    // all-blank label find_last_not_of gives npos, npos + 1 wraps to 0, and the result is an empty
    // string.
    std::string item(int32_t list, int32_t number) {
        Chars<64> label = blanks<64>();
        GETTGL(list, number, label);
        std::string text(label.view());
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    // A negative list number asks GETTGL for the number of items, which it returns through the
    // second argument: -300 gives 30 for a list of 30. The label is only there to complete the
    // call.
    int32_t itemCount(int32_t list) {
        Chars<64> label = blanks<64>();
        int32_t count = 0;
        GETTGL(-list, count, label);
        return count;
    }

private:
    Pfile1Record savedPfile1_;
    ParmRecord savedParm_;
};

// Expected texts written in this source are UTF-8, while loaded texts are in code page 1252, where
// an accented letter such as É takes one byte instead of two.
std::string cp1252(std::string_view utf8) { return platform::utf8ToCp1252(utf8).bytes; }

TEST_F(GeneratedFiles, EveryMessageAndListOfTheSourcesAnswersInBothLanguages) {
    generate(OVT_TEXT_SOURCES, OVT_WINDOW_SOURCES);
    std::vector<std::string> problems;
    const auto entries = texts_tool::readTextEntries(std::filesystem::path(OVT_TEXT_SOURCES) / "messages", problems);
    ASSERT_TRUE(problems.empty());
    // Keeps the loops below from passing on an empty or nearly empty set of entries.
    ASSERT_GT(entries.size(), 100u);
    for (const texts_tool::Language language : texts_tool::kLanguages) {
        ASSERT_EQ(loadLanguage(language), 1);
        for (const texts_tool::TextEntry& entry : entries) {
            const auto& texts = entry.texts[language];
            if (!entry.isList()) {
                // Messages are compared whole, trailing blanks included, because those can be part
                // of a text, as in message 10018.
                EXPECT_EQ(message(entry.number), texts.front()) << "message " << entry.number;
                continue;
            }
            // Fatal, so items are not asked for past the end of a list that came back too short.
            ASSERT_EQ(itemCount(entry.number), int32_t(texts.size())) << "list " << entry.number;
            for (std::size_t k = 0; k < texts.size(); ++k) {
                // item() cuts trailing blanks, so the expected text must lose them as well. No
                // code page conversion is needed, as the entries read from the sources are already
                // in that of the loaded texts.
                const std::string expected = texts[k].substr(0, texts[k].find_last_not_of(' ') + 1);
                EXPECT_EQ(item(entry.number, int32_t(k + 1)), expected) << "list " << entry.number;
            }
        }
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(GeneratedFiles, FewNumbersAnswerTheirLanguageAndRecord2FillsTheRecords) {
    generate(OVT_TEXT_SOURCES, OVT_WINDOW_SOURCES);
    ASSERT_EQ(loadLanguage(kEnglish), 1);
    EXPECT_EQ(message(1061), "(' ERROR: Abnormal termination code #',i6)");
    EXPECT_EQ(message(10018), "PARAM8.DAT  WTH910.DIR  WTH910.DAT  ");
    EXPECT_EQ(item(96, 2), "Natural gas");
    EXPECT_EQ(item(205, 1).substr(0, 7), "English");
    EXPECT_EQ(REPTCHC.FILEXT(6).view(), ".OVT");
    EXPECT_EQ(REPTCHC.MONNAM(2).view(), "Feb");
    EXPECT_EQ(CTLCHR.UNTLET.view(), "MIU");
    EXPECT_EQ(CTLCHR.fuelLetters.view(), "EGOPW");
    EXPECT_EQ(float(CONDAT.wallClassValues(2)), 0.153f);
    // Published centre-of-glass values at their places: single clear; double
    // clear with 6.4 mm air; triple low-e 0.10 on two surfaces, 12.7 mm argon.
    EXPECT_EQ(float(PARM.centreOfGlassU(1, 1, 1)), 5.91f);
    EXPECT_EQ(float(PARM.centreOfGlassU(3, 2, 1)), 3.12f);
    EXPECT_EQ(float(PARM.centreOfGlassU(4, 3, 9)), 0.80f);
    EXPECT_EQ(float(PARM.glassShgc(1, 1)), 0.85f);
    // From here only order or sign is checked, so the source figures may change as long as these
    // relations hold.
    EXPECT_GT(float(PARM.frameU(1, 1, 2)), float(PARM.frameU(2, 7, 2)));
    EXPECT_GT(float(PARM.frameWidth(1, 3, 3)), 0.0f);
    EXPECT_GT(float(PARM.spacerCoefficients(1, 1)), float(PARM.spacerCoefficients(3, 1)));

    // Loading French over English must replace the record texts too: month 2 changes from "Feb" to
    // its French form, while the unit letters stay the same.
    ASSERT_EQ(loadLanguage(kFrench), 1);
    EXPECT_EQ(message(1061), "(' ERREUR : fin anormale, code no',i6)");
    EXPECT_EQ(item(96, 1), cp1252("Électricité"));
    EXPECT_EQ(REPTCHC.MONNAM(2).view(), cp1252("Fév"));
    EXPECT_EQ(REPTCHC.RESC11(1).view(), cp1252("Électricité"));
    EXPECT_EQ(CTLCHR.UNTLET.view(), "MIU");

    // Uses the loaded French text as a real format with four texts and an integer. The 13
    // characters compared are a blank, the six-letter name, a blank and the five characters of
    // "2.74 ".
    const format::Output line =
        format::write(message(1008), {"Lumiva", "2.74 ", "Mar  5/06 ", "09:07:02  ", 3});
    ASSERT_EQ(line.status, format::kOk);
    EXPECT_EQ(line.records.front().substr(0, 13), " Lumiva 2.74 ");
}

TEST_F(GeneratedFiles, ListOfMoreThan24ItemsAnswersThroughItsContinuation) {
    std::string list = "list 300\n  both:\n";
    for (int k = 1; k <= 30; ++k) list += "    \"item " + std::to_string(k) + "\"\n";
    TemporaryFolder sources;
    sources.write("messages/long.txt", list + "message 2\n  both: \"two\"\nmessage 3\n  both: \"three\"\n");
    // Texts fill the elements in order, so the sixth one given here lands in FILEXT(6).
    sources.write("index-records.txt", "text FILEXT\n  both: \"\" \"\" \"\" \"\" \"\" \".OVT\"\n");
    generate(sources.path());
    ASSERT_EQ(loadLanguage(kEnglish), 1);
    EXPECT_EQ(itemCount(300), 30);
    // Items 23 and 24 lie around the point where a long list carries on in its continuation, and
    // item 30 is its end. Message 3 then shows that an entry placed after the long list is still
    // found.
    EXPECT_EQ(item(300, 23), "item 23");
    EXPECT_EQ(item(300, 24), "item 24");
    EXPECT_EQ(item(300, 30), "item 30");
    EXPECT_EQ(message(3), "three");
}

TEST_F(GeneratedFiles, SourcesThatFailTheChecksWriteNothing) {
    TemporaryFolder sources;
    sources.write("messages/bad.txt", "message 5\n  items: integer\n  en: \"(I5\"\n  fr: \"(I5)\"\n");
    sources.write("index-records.txt", "");
    // Calls the generator directly, because generate() would fail the test on the very problem
    // expected here. Only the English format lacks its closing bracket, so there must be exactly
    // one problem.
    const std::vector<std::string> problems = texts_tool::generateTextFiles(sources.path(), home / "Dat");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find("bad.txt:1: message 5 (English) does not take integer"), std::string::npos);
    // The checks must come before any writing: one refused entry keeps back the files of both
    // languages, not just its own.
    EXPECT_FALSE(std::filesystem::exists(home / "Dat" / "EOVTNDX8.DAT"));
    EXPECT_FALSE(std::filesystem::exists(home / "Dat" / "FOVTres8.DAT"));
}

}  // namespace
}  // namespace ovt::testing
