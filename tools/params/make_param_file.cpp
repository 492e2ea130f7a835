// Writes the parameter file of foundation configuration sets, PARAM8.DAT,
// from its readable source (data/params/README.md describes both):
//
//   make_param_file configurations.csv set-links.csv PARAM8.DAT
//
// Set i of the file is the configuration numbered i. The tool refuses a
// source whose columns, numbering, names or links do not fit the file, so a
// build never ships a file the core would misread.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/parameter_set.h"

namespace {

using ovt::ParameterSetRecord;

// The coefficient columns in the order of the set's values P(1)..P(38).
constexpr std::string_view kCoefficientColumns[] = {
    "a1", "b1", "c1", "d1", "e1", "f1", "g1", "h1", "i1", "j1",
    "q2", "r2", "u2", "v2", "w2", "x2", "s2", "t2", "y2", "a2", "b2", "c2", "d2", "e2", "f2", "g2", "h2",
    "a3", "b3", "c3", "e3", "f3", "g3", "h3", "i3",
    "a4", "b4", "c4"};
// Counted from the list, which has 38 names; the column count, the array in Configuration and the
// loops follow from it.
constexpr std::size_t kCoefficients = std::size(kCoefficientColumns);
constexpr std::size_t kCornerColumnValue = 39;  // P(39); P(40) stays 0

// One row of the configurations table. values is zero-based, so values[0] becomes P(1), values[37]
// becomes P(38) and values[38], the corner column, becomes P(39).
struct Configuration {
    int32_t number = 0;
    std::string name;
    float values[kCoefficients + 1] = {};  // the coefficients, then the corner column
};

// The one-based numbers of two other configurations that a set refers to; readLinks holds both
// within the range of existing sets.
struct Links {
    int32_t uninsulated = 0;
    int32_t walkoutSlab = 0;
};

// Ends the run by an exception that main catches, so the readers need no error results and can use
// a value right after its check.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// Each field is a copy that owns its text. Every comma separates, with no quoting, so a name
// cannot contain one; an empty field is kept as an empty string.
std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        fields.emplace_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

// The lines of a table without line ends; the header first.
std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    if (!in) fail(path, "cannot be read");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Empty lines are left out, so a blank line at the end of a table does not count as a row.
        if (!line.empty()) lines.push_back(line);
    }
    // Callers use lines.front() and lines.size() - 1 without a test, which needs at least one
    // line.
    if (lines.empty()) fail(path, "is empty");
    return lines;
}

// Reads the whole field as a T or fails with its place. As an int32_t, 12.5 stops at the point and
// is refused, and so are an empty field and a number out of range.
template <typename T>
T number(const std::string& text, const std::string& where) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        fail(where, "\"" + text + "\" is not a number");
    }
    return value;
}

std::vector<Configuration> readConfigurations(const std::string& path) {
    const std::vector<std::string> lines = readLines(path);
    const std::vector<std::string> header = splitFields(lines.front());
    // Number, name, a third column that is neither checked nor read, the 38 coefficients and the
    // corner column: 42 in all.
    const std::size_t columns = 3 + kCoefficients + 1;
    if (header.size() != columns || header[0] != "number" || header[1] != "name" ||
        header[columns - 1] != "corner_column") {
        fail(path, "unexpected columns");
    }
    // The coefficients are stored by position, so two swapped columns would give wrong values
    // without any other sign. The message counts columns from 1, so k = 0 is column 4.
    for (std::size_t k = 0; k < kCoefficients; ++k) {
        if (header[3 + k] != kCoefficientColumns[k]) {
            fail(path, "column " + std::to_string(4 + k) + " is " + header[3 + k] + ", expected " +
                           std::string(kCoefficientColumns[k]));
        }
    }
    std::vector<Configuration> sets;
    for (std::size_t row = 1; row < lines.size(); ++row) {
        const std::string where = path + " line " + std::to_string(row + 1);
        const std::vector<std::string> fields = splitFields(lines[row]);
        if (fields.size() != columns) fail(where, "wrong number of fields");
        Configuration set;
        set.number = number<int32_t>(fields[0], where);
        set.name = fields[1];
        // The loop runs one past the coefficients to take in the corner column: k = 38 reads
        // fields[41].
        for (std::size_t k = 0; k <= kCoefficients; ++k) {
            set.values[k] = static_cast<float>(number<double>(fields[3 + k], where));
        }
        // The cast drops any fraction, and comparing back with the float finds it: 3.5 becomes 3,
        // which is in range, but 3 differs from 3.5 and the row is refused.
        const int32_t corner = static_cast<int32_t>(set.values[kCoefficients]);
        if (!((corner >= 1 && corner <= 8) || corner == 98 || corner == 99) ||
            float(corner) != set.values[kCoefficients]) {
            fail(where, "corner column must be 1 to 8, 98 or 99");
        }
        sets.push_back(set);
    }
    return sets;
}

// The links table must list the same configurations in the same order, as row i is matched with
// sets[i - 1] by number and name. The result has one entry per set, in that order.
std::vector<Links> readLinks(const std::string& path, const std::vector<Configuration>& sets) {
    const std::vector<std::string> lines = readLines(path);
    if (lines.front() != "number,name,uninsulated_set,walkout_slab_set") fail(path, "unexpected columns");
    // Equal counts keep sets[row - 1] within bounds below and give writeFile a link for every set.
    if (lines.size() - 1 != sets.size()) fail(path, "must have one row per configuration");
    std::vector<Links> links;
    for (std::size_t row = 1; row < lines.size(); ++row) {
        const std::string where = path + " line " + std::to_string(row + 1);
        const std::vector<std::string> fields = splitFields(lines[row]);
        if (fields.size() != 4) fail(where, "wrong number of fields");
        const Configuration& set = sets[row - 1];
        if (number<int32_t>(fields[0], where) != set.number || fields[1] != set.name) {
            fail(where, "does not match configuration " + std::to_string(set.number) + " " + set.name);
        }
        Links link{number<int32_t>(fields[2], where), number<int32_t>(fields[3], where)};
        // checkNumbering has already shown that numbers run from 1 without gaps, so a number in
        // this range names an existing configuration. A set may name itself.
        const auto inRange = [&](int32_t n) { return n >= 1 && n <= int32_t(sets.size()); };
        if (!inRange(link.uninsulated) || !inRange(link.walkoutSlab)) fail(where, "names no configuration");
        links.push_back(link);
    }
    return links;
}

// Makes a configuration's number equal to its position plus one. The links and the order of
// records in the file both depend on this.
void checkNumbering(const std::vector<Configuration>& sets, const std::string& path) {
    if (sets.empty() || sets.size() > ovt::maxParameterSets) fail(path, "must hold 1 to 256 configurations");
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const std::string where = path + " configuration " + std::to_string(i + 1);
        if (sets[i].number != int32_t(i + 1)) fail(where, "numbers must run 1, 2, 3, ... in order");
        // The length is counted in bytes against the size of the record's name field, so a longer
        // name is refused here and not cut later.
        if (sets[i].name.empty() || sets[i].name.size() > sizeof(ParameterSetRecord::PRMNAM)) {
            fail(where, "name must have 1 to 8 characters");
        }
    }
}

ParameterSetRecord makeSet(const Configuration& set, const Links& link) {
    // The braces set the whole record to zero first, so values not assigned below are written as
    // 0.
    ParameterSetRecord out{};
    out.PRMNAM.assign(set.name);
    // PRMVAL counts from 1 and values from 0, hence k + 1.
    for (std::size_t k = 0; k < kCoefficients; ++k) out.PRMVAL(k + 1) = set.values[k];
    out.PRMVAL(kCornerColumnValue) = set.values[kCoefficients];
    out.PRMIA = link.uninsulated;
    out.PRMIB = link.walkoutSlab;
    return out;
}

// The file is a 32-bit count followed by the records as they lie in memory, without separators. A
// change to the layout of ParameterSetRecord therefore changes the file format.
void writeFile(const std::string& path, const std::vector<Configuration>& sets,
               const std::vector<Links>& links) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) fail(path, "cannot be written");
    const int32_t count = int32_t(sets.size());
    out.write(reinterpret_cast<const char*>(&count), sizeof count);
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const ParameterSetRecord set = makeSet(sets[i], links[i]);
        out.write(reinterpret_cast<const char*>(&set), sizeof set);
    }
    // A failed write leaves the stream in a failed state, and flushing pushes out what is still
    // buffered, so this one test covers all the writes above.
    if (!out.flush()) fail(path, "could not be written completely");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_param_file configurations.csv set-links.csv PARAM8.DAT\n";
        return 2;
    }
    try {
        const std::vector<Configuration> sets = readConfigurations(argv[1]);
        // Must come before readLinks, whose range test takes the numbering as correct.
        checkNumbering(sets, argv[1]);
        const std::vector<Links> links = readLinks(argv[2], sets);
        writeFile(argv[3], sets, links);
    } catch (const std::exception& error) {
        std::cerr << "make_param_file: " << error.what() << "\n";
        // Removes the output after any failure, even one before writing began, so that neither a
        // partial file nor one from an earlier run is left for the build to use.
        std::remove(argv[3]);
        return 1;
    }
    return 0;
}
