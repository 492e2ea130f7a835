// ovthost's geometry command: the quick-entry geometry check of a house
// whose model the core described (the default house, two storeys on a full
// basement, 12 x 18 m), and of a model the check refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/house/house_file_handler.h"
#include "core/house/new_house.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/qem001.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "core/runs/startup/startup.h"
#include "core/services/startup/core_state_fixture.h"
#include "host/run_host.h"
#include "host/shipped_data.h"

namespace ovt {
namespace {

// Checks the geometry command by running the host on house files and plans and reading the table
// it prints. saveDescribedHouse calls the core directly to leave a house file in the outputs
// folder, and run then gives the host that file's path. summaryLines turns the printed text into a
// map which the tests look up by label. The slab test needs no saved house: it hands the host a
// text plan instead.
class GeometryCommandTest : public testing::CoreStateTest {
protected:
    GeometryCommandTest() { testing::copyShippedData(home.path()); }

    // The default quick-entry house, given `attachment` QemOpt(4) and `shape`
    // QemOpt(5) and saved.
    std::string saveDescribedHouse(int32_t attachment, int32_t shape) {
        // Checks here are EXPECT because gtest's ASSERT macros return without a value, which a
        // function returning a string cannot do. A failed step is recorded, but the path is still
        // returned and the test goes on.
        EXPECT_TRUE(startCore(2000));
        NEWHSE();
        int32_t status = -1;
        QEMFUN(QEM_NEWHSE, status);
        QEMFUN(QEM_DEFHSE, status);
        EXPECT_EQ(status, 0);
        // Set after the two QEMFUN calls, so that these choices are the last word on the
        // description before it is saved.
        QEM001.QemOpt(4) = attachment;
        QEM001.QemOpt(5) = shape;
        const std::string file = (outputs.path() / "described.hdf").string();
        // HSEHND is given no path, so the name has to be in HFILE1 before the save.
        FILNAM.HFILE1.assign(file);
        int32_t saved = 0;
        // Saved as the interactive program saves it, with its model.
        DEVICE.IODFLT(23) = 2001;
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

// Label -> value and unit of each summary line.
std::map<std::string, std::pair<double, std::string>> summaryLines(const std::string& out) {
    std::map<std::string, std::pair<double, std::string>> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        // The label takes the first 34 characters and the figures follow. A line under 36 has no
        // room for even a one-character value and unit, and substr(34) would throw on one shorter
        // than 34.
        if (line.size() < 36) continue;
        std::string label = line.substr(0, 34);
        label = label.substr(0, label.find_last_not_of(' ') + 1);
        std::istringstream rest(line.substr(34));
        double value = 0;
        std::string unit;
        // A line without a number and a unit after its label is dropped; if a label comes twice,
        // the later line wins.
        if (rest >> value >> unit) lines[label] = {value, unit};
    }
    return lines;
}

TEST_F(GeometryCommandTest, PrintsTheSummaryOfADescribedHouse) {
    const std::string file = saveDescribedHouse(1, 2);
    const testing::HostRun result = run({"open", file, "geometry"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto lines = summaryLines(result.out);
    ASSERT_EQ(lines.count("footprint area"), 1u) << result.out;
    // The default house's 12 x 18 m give 216 m2.
    EXPECT_NEAR(lines.at("footprint area").first, 216.0, 0.05);
    EXPECT_EQ(lines.at("footprint area").second, "m2");
    EXPECT_EQ(lines.at("basement volume").second, "m3");
    EXPECT_EQ(lines.at("first storey perimeter").second, "m");
    EXPECT_GT(lines.at("first storey floor area").first, 100.0);
    EXPECT_GT(lines.at("window area").first, 0.0);
    // The house has two storeys, yet the third must keep its line, at 0: at() throws on a label
    // that is not there.
    EXPECT_EQ(lines.at("third storey floor area").first, 0.0);
}

TEST_F(GeometryCommandTest, AQuickEntryDescriptionOfAOneStoreyHouseOnASlab) {
    const std::string plan = (outputs.path() / "plan.txt").string();
    {
        // The inner block closes the stream, so the plan is wholly on disk before the host opens
        // it.
        std::ofstream out(plan);
        out << "QemOpt(3) = 1   # one storey\nQemOpt(7) = 10  # slab on grade\n";
    }
    const testing::HostRun result = run({"quick", plan, "geometry"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto lines = summaryLines(result.out);
    ASSERT_EQ(lines.count("slab area"), 1u) << result.out;
    EXPECT_GT(lines.at("slab area").first, 100.0);
    // Follows from the area for a rectangular plan: the least perimeter around 100 m2 is that of a
    // 10 x 10 m square, 40 m.
    EXPECT_GT(lines.at("slab perimeter").first, 40.0);
    EXPECT_EQ(lines.at("basement floor area").first, 0.0);
    EXPECT_EQ(lines.at("second storey floor area").first, 0.0);
    EXPECT_EQ(lines.at("heated floor area").first, lines.at("first storey floor area").first);
}

TEST_F(GeometryCommandTest, ARefusedModelShowsTheCoresMessageAndFails) {
    // The save itself must succeed, as the helper expects saved to be 1; the refusal is looked for
    // only in the host's run.
    const std::string file = saveDescribedHouse(2, 5);  // a row end with six corners
    const testing::HostRun result = run({"open", file, "geometry"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("An attached house must have a rectangular plan."), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("geometry check of the house failed"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace ovt
