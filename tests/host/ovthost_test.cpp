/*
 * Runs ovthost with command-line arguments and checks its exit status, its two output streams and
 * what it leaves on disk, covering start-up, help and refusals. The fixture gives each of its
 * tests a home folder with a fresh copy of the shipped data; several tests then remove, damage or
 * lock something there before the run. A failed start-up must end with status 1 and name its real
 * cause, so that a full disk is not reported as missing data. The last test runs no host and asks
 * directly which button the console answers for a message box.
 */
#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/console_message_boxes.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/message_box.h"
#include "platform/temporary_folder.h"
#include "support/file_size_limit.h"

namespace ovt {
namespace {

using testing::runHost;

// A home folder holding a copy of the data files the build lays out in the
// program folder.
class OvthostTest : public ::testing::Test {
protected:
    // The copy is made for each test, since tests here delete files from the home folder and
    // change its permissions.
    OvthostTest() { testing::copyShippedData(home.path()); }

    testing::TemporaryFolder home;
    // Kept apart from the home folder, so that what a run captures cannot be mistaken for
    // something the core left in its home.
    testing::TemporaryFolder outputs;
};

TEST_F(OvthostTest, WithoutACommandReportsWhatStartUpLoaded) {
    const testing::HostRun run = runHost({"--home", home.path().string()}, outputs.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << "a clean start shows no box";
    // The home folder is printed with a closing separator, although it was given without one.
    EXPECT_NE(run.out.find("Home folder:                 " + home.path().string() + "/"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Language:                    English"), std::string::npos);
    EXPECT_NE(run.out.find("PARAM8.DAT, 145 foundation configurations"), std::string::npos);
    EXPECT_NE(run.out.find("Energy-code tables:          loaded"), std::string::npos) << "the shipped NECH8004.bin";
    // A successful start writes the configuration. The refusal tests below rely on this when they
    // take its absence as a sign that the core did not get that far.
    EXPECT_TRUE(std::filesystem::exists(home / "CONFIG.OVT"));
}

TEST_F(OvthostTest, AStartUpThatFailsEndsWithStatusOne) {
    // This file is one that start-up cannot do without, unlike the parameter and weather files
    // tried further down, whose absence lets the core start and is then named by the host.
    std::filesystem::remove(home / "Dat/EFTRange.Dat");
    const testing::HostRun run = runHost({"--home", home.path().string()}, outputs.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("File Not Found"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("ovthost: the core could not start in " + home.path().string()), std::string::npos);
    EXPECT_EQ(run.out, "");
}

TEST_F(OvthostTest, ArgumentsItDoesNotKnowAreRefused) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Three kinds of bad argument: a word that is no command, an option without its value, and a
    // value naming a folder that does not exist. Each has its own message, ending in a line break.
    for (const Case& c : {Case{{"--home", home.path().string(), "fly"},
                               "ovthost: unknown command fly (ovthost --help lists them)\n"},
                          Case{{"--home"}, "ovthost: --home needs a folder\n"},
                          Case{{"--home", (home / "missing").string()},
                               "ovthost: no folder " + (home / "missing").string() + "\n"}}) {
        const testing::HostRun run = runHost(c.arguments, outputs.path());
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// Whether a line of `text` shows `shape`, then blanks, then `help`.
bool showsCommand(const std::string& text, const std::string& shape, const std::string& help) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Both ends of the line are tested with a blank beside them, and a single blank may serve
        // for both. The width of the help column is therefore free to change without breaking the
        // tests.
        if (!line.starts_with("  " + shape + " ") || !line.ends_with(" " + help)) continue;
        // What lies between shape and help must be blank. For the shape "new", a line "  new FILE
        // resets ..." passes the test above but leaves "FILE" here, so a command that has gained
        // an argument no longer matches its old shape.
        const std::string between = line.substr(2 + shape.size(), line.size() - 2 - shape.size() - help.size());
        if (between.find_first_not_of(' ') == std::string::npos) return true;
    }
    return false;
}

TEST_F(OvthostTest, HelpShowsTheCommandShapeAndEveryCommand) {
    for (const char* help : {"--help", "-h"}) {
        // Help is asked for without a home folder, so it has to be answered before the core is
        // started.
        const testing::HostRun run = runHost({help}, outputs.path());
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(run.out.starts_with("Usage: ovthost [--home FOLDER] [--type 2000|2001|2002] [COMMAND [ARGS]]...\n"))
            << run.out;
        EXPECT_NE(run.out.find("  2001  as the interactive program Lumiva: house files carry the quick-entry\n"),
                  std::string::npos)
            << run.out;
        EXPECT_TRUE(showsCommand(run.out, "rsi CODE AREA [HEIGHT PERIMETER]",
                                 "gives the nominal and effective RSI of a component of that code and area (m2)"));
        EXPECT_TRUE(showsCommand(run.out, "stations", "lists the locations of the weather library in use"));
        EXPECT_TRUE(showsCommand(run.out, "new", "resets the house to a new house with the default quick-entry house"));
        EXPECT_TRUE(showsCommand(run.out, "quick FILE",
                                 "makes a new house and sets its quick-entry model from the description FILE "
                                 "(Name(index) = value)"));
        EXPECT_TRUE(showsCommand(run.out, "open FILE", "loads the house file FILE")) << run.out;
        EXPECT_TRUE(showsCommand(run.out, "save FILE", "saves the house into FILE"));
        EXPECT_TRUE(showsCommand(run.out, "import FILE",
                                 "imports the house file FILE of an older product, writing its import log"));
        // Matched at the very end of the text, so the list of commands refused in code mode must
        // stay the last paragraph of the help. Adding a command to that list means extending this
        // string in the same order.
        EXPECT_TRUE(run.out.ends_with("\nCode mode, from code-mode until house-mode, refuses these commands, which are\n"
                                      "run before code-mode or after house-mode: new, quick, build, wizard, open, "
                                      "save, import, code-open, code-save, station-save, reconcile, comparison, "
                                      "case, savings\n"))
            << run.out;
    }
    // The option is also taken after another one, not just as the first argument.
    EXPECT_EQ(runHost({"--home", home.path().string(), "-h"}, outputs.path()).status, 0);
}

TEST_F(OvthostTest, ItsOutputComesBeforeTheErrorThatEndsIt) {
    const std::string missing = (outputs / "missing.hdf").string();
    // Both streams are caught together in run.out, in the order in which they arrive. If the host
    // kept its standard output buffered until exit, "New house" would follow the error instead of
    // preceding it.
    const testing::HostRun run =
        runHost({"--home", home.path().string(), "new", "open", missing}, outputs.path(), testing::Streams::Together);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.starts_with("New house\n")) << run.out;
    EXPECT_TRUE(run.out.ends_with("ovthost: cannot open the house file " + missing + ": No such file or directory\n"))
        << run.out;
}

// The permission bits decide, so the superuser is refused as a user is.
TEST_F(OvthostTest, AHomeFolderThatCannotBeWrittenIsNamedAsSuch) {
    // Takes the write bits from owner, group and others alike, leaving reading and searching as
    // they were, so that only writing can be the cause of the refusal.
    std::filesystem::permissions(home.path(), std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                                  std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    const testing::HostRun run = runHost({"--home", home.path().string()}, outputs.path());
    // Write permission returns before the first check, so the folder can be changed and cleared
    // again whatever the checks find.
    std::filesystem::permissions(home.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(run.status, 1);
    // The error stream is compared whole: a message box from the core ahead of this line would
    // fail the test, so the host must notice the folder before it starts the core.
    EXPECT_EQ(run.err, "ovthost: the home folder " + home.path().string() +
                           " cannot be written: give a writable copy of the program folder with --home FOLDER\n");
}

TEST_F(OvthostTest, AnEmptyOrIncompleteHomeIsRefusedWithoutLeavingAConfiguration) {
    testing::TemporaryFolder empty, incomplete;
    std::filesystem::create_directory(incomplete / "Dat");
    // One data file alone makes the folder incomplete rather than empty; both states must lead to
    // the same refusal.
    std::filesystem::copy_file(home / "Dat/EOVTNDX8.DAT", incomplete / "Dat/EOVTNDX8.DAT");
    for (const testing::TemporaryFolder* folder : {&empty, &incomplete}) {
        const testing::HostRun run = runHost({"--home", folder->path().string()}, outputs.path());
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("ovthost: the core could not start in " + folder->path().string() +
                               ": its data files are missing or damaged"),
                  std::string::npos)
            << run.err;
        // Both spellings are looked for, because they are two different files where the file
        // system tells upper from lower case.
        EXPECT_FALSE(std::filesystem::exists(folder->path() / "CONFIG.Ovt"));
        EXPECT_FALSE(std::filesystem::exists(folder->path() / "CONFIG.OVT"));
    }
}

// A start that cannot write its configuration on a full disk says so, not
// that the data files are missing or damaged.
TEST_F(OvthostTest, AFullDiskAtStartUpIsNamedAsSuch) {
    // Declared outside the block so that the result outlives the limit, which ends before any
    // check is made.
    testing::HostRun run;
    {
        // Room for the messages, not for the configuration (4752 bytes).
        const testing::FileSizeLimit full(2048);
        run = runHost({"--home", home.path().string()}, outputs.path());
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("ovthost: the core could not start in " + home.path().string() +
                           ": it cannot write its files there (File too large; is the disk full?)"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("missing or damaged"), std::string::npos) << run.err;
    // The iterator does not descend into folders, so the two entries of the top level are counted.
    // A configuration cut short at the limit would be a third entry and fail the test.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 2)
        << "Dat and LANGUAGE.OVT: no probe left behind";
}

// Start-up goes on without the foundation parameter file or the weather
// library; the host names what is missing instead of failing at a build.
TEST_F(OvthostTest, AStartUpWithoutADataFileNamesIt) {
    struct Case {
        std::string removed, damaged, named;
    };
    for (const Case& c : {Case{"Dat/PARAM8.DAT", "", "the foundation parameter file PARAM8.DAT is missing"},
                          Case{"Dat/WTH910.DIR", "", "the weather directory WTH910.DIR is missing"},
                          Case{"Dat/WTH910.DAT", "", "the weather data file WTH910.DAT is missing"},
                          Case{"", "Dat/WTH910.DAT", "the weather library WTH910.DIR could not be read"},
                          Case{"", "Dat/PARAM8.DAT", "the foundation parameter file PARAM8.DAT could not be read"}}) {
        // A folder for each case, so that the file missing or damaged in one is whole again in the
        // next.
        testing::TemporaryFolder incomplete;
        testing::copyShippedData(incomplete.path());
        if (!c.removed.empty()) std::filesystem::remove(incomplete / c.removed);
        if (!c.damaged.empty()) incomplete.write(c.damaged, "damaged");
        // Commands are given although none may run: "new" would print a line, so the empty output
        // checked below shows that the host stopped ahead of them.
        const testing::HostRun run =
            runHost({"--home", incomplete.path().string(), "new", "build"}, outputs.path());
        EXPECT_EQ(run.status, 1) << c.named;
        // Only the end of the error stream is fixed, as the core may show boxes of its own before
        // the host names the file.
        EXPECT_TRUE(run.err.ends_with("ovthost: the core started in " + incomplete.path().string() +
                                      " without its data: " + c.named +
                                      " (start-up looks in the folder and in its Dat and User folders)\n"))
            << run.err;
        EXPECT_EQ(run.out, "") << "no command runs: " << c.named;
    }
}

// The core keeps its home folder in the house file's code page.
TEST_F(OvthostTest, AHomeFolderNameTheCodePageLacksIsRefusedAsSuch) {
    // The accented letters exist in Windows-1252 and the Cyrillic ones of the next name do not.
    // The pair shows that the refusal depends on the code page and not on a name merely going
    // beyond ASCII.
    const std::filesystem::path accented = outputs / "maison-été";
    const std::filesystem::path foreign = outputs / "дом";
    for (const std::filesystem::path& folder : {accented, foreign}) {
        std::filesystem::create_directory(folder);
        testing::copyShippedData(folder);
    }
    EXPECT_EQ(runHost({"--home", accented.string(), "new"}, outputs.path()).status, 0);
    const testing::HostRun refused = runHost({"--home", foreign.string(), "new"}, outputs.path());
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "ovthost: the name of the home folder " + foreign.string() +
                               " cannot be stored: the core keeps folder names in the house file's code page "
                               "(Windows-1252), which lacks some of its characters\n");
    EXPECT_FALSE(std::filesystem::exists(foreign / "CONFIG.OVT")) << "the core was not started";
}

TEST_F(OvthostTest, TheInteractiveProgramsConfigurationIsLeftAsItIs) {
    const std::string settings = "settings of the interactive program";
    {
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the host starts.
        std::ofstream(home / "CONFIG.OVT", std::ios::binary) << settings;
    }
    const testing::HostRun run = runHost({"--home", home.path().string(), "new"}, outputs.path());
    EXPECT_EQ(run.status, 0) << run.err;
    // Compared byte for byte. The earlier test found that a start without a configuration writes
    // one; a file that is already there must survive the run.
    EXPECT_EQ(testing::readWhole(home / "CONFIG.OVT"), settings);
}

TEST(ConsoleMessageBoxes, AnswerTheDefaultButtonOfTheirSet) {
    using namespace platform;
    struct Case {
        int32_t style, answer;
    };
    // Without further bits the first button of the set is answered; 0x100 moves the answer to the
    // second and 0x200 to the third, so yes/no/cancel gives yes, no and cancel in turn. The case
    // with 0x2030 must still give the first button: bits that do not select a default may not
    // change the answer.
    for (const Case& c : {Case{kButtonsOk, kButtonOk}, Case{kButtonsOkCancel, kButtonOk},
                          Case{kButtonsOkCancel | 0x100, kButtonCancel}, Case{kButtonsYesNo | 0x2030, kButtonYes},
                          Case{kButtonsYesNo | 0x100, kButtonNo}, Case{kButtonsYesNoCancel, kButtonYes},
                          Case{kButtonsYesNoCancel | 0x100, kButtonNo},
                          Case{kButtonsYesNoCancel | 0x200, kButtonCancel}}) {
        // The style is printed in hexadecimal on failure, to be read against the table above.
        EXPECT_EQ(host::defaultButton(c.style), c.answer) << std::hex << c.style;
    }
}

}  // namespace
}  // namespace ovt
