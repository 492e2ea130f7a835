// The readable rate source of the shipped fuel-cost files: what a line
// gives, and the problems that stop the build instead of shipping a value
// the text form would change or a table the core could not use.
#include "tools/fuel/rate_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace ovt::tools {
namespace {

RateSource rateSourceOf(const std::string& text) {
    std::istringstream in(text);
    return readRateSource(in);
}

// The ten values are the minimum's pair followed by up to four pairs of limit and price, with
// zeros for steps not given. Here three steps fill values 2 to 7 and the last two stay 0. The
// comment, the blank line, the trailing comment and the carriage return must leave no trace.
TEST(RateSource, ALineGivesIdNameFuelUnitsMinimumAndSteps) {
    const RateSource source = rateSourceOf(
        "# comment line\n"
        "\n"
        "ON-NG23 | ON natural gas 2023 example | natural gas | m3 | 0 @ 25.25 | "
        "30 @ 0.420; 85 @ 0.410; 99999 @ 0.400   # trailing comment\r\n");
    ASSERT_TRUE(source.problems.empty()) << source.problems.front();
    ASSERT_EQ(source.blocks.size(), 1u);
    const RateBlock& block = source.blocks[0];
    EXPECT_EQ(block.id, "ON-NG23");
    EXPECT_EQ(block.name, "ON natural gas 2023 example");
    EXPECT_EQ(block.fuel, 2);
    EXPECT_EQ(block.units, 4);
    EXPECT_EQ(block.values, (std::array<float, 10>{0, 25.25f, 30, 0.42f, 85, 0.41f, 99999, 0.4f, 0, 0}));
}

// One bad text and the exact first problem it must give. The field why becomes the test's name, so
// it may hold only letters, digits and underscores and must be unique.
struct BadSource {
    const char* why;
    std::string text;
    std::string problem;
};

class BadSourceTest : public ::testing::TestWithParam<BadSource> {};

TEST_P(BadSourceTest, IsReportedWithItsLine) {
    const RateSource source = rateSourceOf(GetParam().text);
    ASSERT_FALSE(source.problems.empty());
    // Compares the whole message, line number included. Problems of the source as a whole, such as
    // a repeated id, carry no line number.
    EXPECT_EQ(source.problems.front(), GetParam().problem);
}

// Ids E1, E2 and so on differ, so the repeated-id rule stays quiet and only the number of blocks
// can be at fault.
std::string electricityBlocks(int count) {
    std::string text;
    for (int g = 1; g <= count; ++g) text += "E" + std::to_string(g) + " | | electricity | kWh | 0 @ 0 | 99999 @ 0.1\n";
    return text;
}

// Most cases sit just past a limit: an id of 9 characters, a name of 31, a fifth step, a 17th
// block. The rounding cases have one decimal too many: 0.0951 needs four where f10.3 keeps three,
// and 675.25 needs two where f8.1 keeps one. UnitOfAnotherFuel starts with an empty line to show
// that blank lines count in the reported number.
INSTANTIATE_TEST_SUITE_P(
    Rates, BadSourceTest,
    ::testing::Values(
        BadSource{"MissingField", "E | n | electricity | kWh | 0 @ 0\n",
                  "line 1: 6 fields separated by \"|\" expected"},
        BadSource{"UnknownFuel", "E | n | coal | GJ | 0 @ 0 | 99999 @ 1\n", "line 1: unknown fuel \"coal\""},
        BadSource{"UnitOfAnotherFuel", "\nG | n | natural gas | kWh | 0 @ 0 | 99999 @ 1\n",
                  "line 2: unknown unit \"kWh\""},
        BadSource{"LongId", "TOOLONGID | n | wood | cord | 0 @ 0 | 99999 @ 300\n",
                  "line 1: an id of 1 to 8 characters"},
        BadSource{"LongName", "W | " + std::string(31, 'n') + " | wood | cord | 0 @ 0 | 99999 @ 300\n",
                  "line 1: a name longer than 30 characters"},
        BadSource{"PriceTheFileWouldRound", "E | n | electricity | kWh | 0 @ 0 | 99999 @ 0.0951\n",
                  "line 1: 0.0951 does not fit the column (f10.3)"},
        BadSource{"LimitTheFileWouldRound", "E | n | electricity | kWh | 0 @ 0 | 675.25 @ 0.1; 99999 @ 0.2\n",
                  "line 1: 675.25 does not fit the column (f8.1)"},
        BadSource{"NegativePrice", "E | n | electricity | kWh | 0 @ 0 | 99999 @ -1\n",
                  "line 1: \"-1\" is not a number of 0 or more"},
        BadSource{"FiveSteps", "E | n | electricity | kWh | 0 @ 0 | 1 @ 1; 2 @ 1; 3 @ 1; 4 @ 1; 5 @ 1\n",
                  "line 1: more than four steps"},
        BadSource{"FallingLimits", "E | n | electricity | kWh | 0 @ 0 | 500 @ 1; 400 @ 1\n",
                  "line 1: step limits must rise"},
        BadSource{"StepWithoutPrice", "E | n | electricity | kWh | 0 @ 0 | 99999\n",
                  "line 1: \"99999\" is not \"units @ price\""},
        BadSource{"RepeatedId", "E | a | oil | L | 0 @ 0 | 99999 @ 1\nE | b | oil | L | 0 @ 0 | 99999 @ 1\n",
                  "id E repeated"},
        BadSource{"MoreBlocksOfAFuelThanAHouseCanPick", electricityBlocks(17),
                  "more than 16 blocks of electricity: a house could not pick them"}),
    [](const ::testing::TestParamInfo<BadSource>& info) { return info.param.why; });

TEST(RateSource, MoreBlocksThanTheTableHoldsAreRefused) {
    std::string text;
    // 81 blocks is one more than the table holds. Two fuels take turns, 41 of wood and 40 of oil,
    // both above the 16 allowed for electricity in the cases above. Other problems may thus come
    // first, so the whole list is searched instead of front().
    for (int g = 1; g <= 81; ++g) {
        text += "B" + std::to_string(g) + " | | " + (g % 2 == 0 ? "oil" : "wood") + " | GJ | 0 @ 0 | 99999 @ 1\n";
    }
    const RateSource source = rateSourceOf(text);
    EXPECT_NE(std::find(source.problems.begin(), source.problems.end(), "more than 80 blocks"),
              source.problems.end());
}

}  // namespace
}  // namespace ovt::tools
