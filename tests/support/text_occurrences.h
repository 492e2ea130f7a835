// How often a part occurs in a text (overlapping occurrences counted), for
// tests that check a message is given once.
#pragma once

#include <cstddef>
#include <string_view>

namespace ovt::testing {

inline std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace ovt::testing
