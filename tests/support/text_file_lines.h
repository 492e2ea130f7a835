// The lines of a text file as the core writes them, each ended by CR LF.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace ovt::testing {

// The lines without their ends; a text that does not end with a line end
// fails the test that asked.
inline std::vector<std::string> crlfLines(std::string_view text, std::string_view name) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string_view::npos;
         start = end + 2) {
        lines.emplace_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << name << " does not end with a line end";
    return lines;
}

}  // namespace ovt::testing
