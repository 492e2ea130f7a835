// A house whose air tightness was measured with a blower door. Its flues are
// part of the measured leakage and take at most a bounded share of it: a
// fireplace flue past the bound adds no air, and none is left out as if
// the house had no flue. Its upgrade case states
// a new air change rate only: the leakage area follows from it and from the
// volume the house is built with, typed or worked out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/cases/memtran.h"
#include "core/house/house_file_handler.h"
#include "core/include/ovtcore.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/qem001.h"
#include "core/runs/startup/startup.h"
#include "core/services/startup/core_state_fixture.h"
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
        // The heating block's appliance, after any narrowing the air-leakage
        // block names.
        const std::size_t fireplace = text2.find("1. Fireplace", text2.find("Other heating appliances"));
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
        // The report gives the flue the calculation used, here the one entered.
        EXPECT_EQ(open.fireplaceFlue, flue);
        EXPECT_EQ(dampered.fireplaceFlue, flue);
        previousOpen = open.airChanges;
        opens.push_back(open);
    }
    // From 150 mm open the flues are held at their bound: a wider one adds
    // no air.
    ASSERT_EQ(opens.size(), 5u);
    EXPECT_GT(opens[1].airChanges, opens[0].airChanges);
    EXPECT_EQ(opens[3].airChanges, opens[1].airChanges);
}

// The tested house saved, then given an upgrade case as Energy Upgrade gives
// one: its flat ceiling one insulation level up and its air change rate at
// 50 Pa lowered, nothing else stated.
class TestedHouseUpgrade : public testing::CoreStateTest {
protected:
    TestedHouseUpgrade() {
        testing::copyShippedData(home.path());
        EXPECT_TRUE(startCore(kInteractiveProgram));
    }

    testing::HostRun host(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {"--home", homeFolder(), "--type", "2001"});
        return testing::runHost(arguments, outputs.path());
    }

    // The house (with `extra` description lines) and its upgrade to
    // `airChanges`; the path of the saved file.
    std::string upgraded(const std::string& extra, float airChanges) {
        const std::string plan = files.write("plan.txt", std::string(kTestedHouse) + extra).string();
        const std::string base = (files.path() / "base.hdf").string();
        const testing::HostRun built =
            host({"quick", plan, "build", "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "save", base});
        EXPECT_EQ(built.status, 0) << built.err;
        int32_t status = 0;
        FILNAM.HFILE1.assign(base);
        HSEHND(HSEHND_LOAD, status);
        EXPECT_EQ(status, 1);
        QEM001.QemOpt(66) = 1;
        MEMTRAN(MEMTRAN_SAVBASE, status);
        QEM001.QemOpt(16) += 1;
        QEM001.QemRel(5) = airChanges;
        MEMTRAN(MEMTRAN_SAVUPG, status);
        MEMTRAN(MEMTRAN_FLAGS, status);
        MEMTRAN(MEMTRAN_GETBASE, status);
        const std::string file = (files.path() / "U.HDF").string();
        FILNAM.HFILE1.assign(file);
        HSEHND(HSEHND_SAVE, status);
        EXPECT_EQ(status, 1);
        return file;
    }

    // calc's total energy of a case, GJ; 0 when the run fails.
    double energy(const std::string& file, const char* which) const {
        const testing::HostRun run = host({"open", file, "case", which, "calc"});
        EXPECT_EQ(run.status, 0) << which << "\n" << run.out << run.err;
        const std::size_t total = run.out.find("\nTotal");
        return total == std::string::npos ? 0.0 : std::atof(run.out.c_str() + total + 6);
    }

    testing::TemporaryFolder files, outputs;
};

TEST_F(TestedHouseUpgrade, BothCasesCalculateWhetherTheVolumeWasTypedOrNot) {
    for (const char* volume : {"", "QemRel(4) = 565\n"}) {
        SCOPED_TRACE(volume);
        for (const float airChanges : {4.5f, 2.5f, 1.5f}) {
            SCOPED_TRACE(airChanges);
            const std::string file = upgraded(volume, airChanges);
            const double base = energy(file, "base");
            const double upgrade = energy(file, "upgrade");
            EXPECT_GT(base, 100.0);
            EXPECT_GT(upgrade, 100.0);
            EXPECT_LT(upgrade, base);
        }
    }
}

}  // namespace
}  // namespace ovt
