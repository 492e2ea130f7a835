// Folder paths, the search along the alternate folders and the open forms.
#include "core/services/path_helpers.h"

#include <gtest/gtest.h>

#include "core/services/files/file_units.h"
#include "core/services/texts/text_files_fixture.h"

namespace ovt::testing {
namespace {

using PathHelperTest = TextStoreTest;

// Puts the text in a blank-padded field of 20 characters, lets FIXPATH change it in place and
// returns it without trailing blanks. An all-blank field gives an empty string, since npos + 1
// wraps to 0.
std::string fixed(std::string text) {
    Chars<20> path = chars<20>(text);
    FIXPATH(path.c);
    return std::string(path.view().substr(0, path.view().find_last_not_of(' ') + 1));
}

TEST_F(PathHelperTest, FolderPathsEndWithASeparator) {
    EXPECT_EQ(fixed("C:\\data"), "C:\\data\\");
    EXPECT_EQ(fixed("C:\\data\\"), "C:\\data\\");
    EXPECT_EQ(fixed("/home/x/"), "/home/x/");
    // Seven characters and a NUL: the separator takes the place of the NUL instead of following
    // it.
    EXPECT_EQ(fixed(std::string("C:\\data\0", 8)), "C:\\data\\");
    // A full field has no room for a separator and comes back unchanged, without a message.
    EXPECT_EQ(fixed(std::string(20, 'f')), std::string(20, 'f'));
    EXPECT_TRUE(boxes.shown().empty());
    // This case comes after the check for no boxes because it raises one itself.
    EXPECT_EQ(fixed("C:"), "C:");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{
                              "\rProgram ERROR detected by FIXPATH: Name is too short =C:"});
}

class FileSearchTest : public TextStoreTest {
protected:
    // The folder goes in through dir, and dir and path are also what GETFIL fills, so tests read
    // the outcome from these members after the call.
    int32_t search(int32_t mode, std::string_view name, std::string folder) {
        dir.assign(folder);
        int32_t status = -1;
        GETFIL(mode, name, dir.c, path.c, status);
        return status;
    }
    std::string text(const Chars<256>& field) const {
        return std::string(field.view().substr(0, field.view().find_last_not_of(' ') + 1));
    }
    std::string folderOf(std::string_view sub) const { return (home / sub).native() + "/"; }

    Chars<256> dir, path;
};

TEST_F(FileSearchTest, ModeOneFindsAFileOfTheUserFolderOnTheThirdTry) {
    home.write("User/house.hdf", "x");
    EXPECT_EQ(search(1, "house.hdf", folderOf("elsewhere")), 0);
    EXPECT_EQ(text(dir), folderOf("User"));
    EXPECT_EQ(text(path), folderOf("User") + "house.hdf");
}

// The file exists in both folders, so only the folder returned in dir shows which one was tried
// first.
TEST_F(FileSearchTest, ModeTwoTriesTheUserFolderFirst) {
    home.write("Dat/a.dat", "x");
    home.write("User/a.dat", "x");
    EXPECT_EQ(search(2, "a.dat", folderOf("none")), 0);
    EXPECT_EQ(text(dir), folderOf("User"));
}

TEST_F(FileSearchTest, ModeThreeLooksOnlyInTheGivenFolder) {
    home.write("Dat/a.dat", "x");
    EXPECT_EQ(search(3, "a.dat", folderOf("none")), kFileNotFound);
    EXPECT_EQ(search(3, "a.dat", folderOf("Dat")), 0);
}

TEST_F(FileSearchTest, BlankFolderMeansTheBareName) {
    EXPECT_EQ(search(3, "no-such-file.dat", ""), kFileNotFound);
    EXPECT_EQ(text(path), "no-such-file.dat");
    EXPECT_EQ(text(dir), "");
}

TEST_F(FileSearchTest, FolderAndNameTooLongForAPathAreReportedAndCut) {
    // The folder has 1 + 200 + 1 = 202 characters and the name 100, the two numbers in the
    // message. Of the 302 characters the path keeps 256: the whole folder and the first 54 of the
    // name.
    const std::string folder = "/" + std::string(200, 'f') + "/";
    const std::string name(100, 'n');
    EXPECT_EQ(search(3, name, folder), kFileNotFound);
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().front().text, "\r GETFIL, path+name too long 202 100");
    EXPECT_EQ(path.view(), (folder + name).substr(0, 256));
}

TEST_F(FileSearchTest, EveryTryIsTracedAtAMessageLevel) {
    home.write("ROutStr.Ovt", "");
    // The log needs both the ROutStr.Ovt file and a message level here. The number in front of
    // each logged path counts the tries: in mode 1 the given folder is the first and the home
    // folder the fourth.
    DEVICE.IODFLT(7) = 1;
    EXPECT_EQ(search(1, "gone.dat", folderOf("x")), kFileNotFound);
    const std::string log = home.read("ROutStr.Txt");
    EXPECT_NE(log.find("     1 Getfil- ?? " + folderOf("x") + "gone.dat"), std::string::npos);
    EXPECT_NE(log.find("     4 Getfil- ?? " + home.path().native() + "/gone.dat"), std::string::npos);
}

TEST_F(PathHelperTest, OpensAnExistingFileInEachMode) {
    const std::string file = home.write("data.bin", std::string(512, 'd')).native();
    for (int32_t mode : {1, 2, 4, 5}) {
        int32_t status = -1;
        OPNFIL(mode, 14, file, status);
        EXPECT_EQ(status, 0) << mode;
        // Unit 14 is used again for the next mode, so it has to be free before the loop goes
        // round.
        closeUnit(14);
    }
    int32_t status = 0;
    OPNFIL(7, 14, file, status);
    EXPECT_EQ(status, kUnknownOpenMode);
    // An unknown mode must leave the unit closed, not just return an error.
    EXPECT_FALSE(isUnitOpen(14));
    OPNFIL(1, 14, (home / "missing.bin").native(), status);
    EXPECT_EQ(status, kIoFileNotFound);
}

TEST_F(PathHelperTest, DirectModesReadRecordsOfTheirLength) {
    std::string bytes(256, 'a');
    bytes += std::string(256, 'b');
    const std::string file = home.write("records.bin", bytes).native();
    int32_t status = -1;
    OPNFIL(2, 14, file, status);
    ASSERT_EQ(status, 0);
    std::array<std::byte, 256> record{};
    // Records are numbered from 1 and are 256 bytes long in mode 2, so record 2 starts at byte
    // offset 256, on the first 'b'. A wrong length or a count from 0 would read an 'a'.
    EXPECT_EQ(readDirect(14, 2, record), 0);
    EXPECT_EQ(record[0], std::byte{'b'});
    closeUnit(14);
}

}  // namespace
}  // namespace ovt::testing
