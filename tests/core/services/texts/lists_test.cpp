// Selection lists: item parsing, item correction, continuation lists and
// the count requests.
#include <gtest/gtest.h>

#include "core/services/texts/text_store.h"
#include "text_files_fixture.h"

namespace ovt::testing {
namespace {

class ListTest : public TextStoreTest {
protected:
    // The number is passed by reference so that a test sees the correction GETTGL makes to it. For
    // an all-blank label the search returns npos, and npos + 1 wraps to 0, which gives an empty
    // string.
    std::string item(int32_t list, int32_t& number) {
        Chars<64> label;
        GETTGL(list, number, label);
        return std::string(label.view().substr(0, label.view().find_last_not_of(' ') + 1));
    }
    // A negative list number asks GETTGL for the item count instead of a label. The count comes
    // back in the number argument, and the starting -1 would show that nothing was written.
    int32_t count(int32_t list) {
        Chars<64> label;
        int32_t n = -1;
        GETTGL(-list, n, label);
        return n;
    }
};

std::vector<std::string> numbered(const std::string& stem, int n) {
    std::vector<std::string> items;
    for (int k = 1; k <= n; ++k) items.push_back(stem + std::to_string(k));
    return items;
}

// The header is made of 4-character numbers: the item count, four more, and the end column of each
// item. Three items take 8 * 4 = 32 columns, so "Yes" ends at 35, "No" at 37 and "Maybe" at 42.
TEST_F(ListTest, ThreeItemListHasItsHeaderEndColumnsAndLabels) {
    writeTexts({.messages = {{1, {"a"}}, {2, {"b"}}}, .lists = {{3, listEntry({"Yes", "No", "Maybe"})}}});
    ASSERT_EQ(load(), 1);
    int32_t n = 2;
    EXPECT_EQ(item(3, n), "No");
    EXPECT_EQ(REPTCHC.LSTTXT.view().substr(0, 42),
              "   3   0   0   0   0  35  37  42YesNoMaybe");
    EXPECT_EQ(count(3), 3);
}

// Zero, negative and too large numbers are treated alike: the caller's number is changed to 1, and
// no box appears.
TEST_F(ListTest, ItemOutsideTheListIsAnsweredWithItemOne) {
    writeTexts({.messages = {{1, {"a"}}, {2, {"b"}}}, .lists = {{3, listEntry({"Yes", "No", "Maybe"})}}});
    ASSERT_EQ(load(), 1);
    for (int32_t asked : {0, 4, 5, 30, -2}) {
        int32_t n = asked;
        EXPECT_EQ(item(3, n), "Yes") << asked;
        EXPECT_EQ(n, 1) << asked;
    }
    EXPECT_TRUE(boxes.shown().empty());
}

// Item 24 of list 8 names list 9 and is not counted itself: 23 + 10 = 33. Item 30 is item 30 - 23
// = 7 of the continuation, and the caller keeps the number 30. Asking for 40 means item 17 of 10,
// so it falls back to the continuation's first item, number 24 in the joined list.
TEST_F(ListTest, ContinuedListCountsAndServesItemsOfItsContinuation) {
    std::vector<std::string> first = numbered("first ", 23);
    first.push_back(continuationItem(9));
    writeTexts({.messages = {{1, {"a"}}, {2, {"b"}}},
                .lists = {{8, listEntry(first)}, {9, listEntry(numbered("second ", 10))}}});
    ASSERT_EQ(load(), 1);
    EXPECT_EQ(count(8), 33);
    int32_t n = 30;
    EXPECT_EQ(item(8, n), "second 7");
    EXPECT_EQ(n, 30);
    n = 23;
    EXPECT_EQ(item(8, n), "first 23");
    n = 40;  // beyond the continuation: its item 1
    EXPECT_EQ(item(8, n), "second 1");
    EXPECT_EQ(n, 24);
}

// Item 25 lies past the first 23, so GETTGL must read a list number from item 24 and fails. The
// three messages are supplied because the boxes after the error take their texts from them.
TEST_F(ListTest, UnreadableContinuationNumberIsReported) {
    std::vector<std::string> first = numbered("x", 23);
    first.push_back("no number here");
    writeTexts({.messages = {{1061, {"('Abnormal end',i5)"}},
                             {1062, {"('Shutdown')"}},
                             {9025, {"('Continuation list unreadable')"}}},
                .lists = {{8, listEntry(first)}}});
    ASSERT_EQ(load(), 1);
    int32_t n = 25;
    item(8, n);
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{
                  "\r Program Error in GETTGL-2    8   25  Reading PRMT=no number here Err=     1003",
                  "\rAbnormal end 9025", "\rContinuation list unreadable", "\rShutdown"}));
}

// The cut applies to the label handed out; the item after the long one is still found at its own
// place.
TEST_F(ListTest, ItemsLongerThan64CharactersAreCut) {
    writeTexts({.messages = {{1, {"a"}}, {2, {"b"}}},
                .lists = {{5, listEntry({std::string(70, 'L'), "short"})}}});
    ASSERT_EQ(load(), 1);
    int32_t n = 1;
    EXPECT_EQ(item(5, n), std::string(64, 'L'));
    n = 2;
    EXPECT_EQ(item(5, n), "short");
}

// The caller gets the failure text as the label, so the error shows up in place of the item as
// well as in the box. The box ends with the error number and the list number, 6.
TEST_F(ListTest, UnreadableHeaderGivesTheFailureLabel) {
    writeTexts({.messages = {{1, {"a"}}, {2, {"b"}}}, .lists = {{6, "not a list entry at all"}}});
    ASSERT_EQ(load(), 1);
    int32_t n = 1;
    EXPECT_EQ(item(6, n), "FATAL ERROR in GETTGL");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{
                              "\rFATAL ERROR in GETTGL, trying to read ZeMnLo =not a list entry at"
                              "      1003        6"});
}

// Damaged text files: an empty list entry, and an empty item, answer blank
// labels (the empty texts are copied without reading any character).
TEST_F(ListTest, EmptyEntriesAndItemsGiveBlankLabels) {
    // Two items make a header of 7 * 4 = 28 columns. The empty item then ends at column 28, where
    // the header ends, and "No" ends at 30.
    writeTexts({.messages = {{1, {"a"}}, {2, {"b"}}},
                .lists = {{6, ""}, {7, listEntry({"", "No"})}}});
    ASSERT_EQ(load(), 1);
    int32_t n = 1;
    EXPECT_EQ(item(7, n), "");
    n = 2;
    EXPECT_EQ(item(7, n), "No");
    n = 1;
    EXPECT_EQ(item(6, n), "");
}

// The box gives the one file list and the 21 slots in all. CANGETZQU puts its answer in the second
// argument: 0 for a missing list, otherwise the place in the table, which for list 3 is 1 and not
// 3.
TEST_F(ListTest, MissingListIsReportedWithTheTableCounts) {
    writeTexts({.messages = {{1, {"a"}}, {2, {"b"}}}, .lists = {{3, listEntry({"one"})}}});
    ASSERT_EQ(load(), 1);
    GETQUE(77);
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().front().text,
              "\r String List NOT FOUND in ResourceFile \r ---> List #     77 NaxQue, MaxQue      1     21");
    int32_t index = -1;
    CANGETZQU(77, index);
    EXPECT_EQ(index, 0);
    CANGETZQU(3, index);
    EXPECT_EQ(index, 1);
}

}  // namespace
}  // namespace ovt::testing
