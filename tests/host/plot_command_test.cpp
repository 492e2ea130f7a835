// ovthost's plot command end to end: the monthly example as a complete
// chart (page, axes, a marker at each of the 12 points and one line through
// them), numeric points, and data files refused with the line at fault.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

class PlotCommandTest : public ::testing::Test {
protected:
    // The plot command itself reads only the data file it is given, but the host needs a complete
    // home folder to start at all.
    PlotCommandTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(const std::vector<std::string>& commands) {
        std::vector<std::string> arguments{"--home", home.path().string()};
        arguments.insert(arguments.end(), commands.begin(), commands.end());
        return testing::runHost(arguments, outputs.path());
    }
    std::string output(const char* name) const { return (outputs.path() / name).string(); }
    std::string dataFile(const char* name, const std::string& text) const {
        // The unnamed stream closes with this statement, so the host finds the text complete. A
        // second call with the same name replaces the file, which the loops below depend on.
        std::ofstream(outputs.path() / name) << text;
        return output(name);
    }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
};

TEST_F(PlotCommandTest, TheMonthlyExampleIsACompleteChart) {
    const std::string example = (std::filesystem::path(OVT_SOURCE_DIR) / "data/examples/monthly.txt").string();
    // Two plots in one run: the ending of the output name chooses between the text listing and the
    // SVG page.
    const testing::HostRun result = run({"plot", example, output("m.txt"), "plot", example, output("m.svg")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Page " + output("m.svg")), std::string::npos) << result.out;

    const std::string listing = testing::readWhole(output("m.txt"));
    // Finding the text at position 0 with rfind is a test for how the listing starts: page erased,
    // then the frame begun.
    EXPECT_EQ(listing.rfind("erase\nmove 1 1\ndraw 1 779\n", 0), 0u) << listing;
    for (const char* label : {"\"MAR\"", "\"JUN\"", "\"SEP\"", "\"DEC\"", "\"2024\"", "\"600\"", "\"1200\""}) {
        EXPECT_NE(listing.find(label), std::string::npos) << label;
    }
    const std::string svg = testing::readWhole(output("m.svg"));
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    // Each square marker is a closed polyline of 5 points; the line through
    // the 12 points is one polyline of 12.
    std::vector<std::size_t> pointCounts;
    for (auto at = svg.find("<polyline points=\""); at != std::string::npos; at = svg.find("<polyline points=\"", at + 1)) {
        // The 18 characters skipped are those of the search text itself, up to and including the
        // opening quote.
        const auto start = at + 18;
        const std::string points = svg.substr(start, svg.find('"', start) - start);
        // Points are separated by single blanks, so a closed square with 4 blanks counts as 5
        // points.
        pointCounts.push_back(static_cast<std::size_t>(std::count(points.begin(), points.end(), ' ')) + 1);
    }
    // The page frame is a closed rectangle and so has 5 points as well, which makes 13 polylines
    // of that length.
    EXPECT_EQ(std::count(pointCounts.begin(), pointCounts.end(), 5u), 12 + 1);  // the markers and the page frame
    EXPECT_EQ(std::count(pointCounts.begin(), pointCounts.end(), 12u), 1);
}

TEST_F(PlotCommandTest, NumericPoints) {
    // The file also holds a comment line and a comment after a point, and both must be skipped.
    // The ending .out still gives the text listing.
    const testing::HostRun result =
        run({"plot", dataFile("n.txt", "# x y\n1 0\n2 18\n3 37 # the last\n"), output("n.txt.out")});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string listing = testing::readWhole(output("n.txt.out"));
    EXPECT_NE(listing.find("text 131 84 3 \"1.0\""), std::string::npos) << listing;
    // The largest value is 37, but the axis runs on to a round 40.
    EXPECT_NE(listing.find("text 110 693 2 \"40\""), std::string::npos) << listing;
}

TEST_F(PlotCommandTest, ABadLineRefusesTheFile) {
    std::string thousandAndOne;
    // Counting from 0 to 1000 inclusive gives 1001 points, one beyond the limit, so the last line
    // is the one named.
    for (int i = 0; i <= 1000; ++i) thousandAndOne += std::to_string(i) + " 1\n";
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"1 2\n3 x\n", "line 2: a point is"},
        {"1 2\n3\n", "line 2: a point is"},
        {"1 2 3\n", "line 1: a point is"},
        {"2024-01-15 3\n4 5\n", "line 2: dates and numbers mixed"},
        {"2024-13-15 3\n", "line 1: a point is"},
        {"1,5 2\n", "line 1: a point is"},
        {thousandAndOne, "line 1001: more than 1000 points"},
        {"# nothing\n", "no points"},
        // No value a graph can place: refused as the quick-entry reader refuses them.
        {"1 1\n2 -inf\n", "line 2: the number -inf is not a finite 4-byte real"},
        {"1 1\ninf 2\n", "line 2: the number inf is not a finite 4-byte real"},
        {"1 nan\n", "line 1: the number nan is not a finite 4-byte real"},
        {"1 1\n2 1e39\n", "line 2: the number 1e39 is not a finite 4-byte real"},
    };
    // The message is looked for as well as the status, because a refusal for the wrong reason or
    // at the wrong line would also end the run with an error.
    for (const auto& c : cases) {
        const testing::HostRun result = run({"plot", dataFile("bad.txt", c.text), output("b.svg")});
        EXPECT_NE(result.status, 0) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
    // One check after the loop is enough: every case names the same page, so a file left by any of
    // them would be found here.
    EXPECT_FALSE(std::filesystem::exists(output("b.svg")));
}

TEST_F(PlotCommandTest, AnyFiniteRangeIsDrawn) {
    // Ranges whose width is beyond a 4-byte real, flat ones and tiny ones:
    // each a page with its axes, never a crash.
    const char* const ranges[] = {"1 3e38\n2 -3e38\n",    "3.4e38 1\n-3.4e38 2\n", "1 3.4e38\n2 -3.4e38\n",
                                  "1 5\n2 5\n",           "1e-45 1\n2e-45 1\n",    "1 1\n2 1.0000001\n",
                                  "-1e30 0\n1e30 1e-30\n"};
    // In 4-byte reals 3.4e38 less -3.4e38 overflows, 1e-45 and 2e-45 round to the same smallest
    // value, and 1.0000001 is the next number after 1. Scaling by the plain width would thus meet
    // infinity or a division by zero.
    for (const char* points : ranges) {
        const testing::HostRun result = run({"plot", dataFile("r.txt", points), output("r.svg")});
        EXPECT_EQ(result.status, 0) << points << result.err;
        EXPECT_EQ(testing::readWhole(output("r.svg")).rfind("<?xml", 0), 0u) << points;
    }
}

TEST_F(PlotCommandTest, APipeIsNoPlotData) {
    const std::string pipe = output("pipe.txt");
    // Nothing ever writes to this pipe, so opening it for ordinary reading would wait for ever.
    // The host has to look at the kind of file first.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const testing::HostRun result = run({"plot", pipe, output("p.svg")});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("cannot read the plot data " + pipe + ": not a regular file"), std::string::npos)
        << result.err;
}

}  // namespace
}  // namespace ovt
