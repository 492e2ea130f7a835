// ovthost's house commands, run as a user runs them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"
#include "support/file_size_limit.h"

namespace ovt {
namespace {

using testing::runHost;

// The size of a new house's file as the core host writes it.
constexpr std::uintmax_t kNewHouseFileBytes = 44398;

// Runs the new, open, save and import commands on house files in temporary folders and compares
// the exit status, the two output texts and the files left on disk. The fixture fills the home
// folder with the shipped data before a test's body starts, and run() puts that folder in front of
// the commands it is given. House files live in a folder apart from the home. A test that needs an
// existing file first makes one with new and save, and then judges a later run.
class HouseCommandsTest : public ::testing::Test {
protected:
    HouseCommandsTest() { testing::copyShippedData(home.path()); }

    // The commands are taken by value because the home option is inserted at the front of this
    // copy; the caller's list stays as it was.
    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return runHost(commands, outputs.path());
    }
    // Only the path is built; the file need not exist, and some tests rely on its absence.
    std::string houseFile(const std::string& name) const { return (houses / name).string(); }

    // Members are constructed before the constructor's body runs, so this folder exists when the
    // shipped data is copied into it.
    testing::TemporaryFolder home;
    testing::TemporaryFolder houses;
    testing::TemporaryFolder outputs;
};

TEST_F(HouseCommandsTest, ANewHouseIsSavedOpenedAndSavedAgain) {
    const std::string first = houseFile("first.hdf"), second = houseFile("second.hdf");
    const testing::HostRun result = run({"new", "save", first, "open", first, "save", second});
    ASSERT_EQ(result.status, 0) << result.err;
    // The output is compared whole, so the four lines must come in the order of the commands with
    // nothing between them.
    EXPECT_EQ(result.out,
              "New house\nSaved " + first + "\nOpened " + first + "\nSaved " + second + "\n");
    EXPECT_EQ(std::filesystem::file_size(first), kNewHouseFileBytes);
    EXPECT_EQ(std::filesystem::file_size(second), kNewHouseFileBytes);
}

// The weather library file a house file names (statement 35 is the only
// place a path into the home's Dat folder is stored): the text from the home
// folder to the next blank.
std::string weatherLibraryOf(const std::string& house, const std::filesystem::path& home) {
    const std::string bytes = testing::readWhole(house);
    const std::size_t at = bytes.find(home.string() + "/Dat");
    // An empty answer cannot equal the expected path, so a house file without the path fails the
    // comparison in the test below.
    if (at == std::string::npos) return {};
    // The length is the distance to the next blank: a path at 100 with a blank at 130 gives 30
    // characters. If no blank follows, the length is still huge and substr stops at the end of the
    // file.
    return bytes.substr(at, bytes.find(' ', at) - at);
}

TEST_F(HouseCommandsTest, TheWeatherDirectoryPathSurvivesEveryOpenAndSave) {
    const std::string a = houseFile("a.hdf"), b = houseFile("b.hdf"), c = houseFile("c.hdf");
    const std::string n = houseFile("n.hdf"), fresh = houseFile("fresh.hdf");
    // The order matters, as each file is made from an earlier one: a is new, b is a opened and
    // saved, c is b opened and saved. The file n is a new house made after b was opened in the
    // same run, and fresh is one made with nothing opened before it.
    for (const std::vector<std::string>& commands :
         {std::vector<std::string>{"new", "save", a}, {"open", a, "save", b}, {"open", b, "save", c},
          {"open", b, "new", "save", n}, {"new", "save", fresh}}) {
        const testing::HostRun result = run(commands);
        ASSERT_EQ(result.status, 0) << result.err;
    }
    // One open and save lies behind b and two behind c, so equal bytes mean that a further round
    // changes nothing.
    EXPECT_EQ(testing::readWhole(b), testing::readWhole(c));
    // The doubled backslash is one character in the file: the stored path has a slash before Dat
    // and a backslash after it.
    EXPECT_EQ(weatherLibraryOf(b, home.path()), home.path().string() + "/Dat\\WTH910.DIR");
    EXPECT_EQ(testing::readWhole(n), testing::readWhole(fresh)) << "nothing of b is carried into a new house";
}

TEST_F(HouseCommandsTest, RelativeNamesAreTakenFromTheFolderTheHostIsStartedIn) {
    const std::filesystem::path before = std::filesystem::current_path();
    // The current folder belongs to the whole test process, so it is changed only around the run.
    // It is put back before the assertions, because a failing ASSERT leaves the test at once.
    std::filesystem::current_path(houses.path());
    const testing::HostRun result = run({"new", "save", "relative.hdf", "open", "relative.hdf"});
    std::filesystem::current_path(before);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(std::filesystem::exists(houses / "relative.hdf"));
    EXPECT_FALSE(std::filesystem::exists(home / "relative.hdf"));
}

TEST_F(HouseCommandsTest, TheFirstFailureEndsTheRunWithItsMessageAndTheSystemsReason) {
    // The message must be the end of the error output, while out must be the entire standard
    // output.
    struct Case {
        std::vector<std::string> commands;
        std::string message;
        std::string out;
    };
    const std::string missing = houseFile("missing.hdf");
    std::filesystem::create_directory(houses / "folder.hdf");
    // A pipe would hold the open for ever, waiting for a writer.
    ASSERT_EQ(mkfifo(houseFile("pipe.hdf").c_str(), 0600), 0);
    // The expected output shows how far a run came: a failing first command leaves it empty, while
    // a save that fails after new still leaves "New house".
    for (const Case& c :
         {Case{{"open", houseFile("pipe.hdf")},
               "ovthost: cannot open the house file " + houseFile("pipe.hdf") + ": not a regular file\n",
               ""},
          Case{{"open", missing, "save", houseFile("never.hdf")},
               "ovthost: cannot open the house file " + missing + ": No such file or directory\n",
               ""},
          Case{{"open", houseFile("folder.hdf")},
               "ovthost: cannot open the house file " + houseFile("folder.hdf") + ": Is a directory\n",
               ""},
          Case{{"import", missing},
               "ovthost: cannot import the house file " + missing + ": No such file or directory\n",
               ""},
          Case{{"new", "save"}, "ovthost: save needs FILE\n", "New house\n"},
          Case{{"new", "save", houseFile("none/x.hdf")},
               "ovthost: cannot save the house into " + houseFile("none/x.hdf") + ": no folder " +
                   houseFile("none") + "\n",
               "New house\n"},
          Case{{"new", "save", houseFile("folder.hdf")},
               "ovthost: cannot save the house into " + houseFile("folder.hdf") + ": Is a directory\n",
               "New house\n"}}) {
        const testing::HostRun result = run(c.commands);
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(result.err.ends_with(c.message)) << result.err;
        EXPECT_EQ(result.out, c.out);
    }
    // The open of the missing file failed in the second case, so the save that followed it must
    // not have run.
    EXPECT_FALSE(std::filesystem::exists(houses / "never.hdf"));
}

// The superuser reads any file, so only a user meets this reason.
TEST_F(HouseCommandsTest, AFileThatMayNotBeReadSaysSo) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may read every file";
    const std::string file = houseFile("private.hdf");
    ASSERT_EQ(run({"new", "save", file}).status, 0);
    // This takes the read permission from the owner too, so the user who made the file cannot open
    // it.
    std::filesystem::permissions(file, std::filesystem::perms::none);
    const testing::HostRun result = run({"open", file});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.ends_with("ovthost: cannot open the house file " + file + ": Permission denied\n"))
        << result.err;
}

TEST_F(HouseCommandsTest, ASaveBeforeAnyHouseIsRefused) {
    const std::string file = houseFile("zeroes.hdf");
    // The save is the first command, with no new, open or import before it to give it a house.
    const testing::HostRun result = run({"save", file});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("ovthost: there is no house yet to save"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(HouseCommandsTest, AReadOnlyHouseFileIsRefusedAndKept) {
    const std::string file = houseFile("kept.hdf");
    ASSERT_EQ(run({"new", "save", file}).status, 0);
    const std::string before = testing::readWhole(file);
    // The given permissions replace the old ones: the file can still be opened, so the run gets as
    // far as the save, but nobody has write permission.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    const testing::HostRun result = run({"open", file, "save", file});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("is read-only: it was not saved"), std::string::npos) << "the core's box\n"
                                                                                    << result.err;
    EXPECT_TRUE(result.err.ends_with("ovthost: cannot save the house into " + file + ": the file is read-only\n"))
        << result.err;
    EXPECT_EQ(testing::readWhole(file), before);
    // The iterator counts the entries directly in the folder; the one entry is the house file, so
    // the refused save left no second file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(houses.path()), std::filesystem::directory_iterator()),
              1);
}

// A disk that fills during the save: the save fails, and the user is told
// truthfully that the house file that was there is kept, as it is.
TEST_F(HouseCommandsTest, ASaveOnAFullDiskKeepsThePreviousFileAndSaysSo) {
    const std::string file = houseFile("kept.hdf");
    ASSERT_EQ(run({"new", "save", file}).status, 0);
    const std::string before = testing::readWhole(file);
    // Declared outside the block so that the result outlives the limit.
    testing::HostRun result;
    {
        // A quarter of 44398 bytes is 11099 in whole numbers, too little for a house file. The
        // block keeps the limit to this one run, so the checks below work without it.
        const testing::FileSizeLimit fullDisk(kNewHouseFileBytes / 4);
        result = run({"open", file, "save", file});
    }
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("The file could not be written; a file of that name that was\n"
                              "there before is kept unchanged."),
              std::string::npos)
        << "the core's box\n"
        << result.err;
    // The message must not speak of a removed file, as the previous one is still there.
    EXPECT_EQ(result.err.find("removed"), std::string::npos) << result.err;
    EXPECT_TRUE(result.err.ends_with("ovthost: cannot save the house into " + file +
                                     ": it could not be written (see the messages above)\n"))
        << result.err;
    EXPECT_EQ(testing::readWhole(file), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(houses.path()), std::filesystem::directory_iterator()),
              1)
        << "no partial file is left";
}

TEST_F(HouseCommandsTest, ASaveThroughALinkWritesTheFileItLeadsTo) {
    std::filesystem::create_directory(houses / "real");
    const std::string real = houseFile("real/house.hdf"), link = houseFile("link.hdf");
    ASSERT_EQ(run({"new", "save", real}).status, 0);
    // A relative link target is resolved from the folder that holds the link, so this leads to
    // real/house.hdf inside the houses folder.
    std::filesystem::create_symlink("real/house.hdf", link);
    // Cutting the file to 10 bytes makes the size check below meaningful: only the second save can
    // bring it back to full size.
    std::filesystem::resize_file(real, 10);
    const testing::HostRun result = run({"new", "save", link});
    ASSERT_EQ(result.status, 0) << result.err;
    // is_symlink looks at the link itself. A save that put a new file in the link's place would
    // fail here and leave the real file at 10 bytes.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::file_size(real), kNewHouseFileBytes);
}

TEST_F(HouseCommandsTest, ADamagedFileIsReportedAndNotTakenAsOpened) {
    const std::string whole = houseFile("whole.hdf");
    ASSERT_EQ(run({"new", "save", whole}).status, 0);
    // The first 5000 of 44398 bytes remain, so the file exists and can be read, but ends long
    // before the house does.
    std::filesystem::resize_file(whole, 5000);
    const testing::HostRun result = run({"open", whole});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("The house file could not be read."), std::string::npos)
        << result.err;
    // Only the beginning of the host's line is compared; the reason after the file name is left
    // open.
    EXPECT_NE(result.err.find("ovthost: cannot open the house file " + whole), std::string::npos);
}

}  // namespace
}  // namespace ovt
