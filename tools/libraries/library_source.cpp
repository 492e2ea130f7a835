/*
 * Parses the text line by line: splitWords cuts a line into words, and readLibrarySource takes its
 * meaning from the keywords and the word count. A header line opens a block or a zone, and the
 * value, source and location lines after it go into whichever is open, so the order of lines
 * matters. The first line that fits no form ends the reading and is reported by its number.
 */
#include "tools/libraries/library_source.h"

#include <charconv>
#include <sstream>

namespace ovt::libraries {
namespace {

// The words of a line: blanks separate them; a quoted text is one word.
bool splitWords(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    std::size_t k = 0;
    while (k < line.size()) {
        if (line[k] == ' ' || line[k] == '\t' || line[k] == '\r') {
            ++k;
        } else if (line[k] == '#') {
            // A # starts a comment only where a word would begin; in a#b it stays part of the
            // word.
            break;
        } else if (line[k] == '"') {
            // The search starts behind the opening quote, so "" gives an empty word, and blanks or
            // # between the quotes stay in the text.
            const std::size_t end = line.find('"', k + 1);
            if (end == std::string::npos) return false;
            words.push_back(line.substr(k + 1, end - k - 1));
            k = end + 1;
        } else {
            std::size_t end = k;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
            words.push_back(line.substr(k, end - k));
            k = end;
        }
    }
    return true;
}

bool year(const std::string& word, int32_t& value) {
    const auto [at, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The number must fill the whole word: 1980x stops at the x and is refused, as is 0.
    return error == std::errc() && at == word.data() + word.size() && value > 0;
}

}  // namespace

LibrarySource readLibrarySource(const std::string& text, std::string& failure) {
    LibrarySource source;
    std::istringstream lines(text);
    std::string line;
    // At most one of block and zone is set; each header line sets its own and clears the other.
    Block* block = nullptr;
    Zone* zone = nullptr;
    int number = 0;
    std::vector<std::string> w;
    auto fail = [&](const std::string& why) {
        // This is the one place that sets the failure text. Success leaves it untouched, so the
        // caller must pass it in empty.
        failure = "line " + std::to_string(number) + ": " + why;
        return source;
    };
    while (std::getline(lines, line)) {
        ++number;
        if (!splitWords(line, w)) return fail("an unclosed quote");
        if (w.empty()) continue;
        int32_t limit = 0;
        if (w[0] == "eras") {
            for (std::size_t k = 1; k < w.size(); ++k) {
                if (!year(w[k], limit) || (!source.eras.empty() && limit >= source.eras.back()))
                    return fail("eras are year limits from the newest down");
                source.eras.push_back(limit);
            }
        } else if (w[0] == "common" && w.size() == 1) {
            block = &source.common;
            zone = nullptr;
        } else if (w[0] == "era" && w.size() == 2 && year(w[1], limit)) {
            // A repeated header finds the block it opened before and adds to it. Map entries do
            // not move, so the pointer stays good while other blocks are added.
            block = &source.eraBlocks[limit];
            zone = nullptr;
        } else if ((w[0] == "climate" || w[0] == "group") && w.size() == 4 && w[2] == "era" && year(w[3], limit)) {
            block = &(w[0] == "climate" ? source.climateBlocks : source.groupBlocks)[{w[1], limit}];
            zone = nullptr;
        } else if (w[0] == "zone" && w.size() == 6 && w[2] == "group" && w[4] == "climate") {
            source.zones.push_back(Zone{number, w[1], w[3], w[5], {}});
            // Adding a zone may move the earlier ones in memory, so the pointer is taken anew
            // after each push_back.
            zone = &source.zones.back();
            block = nullptr;
        } else if (w[0] == "location" && w.size() == 2 && zone != nullptr) {
            zone->locations.push_back(w[1]);
        } else if (w[0] == "source" && w.size() == 2 && block != nullptr) {
            block->sources.push_back(w[1]);
        } else if (w.size() >= 3 && w[1] == "=" && block != nullptr) {
            block->values.push_back(Assignment{number, w[0], {w.begin() + 2, w.end()}});
        } else {
            return fail("cannot read \"" + line + "\"");
        }
    }
    if (source.eras.empty()) return fail("no eras line");
    return source;
}

}  // namespace ovt::libraries
