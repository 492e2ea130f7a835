// The basement page's coverages checked against the energy code as a user
// checks them: the default house at Kamloops with floor headers of RSI 3.5
// batts, its basement walls insulated inside (the default house's 72 mm
// batts, RSI 1.63) or outside (board of RSI 2.22) over each coverage the
// page offers, where the code asks RSI 1.44 of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

constexpr const char* kHeaders = "QemCod(17) = \"1800300000\"\nQemCod(18) = \"1800300000\"\n";

class BasementCoverageEnergyCode : public ::testing::Test {
protected:
    BasementCoverageEnergyCode() { testing::copyShippedData(home.path()); }

    // Each description built and checked at its code city, in one run.
    testing::HostRun check(const std::vector<std::string>& descriptions) {
        std::vector<std::string> commands{"--home", home.path().string()};
        for (std::size_t k = 0; k < descriptions.size(); ++k) {
            const std::string plan =
                files.write("plan" + std::to_string(k) + ".txt", kHeaders + descriptions[k]).string();
            commands.insert(commands.end(), {"quick", plan, "build", "code-mode", "code-check", "house-mode"});
        }
        return testing::runHost(commands, outputs.path());
    }

    testing::TemporaryFolder home, files, outputs;
};

// Inside full height, part height (to 0.2 m above the floor) and above
// grade (to 0.6 m below grade, the basement going deeper than 0.8 m), and
// outside full height, part height and below grade, each cover the walls,
// which meet their requirement; walls insulated on neither side are not
// covered.
TEST_F(BasementCoverageEnergyCode, EachCoverageOfThePageCoversTheWallsAndNoneDoesNot) {
    constexpr int kNone = 1;
    constexpr int kBoard222 = 8;
    std::vector<std::string> covered;
    for (int inside = 2; inside <= 4; ++inside) covered.push_back("QemOpt(21) = " + std::to_string(inside) + "\n");
    for (int outside = 2; outside <= 4; ++outside) {
        covered.push_back("QemOpt(21) = " + std::to_string(kNone) + "\nQemOpt(73) = " + std::to_string(outside) +
                          "\nQemOpt(74) = " + std::to_string(kBoard222) + "\n");
    }
    const testing::HostRun passed = check(covered);
    EXPECT_EQ(passed.status, 0) << passed.out << passed.err;
    std::size_t checks = 0;
    for (std::size_t at = passed.out.find("energy-code check: status 0\n"); at != std::string::npos;
         at = passed.out.find("energy-code check: status 0\n", at + 1))
        ++checks;
    EXPECT_EQ(checks, covered.size()) << passed.out;

    const testing::HostRun bare = check({"QemOpt(21) = 1\nQemOpt(73) = 1\n"});
    EXPECT_EQ(bare.status, 1);
    EXPECT_NE(bare.out.find("energy-code check: status 228\n"), std::string::npos) << bare.out;
}

}  // namespace
}  // namespace ovt
