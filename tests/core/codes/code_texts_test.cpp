// The code descriptions: which list labels each code position shows, the
// two wrap rules at the edge of the width, the value text of window codes,
// and the limits of the line list.
#include "core/codes/code_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/records/ctlchr.h"
#include "core/services/texts/text_files_fixture.h"

namespace ovt::testing {
namespace {

// A character's index here is its digit value, 0 to 31. The same string feeds the keyed labels and
// CTLCHR.DIGITS, so the two agree on the order.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUV";

// A code list whose item k reads "<character k> - <tag><character k>".
std::string keyedList(std::string_view tag, std::size_t items = 16) {
    // Tag plus character makes each label name its own origin: "I3" can only be item 3 of the list
    // tagged I. A routine that reads the wrong list or the wrong code position therefore shows a
    // wrong letter or digit. Sixteen items cover the characters 0 to F.
    std::vector<std::string> labels;
    for (std::size_t k = 0; k < items; ++k) {
        labels.push_back(std::string(1, kAlphabet[k]) + " - " + std::string(tag) + kAlphabet[k]);
    }
    return listEntry(labels);
}

// A code and the description shown for it.
struct CodeCase {
    const char* code;
    const char* shown;
};

// A code list of five labels, each ten times the same letter.
std::string tenLetterList(char letter) {
    // Items 0 and 1 read alike, so a part is ten columns wide whichever of the two a code picks,
    // and twelve with its separator ", ".
    return listEntry({"0 - " + std::string(10, letter), "1 - " + std::string(10, letter)});
}

class CodeTextsTest : public TextStoreTest {
protected:
    void SetUp() override {
        TextStoreTest::SetUp();
        CTLCHR.DIGITS.assign(kAlphabet);
    }

    void load(const TextPairSource& source) {
        writeTexts(source);
        // The qualification is needed because this overload hides the base's load(). A failed
        // ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(TextStoreTest::load(), 1);
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        // Lines are numbered from 1, and text beyond list.count is not looked at.
        for (int32_t k = 1; k <= list.count; ++k) out.emplace_back(list.line(k));
        return out;
    }

    // The messages every test has: the not-applicable word and the
    // abnormal-termination texts.
    static TextPairSource basicTexts() {
        // The format of 1061 prints the number in six columns, so 9029 gives " Abnormal end  9029"
        // with two blanks. The word of 10179 appears in the descriptions without its dashes.
        TextPairSource texts;
        texts.messages = {{1061, {"(' Abnormal end',I6)"}},
                          {1062, {"('Shutdown')"}},
                          {9016, {"No spacing list"}},
                          {9017, {"Bad window or lintel code"}},
                          {9019, {"Window or lintel lines full"}},
                          {9029, {"Bad construction code"}},
                          {9030, {"Construction lines full"}},
                          {10179, {"----n/a----"}}};
        return texts;
    }

    // The basic texts and one keyed list per (list number, tag).
    static TextPairSource keyedTexts(const std::vector<std::pair<int32_t, std::string>>& tags) {
        TextPairSource texts = basicTexts();
        for (const auto& [number, tag] : tags) texts.lists[number] = keyedList(tag);
        return texts;
    }

    CodeLines list;
};

TEST_F(CodeTextsTest, StructureCodesShowTheirPositionsByKindAndStructure) {
    // In the first case character 2 is 2, giving S2 from list 400; character 3 is then looked up
    // in list 401 for structure 2 and in 403 for structure 4. The remaining characters 4 to 10
    // give P1, I3, C2, F1, H1, X2 and T0. The longest text here has 38 characters, so width 48
    // never wraps.
    load(keyedTexts({{399, "a"}, {400, "S"}, {401, "b"}, {402, "c"}, {403, "d"}, {404, "e"}, {405, "P"},
                     {406, "I"}, {407, "C"}, {408, "F"}, {409, "H"}, {410, "X"}, {411, "T"}, {412, "U"},
                     {465, "M"}, {466, "N"}, {467, "W"}}));
    const CodeCase cases[] = {
        {"1211321120", "S2, b1, P1, I3, C2, F1, H1, X2, T0"},                // a wall: every position
        {"2401591000", "S4, d0, P1, I5, C9, F1, n/a, n/a, n/a"},             // a ceiling stops at 7
        {"3200000010", "S2, b0, P0, I0, C0, F0, H0, X1, U0"},                // a floor: position 10 of list 412
        {"4200000000", "S2, b0, P0, I0, C0, F0, H0, F0, U0"},                // second floor kind: 9 of list 408
        {"1800300120", "S8, n/a, n/a, I3, C0, n/a, H1, X2, n/a"},            // a deck
        {"1650000000", "S6, M5, n/a, I0, C0, F0, H0, X0, T0"},               // solid, V = 5
        {"1660000000", "S6, M6, n/a, n/a, n/a, F0, H0, X0, T0"},             // solid, V = 6
        {"1612300000", "S6, M1, N2, I3, C0, F0, H0, X0, T0"},                // solid with framing
        {"1720000000", "S7, W2, n/a, n/a, n/a, F0, H0, X0, T0"},             // sandwich panel
    };
    for (const CodeCase& c : cases) {
        // The routines add lines after list.count, so each case needs an empty list.
        list = CodeLines{};
        StrStr(c.code, list.count, list.all(), 48);
        EXPECT_EQ(lines(), std::vector<std::string>{c.shown}) << c.code;
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(CodeTextsTest, APartEndingPastTheWidthStartsALineAndTheSeparatorMayOverrun) {
    TextPairSource texts = basicTexts();
    texts.lists = {{669, tenLetterList('A')}, {405, tenLetterList('B')}, {671, tenLetterList('C')},
                   {408, tenLetterList('D')}, {680, tenLetterList('E')}};
    load(texts);
    struct Case {
        int32_t width;
        std::vector<std::string> lines;
    };
    // The fourth part takes columns 37-46, its separator 47-48.
    const Case cases[] = {
        {45, {"AAAAAAAAAA, BBBBBBBBBB, CCCCCCCCCC,", "DDDDDDDDDD, EEEEEEEEEE"}},
        {46, {"AAAAAAAAAA, BBBBBBBBBB, CCCCCCCCCC, DDDDDDDDDD,", "EEEEEEEEEE"}},
        {47, {"AAAAAAAAAA, BBBBBBBBBB, CCCCCCCCCC, DDDDDDDDDD,", "EEEEEEEEEE"}},
    };
    for (const Case& c : cases) {
        list = CodeLines{};
        BsmStr5("0000000000", list.count, list.all(), c.width);
        EXPECT_EQ(lines(), c.lines) << c.width;
    }
}

// Unlike the rule of BsmStr5, a part stays on the line only if its separator fits too: the fourth
// needs 48 columns, so it moves down at 47 and stays at 48. First character 1 turns the third and
// fourth parts into n/a.
TEST_F(CodeTextsTest, WindowCodesKeepRoomForTheSeparatorAndPutTheValueTextLast) {
    TextPairSource texts = basicTexts();
    texts.lists = {{130, tenLetterList('G')}, {131, tenLetterList('A')}, {132, tenLetterList('B')},
                   {135, tenLetterList('S')}, {133, tenLetterList('T')}, {134, tenLetterList('F')}};
    load(texts);
    const std::string format = "(' ER',F5.1,', ',A)";
    struct Case {
        const char* code;
        int32_t width;
        std::vector<std::string> lines;
    };
    // The fourth part takes columns 37-46 and its separator 47-48; the value
    // text " ER 12.5, RSI 0.40" is 18 characters long.
    const Case cases[] = {
        {"000000", 47,
         {"GGGGGGGGGG, AAAAAAAAAA, BBBBBBBBBB,", "SSSSSSSSSS, TTTTTTTTTT, FFFFFFFFFF,", "ER 12.5, RSI 0.40"}},
        {"000000", 48,
         {"GGGGGGGGGG, AAAAAAAAAA, BBBBBBBBBB, SSSSSSSSSS,", "TTTTTTTTTT, FFFFFFFFFF,  ER 12.5, RSI 0.40"}},
        {"100000", 64, {"GGGGGGGGGG, AAAAAAAAAA, n/a, n/a, TTTTTTTTTT, FFFFFFFFFF,", "ER 12.5, RSI 0.40"}},
    };
    for (const Case& c : cases) {
        list = CodeLines{};
        list.setLine(1, format);
        CodStr(c.code, list.count, list.all(), 12.5f, "RSI 0.40", c.width);
        EXPECT_EQ(lines(), c.lines) << c.code << " at " << c.width;
    }
}

TEST_F(CodeTextsTest, LabelsAreCutAfterTheirFirstHyphenOrElseAfterTheirFirstCharacter) {
    TextPairSource texts = basicTexts();
    // Only the first hyphen cuts, so "2-ply" survives. Without a hyphen, "1Steel" loses just its
    // first character. "0 -" has nothing after the hyphen and leaves an empty label, whose
    // preceding separator remains as the final comma.
    texts.lists = {{413, listEntry({"0 - Single, 2-ply", "1 - Double"})},
                   {454, listEntry({"0Wood", "1Steel"})},
                   {453, listEntry({"0 -", "1 - Cavity"})}};
    load(texts);
    LstStr("010", list.count, list.all());
    EXPECT_EQ(lines(), std::vector<std::string>{"Single, 2-ply, Steel,"});
}

TEST_F(CodeTextsTest, ACharacterOutsideTheAlphabetAddsNoLineAndIsReported) {
    load(basicTexts());
    // Starting from 2 shows that earlier lines stay counted when a code is rejected.
    list.count = 2;
    StrStr("12113x1120", list.count, list.all(), 48);
    EXPECT_EQ(list.count, 2);
    ASSERT_GE(boxes.shown().size(), 2u);
    // Tmp2 holds each character's digit value plus one, with 0 for a character outside the
    // alphabet: 1, 2, 1, 1, 3 give 2, 3, 2, 2, 4 and x gives 0.
    EXPECT_EQ(boxes.shown()[0].text,
              "\r StrStr - TheCode=12113x1120  Tmp2 -->  2  3  2  2  4  0  2  2  3  1");
    EXPECT_EQ(boxes.shown()[1].text, "\r Abnormal end  9029");
}

TEST_F(CodeTextsTest, TheListHoldsAtMost480LinesAndAFullListIsReported) {
    TextPairSource texts = basicTexts();
    texts.lists = {{669, tenLetterList('A')}, {405, tenLetterList('B')}, {671, tenLetterList('C')},
                   {408, tenLetterList('D')}, {680, tenLetterList('E')}};
    load(texts);
    list.count = kCodeLines - 1;
    BsmStr5("0000000000", list.count, list.all(), 30);  // needs two lines
    EXPECT_EQ(list.count, kCodeLines);
    EXPECT_EQ(list.line(kCodeLines), "AAAAAAAAAA, BBBBBBBBBB,");
    BsmStr5("0000000000", list.count, list.all(), 30);  // starts on a full list
    EXPECT_EQ(list.count, kCodeLines);
    EXPECT_EQ(list.line(kCodeLines), "AAAAAAAAAA, BBBBBBBBBB,");
    std::vector<std::string> ends;
    for (const std::string& box : boxTexts()) {
        // Filtering keeps the check independent of other boxes; one ending per call is expected.
        if (box.find("Abnormal end") != std::string::npos) ends.push_back(box);
    }
    EXPECT_EQ(ends, (std::vector<std::string>{"\r Abnormal end  9030", "\r Abnormal end  9030"}));
}

}  // namespace
}  // namespace ovt::testing

namespace ovt::testing {
namespace {

class ExportCodeTextTest : public CodeTextsTest {
protected:
    void SetUp() override {
        CodeTextsTest::SetUp();
        // The filler makes an untouched text recognisable. It also shows up in shown() wherever a
        // routine fails to blank the rest of the text.
        text.fill('#');
    }
    void describe(std::string_view code) { CodTxt(code, std::span<char, kExportCodeText>(text)); }
    std::string shown() const {
        const std::string all(text.data(), text.size());
        // For an all-blank text the search returns npos, and npos + 1 wraps to 0, giving an empty
        // string.
        return all.substr(0, all.find_last_not_of(' ') + 1);
    }

    std::array<char, kExportCodeText> text;
};

TEST_F(ExportCodeTextTest, PositionsThreeToSixShowTheirListsByCodeKind) {
    load(keyedTexts({{699, "a"}, {700, "b"}, {701, "c"}, {702, "d"}, {703, "e"}, {704, "f"}, {705, "P"},
                     {706, "I"}, {707, "C"}, {765, "M"}, {766, "N"}, {767, "W"}, {768, "Z"}}));
    // The kind is character 2, and for kinds 0, 2 and 5 position 3 reads list 699 plus the kind:
    // kind 5 reads 704, where F is item 15, the last one loaded.
    const CodeCase cases[] = {
        {"V011320VVV", "a1, P1, I3, C2"},        // kind 0; characters 1 and 7-10 play no part
        {"1211320000", "c1, P1, I3, C2"},        // kind 2
        {"15F0000000", "fF, P0, I0, C0"},        // kind 5
        {"1800350000", "n/a, n/a, I3, C5"},      // kind 8 skips 3 and 4
        {"1650000000", "M5, n/a, I0, C0"},       // kind 6 with 5 at position 3 skips 4
        {"1660000000", "M6, n/a, n/a, n/a"},     // kind 6 above 5 skips 4 to 6
        {"1612300000", "M1, N2, I3, C0"},        // kind 6 with framing
        {"1720000000", "W2, n/a, n/a, n/a"},     // kind 7
    };
    for (const CodeCase& c : cases) {
        describe(c.code);
        EXPECT_EQ(shown(), c.shown) << c.code;
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ExportCodeTextTest, AKindAboveEightHasNoSpacingListAndIsReported) {
    TextPairSource texts = basicTexts();
    texts.lists = {{706, keyedList("I")}, {707, keyedList("C")}};
    load(texts);
    // Kind 9 ends no call early: position 4 becomes n/a and positions 5 and 6 are still shown. The
    // first piece is left unchecked.
    describe("1900120000");
    EXPECT_TRUE(shown().ends_with(", n/a, I1, C2")) << shown();
    const std::vector<std::string> shownTexts = boxTexts();
    EXPECT_NE(std::find(shownTexts.begin(), shownTexts.end(), "\r Abnormal end  9016"), shownTexts.end());
}

TEST_F(ExportCodeTextTest, ACharacterOutsideTheAlphabetLeavesTheTextAsItWas) {
    load(basicTexts());
    // All ten characters are checked before anything is written: the second code fails on position
    // 10, which the text does not use, and the third is too short.
    for (const char* code : {"12113 1120", "121130112x", "1211"}) {
        describe(code);
        EXPECT_EQ(std::string(text.data(), text.size()), std::string(kExportCodeText, '#')) << code;
    }
    ASSERT_GE(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].text,
              "\r CodTxt - TheCode=12113 1120  Tmp2 -->  2  3  2  2  4  0  2  2  3  1");
    EXPECT_EQ(boxes.shown()[1].text, "\r Abnormal end  9029");
}

TEST_F(ExportCodeTextTest, PiecesAreCutAt48AndTheTextAt128) {
    TextPairSource texts = basicTexts();
    texts.lists = {{701, listEntry({"0 - " + std::string(60, 'L')})},
                   {705, listEntry({"0 - " + std::string(60, 'P')})},
                   {706, listEntry({"0 - " + std::string(60, 'I')})},
                   {707, listEntry({"Plain"})}};
    load(texts);
    describe("1200000000");
    // The cut at 48 applies to label and separator together, so the 60-letter labels lose their ",
    // ". Two pieces take 96 characters, leaving 32 of the 128 for the third.
    EXPECT_EQ(shown(), std::string(48, 'L') + std::string(48, 'P') + std::string(32, 'I'));
    texts.lists[701] = listEntry({"Plain"});
    texts.lists[705] = listEntry({"0 - P"});
    texts.lists[706] = listEntry({"0 - I"});
    // Edits to the source take effect only once it is written and loaded again.
    load(texts);
    describe("1200000000");
    EXPECT_EQ(shown(), "lain, P, I, lain");  // a label without a hyphen shows from its second character
}

}  // namespace
}  // namespace ovt::testing
