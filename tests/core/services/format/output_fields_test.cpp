// The numeric, logical and text fields of writing, one descriptor at a time;
// the expected fields are gfortran's, except that a value rounding to zero
// shows no minus sign.
#include "core/services/format/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace ovt::format {
namespace {

struct FieldCase {
    std::string_view format;
    Value value;
    std::string_view field;
};

// Each case is one item written into one record, so the whole record is the field. An ASSERT that
// fails leaves only this helper: the rest of its table is skipped while the calling test goes on.
void expectFields(std::initializer_list<FieldCase> cases) {
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(std::string(c.format));
        const Output out = write(c.format, {c.value});
        ASSERT_EQ(out.status, kOk);
        ASSERT_EQ(out.records.size(), 1u);
        EXPECT_EQ(out.records[0], c.field);
    }
}

TEST(FormatOutputFields, AnUnknownRealLeavesItsFieldBlank) {
    expectFields({
        {"(f8.3)", Value::blankReal(), "        "},
        {"(e10.3)", Value::blankReal(), "          "},
    });
    // t1 moves back to column 1 and the blank field of three columns replaces abc, so only the d
    // in column 4 survives.
    const Output out = write("(a4,t1,f3.1)", {"abcd", Value::blankReal()});
    ASSERT_EQ(out.status, kOk);
    EXPECT_EQ(out.records[0], "   d") << "columns written before and tabbed back over are blanked";
}

// The number after the point is the least count of digits, filled with zeros: 5 under i4.2 gives
// 05. With a least count of 0 the value 0 has no digits and its field is blank. A number too long
// for its width gives asterisks, never cut digits.
TEST(FormatOutputFields, IntegersRightAlignedWithTheSignInTheWidth) {
    expectFields({
        {"(i5)", 42, "   42"},
        {"(i2)", -5, "-5"},
        {"(i2)", -15, "**"},
        {"(i3)", 1000, "***"},
        {"(i4.2)", 5, "  05"},
        {"(i4.2)", -5, " -05"},
        {"(i4.4)", 2006, "2006"},
        {"(i5.0)", 0, "     "},
        {"(i1)", 0, "0"},
        {"(i20)", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {"(i6)", int16_t{-32768}, "-32768"},
    });
}

// 0.125 and 12.5 are exact in binary and so are true ties, going to the even digit. 0.35 is stored
// slightly below its decimal value and rounds down without being a tie. The zero before the point
// goes only if the field is one column short, and f1.0 has no room for any digit beside the point.
TEST(FormatOutputFields, FixedPointRoundsTiesToEvenAndDropsTheLeadingZeroOnlyWhenShort) {
    expectFields({
        {"(f8.2)", 3.14159, "    3.14"},
        {"(f5.2)", 0.125, " 0.12"},
        {"(f4.1)", 0.25, " 0.2"},
        {"(f4.1)", 0.35, " 0.3"},
        {"(f7.0)", 12.5, "    12."},
        {"(f7.0)", 13.5, "    14."},
        {"(f7.0)", 0.4, "     0."},
        {"(f2.0)", 0.4, "0."},
        {"(f1.0)", 0.4, "*"},
        {"(f4.2)", 0.5, "0.50"},
        {"(f3.2)", 0.5, ".50"},
        {"(f4.2)", -0.5, "-.50"},
        {"(f5.2)", 9.999, "10.00"},
        {"(f4.2)", 0.999, "1.00"},
        {"(f4.2)", 0.994, "0.99"},
        {"(f8.2)", 1.0e10, "********"},
        {"(f6.1)", -123.45f, "-123.4"},
        {"(f5.1)", -123.45f, "*****"},
    });
}

TEST(FormatOutputFields, ValueRoundingToZeroHasNoMinusSign) {
    expectFields({
        {"(f5.1)", -0.04, "  0.0"},
        {"(f7.0)", -0.4, "     0."},
        {"(f6.2)", -0.0, "  0.00"},
        {"(e12.4)", -0.0, "  0.0000E+00"},
    });
}

// On output the value is multiplied by ten to the scale factor before rounding: 0.125 under 2P
// becomes 12.5, a tie that goes to 12.
TEST(FormatOutputFields, FixedPointUnderAScaleFactor) {
    expectFields({
        {"(1pf8.2)", 1.5, "   15.00"},
        {"(-1pf8.3)", 1.5, "   0.150"},
        {"(-3pf6.1)", 1234.0, "   1.2"},
        {"(2pf6.0)", 0.125, "   12."},
    });
}

// A scale factor k above 0 puts k digits before the point and lowers the exponent to match, giving
// d+1 digits in all: 2P with e12.4 shows 12.346. At 0 there are d digits, and at -1 a zero after
// the point takes one of them. Rounding may carry, so 9.99996 becomes 1.0000E+01. An exponent of
// three digits takes the column of the E.
TEST(FormatOutputFields, ExponentFormShiftsTheMantissaByTheScaleFactor) {
    expectFields({
        {"(1pe12.4)", 12345.678, "  1.2346E+04"},
        {"(e12.4)", 12345.678, "  0.1235E+05"},
        {"(e10.4)", 12345.678, "0.1235E+05"},
        {"(e9.4)", 12345.678, ".1235E+05"},
        {"(e10.4)", -12345.678, "-.1235E+05"},
        {"(1pe10.4)", -12345.678, "**********"},
        {"(-1pe12.4)", 12345.678, "  0.0123E+06"},
        {"(2pe12.4)", 12345.678, "  12.346E+03"},
        {"(3pe12.2)", 12345.6, "    123.E+02"},
        {"(1pe10.0)", 12345.6, "    1.E+04"},
        {"(1pe12.4)", 9.99996, "  1.0000E+01"},
        {"(e12.4)", 0.999996, "  0.1000E+01"},
        {"(e12.4)", 0.0, "  0.0000E+00"},
        {"(1pe14.5)", 0.0, "   0.00000E+00"},
        {"(1pe12.4)", 1.0e100, "  1.0000+100"},
        {"(1pe12.4)", 1.0e-100, "  1.0000-100"},
        {"(e12.4)", 1.0e-100, "  0.1000E-99"},
        {"(1pe10.2)", -0.0001f, " -1.00E-04"},
    });
}

// The long word is used when it fits with its sign, then Inf, then asterisks: minus infinity needs
// nine columns for the first and four for the second.
TEST(FormatOutputFields, ValuesThatAreNotNumbers) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    expectFields({
        {"(f8.2)", nan, "     NaN"},
        {"(f2.0)", nan, "**"},
        {"(f8.2)", inf, "Infinity"},
        {"(f4.1)", inf, " Inf"},
        {"(f2.0)", inf, "**"},
        {"(f9.2)", -inf, "-Infinity"},
        {"(f5.1)", -inf, " -Inf"},
        {"(f3.0)", -inf, "***"},
        {"(e12.4)", inf, "    Infinity"},
    });
}

// Without a width, a takes the length of the item, trailing blanks included. A narrower field
// keeps the leftmost characters and a wider one aligns to the right.
TEST(FormatOutputFields, LogicalsAndTexts) {
    expectFields({
        {"(L4)", Value::logical(true), "   T"},
        {"(L1)", Value::logical(false), "F"},
        {"(a)", "abc", "abc"},
        {"(a3)", "abcdef", "abc"},
        {"(a8)", "abc", "     abc"},
        {"(a)", "", ""},
        {"(a)", Chars<4>{'a', 'b', ' ', ' '}, "ab  "},
    });
}

}  // namespace
}  // namespace ovt::format
