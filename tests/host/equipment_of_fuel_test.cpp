// ovthost's quick and wizard hold a heating type and a water heater to the
// list the Mechanicals page shows beside their fuel, as the page does.
// Before, an electric, oil or wood hot-water fuel kept the default house's
// water heater 7, which the house check then dropped, saying so only in its
// diagnostics: the Montreal crawl-space house of electric heat and hot water
// was calculated without hot water, 145.16 GJ against 164.13 with its
// conventional tank; a heating type beyond its fuel's list was built as
// another fuel's furnace.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// A fuel of the Mechanicals page and the list beside it.
struct Fuel {
    const char* system;    // "heating" or "hot-water"
    int type;              // the model's element of the system's type, QemOpt(11) or QemOpt(13)
    const char* line;      // the description's line giving the fuel
    int answer;            // the wizard's answer of that fuel; 0 for one the wizard cannot give
    const char* shownAs;   // the fuel's name in the page's list
    int last;              // the last entry of the list beside it
    const char* reported;  // the house report's line of the house with that entry
};

const Fuel kFuels[] = {
    {"heating", 11, "QemOpt(10) = 1", 1, "Electricity", 7, "Primary Electricity Ground-source heat pump"},
    {"heating", 11, "QemOpt(10) = 2", 2, "Natural gas", 16, "Primary Natural gas "},
    {"heating", 11, "QemOpt(10) = 3", 3, "Oil", 12, "Primary Oil "},
    {"heating", 11, "QemOpt(10) = 4", 4, "Propane", 16, "Primary Propane "},
    {"heating", 11, "QemOpt(10) = 5", 5, "Wood, pellet stove", 6, "Primary Wood  (Pellet stove) Boiler"},
    {"hot-water", 13, "QemOpt(12) = 1", 1, "Electricity", 6, "Primary system: Electricity, Heat pump water heater"},
    {"hot-water", 13, "QemOpt(12) = 2", 2, "Natural gas", 11, "Primary system: Natural gas, Condensing"},
    {"hot-water", 13, "QemOpt(12) = 3", 3, "Oil", 3, "Primary system: Oil, Tankless coil"},
    {"hot-water", 13, "QemOpt(12) = 4", 4, "Propane", 11, "Primary system: Propane, Condensing"},
    {"hot-water", 13, "QemOpt(12) = 5", 5, "Wood, pellet stove", 6,
     "Primary system: Wood  (Pellet stove), Wood hot-water tank"},
    {"hot-water", 13, "QemOpt(159) = 8", 0, "Not applicable", 1, "Primary system:  , No hot-water equipment"},
};

std::string typeLine(const Fuel& fuel, int type) {
    return "QemOpt(" + std::to_string(fuel.type) + ") = " + std::to_string(type);
}

// The wizard's answers of a fuel and its type: iWizard(11) and (12) for
// heating, (13) and (14) for hot water.
std::string answers(const Fuel& fuel, int type) {
    const int first = fuel.type == 11 ? 11 : 13;
    return "iWizard(" + std::to_string(first) + ") = " + std::to_string(fuel.answer) + "\niWizard(" +
           std::to_string(first + 1) + ") = " + std::to_string(type) + "\n";
}

class EquipmentOfFuel : public ::testing::Test {
protected:
    EquipmentOfFuel() { testing::copyShippedData(home.path()); }
    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string(), "--type", "2001"});
        return testing::runHost(commands, outputs.path());
    }
    std::string file(const std::string& name, const std::string& text) const {
        return files.write(name, text).string();
    }
    std::string report(std::size_t k) const {
        return (outputs.path() / ("report" + std::to_string(k) + ".txt")).string();
    }
    // The report's line that begins with `start`; empty when none does.
    std::string reportLine(std::size_t k, const std::string& start) const {
        const std::string text = testing::readWhole(report(k));
        const auto at = text.find("\n" + start);
        return at == std::string::npos ? std::string() : text.substr(at + 1, text.find('\r', at) - at - 1);
    }
    // The answers of the shipped example, then `more`, which win.
    std::string wizardAnswers(const std::string& name, const std::string& more) const {
        const std::filesystem::path example = std::filesystem::path(OVT_SOURCE_DIR) / "data/examples/wizard.txt";
        return file(name, testing::readWhole(example) + more);
    }
    testing::TemporaryFolder home, files, outputs;
};

constexpr const char* kMontreal = "QemOpt(36) = 81\n";

// Each fuel's last entry builds and calculates the house with that system;
// the entry after it refuses the description, naming the lines of the fuel
// and the type and the list's range, and nothing is saved.
TEST_F(EquipmentOfFuel, QuickTakesTheEntriesOfTheFuelsListAndRefusesOthers) {
    std::vector<std::string> inside;
    for (std::size_t k = 0; k < std::size(kFuels); ++k) {
        const Fuel& f = kFuels[k];
        const std::string plan = kMontreal + std::string(f.line) + "\n" + typeLine(f, f.last) + "\n";
        inside.insert(inside.end(), {"quick", file("inside" + std::to_string(k) + ".txt", plan), "build", "calc",
                                     "report", report(k)});
    }
    const testing::HostRun built = run(inside);
    ASSERT_EQ(built.status, 0) << built.err;
    for (std::size_t k = 0; k < std::size(kFuels); ++k) {
        SCOPED_TRACE(kFuels[k].line);
        EXPECT_NE(reportLine(k, kFuels[k].reported), "");
    }
    for (const Fuel& f : kFuels) {
        SCOPED_TRACE(f.line);
        const std::string saved = (outputs.path() / "refused.hdf").string();
        const std::string plan = kMontreal + std::string(f.line) + "\n" + typeLine(f, f.last + 1) + "\n";
        const testing::HostRun refused = run({"quick", file("outside.txt", plan), "build", "save", saved});
        EXPECT_EQ(refused.status, 1);
        const std::string reason = "is refused, lines 2 and 3: the " + std::string(f.system) + " type " +
                                   typeLine(f, f.last + 1) + " is not in the list beside the " + f.system +
                                   " fuel " + f.line + " (" + f.shownAs + "), 1 to " + std::to_string(f.last) + "\n";
        EXPECT_NE(refused.err.find(reason), std::string::npos) << refused.err;
        EXPECT_FALSE(std::filesystem::exists(saved));
    }
}

// A water heater the description leaves outside its fuel's list, the
// default house's 7 under electricity, oil or wood, takes the entry the page
// picks when that fuel is chosen, and quick says so: the house is
// calculated as the same description giving that entry. Propane's list
// holds 7: it stays, and nothing is said.
TEST_F(EquipmentOfFuel, QuickSaysWhichWaterHeaterAFuelTakesForOneLeftOutsideItsList) {
    struct Left {
        const char* fuel;
        const char* said;  // the entry taken; none when the one left is in the list
        int picked;
        const char* reported;
    };
    const Left lefts[] = {
        {"QemOpt(12) = 1", "QemOpt(12) = 1 (Electricity), 1 to 6; it takes the entry the Mechanicals page picks for "
                           "that fuel, QemOpt(13) = 2 (Conventional tank)",
         2, "Primary system: Electricity, Conventional tank"},
        {"QemOpt(12) = 3", "QemOpt(12) = 3 (Oil), 1 to 3; it takes the entry the Mechanicals page picks for that fuel, "
                           "QemOpt(13) = 2 (Conventional tank)",
         2, "Primary system: Oil, Conventional tank"},
        {"QemOpt(159) = 5", "QemOpt(159) = 5 (Wood, stove), 1 to 6; it takes the entry the Mechanicals page picks for "
                            "that fuel, QemOpt(13) = 2 (Fireplace)",
         2, "Primary system: Wood  (Wood stove), Fireplace"},
        {"QemOpt(12) = 4", nullptr, 7, "Primary system: Propane, Induced draft fan"},
    };
    // The house: Montreal Trudeau, 1995, on a ventilated crawl space,
    // with electric baseboards.
    const std::string house = "QemOpt(36) = 81\nQemOpt(2) = 1995\nQemOpt(7) = 8\nQemOpt(10) = 1\nQemOpt(11) = 1\n";
    std::vector<std::string> commands;
    for (std::size_t k = 0; k < std::size(lefts); ++k) {
        const std::string plan = house + lefts[k].fuel + "\n";
        const std::string given = plan + "QemOpt(13) = " + std::to_string(lefts[k].picked) + "\n";
        commands.insert(commands.end(), {"quick", file("left" + std::to_string(k) + ".txt", plan), "build", "calc",
                                         "report", report(2 * k), "quick",
                                         file("given" + std::to_string(k) + ".txt", given), "build", "calc",
                                         "report", report(2 * k + 1)});
    }
    const testing::HostRun built = run(commands);
    ASSERT_EQ(built.status, 0) << built.err;
    std::vector<std::string> totals;
    for (auto at = built.out.find("\nTotal "); at != std::string::npos; at = built.out.find("\nTotal ", at + 1))
        totals.push_back(built.out.substr(at + 1, built.out.find('\n', at + 1) - at - 1));
    ASSERT_EQ(totals.size(), 2 * std::size(lefts)) << built.out;
    for (std::size_t k = 0; k < std::size(lefts); ++k) {
        SCOPED_TRACE(lefts[k].fuel);
        EXPECT_EQ(totals[2 * k], totals[2 * k + 1]);
        EXPECT_NE(reportLine(2 * k, lefts[k].reported), "");
        EXPECT_NE(reportLine(2 * k + 1, lefts[k].reported), "");
        if (lefts[k].said != nullptr) {
            EXPECT_NE(built.out.find("\nThe hot-water type QemOpt(13) = 7, which the description leaves, is not in the "
                                     "list beside the hot-water fuel " +
                                     std::string(lefts[k].said) + "\n"),
                      std::string::npos)
                << built.out;
        }
    }
    EXPECT_EQ(totals[0], "Total             164.13 GJ        no rate");
    EXPECT_EQ(built.out.find("\nThe hot-water type QemOpt(13) = 7, which the description leaves, is not in the "
                             "list beside the hot-water fuel QemOpt(12) = 4"),
              std::string::npos);
}

// The wizard's answers the same: each fuel's last entry generates and
// calculates the house with that system, the entry after it is refused,
// naming both answers and the list's range (in the language of the core's
// texts), and no house is generated.
TEST_F(EquipmentOfFuel, TheWizardTakesTheEntriesOfTheFuelsListAndRefusesOthers) {
    std::vector<std::string> inside;
    for (std::size_t k = 0; k < std::size(kFuels); ++k) {
        const Fuel& f = kFuels[k];
        if (f.answer == 0) continue;
        inside.insert(inside.end(), {"wizard", wizardAnswers("inside" + std::to_string(k) + ".txt", answers(f, f.last)),
                                     "calc", "report", report(k)});
    }
    const testing::HostRun built = run(inside);
    ASSERT_EQ(built.status, 0) << built.err;
    for (std::size_t k = 0; k < std::size(kFuels); ++k) {
        if (kFuels[k].answer == 0) continue;
        SCOPED_TRACE(kFuels[k].line);
        EXPECT_NE(reportLine(k, kFuels[k].reported), "");
    }
    for (const Fuel& f : kFuels) {
        if (f.answer == 0) continue;
        SCOPED_TRACE(f.line);
        const std::string saved = (outputs.path() / "refused.hdf").string();
        const testing::HostRun refused =
            run({"wizard", wizardAnswers("outside.txt", answers(f, f.last + 1)), "save", saved});
        EXPECT_EQ(refused.status, 1);
        const int fuelAnswer = f.type == 11 ? 11 : 13;
        const std::string field = f.type == 11 ? "Heating system type" : "Hot water system type";
        const std::string reason = "The wizard's answer iWizard(" + std::to_string(fuelAnswer + 1) + ") = " +
                                   std::to_string(f.last + 1) + " gives " + field + " (QemOpt(" +
                                   std::to_string(f.type) + ")) = " + std::to_string(f.last + 1) +
                                   ", outside the list beside the fuel of the answer iWizard(" +
                                   std::to_string(fuelAnswer) + ") = " + std::to_string(f.answer) + " (" + f.shownAs +
                                   "), 1 to " + std::to_string(f.last) + "; no house is generated.";
        EXPECT_NE(refused.err.find(reason), std::string::npos) << refused.err;
        EXPECT_FALSE(std::filesystem::exists(saved));
    }
    const testing::HostRun french =
        run({"language", "fr", "wizard", wizardAnswers("french.txt", answers(kFuels[5], 7))});
    EXPECT_EQ(french.status, 1);
    EXPECT_NE(french.err.find("La réponse de l'assistant iWizard(14) = 7 donne Type de système de chauffage de l'eau "
                              "(QemOpt(13)) = 7, hors de la liste propre au combustible de la réponse iWizard(13) = 1 "
                              "(Électricité), 1 à 6 ; aucune maison n'est générée."),
              std::string::npos)
        << french.err;
}

}  // namespace
}  // namespace ovt
