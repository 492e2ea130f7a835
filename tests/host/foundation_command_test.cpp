// ovthost's foundation-loss: what it prints of the foundation results.
#include <gtest/gtest.h>

#include <string>

#include "core/records/bsmt96.h"
#include "host/foundation_commands.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

TEST(FoundationLossCommand, PrintsEachFoundationsResults) {
    const Bsmt96Record kept = BSMT96;
    BSMT96 = Bsmt96Record{};
    BSMT96.iFndatn(2, 1) = 7;
    const float values[][2] = {{10, 10.9541f}, {11, 67.4005f}, {12, 25.0259f}, {13, 2.81768f}, {24, 1.0f},
                               {25, 0.5f},     {31, 0.75f},    {54, 21.6f},    {55, -5.2f},   {56, 6.0f},
                               {39, 2766.45f}, {40, 97.78f}};
    for (const auto& v : values) BSMT96.rFndatn(2, static_cast<int>(v[0])) = v[1];
    const std::string report = host::foundationLossReport();
    BSMT96 = kept;
    EXPECT_EQ(report,
              "Foundation 2: walkout basement (kind 7)\n"
              "  Sag 10.954 W/K  SbgAvg 67.400 W/K  SbgVar 25.026 W/K  Phase 2.8177\n"
              "  exposed shares: above grade 1.0000  walkout 0.5000  below grade 0.7500\n"
              "  exposed areas: above grade 21.600 m2  below grade -5.200 m2  pony wall 6.000 m2\n"
              "  design loss 2766.4 W  design gain 97.8 W\n");
}

TEST(FoundationLossCommand, ANewHouseHasNoFoundations) {
    testing::TemporaryFolder home, outputs;
    testing::copyShippedData(home.path());
    const testing::HostRun result = testing::runHost({"--home", home.path().string(), "new", "foundation-loss"}, outputs.path());
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "New house\nThe house has no foundations\n");
}

}  // namespace
}  // namespace ovt
