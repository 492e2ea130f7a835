// The wizard signs its house with the date and time it was made: two houses
// made a second apart differ there and nowhere else. Tests that compare the
// saved bytes of two such houses mask the stamp.
#pragma once

#include <cstddef>
#include <regex>
#include <string>

namespace ovt::testing {

inline std::string withoutTheWizardsStamp(const std::string& bytes) {
    static const std::regex signature("Wizard [0-9.]+ +([A-Za-z]{3} [ 0-9][0-9]/[0-9]{2} +[0-9]{2}:[0-9]{2}:[0-9]{2})");
    std::string masked = bytes;
    for (std::sregex_iterator found(bytes.begin(), bytes.end(), signature), end; found != end; ++found)
        masked.replace(static_cast<std::size_t>(found->position(1)), static_cast<std::size_t>(found->length(1)),
                       static_cast<std::size_t>(found->length(1)), '#');
    return masked;
}

}  // namespace ovt::testing
