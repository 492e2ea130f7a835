// Lines of the readable text sources (UTF-8): comments and blank lines
// dropped, each remaining line split into its words and its quoted values.
//
// A quoted value runs from a double quote to the next one; inside it two
// double quotes stand for one. Values are converted to Windows-1252, the code
// page of the text files, as they are read.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ovt::texts_tool {

// Where a line or a problem comes from.
struct SourcePlace {
    std::string file;
    int line = 0;
};

std::string describe(const SourcePlace& place);

struct SourceLine {
    SourcePlace place;
    std::vector<std::string> words;   // the unquoted words, in order
    std::vector<std::string> values;  // the quoted values, 1252 bytes, in order
};

// The lines of `file` that carry anything. Malformed lines (an unclosed
// quote, a character that Windows-1252 lacks) are reported in `problems`
// and left out.
std::vector<SourceLine> readSourceLines(const std::filesystem::path& file,
                                        std::vector<std::string>& problems);

// The same for text already in memory, `name` standing for the file.
std::vector<SourceLine> splitSourceLines(const std::string& name, const std::string& utf8,
                                         std::vector<std::string>& problems);

}  // namespace ovt::texts_tool
