// ovthost's case commands on a new house, run as a user runs the host.
#include <gtest/gtest.h>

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

TEST_F(CaseCommandsTest, CaseTakesBaseOrUpgrade) {
    const testing::HostRun result = run({"new", "case", "other"});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.ends_with("ovthost: case takes base or upgrade, not other\n")) << result.err;
}

}  // namespace
}  // namespace ovt
