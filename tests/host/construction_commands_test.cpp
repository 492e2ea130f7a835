// ovthost's construction-code commands, run as a user runs them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// Checks the printed results of the layers and rsi commands for known construction codes, then two
// calls that must fail. Each test has its own copy of the shipped data, which run() names ahead of
// the commands, and the expected strings include the column spacing, so a change of print format
// fails here too.
class ConstructionCommandsTest : public ::testing::Test {
protected:
    ConstructionCommandsTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
};

// Checking the first and the last of the five rows pins the order: a listing from inside to
// outside would swap them.
TEST_F(ConstructionCommandsTest, LayersOfALibraryCodeOutsideToInside) {
    const testing::HostRun result = run({"layers", "1211230140"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("1211230140: 5 layers"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("  1  homogeneous  MLA22       101.60"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("  5  wood frame   MLC15        89.00  0.008500    38.0    406.0  MLB13      89.00"),
              std::string::npos)
        << result.out;
}

TEST_F(ConstructionCommandsTest, RsiOfAWallAndAFloorAndTheRefusals) {
    // Only the wall is given a height and perimeter. By hand, the wall gives 2.62588 x 0.77 =
    // 2.0219, printed 2.022, and the floor 0.5304, printed 0.530.
    const testing::HostRun result = run({"rsi", "1690000000", "20", "2.4", "8.33", "rsi", "3900000040", "12"});
    ASSERT_EQ(result.status, 0) << result.err;
    // A log wall: (304.8 x 0.0081 + 0.157) x 0.77; an exposed floor of brick and
    // a floor air space: 101.6 x 0.00151 + 12 x 0.015 + 0.16 + 0.037.
    EXPECT_NE(result.out.find("1690000000: 20.00 m2, nominal RSI 0.000, effective RSI 2.022"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("3900000040: 12.00 m2, nominal RSI 0.000, effective RSI 0.530"), std::string::npos)
        << result.out;
    // This code has ten digits and starts with 1, so its form alone does not explain the refusal.
    EXPECT_EQ(run({"layers", "1100000001"}).status, 1);
    EXPECT_EQ(run({"rsi", "1211230140"}).status, 1);
}

}  // namespace
}  // namespace ovt
