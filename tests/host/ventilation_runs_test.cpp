// The ventilation of an Ottawa house of 2018 from the structure library, as
// a user describes and calculates it: an exhaust-only house, and the rating
// edition's runs of houses with a central ventilator.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

namespace fs = std::filesystem;

// The house with its ventilation lines.
std::string ottawaHouse(const std::string& ventilation) {
    return "Library = \"LVSTD.SLB\"\nQemOpt(2) = 2018\nQemOpt(3) = 3\nQemOpt(36) = 55\n" + ventilation;
}

// The line of `text` that begins with `start` (after blanks), without its
// line end, or "".
std::string lineStarting(const std::string& text, const std::string& start) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos || line.compare(first, start.size(), start) != 0) continue;
        if (line.back() == '\r') line.pop_back();
        return line;
    }
    return {};
}

class VentilationRuns : public ::testing::Test {
protected:
    VentilationRuns() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands, const char* type = "2000") const {
        commands.insert(commands.begin(), {"--home", home.path().string(), "--type", type});
        return testing::runHost(commands, outputs.path());
    }
    std::string file(const std::string& name) const { return (files.path() / name).string(); }

    // The total `calc` prints and the report's lines, of the house described
    // by `ventilation`.
    struct Calculated {
        std::string total;
        std::string report;
        float airChanges = 0.0f;  // the report's house air changes, /h
        float volume = 0.0f;      // m3
    };
    Calculated calculated(const std::string& name, const std::string& ventilation) {
        const std::string description = files.write(name + ".txt", ottawaHouse(ventilation)).string();
        const testing::HostRun r = run({"quick", description, "build", "rates", "ON-EL23", "ON-NG23", "0", "0", "0",
                                        "calc", "report", file(name + ".rpt")});
        EXPECT_EQ(r.status, 0) << r.err;
        Calculated c{lineStarting(r.out, "Total"), testing::readWhole(file(name + ".rpt"))};
        // "House volume  1602.66 m3      air changes  0.169 /h ..."
        std::istringstream line(lineStarting(c.report, "House volume"));
        std::string word;
        line >> word >> word >> c.volume >> word >> word >> word >> c.airChanges;
        return c;
    }

    testing::TemporaryFolder home;
    testing::TemporaryFolder files;
    testing::TemporaryFolder outputs;
};

// Exhaust only: the exhaust fan's flow is the house's air once (a fan added
// to the house's own leakage raises its air change by less than its flow),
// and the supply field the page greys moves no figure and no report line.
TEST_F(VentilationRuns, AnExhaustOnlyHouseCountsItsFanOnceAndNoSupply) {
    const Calculated none = calculated("none", "QemOpt(14) = 1\n");
    ASSERT_GT(none.volume, 1000.0f);
    for (const int exhaust : {15, 30, 60}) {
        SCOPED_TRACE(exhaust);
        const std::string fan = "QemOpt(14) = 4\nQemRel(103) = " + std::to_string(exhaust) + "\n";
        const Calculated greyed = calculated("greyed", fan + "QemRel(102) = 50\n");
        const Calculated without = calculated("without", fan + "QemRel(102) = 0\n");
        EXPECT_EQ(greyed.total, without.total);
        EXPECT_EQ(greyed.report, without.report);
        const float added = (greyed.airChanges - none.airChanges) * none.volume / 3.6f;  // L/s
        EXPECT_GT(added, 0.2f * float(exhaust));
        EXPECT_LT(added, float(exhaust));
        EXPECT_EQ(lineStarting(greyed.report, "Supply flow"), "") << "no central supply";
        EXPECT_NE(lineStarting(greyed.report, "Supplementary flow").find(std::to_string(exhaust) + ".0 L/s"),
                  std::string::npos)
            << greyed.report;
    }
}

// The number before " GJ" on `calc`'s total line.
float totalEnergy(const std::string& out) {
    std::istringstream line(lineStarting(out, "Total"));
    std::string word;
    float gigajoules = 0.0f;
    line >> word >> gigajoules;
    return gigajoules;
}

// In the rating edition (the home folder's customisation file of edition
// 10) `calc` is the rating run: its base case has no central ventilation,
// and a house whose own air falls short of the target is calculated again
// with its own ventilator at the extra flow, so the energy falls as the
// recovery rises. The run leaves the ventilator as entered: the house saved
// after it rates as the house saved before it, and its report gives the
// efficiency entered, whether the house was calculated again (the 2018
// house) or its base case stood (a leaky house of 1950).
TEST_F(VentilationRuns, TheRatingEditionCountsTheRecoveryAndKeepsTheVentilator) {
    std::string customisation = "Rating edition\r\n";
    for (int line = 2; line <= 12; ++line) customisation += "\r\n";
    home.write("CUSTMDES.DAT", customisation + "10\r\n");
    const std::string flows = "QemRel(102) = 60\nQemRel(103) = 60\n";
    const std::string balanced = "QemOpt(14) = 3\n" + flows;
    float previous = 0.0f;
    for (const std::string& ventilator : {balanced, "QemOpt(14) = 2\nQemRel(17) = 55\n" + flows,
                                          "QemOpt(14) = 2\nQemRel(17) = 75\n" + flows,
                                          "QemOpt(14) = 2\nQemRel(17) = 80\n" + flows}) {
        SCOPED_TRACE(ventilator);
        const std::string description = files.write("v.txt", ottawaHouse(ventilator)).string();
        const testing::HostRun rated =
            run({"quick", description, "build", "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "calc"}, "2001");
        ASSERT_EQ(rated.status, 0) << rated.err;
        const float energy = totalEnergy(rated.out);
        if (previous > 0.0f) { EXPECT_LT(energy, previous) << rated.out; }
        previous = energy;
    }
    const std::string entered = "QemOpt(14) = 2\nQemRel(17) = 75\nQemRel(18) = 65\n" + flows;
    for (const char* year : {"2018", "1950"}) {
        SCOPED_TRACE(year);
        std::string plan = ottawaHouse(entered);
        plan.replace(plan.find("2018"), 4, year);
        const std::string description = files.write(std::string(year) + ".txt", plan).string();
        const std::string before = file(std::string(year) + "-before.hdf"), after = file(std::string(year) + ".hdf");
        ASSERT_EQ(run({"quick", description, "build", "save", before, "calc", "save", after}, "2001").status, 0);
    }
    // The HERS rating of the house saved after `calc`, and calculated
    // before it in the same session, is that of the house as entered.
    const testing::HostRun savedBefore = run({"open", file("2018-before.hdf"), "rate"}, "2001");
    ASSERT_EQ(savedBefore.status, 0) << savedBefore.err;
    const std::string design = lineStarting(savedBefore.out, "EnergyDesign");
    EXPECT_EQ(lineStarting(run({"open", file("2018.hdf"), "rate"}, "2001").out, "EnergyDesign"), design);
    EXPECT_EQ(lineStarting(run({"open", file("2018-before.hdf"), "calc", "rate"}, "2001").out, "EnergyDesign"), design);
    // Opened where the program is the general edition, the saved houses
    // report their ventilator as entered.
    fs::remove(home.path() / "CUSTMDES.DAT");
    fs::remove(home.path() / "CONFIG.OVT");
    for (const char* year : {"2018", "1950"}) {
        SCOPED_TRACE(year);
        const std::string report = file(std::string(year) + ".rpt");
        ASSERT_EQ(run({"open", file(std::string(year) + ".hdf"), "report", report}, "2001").status, 0);
        EXPECT_EQ(lineStarting(testing::readWhole(report), "Efficiency at"),
                  "Efficiency at   0.0 C  75.0 %, at -25.0 C  65.0 %");
    }
}

}  // namespace
}  // namespace ovt
