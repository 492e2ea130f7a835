// ovthost's pv command on a house with a photovoltaic array, written by the
// core in a home folder with the shipped data, and on a house without one.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/house/house_file_handler.h"
#include "core/house/new_house.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/retscr.h"
#include "core/runs/startup/startup.h"
#include "core/services/startup/core_state_fixture.h"
#include "core/services/units/units.h"
#include "host/run_host.h"
#include "host/shipped_data.h"

namespace ovt {
namespace {

// A test fills the core's records and saves them with savePvHouse, then passes the file's path to
// run, so the host learns of the array from the file alone.
class PvCommandTest : public testing::CoreStateTest {
protected:
    PvCommandTest() { testing::copyShippedData(home.path()); }

    // A new house with an array of polycrystalline modules facing south-west.
    std::string savePvHouse(bool metric = true) {
        // The helper returns a value, so it can't use the ASSERT macros; a failed start is
        // recorded and the helper carries on.
        EXPECT_TRUE(startCore(2000));
        NEWHSE();
        if (metric) {
            ::CVUNIT(RAWCHR.IUNITS.data(), 1, "M", 1);
            RAWCHR.IUNITS.assign("M");
        }
        RETSCR.PV_Type() = 2;
        RETSCR.PV_Slope() = 35.0f;
        RETSCR.PV_Azimuth() = 45.0f;
        // An imperial house holds the same 24 m2 as 24 x 10.76391, about 258.3 square feet.
        RETSCR.PV_Area() = metric ? 24.0f : 24.0f * 10.76391f;
        RETSCR.PV_Loss1() = 3.0f;
        RETSCR.PV_Loss2() = 2.0f;
        RETSCR.PV_Eff1() = 95.0f;
        RETSCR.PV_Eff2() = 100.0f;
        const std::string file = (outputs.path() / "pv.hdf").string();
        // HSEHND is passed no path: the name must stand in HFILE1 before the save.
        FILNAM.HFILE1.assign(file);
        int32_t saved = 0;
        HSEHND(HSEHND_SAVE, saved);
        EXPECT_EQ(saved, 1);
        return file;
    }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }

    testing::TemporaryFolder outputs;
};

TEST_F(PvCommandTest, PrintsTheTwelveMonthsAndTheYear) {
    const std::string file = savePvHouse();
    const testing::HostRun result = run({"open", file, "pv"});
    ASSERT_EQ(result.status, 0) << result.err;
    std::istringstream lines(result.out);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) all.push_back(line);
    // Seventeen lines, checked before any is indexed: three ahead of the months, January to
    // December at 3 to 14, and two for the year at 15 and 16.
    ASSERT_EQ(all.size(), 1u + 1 + 1 + 12 + 2) << result.out;
    EXPECT_EQ(all[1], "Photovoltaic array: type 2, 24.0 m2, slope 35.0, azimuth 45.0");
    double january[4] = {}, july[4] = {};
    std::istringstream(all[3]) >> january[0] >> january[1] >> january[2] >> january[3];
    // Month m stands at index 2 + m, so July is at 9.
    std::istringstream(all[3 + 6]) >> july[0] >> july[1] >> july[2] >> july[3];
    EXPECT_EQ(january[0], 1);
    EXPECT_EQ(july[0], 7);
    EXPECT_GT(july[1], january[1]) << result.out;  // more sun on the array in summer
    EXPECT_GE(july[2], 0.3);
    EXPECT_LE(july[2], 0.8);
    EXPECT_GT(july[3], 0.0) << result.out;
    EXPECT_EQ(all[15].rfind("Annual mean horizontal radiation", 0), 0u);
    EXPECT_NE(all[16].find("energy"), std::string::npos);
}

// An imperial house runs in metric units and is put back: a second run
// prints the same.
TEST_F(PvCommandTest, AnImperialHouseIsConvertedForTheRunAndBack) {
    const std::string file = savePvHouse(false);
    const testing::HostRun result = run({"open", file, "pv", "pv"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string::size_type start = result.out.find("Photovoltaic array");
    // Without any heading, start + 1 wraps round to 0 and this search fails too, so the one
    // assertion below covers both.
    const std::string::size_type second = result.out.find("Photovoltaic array", start + 1);
    ASSERT_NE(second, std::string::npos) << result.out;
    const std::string first = result.out.substr(start, second - start);
    EXPECT_EQ(first.substr(0, first.find('\n')), "Photovoltaic array: type 2, 24.0 m2, slope 35.0, azimuth 45.0");
    // The second report runs to the end of the output, so anything printed after it would also
    // break the match.
    EXPECT_EQ(result.out.substr(second), first);
}

TEST_F(PvCommandTest, AHouseWithoutAnArrayIsRefused) {
    const testing::HostRun result = run({"new", "pv"});
    EXPECT_EQ(result.status, 1);
    // Only the end of the error text is compared, so other messages may come before it.
    EXPECT_TRUE(result.err.ends_with("ovthost: the house has no photovoltaic array\n")) << result.err;
}

}  // namespace
}  // namespace ovt
