// Lines of a resource script split into tokens: bare words and quoted texts
// (two double quotes inside a quoted text stand for one; \n, \t and \\ stand
// for a line break, a tab and a backslash; `#` outside quotes starts a comment).
#pragma once

#include <string>
#include <vector>

namespace ovt::resources_tool {

struct Token {
    std::string text;
    bool quoted = false;
};

struct ScriptLine {
    int number = 0;  // 1-based line number in its script
    std::vector<Token> tokens;
};

// The lines that carry tokens; an unclosed quote is reported in `problem`
// ("LINE: unclosed quote") and ends the split.
std::vector<ScriptLine> splitScript(const std::string& text, std::string& problem);

}  // namespace ovt::resources_tool
