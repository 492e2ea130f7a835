// File names that differ from a file on disk only in letter case: every
// command that writes a file replaces that file, as Windows does, names it
// in its message as it is spelled on disk, and every command that reads
// finds it under either spelling.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

class FileNameCaseTest : public ::testing::Test {
protected:
    FileNameCaseTest() { testing::copyShippedData(home.path()); }
    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string(), "--type", "2001"});
        return testing::runHost(commands, outputs.path());
    }
    // The files the commands read and write, in a folder of their own.
    std::string output(const std::string& name) const { return (files.path() / name).string(); }
    std::vector<std::string> namesInOutputs() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(files.path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
    testing::TemporaryFolder files;
};

TEST_F(FileNameCaseTest, AWriterReplacesTheFileSpelledInAnotherCaseAndNamesIt) {
    struct Case {
        const char* what;
        const char* onDisk;                // the file there before, in lower case
        std::vector<std::string> before;   // commands before the writer
        std::vector<std::string> writer;   // the writer, its file last, in capitals
    };
    const std::string rates = (home.path() / "Dat/FUELRATE.CST").string();
    const std::vector<Case> cases = {
        {"save", "m.hdf", {"new", "build"}, {"save", output("M.HDF")}},
        {"report", "r.txt", {"new", "build", "calc"}, {"report", output("R.TXT")}},
        {"station-save", "w.wth", {"new", "build"}, {"station-save", "Ottawa 2019", output("W.WTH")}},
        {"fuel-convert", "l.flc", {}, {"fuel-convert", rates, output("L.FLC")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : std::filesystem::directory_iterator(files.path())) std::filesystem::remove(entry.path());
        std::ofstream(output(c.onDisk)) << "an earlier file\n";
        std::vector<std::string> commands = c.before;
        commands.insert(commands.end(), c.writer.begin(), c.writer.end());
        const testing::HostRun result = run(commands);
        ASSERT_EQ(result.status, 0) << result.out << result.err;
        EXPECT_EQ(namesInOutputs(), std::vector<std::string>{c.onDisk});
        EXPECT_NE(testing::readWhole(output(c.onDisk)), "an earlier file\n");
        EXPECT_NE(result.out.find(output(c.onDisk)), std::string::npos) << result.out;
        EXPECT_EQ(result.out.find(c.writer.back()), std::string::npos) << result.out;
    }
}

// The house saved under M.HDF over m.hdf opens under either name, in the
// same run and in the next.
TEST_F(FileNameCaseTest, AHouseSavedOverAnotherSpellingOpensUnderEither) {
    ASSERT_EQ(run({"new", "build", "save", output("m.hdf")}).status, 0);
    const testing::HostRun again = run({"open", output("m.hdf"), "save", output("M.HDF"), "open", output("M.HDF")});
    ASSERT_EQ(again.status, 0) << again.out << again.err;
    EXPECT_NE(again.out.find("Saved " + output("m.hdf")), std::string::npos) << again.out;
    EXPECT_EQ(run({"open", output("M.HDF"), "calc"}).status, 0);
    EXPECT_EQ(namesInOutputs(), std::vector<std::string>{"m.hdf"});
}

}  // namespace
}  // namespace ovt
