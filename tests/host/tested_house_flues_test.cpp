// The flues of a tested house, run as a user runs the plain host. The flues
// are part of the measured leakage and take at most a bounded share of it,
// so a tighter test of the same house never gives it more energy or more
// air; where the house's flow falls at every share there is no bound, and
// a flue too wide for the leakage is narrowed only until the set-up passes.
// The report says when the bound was taken, or names each flue narrowed or
// closed with the diameter entered and the one used.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "host/report_lines.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// A quick-entry house and the fuel-cost blocks it is priced with.
struct Plan {
    const char* what;
    std::string lines;
    std::vector<std::string> rates;
};

// Moncton 1970, two storeys of 10 x 9 m, a gas spark-ignition furnace
// (127 mm flue) and a gas water heater (76.2 mm), tested at A air changes at
// 50 Pa and 233 A cm2.
const Plan kMoncton{"Moncton",
                    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 96\nQemOpt(2) = 1970\nQemOpt(3) = 3\nQemRel(1) = 10\n"
                    "QemRel(2) = 9\nQemOpt(10) = 2\nQemOpt(11) = 3\nQemOpt(12) = 2\nQemOpt(13) = 3\n",
                    {"NB-EL23", "NB-NG23", "0", "0", "0"}};
// Sherbrooke 1960, one and a half storeys of 9 x 8 m, a gas furnace with a
// continuous pilot and a gas tank, tested at A and 161.7 A cm2.
const Plan kSherbrooke{"Sherbrooke",
                       "Library = \"LVSTD.SLB\"\nQemOpt(36) = 89\nQemOpt(2) = 1960\nQemOpt(3) = 2\nQemRel(1) = 9\n"
                       "QemRel(2) = 8\nQemOpt(10) = 2\nQemOpt(11) = 1\nQemOpt(12) = 2\nQemOpt(13) = 2\n",
                       {"QC-EL23", "QC-NG23", "0", "0", "0"}};

std::string tested(const Plan& plan, double airChanges, double areaPerAirChange) {
    std::ostringstream text;
    text << plan.lines << "QemOpt(23) = 1\nQemRel(5) = " << airChanges << "\nQemRel(6) = " << airChanges * areaPerAirChange
         << "\nQemOpt(28) = 1\nQemOpt(65) = 2\n";
    return text.str();
}

// Tested with a "Quick test": 3.5 air changes at 50 Pa and 700 cm2 at 10 Pa
// (the Thunder Bay 1985 two-storey library house, gas furnace at 90 %).
const char* const kThunderBayHouse =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 62\nQemOpt(2) = 1985\nQemOpt(3) = 3\nQemRel(1) = 10\nQemRel(2) = 8\n"
    "QemOpt(10) = 2\nQemOpt(11) = 2\nQemRel(11) = 90\n"
    "QemOpt(23) = 1\nQemRel(5) = 3.5\nQemRel(6) = 700\nQemOpt(28) = 1\nQemOpt(65) = 2\n";
// The Lethbridge 1975 one-storey library house of 12 x 9 m tested at 5 air
// changes and 640 cm2: an exponent of 0.89, at which the house's flow falls
// at every share its flues take, so they have no bound. Heated by
// electricity, or by a gas furnace at 90 % with a gas water heater.
const char* const kLethbridgeHouse =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 27\nQemOpt(2) = 1975\nQemOpt(3) = 1\nQemRel(1) = 12\nQemRel(2) = 9\n"
    "QemOpt(23) = 1\nQemRel(5) = 5.0\nQemRel(6) = 640\nQemOpt(28) = 1\nQemOpt(65) = 2\n";
const char* const kElectricHeat = "QemOpt(10) = 1\nQemOpt(11) = 1\nQemOpt(12) = 1\nQemOpt(13) = 1\n";
const char* const kGasHeat = "QemOpt(10) = 2\nQemOpt(11) = 1\nQemRel(11) = 90\nQemOpt(12) = 2\nQemOpt(13) = 2\n";

constexpr const char* kHeading = "Flues narrowed to fit the tested leakage, mm   Entered      Used";

std::string fireplace(int flue, bool dampered) {
    return "QemOpt(56) = 1\nQemRel(80) = " + std::to_string(flue) + "\nQemOpt(138) = " + (dampered ? "1" : "2") + "\n";
}

// The narrowed flues the report names under `heading`, before the heights
// of the site (`end`), as "name entered used".
std::vector<std::string> narrowedFlues(const std::string& report, const std::string& heading = kHeading,
                                       const std::string& end = "Heights") {
    return testing::reportLines(report, heading, end);
}

// What the air-leakage block says after the flow exponent, up to the
// heights: the narrowed flues or the flues' share held.
std::vector<std::string> afterExponent(const std::string& report, const std::string& exponent = "Flow exponent",
                                       const std::string& end = "Heights") {
    return testing::reportLines(report, exponent, end);
}

// The report's natural air change of the house, per hour.
double airChange(const std::string& report) {
    const std::size_t house = report.find("House volume");
    const std::size_t changes = report.find("air changes", house);
    EXPECT_NE(changes, std::string::npos);
    return changes == std::string::npos ? 0.0 : std::atof(report.c_str() + changes + 11);
}

class TestedHouseFlues : public ::testing::Test {
protected:
    TestedHouseFlues() { testing::copyShippedData(home.path()); }

    struct Outcome {
        std::string report;
        double energy = 0;  // GJ, as calc prints it
        std::string cost;   // $, as calc prints it
    };

    // Builds, calculates and reports each house in one run of the host
    // (`language` first, when given), priced with `rates` when given.
    std::vector<Outcome> run(const std::vector<std::string>& houses, const std::vector<std::string>& rates = {},
                             const std::string& language = "") {
        std::vector<std::string> arguments{"--home", home.path().string(), "--type", "2001", "report-option", "7"};
        if (!language.empty()) arguments.insert(arguments.end(), {"language", language});
        for (std::size_t k = 0; k < houses.size(); ++k) {
            const std::string name = "house" + std::to_string(k);
            arguments.insert(arguments.end(), {"quick", files.write(name + ".txt", houses[k]).string(), "build"});
            if (!rates.empty()) {
                arguments.push_back("rates");
                arguments.insert(arguments.end(), rates.begin(), rates.end());
            }
            arguments.insert(arguments.end(), {"calc", "report", (files.path() / (name + ".rpt")).string()});
        }
        const testing::HostRun host = testing::runHost(arguments, outputs.path());
        EXPECT_EQ(host.status, 0) << host.err;
        std::vector<Outcome> outcomes(houses.size());
        std::istringstream out(host.out);
        std::string line;
        for (std::size_t k = 0; k < houses.size(); ++k) {
            outcomes[k].report = testing::readWhole(files.path() / ("house" + std::to_string(k) + ".rpt"));
            bool found = false;
            while (!found && std::getline(out, line)) found = line.rfind("Total ", 0) == 0;
            std::istringstream total(line);
            std::string label, unit;
            found = found && (total >> label >> outcomes[k].energy >> unit >> outcomes[k].cost);
            EXPECT_TRUE(found && outcomes[k].energy > 0) << "no Total line for house " << k << ":\n" << host.out;
        }
        return outcomes;
    }

    // The house of `plan` tested at each of `airChanges` (from the loosest):
    // neither its energy nor its air change rises by more than 0.5 % as
    // the test tightens.
    std::vector<Outcome> tighter(const Plan& plan, double areaPerAirChange, const std::vector<double>& airChanges) {
        std::vector<std::string> houses;
        for (const double a : airChanges) houses.push_back(tested(plan, a, areaPerAirChange));
        const std::vector<Outcome> outcomes = run(houses, plan.rates);
        for (std::size_t k = 1; k < outcomes.size(); ++k) {
            SCOPED_TRACE(::testing::Message() << plan.what << " at " << airChanges[k] << " air changes");
            EXPECT_LE(outcomes[k].energy, outcomes[k - 1].energy * 1.005);
            EXPECT_LE(airChange(outcomes[k].report), airChange(outcomes[k - 1].report) * 1.005);
            EXPECT_TRUE(narrowedFlues(outcomes[k].report).empty());
        }
        return outcomes;
    }

    testing::TemporaryFolder home, files, outputs;
};

TEST_F(TestedHouseFlues, ATighterTestOfMonctonAndSherbrookeGivesNoMoreEnergyNorAir) {
    // Their flues take less than the bound down to 2.25 and 4.5 air
    // changes: figures to the cent as before the bound.
    const std::vector<Outcome> moncton = tighter(kMoncton, 233, {7.0, 2.25, 2.0, 1.5, 1.0});
    ASSERT_EQ(moncton.size(), 5u);
    EXPECT_EQ(moncton[0].cost, "5586.09");
    EXPECT_EQ(moncton[1].cost, "4732.59");
    // Past it the air change falls with the tested leakage: 0.125 at 2.0,
    // 0.066 at 1.0 (0.136 and 0.146 before).
    EXPECT_DOUBLE_EQ(airChange(moncton[2].report), 0.125);
    EXPECT_DOUBLE_EQ(airChange(moncton[4].report), 0.066);

    const std::vector<Outcome> sherbrooke = tighter(kSherbrooke, 161.7, {4.5, 4.0, 2.5, 1.0});
    ASSERT_EQ(sherbrooke.size(), 4u);
    // Its uninsulated basement walls take the set of siding, BCNN_2
    // ($3,385.26 with that of brick veneer when its half storey had the
    // default house's attic, $3,376.10 with that of siding), and its half
    // storey the attic of its library record.
    EXPECT_EQ(sherbrooke[0].cost, "3443.15");
    EXPECT_LT(sherbrooke[2].energy, sherbrooke[1].energy) << "sealing from 4.0 to 2.5 saves";
}

TEST_F(TestedHouseFlues, ATighterTestOfHousesOfOneToThreeStoreysGivesNoMoreEnergyNorAir) {
    // Exponents of 0.70, 0.63 and 0.62; gas flues, oil flues, and gas flues
    // with an open fireplace of 150 mm.
    const Plan lethbridge{"one storey, gas",
                          "Library = \"LVSTD.SLB\"\nQemOpt(36) = 27\nQemOpt(2) = 1975\nQemOpt(3) = 1\nQemRel(1) = 12\n"
                          "QemRel(2) = 9\nQemOpt(10) = 2\nQemOpt(11) = 1\nQemOpt(12) = 2\nQemOpt(13) = 2\n",
                          {"AB-EL23", "AB-NG23", "0", "0", "0"}};
    const Plan thunderBay{"two storeys, oil",
                          "Library = \"LVSTD.SLB\"\nQemOpt(36) = 62\nQemOpt(2) = 1985\nQemOpt(3) = 3\nQemRel(1) = 10\n"
                          "QemRel(2) = 8\nQemOpt(10) = 3\nQemOpt(11) = 1\nQemOpt(12) = 3\nQemOpt(13) = 1\n",
                          {"ON-EL23", "0", "ON-OI23", "0", "0"}};
    const Plan regina{"three storeys, gas and a fireplace",
                      "Library = \"LVSTD.SLB\"\nQemOpt(36) = 34\nQemOpt(2) = 1975\nQemOpt(3) = 5\nQemRel(1) = 10\n"
                      "QemRel(2) = 8\nQemOpt(10) = 2\nQemOpt(11) = 3\nQemOpt(12) = 2\nQemOpt(13) = 2\n" +
                          fireplace(150, false),
                      {"SK-EL23", "SK-NG23", "0", "0", "0"}};
    const std::vector<double> airChanges{5.0, 3.0, 2.0, 1.0};
    tighter(lethbridge, 175, airChanges);
    tighter(thunderBay, 230, airChanges);
    tighter(regina, 310, airChanges);
}

TEST_F(TestedHouseFlues, FluesPastTheBoundAreCalculatedAsEnteredAndTheReportSaysSo) {
    const std::string house = kThunderBayHouse;
    const std::vector<Outcome> texts =
        run({house + fireplace(100, false), house + fireplace(250, false), house + fireplace(250, true)});
    ASSERT_EQ(texts.size(), 3u);
    // The furnace's and water heater's flues alone take more than the
    // bound: a fireplace, open or dampered, adds no air.
    EXPECT_EQ(afterExponent(texts[0].report),
              (std::vector<std::string>{"Flues' share of the tested leakage 70.5 %", "held for the calculation at 49.3 %"}));
    EXPECT_EQ(afterExponent(texts[1].report),
              (std::vector<std::string>{"Flues' share of the tested leakage 165.3 %", "held for the calculation at 49.3 %"}));
    for (const Outcome& o : texts) {
        EXPECT_EQ(o.energy, texts[0].energy);
        EXPECT_EQ(airChange(o.report), airChange(texts[0].report));
    }
    // The heating block gives the flue used, the one entered.
    EXPECT_NE(texts[1].report.find("1. Fireplace                                   250.0"), std::string::npos);

    const std::vector<Outcome> french = run({house + fireplace(250, false)}, {}, "fr");
    ASSERT_EQ(french.size(), 1u);
    // Windows-1252: é is \xe9.
    EXPECT_EQ(afterExponent(french[0].report, "Exposant de d\xe9" "bit", "Hauteurs"),
              (std::vector<std::string>{"Part des conduits dans la fuite mesur\xe9" "e 165.3 %",
                                        "retenue pour le calcul 49.3 %"}));
}

TEST_F(TestedHouseFlues, WithoutABoundEachFlueIsNarrowedOnlyUntilItFitsAndTheReportNamesIt) {
    const std::string electric = std::string(kLethbridgeHouse) + kElectricHeat;
    const std::vector<Outcome> texts =
        run({electric + fireplace(100, false), electric + fireplace(150, false), electric + fireplace(250, true),
             electric + fireplace(250, false), std::string(kLethbridgeHouse) + kGasHeat + fireplace(150, false)});
    ASSERT_EQ(texts.size(), 5u);
    // An open fireplace fits up to 107.0 mm, a dampered one up to 210.7 mm.
    EXPECT_TRUE(narrowedFlues(texts[0].report).empty());
    EXPECT_EQ(narrowedFlues(texts[1].report), std::vector<std::string>{"1. Fireplace 150.0 107.0"});
    EXPECT_EQ(narrowedFlues(texts[2].report), std::vector<std::string>{"1. Fireplace 250.0 210.7"});
    // The heating block gives the flue used.
    EXPECT_NE(texts[1].report.find("1. Fireplace                                   107.0"), std::string::npos);
    // A flue narrowed never gives less air than one that fits, nor an open
    // fireplace less than the same one dampered.
    EXPECT_GE(airChange(texts[1].report), airChange(texts[0].report));
    EXPECT_GE(airChange(texts[3].report), airChange(texts[2].report));
    EXPECT_GE(texts[1].energy, texts[0].energy);

    // The fireplace comes first, and with the others it cannot fit.
    EXPECT_EQ(narrowedFlues(texts[4].report),
              (std::vector<std::string>{"1. Fireplace 150.0 closed", "Primary water heater 76.2 closed",
                                        "Space-heating appliance 152.4 107.0"}));
    EXPECT_NE(texts[4].report.find("  Flue diameter                          0.0 mm"), std::string::npos)
        << "the hot-water block gives the flue used";

    const std::vector<Outcome> french = run({std::string(kLethbridgeHouse) + kGasHeat + fireplace(150, false)}, {}, "fr");
    ASSERT_EQ(french.size(), 1u);
    EXPECT_EQ(narrowedFlues(french[0].report, "Conduits r\xe9tr\xe9" "cis selon la fuite mesur\xe9" "e, mm     Saisi   Utilis\xe9",
                            "Hauteurs"),
              (std::vector<std::string>{"1. Foyer 150.0 ferm\xe9", "Chauffe-eau primaire 76.2 ferm\xe9",
                                        "Appareil de chauffage 152.4 107.0"}));
}

}  // namespace
}  // namespace ovt
