// A quick-entry description holding a number the building envelope's forms
// would not take (a window row of the Window Details table, a row of Door
// Details, a value or choice of the Building Envelope page, a blower door
// result): ovthost refuses it naming the form's field and its range, and
// saves nothing; the ends of the forms' ranges are taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

class EnvelopeFormHolds : public ::testing::Test {
protected:
    EnvelopeFormHolds() { testing::copyShippedData(home.path()); }

    testing::HostRun quick(const std::string& lines, const std::string& saved) {
        const std::filesystem::path plan = outputs.write("plan.txt", lines);
        return testing::runHost({"--home", home.path().string(), "quick", plan.string(), "save", saved},
                                outputs.path());
    }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
};

TEST_F(EnvelopeFormHolds, ANumberNoEnvelopeFormTakesIsRefusedNamingItsField) {
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"WinRel(3,1,2) = 20000", "Window width (WinRel(3,1,2)) = 20000 is outside its range, 0 to 10000"},
        {"WinRel(1,4,1) = -31", "Window header height (WinRel(1,4,1)) = -31 is outside its range, -30 to 30"},
        {"WinOpt(2,2,5) = 40000", "Number of windows (WinOpt(2,2,5)) = 40000 is outside its list, 0 to 32767"},
        {"WinOpt(4,1,10) = 9", "Window location (WinOpt(4,1,10)) = 9 is outside its list, 1 to 8"},
        // Door sizes are kept in m (ft in a house not in metric units): a
        // door no higher than a storey's wall, no wider than 10 m.
        {"QemRel(75) = 900", "Door 1: width (QemRel(75)) = 900 is outside its range, 0 to 10"},
        {"QemRel(74) = 6.5", "Door 1: height (QemRel(74)) = 6.5 is outside its range, 0 to 6"},
        {"QemOpt(94) = 10", "Basement doors: total count (QemOpt(94)) = 10 is outside its list, 0 to 9"},
        {"QemRel(116) = 250", "Doors value (QemRel(116)) = 250 is outside its range, 0 to 200"},
        {"QemRel(169) = -1", "Exposed floor value (QemRel(169)) = -1 is outside its range, 0 to 200"},
        {"QemOpt(41) = 9", "Doors (QemOpt(41)) = 9 is outside its list, 1 to 8"},
        {"QemOpt(118) = 16", "Flat ceiling insulation (QemOpt(118)) = 16 is outside its list, 1 to 15"},
        {"QemRel(4) = 20001", "Total house volume (QemRel(4)) = 20001 is outside its range, 0 to 20000"},
        {"QemOpt(154) = 4", "Depressurization test status (QemOpt(154)) = 4 is outside its list, 1 to 3"},
    };
    const std::string saved = (outputs.path() / "house.hdf").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const testing::HostRun run = quick(std::string(c.line) + "\n", saved);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(std::string("is refused, line 1: ") + c.reason), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(saved));
    }
}

TEST_F(EnvelopeFormHolds, TheEndsOfTheFormsRangesAreTaken) {
    const std::string saved = (outputs.path() / "house.hdf").string();
    const testing::HostRun run = quick(
        "WinRel(3,1,2) = 10000\nWinRel(1,4,1) = -30\nWinOpt(2,2,5) = 32767\nWinOpt(4,1,10) = 8\n"
        "QemRel(74) = 6\nQemRel(75) = 10\nQemOpt(94) = 9\nQemRel(116) = 200\nQemOpt(41) = 8\nQemRel(4) = 20000\n"
        "QemOpt(154) = 3\n",
        saved);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(saved));
}

}  // namespace
}  // namespace ovt
