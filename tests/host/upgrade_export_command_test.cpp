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

    // The export read back by its header: each name over the value under
    // it, and how many names and values there are.
    struct Columns {
        std::size_t names = 0, values = 0;
        std::map<std::string, std::string> byName;
        const std::string& at(const std::string& name) const { return byName.at(name); }
    };
    static Columns columnsOf(const std::string& text) {
        const std::size_t first = text.find("\r\n");
        std::vector<std::string> names = split(text.substr(0, first), '|');
        const std::vector<std::string> values = split(text.substr(first + 2, text.size() - first - 4), '|');
        names.pop_back();  // the blank after the last separator
        Columns columns{names.size(), values.size(), {}};
        for (std::size_t k = 0; k < names.size() && k < values.size(); ++k)
            columns.byName[trimmedLeft(names[k])] = trimmedLeft(values[k]);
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

// Read back by its header, as a spreadsheet reads it, the export holds a
// name over each value (the nine values of HouseDescr named HouseDescr1 to
// HouseDescr9, the six fuel costs FuelCosts1 to FuelCosts6), each value
// what calc and the house report give under that name.
TEST_F(UpgradeExportCommandTest, ReadBackByItsHeaderEachColumnIsWhatItsNameSays) {
    const testing::HostRun r =
        run({"new", "quick", output("answers.txt"), "build", "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "save",
             output("h.hdf"), "calc", "report", output("h-report.txt"), "export", output("h.hdf")});
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    const std::string text = testing::readWhole(output("h.TSV"));
    const std::size_t first = text.find("\r\n");
    ASSERT_NE(first, std::string::npos);
    ASSERT_EQ(split(text.substr(0, first), '|').back(), " ") << "the header ends after the separator and a blank";
    const Columns columns = columnsOf(text);
    ASSERT_EQ(columns.names, columns.values) << "a name over each value";
    ASSERT_EQ(columns.byName.size(), columns.names) << "each name once";
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(columns.byName.count("HouseDescr" + std::to_string(k)), 1u) << k;
    EXPECT_EQ(columns.at("HouseDescr1"), "1") << "GenDes(1), the house type";

    // Against calc: the costs, the total energy, the house's space heating
    // and hot water and its target.
    const char* const fuels[] = {"Electricity", "Natural gas", "Oil", "Propane", "Wood", "Total"};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(columns.at("FuelCosts" + std::to_string(k)), printedCost(r.out, fuels[k - 1])) << fuels[k - 1];
    EXPECT_EQ(columns.at("FuelCostFile"), "FUELLIB.FLC");
    EXPECT_EQ(columns.at("TotalEnergy"), printedQuantity(r.out, "Total"));
    const auto printedMJ = [&](const std::string& before) {
        const std::size_t at = r.out.find(before);
        return at == std::string::npos ? -1.0 : std::stod(r.out.substr(at + before.size()));
    };
    const double spaceAndHotWater = printedMJ("Annual space heat + DHW energy consumption = ");
    EXPECT_NEAR(std::stod(columns.at("SpaceDhwMJ")), spaceAndHotWater, 0.1);
    EXPECT_NEAR(std::stod(columns.at("SpaceDhwKwh")), spaceAndHotWater / 3.6, 0.1);
    EXPECT_NEAR(std::stod(columns.at("TargetMJ")), printedMJ("Z-7700 target = "), 0.1);
    // Space heating and hot water make that energy.
    EXPECT_NEAR(std::stod(columns.at("SpaceHeatCons")) + std::stod(columns.at("DhwEnergy")), spaceAndHotWater, 0.2);

    // Against the house report's annual summary, a figure to the line.
    const std::string report = testing::readWhole(output("h-report.txt"));
    const auto reported = [&](const std::string& line) {
        const std::size_t at = report.find("\n" + line);
        return at == std::string::npos ? -1.0 : std::stod(report.substr(at + 1 + line.size()));
    };
    const std::pair<const char*, const char*> annual[] = {
        {"DesignHeatLoss", "Design heat loss  "},       {"GrossHeatLoss", "Gross heat loss  "},
        {"GainsInternal", "Internal gains used  "},     {"GainsSolar", "Solar gains used  "},
        {"AuxEnergy", "Auxiliary energy required  "},  {"DhwLoad", "Annual hot-water load  "},
        {"DhwEnergy", "Primary system energy  "},       {"SpaceDhwMJ", "Space heating and hot water  "},
    };
    for (const auto& [name, line] : annual) EXPECT_NEAR(std::stod(columns.at(name)), reported(line), 1.0) << name;
    EXPECT_EQ(columns.at("WeatherCity"), "Burnaby SFU");
    EXPECT_EQ(columns.at("Vermiculite"), "No vermiculite seen");
    EXPECT_EQ(columns.at("EnteredBy"), "") << "no one entered the house";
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
    Columns general;
    std::vector<std::string> generalCosts;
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
        const Columns columns = columnsOf(testing::readWhole(output("h.TSV")));
        ASSERT_EQ(columns.names, columns.values);
        std::vector<std::string> costs;
        for (int k = 1; k <= 6; ++k) costs.push_back(columns.at("FuelCosts" + std::to_string(k)));
        const std::string electricity = printedCost(r.out, "Electricity"), total = printedCost(r.out, "Total");
        const std::string energy = printedQuantity(r.out, "Total");
        const double ratingEnergy = std::stod(columns.at("RtgTotalEnergy")) / 1000;  // MJ to GJ
        if (edition.rating) {
            EXPECT_EQ(columns.at("RtgElecCost"), electricity);
            EXPECT_EQ(columns.at("RtgTotalCost"), total);
            EXPECT_NEAR(ratingEnergy, std::stod(energy), 0.005);
            EXPECT_NE(costs[5], total);
            EXPECT_NE(columns.at("TotalEnergy"), energy);
            // The house under general conditions, as the general edition exports it.
            EXPECT_EQ(costs, generalCosts);
            EXPECT_EQ(columns.at("TotalEnergy"), general.at("TotalEnergy"));
            EXPECT_EQ(columns.at("RtgTotalCost"), general.at("RtgTotalCost"));
        } else {
            EXPECT_EQ(costs[0], electricity);
            EXPECT_EQ(costs[5], total);
            EXPECT_EQ(columns.at("TotalEnergy"), energy);
            EXPECT_NE(columns.at("RtgTotalCost"), total);
            EXPECT_GT(std::abs(ratingEnergy - std::stod(energy)), 1.0);
            general = columns;
            generalCosts = costs;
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
