// ovthost's case commands on a new house, run as a user runs the host.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/services/startup/core_state_fixture.h"
#include "host/run_host.h"
#include "host/shipped_data.h"

namespace ovt {
namespace {

class CaseCommandsTest : public testing::CoreStateTest {
protected:
    CaseCommandsTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }

    testing::TemporaryFolder outputs;
};

TEST_F(CaseCommandsTest, SavingsResetClearsTheTable) {
    const testing::HostRun result = run({"new", "savings-reset"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("The upgrade case is the base case; the savings table is clear\n"), std::string::npos)
        << result.out;
}

// The default quick-entry house without measures: the base row and the
// combined row, which saves nothing.
TEST_F(CaseCommandsTest, SavingsOfTheDefaultHouse) {
    const std::string plan = (outputs.path() / "plan.txt").string();
    { std::ofstream(plan) << "# the default house\n"; }
    const testing::HostRun result = run({"quick", plan, "savings"});
    ASSERT_EQ(result.status, 0) << result.err;
    std::istringstream lines(result.out.substr(result.out.find("Row  Case")));
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    ASSERT_EQ(rows.size(), 3u) << result.out;
    std::istringstream base(rows[1]), combined(rows[2]);
    int row = 0;
    std::string word1, word2;
    double energy = 0, cost = 0, saved = -1;
    base >> row >> word1 >> word2 >> energy;
    EXPECT_EQ(row, 1);
    EXPECT_EQ(word1 + " " + word2, "base case");
    EXPECT_GT(energy, 1000.0) << "MJ of a metric house";
    double combinedEnergy = 0;
    combined >> row >> word1 >> word2 >> combinedEnergy >> cost >> saved;
    EXPECT_EQ(row, 2);
    EXPECT_EQ(word1 + " " + word2, "all measures");
    EXPECT_DOUBLE_EQ(combinedEnergy, energy);
    EXPECT_DOUBLE_EQ(saved, 0.0);
}

TEST_F(CaseCommandsTest, CaseTakesBaseOrUpgrade) {
    const testing::HostRun result = run({"new", "case", "other"});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.ends_with("ovthost: case takes base or upgrade, not other\n")) << result.err;
}

}  // namespace
}  // namespace ovt
