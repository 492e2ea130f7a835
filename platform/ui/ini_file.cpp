/*
 * Holds an initialisation file as a list of lines, each tagged with its section and, for a key
 * line, its key. Lookups and changes go by the tags, while the text of an untouched line stays as
 * it was read. load replaces the whole list, so changes not yet saved are lost, and nothing
 * reaches the disk before save.
 */
#include "platform/ui/ini_file.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <system_error>

#include "platform/replacement_file.h"
#include "platform/whole_file.h"

namespace ovt::ui {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// letters beyond ASCII may have as char.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The section a "[name]" line opens, or nothing.
std::optional<std::string> sectionOf(std::string_view line) {
    line = trim(line);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
    return std::string(trim(line.substr(1, line.size() - 2)));
}

}  // namespace

bool IniFile::load(const std::filesystem::path& path) {
    lines_.clear();
    std::error_code error;
    // A missing file succeeds with no lines; an error while asking whether it exists counts as a
    // failure.
    if (!std::filesystem::exists(path, error)) return !error;
    // A folder or a pipe in the file's place cannot be read (and a pipe
    // would hold the program at start-up).
    const platform::WholeFile file = platform::readWholeFile(path);
    if (!file.failure.empty()) return false;
    std::istringstream in(file.bytes);
    std::string section;
    std::string text;
    bool first = true;
    while (std::getline(in, text)) {
        const bool crlf = !text.empty() && text.back() == '\r';
        if (crlf) text.pop_back();
        // The first line decides the line end for the whole file on saving. An empty or missing
        // file leaves lineEnd_ as it was.
        if (first) lineEnd_ = crlf ? "\r\n" : "\n";
        first = false;
        Line line{text, section, ""};
        // A section line is tagged with the section it opens, so set can find a section that has
        // no keys yet. In the key test below, a text holding "=" cannot trim to nothing, so
        // reading its first character is in range.
        if (auto opened = sectionOf(text)) {
            section = *opened;
            line.section = section;
        } else if (const size_t eq = text.find('='); eq != std::string::npos && trim(text)[0] != ';') {
            line.key = std::string(trim(std::string_view(text).substr(0, eq)));
        }
        lines_.push_back(std::move(line));
    }
    return true;
}

bool IniFile::save(const std::filesystem::path& path) const {
    auto file = platform::ReplacementFile::begin(path);
    if (!file) return false;
    // Written whole: a line may hold a zero byte, where fputs would stop and
    // join the next line onto it.
    for (const Line& line : lines_) {
        const std::string bytes = line.text + lineEnd_;
        // Returning before commit on a short write leaves the replacement uncommitted.
        if (std::fwrite(bytes.data(), 1, bytes.size(), file->stream()) != bytes.size()) return false;
    }
    return file->commit();
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    // The first matching line wins when a key occurs twice, and set changes that same line. The
    // value starts after the first "=", so "a=b=c" gives "b=c".
    for (const Line& line : lines_) {
        if (!line.key.empty() && sameName(line.section, section) && sameName(line.key, trim(key)))
            return std::string(trim(std::string_view(line.text).substr(line.text.find('=') + 1)));
    }
    return std::nullopt;
}

std::string IniFile::text(std::string_view section, std::string_view key, std::string_view fallback) const {
    return value(section, key).value_or(std::string(fallback));
}

// "12 px" gives 12, "-7" gives -7 and "px" gives 0.
int IniFile::integer(std::string_view section, std::string_view key, int fallback) const {
    const std::optional<std::string> v = value(section, key);
    if (!v) return fallback;
    size_t i = 0;
    bool negative = false;
    if (i < v->size() && ((*v)[i] == '-' || (*v)[i] == '+')) negative = (*v)[i++] == '-';
    long long n = 0;
    // Capping at 2^31 on each digit keeps a long number from overflowing. The cap is one above the
    // largest int so that -2147483648 still comes out exact; "99999999999" is then clamped to
    // 2147483647.
    for (; i < v->size() && std::isdigit(static_cast<unsigned char>((*v)[i])); ++i)
        n = std::min<long long>(n * 10 + ((*v)[i] - '0'), 1LL << 31);
    n = negative ? -n : n;
    return static_cast<int>(std::clamp<long long>(n, INT32_MIN, INT32_MAX));
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string k(trim(key));
    std::string text = k + "=" + std::string(value);
    auto lastOfSection = lines_.end();
    for (auto it = lines_.begin(); it != lines_.end(); ++it) {
        if (!sameName(it->section, section)) continue;
        if (!it->key.empty() && sameName(it->key, k)) {
            it->text = std::move(text);
            return;
        }
        // Blank lines do not count, so a new key goes after the last written line of its section
        // and before the gap that precedes the next one.
        if (!trim(it->text).empty()) lastOfSection = it;
    }
    // The section does not occur, so its heading and the key are added at the end of the file.
    if (lastOfSection == lines_.end()) {
        lines_.push_back({"[" + std::string(section) + "]", std::string(section), ""});
        lines_.push_back({std::move(text), std::string(section), k});
    } else {
        // The new line takes the section name as the file spells it.
        lines_.insert(lastOfSection + 1, {std::move(text), lastOfSection->section, k});
    }
}

void IniFile::setInteger(std::string_view section, std::string_view key, int value) {
    set(section, key, std::to_string(value));
}

void IniFile::remove(std::string_view section, std::string_view key) {
    // Unlike set, this takes out all the lines that match, duplicates included.
    std::erase_if(lines_, [&](const Line& line) {
        return !line.key.empty() && sameName(line.section, section) && sameName(line.key, trim(key));
    });
}

}  // namespace ovt::ui
