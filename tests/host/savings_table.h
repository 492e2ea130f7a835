// What `ovthost ... savings` printed: its table and the figures of a row.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace ovt::testing {

// The savings table of a run: its lines from the heading on.
inline std::string savingsTable(const std::string& out) {
    const std::size_t heading = out.find("Row  Case");
    return heading == std::string::npos ? std::string() : out.substr(heading);
}

// A savings row's figures after its case's name: energy, cost, energy
// saved, cost saved, upgrade cost, payback, rating (the columns' texts);
// none when the table has no row of that case.
inline std::vector<std::string> savingsRow(const std::string& table, const std::string& name) {
    const std::size_t at = table.find("  " + name + "  ");
    if (at == std::string::npos) return {};
    std::istringstream row(table.substr(at + name.size() + 2, table.find('\n', at) - at - name.size() - 2));
    std::vector<std::string> figures(7);
    for (std::string& figure : figures) row >> figure;
    return figures;
}

}  // namespace ovt::testing
