/*
 * Cuts a script into lines and each line into tokens in one forward pass, carrying only the
 * position and the line count from line to line. Quotes and escapes are resolved here, so a caller
 * tells a quoted text from a bare word by the token's flag alone. The first unclosed quote stops
 * the pass.
 */
#include "tools/resources/script_tokens.h"

namespace ovt::resources_tool {

// `problem` is written only on failure, so a caller that tests it has to pass it in empty.
std::vector<ScriptLine> splitScript(const std::string& text, std::string& problem) {
    std::vector<ScriptLine> lines;
    size_t pos = 0;
    int number = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + pos, end - pos);
        pos = end + 1;
        ++number;
        ScriptLine out{number, {}};
        size_t i = 0;
        while (i < line.size()) {
            const char c = line[i];
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
            } else if (c == '#') {
                break;
            } else if (c == '"') {
                Token token{"", true};
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    if (line[i] == '"') {
                        // Looked for before closing: "a""b" gives a"b, while "" alone gives an
                        // empty quoted token.
                        if (i + 1 < line.size() && line[i + 1] == '"') {
                            token.text += '"';
                            i += 2;
                            continue;
                        }
                        closed = true;
                        ++i;
                        break;
                    }
                    // Other escapes keep their backslash, so in \" the backslash stays and the
                    // quote still counts as a quote.
                    if (line[i] == '\\' && i + 1 < line.size()) {
                        const char escaped = line[i + 1];
                        if (escaped == 'n' || escaped == 't' || escaped == '\\') {
                            token.text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : '\\';
                            i += 2;
                            continue;
                        }
                    }
                    token.text += line[i++];
                }
                if (!closed) {
                    problem = std::to_string(number) + ": unclosed quote";
                    // Earlier lines are returned; this line's tokens are dropped.
                    return lines;
                }
                out.tokens.push_back(std::move(token));
            } else {
                const size_t start = i;
                // A quote also ends a bare word, so en:"Hi" gives two tokens without a space.
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                       line[i] != '"' && line[i] != '#')
                    ++i;
                out.tokens.push_back({std::string(line.substr(start, i - start)), false});
            }
        }
        if (!out.tokens.empty()) lines.push_back(std::move(out));
    }
    return lines;
}

}  // namespace ovt::resources_tool
