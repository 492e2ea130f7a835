// ovthost's page command end to end: a framed page with the date, as an SVG
// picture or as the list of its primitives by the file's name, and a page
// that cannot be written.
#include <gtest/gtest.h>

#include <string>

#include "host/run_host.h"
#include "support/file_size_limit.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// Runs the host's page command and compares the files it leaves with the expected text. The
// extension of the name given picks the form: .txt the list of primitives, .svg the picture. Pages
// and the host's own output files share one outputs folder, which lets the last test count its
// entries. Each test gets a new fixture, so no page is carried over from another test.
class GraphPageCommandTest : public ::testing::Test {
protected:
    GraphPageCommandTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(const std::vector<std::string>& commands) {
        std::vector<std::string> arguments{"--home", home.path().string()};
        arguments.insert(arguments.end(), commands.begin(), commands.end());
        return testing::runHost(arguments, outputs.path());
    }
    std::string output(const char* name) const { return (outputs.path() / name).string(); }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
};

TEST_F(GraphPageCommandTest, AFramedPageAsListAndAsPicture) {
    const testing::HostRun result = run({"page", output("p.txt"), "page", output("p.svg")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Page " + output("p.svg")), std::string::npos) << result.out;

    const std::string listing = testing::readWhole(output("p.txt"));
    // The frame is one closed line: from 1,1 up to 779, across to 1022, down and back to the
    // start. The text is cut off at the opening quote because the date after it changes from day
    // to day.
    const std::string frame = "erase\nmove 1 1\ndraw 1 779\ndraw 1022 779\ndraw 1022 1\ndraw 1 1\ntext 884 740 9 \"";
    EXPECT_EQ(listing.substr(0, frame.size()), frame) << listing;
    EXPECT_EQ(listing.size(), frame.size() + 9 + 2) << listing;  // the date, its closing quote and line end

    const std::string svg = testing::readWhole(output("p.svg"));
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u) << svg;
    // The same corners with y counted from the top, as SVG does: y becomes 780 - y, so the list's
    // 1,1 is 1,779 here and the date's 740 is 40.
    EXPECT_NE(svg.find("<polyline points=\"1,779 1,1 1022,1 1022,779 1,779\"/>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<text x=\"884\" y=\"40\" "), std::string::npos) << svg;
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

TEST_F(GraphPageCommandTest, APageThatCannotBeWrittenFailsWithTheReason) {
    const testing::HostRun result = run({"page", (outputs.path() / "missing" / "p.svg").string()});
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.err.find("cannot write the page into"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("no folder " + (outputs.path() / "missing").string()), std::string::npos) << result.err;
}

TEST_F(GraphPageCommandTest, APageCutShortByAFullDiskKeepsThePreviousFile) {
    const std::string page = (outputs.path() / "p.svg").string();
    // Has to succeed, or there would be no earlier page to compare with.
    ASSERT_EQ(run({"page", page}).status, 0);
    const std::string previous = testing::readWhole(page);
    testing::HostRun result;
    {
        // At 256 bytes the limit lets the write begin but not finish. The block keeps it to this
        // one run, and result is declared outside so that it can be checked afterwards.
        const testing::FileSizeLimit full(256);  // the framed page is 473 bytes
        result = run({"page", page});
    }
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("cannot write the page into " + page + ": it could not be written whole"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(testing::readWhole(page), previous);
    // A partly written file left beside the page would make the count 4, even with the page itself
    // unchanged.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outputs.path()), {}), 3)
        << "the page and the host's two output files, no temporary left";
}

}  // namespace
}  // namespace ovt
