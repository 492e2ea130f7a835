// The lines of a house report between two of its lines, as the tests of a
// block read them.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace ovt::testing {

// The lines after the one beginning with `heading` up to the one beginning
// with `end`, each with its blanks squeezed; empty lines and page headings
// left out.
inline std::vector<std::string> reportLines(const std::string& report, const std::string& heading,
                                            const std::string& end) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!inside) {
            inside = line.rfind(heading, 0) == 0;
            continue;
        }
        if (line.rfind(end, 0) == 0) break;
        if (line.find("     Page ") != std::string::npos) continue;
        std::istringstream words(line);
        std::string word, text;
        while (words >> word) text += (text.empty() ? "" : " ") + word;
        if (!text.empty()) lines.push_back(text);
    }
    return lines;
}

// The text after `label` on the first line of `report` holding it, its
// leading blanks dropped; "none" when no line holds it.
inline std::string lineValue(const std::string& report, const std::string& label) {
    const std::size_t at = report.find(label);
    if (at == std::string::npos) return "none";
    const std::size_t from = report.find_first_not_of(' ', at + label.size());
    if (from == std::string::npos) return {};
    return report.substr(from, report.find_first_of("\r\n", from) - from);
}

}  // namespace ovt::testing
