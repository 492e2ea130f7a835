// The core's fuel names of the results tables' fuel columns (list 171 of its
// texts), read from the text source, so the report program's strings can
// be held against what the core writes.
#pragma once

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace ovt::testing {

// The quoted items of list 171 on its "en:" or "fr:" line, in whichever
// message file defines it.
inline std::vector<std::string> coreFuelNames(const std::string& language) {
    const auto folder = std::filesystem::path(OVT_SOURCE_DIR) / "data/texts/messages";
    std::string line;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(file.path());
        while (std::getline(in, line) && line != "list 171") {}
        if (!in) continue;
        while (std::getline(in, line) && line.find(language + ":") == std::string::npos) {}
        break;
    }
    std::vector<std::string> names;
    const std::regex quoted("\"([^\"]*)\"");
    for (std::sregex_iterator it(line.begin(), line.end(), quoted), end; it != end; ++it) names.push_back((*it)[1]);
    return names;
}

}  // namespace ovt::testing
