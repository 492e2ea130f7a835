// A house with a half storey made new from a library record, as the plain
// host's quick makes it: the attic above the half storey has the record's
// flat ceiling and the roof beside it the record's sloped ceiling, as a
// house of full storeys made from the record has its ceilings, in every
// era (the default house's attic, RSI 6.06, would insulate older houses
// better than their records and newer ones worse). Houses of full storeys
// are built as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

struct House {
    const char* what;
    std::string lines;
    const char* flatCode;    // Ceiling01, attic/gable
    const char* slopedCode;  // Ceiling02, cathedral; nullptr: none
    const char* total;       // the "Total" line's figure and unit; nullptr: not pinned
};

// The Ottawa library house of `year`, 8 x 9.5 m, of floors choice `floors`.
std::string ottawa(int year, int floors) {
    return "Library = \"LVSTD.SLB\"\nQemOpt(36) = 55\nQemOpt(2) = " + std::to_string(year) +
           "\nQemOpt(135) = " + std::to_string(floors) + "\nQemRel(1) = 8.0\nQemRel(2) = 9.5\n";
}

// The first line of `report` beginning with `label`, its words.
std::vector<std::string> wordsOf(const std::string& report, const std::string& label) {
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(label, 0) != 0) continue;
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        return words;
    }
    return {};
}

TEST(HalfStoreyCeilings, AHouseMadeNewHasTheRecordsFlatCeilingAboveItsHalfStorey) {
    const House houses[] = {
        {"Ottawa 1945, one and a half storeys with kneewalls", ottawa(1945, 3), "2401001000", "2421001000",
         "397.13 GJ"},
        {"the same, the record's flat-ceiling code given", ottawa(1945, 3) + "QemCod(1) = \"2401001000\"\n",
         "2401001000", "2421001000", "397.13 GJ"},
        {"Charlottetown 1955 in feet, one and a half storeys",
         "Library = \"LVSTD.SLB\"\nQemOpt(6) = 2\nQemOpt(36) = 106\nQemOpt(2) = 1955\nQemOpt(135) = 2\n"
         "QemRel(1) = 26.25\nQemRel(2) = 31.17\n",
         "2401201000", "2251201000", nullptr},
        {"Ottawa 1990, two and a half storeys", ottawa(1990, 5), "2401501000", "2251301000", nullptr},
        {"Ottawa 2010, one and a half storeys with kneewalls", ottawa(2010, 3), "2401591000", "2251L01000", nullptr},
        {"Ottawa 1945, one storey", ottawa(1945, 1), "2401001000", nullptr, "305.14 GJ"},
        {"Ottawa 1945, two storeys", ottawa(1945, 4), "2401001000", nullptr, "445.07 GJ"},
    };
    testing::TemporaryFolder home, files;
    testing::copyShippedData(home.path());
    std::vector<std::string> commands{"--home", home.path().string(), "--type", "2001"};
    std::vector<std::filesystem::path> reports;
    for (const House& h : houses) {
        const std::filesystem::path plan = files.path() / ("house" + std::to_string(reports.size()) + ".txt");
        reports.push_back(files.path() / ("report" + std::to_string(reports.size()) + ".txt"));
        std::ofstream(plan, std::ios::binary) << h.lines;
        commands.insert(commands.end(), {"quick", plan.string(), "build", "calc", "report", reports.back().string()});
    }
    const testing::HostRun run = testing::runHost(commands, files.path());
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream out(run.out);
    std::vector<std::string> totals;
    for (std::string line; std::getline(out, line);)
        if (line.rfind("Total ", 0) == 0) totals.push_back(line);
    ASSERT_EQ(totals.size(), std::size(houses));
    for (std::size_t k = 0; k < std::size(houses); ++k) {
        const House& h = houses[k];
        SCOPED_TRACE(h.what);
        const std::string report = testing::readWhole(reports[k]);
        const std::vector<std::string> flat = wordsOf(report, "Ceiling01");
        ASSERT_GE(flat.size(), 3u);
        EXPECT_EQ(flat[1], "Attic/gable");
        EXPECT_EQ(flat[2], h.flatCode);
        const std::vector<std::string> sloped = wordsOf(report, "Ceiling02");
        if (h.slopedCode == nullptr) {
            EXPECT_TRUE(sloped.empty());
        } else {
            ASSERT_GE(sloped.size(), 3u);
            EXPECT_EQ(sloped[1], "Cathedral");
            EXPECT_EQ(sloped[2], h.slopedCode);
        }
        if (h.total != nullptr) EXPECT_NE(totals[k].find(std::string(h.total) + " "), std::string::npos) << totals[k];
    }
}

}  // namespace
}  // namespace ovt
