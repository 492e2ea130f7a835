// ovthost's wizard on answer files as a user writes them: a walkout given by
// the footprint's perimeter and area, the example house answered in metric
// and in imperial units, and on a crawl space.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(OVT_SOURCE_DIR) / "data/examples";

class WizardAnswers : public ::testing::Test {
protected:
    WizardAnswers() { testing::copyShippedData(home.path()); }
    // The wizard on `answers`, then `commands`.
    testing::HostRun wizard(const fs::path& answers, std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string(), "wizard", answers.string()});
        return testing::runHost(commands, outputs.path());
    }
    testing::TemporaryFolder home, files, outputs;
};

using Answers = std::vector<std::pair<std::string, std::string>>;

// The example's answers with these in place of its own (one with an empty
// value dropped).
std::string exampleWith(const Answers& answers) {
    std::istringstream example(testing::readWhole(kExamples / "wizard.txt"));
    std::string text, line;
    while (std::getline(example, line)) {
        const auto given = std::find_if(answers.begin(), answers.end(),
                                        [&](const auto& a) { return line.starts_with(a.first + " = "); });
        if (given == answers.end()) text += line + "\n";
        else if (!given->second.empty()) text += given->first + " = " + given->second + "\n";
    }
    return text;
}

// The annual lines of calc, from the first fuel to the rating.
std::string annualLines(const testing::HostRun& run) {
    const auto from = run.out.find("Electricity");
    return from == std::string::npos ? std::string() : run.out.substr(from);
}

// A back walkout at Bathurst answered by the footprint's perimeter and area,
// 36 m and 80 m2, is the house answered by the sides these make, 8 m wide
// and 10 m deep, to the cent; before, it generated no house ("A walkout
// dimension is too small", L1 = L2 = 0).
TEST_F(WizardAnswers, AWalkoutGivenByPerimeterAndAreaIsTheHouseOfItsSides) {
    const Answers bathurstWalkout = {{"iWizard(1)", "93"}, {"iWizard(8)", "4"}};
    auto measured = bathurstWalkout, sides = bathurstWalkout;
    measured.insert(measured.end(), {{"iWizard(24)", "2"}, {"rWizard(1)", ""}, {"rWizard(2)", ""}});
    sides.insert(sides.end(), {{"rWizard(1)", "8"}, {"rWizard(2)", "10"}});
    const fs::path byArea = files.write("measured.txt", exampleWith(measured) + "rWizard(71) = 36\nrWizard(72) = 80\n");
    const fs::path bySides = files.write("sides.txt", exampleWith(sides));
    const std::vector<std::string> priced = {"rates", "1", "1", "1", "1", "1", "calc"};
    const testing::HostRun fromArea = wizard(byArea, priced), fromSides = wizard(bySides, priced);
    ASSERT_EQ(fromArea.status, 0) << fromArea.err;
    ASSERT_EQ(fromSides.status, 0) << fromSides.err;
    // Its uninsulated basement walls take the set of siding, BCNN_2 (191.67
    // GJ with that of brick veneer).
    EXPECT_NE(annualLines(fromSides).find("Total             190.87 GJ"), std::string::npos) << fromSides.out;
    EXPECT_EQ(annualLines(fromArea), annualLines(fromSides));
}

// The figure of calc's line for `fuel` ("Total  138.48 MBtu ...").
double annualFigure(const testing::HostRun& run, const std::string& fuel) {
    std::smatch found;
    if (!std::regex_search(run.out, found, std::regex("\n" + fuel + " +([0-9.]+) "))) return 0.0;
    return std::strtod(found[1].str().c_str(), nullptr);
}

// The imperial example is the metric one's house, its answers converted
// (the library record's lengths in feet and the windows in inches by
// iWizard(21) = 2, the basement heights in metres): within 0.1 % of its
// energy and electricity. Answered in feet and inches without iWizard(21),
// the walls were 0.66 m thick and the windows 35 x 47 mm, 5.4 % below.
TEST_F(WizardAnswers, TheImperialExampleIsTheMetricExampleConverted) {
    constexpr double kGigajoulesPerMBtu = 1.055056;
    const testing::HostRun metric = wizard(kExamples / "wizard.txt", {"calc"});
    const testing::HostRun imperial = wizard(kExamples / "wizard-imperial.txt", {"calc"});
    ASSERT_EQ(metric.status, 0) << metric.err;
    ASSERT_EQ(imperial.status, 0) << imperial.err;
    ASSERT_NE(imperial.out.find(" MBtu "), std::string::npos) << imperial.out;
    const double total = annualFigure(metric, "Total"), electricity = annualFigure(metric, "Electricity");
    EXPECT_GT(total, 100.0);
    EXPECT_NEAR(annualFigure(imperial, "Total") * kGigajoulesPerMBtu, total, total * 0.001);
    EXPECT_NEAR(annualFigure(imperial, "Electricity"), electricity, electricity * 0.001);
}

// A closed crawl space answered: its walls are the wizard's record's
// foundation wall, 1610000000 (203 mm of concrete), in metric, imperial and
// US units; they were built of no code at RSI 0 (126.82 GJ).
TEST_F(WizardAnswers, ACrawlSpacesWallsAreTheRecordsFoundationWall) {
    struct Case {
        const char* example;
        const char* units;
        const char* wall;
        const char* total;
    };
    const Case cases[] = {
        {"wizard.txt", "1", "    Wall: 1610000000        0.275 RSI", "Total             117.28 GJ"},
        {"wizard-imperial.txt", "2", "    Wall: 1610000000        1.561 R", "Total             111.25 MBtu"},
        {"wizard-imperial.txt", "3", "    Wall: 1610000000        1.561 R", "Total             111.25 MBtu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.example) + ", units " + c.units);
        std::string answers = testing::readWhole(kExamples / c.example);
        answers += "iWizard(8) = 9\niWizard(4) = " + std::string(c.units) + "\n";
        const fs::path report = files.path() / "crawl.txt";
        const testing::HostRun run = wizard(files.write("crawl-answers.txt", answers), {"calc", "report", report.string()});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(c.total), std::string::npos) << run.out;
        EXPECT_NE(testing::readWhole(report).find(c.wall), std::string::npos) << testing::readWhole(report);
    }
}

}  // namespace
}  // namespace ovt
