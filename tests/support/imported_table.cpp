/*
 * Reads a tab-separated table into strings and stops at the first data row that breaks the format,
 * leaving the reason in the table's problem text. The file is taken whole into one buffer, cut
 * into lines and then into fields; these are views into that buffer, and only accepted names and
 * values are copied out. The header is handled first, because its column count and the given kinds
 * decide how each later line is judged.
 */
#include "support/imported_table.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/cp1252.h"

namespace ovt::testing {
namespace {

// The parts point into the text, which must outlive them. The piece after the last separator is
// kept even when empty, so "a" followed by a TAB gives two parts and an empty text gives one.
std::vector<std::string_view> splitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos; start = end + 1) {
        parts.push_back(text.substr(start, end - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

bool quoted(std::string_view field) { return field.size() >= 2 && field.front() == '"' && field.back() == '"'; }

// from_chars skips no blanks, so leading ones are removed first. It must then consume the whole
// field: "12 " fails for its trailing blank, and "1.5" fails as an 'I' because parsing stops at
// the point.
bool parsesAs(std::string_view field, char kind) {
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    field.remove_prefix(first);
    const char* end = field.data() + field.size();
    if (kind == 'I') {
        long value = 0;
        const auto [at, error] = std::from_chars(field.data(), end, value);
        return error == std::errc() && at == end;
    }
    double value = 0.0;
    const auto [at, error] = std::from_chars(field.data(), end, value);
    return error == std::errc() && at == end;
}

}  // namespace

// Rows count from 0 at the first line after the header.
std::optional<std::string> ImportedTable::value(std::string_view name, std::size_t row) const {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end() || row >= rows.size()) return std::nullopt;
    return rows[row][std::size_t(found - names.begin())];
}

ImportedTable readImportedTable(const std::filesystem::path& file, std::string_view kinds) {
    ImportedTable table;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        table.problem = "cannot open " + file.string();
        return table;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string_view> lines = splitOn(bytes, '\n');
    // A final line end leaves one empty part, which is no line. An empty file also splits into one
    // empty part, so it ends up without lines.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (std::string_view& line : lines) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    }
    if (lines.empty()) {
        table.problem = "no header line";
        return table;
    }
    std::set<std::string> seen;
    for (const std::string_view field : splitOn(lines.front(), '\t')) {
        if (!quoted(field)) {
            table.problem = "a column name is not in double quotes: " + std::string(field);
            return table;
        }
        const std::string name = platform::cp1252ToUtf8(field.substr(1, field.size() - 2));
        if (!seen.insert(name).second) table.problem = "column " + name + " is named twice";
        table.names.push_back(name);
    }
    if (!kinds.empty() && kinds.size() != table.names.size()) table.problem = "the column count is not the kinds'";
    // A problem found in the header keeps any row from being read.
    for (std::size_t n = 1; n < lines.size() && table.problem.empty(); ++n) {
        const std::vector<std::string_view> fields = splitOn(lines[n], '\t');
        if (fields.size() != table.names.size()) {
            table.problem = "line " + std::to_string(n + 1) + " has " + std::to_string(fields.size()) + " values for " +
                            std::to_string(table.names.size()) + " names";
            break;
        }
        std::vector<std::string> row;
        for (std::size_t c = 0; c < fields.size(); ++c) {
            const std::string_view field = fields[c];
            // Without given kinds the quotes decide, and an unquoted integer passes as a real.
            const char kind = kinds.empty() ? (quoted(field) ? 'A' : 'F') : kinds[c];
            // The first quote after the opening one must be the last character, so a text holding
            // a quote is refused while "" passes as empty.
            const bool ok = kind == 'A' ? quoted(field) && field.find('"', 1) == field.size() - 1
                                        : !quoted(field) && parsesAs(field, kind);
            if (!ok) {
                table.problem = "column " + table.names[c] + " does not read as its kind: " + std::string(field);
                break;
            }
            row.push_back(kind == 'A' ? platform::cp1252ToUtf8(field.substr(1, field.size() - 2)) : std::string(field));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace ovt::testing
