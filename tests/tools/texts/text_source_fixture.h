// Numbered texts written as a test's own small source, in the grammar of
// data/texts/messages/*.txt.
#pragma once

#include <string>
#include <vector>

#include "tools/texts/text_sources.h"

namespace ovt::testing {

struct ParsedSource {
    std::vector<texts_tool::TextEntry> entries;
    std::vector<std::string> problems;
};

inline ParsedSource parseSource(const std::string& text) {
    ParsedSource parsed;
    const auto lines = texts_tool::splitSourceLines("test.txt", text, parsed.problems);
    parsed.entries = texts_tool::parseTextEntries(lines, parsed.problems);
    return parsed;
}

}  // namespace ovt::testing
