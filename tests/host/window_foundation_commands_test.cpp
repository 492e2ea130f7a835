// ovthost's window and foundation commands, run as a user runs them.
#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

class WindowFoundationCommandsTest : public ::testing::Test {
protected:
    WindowFoundationCommandsTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
};

TEST_F(WindowFoundationCommandsTest, WindowValuesFromTheShippedTables) {
    // Double glazing, low-e 0.20, 9.5 mm argon, metal spacer, fixed vinyl.
    const testing::HostRun result = run({"new", "window", "224004", "1200", "1500", "window", "224004", "1200", "1500", "45"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("224004: 1200 x 1500 mm, tilt 90.0: RSI 0.518 (R 2.94), SHGC 0.574, energy rating -2.9"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("224004: 1200 x 1500 mm, tilt 45.0: RSI 0.467"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("the house has no weather station: no pass test"), std::string::npos) << result.out;
}

// The spacer and frame entries whose labels rank them, at one size, 1200 x
// 1500 mm: each better-named entry gives the higher RSI. Spacer digit 3,
// "Insulating, partly metal", lies between metal and the non-metal
// insulating spacer (0.15 of the one, 0.85 of the other), so it is checked
// from both sides; it was named "Highly insulating" though it gives less
// than "Insulating (non-metal)".
TEST_F(WindowFoundationCommandsTest, EntriesRankedByTheirLabelsRankByTheirValues) {
    struct Ranked {
        const char* what;
        std::vector<std::string> codes;  // worst first, each differing in the one character ranked
        bool strictly;
    };
    const Ranked ranked[] = {
        {"frame: aluminium, aluminium with thermal break (double, fixed, metal spacer)", {"200000", "200001"}, true},
        {"frame: vinyl, insulated vinyl (double, fixed, metal spacer)", {"200004", "200005"}, true},
        {"spacer: metal, thermally improved metal, insulating (double, low-e, argon, fixed vinyl)",
         {"233004", "233104", "233204"}, true},
        {"spacer: metal, thermally improved metal, insulating (triple, low-e, argon, fixed vinyl)",
         {"333004", "333104", "333204"}, true},
        {"spacer: metal, insulating partly metal, insulating (triple, low-e, argon, fixed vinyl)",
         {"333004", "333304", "333204"}, false},
    };
    std::vector<std::string> commands{"new"};
    for (const Ranked& r : ranked)
        for (const std::string& code : r.codes) commands.insert(commands.end(), {"window", code, "1200", "1500"});
    const testing::HostRun result = run(commands);
    ASSERT_EQ(result.status, 0) << result.err;
    const auto rsi = [&result](const std::string& code) {
        const std::string line = code + ": 1200 x 1500 mm, tilt 90.0: RSI ";
        const std::size_t at = result.out.find(line);
        return at == std::string::npos ? 0.0 : std::stod(result.out.substr(at + line.size()));
    };
    for (const Ranked& r : ranked) {
        SCOPED_TRACE(r.what);
        for (std::size_t k = 1; k < r.codes.size(); ++k) {
            const double worse = rsi(r.codes[k - 1]), better = rsi(r.codes[k]);
            ASSERT_GT(worse, 0.0) << result.out;
            if (r.strictly) EXPECT_LT(worse, better) << r.codes[k - 1] << " " << r.codes[k];
            else EXPECT_LE(worse, better) << r.codes[k - 1] << " " << r.codes[k];
        }
    }
}

TEST_F(WindowFoundationCommandsTest, WindowRefusals) {
    const testing::HostRun invalid = run({"new", "window", "900000", "1000", "1000"});
    EXPECT_EQ(invalid.status, 1);
    EXPECT_NE(invalid.err.find("no window values for code 900000"), std::string::npos) << invalid.err;
    EXPECT_EQ(run({"window", "200000", "1000"}).status, 1);
    EXPECT_EQ(run({"window", "200000", "wide", "1000"}).status, 1);
}

// The built house's basement: its wall's layers and resistance; a new
// house, which has no foundation until build, says so, and a built one
// names the foundations it has.
TEST_F(WindowFoundationCommandsTest, FoundationLayersAndResistances) {
    const testing::HostRun result = run({"new", "build", "foundation", "1"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("), type 2\nwall 210K010 00: 2 layers"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("wall: 137.80 m2, RSI 1.632"), std::string::npos) << result.out;

    const testing::HostRun none = run({"new", "foundation", "1"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "New house\n");
    EXPECT_NE(none.err.find("the house has no foundation 1 (a new house has none until build)"), std::string::npos)
        << none.err;
    const testing::HostRun second = run({"new", "build", "foundation", "2"});
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.err, "ovthost: the house has no foundation 2; its foundations are 1\n") << "built, it has one";
    EXPECT_EQ(run({"foundation", "25"}).status, 1);
    EXPECT_EQ(run({"foundation"}).status, 1);
}

// The listings of foundation 1 in an output, from its heading to its floor's
// resistance, in order.
std::vector<std::string> listings(const std::string& out) {
    std::vector<std::string> found;
    const std::string heading = "foundation 1 (";
    for (std::size_t at = out.find(heading); at != std::string::npos; at = out.find(heading, at + 1)) {
        const std::size_t floor = out.find("floor: ", at);
        found.push_back(out.substr(at, out.find('\n', floor) - at));
    }
    return found;
}

// The gross area and the resistance `check` gives component type `type`,
// as printed.
struct Checked {
    std::string gross = "none", rsi = "none";
};
Checked checked(const std::string& out, int type) {
    std::istringstream lines(out.substr(out.find("type count")));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        int t = 0, count = 0;
        std::string gross, net, rsi;
        if (words >> t >> count >> gross >> net >> rsi && t == type) return {gross, rsi};
    }
    return {};
}

// Walkout `type` (1 to 4) of a description in metres, or in feet for an
// imperial one: 40 by 30 ft, the walkout 14 ft deep on both sides, 9 ft
// high, 4 ft below grade at its ends. Types 2 and 4 are exposed on their
// ends too, with a slab part at grade; types 3 and 4 have an upper wall.
std::string walkoutLines(bool imperial, int type) {
    const double unit = imperial ? 1.0 : 0.3048;
    std::ostringstream lines;
    lines << "QemOpt(7) = 3\nQemOpt(81) = " << (type >= 3 ? 2 : 1) << "\nQemOpt(82) = " << (type % 2 == 0 ? 2 : 1)
          << "\n";
    std::vector<std::pair<int, double>> feet = {{230, 40}, {231, 30}, {232, 14}, {233, 14}, {234, 9}, {235, 4}, {238, 4}};
    if (type != 2) feet.insert(feet.end(), {{236, 1}, {237, 1}, {239, 1}});
    for (const auto& [element, length] : feet) lines << "QemRel(" << element << ") = " << length * unit << "\n";
    return lines.str();
}

// Each foundation kind of a Thunder Bay 1985 house from the standard
// library, metric and imperial, built and calculated: the listing gives the
// figures of the metric twin under its metric labels, the same before and
// after the calculation (the exterior insulation of a basement's wall is the
// house check's, not what a calculation left), and the wall's resistance is
// the one `check` and the report give it: a crawl space's wall by its own
// code, as the report names it; a slab has no wall. The floor's area is the
// one `check` gives its floors, and for a basement or a walkout the report
// too (a walkout's basement floor, without the slab part of one at grade).
TEST_F(WindowFoundationCommandsTest, EachFoundationKindListsItsMetricFiguresBeforeAndAfterACalculation) {
    struct Kind {
        const char* name;
        std::string lines;
        int walkoutType;  // 0 for the other kinds, which `lines` describe
        bool crawl, slab;
        int checkedType;       // the component type `check` gives the wall's resistance under; 0 none
        int checkedFloorType;  // the component type of the floor in `check`
    };
    const Kind kinds[] = {
        {"full basement", "QemOpt(7) = 1\n", 0, false, false, 11, 12},
        {"walkout exposed on its length", "", 1, false, false, 11, 12},
        {"walkout with a slab part", "", 2, false, false, 11, 12},
        {"walkout with an upper wall", "", 3, false, false, 11, 12},
        {"walkout with an upper wall and a slab part", "", 4, false, false, 11, 12},
        {"open crawl space", "QemOpt(7) = 7\n", 0, true, false, 0, 7},
        {"vented crawl space", "QemOpt(7) = 8\n", 0, true, false, 5, 7},
        {"closed crawl space", "QemOpt(7) = 9\nQemOpt(71) = 4\nQemOpt(21) = 6\nQemOpt(22) = 4\n", 0, true, false, 5, 7},
        {"slab on grade", "QemOpt(7) = 10\n", 0, false, true, 0, 8},
    };
    const std::string library = "Library = \"LVSTD.SLB\"\nQemOpt(36) = 62\nQemOpt(2) = 1985\n";
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        const bool walkout = k.walkoutType != 0;
        const std::string metric =
            outputs.write("metric.txt", library + (walkout ? walkoutLines(false, k.walkoutType) : k.lines)).string();
        const std::string imperial =
            outputs.write("imperial.txt",
                          library + "QemOpt(6) = 2\n" + (walkout ? walkoutLines(true, k.walkoutType) : k.lines))
                .string();
        const std::string report = (outputs.path() / "house.txt").string();
        const testing::HostRun m = run({"quick", metric, "build", "foundation", "1", "calc", "foundation", "1", "check",
                                        "report", report});
        ASSERT_EQ(m.status, 0) << m.err;
        const testing::HostRun i = run({"quick", imperial, "build", "foundation", "1", "calc", "foundation", "1"});
        ASSERT_EQ(i.status, 0) << i.err;
        const std::vector<std::string> twin = listings(m.out), own = listings(i.out);
        ASSERT_EQ(twin.size(), 2u) << m.out;
        ASSERT_EQ(own.size(), 2u) << i.out;
        EXPECT_EQ(twin[1], twin[0]) << "before and after the calculation";
        EXPECT_EQ(own[0], twin[0]) << "imperial before the calculation";
        EXPECT_EQ(own[1], twin[0]) << "imperial after it";
        const std::string& listing = twin[0];
        const std::size_t floorAt = listing.find("floor: ");
        const std::string floorArea = listing.substr(floorAt + 7, listing.find(" m2", floorAt) - floorAt - 7);
        EXPECT_EQ(floorArea, checked(m.out, k.checkedFloorType).gross) << listing;
        EXPECT_GT(std::stod(floorArea), 10.0) << listing;
        if (!k.crawl && !k.slab) {
            EXPECT_NE(testing::readWhole(report).find("Floor area" + std::string(9 - floorArea.size(), ' ') + floorArea),
                      std::string::npos)
                << floorArea;
        }
        if (k.slab) {
            EXPECT_EQ(listing.find("wall"), std::string::npos) << listing;
            continue;
        }
        const std::size_t at = listing.find("wall: ");
        ASSERT_NE(at, std::string::npos) << listing;
        const std::string rsi = listing.substr(listing.find("RSI ", at) + 4, 5);
        if (k.checkedType != 0) { EXPECT_EQ(rsi, checked(m.out, k.checkedType).rsi) << listing; }
        if (k.crawl) {
            const std::string code = listing.substr(listing.find("\nwall ") + 6, 10);
            EXPECT_NE(code, "0000000000") << listing;
            const std::string bytes = testing::readWhole(report);
            const std::size_t line = bytes.find("Wall: " + code);
            ASSERT_NE(line, std::string::npos) << code;
            EXPECT_NE(bytes.substr(line, bytes.find('\n', line) - line).find(rsi + " RSI"), std::string::npos) << rsi;
        }
    }
}

}  // namespace
}  // namespace ovt
