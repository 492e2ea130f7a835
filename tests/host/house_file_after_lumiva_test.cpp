// ovthost run as Lumiva in a home folder Lumiva has run in: the
// configuration file Lumiva wrote at exit names the last house it had open
// and the weather location it used last. A house the host makes anew starts
// at that location, as Lumiva's new house does, but has no file: its report
// names none, not the last house of the configuration nor a house opened
// before it in the same run; an opened or imported house names its file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/include/ovtcore.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/services/startup/core_state_fixture.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

constexpr int32_t kWinnipeg = 41;  // the station in the shipped weather library

class HouseFileAfterLumiva : public testing::CoreStateTest {
protected:
    // The configuration file as Lumiva leaves it after a run with a Winnipeg
    // house: written at exit by the core it started in the folder.
    HouseFileAfterLumiva() {
        testing::copyShippedData(home.path());
        const testing::HostRun built = host({"new", "build", "save", opened});
        EXPECT_EQ(built.status, 0) << built.err;
        EXPECT_TRUE(startCore(kInteractiveProgram));
        FILNAM.LSTHSE.assign(homeFolder() + "WPG50.HDF");
        DEVICE.weatherStation() = kWinnipeg;
        int32_t status = -1;
        CONFIG(1, status);
        EXPECT_EQ(status, 0);
    }

    testing::HostRun host(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {"--home", homeFolder(), "--type", "2001"});
        return testing::runHost(arguments, outputs.path());
    }

    // The report's line that begins with `label`, or "missing".
    std::string reportLine(const std::string& label) const {
        std::istringstream lines(testing::readWhole(report));
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind(label, 0) == 0) return line;
        }
        return "missing";
    }

    testing::TemporaryFolder houses;
    testing::TemporaryFolder outputs;
    const std::string opened = (houses.path() / "OPENED.HDF").string();
    const std::string saved = (houses.path() / "SAVED.HDF").string();
    const std::string report = (outputs.path() / "r.txt").string();
};

TEST_F(HouseFileAfterLumiva, TheReportNamesTheHousesOwnFileOrNone) {
    const std::string answers = (outputs.path() / "answers.txt").string();
    std::ofstream(answers) << "QemOpt(161) = 0\n";
    const std::string wizard = std::string(OVT_SOURCE_DIR) + "/data/examples/wizard.txt";
    struct Case {
        std::vector<std::string> commands;  // before calc and report
        std::string houseFile;              // what "House file:" names
    };
    const Case cases[] = {
        {{"new", "build"}, ""},
        {{"new", "quick", answers, "build"}, ""},
        {{"wizard", wizard}, ""},
        {{"open", opened, "new", "build"}, ""},
        {{"open", opened}, " " + opened},
        {{"import", opened}, " " + opened},
        {{"new", "build", "save", saved}, " " + saved},
    };
    for (const Case& c : cases) {
        std::vector<std::string> commands = c.commands;
        commands.insert(commands.end(), {"calc", "report", report});
        const testing::HostRun run = host(commands);
        SCOPED_TRACE(run.out);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(reportLine("House file:"), "House file:" + c.houseFile);
    }
}

// The location is the configuration's, as Lumiva's own new house takes it.
TEST_F(HouseFileAfterLumiva, ANewHouseStartsAtTheLocationLumivaUsedLast) {
    const testing::HostRun run = host({"new", "build", "calc", "report", report});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("House generated: station 41 Winnipeg"), std::string::npos) << run.out;
    EXPECT_EQ(reportLine("Weather location:"), "Weather location: Winnipeg  Manitoba");
}

}  // namespace
}  // namespace ovt
