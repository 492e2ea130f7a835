/*
 * Reads the header line and the first data line of a tab-separated file and returns one value per
 * bound column, in the order of the bindings. TextFile splits lines into fields, valueOf turns a
 * field into a value by its column's type, and readTextTable matches header names to bindings and
 * checks ranges. A problem with the content ends the read with a DatabaseError naming the file, so
 * no partial result is returned.
 */
#include "platform/database/text_table.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cp1252.h"
#include "platform/database/database.h"
#include "platform/database/database_error.h"
#include "platform/database/record.h"
#include "platform/stream.h"
#include "platform/text_lines.h"

namespace ovt::database {

namespace {

// The fields nextLine returns are views into line_, valid only until the next call; file_ is a
// reference, so the path must outlive the object.
class TextFile {
public:
    explicit TextFile(const std::filesystem::path& file) : file_(file) {}

    [[noreturn]] void refuse(const std::string& reason, int number = kTextTableRefused) const {
        throw DatabaseError(number, "Text table '" + file_.string() + "': " + reason + ".");
    }

    // The fields of the next line; nothing at the end of the file.
    std::optional<std::vector<std::string_view>> nextLine(std::FILE* in, int lineNumber) {
        switch (platform::readLine(in, line_, kLongestTextLine)) {
        case platform::LineRead::Line: break;
        case platform::LineRead::EndOfFile: return std::nullopt;
        case platform::LineRead::TooLong:
            refuse("line " + std::to_string(lineNumber) + " is longer than " + std::to_string(kLongestTextLine) +
                   " characters");
        case platform::LineRead::Failed: refuse("the file cannot be read");
        }
        std::vector<std::string_view> fields;
        std::string_view rest = line_;
        // Empty fields are kept: a line of a, tab, b, tab gives three, the last of them empty.
        for (std::size_t tab; (tab = rest.find('\t')) != std::string_view::npos; rest.remove_prefix(tab + 1)) {
            fields.push_back(rest.substr(0, tab));
        }
        fields.push_back(rest);
        return fields;
    }

private:
    const std::filesystem::path& file_;
    std::string line_;
};

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool isQuoted(std::string_view text) { return text.size() >= 2 && text.front() == '"' && text.back() == '"'; }

std::string_view unquoted(std::string_view text) {
    text = trimmed(text);
    return isQuoted(text) ? text.substr(1, text.size() - 2) : text;
}

// The field as its column's value; nothing when its number does not parse.
std::optional<Value> valueOf(std::string_view field, ColumnType type) {
    const std::string_view around = trimmed(field);
    const bool quoted = isQuoted(around);
    std::string_view text = quoted ? around.substr(1, around.size() - 2) : around;
    // Inside quotes only trailing spaces go. For all spaces find_last_not_of gives npos, and npos
    // + 1 wraps to 0, leaving empty text.
    if (quoted) text = text.substr(0, text.find_last_not_of(' ') + 1);
    // Blank or all-asterisk fields are empty values, but only when unquoted: a quoted "" is empty
    // text in a text column and fails to parse in a numeric one.
    if (!quoted && (text.empty() || text.find_first_not_of('*') == std::string_view::npos)) return Value{};
    if (type == ColumnType::Text) return Value{platform::cp1252ToUtf8(text)};

    const std::string_view number = trimmed(text);
    // from_chars takes no leading plus, so "+5" is parsed as "5".
    const std::string_view digits = !number.empty() && number.front() == '+' ? number.substr(1) : number;
    const char* end = digits.data() + digits.size();
    if (type == ColumnType::Integer) {
        int64_t whole = 0;
        const auto [stop, error] = std::from_chars(digits.data(), end, whole);
        // The parse must use up the whole field: "12.5" in an integer column stops at the point
        // and is rejected, as is a number beyond 64 bits.
        if (error != std::errc{} || stop != end || digits.empty()) return std::nullopt;
        return Value{whole};
    }
    double real = 0.0;
    const auto [stop, error] = std::from_chars(digits.data(), end, real);
    // from_chars also reads "inf" and "nan", which isfinite turns away.
    if (error != std::errc{} || stop != end || digits.empty() || !std::isfinite(real)) return std::nullopt;
    return Value{real};
}

}  // namespace

std::vector<Value> readTextTable(const std::filesystem::path& file, const std::vector<BoundColumn>& bound) {
    TextFile table(file);
    const platform::Stream in(std::fopen(existingFile(file).c_str(), "rb"));
    if (!in) table.refuse("the file cannot be opened");

    const auto header = table.nextLine(in.get(), 1);
    if (!header) table.refuse("the file has no header line");
    std::vector<std::string> names;
    for (const std::string_view field : *header) {
        std::string name = platform::cp1252ToUtf8(unquoted(field));
        if (name.empty()) table.refuse("column " + std::to_string(names.size() + 1) + " of the header has no name");
        for (const std::string& earlier : names) {
            if (sameColumnName(earlier, name)) table.refuse("the header names column " + name + " twice");
        }
        names.push_back(std::move(name));
    }
    const auto row = table.nextLine(in.get(), 2);
    if (!row) table.refuse("the file has no data row");
    // Equal counts make any header position a valid index into the row below.
    if (row->size() != names.size()) {
        table.refuse("line 2 holds " + std::to_string(row->size()) + " fields where the header names " +
                     std::to_string(names.size()));
    }

    std::vector<Value> values;
    for (const BoundColumn& column : bound) {
        std::size_t at = 0;
        while (at < names.size() && !sameColumnName(names[at], column.name)) ++at;
        if (at == names.size()) table.refuse("the header lacks column " + column.name, kUnknownColumn);
        std::optional<Value> value = valueOf((*row)[at], column.type);
        if (!value) table.refuse("the value of column " + column.name + " is not a number", kValueOutOfRange);
        const bool empty = std::holds_alternative<std::monostate>(*value);
        try {
            // Narrowing to the column's type and widening again throws for a value out of its
            // range, and rounds a Single to what its member can hold.
            if (!empty && column.type == ColumnType::Integer) value = int64_t{integerFrom(*value, column.name)};
            if (!empty && column.type == ColumnType::Single) value = double{singleFrom(*value, column.name)};
        } catch (const DatabaseError& error) {
            table.refuse(error.description(), kValueOutOfRange);
        }
        values.push_back(std::move(*value));
    }
    return values;
}

}  // namespace ovt::database
