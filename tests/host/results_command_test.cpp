// ovthost's results commands end to end: the results table of a priced
// house read as the report program imports it, its costs those the
// calculation printed, the pass file printed; and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"
#include "support/imported_table.h"

namespace ovt {
namespace {

class ResultsCommandTest : public ::testing::Test {
protected:
    ResultsCommandTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }
    std::string output(const char* name) const { return (outputs.path() / name).string(); }

    // The cost calc printed on the line of a fuel ("Electricity  8914.29 kWh  1398.17"), its last line of
    // that fuel.
    static std::string printedCost(const std::string& out, const std::string& fuel) {
        std::istringstream lines(out);
        std::string cost = "none";
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(fuel, 0) == 0) cost = line.substr(line.find_last_of(' ') + 1);
        }
        return cost;
    }

    static std::string trimmedLeft(const std::string& text) { return text.substr(text.find_first_not_of(' ')); }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
};

TEST_F(ResultsCommandTest, ThePricedHousesTableCarriesTheCostsTheCalculationPrinted) {
    const testing::HostRun r = run({"new", "build", "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "save",
                                    output("h.hdf"), "calc", "results", output("h.hdf")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Results tables status 1\n 1 1 1 1\n" + output("h.Txt") + "\n"), std::string::npos) << r.out;

    const testing::ImportedTable table = testing::readImportedTable(output("h.Txt"));
    ASSERT_EQ(table.problem, "");
    ASSERT_EQ(table.names.size(), 85u);
    ASSERT_EQ(table.rows.size(), 1u);
    const std::string electricity = printedCost(r.out, "Electricity"), gas = printedCost(r.out, "Natural gas");
    EXPECT_EQ(electricity, "1398.17") << "the default house priced with these blocks";
    EXPECT_EQ(gas, "1673.90");
    EXPECT_EQ(trimmedLeft(table.value("ElectricCst").value_or(" ")), electricity);
    EXPECT_EQ(trimmedLeft(table.value("NatGasCst").value_or(" ")), gas);
    EXPECT_EQ(trimmedLeft(table.value("OilCst").value_or(" ")), "0.00");
    EXPECT_TRUE(std::filesystem::exists(output("SCHEMA.INI")));
}

// The photovoltaic credit of the Windsor 2010 house with the standard array
// is the production the calculation credited, as `pv` prints it, whether
// the house was saved before its calculation or after it, in either
// edition and in imperial units. It was 0.0 but in the general edition's
// file saved after its calculation.
TEST_F(ResultsCommandTest, ThePhotovoltaicCreditIsTheArraysProductionWheneverTheHouseWasSaved) {
    const std::string windsor = "Library = \"LVSTD.SLB\"\nQemOpt(36) = 69\nQemOpt(2) = 2010\nQemInfo6 = \"PV\"\n";
    const struct {
        const char* type;
        const char* units;
    } cases[] = {{"2000", ""}, {"2001", ""}, {"2001", "QemOpt(6) = 2\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (*c.units ? ", imperial" : ""));
        std::ofstream(output("pv.plan")) << windsor << c.units;
        const testing::HostRun r =
            run({"--type", c.type, "quick", output("pv.plan"), "build", "rates", "1", "1", "0", "0", "0", "save",
                 output("before.hdf"), "calc", "pv", "save", output("after.hdf"), "results", output("before.hdf"),
                 "results", output("after.hdf")});
        ASSERT_EQ(r.status, 0) << r.err;
        std::smatch printed;
        ASSERT_TRUE(std::regex_search(r.out, printed, std::regex("mean power [0-9.]+ W, energy ([0-9.]+) kWh")))
            << r.out;
        EXPECT_EQ(printed[1], "1623.2");
        for (const char* table : {"before.Txt", "after.Txt"}) {
            const std::string credit = testing::readImportedTable(output(table)).value("PV_Credit").value_or(" ");
            EXPECT_EQ(trimmedLeft(credit), printed[1]) << table;
        }
    }
}

// The weather place in the language of the report: the weather library's
// French name in French, the house's own in
// English.
TEST_F(ResultsCommandTest, TheWeatherPlaceIsNamedInTheReportsLanguage) {
    const struct {
        const char* language;
        const char* place;
    } cases[] = {{"en", "Burnaby SFU"}, {"fr", "Burnaby (Univ. SFU)"}};
    for (const auto& c : cases) {
        const testing::HostRun r =
            run({"language", c.language, "new", "build", "save", output("h.hdf"), "results", output("h.hdf")});
        ASSERT_EQ(r.status, 0) << r.err;
        const testing::ImportedTable table = testing::readImportedTable(output("h.Txt"));
        ASSERT_EQ(table.problem, "") << c.language;
        const std::string place = table.value("CTYNAM").value_or("");
        EXPECT_EQ(place.substr(0, place.find_last_not_of(' ') + 1), c.place) << c.language;
    }
}

// Run first, a command that loads a house file shows the core's boxes of
// that file only: none about the zeroed records the host starts with (a
// footprint of 0.00 m, a region that is none), which no house of the user
// holds.
TEST_F(ResultsCommandTest, AsTheFirstCommandItSpeaksOfTheFileItLoadsAlone) {
    std::ofstream(output("answers.txt")) << "QemOpt(161) = 0\nQemOpt(2) = 1975\n";
    const testing::HostRun made =
        run({"--type", "2001", "new", "quick", output("answers.txt"), "build", "save", output("h.hdf")});
    ASSERT_EQ(made.status, 0) << made.err;
    for (const char* command : {"results", "export"}) {
        SCOPED_TRACE(command);
        const testing::HostRun r = run({"--type", "2001", command, output("h.hdf")});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("[Orvanta-Core ]"), std::string::npos) << r.err;
    }
}

// A table or an export named as a file beside the house but for letter
// case replaces that file (a description house.txt is lost), and the path
// printed, and named in the core's box of the export as Lumiva shows it, is
// the file's as it is spelled on disk.
TEST_F(ResultsCommandTest, ThePrintedPathsAreTheFilesAsTheyAreSpelledOnDisk) {
    std::ofstream(output("house.txt")) << "QemOpt(161) = 0\n";
    std::ofstream(output("house.tsv")) << "an earlier export\n";
    const testing::HostRun r = run({"--type", "2001", "new", "quick", output("house.txt"), "build", "save",
                                    output("house.hdf"), "results", output("house.hdf"), "export", output("house.hdf")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("[Database export]\nFile: " + output("house.tsv") + "\n"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("Results tables status 1\n 1 1 1 1\n" + output("house.txt") + "\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Upgrade export status 1\n" + output("house.tsv") + "\n"), std::string::npos) << r.out;
    EXPECT_EQ(testing::readImportedTable(output("house.txt")).problem, "") << "the description is replaced";
    EXPECT_EQ(testing::readWhole(output("house.tsv")).rfind("FileID|", 0), 0u) << "the earlier export is replaced";
    std::vector<std::string> houseFiles;
    for (const auto& entry : std::filesystem::directory_iterator(outputs.path()))
        if (const std::string name = entry.path().filename().string(); name.rfind("house.", 0) == 0)
            houseFiles.push_back(name);
    std::sort(houseFiles.begin(), houseFiles.end());
    EXPECT_EQ(houseFiles, (std::vector<std::string>{"house.hdf", "house.tsv", "house.txt"}));
}

// The tables of another file leave the house made in this run open as it
// was: a calculation after them is the new house's, which has no rates, not
// the priced file's.
TEST_F(ResultsCommandTest, TheTablesOfAnotherFileLeaveTheNewHouseOpen) {
    const testing::HostRun priced =
        run({"new", "build", "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "save", output("priced.hdf")});
    ASSERT_EQ(priced.status, 0) << priced.err;
    const testing::HostRun r = run({"new", "build", "results", output("priced.hdf"), "calc"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("no rate"), std::string::npos) << r.out;
}

TEST_F(ResultsCommandTest, UpgradeTablesNeedAFileWithAnUpgradeCase) {
    const testing::HostRun r = run({"new", "build", "save", output("h.hdf"), "results-upgrade", output("h.hdf")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Upgrade case needed, but NOT AVAILABLE"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("were not written"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(home.path() / "TolvarTabulo.OVT"));
}

// The selected-variable export of the priced house: one CRLF line whose
// fuel-cost file (variable 177) is followed by the six costs (179) that the
// calculation printed.
TEST_F(ResultsCommandTest, TheExportRowCarriesTheFuelCostFileAndTheCostsTheCalculationPrinted) {
    const testing::HostRun r =
        run({"new", "build", "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "calc", "export-row", output("out.csv")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Export row status 0\n"), std::string::npos) << r.out;
    std::ifstream in(output("out.csv"), std::ios::binary);
    const std::string row((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(row.size(), 2u);
    EXPECT_EQ(row.substr(row.size() - 2), "\r\n");
    EXPECT_EQ(row.find('\n'), row.size() - 1) << "one line";
    const std::string electricity = printedCost(r.out, "Electricity"), gas = printedCost(r.out, "Natural gas");
    const std::string total = printedCost(r.out, "Total");
    std::smatch costs;
    ASSERT_TRUE(std::regex_search(row, costs, std::regex("\"([^\"]+)\", *([0-9.]+), *([0-9.]+), *0.00, *0.00, *0.00, *([0-9.]+),")))
        << row;
    EXPECT_EQ(costs[1].str().find_first_of("\\/"), std::string::npos) << "the file name without its folder";
    EXPECT_EQ(costs[2].str(), electricity);
    EXPECT_EQ(costs[3].str(), gas);
    EXPECT_EQ(costs[4].str(), total);
}

}  // namespace
}  // namespace ovt
