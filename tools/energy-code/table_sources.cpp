/*
 * Reads the CSV sources into one TableSources and collects broken rules as messages instead of
 * stopping at the first. Each reader takes its rows from readRows, checks a row's shape before
 * storing it, and reports a refused row. Those that fill the tables then look for what is still
 * absent after the last row. They share only the result and the problem list, both filled by
 * reference. The foundation sets alone depend on another source, since their names must occur
 * among the configuration names.
 */
#include "tools/energy-code/table_sources.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <utility>

namespace ovt::energy_code_tool {

namespace {

// The fields of one line; a field in double quotes may hold commas.
std::vector<std::string> splitCsv(const std::string& line) {
    // Starting with one empty field gives a row at least one, so the readers can put row[0] in a
    // message before the row's size is known to be right. The quotes themselves are dropped.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// The data rows of a file (comments and the header left out); the header
// must begin with `header`.
std::vector<std::vector<std::string>> readRows(const std::filesystem::path& file,
                                               const std::string& header,
                                               std::vector<std::string>& problems) {
    std::ifstream in(file);
    if (!in) {
        problems.push_back(file.string() + ": cannot be read");
        return {};
    }
    std::vector<std::vector<std::string>> rows;
    std::string line;
    bool seenHeader = false;
    while (std::getline(in, line)) {
        // A carriage return left by a CRLF line would stick to the last field, and a zone there
        // would not be found.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        // The first line that is neither empty nor a comment is taken as the header even when it
        // is wrong, so the rows below are still checked in the same run.
        if (!seenHeader) {
            seenHeader = true;
            if (line.rfind(header, 0) != 0) problems.push_back(file.string() + ": the header is not " + header);
            continue;
        }
        rows.push_back(splitCsv(line));
    }
    return rows;
}

// Leaves value untouched on failure. The empty text needs its own test: strtod converts nothing,
// but end then already points at the terminator, so the text would pass as 0.
bool number(const std::string& text, float& value) {
    char* end = nullptr;
    const double d = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(d) || d < 0) return false;
    value = float(d);
    return true;
}

int zoneIndex(const std::string& zone) {
    const auto it = std::find(kZones.begin(), kZones.end(), zone);
    return it == kZones.end() ? -1 : int(it - kZones.begin());
}

void readCities(const std::filesystem::path& file, TableSources& s, std::vector<std::string>& problems) {
    for (const auto& row : readRows(file, "code_city,station,zone", problems)) {
        const int zone = row.size() == 3 ? zoneIndex(row[2]) : -1;
        // Only the zone is stored and its position stands for the code, so a code must be one more
        // than the cities stored so far. A refused row does not advance that count: if row 5 is
        // refused, row 6 meets an expected 5 and is reported too.
        if (zone < 0 || std::atoi(row[0].c_str()) != int(s.cityZone.size()) + 1) {
            problems.push_back(file.string() + ": code city " + row[0] + " is not in order with a zone 4..8");
            continue;
        }
        s.cityZone.push_back(zone);
    }
    if (int(s.cityZone.size()) != kCities) {
        problems.push_back(file.string() + ": " + std::to_string(s.cityZone.size()) + " code cities, not 34");
    }
    for (int z = 0; z < int(kZones.size()); ++z) {
        if (std::count(s.cityZone.begin(), s.cityZone.end(), z) == 0) {
            problems.push_back(file.string() + ": zone " + kZones[std::size_t(z)] + " has no code city");
        }
    }
}

void readRequirements(const std::filesystem::path& file, TableSources& s,
                      std::vector<std::string>& problems) {
    for (const auto& row : readRows(file, "requirement,zone4,", problems)) {
        ZoneValues values{};
        // Nine fields are the name, six zone values, source and status; a row is stored only when
        // complete.
        bool ok = row.size() == 9;
        for (std::size_t z = 0; ok && z < values.size(); ++z) ok = number(row[z + 1], values[z]);
        if (!ok) {
            problems.push_back(file.string() + ": " + row[0] + " needs six numbers, a source and a status");
            continue;
        }
        s.requirements[row[0]] = values;
    }
    // Rows are stored under whatever name they carry, so a misspelt name shows up here as the
    // expected one missing.
    for (const char* name : {"attic_ceiling", "cathedral_ceiling", "wall", "floor_over_unheated_space",
                             "foundation_wall", "heated_floor", "unheated_floor_above_frost_line",
                             "unheated_floor_below_frost_line", "window_maximum_u"}) {
        if (!s.requirements.contains(name)) problems.push_back(file.string() + ": no row " + name);
    }
}

// The kinds a row of the efficiencies gives: its furnace's, its boiler's, or
// both ("any", a slot whose values do not depend on the kind).
std::vector<std::size_t> kindsOfRow(const std::string& kind) {
    if (kind == "furnace") return {0};
    if (kind == "boiler") return {1};
    if (kind == "any") return {0, 1};
    return {};
}

void readEfficiencies(const std::filesystem::path& file, TableSources& s,
                      std::vector<std::string>& problems) {
    std::set<std::pair<int, std::size_t>> given;
    for (const auto& row : readRows(file, "slot,fuel,kind,type1,", problems)) {
        const int slot = std::atoi(row[0].c_str());
        const std::vector<std::size_t> kinds = row.size() == 10 ? kindsOfRow(row[2]) : std::vector<std::size_t>{};
        std::array<float, 6> values{};
        bool ok = !kinds.empty() && slot >= 1 && slot <= 5;
        // Unlike a requirement, an efficiency of 0 is refused.
        for (std::size_t t = 0; ok && t < values.size(); ++t) ok = number(row[t + 3], values[t]) && values[t] > 0;
        if (!ok) {
            problems.push_back(file.string() + ": slot " + row[0] +
                               " needs a kind (furnace, boiler or any), six positive values and a source");
            continue;
        }
        // An "any" row fills both kinds and counts as two pairs, so five such rows or ten
        // single-kind rows reach the ten pairs asked for below. A repeat overwrites the values but
        // is reported.
        for (const std::size_t kind : kinds) {
            s.efficiency[kind][std::size_t(slot - 1)] = values;
            if (!given.insert({slot, kind}).second) {
                problems.push_back(file.string() + ": slot " + row[0] + " gives a kind twice");
            }
        }
    }
    if (given.size() != 10) {
        problems.push_back(file.string() + ": the furnace and boiler values of the five fuel slots are not all given");
    }
}

std::set<std::string> configurationNames(const std::filesystem::path& file,
                                         std::vector<std::string>& problems) {
    std::set<std::string> names;
    for (const auto& row : readRows(file, "number,name,", problems)) {
        if (row.size() > 1) names.insert(row[1]);
    }
    return names;
}

void readFoundations(const std::filesystem::path& file, const std::set<std::string>& known,
                     TableSources& s, std::vector<std::string>& problems) {
    for (const auto& row : readRows(file, "case,floor,name", problems)) {
        const int nameCase = row.empty() ? 0 : std::atoi(row[0].c_str());
        if (row.size() != 4 || nameCase < 1 || nameCase > 3 ||
            (row[1] != "radiant" && row[1] != "unheated")) {
            problems.push_back(file.string() + ": a row needs a case 1..3, radiant or unheated, a name and why");
            continue;
        }
        // A refused name is still stored, so the closing check does not report its place again as
        // empty. The length limit matches the 8-character texts of the table file.
        if (!known.contains(row[2]) || row[2].size() > 8) {
            problems.push_back(file.string() + ": " + row[2] + " is not a set of the parameter file");
        }
        s.foundationSet[std::size_t(nameCase - 1)][row[1] == "radiant" ? 0 : 1] = row[2];
    }
    for (const auto& names : s.foundationSet) {
        for (const std::string& name : names) {
            if (name.empty()) problems.push_back(file.string() + ": a case or floor has no set");
        }
    }
}

}  // namespace

// Returns what was read even after problems, so the result is complete only if this call added
// none. The configuration names are read before readFoundations starts, as it checks against them.
TableSources readTableSources(const SourceFiles& files, std::vector<std::string>& problems) {
    TableSources s;
    readCities(files.cities, s, problems);
    readRequirements(files.requirements, s, problems);
    readEfficiencies(files.efficiencies, s, problems);
    readFoundations(files.foundations, configurationNames(files.configurations, problems), s, problems);
    return s;
}

}  // namespace ovt::energy_code_tool
