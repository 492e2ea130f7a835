// A quick-entry house wider than it is deep, described, built, calculated
// and saved by the plain host as the interactive program, then opened and
// built again: it is built with the same roof (the ridge along its depth,
// the gables on its width), so its figures are those it had, and so are
// those of the file saved again after the reopen.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

class WideHouseFileTest : public ::testing::Test {
protected:
    WideHouseFileTest() { testing::copyShippedData(home.path()); }
    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string(), "--type", "2001"});
        testing::HostRun result = testing::runHost(commands, outputs.path());
        EXPECT_EQ(result.status, 0) << result.err;
        return result;
    }
    std::string path(const char* name) const { return (files.path() / name).string(); }
    testing::TemporaryFolder home;
    testing::TemporaryFolder files;
    testing::TemporaryFolder outputs;
};

// The lines of `text` that begin with one of `starts`, in order.
std::string linesStarting(const std::string& text, const std::vector<std::string>& starts) {
    std::istringstream lines(text);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        for (const std::string& start : starts)
            if (line.rfind(start, 0) == 0) kept += line + "\n";
    return kept;
}

// What a build and calculation show of the house: the geometry summary and
// the annual totals the host prints, and the roof's lines of the report.
std::string figures(const testing::HostRun& run, const std::string& report) {
    std::istringstream printed(run.out);
    std::string summary;
    bool inSummary = false;
    for (std::string line; std::getline(printed, line);) {
        if (line.rfind("House generated", 0) == 0) inSummary = true;
        if (line.rfind("Annual", 0) == 0) inSummary = false;
        if (inSummary) summary += line + "\n";
    }
    return summary + linesStarting(run.out, {"Electricity", "Natural gas", "Total", "Rating"}) +
           linesStarting(testing::readWhole(report), {"Gable ends", "Attic volume", "Ceilings"});
}

TEST_F(WideHouseFileTest, OpenedAndBuiltAgainItKeepsItsFigures) {
    const std::string description = path("plan.txt");
    {
        std::ofstream(description) << "Library = \"LVSTD.SLB\"\nQemOpt(2) = 1975\nQemRel(1) = 12.2\nQemRel(2) = 8.5\n";
    }
    const std::string described =
        figures(run({"quick", description, "build", "calc", "report", path("first.rpt"), "save", path("Q.HDF")}),
                path("first.rpt"));
    ASSERT_NE(described.find("Gable ends"), std::string::npos);
    ASSERT_NE(described.find("Total"), std::string::npos);
    EXPECT_EQ(linesStarting(run({"open", path("Q.HDF"), "calc"}).out, {"Total"}),
              linesStarting(described, {"Total"}))
        << "the saved results";
    EXPECT_EQ(figures(run({"open", path("Q.HDF"), "build", "calc", "report", path("again.rpt")}), path("again.rpt")),
              described)
        << "built again";
    run({"open", path("Q.HDF"), "save", path("Q2.HDF")});
    EXPECT_EQ(figures(run({"open", path("Q2.HDF"), "build", "calc", "report", path("twice.rpt")}), path("twice.rpt")),
              described)
        << "saved after a reopen and built again";
}

}  // namespace
}  // namespace ovt
