// Every natural gas, oil and propane heating type of the Mechanicals page
// is the equipment its name says, at that equipment's efficiency, whether
// quick is given it, a library record holds it or the wizard is answered
// it: the house report names it as the page does and gives its efficiency,
// pilot and flue. Before, a library record's system was read as the
// equipment type it numbers, not the page's entry: the Burnaby 2010 house
// of the standard library, whose words name a condensing furnace, held
// entry 5 and was built as the induced-draft furnace with its 101.6 mm
// flue at the condensing furnace's 90 % (150.00 GJ, $2,767.74), and named
// "Condensing furnace" the entry the page showed at 78 %; gas fireplaces
// showed an efficiency of 0.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"
#include "support/heating_entries.h"

namespace ovt {
namespace {

using testing::HeatingEntry;

const char* fuelNamed(int fuel) { return fuel == 2 ? "Natural gas" : fuel == 3 ? "Oil" : "Propane"; }

// The report's value of the line starting with `label` as the heating block
// prints it ("78.0 %", "152.4 mm"); empty when the report has no such line.
std::string valueOf(const std::string& report, const std::string& label) {
    const auto at = report.find("\r\n" + label);
    if (at == std::string::npos) return {};
    const std::string line = report.substr(at + 2, report.find('\r', at + 2) - at - 2);
    const auto value = line.find_first_not_of(' ', label.size());
    return value == std::string::npos ? std::string() : line.substr(value);
}

std::string shown(float value, const char* unit) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", double(value), unit);
    return text;
}

class HeatingEntries : public ::testing::Test {
protected:
    HeatingEntries() { testing::copyShippedData(home.path()); }
    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }
    std::string file(const std::string& name, const std::string& text) const {
        return files.write(name, text).string();
    }
    std::string report(std::size_t k) const {
        return (outputs.path() / ("report" + std::to_string(k) + ".txt")).string();
    }
    testing::TemporaryFolder home, files, outputs;
};

// The ways a user gives the house its heating type.
enum class Way { quick, library, wizard };
constexpr Way kWays[] = {Way::quick, Way::library, Way::wizard};

TEST_F(HeatingEntries, EachIsBuiltAsItsNameSaysWhicheverWayItIsChosen) {
    const std::vector<HeatingEntry> entries = testing::firedHeatingEntries();
    const std::string example = testing::readWhole(std::string(OVT_SOURCE_DIR) + "/data/examples/wizard.txt");
    std::vector<std::string> commands;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const HeatingEntry& e = entries[k];
        const std::string fuel = std::to_string(e.fuel), entry = std::to_string(e.entry);
        // Chosen over the electric baseboards of the standard library's Québec City 1990 record.
        const std::string given = "Library = \"LVSTD.SLB\"\nQemOpt(36) = 84\nQemOpt(2) = 1990\nQemOpt(10) = " + fuel +
                                  "\nQemOpt(11) = " + entry + "\n";
        // The standard library's Halifax 1970 record, its heating system replaced.
        const std::string held = "Library = \"LVSTD.SLB\"\nQemOpt(36) = 99\nQemOpt(2) = 1970\nLibOpt(16) = " + fuel +
                                 "\nLibOpt(17) = " + entry + "\n";
        const std::string answered = example + "iWizard(11) = " + fuel + "\niWizard(12) = " + entry + "\n";
        const std::string name = "e" + std::to_string(k);
        commands.insert(commands.end(), {"quick", file(name + "q.txt", given), "build", "report", report(3 * k),
                                         "quick", file(name + "l.txt", held), "build", "report", report(3 * k + 1),
                                         "wizard", file(name + "w.txt", answered), "report", report(3 * k + 2)});
    }
    const testing::HostRun built = run(commands);
    ASSERT_EQ(built.status, 0) << built.err;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const HeatingEntry& e = entries[k];
        for (std::size_t w = 0; w < std::size(kWays); ++w) {
            SCOPED_TRACE(std::string(fuelNamed(e.fuel)) + " entry " + std::to_string(e.entry) + " way " +
                         std::to_string(w));
            const std::string text = testing::readWhole(report(3 * k + w));
            std::string fuel = fuelNamed(e.fuel);
            fuel.resize(11, ' ');
            EXPECT_EQ(valueOf(text, "Primary " + fuel), e.reported);
            if (e.efficiency == 0) continue;  // a fuel-fired heat pump's COP
            EXPECT_EQ(valueOf(text, "Steady-state efficiency"), shown(e.efficiency, "%"));
            EXPECT_EQ(valueOf(text, "Auxiliary heating power"), e.pilot ? "25.3 MJ/d" : "");
            EXPECT_EQ(valueOf(text, "Flue diameter"), e.flue > 0 ? shown(e.flue, "mm") : "");
        }
    }
}

// The standard library's Burnaby 2010 house: its condensing furnace is the
// page's entry 9, built without a flue at 90 %; a record of a user's
// library holding gas entry 5 is the induced-draft furnace at 78 %.
TEST_F(HeatingEntries, TheLibrarysCondensingFurnaceIsTheEntryOfThatName) {
    const std::string burnaby = "Library = \"LVSTD.SLB\"\nQemOpt(36) = 2\nQemOpt(2) = 2010\n";
    const testing::HostRun built =
        run({"quick", file("burnaby.txt", burnaby), "build", "rates", "BC-EL23", "BC-NG23", "0", "0", "0", "calc",
             "report", report(0), "quick",
             file("entry5.txt", burnaby + "LibOpt(17) = 5\n"), "build", "report", report(1)});
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_NE(built.out.find("\nTotal             144.53 GJ        2690.97\n"), std::string::npos) << built.out;
    const std::string condensing = testing::readWhole(report(0));
    EXPECT_EQ(valueOf(condensing, "Primary Natural gas"), "Condensing furnace");
    EXPECT_EQ(valueOf(condensing, "Steady-state efficiency"), "90.0 %");
    EXPECT_EQ(valueOf(condensing, "Flue diameter"), "");
    const std::string induced = testing::readWhole(report(1));
    EXPECT_EQ(valueOf(induced, "Primary Natural gas"), "Furnace, induced-draft fan");
    EXPECT_EQ(valueOf(induced, "Steady-state efficiency"), "78.0 %");
    EXPECT_EQ(valueOf(induced, "Flue diameter"), "101.6 mm");
}

}  // namespace
}  // namespace ovt
