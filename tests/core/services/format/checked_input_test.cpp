// Malformed formats, items that do not fit their descriptors, and formats
// that would loop: each gives a status and one diagnostic line, never a hang.
#include "core/services/format/format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovt::format {
namespace {

// Shared by all tests of the fixture, because the sink is a plain function and has no object of
// its own to store lines in.
std::vector<std::string> diagnostics;

void collect(std::string_view line) { diagnostics.emplace_back(line); }

class FormatCheckedInput : public ::testing::Test {
protected:
    // The vector outlives each test, so it is emptied before the sink is set; otherwise the counts
    // of lines would include those of an earlier test.
    void SetUp() override {
        diagnostics.clear();
        setDiagnosticSink(collect);
    }
    void TearDown() override { setDiagnosticSink(nullptr); }
};

struct BadFormat {
    std::string_view format;
    std::string_view problem;  // part of the diagnostic
};

// Columns in the messages count from 1 at the opening parenthesis. In "(i5 i3)" the second i is
// the fifth character, and "(i5" misses its parenthesis at column 4, one past its end. "(5habc)"
// fails because 5h claims five characters and only the four of "abc)" remain.
const BadFormat kMalformed[] = {
    {"", "a format begins with '('"},
    {"i5", "a format begins with '('"},
    {"(i5", "missing ')' at column 4"},
    {"(2(i5)", "missing ')'"},
    {"(i5,)", "nothing after ','"},
    {"(,i5)", "unexpected ','"},
    {"(i5 i3)", "unexpected 'i' at column 5"},
    {"(q5)", "unknown descriptor 'q'"},
    {"(i5,g10.3)", "unknown descriptor 'g'"},
    {"(a0)", "zero width"},
    {"(i)", "missing width after 'I'"},
    {"(f8)", "missing '.d'"},
    {"(e12.)", "missing digits after '.'"},
    {"(L)", "missing width after 'L'"},
    {"(i4.5)", "minimum digits exceed the width"},
    {"(0i5)", "zero repeat count"},
    {"(0(i5))", "zero repeat count"},
    {"(x,i2)", "'x' needs a count"},
    {"(0x,i2)", "zero count before X"},
    {"(t,i2)", "T needs a column"},
    {"(2t5,i2)", "a repeat count cannot stand before T"},
    {"(p,e10.2)", "'p' needs a count"},
    {"(-e10.2)", "a sign must be followed by a scale factor"},
    {"('abc)", "unterminated literal"},
    {"(5habc)", "H literal runs past the end of the format"},
    {"(i99999)", "number larger than 32767"},
    {"(((((((((((((((((((i1)))))))))))))))))))", "groups nested more than 16 deep"},
};

// Each malformed text goes through write, read and check, which must agree on the status. The list
// is emptied for each case, so the count is 1 after write, 2 after read, and still 2 after check.
TEST_F(FormatCheckedInput, MalformedFormatsGiveBadFormatAndOneDiagnostic) {
    for (const BadFormat& c : kMalformed) {
        SCOPED_TRACE(std::string(c.format));
        diagnostics.clear();
        const Output out = write(c.format, {1});
        EXPECT_EQ(out.status, kBadFormat);
        EXPECT_TRUE(out.records.empty());
        ASSERT_EQ(diagnostics.size(), 1u);
        EXPECT_NE(diagnostics[0].find(c.problem), std::string::npos) << diagnostics[0];
        EXPECT_NE(diagnostics[0].find(std::string(c.format)), std::string::npos)
            << "the line names the format";

        int32_t target = 0;
        EXPECT_EQ(read("1", c.format, {target}), kBadFormat);
        std::string why;
        const Kind one[] = {Kind::Integer};
        EXPECT_EQ(check(c.format, one, &why), kBadFormat);
        EXPECT_NE(why.find(c.problem), std::string::npos) << why;
        EXPECT_EQ(diagnostics.size(), 2u) << "check reports through why, not the sink";
    }
}

// The descriptor is quoted in the message as it was written, so "I 5" keeps its capital and its
// blank. Items are numbered from 1.
TEST_F(FormatCheckedInput, ItemsOfAnotherKindGiveItemMismatch) {
    const struct {
        std::string_view format;
        Value item;
        std::string_view problem;
    } cases[] = {
        {"(i5)", "text", "item 1 (text) does not fit i5 (integer)"},
        {"(f8.2)", 3, "item 1 (integer) does not fit f8.2 (real)"},
        {"(e12.4)", Value::logical(true), "item 1 (logical) does not fit e12.4 (real)"},
        {"(L4)", 1, "item 1 (integer) does not fit L4 (logical)"},
        {"(a)", 2.5, "item 1 (real) does not fit a (text)"},
        {"(I 5)", 2.5f, "item 1 (real) does not fit I 5 (integer)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format));
        diagnostics.clear();
        EXPECT_EQ(write(c.format, {c.item}).status, kItemMismatch);
        ASSERT_EQ(diagnostics.size(), 1u);
        EXPECT_NE(diagnostics[0].find(c.problem), std::string::npos) << diagnostics[0];
    }

    // Reading applies the same rule to the kind of the target. The last case has an int32_t behind
    // it, but Target::logical makes it a logical, so i4 refuses it even though the storage is an
    // integer.
    diagnostics.clear();
    Chars<4> text{};
    float real = 0;
    int32_t integer = 0;
    EXPECT_EQ(read("1234", "(i4)", {text}), kItemMismatch);
    EXPECT_EQ(read("1234", "(i4)", {real}), kItemMismatch);
    EXPECT_EQ(read("1234", "(f4.0)", {integer}), kItemMismatch);
    EXPECT_EQ(read("   T", "(L4)", {integer}), kItemMismatch);
    EXPECT_EQ(read("   1", "(i4)", {Target::logical(integer)}), kItemMismatch);
    EXPECT_EQ(diagnostics.size(), 5u);
}

// When items remain at the closing parenthesis, the scan goes back to the last group and repeats
// it. In "(i3,2('x'))" item 1 takes i3, and the repeated group 2('x') can never take item 2, so
// the call must give up. The formats with nested counts of 1000 ask for a thousand million passes
// and are stopped by a limit on the work, even with no items at all.
TEST_F(FormatCheckedInput, FormatsThatCannotTakeTheirItemsFailInsteadOfLooping) {
    const struct {
        std::string_view format;
        std::vector<Value> items;
        std::string_view problem;
    } cases[] = {
        {"(' Path name exceeds limit of 60 characters')",
         {"C:\\"},
         "no data descriptor left to take item 1"},
        {"(i3,2('x'))", {1, 2}, "no data descriptor left to take item 2"},
        {"(1p,e10.2,(1x))", {1.5, 2.5}, "no data descriptor left to take item 2"},
        {"(1000(1000(1000(1x))),i1)", {1}, "steps of work"},
        {"(1000(1000(1000('ab'))))", {}, "steps of work"},
        {"(1000(1000(1000(/))))", {}, "steps of work"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format));
        diagnostics.clear();
        EXPECT_EQ(write(c.format, c.items).status, kBadFormat);
        ASSERT_EQ(diagnostics.size(), 1u);
        EXPECT_NE(diagnostics[0].find(c.problem), std::string::npos) << diagnostics[0];
    }
    // The first double already clashes with i3, so the mismatch is found before the scan reaches
    // the group that takes nothing. With two integers the first fits, and the second then finds no
    // descriptor.
    double x = 0, y = 0;
    EXPECT_EQ(read("1", "(i3,2(1x))", {x, y}), kItemMismatch) << "the kind fault comes first";
    int32_t i = 0, j = 0;
    EXPECT_EQ(read("1", "(i3,2(1x))", {i, j}), kBadFormat);
}

// For d decimals these cases fit a scale factor k with -d < k < d+2. With d = 2 that allows -1 to
// 3, so 4P and -2P fail; with d = 0 only 1P is left, so a plain e10.0 fails at its default scale
// of 0.
TEST_F(FormatCheckedInput, ScaleFactorsThatDoNotFitTheExponentFormAreBadFormats) {
    EXPECT_EQ(write("(e10.0)", {1.0}).status, kBadFormat);
    EXPECT_EQ(write("(4pe12.2)", {1.0}).status, kBadFormat);
    EXPECT_EQ(write("(-2pe12.2)", {1.0}).status, kBadFormat);
    // A scale factor holds for the descriptors after it until another one replaces it, so the 4P
    // set before f8.1 still reaches e12.2.
    EXPECT_EQ(write("(4p,f8.1,e12.2)", {1.0, 1.0}).status, kBadFormat)
        << "the scale is still in force";
    ASSERT_EQ(diagnostics.size(), 4u);
    EXPECT_NE(diagnostics[0].find("scale factor 0P does not fit e10.0"), std::string::npos)
        << diagnostics[0];
    // The same clash is in this format, but the only item is used up by f8.1, so e12.2 is never
    // applied and its scale is not checked.
    EXPECT_EQ(write("(4pf8.1,e12.2)", {1.0}).status, kOk) << "no exponent field written";
}

// A literal is refused when the scan reaches it, not before reading starts. The i2 ahead of it has
// already stored 5 in day, and a caller cannot count on its targets being untouched after a
// failure.
TEST_F(FormatCheckedInput, LiteralsCannotBeRead) {
    int32_t day = 0, month = 0;
    EXPECT_EQ(read("05/03", "(i2,'/',i2)", {day, month}), kBadFormat);
    EXPECT_EQ(read("05/03", "(i2,1h/,i2)", {day, month}), kBadFormat);
    ASSERT_EQ(diagnostics.size(), 2u);
    EXPECT_NE(diagnostics[1].find("the literal 1h/ cannot be read"), std::string::npos)
        << diagnostics[1];
    EXPECT_EQ(day, 5);
}

// In the first read 1x passes the blank and i1 meets the A. In the second the slash asks for
// another record and there is none. Both are faults of the data and not of the format, so the sink
// must stay silent.
TEST_F(FormatCheckedInput, BadDataIsTheCallersToReport) {
    int32_t value = 0;
    EXPECT_EQ(read(" A", "(1x,i1)", {value}), kBadNumber);
    EXPECT_EQ(read("", "(/i1)", {value}), kEndOfFile);
    EXPECT_TRUE(diagnostics.empty());
}

TEST(FormatCheck, WalksTheFormatWithTheItemKindsIncludingReversion) {
    const Kind fuelLine[] = {Kind::Text, Kind::Text, Kind::Integer, Kind::Integer, Kind::Real,
                             Kind::Real, Kind::Real, Kind::Real,    Kind::Real,    Kind::Real,
                             Kind::Real, Kind::Real, Kind::Real,    Kind::Real};
    // The starting text proves that a successful check empties why instead of leaving an old
    // message in it.
    std::string why = "unchanged";
    EXPECT_EQ(check("(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )", fuelLine, &why), kOk);
    EXPECT_EQ(why, "");
    // Fewer items than descriptors is no fault: the walk ends at the first descriptor that finds
    // no item.
    EXPECT_EQ(check("(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )", std::span(fuelLine).first(3)),
              kOk);

    const Kind wrongOrder[] = {Kind::Integer, Kind::Text};
    EXPECT_EQ(check("(a,i5)", wrongOrder, &why), kItemMismatch);
    EXPECT_EQ(why, "item 1 (integer) does not fit a (text)");

    // Item 1 takes the a, items 2 and 3 take the group, and items 4 and 5 take the group again, so
    // the text in place 5 meets i3. Had the scan gone back to the start, the integer in place 4
    // would have met the a and been named instead.
    const Kind reverting[] = {Kind::Text, Kind::Integer, Kind::Integer, Kind::Integer, Kind::Text};
    EXPECT_EQ(check("(a,2(i3))", reverting, &why), kItemMismatch) << why;
    EXPECT_EQ(why, "item 5 (text) does not fit i3 (integer)")
        << "reversion gives the group, not the a";

    const Kind logicals[] = {Kind::Text, Kind::Logical, Kind::Logical};
    EXPECT_EQ(check("(a,2L4)", logicals), kOk);
    EXPECT_EQ(check("(a,2L4)", std::span(logicals).first(1)), kOk);
    // With no items the literal alone is a complete format. One item turns the same text into a
    // bad format, as there is nothing to take it.
    EXPECT_EQ(check("('no items')", {}), kOk);
    EXPECT_EQ(check("('no items')", std::span(logicals).first(1), &why), kBadFormat);
    EXPECT_EQ(why, "no data descriptor left to take item 1");
}

}  // namespace
}  // namespace ovt::format
