// The selection of an export from a selection list: the compaction of each
// line, the move to the next list number after line 15, the name limit, and
// the ways a build ends early.
#include "core/cases/export_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/records/case_list.h"
#include "core/services/texts/text_files_fixture.h"

namespace ovt::testing {
namespace {

// Saves the PFILE1 record before a test and restores it afterwards, because the selection is both
// read from and written to that one global record.
class ExportSelectionTest : public TextStoreTest {
protected:
    void SetUp() override {
        TextStoreTest::SetUp();
        saved_ = PFILE1;
    }
    void TearDown() override {
        PFILE1 = saved_;
        TextStoreTest::TearDown();
    }

    // The map keeps its list numbers in order, so the lowest one is the list the build starts
    // from. It must not be empty. A failed load leaves only this helper, not the test that called
    // it.
    void selectFrom(const std::map<int32_t, std::vector<std::string>>& lists) {
        TextPairSource texts;
        texts.messages = {{1061, {"(' Abnormal end',I6)"}}, {1062, {"('Shutdown')"}}};
        for (const auto& [number, lines] : lists) texts.lists[number] = listEntry(lines);
        writeTexts(texts);
        ASSERT_EQ(load(), 1);
        // The catalogue the selection names (the loaded one is empty).
        const std::vector<std::string> names = {"A1", "B2", "C3", "FIFTEENCHARSXYZ", "SIXTEENCHARSXYZW"};
        // Selected values are 1-based positions in these names: A1 is 1, C3 is 3, the name of
        // fifteen characters is 4.
        PFILE1.NumVar = int32_t(names.size());
        for (std::size_t k = 0; k < names.size(); ++k) PFILE1.VarNam(int32_t(k + 1)).assign(names[k]);
        int32_t first = lists.begin()->first;
        ::INISEL(&first);
    }
    static std::vector<int32_t> selection() {
        std::vector<int32_t> out;
        for (int32_t k = 1; k <= PFILE1.NumSel; ++k) out.push_back(PFILE1.SelVar(k));
        return out;
    }
    bool shown(std::string_view part) const {
        const std::vector<std::string> texts = boxTexts();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }

private:
    Pfile1Record saved_;
};

TEST_F(ExportSelectionTest, BlanksAndEmptyItemsAreDroppedAndTheListEndsAtItsName) {
    selectFrom({{118, {"  A1 ,, B2, ,C3,", " ", ",,C3 ,A1", "ENDSELECT"}}});
    EXPECT_EQ(selection(), (std::vector<int32_t>{1, 2, 3, 3, 1}));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ExportSelectionTest, TheSixteenthLineIsLineOneOfTheNextList) {
    std::vector<std::string> first(15, "A1");
    // None of the fifteen lines holds ENDSELECT, so the build is still open when list 118 runs
    // out.
    selectFrom({{118, first}, {119, {"B2, ENDSELECT"}}});
    std::vector<int32_t> expected(15, 1);
    expected.push_back(2);
    EXPECT_EQ(selection(), expected);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ExportSelectionTest, NamesOfAtMostFifteenCharacters) {
    selectFrom({{623, {"FIFTEENCHARSXYZ,ENDSELECT"}}});
    EXPECT_EQ(selection(), std::vector<int32_t>{4});
    EXPECT_TRUE(boxes.shown().empty());
    // The long name is in the catalogue, so its length alone stops the build. B2 after it is not
    // selected, and the 4 of the first build is gone.
    selectFrom({{623, {"A1,SIXTEENCHARSXYZW,B2,ENDSELECT"}}});
    EXPECT_EQ(selection(), std::vector<int32_t>{1});
    EXPECT_TRUE(shown(" Spreadsheet variable Selection error   99  235"));
}

TEST_F(ExportSelectionTest, AnUnknownNameEndsTheBuildWithTwoBoxes) {
    // The names before NOSUCH stay selected; the A1 after it is not reached.
    selectFrom({{1078, {"A1,B2", "C3,NOSUCH,A1", "ENDSELECT"}}});
    EXPECT_EQ(selection(), (std::vector<int32_t>{1, 2, 3}));
    const std::vector<std::string> texts = boxTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_NE(texts[0].find(" IniSel-Selection not in list NOSUCH     2     2  1078     7"), std::string::npos)
        << texts[0];
    EXPECT_NE(texts[1].find(" Spreadsheet variable Selection error   99  234"), std::string::npos) << texts[1];
}

TEST_F(ExportSelectionTest, AListWithoutItsEndNameStopsAtItsLastLine) {
    // Running out of lines keeps the names already found but ends with the same error, 234, as an
    // unknown name.
    selectFrom({{623, {"A1", "B2"}}});
    EXPECT_EQ(selection(), (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(shown(" Spreadsheet variable Selection error   99  234"));
}

TEST_F(ExportSelectionTest, The513thNameIsReportedAndStopsTheBuild) {
    std::vector<std::string> lines;
    for (int k = 0; k < 15; ++k) lines.push_back("A1,A1,A1,A1,A1,A1,A1,A1,A1,A1,A1,A1,A1,A1,A1,A1,A1,A1,A1,A1,A1");
    std::map<int32_t, std::vector<std::string>> lists;
    // Two lists of fifteen lines with about twenty names each pass 512 inside list 119, so list
    // 120 with its proper end is not reached.
    for (int32_t n = 118; n < 120; ++n) lists[n] = lines;
    lists[120] = {"B2,ENDSELECT"};
    selectFrom(lists);
    EXPECT_EQ(PFILE1.NumSel, 512);
    EXPECT_TRUE(shown(" Max selections  513  A1 Unable to create EXPORT list in IniSel"));
    // Reaching the limit has its own box and does not add the general error that an unknown name
    // brings.
    EXPECT_FALSE(shown("Spreadsheet variable Selection error"));
}

}  // namespace
}  // namespace ovt::testing
