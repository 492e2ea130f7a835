// The reconciliation report: the calculated months in two columns, and a
// section's heading again after a page break.
#include "core/report/reconciliation_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/calc/reconciliation/reconciliation_fixture.h"
#include "core/records/device.h"
#include "core/records/reconciliation_tables.h"
#include "core/services/reports/report_driver.h"

namespace ovt::testing {
namespace {

// Fills the reconciliation tables with two years of gas use and leaves the report's sections off;
// a test switches on the one it wants, and report() returns the finished file as lines.
class ReconciliationReportTest : public ReconciliationTest {
protected:
    void SetUp() override {
        ReconciliationTest::SetUp();
        Mcp001Record& t = MCP001;
        // In these switches 2 leaves a section out and 1 asks for it: 9 is the calculated months
        // and 12 the comparison.
        for (int i = 9; i <= 12; ++i) t.RECCTL(i) = 2;
        t.CMPFUL = kGasFuel;
        t.CMPUNT = 5;
        t.TMPNYR() = 2;
        t.TMPYR(1) = 2019;
        t.TMPYR(2) = 2020;
        t.TMPYR1() = 2019;
        t.TMPYR2() = 2020;
        for (int k = 1; k <= 2; ++k) {
            // Each value tells its own place: the thousands give the year and the rest the month,
            // so 1001 is January of the first year and 2012 December of the second.
            for (int m = 1; m <= 12; ++m) t.CALFUE(k, kGasFuel, m) = float(1000 * k + m);
        }
    }
    std::vector<std::string> report() {
        Chars<256> name{};
        name.assign("Reconcile.hdf");
        int32_t ok = 0;
        RPTDRV(kOpenReport, name, ok);
        EXPECT_EQ(ok, 1);
        RECRPT();
        // The file is read only after the report has been closed, when everything written to it
        // has reached the disk.
        RPTDRV(kCloseReport, name, ok);
        std::ifstream in(home.path() / "Browse.Rpt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            // getline removes the line feed only, so a carriage return before it is dropped here
            // to let the text compare alike.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
    // Gives the first line holding the text, or an empty string when there is none, which is how a
    // test shows that a month is absent.
    static std::string lineWith(const std::vector<std::string>& lines, const std::string& text) {
        for (const std::string& l : lines) {
            if (l.find(text) != std::string::npos) return l;
        }
        return {};
    }
};

TEST_F(ReconciliationReportTest, TheCalculatedMonthsStandInTwoColumns) {
    MCP001.RECCTL(9) = 1;
    // Twelve months of 2019 and eleven of 2020. The left column holds months 1 to 12 and the right
    // 13 to 23, so Jan/19 shares its line with month 13, and Dec/19 has nothing beside it.
    MCP001.TMPMO2() = 11;  // 23 months
    const auto lines = report();
    const std::string first = lineWith(lines, "Jan/19");
    EXPECT_NE(first.find("13  Jan/20"), std::string::npos) << first;
    EXPECT_NE(lineWith(lines, "Nov/19").find("23  Nov/20"), std::string::npos);
    const std::string last = lineWith(lines, "Dec/19");
    EXPECT_EQ(last.find("/20"), std::string::npos) << last;
    EXPECT_EQ(lineWith(lines, "Dec/20"), "");
    // Gas: a day's value is the month's over its days.
    EXPECT_NE(first.find("1001."), std::string::npos);
    // January's 1001 over its 31 days is 32.29.
    EXPECT_NE(first.find("32.29"), std::string::npos) << first;
}

TEST_F(ReconciliationReportTest, AComparisonLongerThanAPageRepeatsItsHeading) {
    Mcp001Record& t = MCP001;
    t.RECCTL(12) = 1;
    // Forty-eight months from January 2019 end in December 2022, the last line looked for below.
    t.CMPNUM = 48;
    t.CMPYR = 2019;
    t.CMPMO = 1;
    t.correctedPoints(1) = 4;
    MCP002.MRGNAM(1).assign("Gas");
    // The percentage is taken on the metered value: (2 - 1) / 2 is 50.0, while on the calculated
    // value it would be 100. As the months are all alike, their mean absolute difference is 50.0
    // too.
    for (int i = 1; i <= 48; ++i) t.MTRMON(i) = 2.0f, t.CALMON(i) = 1.0f;
    t.AVGMTR = 2.0f;
    t.AVGCAL = 1.0f;
    const auto lines = report();
    int headings = 0;
    for (const std::string& l : lines) headings += l.find("Metered  Calculated") != std::string::npos ? 1 : 0;
    // Two headings prove one page break; the exact number would depend on the page length.
    EXPECT_GE(headings, 2);
    EXPECT_NE(lineWith(lines, "Dec/22").find("50.0"), std::string::npos);
    EXPECT_NE(lineWith(lines, "Mean absolute difference").find("50.0"), std::string::npos);
}

}  // namespace
}  // namespace ovt::testing
