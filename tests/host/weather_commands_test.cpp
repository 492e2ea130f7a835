// ovthost's weather command on the shipped weather library.
#include <gtest/gtest.h>

#include <string>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// Runs the host's stations command on a temporary home holding the shipped data and checks the
// captured text for its line count, numbering and names. A non-zero exit status ends the test
// first and shows the error text.
TEST(WeatherCommands, StationsListsEveryLocationWithRegionAndBothNames) {
    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
    testing::copyShippedData(home.path());
    const testing::HostRun result = testing::runHost({"--home", home.path().string(), "stations"}, outputs.path());
    ASSERT_EQ(result.status, 0) << result.err;

    std::size_t lines = 0;
    for (char c : result.out) lines += c == '\n';
    EXPECT_EQ(lines, 121u) << "one line per location of the shipped library";
    // Numbers are right-aligned in four columns, so 1 and 121 are looked for with their padding.
    EXPECT_NE(result.out.find("   1  "), std::string::npos);
    EXPECT_NE(result.out.find(" 121  "), std::string::npos);
    EXPECT_NE(result.out.find("Ottawa Airport"), std::string::npos);
    EXPECT_NE(result.out.find("Ottawa (aéroport)"), std::string::npos) << "French names in UTF-8";
}

}  // namespace
}  // namespace ovt
