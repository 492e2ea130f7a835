/*
 * Splits UTF-8 text into lines of unquoted words and quoted values, and keeps the file name and
 * line number with each. Reading a file loads it whole and hands it to the in-memory splitter, so
 * both routes follow the same rules. A line that cannot be split is reported and dropped, and the
 * rest are still read.
 */
#include "tools/texts/source_lines.h"

#include <fstream>
#include <sstream>

#include "platform/cp1252.h"

namespace ovt::texts_tool {

namespace {

// Counting the carriage return as blank lets files with Windows line ends split like the others.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits one line; false (with `why`) when it cannot be read.
bool splitLine(const std::string& text, SourceLine& line, std::string& why) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (isBlank(text[at])) {
            ++at;
        } else if (text[at] == '#') {
            // This test is made only where a word or value could begin, so a # inside quotes or in
            // the middle of a word, as in a#b, is kept.
            break;
        } else if (text[at] == '"') {
            std::string utf8;
            bool closed = false;
            for (++at; at < text.size(); ++at) {
                if (text[at] != '"') {
                    utf8 += text[at];
                } else if (at + 1 < text.size() && text[at + 1] == '"') {
                    // The second quote is skipped here, so "a""b" gives the single value a"b.
                    utf8 += '"';
                    ++at;
                } else {
                    closed = true;
                    ++at;
                    break;
                }
            }
            if (!closed) {
                why = "a quoted text has no closing quote";
                return false;
            }
            platform::Cp1252Text bytes = platform::utf8ToCp1252(utf8);
            if (bytes.unmapped != 0) {
                why = "\"" + utf8 + "\" has characters that Windows-1252 cannot hold";
                return false;
            }
            line.values.push_back(std::move(bytes.bytes));
        } else {
            // A word also ends at a quote, so en:"x" gives the word en: and the value x without a
            // blank between them.
            const std::size_t start = at;
            while (at < text.size() && !isBlank(text[at]) && text[at] != '"') ++at;
            line.words.push_back(text.substr(start, at - start));
        }
    }
    return true;
}

}  // namespace

std::string describe(const SourcePlace& place) {
    return place.file + ":" + std::to_string(place.line);
}

std::vector<SourceLine> splitSourceLines(const std::string& name, const std::string& utf8,
                                         std::vector<std::string>& problems) {
    std::vector<SourceLine> lines;
    std::istringstream in(utf8);
    std::string text;
    // Dropped lines are counted too, so a reported number matches the line in the file.
    for (int number = 1; std::getline(in, text); ++number) {
        SourceLine line{{name, number}, {}, {}};
        std::string why;
        if (!splitLine(text, line, why)) {
            problems.push_back(describe(line.place) + ": " + why);
        } else if (!line.words.empty() || !line.values.empty()) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

std::vector<SourceLine> readSourceLines(const std::filesystem::path& file,
                                        std::vector<std::string>& problems) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back(file.string() + ": cannot be read");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return splitSourceLines(file.filename().string(), text.str(), problems);
}

}  // namespace ovt::texts_tool
