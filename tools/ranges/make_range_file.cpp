// Writes the range table of the export checks, EFTRange.Dat, from its
// readable source (data/ranges/EFTRange.txt explains the source lines):
//
//   make_range_file EFTRange.txt EFTRange.Dat
//
// EFTRange.Dat is a text file of fixed-column lines (CR LF), each written
// with the core's format interpreter:
//   line 1        heading
//   lines 2-6     lowest heating efficiencies, plane 1, fuels 1-5: ten reals
//                 of kTableWidth columns
//   line 7        heading
//   lines 8-12    lowest hot-water energy factors, plane 1, fuels 1-5
//   line 13       heading
//   lines 14-18   heating, plane 2
//   line 19       heading
//   lines 20-24   hot water, plane 2
//   line 25       earliest years of construction (kYearsFormat)
//   lines 26..    one variable per line: its number (kNumberFormat), then
//                 six reals of kBoundWidth columns; at most 64 lines, ended
//                 by a 0.
// Every real is written with the decimals the source gave it and its decimal
// point, which overrides the decimals a reader's format implies, so it reads
// as written.
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/services/format/format.h"

namespace {

namespace format = ovt::format;

constexpr int kFuels = 5;
constexpr int kTypes = 10;
constexpr int kPlanes = 2;
constexpr std::string_view kHeadingFormat = "(A)";
constexpr std::string_view kYearsFormat = "(3I5)";
constexpr std::string_view kNumberFormat = "I5";  // a variable's number, and the closing 0
constexpr int kTableWidth = 8;
constexpr int kBoundWidth = 10;
constexpr int kMaxEntries = 64;
constexpr int kMaxVariable = 512;

// A real with as many decimals as the source wrote (at least one).
struct Real {
    double value = 0.0;
    int decimals = 1;
};

using Row = std::array<Real, kTypes>;
// Rows by plane and fuel.
using Table = std::array<std::array<std::optional<Row>, kFuels>, kPlanes>;

struct Source {
    std::optional<std::array<int, 3>> years;
    Table heating;
    Table hotWater;
    std::map<int, std::array<Real, 6>> variables;  // by number, written in order
};

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

int integer(const std::string& text, const std::string& where) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) fail(where, "\"" + text + "\" is not an integer");
    return value;
}

// A real as the source writes it: a plain decimal number.
Real real(const std::string& text, const std::string& where) {
    Real real;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), real.value);
    if (error != std::errc() || end != text.data() + text.size() ||
        text.find_first_of("eE") != std::string::npos) {
        fail(where, "\"" + text + "\" is not a plain decimal number");
    }
    const std::size_t point = text.find('.');
    if (point != std::string::npos && point + 1 < text.size()) real.decimals = int(text.size() - point - 1);
    return real;
}

void readTableRow(Table& table, const std::vector<std::string>& words, const std::string& where) {
    if (words.size() != 3 + kTypes) fail(where, "expected plane, fuel and 10 values");
    const int plane = integer(words[1], where);
    const int fuel = integer(words[2], where);
    if (plane < 1 || plane > kPlanes || fuel < 1 || fuel > kFuels) fail(where, "plane 1-2 and fuel 1-5");
    std::optional<Row>& row = table[plane - 1][fuel - 1];
    if (row) fail(where, "row given twice");
    row.emplace();
    for (int k = 0; k < kTypes; ++k) (*row)[k] = real(words[3 + k], where);
}

void readVariable(Source& source, const std::vector<std::string>& words, const std::string& where) {
    if (words.size() != 8) fail(where, "expected the number and six bounds");
    const int n = integer(words[1], where);
    if (n < 1 || n > kMaxVariable) fail(where, "variable numbers run 1 to 512");
    if (source.variables.count(n)) fail(where, "variable given twice");
    std::array<Real, 6> bounds;
    for (int k = 0; k < 6; k += 2) {
        bounds[k] = real(words[2 + k], where);
        bounds[k + 1] = real(words[3 + k], where);
        if (bounds[k].value > bounds[k + 1].value) fail(where, "a minimum above its maximum");
    }
    source.variables[n] = bounds;
}

Source readSource(const std::string& path) {
    std::ifstream in(path);
    if (!in) fail(path, "cannot be read");
    Source source;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        const std::string where = path + " line " + std::to_string(lineNumber);
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words_in(line);
        std::vector<std::string> words;
        for (std::string word; words_in >> word;) words.push_back(word);
        if (words.empty()) continue;
        if (words[0] == "years") {
            if (words.size() != 4 || source.years) fail(where, "one years line of three years");
            source.years = {integer(words[1], where), integer(words[2], where), integer(words[3], where)};
        } else if (words[0] == "heating") {
            readTableRow(source.heating, words, where);
        } else if (words[0] == "hot-water") {
            readTableRow(source.hotWater, words, where);
        } else if (words[0] == "variable") {
            readVariable(source, words, where);
        } else {
            fail(where, "unknown line \"" + words[0] + "\"");
        }
    }
    if (!source.years) fail(path, "no years line");
    for (const Table* table : {&source.heating, &source.hotWater}) {
        for (const auto& plane : *table) {
            for (const auto& row : plane) {
                if (!row) fail(path, "every plane needs a row for each of the 5 fuels");
            }
        }
    }
    if (source.variables.size() > kMaxEntries) fail(path, "at most 64 variables");
    return source;
}

// One line of the file, written with `format`; a value that does not fit
// its field (written as asterisks) is a fault of the source.
void writeLine(std::vector<std::string>& lines, std::string_view format, std::span<const format::Value> items,
               const std::string& where) {
    const format::Output out = format::write(format, items);
    if (out.status != format::kOk || out.records.size() != 1) fail(where, "cannot be written with " + std::string(format));
    if (out.records[0].find('*') != std::string::npos) fail(where, "a value does not fit its field: " + out.records[0]);
    lines.push_back(out.records[0]);
}

// The edit descriptors of reals in fields of `width` columns, each with the
// decimals the source gave it, so the file holds the numbers as written.
template <typename Reals>
std::string realFields(const Reals& reals, int width) {
    std::string fields;
    for (const Real& r : reals) fields += ",F" + std::to_string(width) + "." + std::to_string(r.decimals);
    return fields;
}

template <typename Reals>
void addValues(std::vector<format::Value>& items, const Reals& reals) {
    for (const Real& r : reals) items.emplace_back(r.value);
}

void writeTable(std::vector<std::string>& lines, std::string_view heading,
                const std::array<std::optional<Row>, kFuels>& plane, const std::string& where) {
    writeLine(lines, kHeadingFormat, std::vector<format::Value>{heading}, where);
    for (const std::optional<Row>& row : plane) {
        std::vector<format::Value> items;
        addValues(items, *row);
        std::string format(1, '(');
        format.append(realFields(*row, kTableWidth), 1).append(1, ')');
        writeLine(lines, format, items, where);
    }
}

std::vector<std::string> fileLines(const Source& source, const std::string& where) {
    std::vector<std::string> lines;
    writeTable(lines, "Lowest space-heating efficiency (%), fuels 1-5 by equipment type 1-10",
               source.heating[0], where);
    writeTable(lines, "Lowest hot-water energy factor, fuels 1-5 by tank type 2-11",
               source.hotWater[0], where);
    writeTable(lines, "Lowest space-heating efficiency (%) of upgrade-only checks",
               source.heating[1], where);
    writeTable(lines, "Lowest hot-water energy factor of upgrade-only checks",
               source.hotWater[1], where);
    writeLine(lines, kYearsFormat, std::vector<format::Value>(source.years->begin(), source.years->end()), where);
    for (const auto& [n, bounds] : source.variables) {
        std::vector<format::Value> items{n};
        addValues(items, bounds);
        std::string format(1, '(');
        format.append(kNumberFormat).append(realFields(bounds, kBoundWidth)).append(1, ')');
        writeLine(lines, format, items, where);
    }
    std::string end(1, '(');
    end.append(kNumberFormat).append(1, ')');
    writeLine(lines, end, std::vector<format::Value>{0}, where);
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_range_file EFTRange.txt EFTRange.Dat\n";
        return 2;
    }
    try {
        const std::vector<std::string> lines = fileLines(readSource(argv[1]), argv[1]);
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        if (!out) fail(argv[2], "cannot be written");
        for (const std::string& line : lines) out << line << "\r\n";
        if (!out.flush()) fail(argv[2], "could not be written completely");
    } catch (const std::exception& error) {
        std::cerr << "make_range_file: " << error.what() << "\n";
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
