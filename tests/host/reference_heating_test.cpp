// The reference house of the energy-code comparison and of the rating heats
// with the code's minimum equipment of the design's fuel and kind, whatever
// the design's burner, as a user finds running every heating type of the
// Mechanicals page on one house. Before, the reference kept the design's
// equipment type (a pilot furnace kept its pilot and chimney flue at the
// condensing minimum of 95 %), so its energy moved with the burner (gas
// 75,337.5 MJ for a pilot furnace, 62,901.3 for an induced-draft one), and
// a gas or propane fuel-fired heat pump was given the furnaces' 90 as its
// COP (24,407.9 MJ, and "does NOT comply" for a house that passes).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"
#include "support/heating_entries.h"

namespace ovt {
namespace {

using testing::HeatingEntry;

// A Kamloops 2020 house of the standard library made to meet every
// requirement of the code in every zone.
constexpr const char* kHouse =
    "Library = \"LVSTD.SLB\"\nQemOpt(2) = 2020\nQemOpt(7) = 1\nQemOpt(36) = 7\nQemOpt(23) = 7\n"
    "QemOpt(16) = 15\nQemOpt(17) = 4\nQemOpt(18) = 10\nQemCod(17) = \"1800300000\"\n"
    "QemCod(18) = \"1800300000\"\nQemOpt(21) = 1\nQemOpt(73) = 2\nQemOpt(74) = 8\n";

// The energies of one house: the energy-code comparison's, then the rating's.
struct Energies {
    double codeReference = 0, codeDesign = 0, ratingReference = 0, ratingDesign = 0;
};

// The figures the runs printed after `label` ("EnergyReference 57420.1 MJ"),
// in order.
std::vector<double> figures(const std::string& out, const std::string& label) {
    std::vector<double> found;
    for (std::size_t at = out.find("\n" + label + " "); at != std::string::npos;
         at = out.find("\n" + label + " ", at + 1)) {
        found.push_back(std::stod(out.substr(at + label.size() + 2)));
    }
    return found;
}

class ReferenceHeating : public ::testing::Test {
protected:
    ReferenceHeating() { testing::copyShippedData(home.path()); }

    // Each house compared with the code at its code city and rated, in one
    // run of the host.
    std::vector<Energies> compareAndRate(const std::vector<std::string>& houses) {
        std::vector<std::string> commands{"--home", home.path().string()};
        for (std::size_t k = 0; k < houses.size(); ++k) {
            const std::string file = files.write("h" + std::to_string(k) + ".txt", houses[k]).string();
            commands.insert(commands.end(), {"quick", file, "build", "code-mode", "energy-code", "house-mode", "rate"});
        }
        const testing::HostRun run = testing::runHost(commands, outputs.path());
        EXPECT_EQ(run.status, 0) << run.err;
        const std::vector<double> references = figures(run.out, "EnergyReference");
        const std::vector<double> designs = figures(run.out, "EnergyDesign");
        std::vector<Energies> energies(houses.size());
        if (references.size() != 2 * houses.size() || designs.size() != 2 * houses.size()) {
            ADD_FAILURE() << run.out;
            return energies;
        }
        for (std::size_t k = 0; k < houses.size(); ++k) {
            energies[k] = {references[2 * k], designs[2 * k], references[2 * k + 1], designs[2 * k + 1]};
        }
        return energies;
    }

    testing::TemporaryFolder home, files, outputs;
};

std::string heated(int fuel, int entry, const std::string& more = "") {
    return std::string(kHouse) + "QemOpt(10) = " + std::to_string(fuel) + "\nQemOpt(11) = " + std::to_string(entry) +
           "\n" + more;
}

bool fuelFiredHeatPump(const HeatingEntry& e) { return e.fuel != 3 && (e.entry == 11 || e.entry == 12); }

// The kind of an entry's reference: the fuel-fired heat pump 0, furnace 1,
// boiler 2, as its name says. Oil's space heater (12), listed as the boiler
// of the combination system's pair, is built as that system and referenced
// as it is, as a furnace.
int referenceKind(const HeatingEntry& e) {
    if (fuelFiredHeatPump(e)) return 0;
    if (e.fuel == 3 && e.entry >= 11) return 1;
    return 2 - e.entry % 2;
}

TEST_F(ReferenceHeating, EveryBurnerOfAFuelAndKindHasOneReference) {
    const std::vector<HeatingEntry> entries = testing::firedHeatingEntries();
    std::vector<std::string> houses;
    for (const HeatingEntry& e : entries) houses.push_back(heated(e.fuel, e.entry));
    const std::vector<Energies> energies = compareAndRate(houses);

    // The references of each fuel and kind, and the first house of each.
    std::map<std::pair<int, int>, std::size_t> first;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const HeatingEntry& e = entries[k];
        const auto [at, added] = first.insert({{e.fuel, referenceKind(e)}, k});
        if (added) continue;
        SCOPED_TRACE(std::string(e.name) + " of fuel " + std::to_string(e.fuel) + " beside " + entries[at->second].name);
        EXPECT_EQ(energies[k].codeReference, energies[at->second].codeReference);
        EXPECT_EQ(energies[k].ratingReference, energies[at->second].ratingReference);
    }
    for (const int fuel : {2, 3, 4}) {
        SCOPED_TRACE(fuel);
        // The code's furnaces are held to more than its boilers (95 and
        // 90 % with gas and propane, 85 and 84 % with oil).
        const Energies& furnace = energies[first.at({fuel, 1})];
        const Energies& boiler = energies[first.at({fuel, 2})];
        EXPECT_LT(furnace.codeReference, boiler.codeReference);
        EXPECT_LT(furnace.ratingReference, boiler.ratingReference);
    }
    // The designs themselves differ with their burner: the pilot furnace
    // uses more than the condensing one.
    EXPECT_GT(energies[0].codeDesign, energies[8].codeDesign) << entries[0].name << ", " << entries[8].name;
    EXPECT_GT(energies[0].ratingDesign, energies[8].ratingDesign);
}

// A fuel-fired heat pump's reference is the same heat pump at the
// generator's COP 1.95: whatever the design's COP, and, the house's
// envelope being better than the reference's, above the design's at 1.95.
TEST_F(ReferenceHeating, AFuelFiredHeatPumpIsReferencedAtItsUsualCop) {
    const std::vector<Energies> energies = compareAndRate(
        {heated(2, 11, "QemRel(11) = 1.95\n"), heated(2, 11, "QemRel(11) = 3.0\n"), heated(4, 12, "QemRel(11) = 1.95\n")});
    const Energies& usual = energies[0];
    const Energies& better = energies[1];
    EXPECT_EQ(better.codeReference, usual.codeReference);
    EXPECT_EQ(better.ratingReference, usual.ratingReference);
    EXPECT_LT(better.codeDesign, usual.codeDesign);
    EXPECT_GT(usual.codeReference, usual.codeDesign);
    EXPECT_GT(usual.ratingReference, usual.ratingDesign);
    EXPECT_EQ(energies[2].codeReference, usual.codeReference) << "propane's, weighted as gas";
}

}  // namespace
}  // namespace ovt
