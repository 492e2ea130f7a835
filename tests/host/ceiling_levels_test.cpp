// The ceiling insulation levels of the envelope page ("RSI 2.1" to "RSI
// 14.0", QemOpt(16) and QemOpt(40) 3 to 15) on every roof type its ceilings
// offer, in the one-storey house and under a half storey: each level builds
// a house whose ceilings insulate better than the level below. A flat roof's
// joists were too shallow for the thicker batts ("RSI 4.9" insulated less
// than "RSI 4.2"), its "RSI 9.0" was a loose fill such a roof refuses, and a
// scissor roof took attic trusses its ceiling under a half storey refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

constexpr int kFirstLevel = 3, kLastLevel = 15;

class CeilingLevelsTest : public ::testing::Test {
protected:
    CeilingLevelsTest() { testing::copyShippedData(home.path()); }

    // The RSI of the ceilings (component type 1 of `check`) of the house
    // `house` builds with each level of `level` (a line's start, the level
    // following): one host run over all levels, in order.
    std::vector<float> ceilingRsiByLevel(const std::string& house, const std::string& level) {
        std::vector<std::string> commands{"--home", home.path().string()};
        for (int l = kFirstLevel; l <= kLastLevel; ++l) {
            const std::filesystem::path plan = files.path() / ("level" + std::to_string(l) + ".txt");
            std::ofstream(plan, std::ios::binary) << house << level << l << "\n";
            commands.insert(commands.end(), {"quick", plan.string(), "build", "check"});
        }
        const testing::HostRun result = testing::runHost(commands, outputs.path());
        EXPECT_EQ(result.status, 0) << result.err;
        std::vector<float> rsi;
        std::istringstream lines(result.out);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
            if (w.size() == 5 && w[0] == "1") rsi.push_back(std::strtof(w[4].c_str(), nullptr));
        }
        return rsi;
    }

    testing::TemporaryFolder home;
    testing::TemporaryFolder files;
    testing::TemporaryFolder outputs;
};

TEST_F(CeilingLevelsTest, EveryRoofTypeBuildsEachLevelBetterThanTheOneBelow) {
    const std::string oneStorey = "QemOpt(3) = 1\n";
    const std::string halfStorey = "QemOpt(3) = 2\nQemRel(63) = 2.3\nQemRel(64) = 1.0\nQemOpt(16) = 8\n";
    struct Case {
        const char* roof;
        std::string house, level;
    };
    const Case cases[] = {
        {"attic/gable", oneStorey + "QemOpt(27) = 1\nQemOpt(15) = 2\n", "QemOpt(16) = "},
        {"attic/hip", oneStorey + "QemOpt(27) = 1\nQemOpt(15) = 3\n", "QemOpt(16) = "},
        {"flat", oneStorey + "QemOpt(27) = 1\nQemOpt(15) = 5\n", "QemOpt(16) = "},
        {"cathedral", oneStorey + "QemOpt(27) = 11\nQemOpt(39) = 4\n", "QemOpt(40) = "},
        {"scissor", oneStorey + "QemOpt(27) = 11\nQemOpt(39) = 6\n", "QemOpt(40) = "},
        {"cathedral under a half storey", halfStorey + "QemOpt(39) = 4\n", "QemOpt(40) = "},
        {"scissor under a half storey", halfStorey + "QemOpt(39) = 6\n", "QemOpt(40) = "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roof);
        const std::vector<float> rsi = ceilingRsiByLevel(c.house, c.level);
        ASSERT_EQ(rsi.size(), std::size_t(kLastLevel - kFirstLevel + 1)) << "every level builds";
        for (std::size_t k = 1; k < rsi.size(); ++k)
            EXPECT_GT(rsi[k], rsi[k - 1]) << "level " << k + kFirstLevel << " against the one below";
        EXPECT_GT(rsi.front(), 1.5f);
        EXPECT_GT(rsi.back(), 2.0f * rsi.front());
    }
}

}  // namespace
}  // namespace ovt
