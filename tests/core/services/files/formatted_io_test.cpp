/*
 * Checks the writing and reading of lines under a format: the items are matched to the fields in
 * order, and the format decides where one line ends and the next begins. Written files are
 * compared byte for byte after closing; reading tests also check which line the next call starts
 * from, since a read uses up whole lines.
 */
#include "core/services/files/formatted_io.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/services/files/file_units.h"
#include "file_test_support.h"

namespace ovt {
namespace {

using testing::kReadLines;

constexpr FileOpen kCreateLines{OpenStatus::New, FileForm::Formatted, FileAccess::ReadWrite};

class FormattedIo : public testing::FileUnitTest {};

TEST_F(FormattedIo, WritesOneLinePerRecordOfTheFormat) {
    ASSERT_EQ(openUnit(kUnit, pathOf("out.txt"), kCreateLines), kIoOk);
    // i5.4 writes 7 with at least four digits in five columns, giving " 0007" after the two texts.
    EXPECT_EQ(writeFormatted(kUnit, "(2a,i5.4)", {"ab", "cd", 7}), kIoOk);
    // The slash ends a line within the format, so one call writes two lines.
    EXPECT_EQ(writeFormatted(kUnit, "(i2/i2)", {1, 2}), kIoOk);
    // The backslash leaves the line open, so "end" from the next call joins it.
    EXPECT_EQ(writeFormatted(kUnit, "(a,\\)", {"open "}), kIoOk);
    EXPECT_EQ(writeFormatted(kUnit, "(a)", {"end"}), kIoOk);
    // A text does not suit an integer field. The call fails and adds nothing to the file.
    EXPECT_EQ(writeFormatted(kUnit, "(i3)", {"text"}), format::kItemMismatch);
    ASSERT_EQ(closeUnit(kUnit), kIoOk);
    EXPECT_EQ(folder.read("out.txt"), "abcd 0007\r\n 1\r\n 2\r\nopen end\r\n");
}

TEST_F(FormattedIo, ReadsAsManyLinesAsTheItemsNeed) {
    folder.write("in.txt", "  1.5  2.5\r\n  3.5\n   42\nnext\n");
    ASSERT_EQ(openUnit(kUnit, pathOf("in.txt"), kReadLines), kIoOk);
    std::array<float, 3> values{};
    // The format has two fields for three values, so it starts over on the next line for the
    // third.
    EXPECT_EQ(readFormatted(kUnit, "(2f5.1)", {values[0], values[1], values[2]}), kIoOk);
    EXPECT_EQ(values, (std::array<float, 3>{1.5f, 2.5f, 3.5f}));
    int32_t count = 0;
    EXPECT_EQ(readFormatted(kUnit, "(i5)", {count}), kIoOk);
    EXPECT_EQ(count, 42);
    std::string line;
    ASSERT_EQ(readLine(kUnit, line), kIoOk);
    EXPECT_EQ(line, "next");
}

TEST_F(FormattedIo, ReportsTheEndOfTheFileAndBadFields) {
    folder.write("in.txt", "abc\n   7\n");
    ASSERT_EQ(openUnit(kUnit, pathOf("in.txt"), kReadLines), kIoOk);
    int32_t first = 0, second = 0;
    EXPECT_EQ(readFormatted(kUnit, "(i3)", {first}), format::kBadNumber);
    // The bad line "abc" has been used up, so this read starts at 7. It fails on the missing
    // second line, after the first value was stored.
    EXPECT_EQ(readFormatted(kUnit, "(i4/i4)", {first, second}), kIoEndOfFile);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(readFormatted(kUnit, "(i4)", {first}), kIoEndOfFile);
}

}  // namespace
}  // namespace ovt
