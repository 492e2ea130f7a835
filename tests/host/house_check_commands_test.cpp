// ovthost's configuration: the description of a foundation configuration,
// and the failure of a number without one.
#include <gtest/gtest.h>

#include <string>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// Runs the configuration command once for a number that has a foundation configuration and once
// for one that has none, and compares the exit status and the printed text.
TEST(ConfigurationCommand, PrintsTheDescriptionAndItsStatus) {
    testing::TemporaryFolder home, outputs;
    testing::copyShippedData(home.path());
    const testing::HostRun good =
        testing::runHost({"--home", home.path().string(), "configuration", "1"}, outputs.path());
    ASSERT_EQ(good.status, 0) << good.err;
    // A search with rfind from position 0 can match only at the very start, so nothing may be
    // printed before the description.
    EXPECT_EQ(good.out.rfind("Foundation configuration BCIN_1\nConcrete walls and concrete floor\n", 0), 0u)
        << good.out;
    EXPECT_NE(good.out.find("\nstatus 0\n"), std::string::npos);

    const testing::HostRun bad =
        testing::runHost({"--home", home.path().string(), "configuration", "0"}, outputs.path());
    EXPECT_EQ(bad.status, 1);
    // The whole output is compared here, so a bad number prints this error and nothing else there.
    EXPECT_EQ(bad.out, "ERROR in call to BSMCFG\n Nparm, iBsm  145    0 <--Bad iBsm\n");
}

}  // namespace
}  // namespace ovt
