// The lines of the delimited exports: the header of the selected names and
// the values appended by the writer, with "|" or TAB between the fields, the
// texts kept from shifting the columns, and the line limit.
#include "core/runs/exports/tsv_row.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cases/export_formats.h"
#include "core/cases/export_line.h"
#include "core/records/case_list.h"
#include "core/records/device.h"
#include "core/services/startup/core_state_fixture.h"

namespace ovt {
namespace {

// Each number serves twice: as the kind of value passed to TSval2 and as the place of the matching
// format in the format list.
constexpr int32_t kText = 1, kReal = 2, kInteger = 3;

// Works on the line buffer directly: formats, selection and names are set by hand, so the tests
// need neither a house nor the shipped catalogue. RowLen is the length of the line so far, and
// setting it to 0 starts a new line.
class TsvRowTest : public testing::CoreStateTest {
protected:
    TsvRowTest() {
        PFILE1.FmtStr(kText).assign("(A16,a1)");
        PFILE1.FmtStr(kReal).assign("(F8.1)");
        PFILE1.FmtStr(kInteger).assign("(I4)");
        PFILE1.RowLen = 0;
        PFILE1.ExpRow.assign("?");
    }

    static void useTabs(bool tabs) { DEVICE.IODFLT(45) = tabs ? 1 : 0; }

    // The selection is filled by place from 1, but a name is stored under the variable's number,
    // so a variable selected twice has one name.
    static void select(const std::vector<std::pair<int32_t, std::string_view>>& variables) {
        PFILE1.NumSel = int32_t(variables.size());
        for (std::size_t i = 0; i < variables.size(); ++i) {
            PFILE1.SelVar(int(i + 1)) = variables[i].first;
            PFILE1.VarNam(variables[i].first).assign(variables[i].second);
        }
    }

    // For a text only the text argument matters; the real and the integer are fillers.
    static void text(std::string_view value) { TSval2(kText, value, 0.0f, 0, kText); }
    static std::string line() { return std::string(exportLine()); }
};

TEST_F(TsvRowTest, TheHeaderEndsEachNameWithTheSeparatorAndTwoBlanksTheLastWithOne) {
    struct Case {
        bool tabs;
        std::vector<std::pair<int32_t, std::string_view>> selection;
        std::string header;
    };
    const Case cases[] = {
        {false, {{1, "A"}, {2, "B"}}, "A|  B| "},
        {true, {{1, "A"}, {2, "B"}}, "A\t  B\t "},
        {false, {{5, "Name   "}}, "Name| "},
        // A variable that writes several values names each by its place:
        // 211 writes two, 3 (GenDes(1) to GenDes(9)) nine, 179 (the fuel
        // costs and their total) six.
        {false, {{4, "X"}, {211, "Pair"}, {12, "Y"}}, "X|  Pair1|  Pair2|  Y| "},
        {true, {{210, "Pa"}, {213, "Pd"}, {209, "P209"}, {22, "ACH50"}},
         "Pa1\t  Pa2\t  Pd1\t  Pd2\t  P209\t  ACH50\t "},
        {false, {{3, "HouseDescr"}},
         "HouseDescr1|  HouseDescr2|  HouseDescr3|  HouseDescr4|  HouseDescr5|  HouseDescr6|  HouseDescr7|  "
         "HouseDescr8|  HouseDescr9| "},
        {false, {{179, "FuelCosts"}, {1, "FileID"}},
         "FuelCosts1|  FuelCosts2|  FuelCosts3|  FuelCosts4|  FuelCosts5|  FuelCosts6|  FileID| "},
        // A number the catalogue does not list writes its own name, once.
        {false, {{369, "Own"}}, "Own| "},
        {false, {}, "?"},
    };
    for (const Case& c : cases) {
        useTabs(c.tabs);
        select(c.selection);
        // Old text longer than most of these headers: anything the header does not clear shows up
        // as a "z" after its end.
        PFILE1.ExpRow.assign(std::string(40, 'z'));  // whatever a previous line left
        PFILE1.RowLen = 0;
        TShdr();
        // With nothing selected the line is a lone "?".
        EXPECT_EQ(line(), c.header) << c.header;
        EXPECT_EQ(PFILE1.ExpRow.view().substr(std::size_t(PFILE1.RowLen), 40), std::string(40, ' ')) << c.header;
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(TsvRowTest, ValuesFollowTheSeparatorKeepingLeadingBlanksAndLosingTrailingOnes) {
    for (const bool tabs : {false, true}) {
        useTabs(tabs);
        const char s = tabs ? '\t' : '|';
        PFILE1.RowLen = 0;
        // The first value has no separator before it; each later one brings its own.
        text("Y");  // a first value of one character
        // The formats set the widths: 21.0 in eight places is "    21.0", and 0 and -12 in four
        // are "   0" and " -12". These leading blanks stay, while the blanks after "Main St" go
        // and an empty text is written as one blank.
        TSval2(kReal, "", 21.0f, 0, kReal);
        TSval2(kInteger, "", 0.0f, 0, kInteger);
        TSval2(kInteger, "", 0.0f, -12, kInteger);
        text("  Main St  ");
        text("");
        const std::string expected =
            std::string("Y") + s + "    21.0" + s + "   0" + s + " -12" + s + "  Main St" + s + " ";
        EXPECT_EQ(line(), expected);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

// Each control character turns into one blank, as does the separator in use. In "one\r\ntwo\x01"
// the line end gives two blanks between the words, and the blank from the last character is then
// dropped as a trailing one.
TEST_F(TsvRowTest, ATextCannotShiftColumnsOrLines) {
    struct Case {
        bool tabs;
        std::string_view value;
        std::string_view written;
    };
    const Case cases[] = {
        {false, "a|b\tc", "a b c"},
        {true, "a|b\tc", "a|b c"},  // "|" is no separator between TABs
        {false, "one\r\ntwo\x01", "one  two"},
        {true, "say \"hi\"", "say \"hi\""},
    };
    for (const Case& c : cases) {
        useTabs(c.tabs);
        PFILE1.RowLen = 0;
        text(c.value);
        EXPECT_EQ(line(), c.written) << c.value;
    }
}

TEST_F(TsvRowTest, AValueReachingTheLimitIsReportedOnceAndTheLineStaysInsideItsBuffer) {
    // The limit is 9,206, so the line starts at 9,200. Five characters bring it to 9,205, the
    // longest length still accepted, and the next four pass the limit.
    PFILE1.RowLen = kTsvLineLimit - 6;
    TSval2(kInteger, "", 0.0f, 42, kInteger);  // "|  42" reaches 9,205
    EXPECT_FALSE(tsvLineExceeded());
    EXPECT_TRUE(boxes.shown().empty());
    text("abc");  // "|abc" reaches 9,209
    EXPECT_TRUE(tsvLineExceeded());
    EXPECT_TRUE(shownBox(" TSval2 String length exceeded  9206"));
    const std::size_t reports = boxes.shown().size();
    const int32_t reached = PFILE1.RowLen;
    // These texts would add 600 times 17 characters, far more than the line can hold. Once the
    // limit is passed the length stays where it was and no further box is shown.
    for (int k = 0; k < 600; ++k) text(std::string(16, 'x'));
    EXPECT_EQ(boxes.shown().size(), reports);
    EXPECT_EQ(PFILE1.RowLen, reached);
}

TEST_F(TsvRowTest, AHeaderTooLongForTheLineIsReportedAndCutAtTheBuffer) {
    std::vector<std::pair<int32_t, std::string_view>> all;
    // Every variable number with a name of 16 characters, which makes a header longer than the
    // buffer; the line is then cut to the buffer's exact size.
    for (int32_t v = 1; v <= Pfile1Record::kVariables; ++v) all.emplace_back(v, "SixteenCharName_");
    select(all);
    TShdr();
    EXPECT_TRUE(tsvLineExceeded());
    EXPECT_EQ(PFILE1.RowLen, int32_t(PFILE1.ExpRow.size()));
    EXPECT_TRUE(shownBox(" TShdr String length exceeded  9206"));

    // 484 names of one value, in entries of 19 characters, fit.
    select(std::vector<std::pair<int32_t, std::string_view>>(484, {1, "SixteenCharName_"}));
    boxes.clear();
    // A new header starts afresh: neither the length nor the mark of the line that was too long is
    // reset by the test.
    TShdr();
    EXPECT_FALSE(tsvLineExceeded());
    // Sixteen characters, the separator and two blanks make 19, and the last name has one blank
    // less: 9,195 in all. One more name would make 9,214, past the limit of 9,206.
    EXPECT_EQ(PFILE1.RowLen, 484 * 19 - 1);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(TsvRowTest, AnotherKindIsAnIllCallThatAppendsNothing) {
    text("a");
    // The kinds run from 1 to 3, so 4 is the first that means nothing.
    int32_t kind = 4, integer = 0, format = kText;
    float real = 0.0f;
    // The direct entry takes a text of fixed length, padded with blanks and without a closing
    // zero.
    char slot[512];
    std::fill(std::begin(slot), std::end(slot), ' ');
    ::TSval2(&kind, slot, &real, &integer, &format);
    EXPECT_TRUE(shownBox(" ill call to TSval2"));
    // Not even a separator is added, so the columns already written stay in place.
    EXPECT_EQ(line(), "a");
}

}  // namespace
}  // namespace ovt
