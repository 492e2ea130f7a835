/*
 * Reads the coefficient table from comma-separated text and writes it out again as C++ source.
 * readCornerTable checks in stages, header, row count, cells, then the zero pattern, and each
 * stage relies on the one before. Problems are collected as texts, so one run can report many bad
 * cells. cornerTableSource does no checking itself, so it should be given only a table that came
 * back without problems.
 */
#include "tools/params/corner_table.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace ovt::tools {
namespace {

// A cell by its one-based row m and column k, as the source numbers them; the array indices are
// one less.
struct ZeroTerm {
    int m;
    int k;
};

// The terms the published table leaves out: columns k1/k2 have no insulation
// terms, k3/k4 no depth-squared term.
constexpr ZeroTerm kZeroTerms[] = {
    {2, 1}, {7, 1}, {8, 1}, {9, 1}, {12, 1}, {16, 1},
    {2, 2}, {7, 2}, {8, 2}, {9, 2}, {12, 2}, {16, 2},
    {15, 3}, {15, 4}};

// The fields are views into the line, so the line must outlive them. Empty fields are kept: "1,,2"
// gives three, the middle one empty.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

std::string expectedHeader() {
    std::string header = "m";
    for (int k = 1; k <= kCornerColumns; ++k) header += ",k" + std::to_string(k);
    return header;
}

// The whole field must be a number; blanks around it are refused.
bool parse(std::string_view text, double& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

CornerSource readCornerTable(std::istream& in) {
    CornerSource source;
    auto problem = [&](int line, const std::string& what) {
        source.problems.push_back("line " + std::to_string(line) + ": " + what);
    };
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Empty lines are dropped, so lines[0] is the header and lines[m] is row m.
        if (!line.empty()) lines.push_back(line);
    }
    if (lines.empty() || lines.front() != expectedHeader()) {
        problem(1, "the header must be " + expectedHeader());
        return source;
    }
    // The loop below indexes lines[1] to lines[19], so it must not start with fewer than 20 lines.
    if (lines.size() != kCornerTerms + 1) {
        problem(static_cast<int>(lines.size()), "the table must have " + std::to_string(kCornerTerms) + " rows");
        return source;
    }
    for (int m = 1; m <= kCornerTerms; ++m) {
        const std::vector<std::string_view> fields = splitFields(lines[m]);
        // A row of the wrong width is skipped because the cells are read by index up to
        // fields[16].
        if (fields.size() != kCornerColumns + 1) {
            problem(m + 1, "a row must hold m and " + std::to_string(kCornerColumns) + " numbers");
            continue;
        }
        double row = 0;
        if (!parse(fields[0], row) || row != m) problem(m + 1, "the row must be numbered " + std::to_string(m));
        for (int k = 1; k <= kCornerColumns; ++k) {
            // The cell for m = 2, k = 1 goes to table[1][0].
            if (!parse(fields[k], source.table[m - 1][k - 1])) {
                problem(m + 1, "\"" + std::string(fields[k]) + "\" in k" + std::to_string(k) + " is not a number");
            }
        }
    }
    // A cell that could not be read may still hold its initial 0 and would pass the zero test, so
    // the pattern is tested only on a fully read table.
    if (!source.problems.empty()) return source;
    for (const ZeroTerm& zero : kZeroTerms) {
        if (source.table[zero.m - 1][zero.k - 1] != 0.0) {
            problem(zero.m + 1, "k" + std::to_string(zero.k) + " must be 0 at m = " + std::to_string(zero.m));
        }
    }
    return source;
}

// The generated text spells out the sizes 19 and 16, so they must change together with
// kCornerTerms and kCornerColumns.
std::string cornerTableSource(const CornerTable& table) {
    std::string out =
        "// Generated from data/params/corner-correction.csv by tools/params/make_corner_table.\n"
        "#include \"core/calc/foundation/corner_correction.h\"\n\n"
        "const float ovt::kCornerCorrection[19][16] = {\n";
    char number[40];
    for (const auto& row : table) {
        out += "    {";
        for (int k = 0; k < kCornerColumns; ++k) {
            // Nine significant digits are enough to tell any two floats apart, and the f makes a
            // float literal: 0.5 becomes 5.00000000e-01f.
            std::snprintf(number, sizeof number, "%.8ef", row[k]);
            out += number;
            if (k + 1 < kCornerColumns) out += ", ";
        }
        out += "},\n";
    }
    out += "};\n";
    return out;
}

}  // namespace ovt::tools
