// ovthost's foundation-loss: what it prints of the foundation results.
#include <gtest/gtest.h>

#include <fstream>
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

// A calculated house of each foundation kind other than a basement: each
// figure printed under the name of what it is for that kind; none of a
// basement's shares, areas and design loads, and for an open crawl space,
// no exposed share (its slot holds the crawl space's volume).
TEST(FoundationLossCommand, EachKindNamesItsOwnFigures) {
    const struct {
        const char* plan;
        const char* kind;
        const char* exposure;
    } cases[] = {
        {"QemOpt(7) = 10\n", "slab on grade (kind 3)", "  exposed share of the perimeter 1.0000\n"},
        {"QemOpt(7) = 9\n", "closed crawl space (kind 4)", "  exposed shares: crawl-space wall 1.0000  perimeter 1.0000\n"},
        {"QemOpt(7) = 8\n", "vented crawl space (kind 5)", "  exposed shares: crawl-space wall 1.0000  perimeter 1.0000\n"},
        {"QemOpt(7) = 7\n", "open crawl space (kind 6)", "  open to the outdoor air: no exposed shares\n"},
    };
    testing::TemporaryFolder home, outputs;
    testing::copyShippedData(home.path());
    const std::string plan = (outputs.path() / "plan.txt").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::ofstream(plan) << c.plan;
        const testing::HostRun result = testing::runHost(
            {"--home", home.path().string(), "quick", plan, "build", "calc", "foundation-loss"}, outputs.path());
        ASSERT_EQ(result.status, 0) << result.err;
        const std::size_t at = result.out.find(std::string("Foundation 1: ") + c.kind + "\n");
        ASSERT_NE(at, std::string::npos) << result.out;
        const std::string printed = result.out.substr(at);
        const std::size_t exposure = printed.find('\n', printed.find("Phase")) + 1;
        EXPECT_EQ(printed.substr(exposure), c.exposure);
    }
}

// The listing's labels are metric whatever the house's units: the default
// house described in imperial units lists the figures of its metric twin.
TEST(FoundationLossCommand, AnImperialHouseListsTheFiguresOfItsMetricTwin) {
    testing::TemporaryFolder home, outputs;
    testing::copyShippedData(home.path());
    const std::string plan = (outputs.path() / "imperial.txt").string();
    std::ofstream(plan) << "QemOpt(6) = 2\n";
    const testing::HostRun result =
        testing::runHost({"--home", home.path().string(), "quick", plan, "build", "foundation-loss", "new", "build",
                          "foundation-loss"},
                         outputs.path());
    ASSERT_EQ(result.status, 0) << result.err;
    const auto listing = [&result](std::size_t from) {
        const std::size_t at = result.out.find("Foundation 1: ", from);
        return at == std::string::npos ? std::string() : result.out.substr(at, result.out.find("design gain", at) - at);
    };
    const std::string imperial = listing(0);
    ASSERT_NE(imperial.find("exposed areas"), std::string::npos) << result.out;
    EXPECT_EQ(listing(result.out.rfind("New house")), imperial);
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
