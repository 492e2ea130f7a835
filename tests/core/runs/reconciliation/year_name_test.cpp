// The weather name of a later year.
#include "core/runs/reconciliation/reconciliation_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovt {
namespace {

// Runs YRNAME over a table of names and year offsets and compares its status, its 20-character
// output and, for status 0, the year. The output starts as "unchanged", so a refused name must
// leave it untouched.
struct YearNameCase {
    const char* name;
    int32_t offset;
    int32_t status;
    const char* newName;
    int32_t year;
};

TEST(YearName, ReplacesTwoToFourTrailingDigitsByTheLaterYear) {
    // The digits replaced set the field width: 99 + 1 = 100 does not fit two places and gives
    // "**", still with status 0, and 01 comes back as " 1".
    const std::vector<YearNameCase> cases = {
        {"CITY1999", 0, 0, "CITY1999", 1999}, {"CITY1999", 1, 0, "CITY2000", 2000},
        {"CITY1999", 2, 0, "CITY2001", 2001}, {"CITY99", 0, 0, "CITY99", 99},
        {"CITY99", 1, 0, "CITY**", 100},      {"Ottawa 2019", 1, 0, "Ottawa 2020", 2020},
        {"CITY01", 0, 0, "CITY 1", 1},       {"CITY", 1, 1, "unchanged", 0},
        {"CITY9", 1, 1, "unchanged", 0},      {"CITY19999", 1, 1, "unchanged", 0},
    };
    for (const YearNameCase& c : cases) {
        std::string name(c.name), out("unchanged");
        name.resize(20, ' ');
        out.resize(20, ' ');
        int32_t year = 0, status = -1;
        YRNAME(c.offset, name.data(), out.data(), year, status);
        EXPECT_EQ(status, c.status) << c.name << " + " << c.offset;
        std::string expected(c.newName);
        expected.resize(20, ' ');
        EXPECT_EQ(out, expected) << c.name << " + " << c.offset;
        if (c.status == 0) {
            EXPECT_EQ(year, c.year) << c.name;
        }
    }
}

}  // namespace
}  // namespace ovt
