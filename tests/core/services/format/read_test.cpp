// Reading values out of text with the formats the core uses.
#include "core/services/format/format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovt::format {
namespace {

struct RealCase {
    std::string_view format;
    std::string_view record;
    double value;
};

// Without a point, the last d digits are decimals: 2205 under f6.2 is 22.05. An exponent applies
// after that, so 15E-1 under f5.2 is 0.15 times 0.1. A scale factor divides on input, making 1234
// under 1pf5.2 into 1.234, but is ignored when the field has an exponent, so 12e1 stays 1.2. A
// sign can start the exponent without a letter, as in 1-2 for 0.01.
TEST(FormatRead, RealFieldsIgnoreBlanksAndLetAPointOverrideTheDecimals) {
    const RealCase cases[] = {
        {"(f5.0)", "2.205", 2.205},
        {"(f6.2)", "  2205", 22.05},
        {"(f7.2)", "  2 205", 22.05},
        {"(f5.0)", "1 . 5", 1.5},
        {"(f5.1)", "- 1 5", -1.5},
        {"(f5.0)", "1.5e3", 1500.0},
        {"(f5.0)", "1.5D3", 1500.0},
        {"(f5.0)", "1.5+3", 1500.0},
        {"(f4.0)", " 1-2", 0.01},
        {"(f5.0)", "15E-1", 1.5},
        {"(f5.2)", "15E-1", 0.015},
        {"(1pf5.2)", " 1234", 1.234},
        {"(1pe5.2)", " 1234", 1.234},
        {"(1pf5.2)", " 12e1", 1.2},
        {"(f6.0)", "      ", 0.0},
        {"(f4.0)", " .  ", 0.0},
        {"(f4.0)", " +  ", 0.0},
        {"(f8.0)", "1e-400", 0.0},
        {"(3x,f3.0,2x,f4.0)", "W: 38 x  89 mm", 38.0},
        {"(7X,F5.0)", "RSI/mm 0.024", 0.024},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " on \"" + std::string(c.record) + "\"");
        // No case expects this value, so a read that answered kOk without storing anything would
        // show.
        double value = -999.0;
        EXPECT_EQ(read(c.record, c.format, {value}), kOk);
        EXPECT_DOUBLE_EQ(value, c.value);
    }
}

// Blanks are dropped and not taken as zeros: "1 2" under i3 is 12, and "2  " is 2 and not 200.
TEST(FormatRead, IntegerFieldsIgnoreBlanksAndReadBlankAsZero) {
    int32_t a = -1, b = -1;
    EXPECT_EQ(read(" 1 2  ", "(i3,i3)", {a, b}), kOk);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(read("1 2", "(i3)", {a}), kOk);
    EXPECT_EQ(a, 12);
    EXPECT_EQ(read(" 12", "(1x,i2)", {a}), kOk);
    EXPECT_EQ(a, 12);
    EXPECT_EQ(read(" 7", "(1x,i1)", {a}), kOk);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(read("      ", "(i6)", {a}), kOk);
    EXPECT_EQ(a, 0);
    // The field covers columns 11 to 15 while the record ends at 14, so the number is read with
    // one column past the end.
    EXPECT_EQ(read("GenDes     -17", "(10x,i5)", {a}), kOk);
    EXPECT_EQ(a, -17);
    EXPECT_EQ(read("12", "(i5)", {a}), kOk) << "columns past the record read as blanks";
    EXPECT_EQ(a, 12);
}

// Integer fields refuse what real fields accept: " 1-2" is 0.01 under f4.0 but an error under i4.
// A sign alone is also an error here, and so is an exponent letter without digits after it. The
// twenty nines do not fit even 64 bits.
TEST(FormatRead, FieldsThatAreNotNumbersGiveBadNumber) {
    const struct {
        std::string_view format;
        std::string_view record;
    } cases[] = {
        {"(1x,i1)", " A"},
        {"(i3)", "1E5"},
        {"(i4)", " 1-2"},
        {"(i4)", " -  "},
        {"(i3)", "1.0"},
        {"(f4.0)", "1e  "},
        {"(f4.0)", "1e+ "},
        {"(f4.0)", "1.2."},
        {"(f5.2)", "inf  "},
        {"(f4.0)", "e5  "},
        {"(i20)", "99999999999999999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " on \"" + std::string(c.record) + "\"");
        int32_t i = 5;
        double x = 5.0;
        // The target must match the descriptor's kind, or the read would end in kItemMismatch
        // before looking at the data. An i in the format text is enough to tell, as none of the
        // real formats here contains one.
        const bool integer = c.format.find('i') != std::string_view::npos;
        EXPECT_EQ(integer ? read(c.record, c.format, {i}) : read(c.record, c.format, {x}),
                  kBadNumber);
    }
}

// The limit comes from the target and not from the field width: 32768 fits i5 but not an int16_t,
// and 1e39 fits a double but not a float. Only values too large fail; one too small, such as
// 1e-400, reads as 0.
TEST(FormatRead, NumbersTheTargetCannotHoldGiveBadNumber) {
    int16_t small = 0;
    EXPECT_EQ(read("32767", "(i5)", {small}), kOk);
    EXPECT_EQ(small, 32767);
    EXPECT_EQ(read("32768", "(i5)", {small}), kBadNumber);
    int32_t word = 0;
    EXPECT_EQ(read("99999999999", "(i11)", {word}), kBadNumber);
    float single = 0;
    EXPECT_EQ(read("1e39", "(f4.0)", {single}), kBadNumber);
    double wide = 0;
    EXPECT_EQ(read("1e39", "(f4.0)", {wide}), kOk);
    EXPECT_EQ(read("1e999", "(f5.0)", {wide}), kBadNumber);
}

// Letters after the first are ignored. A blank field is an error here, unlike in a numeric field,
// where it reads as 0.
TEST(FormatRead, LogicalsTakeTheFirstLetterAfterAnOptionalPoint) {
    int32_t flag = -1;
    EXPECT_EQ(read(" .t  ", "(L5)", {Target::logical(flag)}), kOk);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(read("false", "(L5)", {Target::logical(flag)}), kOk);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(read("   T", "(L4)", {Target::logical(flag)}), kOk);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(read("    ", "(L4)", {Target::logical(flag)}), kBadNumber);
    EXPECT_EQ(read(" .x ", "(L4)", {Target::logical(flag)}), kBadNumber);
    EXPECT_EQ(read("   1", "(L4)", {Target::logical(flag)}), kBadNumber);
}

// A field wider than the target is first filled out with blanks and then cut from the left. That
// is why "abc" under a7 leaves "c    " in five characters: the field is abc and four blanks, and
// its last five are kept.
TEST(FormatRead, TextFieldsFollowTheFortran77Rules) {
    Chars<5> five{};
    EXPECT_EQ(read("abcdefghij", "(a3)", {five}), kOk);
    EXPECT_EQ(five.view(), "abc  ") << "a narrower field fills the left and pads";
    EXPECT_EQ(read("abcdefghij", "(a7)", {five}), kOk);
    EXPECT_EQ(five.view(), "cdefg") << "a wider field gives its rightmost characters";
    EXPECT_EQ(read("abcdefghij", "(a)", {five}), kOk);
    EXPECT_EQ(five.view(), "abcde");
    EXPECT_EQ(read("abc", "(a)", {five}), kOk);
    EXPECT_EQ(five.view(), "abc  ") << "columns past the record read as blanks";
    EXPECT_EQ(read("abc", "(a7)", {five}), kOk);
    EXPECT_EQ(five.view(), "c    ");

    Chars<6> first{}, second{};
    EXPECT_EQ(read("WINMBXALL   ", "(2a6)", {first, second}), kOk);
    EXPECT_EQ(first.view(), "WINMBX");
    EXPECT_EQ(second.view(), "ALL   ");
}

TEST(FormatRead, RoundTripsTheFuelCostBlockLine) {
    const std::string_view format = "(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )";
    const Output out =
        write(format, {"Electric", "Hydro utility rate", 1, 4, 100.0f, 0.0835f, 250.5f, 0.0712f,
                       1000.0f, 0.06f, 5000.25f, 0.0555f, 99999.0f, 0.05f});
    ASSERT_EQ(out.status, kOk);
    ASSERT_EQ(out.records.size(), 1u);

    Chars<8> id{};
    Chars<30> name{};
    I4 units, steps;
    Array<R4, 2, 5> rates{};
    EXPECT_EQ(read(out.records[0], format,
                   {id, name, units, steps, rates(1, 1), rates(2, 1), rates(1, 2), rates(2, 2),
                    rates(1, 3), rates(2, 3), rates(1, 4), rates(2, 4), rates(1, 5), rates(2, 5)}),
              kOk);
    EXPECT_EQ(id.view(), "Electric");
    EXPECT_EQ(name.view(), "            Hydro utility rate");
    EXPECT_EQ(units, 1);
    EXPECT_EQ(steps, 4);
    const float expected[2][5] = {{100.0f, 250.5f, 1000.0f, 5000.2f, 99999.0f},
                                  {0.083f, 0.071f, 0.060f, 0.056f, 0.050f}};
    for (int step = 1; step <= 5; ++step) {
        EXPECT_FLOAT_EQ(rates(1, step), expected[0][step - 1]);
        EXPECT_FLOAT_EQ(rates(2, step), expected[1][step - 1]);
    }
}

TEST(FormatRead, ReadsAcrossRecordsWithSlashesAndReversion) {
    const std::vector<std::string_view> lines = {"   3   1   0   0   0", "  10  20  30", "  40"};
    Array<I4, 5> header{};
    int32_t a = 0, b = 0, c = 0, d = 0;
    // The slash ends the first record after five fields, so a, b and c come from the second line
    // and the third is not touched.
    EXPECT_EQ(
        read(lines, "(5i4/3i4)", {header(1), header(2), header(3), header(4), header(5), a, b, c}),
        kOk);
    EXPECT_EQ(header(1), 3);
    EXPECT_EQ(header(2), 1);
    EXPECT_EQ(c, 30);

    const std::vector<std::string_view> rows = {"  10  20  30", "  40"};
    // Going back to the start of the format also starts a new record, which is how the fourth
    // target gets 40 from the second row.
    EXPECT_EQ(read(rows, "(3i4)", {a, b, c, d}), kOk);
    EXPECT_EQ(d, 40);
    // The first two fields are stored before the missing third record is noticed, so b holds 40
    // despite the failure.
    EXPECT_EQ(read(rows, "(i4/i4/i4)", {a, b, c}), kEndOfFile);
    EXPECT_EQ(b, 40);
    EXPECT_EQ(read(rows, "(i4/)", {a}), kOk) << "a slash alone does not need the next record";

    // The record has 62 columns for 31 numbers, while four groups of eight i2 need 64, so the last
    // field lies past its end.
    std::vector<std::string_view> grid = {
        "01020304050607080910111213141516171819202122232425262728293031"};
    int32_t configurations[32] = {};
    std::vector<Target> targets(std::begin(configurations), std::end(configurations));
    EXPECT_EQ(read(grid, "(4(8i2))", targets), kOk);
    EXPECT_EQ(configurations[0], 1);
    EXPECT_EQ(configurations[30], 31);
    EXPECT_EQ(configurations[31], 0) << "the blank columns past the record read as 0";
}

TEST(FormatRead, PositionsWithTabsAndStopsAtTheFirstBadField) {
    int32_t a = 0, b = 0;
    // t4 reads columns 4 and 5, then t1 goes back to read columns 1 and 2, so the later target
    // gets the earlier text.
    EXPECT_EQ(read("12345", "(t4,i2,t1,i2)", {a, b}), kOk);
    EXPECT_EQ(a, 45);
    EXPECT_EQ(b, 12);
    // After i2 the position is column 3; tl1 steps back to 2, and the next i2 reads columns 2 and
    // 3, giving 23.
    EXPECT_EQ(read("12345", "(i2,tl1,i2,tr1,i1)", {a, b}), kOk);
    EXPECT_EQ(b, 23);

    a = b = -1;
    // The second field holds an x and stops the read. As b is also the third target, it would
    // become 7 if reading went on past the error.
    EXPECT_EQ(read(" 5 x 7", "(3i2)", {a, b, b}), kBadNumber);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, -1);
}

// How far into its first record a format reads: the end of its furthest
// field, wherever tabs put it; nothing for a format that needs a second
// record or does not parse.
TEST(FormatRead, FirstRecordReachIsTheEndOfTheFurthestField) {
    struct Case {
        std::string_view format;
        std::size_t items;
        std::size_t reach;
    };
    // Only fields that have an item count: with one item, "(1x,i2,3x,i1)" ends at column 3, and
    // the 3x after it adds nothing. In "(t10,i2,t1,i3)" the first field ends at 11 and the later
    // one at 3, so the furthest wins over the last.
    const Case cases[] = {
        {"(i2,i3)", 2, 5},
        {"(1x,i2,3x,i1)", 1, 3},
        {"(t10,i2,t1,i3)", 2, 11},
        {"(i2,tl1,i3)", 2, 4},
        {"(i2/i3)", 2, 0},
        {"(i2,", 2, 0},
    };
    for (const Case& c : cases) {
        int32_t a = -1, b = -1;
        const std::vector<Target> targets{a, b};
        EXPECT_EQ(firstRecordReach(c.format, std::span<const Target>(targets).first(c.items)), c.reach) << c.format;
    }
}

}  // namespace
}  // namespace ovt::format
