// A combination heating system (the fuel-fired heat pump of natural gas and
// propane, oil's combination burner: the Mechanicals page's entries 11 and
// 12) heats the space; the water is heated by the house's water heater, and
// where the house has none of its own ("Not applicable") by the combination
// system's tankless coil. Either way the water is counted once, at the water
// heater the house report names, in either language. Before, "Not
// applicable" counted no water at all (the Ottawa 1990 two-storey house of
// the standard library at 211.06 GJ with the gas heat pump, 246.27 GJ with
// its coil), so an upgrade from a furnace and a tank to a combination
// system saved the whole water bill; and the gas report said the heat pump
// heated the water beside the tank that heated it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "core/include/ovtcore.h"
#include "core/records/device.h"
#include "core/records/qem001.h"
#include "host/report_lines.h"
#include "host/run_host.h"
#include "host/savings_table.h"
#include "host/shipped_data.h"
#include "host/upgrade_case.h"
#include "platform/cp1252.h"
#include "platform/temporary_folder.h"
#include "core/services/startup/core_state_fixture.h"

namespace ovt {
namespace {

using testing::lineValue;

// The Ottawa 1990 two-storey house of the standard library, whose record
// heats with a gas furnace and a gas tank.
constexpr const char* kOttawaTwoStorey = "Library = \"LVSTD.SLB\"\nQemOpt(36) = 55\nQemOpt(2) = 1990\nQemOpt(3) = 3\n";
constexpr const char* kNoWaterHeater = "QemOpt(159) = 8\n";

struct CombinationFuel {
    int fuel, coil;  // QemOpt(10), and the water heater QemOpt(13) of its tankless coil
    const char *english, *french;
    const char* factor;  // the coil's, as the report prints it
    bool heatPump;       // a gas-fired heat pump, not a burner
};
const CombinationFuel kCombinationFuels[] = {
    {2, 4, "Natural gas", "Gaz naturel", "0.480", true},
    {3, 3, "Oil", "Mazout", "0.400", false},
    {4, 4, "Propane", "Propane", "0.480", true},
};

std::string combinationOf(const CombinationFuel& f) {
    return std::string(kOttawaTwoStorey) + "QemOpt(10) = " + std::to_string(f.fuel) + "\nQemOpt(11) = 11\n";
}

class CombinationHotWater : public testing::CoreStateTest {
protected:
    CombinationHotWater() { testing::copyShippedData(home.path()); }

    testing::HostRun host(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {"--home", homeFolder(), "--type", "2001"});
        return testing::runHost(arguments, outputs.path());
    }

    // The commands that build, price and calculate the house `description`
    // as NAME and write its report in English and in French.
    std::vector<std::string> built(const std::string& name, const std::string& description) const {
        return {"language", "en",   "quick",  files.write(name + ".txt", description).string(),
                "build",    "rates", "ON-EL23", "ON-NG23",
                "ON-OI23",  "ON-PR23", "ON-WD23", "calc",
                "report",   report(name, "en"), "language", "fr",
                "report",   report(name, "fr")};
    }

    std::string report(const std::string& name, const std::string& language) const {
        return (outputs.path() / (name + "-" + language + ".rpt")).string();
    }
    std::string reportText(const std::string& name, const std::string& language) const {
        return platform::cp1252ToUtf8(testing::readWhole(report(name, language)));
    }

    // calc's totals ("246.27 GJ 5585.76"), one per house in the order built.
    static std::vector<std::string> totals(const std::string& out) {
        std::vector<std::string> found;
        for (std::size_t at = out.find("\nTotal "); at != std::string::npos; at = out.find("\nTotal ", at + 1)) {
            std::string line = out.substr(at + 7, out.find('\n', at + 1) - at - 7);
            line.erase(0, line.find_first_not_of(' '));
            found.push_back(line);
        }
        return found;
    }

    testing::TemporaryFolder files, outputs;
};

// "Not applicable" beside each combination system is built as the fuel's
// tankless coil at the energy factor the page shows: it costs what that
// coil chosen on the page costs, and the report names it; beside the
// record's gas tank the tank heats the water, and the report names it.
TEST_F(CombinationHotWater, TheWaterIsCountedOnceAtTheWaterHeaterTheReportNames) {
    std::vector<std::string> commands;
    for (const CombinationFuel& f : kCombinationFuels) {
        const std::string fuel = std::to_string(f.fuel);
        for (const auto& [name, description] :
             {std::pair{"none" + fuel, combinationOf(f) + kNoWaterHeater},
              std::pair{"coil" + fuel, combinationOf(f) + "QemOpt(12) = " + fuel + "\nQemOpt(13) = " +
                                           std::to_string(f.coil) + "\n"},
              std::pair{"tank" + fuel, combinationOf(f)}}) {
            const std::vector<std::string> more = built(name, description);
            commands.insert(commands.end(), more.begin(), more.end());
        }
    }
    const testing::HostRun run = host(commands);
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const std::vector<std::string> costs = totals(run.out);
    ASSERT_EQ(costs.size(), 3 * std::size(kCombinationFuels)) << run.out;

    for (std::size_t k = 0; k < std::size(kCombinationFuels); ++k) {
        const CombinationFuel& f = kCombinationFuels[k];
        SCOPED_TRACE(f.english);
        const std::string fuel = std::to_string(f.fuel);
        EXPECT_EQ(costs[3 * k], costs[3 * k + 1]) << "no water heater: the coil";
        EXPECT_NE(costs[3 * k], costs[3 * k + 2]) << "the tank heats the water, not the coil";

        const std::string none = reportText("none" + fuel, "en"), aucun = reportText("none" + fuel, "fr");
        EXPECT_EQ(lineValue(none, "Primary system:"), std::string(f.english) + ", Tankless coil");
        EXPECT_EQ(lineValue(aucun, "Système Primaire :"), std::string(f.french) + ", Serpentin sans réservoir");
        EXPECT_EQ(lineValue(none, "Energy factor"), f.factor);
        const std::string energy = "Annual hot-water energy";
        EXPECT_EQ(lineValue(none, energy), lineValue(reportText("coil" + fuel, "en"), energy));
        EXPECT_EQ(none.find("Secondary system"), std::string::npos);

        const std::string tank = reportText("tank" + fuel, "en"), reservoir = reportText("tank" + fuel, "fr");
        EXPECT_EQ(lineValue(tank, "Primary system:"), "Natural gas, Conventional tank, pilot");
        EXPECT_EQ(lineValue(reservoir, "Système Primaire :"), "Gaz naturel, Réservoir, veilleuse");

        // What the heating block says the heat pump is calculated for.
        for (const std::string* text : {&none, &tank}) {
            EXPECT_EQ(text->find("heats the space and the water"), std::string::npos);
            EXPECT_EQ(text->find("Gas-fired heat pump, calculated for space heating only") != std::string::npos,
                      f.heatPump);
        }
        EXPECT_EQ(aucun.find("Thermopompe au gaz, calculée pour le chauffage des locaux seulement") != std::string::npos,
                  f.heatPump);
    }
}

// quick says the coil it builds and takes its energy factor, as the page
// shows it; a description giving another factor beside it is refused,
// naming the lines, as a factor the page cannot be given.
TEST_F(CombinationHotWater, QuickSaysTheCoilAndRefusesAnotherEnergyFactorBesideIt) {
    const std::string plan = combinationOf(kCombinationFuels[1]) + kNoWaterHeater;
    const testing::HostRun said = host({"quick", files.write("said.txt", plan).string()});
    ASSERT_EQ(said.status, 0) << said.err;
    EXPECT_NE(said.out.find("The hot-water type QemOpt(13) = 1 (Not applicable) beside the heating type QemOpt(11) = "
                            "11 (Combination system) is the combination system's tankless coil, the water heater 3 "
                            "(Tankless coil) of the fuel 3 (Oil), at the energy factor the Mechanicals page shows "
                            "for it, QemRel(12) = 0.4\n"),
              std::string::npos)
        << said.out;

    const testing::HostRun same = host({"quick", files.write("same.txt", plan + "QemRel(12) = 0.40\n").string()});
    EXPECT_EQ(same.status, 0) << same.err;
    const testing::HostRun refused = host({"quick", files.write("other.txt", plan + "QemRel(12) = 0.7\n").string()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("lines 6, 7 and 8: the hot-water type QemOpt(13) = 1 (Not applicable) beside the "
                               "heating type QemOpt(11) = 11"),
              std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("shows for it, 0.4, not QemRel(12) = 0.7"), std::string::npos) << refused.err;
}

// The gas furnace and tank of the record upgraded, as Energy Upgrade does,
// to the gas heat pump with "Not applicable": the upgrade case costs what
// the heat pump with its coil costs, so what it saves is the space heating
// saved, less the water heated at the coil in place of the tank.
TEST_F(CombinationHotWater, AnUpgradeToACombinationSystemPaysForItsWater) {
    const std::string base = (files.path() / "base.hdf").string(), upgraded = (files.path() / "UP.HDF").string();
    const CombinationFuel& gas = kCombinationFuels[0];
    const testing::HostRun made =
        host({"quick", files.write("base.txt", kOttawaTwoStorey).string(), "build", "rates", "ON-EL23", "ON-NG23",
              "ON-OI23", "ON-PR23", "ON-WD23", "save", base, "quick",
              files.write("coil.txt", combinationOf(gas) + "QemOpt(12) = 2\nQemOpt(13) = 4\n").string(), "build",
              "rates", "ON-EL23", "ON-NG23", "ON-OI23", "ON-PR23", "ON-WD23", "calc"});
    ASSERT_EQ(made.status, 0) << made.err;
    ASSERT_TRUE(startCore(kInteractiveProgram));
    testing::saveWithUpgrade(base, upgraded, [] {
        Qem001Record& m = QEM001;
        m.QemOpt(11) = 11;
        m.QemOpt(159) = 8;
        m.QemOpt(12) = 5;
        m.QemOpt(13) = 1;
    });
    const std::string report = (outputs.path() / "upgrade.rpt").string();
    const testing::HostRun run =
        host({"open", upgraded, "case", "base", "calc", "case", "upgrade", "calc", "report", report});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> costs = totals(run.out);
    ASSERT_EQ(costs.size(), 2u) << run.out;
    EXPECT_EQ(costs[1], totals(made.out).at(0)) << "the upgrade's water at the coil";
    EXPECT_NE(costs[0], costs[1]);
    EXPECT_EQ(lineValue(platform::cp1252ToUtf8(testing::readWhole(report)), "Primary system:"),
              "Natural gas, Tankless coil");
}

// The heating and hot-water fields of a saved house's model, those the
// savings calculator's heating system and hot-water system measures carry.
struct Systems {
    static constexpr int kOptions[] = {10, 11, 12, 13, 44, 49, 78, 156, 157, 158, 159};
    static constexpr int kReals[] = {11, 12, 69, 70};
    std::array<int32_t, std::size(kOptions)> options{};
    std::array<float, std::size(kReals)> reals{};

    static Systems of(const std::filesystem::path& file) {
        int32_t loaded = 0;
        FILNAM.HFILE1.assign(file.string());
        HSEHND(HSEHND_LOAD, loaded);
        EXPECT_EQ(loaded, 1) << file;
        Systems s;
        for (std::size_t k = 0; k < std::size(kOptions); ++k) s.options[k] = QEM001.QemOpt(kOptions[k]);
        for (std::size_t k = 0; k < std::size(kReals); ++k) s.reals[k] = QEM001.QemRel(kReals[k]);
        return s;
    }
    // Into the working model, as Energy Upgrade's Mechanicals page gives
    // them to the upgrade case.
    void intoWorkingModel() const {
        for (std::size_t k = 0; k < std::size(kOptions); ++k) QEM001.QemOpt(kOptions[k]) = options[k];
        for (std::size_t k = 0; k < std::size(kReals); ++k) QEM001.QemRel(kReals[k]) = reals[k];
    }
};

// The savings calculator's rows, each measure alone, of a furnace and a tank
// upgraded to each combination system with "Not applicable", and of each
// combination system with "Not applicable" upgraded to a condensing gas
// furnace at 90 % and an induced-draft gas tank. Hot water "Not applicable"
// beside a heating system without a tankless coil heats no water: the row
// that would price such a house (the furnace with "Not applicable", the
// heat pump's coil gone with the heat pump) takes the other system as well
// and costs what all measures cost, both systems' upgrade costs (4000 and
// 1500) with it; the other row costs what the house with that system alone
// costs, described with quick, beside its own system's upgrade cost.
// Before, the first row priced a house without water heating, saving the
// whole water bill.
TEST_F(CombinationHotWater, NoSavingsRowPricesAHouseThatHeatsNoWater) {
    const std::string base = (files.path() / "base.hdf").string(),
                      condensing = (files.path() / "condensing.hdf").string();
    std::vector<std::string> commands;
    // Each house built, priced, saved as NAME.hdf and calculated.
    const auto make = [&](const std::string& name, const std::string& description) {
        commands.insert(commands.end(), {"quick", files.write(name + ".txt", description).string(), "build", "rates",
                                         "ON-EL23", "ON-NG23", "ON-OI23", "ON-PR23", "ON-WD23", "save",
                                         (files.path() / (name + ".hdf")).string(), "calc"});
    };
    make("base", kOttawaTwoStorey);
    make("condensing", std::string(kOttawaTwoStorey) + "QemOpt(11) = 9\nQemRel(11) = 90\nQemOpt(12) = 2\n"
                                                       "QemOpt(13) = 7\n");
    for (const CombinationFuel& f : kCombinationFuels) {
        const std::string fuel = std::to_string(f.fuel);
        make("none" + fuel, combinationOf(f) + kNoWaterHeater);
        make("tank" + fuel, combinationOf(f));
        make("gastank" + fuel, combinationOf(f) + "QemOpt(12) = 2\nQemOpt(13) = 7\n");
    }
    const testing::HostRun made = host(commands);
    ASSERT_EQ(made.status, 0) << made.err << made.out;
    // The base and condensing houses', then each fuel's none, tank and gastank houses'.
    std::vector<std::string> costs;
    for (const std::string& total : totals(made.out)) costs.push_back(total.substr(total.rfind(' ') + 1));
    ASSERT_EQ(costs.size(), 2 + 3 * std::size(kCombinationFuels)) << made.out;

    ASSERT_TRUE(startCore(kInteractiveProgram));
    const Systems condensingFurnace = Systems::of(condensing);
    std::vector<std::string> savings;
    for (const CombinationFuel& f : kCombinationFuels) {
        const std::string none = (files.path() / ("none" + std::to_string(f.fuel) + ".hdf")).string();
        const Systems combination = Systems::of(none);
        for (const auto& [from, to, upgraded] :
             {std::tuple{base, &combination, "to" + std::to_string(f.fuel) + ".hdf"},
              std::tuple{none, &condensingFurnace, "from" + std::to_string(f.fuel) + ".hdf"}}) {
            const Systems* systems = to;
            testing::saveWithUpgrade(from, files.path() / upgraded, [systems] {
                systems->intoWorkingModel();
                QEM001.ECMflags(32) = 1;  // each measure alone
                QEM001.ECMopt2(13) = 4000.0f;
                QEM001.ECMopt2(14) = 1500.0f;
            });
            savings.insert(savings.end(), {"open", (files.path() / upgraded).string(), "savings"});
        }
    }
    const testing::HostRun run = host(savings);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> tables;
    for (std::size_t at = run.out.find("Row  Case"); at != std::string::npos;
         at = run.out.find("Row  Case", at + 1)) {
        tables.push_back(testing::savingsTable(run.out.substr(at, run.out.find("Opened", at) - at)));
    }
    ASSERT_EQ(tables.size(), 2 * std::size(kCombinationFuels)) << run.out;

    const auto figure = [](const std::string& table, const char* row, std::size_t column) {
        const std::vector<std::string> figures = testing::savingsRow(table, row);
        return figures.empty() ? std::string() : figures[column];
    };
    const auto cost = [&figure](const std::string& table, const char* row) { return figure(table, row, 1); };
    const auto upgradeCost = [&figure](const std::string& table, const char* row) { return figure(table, row, 4); };
    for (std::size_t k = 0; k < std::size(kCombinationFuels); ++k) {
        SCOPED_TRACE(kCombinationFuels[k].english);
        const std::string &noneCost = costs[2 + 3 * k], &tankCost = costs[3 + 3 * k], &gasTankCost = costs[4 + 3 * k];
        const std::string &toCombination = tables[2 * k], &fromCombination = tables[2 * k + 1];
        // A row per measure: the heating system and the hot-water system.
        for (const std::string* table : {&toCombination, &fromCombination})
            EXPECT_EQ(std::count(table->begin(), table->end(), '\n'), 5) << *table;

        EXPECT_EQ(cost(toCombination, "all measures"), noneCost) << "the combination system with its coil";
        EXPECT_EQ(testing::savingsRow(toCombination, "hot-water system"),
                  testing::savingsRow(toCombination, "all measures"))
            << toCombination;
        EXPECT_EQ(cost(toCombination, "heating system"), tankCost) << "the combination system beside the tank";
        EXPECT_EQ(upgradeCost(toCombination, "all measures"), "5500.00") << toCombination;
        EXPECT_EQ(upgradeCost(toCombination, "heating system"), "4000.00") << toCombination;

        EXPECT_EQ(cost(fromCombination, "base case"), noneCost) << fromCombination;
        EXPECT_EQ(cost(toCombination, "base case"), costs[0]) << toCombination;
        EXPECT_EQ(cost(fromCombination, "all measures"), costs[1]) << "the condensing furnace and the new tank";
        EXPECT_EQ(testing::savingsRow(fromCombination, "heating system"),
                  testing::savingsRow(fromCombination, "all measures"))
            << fromCombination;
        EXPECT_EQ(cost(fromCombination, "hot-water system"), gasTankCost)
            << "the combination system beside the new tank";
        EXPECT_EQ(upgradeCost(fromCombination, "all measures"), "5500.00") << fromCombination;
        EXPECT_EQ(upgradeCost(fromCombination, "hot-water system"), "1500.00") << fromCombination;
    }
}

// The Sudbury 1990 two-storey house of the standard library, 11 x 9 m, with
// the gas combination system and "Not applicable", upgraded to the
// direct-vent gas furnace at 80 % and the induced-draft gas water heater
// Energy Upgrade picks for it; and that furnace and heater upgraded to the
// oil combination system with "Not applicable". The heating system costs
// 4000 and the water heater 1500. The row whose measure alone would heat no
// water takes the other system too, and costs and pays back what both
// cost, as All Measures, also when its measure is the only one selected;
// the other row costs its own system. Before, the first gas row showed the
// saving of both systems beside 4000.00, a payback of 4.4 years.
TEST_F(CombinationHotWater, ARowThatTakesBothSystemsCostsWhatBothCost) {
    const std::string sudbury = "Library = \"LVSTD.SLB\"\nQemOpt(36) = 61\nQemOpt(2) = 1990\nQemOpt(3) = 3\n"
                                "QemRel(1) = 11\nQemRel(2) = 9\n";
    const std::string furnace = sudbury + "QemOpt(10) = 2\nQemOpt(11) = 7\nQemRel(11) = 80\nQemOpt(12) = 2\n"
                                          "QemOpt(13) = 7\n";
    std::vector<std::string> commands;
    for (const auto& [name, description] :
         {std::pair{"furnace", furnace},
          std::pair{"gas", sudbury + "QemOpt(10) = 2\nQemOpt(11) = 11\n" + kNoWaterHeater},
          std::pair{"oil", sudbury + "QemOpt(10) = 3\nQemOpt(11) = 11\n" + kNoWaterHeater}}) {
        commands.insert(commands.end(), {"quick", files.write(std::string(name) + ".txt", description).string(),
                                         "build", "rates", "ON-EL23", "ON-NG23", "ON-OI23", "ON-PR23", "ON-WD23",
                                         "save", (files.path() / (std::string(name) + ".hdf")).string()});
    }
    const testing::HostRun made = host(commands);
    ASSERT_EQ(made.status, 0) << made.err << made.out;

    ASSERT_TRUE(startCore(kInteractiveProgram));
    const Systems furnaceAndHeater = Systems::of(files.path() / "furnace.hdf"),
                  oilCombination = Systems::of(files.path() / "oil.hdf");
    struct Upgrade {
        const char* from;
        const Systems* to;
        int onlySelected;  // the one measure Setup keeps, or 0
    };
    const Upgrade upgrades[] = {{"gas", &furnaceAndHeater, 0},
                                {"gas", &furnaceAndHeater, 13},
                                {"furnace", &oilCombination, 0},
                                {"furnace", &oilCombination, 14}};
    std::vector<std::string> savings;
    for (std::size_t k = 0; k < std::size(upgrades); ++k) {
        const Upgrade& u = upgrades[k];
        const std::filesystem::path upgraded = files.path() / ("U" + std::to_string(k) + ".hdf");
        testing::saveWithUpgrade(
            files.path() / (std::string(u.from) + ".hdf"), upgraded,
            [&u] {
                u.to->intoWorkingModel();
                QEM001.ECMflags(32) = 1;  // each measure alone
                QEM001.ECMopt2(13) = 4000.0f;
                QEM001.ECMopt2(14) = 1500.0f;
            },
            true,
            [&u] {
                if (u.onlySelected != 0) QEM001.ECMflags(u.onlySelected == 13 ? 14 : 13) = 0;
            });
        savings.insert(savings.end(), {"open", upgraded.string(), "savings"});
    }
    const testing::HostRun run = host(savings);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> tables;
    for (std::size_t at = run.out.find("Row  Case"); at != std::string::npos; at = run.out.find("Row  Case", at + 1))
        tables.push_back(testing::savingsTable(run.out.substr(at, run.out.find("Opened", at) - at)));
    ASSERT_EQ(tables.size(), std::size(upgrades)) << run.out;
    const std::string &fromGas = tables[0], &fromGasHeatingOnly = tables[1], &toOil = tables[2],
                      &toOilHotWaterOnly = tables[3];

    const auto upgradeCost = [](const std::string& table, const char* row) {
        const std::vector<std::string> figures = testing::savingsRow(table, row);
        return figures.empty() ? std::string() : figures[4];
    };
    const std::vector<std::string> heating = testing::savingsRow(fromGas, "heating system");
    ASSERT_EQ(heating.size(), 7u) << fromGas;
    EXPECT_EQ((std::vector<std::string>{heating[3], heating[4], heating[5]}),
              (std::vector<std::string>{"917.48", "5500.00", "6.0"}))
        << "cost saved, upgrade cost, payback: " << fromGas;
    EXPECT_EQ(heating, testing::savingsRow(fromGas, "all measures")) << fromGas;
    EXPECT_EQ(upgradeCost(fromGas, "hot-water system"), "1500.00") << fromGas;
    EXPECT_EQ(upgradeCost(toOil, "heating system"), "4000.00") << toOil;
    EXPECT_EQ(upgradeCost(toOil, "hot-water system"), "5500.00") << toOil;
    EXPECT_EQ(testing::savingsRow(toOil, "hot-water system"), testing::savingsRow(toOil, "all measures")) << toOil;
    for (const auto& [table, row, both] :
         {std::tuple{&fromGasHeatingOnly, "heating system", &fromGas},
          std::tuple{&toOilHotWaterOnly, "hot-water system", &toOil}}) {
        EXPECT_EQ(std::count(table->begin(), table->end(), '\n'), 4) << "one measure: " << *table;
        EXPECT_EQ(testing::savingsRow(*table, row), testing::savingsRow(*both, "all measures")) << *table;
        EXPECT_EQ(testing::savingsRow(*table, "all measures"), testing::savingsRow(*both, "all measures"))
            << *table;
    }
}

}  // namespace
}  // namespace ovt
