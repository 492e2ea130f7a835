// ovthost export end to end: the upgrade database export of a priced house
// beside its file, its cost fields those the calculation printed and its
// fuel-cost file named; and a house whose vermiculite answer is missing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (std::size_t end; (end = line.find(separator, at)) != std::string::npos; at = end + 1) {
        fields.push_back(line.substr(at, end - at));
    }
    fields.push_back(line.substr(at));
    return fields;
}

class UpgradeExportCommandTest : public ::testing::Test {
protected:
    UpgradeExportCommandTest() {
        testing::copyShippedData(home.path());
        // The generated house answers the vermiculite question with "none".
        std::ofstream(output("answers.txt")) << "QemOpt(161) = 0\n";
    }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }
    std::string output(const char* name) const { return (outputs.path() / name).string(); }

    static std::string printedCost(const std::string& out, const std::string& fuel) {
        std::istringstream lines(out);
        std::string cost = "none";
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(fuel, 0) == 0) cost = line.substr(line.find_last_of(' ') + 1);
        }
        return cost;
    }

    static std::string trimmedLeft(const std::string& text) {
        const std::size_t from = text.find_first_not_of(' ');
        return from == std::string::npos ? std::string() : text.substr(from);
    }

    // The export's columns, each name with its values: HouseDescr,
    // DhwEquipType, FuelCosts and DeviceAnnual head several. `unclaimed`
    // counts the values no name announces.
    static std::map<std::string, std::vector<std::string>> columnsOf(const std::string& text,
                                                                     std::size_t& unclaimed) {
        const std::size_t first = text.find("\r\n");
        std::vector<std::string> names = split(text.substr(0, first), '|');
        const std::vector<std::string> values = split(text.substr(first + 2, text.size() - first - 4), '|');
        names.pop_back();  // the blank after the last separator
        const std::map<std::string, std::size_t> several{
            {"HouseDescr", 9}, {"DhwEquipType", 2}, {"FuelCosts", 6}, {"DeviceAnnual", 7}};
        std::map<std::string, std::vector<std::string>> columns;
        std::size_t at = 0;
        for (std::string name : names) {
            name = trimmedLeft(name);
            const auto found = several.find(name);
            const std::size_t count = found == several.end() ? 1 : found->second;
            for (std::size_t k = 0; k < count && at < values.size(); ++k)
                columns[name].push_back(trimmedLeft(values[at++]));
        }
        unclaimed = values.size() - at;
        return columns;
    }

    // The quantity on calc's line for `fuel`, as printedCost gives its cost.
    static std::string printedQuantity(const std::string& out, const std::string& fuel) {
        std::istringstream lines(out);
        std::string quantity = "none";
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(fuel, 0) == 0) std::istringstream(line.substr(fuel.size())) >> quantity;
        }
        return quantity;
    }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
};

TEST_F(UpgradeExportCommandTest, ThePricedHousesExportCarriesTheCostsTheCalculationPrinted) {
    const testing::HostRun r = run({"new", "quick", output("answers.txt"), "build", "rates", "ON-EL23", "ON-NG23",
                                    "0", "0", "0", "save", output("h.hdf"), "calc", "export", output("h.hdf")});
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("Upgrade export status 1\n" + output("h.TSV") + "\n"), std::string::npos) << r.out;

    std::ifstream in(output("h.TSV"), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t first = text.find("\r\n");
    ASSERT_NE(first, std::string::npos);
    ASSERT_EQ(text.find("\r\n", first + 2), text.size() - 2) << "two CRLF lines";
    const std::vector<std::string> names = split(text.substr(0, first), '|');
    const std::vector<std::string> values = split(text.substr(first + 2, text.size() - first - 4), '|');
    // The fuel-cost file (177) stands before the six costs (179), the
    // variable between them writing none in this selection.
    std::size_t file = 0;
    while (file < values.size() && values[file] != "FUELLIB.FLC") ++file;
    ASSERT_LT(file + 6, values.size()) << text;
    const std::string electricity = printedCost(r.out, "Electricity"), gas = printedCost(r.out, "Natural gas");
    EXPECT_EQ(electricity, "1398.17");
    EXPECT_EQ(trimmedLeft(values[file + 1]), electricity);
    EXPECT_EQ(trimmedLeft(values[file + 2]), gas);
    EXPECT_EQ(trimmedLeft(values[file + 6]), printedCost(r.out, "Total"));
    EXPECT_EQ(names.back(), " ");
}

// The header names each variable once (the four two-value identity fields
// twice), while HouseDescr, DhwEquipType, FuelCosts and DeviceAnnual give
// several values: with those counts, every name stands over its values.
TEST_F(UpgradeExportCommandTest, EveryNameStandsOverItsValues) {
    const testing::HostRun r = run({"new", "quick", output("answers.txt"), "build", "rates", "ON-EL23", "ON-NG23",
                                    "0", "0", "0", "save", output("h.hdf"), "calc", "export", output("h.hdf")});
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    const std::string text = testing::readWhole(output("h.TSV"));
    const std::size_t first = text.find("\r\n");
    ASSERT_NE(first, std::string::npos);
    ASSERT_EQ(split(text.substr(0, first), '|').back(), " ") << "the header ends after the separator and a blank";
    std::size_t unclaimed = 0;
    std::map<std::string, std::vector<std::string>> columns = columnsOf(text, unclaimed);
    ASSERT_EQ(unclaimed, 0u) << "as many values as the names announce";
    EXPECT_EQ(columns["FuelCostFile"], std::vector<std::string>{"FUELLIB.FLC"});
    const std::vector<std::string>& costs = columns["FuelCosts"];
    ASSERT_EQ(costs.size(), 6u);
    EXPECT_EQ(costs[0], printedCost(r.out, "Electricity"));
    EXPECT_EQ(costs[1], printedCost(r.out, "Natural gas"));
    EXPECT_EQ(costs[5], printedCost(r.out, "Total"));
    EXPECT_EQ(columns["ClientName"].size(), 1u);
    EXPECT_EQ(columns["TempMain"].at(0), "21.0");
}

// The data line carries the house calculated under general conditions
// (TotalEnergy, FuelCosts) and its rating run under the rating's (the Rtg
// fields), whatever the edition: in the general edition calc prints the
// first, in a rating edition (the example customisation file, edition 10)
// the second, which is then Alt+C's total, RtgTotalCost.
TEST_F(UpgradeExportCommandTest, EachEditionsCalculationIsTheOneItsFieldsCarry) {
    const std::filesystem::path customisation =
        std::filesystem::path(OVT_SOURCE_DIR) / "data/examples/CUSTMDES.DAT";
    struct Edition {
        const char* name;
        bool rating;
    };
    std::map<std::string, std::vector<std::string>> general;
    for (const Edition edition : {Edition{"general", false}, Edition{"10", true}}) {
        SCOPED_TRACE(edition.name);
        if (edition.rating) {
            std::filesystem::copy_file(customisation, home.path() / "CUSTMDES.DAT");
            std::filesystem::remove(home.path() / "CONFIG.OVT");
        }
        const testing::HostRun r =
            run({"--type", "2001", "new", "quick", output("answers.txt"), "build", "rates", "ON-EL23", "ON-NG23", "0",
                 "0", "0", "save", output("h.hdf"), "calc", "export", output("h.hdf")});
        ASSERT_EQ(r.status, 0) << r.err << r.out;
        std::size_t unclaimed = 0;
        const auto columns = columnsOf(testing::readWhole(output("h.TSV")), unclaimed);
        ASSERT_EQ(unclaimed, 0u);
        const std::vector<std::string>& costs = columns.at("FuelCosts");
        ASSERT_EQ(costs.size(), 6u);
        const std::string electricity = printedCost(r.out, "Electricity"), total = printedCost(r.out, "Total");
        const std::string energy = printedQuantity(r.out, "Total");
        const double ratingEnergy = std::stod(columns.at("RtgTotalEnergy").at(0)) / 1000;  // MJ to GJ
        if (edition.rating) {
            EXPECT_EQ(columns.at("RtgElecCost").at(0), electricity);
            EXPECT_EQ(columns.at("RtgTotalCost").at(0), total);
            EXPECT_NEAR(ratingEnergy, std::stod(energy), 0.005);
            EXPECT_NE(costs[5], total);
            EXPECT_NE(columns.at("TotalEnergy").at(0), energy);
            // The house under general conditions, as the general edition exports it.
            EXPECT_EQ(costs, general.at("FuelCosts"));
            EXPECT_EQ(columns.at("TotalEnergy"), general.at("TotalEnergy"));
            EXPECT_EQ(columns.at("RtgTotalCost"), general.at("RtgTotalCost"));
        } else {
            EXPECT_EQ(costs[0], electricity);
            EXPECT_EQ(costs[5], total);
            EXPECT_EQ(columns.at("TotalEnergy").at(0), energy);
            EXPECT_NE(columns.at("RtgTotalCost").at(0), total);
            EXPECT_GT(std::abs(ratingEnergy - std::stod(energy)), 1.0);
            general = columns;
        }
    }
}

// Refused, it prints neither a status nor the path of a file it did not write.
TEST_F(UpgradeExportCommandTest, AHouseWithoutTheVermiculiteAnswerIsNotExported) {
    const testing::HostRun r = run({"new", "build", "save", output("h.hdf"), "export", output("h.hdf")});
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.out.find("Upgrade export status"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("h.TSV"), std::string::npos) << r.out;
    EXPECT_NE((r.out + r.err).find("vermiculite"), std::string::npos) << r.out << r.err;
    EXPECT_FALSE(std::ifstream(output("h.TSV")).good());
}

}  // namespace
}  // namespace ovt
