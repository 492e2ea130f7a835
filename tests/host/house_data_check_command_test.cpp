// ovthost's check: the house data check on the open house.
#include <gtest/gtest.h>

#include <string>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// A new house has no weather location chosen: the check goes on and
// answers status 1; it has no components to list.
TEST(CheckCommand, ANewHouseWithoutWeatherGivesStatusOne) {
    testing::TemporaryFolder home, outputs;
    testing::copyShippedData(home.path());
    const testing::HostRun run = testing::runHost({"--home", home.path().string(), "new", "check"}, outputs.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string tail = "\nstatus 1\ntype count    gross m2      net m2      RSI\n";
    ASSERT_GE(run.out.size(), tail.size());
    EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail) << run.out;
}

}  // namespace
}  // namespace ovt
