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

// The built house's basement: its wall's layers and resistance; a new
// house, which has no foundation until build, says so, and a built one
// names the foundations it has.
TEST_F(WindowFoundationCommandsTest, FoundationLayersAndResistances) {
    const testing::HostRun result = run({"new", "build", "foundation", "1"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("), type 2\nwall 210K010 00: 2 layers"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("wall: 137.80 m2, RSI 1.632"), std::string::npos) << result.out;

    const testing::HostRun none = run({"new", "foundation", "1"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "New house\n");
    EXPECT_NE(none.err.find("the house has no foundation 1 (a new house has none until build)"), std::string::npos)
        << none.err;
    const testing::HostRun second = run({"new", "build", "foundation", "2"});
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.err, "ovthost: the house has no foundation 2; its foundations are 1\n") << "built, it has one";
    EXPECT_EQ(run({"foundation", "25"}).status, 1);
    EXPECT_EQ(run({"foundation"}).status, 1);
}

}  // namespace
}  // namespace ovt
