// ovthost's quick and wizard hold a heating type and a water heater to the
// list the Mechanicals page shows beside their fuel, and build the
// equipment a fuel chosen picks at the efficiency or energy factor the page
// sets with it. Before, an electric, oil or wood hot-water fuel kept the
// default house's water heater 7, which the house check then dropped,
// saying so only in its diagnostics: the Montreal crawl-space house of
// electric heat and hot water was calculated without hot water; and a
// fuel's equipment kept the efficiency of the equipment it replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "host/wizard_library_record.h"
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
    // Beyond the list, or none chosen (0) beside a fuel chosen: "not
    // applicable" has its own entry, no water heater.
    for (const Fuel& f : kFuels) {
        for (const int outside : {f.last + 1, 0}) {
            SCOPED_TRACE(std::string(f.line) + " " + typeLine(f, outside));
            const std::string saved = (outputs.path() / "refused.hdf").string();
            const std::string plan = kMontreal + std::string(f.line) + "\n" + typeLine(f, outside) + "\n";
            const testing::HostRun refused = run({"quick", file("outside.txt", plan), "build", "save", saved});
            EXPECT_EQ(refused.status, 1);
            const std::string reason = "is refused, lines 2 and 3: the " + std::string(f.system) + " type " +
                                       typeLine(f, outside) + " is not in the list beside the " + f.system + " fuel " +
                                       f.line + " (" + f.shownAs + "), 1 to " + std::to_string(f.last) + "\n";
            EXPECT_NE(refused.err.find(reason), std::string::npos) << refused.err;
            EXPECT_FALSE(std::filesystem::exists(saved));
        }
    }
}

// A hot-water fuel the description gives in place of the default house's
// natural gas takes the water heater the page picks for that fuel and the
// energy factor the page sets for it, and quick says each: the house is
// calculated as the same description giving that water heater. Before, a
// water heater left inside the new fuel's list kept its number (propane's
// 7) and each kept the gas heater's energy factor of 0.572: the Montreal
// house's electric tank at 0.572 cost 164.13 GJ.
TEST_F(EquipmentOfFuel, AHotWaterFuelChosenTakesTheWaterHeaterAndEnergyFactorThePageSets) {
    struct Chosen {
        const char* fuel;
        const char* named;  // the fuel as quick names it
        int picked;
        const char* heater;
        const char* factor;    // as quick says it
        const char* reported;  // the report's line of the water heater, then its energy factor
        const char* reportedFactor;
    };
    const Chosen chosen[] = {
        {"QemOpt(12) = 1", "QemOpt(12) = 1 (Electricity)", 2, "Conventional tank", "0.82",
         "Primary system: Electricity, Conventional tank", "0.820"},
        {"QemOpt(12) = 3", "QemOpt(12) = 3 (Oil)", 2, "Conventional tank", "0.53",
         "Primary system: Oil, Conventional tank", "0.530"},
        {"QemOpt(159) = 5", "QemOpt(159) = 5 (Wood, stove)", 2, "Fireplace", "0.3",
         "Primary system: Wood  (Wood stove), Fireplace", "0.300"},
        {"QemOpt(12) = 4", "QemOpt(12) = 4 (Propane)", 7, "Induced draft fan", "0.57",
         "Primary system: Propane, Induced draft fan", "0.570"},
    };
    // The house tried: Montreal Trudeau, 1995, on a ventilated crawl space,
    // with electric baseboards.
    const std::string house = "QemOpt(36) = 81\nQemOpt(2) = 1995\nQemOpt(7) = 8\nQemOpt(10) = 1\nQemOpt(11) = 1\n";
    std::vector<std::string> commands;
    for (std::size_t k = 0; k < std::size(chosen); ++k) {
        const std::string plan = house + chosen[k].fuel + "\n";
        const std::string given = plan + "QemOpt(13) = " + std::to_string(chosen[k].picked) + "\n";
        commands.insert(commands.end(), {"quick", file("chosen" + std::to_string(k) + ".txt", plan), "build", "calc",
                                         "report", report(2 * k), "quick",
                                         file("given" + std::to_string(k) + ".txt", given), "build", "calc",
                                         "report", report(2 * k + 1)});
    }
    const testing::HostRun built = run(commands);
    ASSERT_EQ(built.status, 0) << built.err;
    std::vector<std::string> totals;
    for (auto at = built.out.find("\nTotal "); at != std::string::npos; at = built.out.find("\nTotal ", at + 1))
        totals.push_back(built.out.substr(at + 1, built.out.find('\n', at + 1) - at - 1));
    ASSERT_EQ(totals.size(), 2 * std::size(chosen)) << built.out;
    for (std::size_t k = 0; k < std::size(chosen); ++k) {
        const Chosen& c = chosen[k];
        SCOPED_TRACE(c.fuel);
        EXPECT_EQ(totals[2 * k], totals[2 * k + 1]);
        for (const std::size_t r : {2 * k, 2 * k + 1}) {
            EXPECT_NE(reportLine(r, c.reported), "");
            EXPECT_EQ(reportLine(r, "  Energy factor"),
                      "  Energy factor                        " + std::string(c.reportedFactor));
        }
        const std::string heater = "QemOpt(13) = " + std::to_string(c.picked) + " (" + c.heater + ")";
        EXPECT_NE(built.out.find("\nThe hot-water fuel " + std::string(c.named) +
                                 " is not the default house's (Natural gas): the hot-water type takes the entry the "
                                 "Mechanicals page picks for that fuel, " +
                                 heater + "\nThe hot-water type " + heater +
                                 " takes the energy factor the Mechanicals page sets for it, QemRel(12) = " + c.factor +
                                 "\n"),
                  std::string::npos)
            << built.out;
    }
    EXPECT_EQ(totals[0], "Total             141.20 GJ        no rate");
}

// Houses as a user tried them, built as the page builds them: St. John's in
// 1960 from the library record of an oil furnace at 71 %, its baseboards at
// 100 % (at 71 %, 44,366.58 kWh and $6,178.86); at Halifax in 1970 over
// a full basement, a water-source heat pump at the page's COP of 3 and an
// air-source one at 2 (at the record's 71, 58.75 and 229.41 GJ).
TEST_F(EquipmentOfFuel, TheHousesTriedAreBuiltAtThePagesEfficiencies) {
    const std::string stJohns =
        "Library = \"LVSTD.SLB\"\nQemOpt(36) = 67\nQemOpt(2) = 1960\nQemOpt(6) = 2\nQemOpt(3) = 2\n"
        "QemRel(1) = 30\nQemRel(2) = 24\nQemOpt(7) = 8\nQemOpt(10) = 1\nQemOpt(11) = 1\nQemOpt(12) = 1\n";
    const std::string halifax =
        "Library = \"LVSTD.SLB\"\nQemOpt(36) = 99\nQemOpt(2) = 1970\nQemOpt(7) = 1\nQemOpt(10) = 1\n";
    const testing::HostRun built = run({"quick", file("stjohns.txt", stJohns), "build", "rates", "NL-EL23", "0",
                                        "NL-OI23", "NL-PR23", "NL-WD23", "calc", "quick",
                                        file("water.txt", halifax + "QemOpt(11) = 7\n"), "build", "rates", "1", "1",
                                        "1", "1", "1", "calc", "quick", file("air.txt", halifax + "QemOpt(11) = 5\n"),
                                        "build", "calc"});
    ASSERT_EQ(built.status, 0) << built.err;
    for (const char* line :
         {"The heating type QemOpt(11) = 1 (Baseboards) takes the efficiency the Mechanicals page shows with it, "
          "QemRel(11) = 100\n",
          "Electricity     35611.57 kWh       4996.93\n",
          "The heating type QemOpt(11) = 7 (Ground-source heat pump) takes the efficiency the Mechanicals page shows "
          "with it, QemRel(11) = 3\n",
          "Total             134.34 GJ        4965.97\n",
          "The heating type QemOpt(11) = 5 (Air-source heat pump) takes the efficiency the Mechanicals page shows with "
          "it, QemRel(11) = 2\n",
          "Total             252.51 GJ"}) {
        EXPECT_NE(built.out.find(line), std::string::npos) << line << built.out;
    }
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
    // Beyond the list, or none (0) beside the fuel answered, as quick refuses them.
    for (const Fuel& f : kFuels) {
        if (f.answer == 0) continue;
        for (const int outside : {f.last + 1, 0}) {
            SCOPED_TRACE(std::string(f.line) + " " + std::to_string(outside));
            const std::string saved = (outputs.path() / "refused.hdf").string();
            const testing::HostRun refused =
                run({"wizard", wizardAnswers("outside.txt", answers(f, outside)), "save", saved});
            EXPECT_EQ(refused.status, 1);
            const int fuelAnswer = f.type == 11 ? 11 : 13;
            const std::string field = f.type == 11 ? "Heating system type" : "Hot water system type";
            const std::string reason = "The wizard's answer iWizard(" + std::to_string(fuelAnswer + 1) + ") = " +
                                       std::to_string(outside) + " gives " + field + " (QemOpt(" +
                                       std::to_string(f.type) + ")) = " + std::to_string(outside) +
                                       ", outside the list beside the fuel of the answer iWizard(" +
                                       std::to_string(fuelAnswer) + ") = " + std::to_string(f.answer) + " (" +
                                       f.shownAs + "), 1 to " + std::to_string(f.last) + "; no house is generated.";
            EXPECT_NE(refused.err.find(reason), std::string::npos) << refused.err;
            EXPECT_FALSE(std::filesystem::exists(saved));
        }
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

// A heat-pump water heater's energy factor of 1.9, the page's, is counted
// as 0.9999 by the hot-water model: the report gives it with the factor
// counted, in English and in French, where it gave 1.900 beside the
// house's figures of a resistance heater without tank loss. A factor of 1
// or less is given alone.
TEST_F(EquipmentOfFuel, AHeatPumpWaterHeatersFactorIsReportedWithTheFactorCounted) {
    const std::string house = "QemOpt(36) = 41\nQemOpt(2) = 1975\nQemOpt(12) = 1\n";
    const testing::HostRun built =
        run({"quick", file("pump.txt", house + "QemOpt(13) = 6\nQemRel(12) = 1.9\n"), "build", "report", report(0),
             "language", "fr", "report", report(1), "language", "en", "quick", file("tank.txt", house), "build",
             "report", report(2)});
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_EQ(reportLine(0, "  Energy factor"), "  Energy factor                        1.900 (counted as 1.000)");
    const std::string french = testing::readWhole(report(1));
    EXPECT_NE(french.find("  Facteur \xE9nerg\xE9tique                  1.900 (compt\xE9 comme 1.000)\r\n"),
              std::string::npos);
    EXPECT_EQ(reportLine(2, "  Energy factor"), "  Energy factor                        0.820");
}

// A heat-pump water heater takes the energy factor it is rated at, 2.5 to
// 4 for those sold, up to 5; the model counts it as 1, which the report
// says. Any other water heater's factor is held to 2. Before, "Hot water
// energy factor (QemRel(12)) = 2.5 is outside its range, 0 to 2" refused a
// heat pump's too.
TEST_F(EquipmentOfFuel, AHeatPumpWaterHeaterTakesItsRatedEnergyFactorOverSaveAndOpen) {
    const std::string house = "QemOpt(36) = 41\nQemOpt(2) = 1975\nQemOpt(12) = 1\n";
    const std::string saved = (outputs.path() / "pump.hdf").string();
    const testing::HostRun built =
        run({"quick", file("pump.txt", house + "QemOpt(13) = 6\nQemRel(12) = 3.5\n"), "build", "save", saved, "new",
             "open", saved, "build", "report", report(0)});
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_EQ(reportLine(0, "  Energy factor"), "  Energy factor                        3.500 (counted as 1.000)");
    const struct {
        const char* lines;
        const char* refusal;
    } refused[] = {
        {"QemOpt(13) = 5\nQemRel(12) = 5.5\n", "QemRel(12)) = 5.5 is outside its range, 0 to 5"},
        {"QemOpt(13) = 2\nQemRel(12) = 2.5\n", "QemRel(12)) = 2.5 is outside its range, 0 to 2"},
    };
    for (const auto& r : refused) {
        const testing::HostRun described = run({"quick", file("refused.txt", house + r.lines)});
        EXPECT_EQ(described.status, 1);
        EXPECT_NE(described.err.find(r.refusal), std::string::npos) << described.err;
    }
}

// The wizard clears the efficiency and the energy factor before it
// generates, over a library record too: the equipment answered is built at
// the efficiency and energy factor the Mechanicals page sets with it, not
// at the record's oil furnace's 71 % or gas water heater's factor.
TEST_F(EquipmentOfFuel, TheWizardBuildsTheEquipmentAnsweredAtThePagesEfficiencyOverALibraryRecord) {
    // The record's oil furnace and gas water heater.
    const std::string library =
        testing::wizardLibraryRecord("LibOpt(16) = 3\nLibOpt(17) = 1\nLibOpt(18) = 2\nLibOpt(19) = 7\n");
    const std::string electric = "iWizard(11) = 1\niWizard(12) = 1\niWizard(13) = 1\niWizard(14) = 2\n";
    const testing::HostRun built =
        run({"wizard", wizardAnswers("answers.txt", electric + library), "calc", "report", report(0)});
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_NE(built.out.find("House generated by the wizard (OVTWIZARD)"), std::string::npos) << built.out;
    EXPECT_NE(reportLine(0, "Primary Electricity Baseboards"), "");
    EXPECT_EQ(reportLine(0, "Steady-state efficiency"), "Steady-state efficiency                        100.0 %");
    EXPECT_NE(reportLine(0, "Primary system: Electricity, Conventional tank"), "");
    EXPECT_EQ(reportLine(0, "  Energy factor"), "  Energy factor                        0.820");
}

}  // namespace
}  // namespace ovt
