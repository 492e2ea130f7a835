// Insulation added on a foundation page, as a user adds it to a library
// house of Ottawa or Winnipeg, never raises the energy the house uses by
// more than 0.5 %: each choice is calculated with the foundation set that
// describes it, or the nearest set that credits no more than it has. A
// floor or a second side added to concrete walls insulated on both sides
// saves, and so does an upgrade that adds one; at a walkout, the whole
// slab insulated under saves beside exterior insulation to 0.6 m below
// grade about what it saves beside full-height insulation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/include/ovtcore.h"
#include "core/records/device.h"
#include "core/records/qem001.h"
#include "core/services/startup/core_state_fixture.h"
#include "host/run_host.h"
#include "host/savings_table.h"
#include "host/shipped_data.h"
#include "host/upgrade_case.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// A 1985 house of the standard library in the city QemOpt(36), without
// its footprint.
std::string libraryRecordHouse(int city, int storeyModel) {
    return "Library = \"LVSTD.SLB\"\nQemOpt(36) = " + std::to_string(city) + "\nQemOpt(2) = 1985\nQemOpt(3) = " +
           std::to_string(storeyModel) + "\nQemOpt(5) = 2\n";
}

// The same house, 12 x 9 m.
std::string libraryHouse(int city, int storeyModel) {
    return libraryRecordHouse(city, storeyModel) + "QemRel(1) = 12\nQemRel(2) = 9\n";
}

// A house and its foundation choices, each named; a pair (a, b) names a
// choice b that only adds insulation to a.
struct Group {
    std::string what;
    std::string house;
    std::vector<std::pair<std::string, std::string>> choices;
    std::vector<std::pair<std::string, std::string>> pairs;
};

// Slab coverage QemOpt(52) with the slab page's board of RSI 2.11
// (QemOpt(51) = 4), or of RSI 1.32 (6); the thermal break QemOpt(53) and
// the skirt QemOpt(68).
std::string slab(int coverage, int board = 4) {
    return "QemOpt(52) = " + std::to_string(coverage) + "\nQemOpt(51) = " + std::to_string(board) + "\n";
}
const char* const kThermalBreak = "QemOpt(53) = 1\n";
const char* const kSkirt = "QemOpt(68) = 1\n";

std::vector<Group> groups(int city) {
    std::vector<Group> out;
    // Concrete walls without insulation, insulated inside above grade (to
    // 0.6 m below grade) with RSI 1.70 batts, then given board of RSI 2.22
    // outside below grade; a two-storey house on a shallow basement given
    // the same board over its own interior insulation.
    out.push_back({"concrete walls, inside above grade then outside below grade",
                   libraryHouse(city, 1) + "QemOpt(7) = 1\nQemOpt(83) = 2\n",
                   {{"none", "QemOpt(21) = 1\n"},
                    {"inside", "QemOpt(21) = 4\nQemOpt(22) = 5\n"},
                    {"both", "QemOpt(21) = 4\nQemOpt(22) = 5\nQemOpt(73) = 4\nQemOpt(74) = 8\n"}},
                   {{"none", "inside"}, {"inside", "both"}}});
    out.push_back({"shallow basement given board below grade", libraryHouse(city, 3) + "QemOpt(7) = 2\n",
                   {{"own", ""}, {"board", "QemOpt(73) = 4\nQemOpt(74) = 8\n"}},
                   {{"own", "board"}}});
    // Slabs and crawl-space floors: a strip on top, with a thermal break or
    // a skirt, the whole floor on top.
    for (const auto& [what, type] : {std::pair{"slab", "QemOpt(7) = 10\n"}, {"closed crawl space", "QemOpt(7) = 9\n"}}) {
        out.push_back({what, libraryHouse(city, 1) + type,
                       {{"none", slab(1)},
                        {"strip 1.32", slab(2, 6)},
                        {"strip", slab(2)},
                        {"strip, break", slab(2) + kThermalBreak},
                        {"strip, skirt", slab(2) + kSkirt},
                        {"whole", slab(3)}},
                       {{"none", "strip 1.32"},
                        {"strip 1.32", "strip"},
                        {"strip", "strip, break"},
                        {"strip", "strip, skirt"},
                        {"strip", "whole"}}});
    }
    // Wood walls on a concrete floor insulated outside with RSI 2.11 board,
    // part height (to 0.6 m below grade) then full height, over each slab
    // insulation.
    {
        Group g{"wood walls outside", libraryHouse(city, 1) +
                                          "QemOpt(7) = 1\nQemOpt(83) = 2\nQemOpt(72) = 1\nQemOpt(69) = 2\n"
                                          "QemOpt(21) = 1\nQemOpt(74) = 5\n",
                {}, {}};
        for (const int E : {3, 2}) {
            for (int S = 1; S <= 5; ++S) {
                const std::string name = std::to_string(E) + "/" + std::to_string(S);
                g.choices.push_back({name, "QemOpt(73) = " + std::to_string(E) + "\n" + slab(S)});
                if (E == 2) g.pairs.push_back({"3/" + std::to_string(S), name});
            }
            const std::string e = std::to_string(E) + "/";
            for (const auto& [a, b] : {std::pair{1, 2}, {2, 3}, {1, 4}, {4, 5}}) {
                g.pairs.push_back({e + std::to_string(a), e + std::to_string(b)});
            }
        }
        out.push_back(g);
    }
    // Concrete walls with brick veneer insulated inside part height (to
    // 0.2 m above the floor) with RSI 1.70 batts, over each slab insulation
    // of RSI 1.32, then full height; wood walls insulated inside part height
    // then full height.
    {
        Group g{"inside part height", libraryHouse(city, 1) + "QemOpt(7) = 1\nQemCod(3) = \"1221301140\"\n", {}, {}};
        for (const int I : {3, 2}) {
            for (int S = 1; S <= 5; ++S) {
                g.choices.push_back({std::to_string(I) + "/" + std::to_string(S),
                                     "QemOpt(21) = " + std::to_string(I) + "\nQemOpt(22) = 5\n" + slab(S, 6)});
                if (I == 2) g.pairs.push_back({"3/" + std::to_string(S), "2/" + std::to_string(S)});
            }
        }
        for (const auto& [a, b] : {std::pair{1, 2}, {2, 3}, {1, 4}, {4, 5}}) {
            g.pairs.push_back({"3/" + std::to_string(a), "3/" + std::to_string(b)});
        }
        for (const auto& [what, floor] : {std::pair{"wood floor", "1"}, {"concrete floor", "2"}}) {
            const std::string walls = std::string("QemOpt(72) = 1\nQemOpt(69) = ") + floor + "\nQemOpt(22) = 5\n";
            g.choices.push_back({std::string(what) + " part", walls + "QemOpt(21) = 3\n"});
            g.choices.push_back({std::string(what) + " full", walls + "QemOpt(21) = 2\n"});
            g.pairs.push_back({std::string(what) + " part", std::string(what) + " full"});
        }
        out.push_back(g);
    }
    return out;
}

// The energy each "Total ... GJ" line of the host's output gives, in order.
std::vector<double> totals(const std::string& out) {
    std::vector<double> energies;
    for (std::size_t at = out.find("\nTotal "); at != std::string::npos; at = out.find("\nTotal ", at + 1)) {
        const std::size_t end = out.find('\n', at + 1);
        const std::string line = out.substr(at + 1, end - at - 1);
        if (line.find(" GJ") != std::string::npos) energies.push_back(std::strtod(line.c_str() + 5, nullptr));
    }
    return energies;
}

// Energies by group ("55 slab") and choice; groups by city.
using Energies = std::map<std::pair<std::string, std::string>, double>;
using CityGroups = std::vector<std::pair<int, Group>>;

std::string nameOf(int city, const Group& g) { return std::to_string(city) + " " + g.what; }

CityGroups inOttawaAndWinnipeg(std::vector<Group> (*groupsOf)(int city)) {
    CityGroups all;
    for (const int city : {55, 41}) {
        for (Group& g : groupsOf(city)) all.push_back({city, std::move(g)});
    }
    return all;
}

// The energy of each choice of each group, every house built and
// calculated in one host run.
void calculate(const CityGroups& all, Energies& energy) {
    testing::TemporaryFolder home;
    testing::TemporaryFolder files;
    testing::copyShippedData(home.path());
    std::vector<std::string> commands{"--home", home.path().string(), "--type", "2001"};
    std::vector<std::pair<std::string, std::string>> order;
    for (const auto& [city, g] : all) {
        for (const auto& [name, lines] : g.choices) {
            const std::string plan = files.write("h" + std::to_string(order.size()) + ".txt", g.house + lines).string();
            commands.insert(commands.end(), {"quick", plan, "build", "calc"});
            order.push_back({nameOf(city, g), name});
        }
    }
    const testing::HostRun run = testing::runHost(commands, files.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<double> energies = totals(run.out);
    ASSERT_EQ(energies.size(), order.size()) << run.out;
    for (std::size_t k = 0; k < order.size(); ++k) energy[order[k]] = energies[k];
}

// Each pair's second choice uses at most `factor` times the energy of its
// first.
void expectPairsWithin(const CityGroups& all, const Energies& energy, double factor) {
    for (const auto& [city, g] : all) {
        const std::string group = nameOf(city, g);
        for (const auto& [a, b] : g.pairs) {
            const double before = energy.at({group, a});
            const double after = energy.at({group, b});
            EXPECT_LE(after, before * factor) << group << ": " << a << " " << before << " GJ, " << b << " " << after
                                              << " GJ";
        }
    }
}

TEST(FoundationInsulationEnergy, AddedInsulationNeverRaisesTheEnergyByMoreThanHalfAPercent) {
    const CityGroups all = inOttawaAndWinnipeg(groups);
    Energies energy;
    ASSERT_NO_FATAL_FAILURE(calculate(all, energy));
    expectPairsWithin(all, energy, 1.005);
}

// Wall layers: inside RSI 1.70 batts with board of RSI 1.32 outside and
// under or on the slab, and RSI 2.10 batts with board of RSI 2.11.
struct Layers {
    const char* what;
    int inside, outside, floor;  // QemOpt(22), QemOpt(74), QemOpt(51)
};
constexpr Layers kLayers[] = {{"RSI 1.70 and 1.32", 5, 7, 6}, {"RSI 2.10 and 2.11", 6, 5, 4}};

// A choice of concrete walls and their floor: interior coverage I,
// exterior coverage E (1 none) and slab coverage S, as "I/E/S".
std::string concreteChoice(int I, int E, int S, const Layers& layers) {
    return "QemOpt(21) = " + std::to_string(I) + "\nQemOpt(22) = " + std::to_string(layers.inside) +
           "\nQemOpt(73) = " + std::to_string(E) + "\nQemOpt(74) = " + std::to_string(layers.outside) + "\n" +
           slab(S, layers.floor);
}

// A one-storey house over a shallow basement whose concrete walls are
// insulated on both sides: each floor insulation the basement page offers
// them, then each such wall and floor as one side over the floor, given the
// other side. The sets of both sides over the floor depend on the cladding
// only where the outside is insulated below grade: those walls again with
// brick veneer.
std::vector<Group> bothSides(int city) {
    struct Walls {
        int I, E;
        std::vector<int> slabs;  // the coverages the page offers
    };
    const std::vector<Walls> both = {
        {2, 2, {1, 3, 5}}, {2, 3, {1, 2, 3, 4, 5}}, {2, 4, {1, 3}}, {3, 2, {1, 3}}, {3, 4, {1, 3}}};
    // Slab coverages the page offers walls insulated on one side: every
    // one but strips beside exterior insulation below grade.
    const auto offeredOneSide = [](int E, int S) { return E != 4 || S == 1 || S == 3 || S == 5; };
    std::vector<Group> out;
    for (const Layers& layers : kLayers) {
        for (const bool brick : {false, true}) {
            Group g{std::string(layers.what) + (brick ? " brick" : ""),
                    libraryHouse(city, 1) + "QemOpt(7) = 2\n" + (brick ? "QemCod(3) = \"1221301140\"\n" : ""),
                    {}, {}};
            std::set<std::string> named;
            const auto choice = [&](int I, int E, int S) {
                const std::string name = std::to_string(I) + "/" + std::to_string(E) + "/" + std::to_string(S);
                if (named.insert(name).second) g.choices.push_back({name, concreteChoice(I, E, S, layers)});
                return name;
            };
            for (const Walls& w : both) {
                if (brick && w.E != 4) continue;
                for (const int S : w.slabs) {
                    const std::string walls = choice(w.I, w.E, S);
                    if (S == 1) continue;
                    g.pairs.push_back({choice(w.I, w.E, 1), walls});
                    g.pairs.push_back({choice(w.I, 1, S), walls});
                    if (offeredOneSide(w.E, S)) g.pairs.push_back({choice(1, w.E, S), walls});
                }
            }
            out.push_back(std::move(g));
        }
    }
    return out;
}

TEST(FoundationInsulationEnergy, AFloorOrASecondSideAddedToWallsInsulatedOnBothSidesAddsNoHeatLoss) {
    const CityGroups all = inOttawaAndWinnipeg(bothSides);
    Energies energy;
    ASSERT_NO_FATAL_FAILURE(calculate(all, energy));
    expectPairsWithin(all, energy, 1.0005);
}

// Front walkouts: the one Main Selectors gives a new house, 18 x 12 m,
// with or without brick veneer, and one given its plan as the walkout
// dialog takes it, 12 x 9 m, with more of its walls below grade (a
// walkout's plan is its own, not the footprint's sides).
constexpr std::pair<const char*, const char*> kWalkouts[] = {
    {"", ""},
    {" brick", "QemCod(3) = \"1221301140\"\n"},
    {" planned", "QemOpt(81) = 1\nQemOpt(82) = 1\nQemRel(230) = 12\nQemRel(231) = 9\nQemRel(232) = 4\nQemRel(233) = 3\n"
                 "QemRel(234) = 2.6\nQemRel(235) = 2.0\nQemRel(236) = 0.9\nQemRel(237) = 0.9\nQemRel(238) = 2.0\n"},
};

// A one-storey house over each front walkout, its concrete walls insulated
// outside to 0.6 m below grade (part height) or full height, as "E/S",
// over the slab uninsulated, a strip under it or the whole slab under it.
std::vector<Group> walkouts(int city) {
    std::vector<Group> out;
    for (const Layers& layers : kLayers) {
        for (const auto& [walkout, lines] : kWalkouts) {
            Group g{std::string(layers.what) + walkout, libraryRecordHouse(city, 1) + "QemOpt(7) = 3\n" + lines,
                    {}, {}};
            for (const int E : {3, 2}) {
                for (const int S : {1, 4, 5}) {
                    g.choices.push_back({std::to_string(E) + "/" + std::to_string(S), concreteChoice(1, E, S, layers)});
                }
            }
            out.push_back(std::move(g));
        }
    }
    return out;
}

// At a walkout the walls insulated outside to 0.6 m below grade are
// insulated nearly as far down as full-height ones: the whole slab under
// saves beside them, within 1 % of the house of what it saves beside
// full-height walls, and made full height over a slab insulated under they
// may use up to 1 % more, as the correlation gives them.
TEST(FoundationInsulationEnergy, AWalkoutsSlabInsulatedUnderSavesBesidePartHeightWallsAsBesideFullHeightOnes) {
    const CityGroups all = inOttawaAndWinnipeg(walkouts);
    Energies energy;
    ASSERT_NO_FATAL_FAILURE(calculate(all, energy));
    for (const auto& [city, g] : all) {
        const std::string group = nameOf(city, g);
        const auto at = [&](const char* choice) { return energy.at({group, choice}); };
        const double besidePart = 1 - at("3/5") / at("3/1");
        const double besideFull = 1 - at("2/5") / at("2/1");
        EXPECT_GT(besidePart, 0.0) << group << ": " << at("3/1") << " GJ, the whole slab under " << at("3/5");
        EXPECT_NEAR(besidePart, besideFull, 0.01) << group << ", the whole slab under saves";
        EXPECT_LE(at("2/4"), at("3/4") * 1.01) << group << ", a strip under";
        EXPECT_LE(at("2/5"), at("3/5") * 1.01) << group << ", the whole slab under";
    }
}

// Two houses given, on Energy Upgrade, board outside below grade
// over walls insulated inside full height and a slab insulated on top
// (Halifax, a shallow basement), or a strip under the slab of walls
// insulated inside and outside (Prince George): the savings calculator
// shows the upgrade saving energy and money.
class FoundationUpgrade : public testing::CoreStateTest {
protected:
    FoundationUpgrade() { testing::copyShippedData(home.path()); }

    testing::HostRun host(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {"--home", homeFolder(), "--type", "2001"});
        return testing::runHost(arguments, files.path());
    }

    testing::TemporaryFolder files;
};

TEST_F(FoundationUpgrade, InsulationAddedToABasementSaves) {
    struct Upgrade {
        const char* what;
        std::string house;
        const char* electricity;
        const char* gas;
        void (*upgrade)();
    };
    const Upgrade upgrades[] = {
        {"halifax", libraryHouse(99, 1) + "QemOpt(7) = 2\n" + concreteChoice(2, 1, 3, kLayers[0]), "NS-EL23",
         "NS-NG23",
         [] {
             QEM001.QemOpt(73) = 4;
             QEM001.QemOpt(74) = 7;
         }},
        {"princegeorge",
         libraryHouse(11, 1) + "QemOpt(7) = 1\n" + concreteChoice(2, 3, 1, kLayers[1]), "BC-EL23", "BC-NG23",
         [] {
             QEM001.QemOpt(52) = 4;
             QEM001.QemOpt(51) = 4;
         }},
    };
    std::vector<std::string> made;
    for (const Upgrade& u : upgrades) {
        made.insert(made.end(), {"quick", files.write(std::string(u.what) + ".txt", u.house).string(), "build",
                                 "rates", u.electricity, u.gas, "0", "0", "0", "save",
                                 (files.path() / (std::string(u.what) + ".hdf")).string()});
    }
    const testing::HostRun saved = host(made);
    ASSERT_EQ(saved.status, 0) << saved.err;

    ASSERT_TRUE(startCore(kInteractiveProgram));
    std::vector<std::string> savings;
    for (const Upgrade& u : upgrades) {
        const std::filesystem::path upgraded = files.path() / (std::string(u.what) + "-upgraded.hdf");
        testing::saveWithUpgrade(files.path() / (std::string(u.what) + ".hdf"), upgraded, u.upgrade);
        savings.insert(savings.end(), {"open", upgraded.string(), "savings"});
    }
    const testing::HostRun run = host(savings);
    ASSERT_EQ(run.status, 0) << run.err;
    std::size_t at = 0;
    for (const Upgrade& u : upgrades) {
        at = run.out.find("Row  Case", at);
        ASSERT_NE(at, std::string::npos) << run.out;
        const std::string table = testing::savingsTable(run.out.substr(at, run.out.find("Opened", at) - at));
        const std::vector<std::string> all = testing::savingsRow(table, "all measures");
        ASSERT_FALSE(all.empty()) << table;
        EXPECT_GT(std::stod(all[2]), 0.0) << u.what << "\n" << table;
        EXPECT_GT(std::stod(all[3]), 0.0) << u.what << "\n" << table;
        ++at;
    }
}

}  // namespace
}  // namespace ovt
