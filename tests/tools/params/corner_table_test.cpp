// The corner-correction source: the shipped table passes, and a table of the
// wrong shape or with its zero terms filled is refused before it can ship.
#include "tools/params/corner_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ovt::tools {
namespace {

std::vector<std::string> shippedLines() {
    std::ifstream in(std::string(OVT_PARAM_SOURCES) + "/corner-correction.csv");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Ends each line with a carriage return and a newline, so the reader must cope with a carriage
// return after the last field.
CornerSource cornerSourceOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    std::istringstream in(text);
    return readCornerTable(in);
}

TEST(CornerTableSource, TheShippedTableIsAccepted) {
    const CornerSource source = cornerSourceOf(shippedLines());
    ASSERT_TRUE(source.problems.empty()) << source.problems.front();
    // The table counts from 0 and the source's m from 1, so table[0][0] is k1 at m = 1 and
    // table[18][15] is the last term of the 19th row.
    EXPECT_DOUBLE_EQ(source.table[0][0], 0.78404336);
    EXPECT_DOUBLE_EQ(source.table[18][15], 0.00120785);
    const std::string code = cornerTableSource(source.table);
    EXPECT_NE(code.find("const float ovt::kCornerCorrection[19][16] = {"), std::string::npos);
    // 0.78404336 is written with nine significant digits, enough to give the same float again when
    // the generated code is compiled.
    EXPECT_NE(code.find("{7.84043360e-01f, "), std::string::npos) << code.substr(0, 300);
}

TEST(CornerTableSource, BrokenTablesAreRefused) {
    struct Damage {
        const char* what;
        void (*apply)(std::vector<std::string>&);
    } const damages[] = {
        {"wrong header", [](std::vector<std::string>& l) { l[0] = "m,k1,k2"; }},
        {"a row missing", [](std::vector<std::string>& l) { l.pop_back(); }},
        {"a row too many", [](std::vector<std::string>& l) { l.push_back(l.back()); }},
        {"a short row", [](std::vector<std::string>& l) { l[5] = l[5].substr(0, l[5].rfind(',')); }},
        {"not a number", [](std::vector<std::string>& l) { l[3].replace(l[3].find(',') + 1, 1, "x"); }},
        {"rows out of order", [](std::vector<std::string>& l) { std::swap(l[3], l[4]); }},
        {"k1 filled at m = 7", [](std::vector<std::string>& l) { l[7].replace(2, 10, "0.10000000"); }},
        {"k4 filled at m = 15",
         [](std::vector<std::string>& l) {
             std::string& row = l[15];
             std::size_t at = 0;
             for (int n = 0; n < 4; ++n) at = row.find(',', at) + 1;
             row.replace(at, 10, "0.01000000");
         }},
    };
    for (const Damage& damage : damages) {
        // Each damage starts from a fresh copy, so none can hide behind an earlier one.
        std::vector<std::string> lines = shippedLines();
        damage.apply(lines);
        EXPECT_FALSE(cornerSourceOf(lines).problems.empty()) << damage.what;
    }
}

}  // namespace
}  // namespace ovt::tools
