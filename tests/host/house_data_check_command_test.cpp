// ovthost's check: the house data check on the open house.
#include <gtest/gtest.h>

#include <string>

#include "core/house/house_file_handler.h"
#include "core/house/new_house.h"
#include "core/records/caldat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/startup/startup.h"
#include "core/services/startup/core_state_fixture.h"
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

// A house with a ceiling, two walls and windows on them, written by the core
// started in-process on the shipped data, then opened and checked by the
// host.
class CheckedHouse : public testing::CoreStateTest {
protected:
    CheckedHouse() {
        testing::copyShippedData(home.path());
        DEVICE.IODFLT(23) = 2000;
        int32_t success = 0;
        BOOTIT(success);
        EXPECT_EQ(success, 1);
        NEWHSE();
        RAWDAT.WTHRF = 1;
        RAWDAT.WTHREG = static_cast<int16_t>(DIRWTH.LOCREG(1));
        RAWCHR.WTHCTY = DIRWTHC.CTYNAM(1);
        RAWCHR.IUNITS.assign("M");
        RAWDAT.HSEVOL = 400.0f;
        RAWDAT.DHWFUL(1) = 1;
        RAWDAT.DHWEQP(1) = 1;
        RAWDAT.DHWFUL(2) = 7;
        RAWDAT.DHWEQP(2) = 1;
        RAWDAT.DHWLOC(1) = 1;
        RAWDAT.NDHW() = 1;
        entry(1, 1, 100.0f, 5.0f);
        entry(2, 1, 60.0f, 3.0f);
        entry(2, 2, 60.0f, 3.0f);
        for (int32_t j = 1; j <= 2; ++j) {
            RAWDAT.NCOMP(18) = static_cast<int16_t>(j);
            RAWCHR.LocCod(1, j).assign(j == 1 ? "M1" : "M2");
            RAWCHR.WndCod(1, j).assign("200000");
            RAWDAT.WndInt(1, j) = 2;
            RAWDAT.WndRel(1, 1, j) = 181.1f;
            RAWDAT.WndRel(1, 3, j) = 1.0f;
            RAWDAT.WndRel(1, 6, j) = 1.5f;
            CALDAT.ARENT(18, j) = 3.0f;
        }
        FILNAM.HFILE1.assign(file());
        HSEHND(HSEHND_SAVE, success);
        EXPECT_EQ(success, 1);
    }

    static void entry(int32_t t, int32_t j, float area, float rsi) {
        RAWDAT.NCOMP(t) = static_cast<int16_t>(j);
        CALDAT.ARENT(t, j) = area;
        CALDAT.ELANET(t, j) = rsi;
        RAWCHR.CmpCod(t, j).assign("0000000000");
    }
    std::string file() const { return (outputs.path() / "checked.hdf").string(); }

    testing::TemporaryFolder outputs;
};

TEST_F(CheckedHouse, TheCheckListsTheComponentsNetOfTheirWindows) {
    const testing::HostRun run = testing::runHost({"--home", homeFolder(), "open", file(), "check"}, outputs.path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("status 0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("   1     1      100.00      100.00    5.000\n"), std::string::npos) << run.out;
    // Walls of 120 m2 less two windows of 3 m2.
    EXPECT_NE(run.out.find("   2     2      120.00      114.00    3.000\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  18     2        6.00        6.00"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace ovt
