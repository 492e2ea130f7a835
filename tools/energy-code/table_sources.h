// The readable sources of the energy-code tables (data/energy-code): the code
// cities with their climate zones, the prescriptive requirements by zone, the
// reference heating efficiencies and the foundation configuration sets of the
// reference houses, with the parameter file's set names they must use.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ovt::energy_code_tool {

inline constexpr std::array<const char*, 6> kZones = {"4", "5", "6", "7A", "7B", "8"};
inline constexpr int kCities = 34;

using ZoneValues = std::array<float, kZones.size()>;

struct TableSources {
    std::vector<int> cityZone;                       // code city 1..34 -> zone index 0..5
    std::map<std::string, ZoneValues> requirements;  // by requirement name
    // Reference heating values by kind (0 furnace, 1 boiler), fuel slot 1..5
    // and system type 1..6: [kind][slot - 1][type - 1].
    std::array<std::array<std::array<float, 6>, 5>, 2> efficiency{};
    // Set name by (name case 1..3, radiant floor): [case - 1][radiant ? 0 : 1].
    std::array<std::array<std::string, 2>, 3> foundationSet;
};

struct SourceFiles {
    std::filesystem::path cities, requirements, efficiencies, foundations, configurations;
};

// Reads and checks the sources; what cannot be read or breaks a rule goes to
// `problems`: a zone other than the six, a city list that is not 34 cities
// in order, a zone without a city, a requirement row missing or not a
// number, a fuel slot without its furnace's or boiler's values, a set name
// the parameter file lacks.
TableSources readTableSources(const SourceFiles& files, std::vector<std::string>& problems);

}  // namespace ovt::energy_code_tool
