// Insulation added on a foundation page, as a user adds it to a library
// house of Ottawa or Winnipeg, never raises the energy the house uses by
// more than 0.5 %: each choice is calculated with the foundation set that
// describes it, or the nearest set that credits no more than it has.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// A 1985 house of the standard library, 12 x 9 m, in the city QemOpt(36).
std::string libraryHouse(int city, int storeyModel) {
    return "Library = \"LVSTD.SLB\"\nQemOpt(36) = " + std::to_string(city) + "\nQemOpt(2) = 1985\nQemOpt(3) = " +
           std::to_string(storeyModel) + "\nQemOpt(5) = 2\nQemRel(1) = 12\nQemRel(2) = 9\n";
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

TEST(FoundationInsulationEnergy, AddedInsulationNeverRaisesTheEnergyByMoreThanHalfAPercent) {
    testing::TemporaryFolder home;
    testing::TemporaryFolder files;
    testing::copyShippedData(home.path());
    std::vector<std::string> commands{"--home", home.path().string(), "--type", "2001"};
    struct Calculated {
        std::string group, choice;
    };
    std::vector<Calculated> order;
    std::vector<std::pair<int, Group>> all;
    for (const int city : {55, 41}) {  // Ottawa, Winnipeg
        for (const Group& g : groups(city)) {
            all.push_back({city, g});
            for (const auto& [name, lines] : g.choices) {
                const std::string plan =
                    files.write("h" + std::to_string(order.size()) + ".txt", g.house + lines).string();
                commands.insert(commands.end(), {"quick", plan, "build", "calc"});
                order.push_back({std::to_string(city) + " " + g.what, name});
            }
        }
    }
    const testing::HostRun run = testing::runHost(commands, files.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<double> energies = totals(run.out);
    ASSERT_EQ(energies.size(), order.size()) << run.out;
    std::map<std::pair<std::string, std::string>, double> energy;
    for (std::size_t k = 0; k < order.size(); ++k) energy[{order[k].group, order[k].choice}] = energies[k];
    for (const auto& [city, g] : all) {
        const std::string group = std::to_string(city) + " " + g.what;
        for (const auto& [a, b] : g.pairs) {
            const double before = energy.at({group, a});
            const double after = energy.at({group, b});
            EXPECT_LE(after, before * 1.005) << group << ": " << a << " " << before << " GJ, " << b << " " << after
                                             << " GJ";
        }
    }
}

}  // namespace
}  // namespace ovt
