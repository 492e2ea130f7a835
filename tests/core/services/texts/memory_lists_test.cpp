// In-memory lists built while the core runs: their numbers, their room in
// VIRMEM, and the slots freed by their owners.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/services/texts/memory_lists.h"
#include "core/services/texts/text_store.h"
#include "text_files_fixture.h"

namespace ovt::testing {
namespace {

// Two file lists, the higher one numbered 40, and 4 spare slots: each test can store four lists
// before the slots run out.
class MemoryListTest : public TextStoreTest {
protected:
    void SetUp() override {
        TextStoreTest::SetUp();
        writeTexts({.messages = {{1, {"a"}}, {2, {"b"}}},
                    .lists = {{3, listEntry({"file list"})}, {40, listEntry({"alert"})}},
                    .extraListSlots = 4});
        ASSERT_EQ(load(), 1);
    }
    // SetQue returns the new list's number through its first argument, and 0 means the list was
    // refused. Starting from -1 keeps an untouched number apart from a refusal.
    int32_t store(std::vector<std::string> texts) {
        std::vector<Chars<64>> labels;
        for (const std::string& text : texts) labels.push_back(chars<64>(text));
        int32_t number = -1;
        SetQue(number, labels);
        return number;
    }
    std::string item(int32_t list, int32_t number) {
        Chars<64> label;
        GETTGL(list, number, label);
        return std::string(label.view().substr(0, label.view().find_last_not_of(' ') + 1));
    }
};

// Numbering goes on from the highest file list, 40, and not from the count of lists, 2.
TEST_F(MemoryListTest, ListsAreNumberedAfterTheLastFileList) {
    EXPECT_EQ(store({"E1 - Hydro", "E2 - Tiered"}), 41);
    EXPECT_EQ(store({"G1 - Gas"}), 42);
    EXPECT_EQ(item(41, 2), "E2 - Tiered");
    EXPECT_EQ(item(42, 1), "G1 - Gas");
    // LSTTXT holds the entry read last. One item makes a header of 6 * 4 = 24 columns, and the 8
    // characters of "G1 - Gas" end at 32.
    EXPECT_EQ(REPTCHC.LSTTXT.view().substr(0, 32), "   1   0   0   0   0  32G1 - Gas");
}

TEST_F(MemoryListTest, FreeingAListKeepsTheLaterOnesReachableAndApart) {
    const int32_t a = store({"first list"});
    const int32_t b = store({"second list, longer than the first"});
    const int32_t c = store({"third list"});
    // In-memory lists take the slots after the NaxQue file lists, so a, b and c are at +1, +2 and
    // +3. Clearing the number is all an owner does to free a slot; the texts of a and c must
    // survive the store that follows.
    REPTCH.QUENUM(REPTCH.NaxQue + 2) = 0;  // the owner frees b
    EXPECT_EQ(item(c, 1), "third list");
    const int32_t d = store({"fourth"});
    EXPECT_NE(d, a);
    EXPECT_NE(d, c);
    EXPECT_EQ(item(a, 1), "first list");
    EXPECT_EQ(item(c, 1), "third list");
    EXPECT_EQ(item(d, 1), "fourth");
    EXPECT_TRUE(boxes.shown().empty());
    (void)b;
}

// The fifth list finds all 4 spare slots taken; the box ending in SetQue1 stands for a lack of
// slots, not of room.
TEST_F(MemoryListTest, NoFreeSlotIsReportedAndGivesNoList) {
    for (int k = 0; k < 4; ++k) ASSERT_GT(store({"x"}), 0);
    EXPECT_EQ(store({"one too many"}), 0);
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().front().text, "\r Virtual memory FULL @SetQue1");
}

TEST_F(MemoryListTest, ListsBeyondTheRoomOfVirmemAreRefused) {
    // Entries of 24 items of 40 characters: 116 + 960 = 1076 > 1024 is too
    // long for one entry; 20 items take 100 + 800 = 900 characters.
    const std::vector<std::string> wide(20, std::string(40, 'w'));
    int32_t stored = 0;
    while (store(wide) > 0) ++stored;
    EXPECT_EQ(stored, 4);  // slots run out first: 4 x 900 fit in 10,896
    // With ten more slots the room in VIRMEM becomes the limit. 10,896 / 900 gives 12 whole lists,
    // so 8 more fit and 2 of the 14 slots stay empty.
    REPTCH.MaxQue = REPTCH.MaxQue + 10;
    int32_t more = 0;
    while (store(wide) > 0) ++more;
    EXPECT_EQ(4 + more, texts::kVirtualMemorySize / 900);
    // The box is searched for because the first loop has already shown one for the lack of slots.
    const auto full = std::find_if(boxes.shown().begin(), boxes.shown().end(), [](const ShownBox& box) {
        return box.text == "\r Virtual memory FULL @SetQue2";
    });
    EXPECT_NE(full, boxes.shown().end());
}

// The first list fails on length, 1076 characters, and the second on its count, as 24 items are
// the limit. The third needs only 116 + 24 = 140, and its number 41 shows that refused lists use
// up no number.
TEST_F(MemoryListTest, ListTooLongForOneEntryIsRefused) {
    EXPECT_EQ(store(std::vector<std::string>(24, std::string(40, 'w'))), 0);
    EXPECT_EQ(store(std::vector<std::string>(25, "x")), 0);
    EXPECT_EQ(store(std::vector<std::string>(24, "x")), 41);
}

}  // namespace
}  // namespace ovt::testing
