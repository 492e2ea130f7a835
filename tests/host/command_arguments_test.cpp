// ovthost's argument checks: each command refuses, with its message and
// status 1 and before it runs, a word that is not of its argument's kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/whole_file.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// Runs the host on command words and checks its exit status and its two output streams. The
// fixture's constructor prepares a data folder and an empty directory, and run() puts the data
// folder in front of whatever words a test gives. One test walks a table of wrong words, another
// chains right ones in a single run, and the last calls the file reader directly, without the
// fixture. Googletest builds a new fixture for each test, so tests share no folders, while the
// rows of the table share one pair.
class CommandArgumentsTest : public ::testing::Test {
protected:
    CommandArgumentsTest() {
        testing::copyShippedData(home.path());
        // The directory has to exist before quick and wizard are given it, since their expected
        // messages end in "Is a directory" and a missing path would fail differently.
        std::filesystem::create_directory(folder());
    }

    // The words are taken by value, so the insertion changes a copy and the const table row stays
    // as written for its later messages.
    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }
    std::string folder() const { return (outputs / "a folder").string(); }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
};

// Shared by the rsi and layers rows, so both commands must explain a code in the same words.
const std::string kCodeMeaning =
    "a construction code (10 characters of 0-9 and A-V, the first 1 to 4; a user code of the house has 1 second)";

TEST_F(CommandArgumentsTest, WordsOfTheWrongKindAreRefusedBeforeTheCommandRuns) {
    struct Case {
        std::vector<std::string> commands;
        std::string message;
    };
    // The numeric rows cover text, non-finite values, a negative and sizes over the limit; 3e38
    // still fits a 4-byte real, whose largest is about 3.4e38, so only the upper bound refuses it.
    // The code rows break one rule each: 4 or 11 characters, a first character of 9, a lower-case
    // z.
    const Case cases[] = {
        {{"quick", folder()}, "cannot read the quick-entry description " + folder() + ": Is a directory"},
        {{"wizard", folder()}, "cannot read the wizard answers " + folder() + ": Is a directory"},
        {{"rsi", "1211230140", "nan"}, "rsi needs an area in m2 above 0 and at most 1000000, not nan"},
        {{"rsi", "1211230140", "inf"}, "rsi needs an area in m2 above 0 and at most 1000000, not inf"},
        {{"rsi", "1211230140", "-20"}, "rsi needs an area in m2 above 0 and at most 1000000, not -20"},
        {{"rsi", "1211230140", "20", "high", "8.3"}, "rsi needs a wall height in m above 0 and at most 1000, not high"},
        {{"rsi", "1211230140", "20", "2.4", "nan"}, "rsi needs a wall perimeter in m above 0 and at most 1000, not nan"},
        // Sizes no component of a house has, and numbers beyond a 4-byte real.
        {{"rsi", "1211230140", "20", "1e30", "8.3"}, "rsi needs a wall height in m above 0 and at most 1000, not 1e30"},
        {{"rsi", "1211230140", "1e308"}, "rsi needs an area in m2 above 0 and at most 1000000, not 1e308"},
        {{"rsi", "1211230140", "3e38"}, "rsi needs an area in m2 above 0 and at most 1000000, not 3e38"},
        {{"window", "224004", "99999999999", "1500"}, "window needs a width in mm above 0 and at most 1000000, not 99999999999"},
        {{"rsi", "1211230140", "20", "2.4"}, "rsi takes HEIGHT PERIMETER together or not at all"},
        {{"rsi", "1211230140"}, "rsi needs CODE AREA"},
        {{"rsi", "1211", "20"}, "rsi needs " + kCodeMeaning + ", not 1211"},
        {{"rsi", "12112301409", "20"}, "rsi needs " + kCodeMeaning + ", not 12112301409"},
        {{"rsi", "9211230140", "20"}, "rsi needs " + kCodeMeaning + ", not 9211230140"},
        {{"rsi", "12112301z0", "20"}, "rsi needs " + kCodeMeaning + ", not 12112301z0"},
        {{"layers", "abc"}, "layers needs " + kCodeMeaning + ", not abc"},
        {{"window", "224004", "inf", "1500"}, "window needs a width in mm above 0 and at most 1000000, not inf"},
        {{"window", "224004", "1200", "nan"}, "window needs a height in mm above 0 and at most 1000000, not nan"},
        {{"window", "224004", "1200", "1500", "nan"}, "window needs a tilt in degrees, not nan"},
        {{"window", "22400499", "1200", "1500"}, "window needs a window code of 6 characters, not 22400499"},
        {{"configuration", "first"}, "configuration needs a whole number, not first"},
        {{"foundation", "1.5"}, "foundation needs a foundation number from 1 to 24, not 1.5"},
    };
    for (const Case& c : cases) {
        const testing::HostRun refused = run(c.commands);
        EXPECT_EQ(refused.status, 1) << c.message;
        // The whole error text is compared, so a second message or a warning beside the refusal
        // would also fail the row.
        EXPECT_EQ(refused.err, "ovthost: " + c.message + "\n");
        // Empty standard output is the evidence that the command printed no result before its
        // words were refused.
        EXPECT_EQ(refused.out, "") << c.message;
    }
}

TEST_F(CommandArgumentsTest, WordsOfTheRightKindAreTaken) {
    // The second rsi leaves out height and perimeter, so the word after its area must be read as
    // the next command. 2e1 is an accepted spelling of 20, and a tilt may be negative where an
    // area may not.
    const testing::HostRun taken = run({"rsi", "1211230140", "20", "2.4", "8.3", "rsi", "1211230140", "2e1",
                                        "window", "224004", "1200", "1500", "-10", "configuration", "1"});
    ASSERT_EQ(taken.status, 0) << taken.err;
    EXPECT_NE(taken.out.find("1211230140: 20.00 m2, nominal RSI 4.211"), std::string::npos) << taken.out;
    EXPECT_NE(taken.out.find("224004: 1200 x 1500 mm, tilt -10.0"), std::string::npos) << taken.out;
}

TEST(WholeFile, AFolderIsAFailureNotAnException) {
    testing::TemporaryFolder folder;
    const platform::WholeFile whole = platform::readWholeFile(folder.path());
    EXPECT_EQ(whole.failure, "Is a directory");
    EXPECT_EQ(whole.bytes, "");
    // The bytes come back with their final newline.
    EXPECT_EQ(platform::readWholeFile(folder.write("plan.txt", "QemOpt(7) = 10\n")).bytes, "QemOpt(7) = 10\n");
}

}  // namespace
}  // namespace ovt
