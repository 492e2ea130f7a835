/*
 * Checks how the range table is read from Dat/EFTRange.Dat and what remains in it when the file is
 * short, absent or damaged. A test writes the file into its own home folder, calls load(), which
 * runs TSVCHK, and then looks at rangeTable() and at the message boxes. The file has to be written
 * before the load. A status of 1 means the table was read and 0 that an error was reported, while
 * entries read before the error stay in the table.
 */
#include "core/cases/range_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/services/startup/core_state_fixture.h"
#include "core/services/startup/data_files.h"

namespace ovt {
namespace {

class RangeTableTest : public testing::CoreStateTest {
protected:
    int32_t load() {
        std::array<int32_t, 22> options{};
        // The operation travels in the last of the 22 options; the others stay 0.
        options[21] = kLoadRangeTable;
        std::array<float, 75> work{};
        // Starts at a value that is neither result, so a call that leaves the status untouched
        // cannot pass for a 0 or a 1.
        int32_t status = -1;
        TSVCHK(status, options, work);
        return status;
    }
    // Builds four blocks of one heading and five lines, 24 lines in all. The year line is
    // therefore the 25th and the first entry the 26th, which the read error test counts on.
    std::string file(const std::string& entries) {
        std::string lines;
        for (int block = 0; block < 4; ++block) {
            lines += "heading\r\n";
            for (int fuel = 1; fuel <= 5; ++fuel) {
                for (int type = 1; type <= 10; ++type) {
                    char field[9];
                    // The value tells where it stands: block 1, fuel 2, type 3 gives 12.03. A
                    // value read into the wrong table, row or column is then visible at once.
                    // Eight characters and the terminator fill the buffer exactly.
                    std::snprintf(field, sizeof field, "%8.2f", 10.0 * block + fuel + type / 100.0);
                    lines += field;
                }
                lines += "\r\n";
            }
        }
        return lines + " 1800 1850 1980\r\n" + entries;
    }
};

// The blocks fill HtgMin(1), DhwMin(1), HtgMin(2) and DhwMin(2) in that order, as 1.01, 12.03,
// 23.04 and 35.10 show. In VarRng the first index is the pair, the second minimum or maximum, the
// third the variable's code.
TEST_F(RangeTableTest, ReadsEveryBlockIntoItsTable) {
    home.write("Dat/EFTRange.Dat",
               file("    4      15.0      25.0      16.0      24.0      19.0      23.0\r\n"
                    "  512       1.5       2.5\r\n"
                    "  513       9.0       9.0\r\n"
                    "    4      17.0      25.0      16.0      24.0      19.0      23.0\r\n"
                    "    0\r\n"
                    "   12       1.0       2.0\r\n"));
    EXPECT_EQ(load(), 1);
    const RangeTable& t = rangeTable();
    EXPECT_FLOAT_EQ(t.HtgMin(1, 1, 1), 1.01f);
    EXPECT_FLOAT_EQ(t.HtgMin(1, 5, 10), 5.10f);
    EXPECT_FLOAT_EQ(t.DhwMin(1, 2, 3), 12.03f);
    EXPECT_FLOAT_EQ(t.HtgMin(2, 3, 4), 23.04f);
    EXPECT_FLOAT_EQ(t.DhwMin(2, 5, 10), 35.10f);
    EXPECT_EQ(t.YearMin(2), 1850);
    EXPECT_FLOAT_EQ(t.VarRng(1, 1, 4), 17.0f) << "a later entry replaces an earlier one";
    EXPECT_FLOAT_EQ(t.VarRng(2, 2, 4), 24.0f);
    EXPECT_FLOAT_EQ(t.VarRng(3, 1, 4), 19.0f);
    EXPECT_FLOAT_EQ(t.VarRng(1, 2, 512), 2.5f);
    EXPECT_FLOAT_EQ(t.VarRng(3, 2, 512), 0.0f) << "fields not given read as 0";
    EXPECT_FLOAT_EQ(t.VarRng(1, 1, 12), 0.0f) << "nothing is read after the end line";
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(RangeTableTest, AFileEndingEarlyLeavesTheRestZero) {
    // Ends inside the first data line, yet the load still counts as a success.
    home.write("Dat/EFTRange.Dat", "heading\r\n   50.0\r\n");
    EXPECT_EQ(load(), 1);
    EXPECT_FLOAT_EQ(rangeTable().HtgMin(1, 1, 1), 50.0f);
    EXPECT_FLOAT_EQ(rangeTable().HtgMin(1, 2, 1), 0.0f);
}

TEST_F(RangeTableTest, AMissingFileIsReportedTwice) {
    EXPECT_EQ(load(), 0);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_NE(boxTexts()[0].find(" File Not Found 6504 =" + homeFolder() + "Dat\\EFTRange.Dat"),
              std::string::npos);
    EXPECT_NE(boxTexts()[1].find(" File: EFTRange.Dat @ position   0  Read Error # 6504"), std::string::npos);
}

TEST_F(RangeTableTest, AReadErrorNamesItsLineAndKeepsWhatWasRead) {
    home.write("Dat/EFTRange.Dat", file("    4      15.0      25.0\r\n   ab\r\n"));
    EXPECT_EQ(load(), 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxTexts()[0].find("@ position  27  Read Error # 1003  TSV Checker data problem"),
              std::string::npos);
    EXPECT_FLOAT_EQ(rangeTable().VarRng(1, 2, 4), 25.0f);
}

TEST_F(RangeTableTest, TheShippedFormOfTheTableReads) {
    home.write("Dat/EFTRange.Dat", testing::rangeFile());
    EXPECT_EQ(load(), 1);
    EXPECT_FLOAT_EQ(rangeTable().HtgMin(2, 5, 10), 55.0f);
    EXPECT_FLOAT_EQ(rangeTable().VarRng(3, 2, 4), 23.0f);
}

}  // namespace
}  // namespace ovt
