// ovthost's window and foundation commands, run as a user runs them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

class WindowFoundationCommandsTest : public ::testing::Test {
protected:
    WindowFoundationCommandsTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
};

TEST_F(WindowFoundationCommandsTest, WindowValuesFromTheShippedTables) {
    // Double glazing, low-e 0.20, 9.5 mm argon, metal spacer, fixed vinyl.
    const testing::HostRun result = run({"new", "window", "224004", "1200", "1500", "window", "224004", "1200", "1500", "45"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("224004: 1200 x 1500 mm, tilt 90.0: RSI 0.518 (R 2.94), SHGC 0.574, energy rating -2.9"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("224004: 1200 x 1500 mm, tilt 45.0: RSI 0.467"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("the house has no weather station: no pass test"), std::string::npos) << result.out;
}

TEST_F(WindowFoundationCommandsTest, WindowRefusals) {
    const testing::HostRun invalid = run({"new", "window", "900000", "1000", "1000"});
    EXPECT_EQ(invalid.status, 1);
    EXPECT_NE(invalid.err.find("no window values for code 900000"), std::string::npos) << invalid.err;
    EXPECT_EQ(run({"window", "200000", "1000"}).status, 1);
    EXPECT_EQ(run({"window", "200000", "wide", "1000"}).status, 1);
}

TEST_F(WindowFoundationCommandsTest, FoundationLayersAndResistances) {
    const testing::HostRun result = run({"new", "foundation", "1"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("wall 0000000 00: 0 layers"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("floor 00000: 0 layers"), std::string::npos) << result.out;
    EXPECT_EQ(run({"foundation", "25"}).status, 1);
    EXPECT_EQ(run({"foundation"}).status, 1);
}

}  // namespace
}  // namespace ovt
