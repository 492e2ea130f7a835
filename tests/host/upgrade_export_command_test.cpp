// ovthost export end to end: the upgrade database export of a priced house
// beside its file, its cost fields those the calculation printed and its
// fuel-cost file named; and a house whose vermiculite answer is missing.
#include <gtest/gtest.h>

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

    static std::string trimmedLeft(const std::string& text) { return text.substr(text.find_first_not_of(' ')); }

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
    EXPECT_EQ(electricity, "1397.91");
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
    std::vector<std::string> names = split(text.substr(0, first), '|');
    const std::vector<std::string> values = split(text.substr(first + 2, text.size() - first - 4), '|');
    ASSERT_EQ(names.back(), " ") << "the header ends after the separator and a blank";
    names.pop_back();
    const std::map<std::string, std::size_t> several{
        {"HouseDescr", 9}, {"DhwEquipType", 2}, {"FuelCosts", 6}, {"DeviceAnnual", 7}};
    std::map<std::string, std::vector<std::string>> columns;
    std::size_t at = 0;
    for (std::string name : names) {
        name = trimmedLeft(name);
        const auto found = several.find(name);
        const std::size_t count = found == several.end() ? 1 : found->second;
        for (std::size_t k = 0; k < count && at < values.size(); ++k) columns[name].push_back(values[at++]);
    }
    ASSERT_EQ(at, values.size()) << "as many values as the names announce";
    EXPECT_EQ(columns["FuelCostFile"], std::vector<std::string>{"FUELLIB.FLC"});
    const std::vector<std::string>& costs = columns["FuelCosts"];
    ASSERT_EQ(costs.size(), 6u);
    EXPECT_EQ(trimmedLeft(costs[0]), printedCost(r.out, "Electricity"));
    EXPECT_EQ(trimmedLeft(costs[1]), printedCost(r.out, "Natural gas"));
    EXPECT_EQ(trimmedLeft(costs[5]), printedCost(r.out, "Total"));
    EXPECT_EQ(columns["ClientName"].size(), 1u);
    EXPECT_EQ(trimmedLeft(columns["TempMain"].at(0)), "21.0");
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
