// A house whose air tightness was measured with a blower door: its flues are
// part of the measured leakage, and a fireplace flue too large for it is
// taken as operated, narrowed until the leakage splits between flues and
// envelope, never left out as if the house had none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// A 1985 two-storey library house at Ottawa with a full basement and a gas
// furnace, tested at 4.5 air changes at 50 Pa and 950 cm2 at 10 Pa.
const char* const kTestedHouse =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 55\nQemOpt(2) = 1985\nQemOpt(3) = 3\nQemRel(1) = 10\nQemRel(2) = 8\n"
    "QemOpt(7) = 1\nQemOpt(10) = 2\nQemOpt(11) = 2\nQemRel(11) = 80\n"
    "QemOpt(23) = 1\nQemRel(5) = 4.5\nQemRel(6) = 950\nQemOpt(28) = 1\nQemOpt(65) = 2\n";

class TestedHouse : public ::testing::Test {
protected:
    TestedHouse() { testing::copyShippedData(home.path()); }

    struct Air {
        double airChanges = 0;  // the report's natural air change of the house, per hour
        double fireplaceFlue = 0;  // mm, the flue the report gives the fireplace
    };

    // The house with an open (2) or dampered (1) fireplace of that flue.
    Air withFireplace(int flue, int open) {
        std::string text = kTestedHouse;
        if (flue > 0) {
            text += "QemOpt(56) = 1\nQemRel(80) = " + std::to_string(flue) + "\nQemOpt(138) = " +
                    std::to_string(open) + "\n";
        }
        const std::string plan = files.write("plan.txt", text).string();
        const std::string report = (files.path() / "report.txt").string();
        const testing::HostRun run = testing::runHost(
            {"--home", home.path().string(), "--type", "2001", "quick", plan, "build", "report", report},
            outputs.path());
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string text2 = testing::readWhole(report);
        Air air;
        const std::size_t house = text2.find("House volume");
        const std::size_t changes = text2.find("air changes", house);
        if (house == std::string::npos || changes == std::string::npos) {
            ADD_FAILURE() << "no air change line\n" << text2;
            return air;
        }
        air.airChanges = std::atof(text2.c_str() + changes + 11);
        const std::size_t fireplace = text2.find("1. Fireplace");
        if (fireplace != std::string::npos) air.fireplaceFlue = std::atof(text2.c_str() + fireplace + 12);
        return air;
    }

    testing::TemporaryFolder home, files, outputs;
};

TEST_F(TestedHouse, AnOpenFireplaceAddsAirThatRisesWithItsFlue) {
    const double none = withFireplace(0, 0).airChanges;
    double previousOpen = none;
    std::vector<Air> opens;
    for (const int flue : {100, 150, 200, 250, 300}) {
        SCOPED_TRACE(flue);
        const Air open = withFireplace(flue, 2);
        const Air dampered = withFireplace(flue, 1);
        EXPECT_GE(open.airChanges, previousOpen);
        EXPECT_GT(open.airChanges, none);
        EXPECT_GE(open.airChanges, dampered.airChanges);
        // The report gives the flue the calculation used: the one entered,
        // or the narrower one the measured leakage allows.
        EXPECT_GT(open.fireplaceFlue, 0.0);
        EXPECT_LE(open.fireplaceFlue, flue);
        EXPECT_EQ(dampered.fireplaceFlue, flue);
        previousOpen = open.airChanges;
        opens.push_back(open);
    }
    // 150 mm open fits the measured leakage as entered; 250 mm does not and
    // is narrowed rather than dropped.
    ASSERT_EQ(opens.size(), 5u);
    EXPECT_EQ(opens[1].fireplaceFlue, 150.0);
    EXPECT_LT(opens[3].fireplaceFlue, 250.0);
    EXPECT_GT(opens[3].airChanges, opens[1].airChanges);
}

}  // namespace
}  // namespace ovt
