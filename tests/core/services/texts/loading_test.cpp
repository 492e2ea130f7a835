// Loading a language's text files: what is refused and why, the language
// switch, and the folder the text file is reloaded from.
#include <gtest/gtest.h>

#include "core/records/case_list.h"
#include "core/services/texts/text_store.h"
#include "text_files_fixture.h"

namespace ovt::testing {
namespace {

using LoadingTest = TextStoreTest;

// Both languages use the same message and list numbers, so the wording alone tells which files
// were loaded.
const TextPairSource kEnglishTexts{.messages = {{1, {"Hello"}}, {2, {"Bye"}}},
                                   .lists = {{3, listEntry({"Yes", "No"})}}};
const TextPairSource kFrenchTexts{.messages = {{1, {"Bonjour"}}, {2, {"Salut"}}},
                                  .lists = {{3, listEntry({"Oui", "Non"})}}};

// LODLANG changes the caller's names in place. Each name takes 18 characters, brackets and padding
// included, so the language letter is written at positions 2 and 20 of the 36. The French files
// are the only ones whose text can answer message 1 with "Bonjour".
TEST_F(LoadingTest, LoadedIndexFillsTheTablesAndTheTemplateGetsTheLanguageLetter) {
    writeTexts(kEnglishTexts);
    Chars<36> names = textFileTemplate();
    DEVICE.IODFLT(6) = 1;
    writeTexts(kFrenchTexts, 'F');
    int32_t ok = 0;
    LODLANG(std::span<char, 36>(names.c, 36), ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(names.view(), "<FOVTNDX8.DAT    ><FOVTres8.DAT    >");
    EXPECT_EQ(REPTCH.NUMSTR, 2);
    EXPECT_EQ(REPTCH.NaxQue, 1);
    EXPECT_EQ(REPTCH.MaxQue, 21);
    EXPECT_EQ(REPTCHC.FILEXT(6).view(), ".OVT");
    EXPECT_EQ(message(1), "Bonjour");
}

// IODFLT(6) picks the language at the time of load(): 0 reads the E files, 1 the F files.
// Switching back checks that no French text lingers from the load before.
TEST_F(LoadingTest, LanguageSwitchServesTheOtherLanguage) {
    writeTexts(kEnglishTexts);
    writeTexts(kFrenchTexts, 'F');
    ASSERT_EQ(load(), 1);
    EXPECT_EQ(message(1), "Hello");
    DEVICE.IODFLT(6) = 1;
    ASSERT_EQ(load(), 1);
    EXPECT_EQ(message(1), "Bonjour");
    EXPECT_EQ(message(2), "Salut");
    DEVICE.IODFLT(6) = 0;
    ASSERT_EQ(load(), 1);
    EXPECT_EQ(message(1), "Hello");
}

TEST_F(LoadingTest, ReloadUsesTheFolderWhereTheTextFileWasFirstFound) {
    writeTexts(kEnglishTexts);
    writeTexts(kFrenchTexts, 'F');
    ASSERT_EQ(load(), 1);
    // Opening a house elsewhere moves AltPath(3).
    TemporaryFolder houses;
    // The new folder holds no text files, so the second load can succeed only if the folder of the
    // first load was kept apart from AltPath(3).
    FILNAM.AltPath(3).assign(houses.path().native() + "/");
    DEVICE.IODFLT(6) = 1;
    EXPECT_EQ(load(), 1);
    EXPECT_EQ(message(2), "Salut");
    EXPECT_TRUE(boxes.shown().empty());
}

// The sixth extension marks the kind of index, and anything but ".OVT" stops the load. The message
// count stays 0 afterwards, yet message 10002 still has a text, so it does not depend on a loaded
// file.
TEST_F(LoadingTest, IndexOfTheWrongKindIsRefused) {
    TextPairSource wrongKind = kEnglishTexts;
    wrongKind.sixthExtension = ".XYZ";
    writeTexts(wrongKind);
    EXPECT_EQ(load(), 0);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"\r Stop > .OVT Seq Err  9019"});
    EXPECT_EQ(REPTCH.NUMSTR, 0);
    EXPECT_EQ(message(10002), "Orvanta Done");
}

// The record ends before the extensions, so the check of the sixth one fails just as it does for a
// wrong kind, with the same box.
TEST_F(LoadingTest, ResourceRecordBrokenOffBeforeTheExtensionsIsRefused) {
    TextPairSource broken = kEnglishTexts;
    broken.resourceItemsWritten = 19;  // up to RESC11
    writeTexts(broken);
    EXPECT_EQ(load(), 0);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"\r Stop > .OVT Seq Err  9019"});
}

// One way of damaging the files, with the single box it must produce; the description also becomes
// the test's name.
struct DamagedIndex {
    const char* what;
    TextPairSource source;
    std::string box;
};

// gtest finds this by argument lookup and prints the description; without it a failing case would
// be shown as raw bytes.
void PrintTo(const DamagedIndex& index, std::ostream* out) { *out << index.what; }

class DamagedIndexTest : public TextStoreTest, public ::testing::WithParamInterface<DamagedIndex> {};

// Exactly one box is expected, and a message count of 0 shows that a refused index does not leave
// its count behind.
TEST_P(DamagedIndexTest, IsRefusedWithItsMessage) {
    writeTexts(GetParam().source);
    EXPECT_EQ(load(), 0);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{GetParam().box});
    EXPECT_EQ(REPTCH.NUMSTR, 0);
}

// Works on a copy, so the shared English texts stay as they are for other tests. The parameter is
// a plain function pointer, which accepts only lambdas without captures.
TextPairSource damaged(void (*damage)(TextPairSource&)) {
    TextPairSource source = kEnglishTexts;
    damage(source);
    return source;
}

// The counts 2049 and 769 are one past the 2048 messages and 768 list slots of the tables. Zero
// slots cannot hold the one list in the file. A count of 3 is within the limits but only 2
// messages follow, so reading fails later and gives 6510 instead of 6509.
INSTANTIATE_TEST_SUITE_P(
    TextIndex, DamagedIndexTest,
    ::testing::Values(
        DamagedIndex{"too many messages",
                     damaged([](TextPairSource& s) { s.forcedMessageCount = 2049; }),
                     "\r Max # of STRINGS exceeded  2049"},
        DamagedIndex{"more list slots than the tables hold",
                     damaged([](TextPairSource& s) { s.forcedListSlots = 769; }),
                     "\r Bad Text Read  6509"},
        DamagedIndex{"fewer list slots than file lists",
                     damaged([](TextPairSource& s) { s.forcedListSlots = 0; }),
                     "\r Bad Text Read  6509"},
        DamagedIndex{"a message longer than MSGTXT",
                     damaged([](TextPairSource& s) { s.forcedMessageLength = 641; }),
                     "\r Bad Text Read  6509"},
        DamagedIndex{"fewer messages than the count says",
                     damaged([](TextPairSource& s) { s.forcedMessageCount = 3; }),
                     "\r Bad Text Read  6510"}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so "too many
        // messages" becomes "too_many_messages". The descriptions must stay different after this
        // change, since duplicate names are refused. The cast is needed because isalnum is
        // undefined for negative char values.
        std::string name = info.param.what;
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(LoadingTest, TextEntryPastTheEndOfTheTextFileIsRefused) {
    TextPairSource source = kEnglishTexts;
    writeTexts(source);
    // Cut the text file to nothing: every entry now lies past its end.
    std::filesystem::resize_file(home / "Dat/EOVTres8.DAT", 0);
    EXPECT_EQ(load(), 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    // The first 23 characters end at the equals sign; what follows is not compared.
    EXPECT_EQ(boxes.shown().front().text.substr(0, 23), "\r File Not Found 6512 =");
}

TEST_F(LoadingTest, MissingIndexIsReportedWhenTheSearchSwitchIsSet) {
    // No files were written, so the search runs through the folders and fails. The first box names
    // the index and the second starts a listing of the folders with AltPath(1).
    DEVICE.IODFLT(43) = 1;
    EXPECT_EQ(load(), 0);
    const std::vector<std::string> shown = boxTexts();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], "\r  EOVTNDX8.DAT Not Found (PAS TROUVe)");
    EXPECT_EQ(shown[1].substr(0, 12), "\rAltPath( 1)");
}

TEST_F(LoadingTest, IndexFoundAlongTheAlternateFoldersWhenSearching) {
    // Both files are written to User and the text file is then moved to Dat, so the index and its
    // text file must be found in different folders.
    writeTextPair(kEnglishTexts, home / "User", 'E');
    std::filesystem::create_directories(home / "Dat");
    std::filesystem::rename(home / "User/EOVTres8.DAT", home / "Dat/EOVTres8.DAT");
    DEVICE.IODFLT(43) = 1;
    EXPECT_EQ(load(), 1);
    EXPECT_EQ(message(2), "Bye");
}

TEST_F(LoadingTest, TextFileOutsideADatFolderLoadsAfterAlert40) {
    TextPairSource source = kEnglishTexts;
    // The alert's wording comes from list 40 of the files being loaded. Its two items are shown as
    // two lines of one box, and the load still succeeds.
    source.lists[40] = listEntry({"The text files are not in a folder", "named DAT."});
    writeTexts(source);
    // The index is found in home\Dat; the text file is searched from AltPath(3).
    std::filesystem::rename(home / "Dat/EOVTres8.DAT", home / "EOVTres8.DAT");
    DEVICE.IODFLT(43) = 1;
    EXPECT_EQ(load(), 1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown().front().text, "\rThe text files are not in a folder\rnamed DAT.");
    EXPECT_EQ(message(1), "Hello");
}

}  // namespace
}  // namespace ovt::testing
