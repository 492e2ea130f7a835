// ovthost's garage command on a house without an attached garage. (The house
// file does not carry the garage record, so an opened house has none.)
#include <gtest/gtest.h>

#include <string>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

TEST(GarageCommand, AHouseWithoutAGarageIsRefused) {
    testing::TemporaryFolder home, outputs;
    testing::copyShippedData(home.path());
    const testing::HostRun run = testing::runHost({"--home", home.path().string(), "new", "garage"}, outputs.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.ends_with("ovthost: the house has no attached garage\n")) << run.err;
    EXPECT_EQ(run.out.find("status"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace ovt
