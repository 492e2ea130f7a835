// ovthost's economic analysis end to end: a description over the defaults
// calculated and reported, saved as an economics file and read back from it;
// a description naming another record refused. And the element listing a
// calculation writes beside the marker file, with the costs calc prints.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

class EconomicsCommandTest : public ::testing::Test {
protected:
    EconomicsCommandTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }
    std::string output(const char* name) const { return (outputs.path() / name).string(); }
    void write(const char* name, const std::string& text) const { std::ofstream(output(name)) << text; }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
};

// The comparison worked by hand in the core's tests: no mortgage interest,
// 10 % escalation, no inflation.
constexpr const char* kTwoCases =
    "EcoOn(1) = 1\nEcoOn(2) = 1\nEcoNam(1) = \"Insulated\"\nEcoNam(2) = \"As built\"\n"
    "EcoPct(1) = 10\nEcoPct(2) = 0\nEcoPct(3) = 0\nEcoFlg(1) = 1\n"
    "EcoAmt(1,1) = 30000\nEcoAmt(1,3) = 2400\nEcoAmt(2,1) = 4000\nEcoAmt(2,3) = 3600\n";

TEST_F(EconomicsCommandTest, DescriptionIsCalculatedReportedSavedAndReadBack) {
    write("two.txt", kTwoCases);
    const testing::HostRun r = run({"economics", output("two.txt"), output("report.txt"), "economics-save",
                                    output("two.eco"), "economics", output("two.eco"), output("again.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string figures = "BrkYr 2 SmpPay 21.67 DscPay 12.09 RetPct 8.22 PvSav ";
    const std::size_t first = r.out.find(figures);
    ASSERT_NE(first, std::string::npos) << r.out;
    const std::string line = r.out.substr(first, r.out.find('\n', first) - first);
    EXPECT_NEAR(std::stod(line.substr(figures.size())), 42730.0, 1.0) << line;
    EXPECT_NE(r.out.find(line, first + 1), std::string::npos) << "the same figures from the saved file";
    const std::string report = testing::readWhole(output("report.txt"));
    EXPECT_NE(report.find("Case 1: Insulated"), std::string::npos) << report;
    EXPECT_NE(report.find("Break-even year"), std::string::npos) << report;
}

TEST_F(EconomicsCommandTest, DescriptionOfAnotherRecordIsRefused) {
    write("mixed.txt", std::string(kTwoCases) + "QemOpt(7) = 10\n");
    const testing::HostRun r = run({"economics", output("mixed.txt"), output("report.txt")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("QemOpt is not an input of the economic analysis"), std::string::npos) << r.err;
}

TEST_F(EconomicsCommandTest, InputsTheChecksRefuseCalculateNothing) {
    write("bad.txt", std::string(kTwoCases) + "EcoAmt(2,2) = 4000\n");
    const testing::HostRun r = run({"economics", output("bad.txt"), output("report.txt")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("not calculated"), std::string::npos) << r.err;
}

// The README's furnace upgrade at usual escalations: below 6 % its
// discounted payback is never reached, and the stop says so in the user's
// language instead of listing the checks of other inputs, which all hold.
TEST_F(EconomicsCommandTest, RatesWithoutADiscountedPaybackStopWithTheirOwnWords) {
    const std::string example =
        testing::readWhole((std::filesystem::path(OVT_SOURCE_DIR) / "data/examples/economics.txt").string());
    struct Case {
        const char* language;
        const char* escalation;
        const char* said;  // empty: the analysis runs
    };
    const Case cases[] = {
        {"en", "3", "the investment's discounted payback is never reached."},
        {"en", "0", "the investment's discounted payback is never reached."},
        {"fr", "5", "la récupération actualisée de l'investissement n'est"},
        {"en", "6", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.escalation);
        write("upgrade.txt", example + "EcoPct(1) = " + c.escalation + "\n");
        write("report.txt", "an earlier report\n");
        const testing::HostRun r =
            run({"language", c.language, "economics", output("upgrade.txt"), output("report.txt")});
        const std::string shown = r.out + r.err;
        if (*c.said == '\0') {
            ASSERT_EQ(r.status, 0) << shown;
            EXPECT_NE(r.out.find(" DscPay 60.27"), std::string::npos) << r.out;
            continue;
        }
        EXPECT_EQ(r.status, 1) << shown;
        EXPECT_NE(shown.find(c.said), std::string::npos) << shown;
        EXPECT_NE(shown.find(" A ="), std::string::npos) << "the rates and terms follow: " << shown;
        for (const char* other : {"The period must be", "La période doit"}) {
            EXPECT_EQ(shown.find(other), std::string::npos) << shown;
        }
        EXPECT_EQ(testing::readWhole(output("report.txt")), "an earlier report\n");
    }
}

// Inputs the checks refuse, in a description or in an economics file:
// nothing is printed or reported, the report file of an earlier analysis
// stays as it was and the run fails. Rates beyond their ranges (an
// escalation of 1,000,000 % once made sums that pass the largest real) are
// refused with the rates named.
TEST_F(EconomicsCommandTest, RefusedAnalysisKeepsThePreviousReport) {
    struct Case {
        const char* lines;
        std::size_t offset;  // of the value in the economics file
        float value;
        const char* shown;
    };
    constexpr std::size_t kRates = 68, kAmounts = 88;  // EcoPct(1), EcoAmt(1,1)
    const Case cases[] = {
        {"EcoAmt(1,1) = 0\n", kAmounts, 0.0f, "capital cost of a case must be above its down payment"},
        {"EcoPct(1) = 1e6\n", kRates, 1.0e6f, "savings*********     4.00     0.00     6.25"},
        {"EcoPct(1) = 1000\n", kRates, 1000.0f, "savings  1000.00     4.00     0.00     6.25"},
        {"EcoPct(3) = 1e6\n", kRates + 8, 1.0e6f, "at most 100 %"},
        {"EcoPct(5) = 1e30\n", kRates + 16, 1.0e30f, "; maintenance*********"},
        {"EcoPct(5) = -1\n", kRates + 16, -1.0f, "; maintenance    -1.00"},
    };
    write("two.txt", std::string(kTwoCases) + "EcoPct(2) = 4\n");
    ASSERT_EQ(run({"economics", output("two.txt"), output("good.txt"), "economics-save", output("two.eco")}).status,
              0);
    const std::string saved = testing::readWhole(output("two.eco"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        std::string damaged = saved;
        std::memcpy(damaged.data() + c.offset, &c.value, sizeof c.value);
        std::ofstream(output("bad.eco"), std::ios::binary) << damaged;
        write("bad.txt", std::string(kTwoCases) + "EcoPct(2) = 4\n" + c.lines);
        for (const char* input : {"bad.txt", "bad.eco"}) {
            write("report.txt", "an earlier report\n");
            const testing::HostRun r = run({"economics", output(input), output("report.txt")});
            EXPECT_EQ(r.status, 1) << input << "\n" << r.out;
            EXPECT_NE(r.err.find(c.shown), std::string::npos) << input << "\n" << r.err;
            EXPECT_NE(r.err.find("are refused"), std::string::npos) << input << "\n" << r.err;
            EXPECT_EQ(r.out.find("Economic analysis"), std::string::npos) << input << "\n" << r.out;
            EXPECT_EQ(testing::readWhole(output("report.txt")), "an earlier report\n") << input;
        }
    }
}

// Amounts beyond any house, in either case, in a later item or in the
// optional figures, and with one case as with two: refused before the
// calculation, the amount named, no figure printed (before the limit an
// amount of 1e30 printed RetPct 1.6e28).
TEST_F(EconomicsCommandTest, AmountsBeyondAnyHouseAreRefused) {
    struct Case {
        const char* lines;
        const char* named;
    };
    const std::string one = "EcoOn(1) = 1\nEcoAmt(1,1) = 30000\nEcoAmt(1,3) = 2400\n";
    const Case cases[] = {
        {"EcoAmt(1,1) = 1e30\n", "Case 1, capital cost:  1.000E+30 $."},
        {"EcoAmt(2,3) = 2e9\n", "Case 2, annual energy cost:  2.000E+09 $."},
        {"EcoAmt(1,5) = -3e9\n", "Case 1, annual maintenance: -3.000E+09 $."},
        {"ItmAmt(2,1,1) = 1e12\nItmYr(2,1) = 3\n", "Case 2, cost of a later item:  1.000E+12 $."},
        {"ItmAmt(1,2,2) = 5e9\n", "Case 1, annual energy saving of a later item:  5.000E+09 $."},
        {"EcoFlg(2) = 1\nEcoOpt(1) = 1e30\nEcoOpt(2) = 10\n",
         "Annual amount of the first optional figure:  1.000E+30 $."},
    };
    for (const Case& c : cases) {
        for (const std::string& base : {std::string(kTwoCases), one}) {
            SCOPED_TRACE(std::string(c.lines) + base);
            if (base == one && std::string(c.lines).find("(2,") != std::string::npos) continue;
            write("amount.txt", base + c.lines);
            const testing::HostRun r = run({"economics", output("amount.txt"), output("report.txt")});
            EXPECT_EQ(r.status, 1) << r.out;
            EXPECT_NE(r.err.find("An amount of the economic analysis is beyond any house."), std::string::npos)
                << r.err;
            EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("amount.txt are refused"), std::string::npos) << r.err;
            EXPECT_EQ(r.out.find("Economic analysis"), std::string::npos) << r.out;
        }
    }
    // At the limit the analysis is calculated.
    write("largest.txt", std::string(kTwoCases) + "EcoAmt(1,1) = 1e9\n");
    const testing::HostRun r = run({"economics", output("largest.txt"), output("report.txt")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("RetPct"), std::string::npos) << r.out;
}

using ElementListingCommandTest = EconomicsCommandTest;

TEST_F(ElementListingCommandTest, CalculationWithTheMarkerWritesTheListingWithThePricedCosts) {
    ASSERT_EQ(run({"new", "build", "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "save", output("h.hdf")}).status, 0);
    const testing::HostRun plain = run({"open", output("h.hdf"), "calc"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_FALSE(std::filesystem::exists(home.path() / "ZA2000.Txt"));
    std::ofstream(home.path() / "ZA2000.OVT") << "";
    const testing::HostRun r = run({"open", output("h.hdf"), "calc"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string listing = testing::readWhole((home.path() / "ZA2000.Txt").string());
    const std::size_t costs = listing.find("  \"Annual Fuel Cost $. VKOPW, Total\"\r\n");
    ASSERT_NE(costs, std::string::npos) << listing.substr(0, 600);
    const std::size_t start = listing.rfind("\r\n", costs) + 2;
    // The costs of the fuels and their total, as calc prints them.
    EXPECT_EQ(listing.substr(start, costs - start),
              "   1398.17\t   1673.90\t      0.00\t      0.00\t      0.00\t   3072.07\t");
    EXPECT_NE(r.out.find("Electricity      8914.29 kWh       1398.17"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("3072.07"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace ovt
