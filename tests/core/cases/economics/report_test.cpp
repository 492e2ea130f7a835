// The economics report: its sections by the results present, and the two
// literal lines of its yearly table.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/include/ovtcore.h"
#include "core/records/filnam.h"
#include "economics_fixture.h"

namespace ovt::testing {
namespace {

using EconomicsReportTest = EconomicsTest;

// Has the core write the report to the path and reads it back as lines. The status starts at -1,
// so a call that leaves it unset fails the check.
std::vector<std::string> economicsReportLines(const std::string& path) {
    int32_t status = -1;
    OVTHOST_ECONOMICS(path.c_str(), status);
    EXPECT_EQ(status, 0);
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // getline removes only the newline; dropping a carriage return as well makes the lines
        // compare equal whichever line ending the report uses.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool holds(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// With all rates at zero no year's cost grows and the loan bears no interest, so the figures of
// the table can be worked out by hand.
void twoCasesAtZeroRates() {
    EconomicsTest::describeCase(1, 30000.0f, 0.0f, 2400.0f);
    EconomicsTest::describeCase(2, 4000.0f, 0.0f, 3600.0f);
    EconomicsTest::rates(0.0f, 0.0f, 0.0f);
    ECODAT.EcoFlg(1) = 1;
}

TEST_F(EconomicsReportTest, YearlyTableLinesHaveTheirFixedLayout) {
    twoCasesAtZeroRates();
    FILNAM.HFILE1.assign(path("case.eco"));
    run(ECO_CALC);
    ASSERT_EQ(ECODAT.EcoDone(1), 1);
    const std::vector<std::string> lines = economicsReportLines(path("report.txt"));
    const std::string columns = "    " + std::string("   #1    #2   ") + "   #1    #2   " + "   #1    #2   " +
                                "   #1    #2   " + "    #1     #2";
    // Monthly figures, case 1 then case 2 in each pair. 30000 over 240 months is 125 and 4000 is
    // 16.67, shown as 17. Energy is 2400 / 12 = 200 and 3600 / 12 = 300. The totals are 325 and
    // 316.67, shown as 317, so they are rounded after adding.
    const std::string year1 = " 1    125.   17.      0.    0.    200.  300.      0.    0.     325.   317.";
    const auto at = std::find(lines.begin(), lines.end(), columns);
    ASSERT_NE(at, lines.end()) << "the column heading";
    // Stops the test unless two more lines follow the heading, since at[1] and at[2] would
    // otherwise read past the end.
    ASSERT_GE(lines.end() - at, 3);
    EXPECT_EQ(at[1], std::string(79, '-'));
    EXPECT_EQ(at[2], year1);
    EXPECT_TRUE(holds(lines, "Break-even year"));
    EXPECT_TRUE(holds(lines, path("case.eco")));
}

TEST_F(EconomicsReportTest, AComparisonAGuardStoppedIsNotReported) {
    twoCasesAtZeroRates();
    // Makes a complete comparison first, so that figures exist which the stopped second run must
    // keep out of the report.
    run(ECO_CALC);
    ECODAT.EcoAmt(2, 3) = 2400.0f;  // equal energy costs
    run(ECO_CALC);
    ASSERT_EQ(ECODAT.EcoDone(1), 0);
    const std::vector<std::string> lines = economicsReportLines(path("report.txt"));
    EXPECT_TRUE(holds(lines, "Case 2:"));
    EXPECT_FALSE(holds(lines, "Break-even year"));
    EXPECT_FALSE(holds(lines, "   #1    #2   "));
}

TEST_F(EconomicsReportTest, OptionalFiguresAreListedWhenMade) {
    twoCasesAtZeroRates();
    ECODAT.EcoFlg(3) = 1;
    ECODAT.EcoOpt(3) = 1200.0f;
    ECODAT.EcoOpt(4) = 2.0f;
    run(ECO_CALC);
    const std::vector<std::string> lines = economicsReportLines(path("report.txt"));
    EXPECT_TRUE(holds(lines, "Optional figures"));
    EXPECT_TRUE(holds(lines, "Starting year"));
    // Only the option of EcoFlg(3) was switched on, so the line of another option must be absent
    // although the section is there.
    EXPECT_FALSE(holds(lines, "Term"));
    EXPECT_TRUE(holds(lines, "End of the economic analysis."));
}

}  // namespace
}  // namespace ovt::testing
