// Tick label numbers: integer, fixed-point and exponent fields written from
// the right, the choice between the two forms, powers of ten in each text
// style, and the label of one tick by axis kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/graphing_test_support.h"
#include "core/services/graphing/page_recorder.h"

namespace ovt {
namespace {

using testing::kXAxis;
// Fields hold character codes; this one, a space, is the filler left of the text.
constexpr int32_t kBlank = 32;

// A field as text; the separator code -1 shows as "|", an unwritten
// element as "?".
std::string text(const std::vector<int32_t>& field) {
    std::string out;
    // Tests hand over fields full of zeros, so a question mark in a result shows an element the
    // routine skipped.
    for (int32_t c : field) out += c == -1 ? '|' : c == 0 ? '?' : static_cast<char>(c);
    return out;
}

// Every test starts from the default settings on a started terminal; the routines here write to
// arrays, so no mark is needed.
class LabelNumbersTest : public testing::GraphingTest {
protected:
    LabelNumbersTest() {
        INITT(120);
        BINITT();
    }
};

// Rounding goes by magnitude and may carry into the whole part: 2.96 to one decimal becomes 3.0. A
// field with no decimals still ends in the point, as in " 7.".
TEST_F(LabelNumbersTest, FixedPointFieldsRoundAndCarry) {
    const struct {
        float value;
        int32_t width, decimals;
        const char* shown;
    } cases[] = {
        {2.96f, 4, 1, " 3.0"}, {-2.94f, 4, 1, "-2.9"}, {-0.5f, 4, 1, "-0.5"}, {0.5f, 4, 1, " 0.5"},
        {12.345f, 7, 2, "  12.35"}, {7, 3, 0, " 7."},  {-123, 6, 1, "-123.0"},
    };
    for (const auto& c : cases) {
        std::vector<int32_t> field(static_cast<std::size_t>(c.width), 0);
        // A copy is passed because the routine may change this argument, as the next test shows.
        int32_t decimals = c.decimals;
        AGFMTF(c.value, c.width, decimals, field.data(), kBlank);
        EXPECT_EQ(text(field), c.shown) << c.value;
    }
}

// Width 28 is just enough for the cut count: a sign column, one digit, the point and 25 decimals.
TEST_F(LabelNumbersTest, DecimalsAbove25AreCutInTheCallersVariable) {
    std::vector<int32_t> field(28, 0);
    int32_t decimals = 30;
    AGFMTF(1.5f, 28, decimals, field.data(), kBlank);
    EXPECT_EQ(decimals, 25);
    EXPECT_EQ(text(field).substr(0, 3), " 1.");  // then 25 digits, as far as a real holds them
    EXPECT_EQ(text(field).find('?'), std::string::npos);
}

// The mantissa may have two digits before the point: 123456.7 becomes 12.35 times 10 to the 4th,
// while 0.000123 becomes 1.23 times 10 to the -4th.
TEST_F(LabelNumbersTest, ExponentFormAndTheChoiceOfForm) {
    std::vector<int32_t> field(10, 0);
    int32_t decimals = 2;
    AGFMTE(123456.7f, 10, decimals, field.data(), kBlank);
    EXPECT_EQ(text(field), " 12.35E+04");
    AGFMTE(0.000123f, 10, decimals, field.data(), kBlank);
    EXPECT_EQ(text(field), "  1.23E-04");

    // With one decimal, -123456 would need nine columns as fixed point, so six columns call for
    // the exponent form. -123.0 fills the six exactly and stays fixed.
    field.assign(6, 0);
    decimals = 1;
    AGFMTR(-123456, 6, decimals, field.data(), kBlank);
    EXPECT_EQ(text(field), ".0E+07");
    AGFMTR(-123, 6, decimals, field.data(), kBlank);
    EXPECT_EQ(text(field), "-123.0");
}

// A value with no whole part writes no digit: 0.4 leaves blanks and -0.4 its sign alone, but an
// exact zero does show as 0.
TEST_F(LabelNumbersTest, IntegerFields) {
    const struct {
        float value;
        int32_t width;
        const char* shown;
    } cases[] = {
        {0, 3, "  0"},   {0.4f, 3, "   "}, {-0.4f, 3, "  -"}, {123, 3, "123"}, {-12, 4, " -12"},
        {-123, 3, "123"},  // the field is full: no room for the sign
        {12345, 3, "***"},  // wider than the field
        {1e6f, 8, " 1000000"},
    };
    for (const auto& c : cases) {
        std::vector<int32_t> field(static_cast<std::size_t>(c.width), 0);
        AGDIGS(c.value, c.width, field.data(), kBlank);
        EXPECT_EQ(text(field), c.shown) << c.value;
    }
}

// The texts end at the given column. On a linear axis (kind 1) they begin with X10, on a
// logarithmic one (kind 2) with 10; power 1 needs no exponent and power 0 is a plain 1. Styles 2
// and 3 use letters or words where they have one for the power, as MM'S for 6, and fall back to
// the X10 form otherwise, as for power 4 in style 2.
TEST_F(LabelNumbersTest, PowerTexts) {
    const struct {
        float style, kind;
        int32_t power, end;
        const char* shown;
    } cases[] = {
        {0, 1, 3, 8, "   X10|3"},   {0, 1, 1, 4, " X10"},    {0, 1, 0, 2, " 1"},   {1, 1, 0, 2, " 1"},
        {3, 1, 0, 20, "                   1"},
        {0, 1, -12, 7, "X10|-12"},  {0, 1, 150, 5, "X10|*"}, {0, 2, 2, 4, "10|2"}, {4, 1, 3, 4, "1000"},
        {4, 1, -3, 5, " 1000"},     {2, 1, 6, 4, "MM'S"},    {2, 1, 4, 5, "X10|4"},
        {3, 1, 4, 18, "     TEN THOUSANDS"}, {3, 2, 3, 18, "          THOUSAND"}, {3, 1, 3, 17, "            X10|3"},
        {3, 1, 7, 18, "             X10|7"}, {-1, 1, 2, 5, "X10|2"},
    };
    for (const auto& c : cases) {
        // Clears the style and kind of the case before, then both words are stored directly,
        // without the range checks of the setters.
        BINITT();
        AGSTOR(kXAxis + 21, c.style);
        AGSTOR(kXAxis + 15, c.kind);
        std::vector<int32_t> field(static_cast<std::size_t>(c.end), 0);
        AGPOWT(kXAxis, c.power, field.data(), c.end, kBlank);
        EXPECT_EQ(text(field), c.shown) << "style " << c.style << " power " << c.power;
    }
}

// Settings build up from step to step. Offset 10 gives the decimals: with 1 the label is 2.5, with
// 0 it is the whole number 2.
TEST_F(LabelNumbersTest, OneTickLabelByAxisKind) {
    std::vector<int32_t> field(6, 0);
    AGSTOR(kXAxis + 10, 1);
    AGLNUM(2.5f, 6, kXAxis, field.data(), kBlank);
    EXPECT_EQ(text(field), "   2.5");
    AGSTOR(kXAxis + 10, 0);
    AGLNUM(2.5f, 6, kXAxis, field.data(), kBlank);
    EXPECT_EQ(text(field), "     2");
    AGSTOR(kXAxis + 15, 2);
    // On a logarithmic axis the value is the exponent, and 2.99999 counts as 3, so a tick slightly
    // off a decade still gets its proper label.
    AGLNUM(2.99999f, 6, kXAxis, field.data(), kBlank);
    EXPECT_EQ(text(field), "  10|3");
    AGSTOR(kXAxis + 15, 6);  // calendar label values are whole
    // One decimal is asked for again, to show that a calendar axis ignores it.
    AGSTOR(kXAxis + 10, 1);
    AGLNUM(11, 6, kXAxis, field.data(), kBlank);
    EXPECT_EQ(text(field), "    11");
}

}  // namespace
}  // namespace ovt
