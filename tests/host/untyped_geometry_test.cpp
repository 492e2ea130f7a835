// Geometry the description does not give follows the house it describes:
// a walkout given by its kind alone takes Main Selectors' defaults in the
// house's units, and a row unit saved before with the shared foundation
// wall of another depth takes its own when it is built again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

namespace fs = std::filesystem;

class UntypedGeometry : public ::testing::Test {
protected:
    UntypedGeometry() { testing::copyShippedData(home.path()); }
    testing::HostRun host(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string(), "--type", "2001"});
        return testing::runHost(commands, outputs.path());
    }
    // The line of `run`'s output that starts with `label`, without the label.
    static std::string line(const testing::HostRun& run, const std::string& label) {
        const auto from = run.out.find("\n" + label);
        if (from == std::string::npos) return {};
        const auto start = from + 1 + label.size();
        return run.out.substr(start, run.out.find('\n', start) - start);
    }
    // The first number of that line.
    static float number(const testing::HostRun& run, const std::string& label) {
        const std::string text = line(run, label);
        return text.empty() ? -1.0f : std::stof(text);
    }
    testing::TemporaryFolder home, files, outputs;
};

// Mont-Joli, 1975, a left walkout given by its kind alone, in metric,
// imperial and US units: the same 18 x 12 m walkout (59.06 x 39.37 ft),
// with its windows, using the same energy at the same cost to a cent or two
// of the units' rounding; before, the two in feet were 18 x 12 ft, 216 ft2
// without a window.
TEST_F(UntypedGeometry, AWalkoutByItsKindAloneIsOneHouseInEveryUnit) {
    constexpr float kGigajoulesPerMillionBtu = 1.055056f;
    float metricEnergy = 0.0f, metricCost = 0.0f;
    for (const int units : {1, 2, 3}) {
        SCOPED_TRACE(units);
        const fs::path plan = files.write("walkout.txt", "Library = \"LVSTD.SLB\"\nQemOpt(36) = 77\nQemOpt(2) = 1975\n"
                                                         "QemOpt(6) = " + std::to_string(units) + "\nQemOpt(7) = 5\n");
        const testing::HostRun run = host({"quick", plan.string(), "build", "rates", "QC-EL23", "QC-NG23", "QC-OI23",
                                           "QC-PR23", "QC-WD23", "calc"});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string footprint = line(run, "footprint area");
        EXPECT_NE(footprint.find(units == 1 ? "216.0 m2" : "2325.0 ft2"), std::string::npos) << footprint;
        EXPECT_GT(number(run, "window area  "), 80.0f);
        const std::string total = line(run, "Total");
        const float energy = std::stof(total), cost = std::stof(total.substr(total.find_last_of(' ')));
        if (units == 1) {
            metricEnergy = energy;
            metricCost = cost;
        }
        EXPECT_NEAR(units == 1 ? energy : energy * kGigajoulesPerMillionBtu, metricEnergy, 0.015f) << total;
        EXPECT_NEAR(cost, metricCost, 0.025f) << total;
    }
    EXPECT_NEAR(metricEnergy, 379.27f, 0.005f);
}

// The Simcoe middle unit 7 x 10 m of the previous version, which took the
// shared wall of the default house's 18 m depth (an exposed share of
// 0.0031): `open F calc` keeps the house it saved, `open F build calc`
// builds the unit with the wall of its own depth, the house quick makes of
// the same description.
TEST_F(UntypedGeometry, ARowUnitSavedBeforeTakesItsOwnWallWhenBuilt) {
    const fs::path saved = files.path() / "ROW.HDF";
    fs::copy_file(fs::path(OVT_SOURCE_DIR) / "tests/fixtures/ROW-MIDDLE-PREVIOUS.HDF", saved);
    fs::permissions(saved, fs::perms::owner_write, fs::perm_options::add);
    const testing::HostRun kept = host({"open", saved.string(), "calc", "foundation-loss"});
    ASSERT_EQ(kept.status, 0) << kept.err;
    EXPECT_NEAR(number(kept, "Total"), 83.22f, 0.005f);
    EXPECT_NE(line(kept, "  exposed shares:").find("above grade 0.0031"), std::string::npos);

    const testing::HostRun built = host({"open", saved.string(), "build", "calc", "foundation-loss"});
    const fs::path plan = files.write("row.txt", "Library = \"LVSTD.SLB\"\nQemOpt(36) = 58\nQemOpt(2) = 1990\n"
                                                 "QemOpt(3) = 3\nQemRel(1) = 7\nQemRel(2) = 10\nQemOpt(4) = 4\n"
                                                 "QemOpt(10) = 2\nQemOpt(11) = 9\nQemRel(11) = 90\n");
    const testing::HostRun anew = host({"quick", plan.string(), "build", "calc", "foundation-loss"});
    ASSERT_EQ(built.status, 0) << built.err;
    ASSERT_EQ(anew.status, 0) << anew.err;
    EXPECT_NEAR(number(built, "Total"), 92.70f, 0.005f);
    EXPECT_EQ(line(built, "Total"), line(anew, "Total"));
    EXPECT_EQ(line(built, "  exposed shares:"), line(anew, "  exposed shares:"));
}

}  // namespace
}  // namespace ovt
