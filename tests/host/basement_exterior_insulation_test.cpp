// The exterior insulation of the generated house's basement as the user
// chose it in the quick-entry model, through the house check, the
// calculation, a save and an opening of the saved file: the below-grade
// wall gets what was entered and the file keeps the entry.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// The default house's basement wall, code 210K010, worked by hand: 38 x 89
// wood studs at 406 mm, two studs at each of four corners, three plates,
// over a wall of perimeter 55.12 m and height 2.5 m; 72 mm of MLB1F
// (0.0236 RSI/mm) in the 89 mm cavity with its 0.17 air space; a 12.7 mm
// finish of MLA11 (0.0062 RSI/mm).
float defaultWallRsi() {
    const float P = 55120.0f, H = 2500.0f, w = 38.0f, s = 406.0f, corners = 4.0f, studsPerCorner = 2.0f;
    const float f = (3.0f * P + (H - 3.0f * w) * (P / s + (studsPerCorner - 1.0f) * corners + 1.0f)) * w / (P * H);
    const float studs = 89.0f * 0.0085f;
    const float cavity = 72.0f * 0.0236f + 0.17f;
    return 1.0f / (f / studs + (1.0f - f) / cavity) + 12.7f * 0.0062f;
}

// The RSI of every line of a component type in the house check's listing,
// in the order printed.
std::vector<float> checkedRsi(const std::string& out, int type) {
    std::vector<float> found;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        int t = 0, count = 0;
        float gross = 0.0f, net = 0.0f, rsi = 0.0f;
        if (fields >> t >> count >> gross >> net >> rsi && t == type) found.push_back(rsi);
    }
    return found;
}

class BasementExteriorInsulation : public ::testing::Test {
protected:
    BasementExteriorInsulation() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
    testing::TemporaryFolder files;
};

TEST_F(BasementExteriorInsulation, TheWallGetsTheEntryAndTheSavedFileKeepsIt) {
    struct Case {
        const char* name;
        const char* model;  // quick-entry lines over the default model
        const char* code;   // the wall's codes as the saved file holds them
        int layers;
        float exterior;  // RSI added to the default wall
    };
    // Board outside full height goes with the default house's batts inside
    // full height, as the basement page offers it (not inside above grade).
    const Case cases[] = {
        {"none, the default house", "", "210K010 00", 2, 0.0f},
        {"a typed RSI", "QemOpt(21) = 2\nQemOpt(73) = 2\nQemOpt(74) = 1\nQemRel(89) = 1.76\n", "210K010 00", 2,
         1.76f},
        // Option 3 of the list, 76 mm of MLB33 (0.0277 RSI/mm).
        {"a list option", "QemOpt(21) = 2\nQemOpt(73) = 2\nQemOpt(74) = 5\n", "210K010 30", 3, 76.0f * 0.0277f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string model = files.write("model.txt", c.model).string();
        const std::string house = (files.path() / "house.hdf").string();
        const testing::HostRun result =
            run({"quick", model, "build", "check", "calc", "save", house, "open", house, "foundation", "1", "check"});
        ASSERT_EQ(result.status, 0) << result.err;
        const float expected = defaultWallRsi() + c.exterior;
        // The checks before the save and after the opening, the walls below
        // and above grade alike.
        for (const int type : {10, 11}) {
            const std::vector<float> rsi = checkedRsi(result.out, type);
            ASSERT_EQ(rsi.size(), 2u) << result.out;
            for (const float r : rsi) EXPECT_NEAR(r, expected, 0.001f) << type;
        }
        const std::string layers = "wall " + std::string(c.code) + ": " + std::to_string(c.layers) + " layers";
        EXPECT_NE(result.out.find(layers), std::string::npos) << result.out;
    }
}

}  // namespace
}  // namespace ovt
