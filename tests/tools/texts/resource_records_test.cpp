// The contents of index records 2 to 4 as their source gives them, put into
// the shared records the index is composed from.
#include <gtest/gtest.h>


#include "core/records/case_list.h"
#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/parm.h"
#include "core/records/reptch.h"
#include "tools/texts/resource_records.h"

namespace ovt::testing {
namespace {

using texts_tool::kEnglish;
using texts_tool::kFrench;

// Parses short resource sources and puts them into the shared records, where the tests read the
// result element by element. The path is always put(): split into lines, parse into blocks, store
// for one language. The records are global, so all five are copied before each test and restored
// afterwards. An item that starts to fill another shared record needs that record added to both
// steps.
class ResourceRecords : public ::testing::Test {
protected:
    void SetUp() override {
        savedCtlchr_ = CTLCHR;
        savedReptchc_ = REPTCHC;
        savedCondat_ = CONDAT;
        savedPfile1_ = PFILE1;
        savedParm_ = PARM;
    }
    void TearDown() override {
        CTLCHR = savedCtlchr_;
        REPTCHC = savedReptchc_;
        CONDAT = savedCondat_;
        PFILE1 = savedPfile1_;
        PARM = savedParm_;
    }

    // All three stages add to the same list and none stops the next, so the first problem returned
    // comes from the earliest stage that found one.
    std::vector<std::string> put(const std::string& source, texts_tool::Language language) {
        std::vector<std::string> problems;
        const auto lines = texts_tool::splitSourceLines("records.txt", source, problems);
        texts_tool::putResources(texts_tool::parseResourceBlocks(lines, problems), language, problems);
        return problems;
    }

private:
    CtlchrRecord savedCtlchr_;
    ReptchcRecord savedReptchc_;
    CondatRecord savedCondat_;
    Pfile1Record savedPfile1_;
    ParmRecord savedParm_;
};

TEST_F(ResourceRecords, TextsFillTheirElementsBlankPaddedPerLanguage) {
    const std::string source =
        "text MONNAM\n  en: \"Jan\" \"Feb\"\n  fr: \"Jan\" \"Fév\"\n"
        "text UNTLBL\n  both:\n    \"m\" \"ft\"\n    \"m2\" \"ft2\"\n"
        "text hostLetters\n  both: \"CMDBVPFS\"\n";
    ASSERT_TRUE(put(source, kFrench).empty());
    // The two UTF-8 bytes of the accented letter must become the single byte E9, or the text would
    // not fit its three characters.
    EXPECT_EQ(REPTCHC.MONNAM(2).view(), "F\xE9v");
    // Only two months are given, so the third must come out as three blanks.
    EXPECT_EQ(REPTCHC.MONNAM(3).view(), "   ");
    EXPECT_EQ(REPTCHC.UNTLBL(2, 1).view(), "ft      ");
    EXPECT_EQ(REPTCHC.UNTLBL(1, 2).view(), "m2      ");
    EXPECT_EQ(CTLCHR.HSTLET(6), 'P');
    // The second call works on records already filled with French and must overwrite them.
    ASSERT_TRUE(put(source, kEnglish).empty());
    EXPECT_EQ(REPTCHC.MONNAM(2).view(), "Feb");
}

TEST_F(ResourceRecords, ItemsTheSourceLeavesEmptyShipBlankOrZero) {
    // Old values are planted first, so the test shows that they are cleared and not merely that
    // they started out blank. RESC40 and the catalogue are not named in the source at all and must
    // still be reset.
    REPTCHC.RESC40(1).assign("left over");
    CONDAT.wallClassValues(1) = 9.0f;
    CONDAT.NF = 3;
    PFILE1.NumVar = 4;
    ASSERT_TRUE(put("reals wallClassValues\ngroups groupValues\n", kEnglish).empty());
    EXPECT_EQ(REPTCHC.RESC40(1).view(), std::string(40, ' '));
    EXPECT_EQ(float(CONDAT.wallClassValues(1)), 0.0f);
    EXPECT_EQ(CONDAT.NF, 0);
    EXPECT_EQ(PFILE1.NumVar, 0);
}

// The window property tables come from their own CSV sources.
TEST_F(ResourceRecords, WindowTablesAreNotItemsOfTheSource) {
    // The name is a real member of PARM, yet it must be refused here with exactly one problem.
    const std::vector<std::string> problems = put("reals glassShgc\n", kEnglish);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find("glassShgc is not an item of this kind"), std::string::npos);
}

TEST_F(ResourceRecords, NumbersGroupsAndVariablesFillTheirTablesAndCounts) {
    ASSERT_TRUE(put("reals wallClassValues\n  0.060 0.153\n  0.415 0.810\n"
                    "groups groupValues\n  1 2 3 4 5\n  6 7 8 9 10\n"
                    "variables catalogue\n  \"HEATLOSS\" \"F10.1\" 3\n",
                    kEnglish)
                    .empty());
    // Values are taken in reading order across source lines, so the fourth is the second number of
    // the second line.
    EXPECT_EQ(float(CONDAT.wallClassValues(4)), 0.810f);
    EXPECT_EQ(CONDAT.NF, 2);
    // The first index is the group and the second the value within it: (2,1) is 6, the start of
    // the second line, and (1,5) is 5, the end of the first. NF counts the groups.
    EXPECT_EQ(float(CONDAT.groupValues(2, 1)), 6.0f);
    EXPECT_EQ(float(CONDAT.groupValues(1, 5)), 5.0f);
    EXPECT_EQ(PFILE1.NumVar, 1);
    // Names are padded to 16 characters and descriptors to 8. The number after the descriptor is
    // the variable's format set.
    EXPECT_EQ(PFILE1.VarNam(1).view(), "HEATLOSS        ");
    EXPECT_EQ(PFILE1.VarDsc(1).view(), "F10.1   ");
    EXPECT_EQ(PFILE1.VarSub(1), 3);
}

// Each source breaks one rule, and the expected text is looked for in the first problem only. A
// reals item takes its exact count or nothing, so three values for four places are refused, while
// a block with no values is accepted in the test of empty items.
TEST_F(ResourceRecords, ValuesThatDoNotFitTheirItemAreRefused) {
    const struct {
        std::string source;
        std::string problem;
    } cases[] = {
        {"text RESC99\n  both: \"x\"\n", "RESC99 is not an item of this kind"},
        {"text LETTRS\n  both: \"CFFF\"\n", "LETTRS text \"CFFF\" is longer than 3 characters"},
        {"text RESC11\n  en: \"Oil\"\n", "RESC11 has no French text"},
        {"text RESC11\n  both: \"1\" \"2\" \"3\" \"4\" \"5\" \"6\"\n", "RESC11 has 6 texts; it holds 5"},
        {"reals wallClassValues\n  1 2 3\n", "wallClassValues has 3 values; it takes 4 (or none)"},
        {"reals wallClassValues\n  1 2 x 4\n", "\"x\" is not a number"},
        {"groups groupValues\n  1 2 3\n", "a group is five numbers"},
        {"variables catalogue\n  \"NAME\" 3\n", "a variable is a quoted name"},
    };
    for (const auto& c : cases) {
        // French is the language stored, so the item with English text alone has nothing to store
        // and is refused.
        const std::vector<std::string> problems = put(c.source, kFrench);
        ASSERT_FALSE(problems.empty()) << c.source;
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    }
}

}  // namespace
}  // namespace ovt::testing
