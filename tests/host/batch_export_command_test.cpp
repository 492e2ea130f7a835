// ovthost export-batch end to end on a priced house: the file beside the
// house file with its header and row as the standard's database loads them,
// the working house as it was (calc prints the same before and after), and
// a house file the export refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

class BatchExportCommandTest : public ::testing::Test {
protected:
    BatchExportCommandTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }
    std::string output(const char* name) const { return (outputs.path() / name).string(); }

    // The lines of a CRLF file, without their ends.
    static std::vector<std::string> crlfLines(const std::string& content) {
        std::vector<std::string> lines;
        for (std::size_t from = 0, end; (end = content.find("\r\n", from)) != std::string::npos; from = end + 2) {
            lines.push_back(content.substr(from, end - from));
        }
        return lines;
    }
    static std::size_t fields(const std::string& line) { return std::size_t(std::count(line.begin(), line.end(), '|')) + 1; }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
};

TEST_F(BatchExportCommandTest, ThePricedHouseIsExportedBesideItsFileAndTheWorkingHouseKept) {
    const testing::HostRun r = run({"new", "build", "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "save", output("h.hdf"),
                                    "calc", "export-batch", output("h.hdf"), "calc"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Batch export status 1\n" + output("h.Tsv") + "\n"), std::string::npos) << r.out;

    const std::string content = testing::readWhole(output("h.Tsv"));
    ASSERT_EQ(content.substr(content.size() - 2), "\r\n");
    const std::vector<std::string> lines = crlfLines(content);
    ASSERT_EQ(lines.size(), 2u) << content;
    EXPECT_EQ(lines[0].rfind("FileID|  ClientName|  StreetAddress|", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("|  OtherCredits| "), std::string::npos) << "the last name ends the header";
    EXPECT_EQ(fields(lines[0]), fields(lines[1]) + 1) << "one value a name, the header ending in a separator";

    // The calculation after the export prints what the one before it did.
    const std::string marker = "Batch export status 1\n";
    const std::size_t exported = r.out.find(marker);
    const std::string before = r.out.substr(0, exported), after = r.out.substr(r.out.find(".Tsv\n") + 5);
    ASSERT_FALSE(after.empty());
    EXPECT_NE(before.find(after), std::string::npos) << "before:\n" << before << "after:\n" << after;
}

// The export calculates on the standard inputs, a mode the interactive
// program offers in no edition: run as that program, the host exports as
// the plain host does, the same file of a house saved by either, and the
// open house keeps its quick-entry model (geometry runs on it afterwards).
TEST_F(BatchExportCommandTest, AHouseExportsAlikeAsEitherProgram) {
    for (const char* saver : {"2001", "2000"}) {
        SCOPED_TRACE(std::string("saved by type ") + saver);
        const std::string house = output("h.hdf"), exported = output("h.Tsv");
        ASSERT_EQ(run({"--type", saver, "new", "build", "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "save", house})
                      .status,
                  0);
        const testing::HostRun plain = run({"export-batch", house});
        ASSERT_EQ(plain.status, 0) << plain.err;
        const std::string byPlainHost = testing::readWhole(exported);
        std::filesystem::remove(exported);

        const std::vector<std::string> asProgram =
            saver == std::string("2001")
                ? std::vector<std::string>{"--type", "2001", "open", house, "export-batch", house, "geometry"}
                : std::vector<std::string>{"--type", "2001", "export-batch", house};
        const testing::HostRun program = run(asProgram);
        ASSERT_EQ(program.status, 0) << program.out << program.err;
        EXPECT_NE(program.out.find("Batch export status 1\n" + exported + "\n"), std::string::npos) << program.out;
        EXPECT_EQ(testing::readWhole(exported), byPlainHost);
        EXPECT_EQ(program.out.find("is not available in this edition"), std::string::npos) << program.out;
    }
}

// An export file that differs from the name asked for only in letter case
// is the one replaced, and the path printed is spelled as it is on disk.
TEST_F(BatchExportCommandTest, ThePrintedPathIsTheFileAsItIsSpelledOnDisk) {
    outputs.write("h.TSV", "an earlier export\r\n");
    const testing::HostRun r = run({"new", "build", "save", output("h.hdf"), "export-batch", output("h.hdf")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Batch export status 1\n" + output("h.TSV") + "\n"), std::string::npos) << r.out;
    EXPECT_EQ(testing::readWhole(output("h.TSV")).rfind("FileID|", 0), 0u) << "the earlier export is replaced";
}

TEST_F(BatchExportCommandTest, AHouseFileTheExportWouldReplaceIsRefused) {
    const testing::HostRun r = run({"new", "build", "save", output("h.TSV"), "export-batch", output("h.TSV")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("Batch export status 0"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("would replace a house file"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace ovt
