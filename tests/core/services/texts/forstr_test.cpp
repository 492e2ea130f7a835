// FORSTR: what the interactive program receives in its 1024-byte buffer.
#include <gtest/gtest.h>

#include <cstring>

#include "core/services/texts/text_store.h"
#include "text_files_fixture.h"

namespace ovt::testing {
namespace {

// The buffer starts full of '#', so bytes that FORSTR leaves alone can be told from the blanks and
// NULs it writes.
class ForstrTest : public TextStoreTest {
protected:
    void SetUp() override {
        TextStoreTest::SetUp();
        writeTexts({.messages = {{1, {"Hello   "}}, {2, {"Bye"}}},
                    .lists = {{3, listEntry({"Yes", "No", "Maybe"})}}});
        // A fatal assertion in SetUp keeps the test body from running, so no test asks for texts
        // that were not loaded.
        ASSERT_EQ(load(), 1);
        buffer.assign(kForstrTextSize, '#');
    }
    // Reads up to the first NUL. If FORSTR wrote none, the string's own terminator still ends the
    // read.
    std::string text() const { return std::string(buffer.data()); }

    std::string buffer;
};

// "Hello" fills bytes 0 to 4 and the NUL is byte 5, so the blanks are checked from byte 6. Kind 1
// leaves the count as it was.
TEST_F(ForstrTest, MessageIsTrimmedAndEndsWithANul) {
    int32_t count = 99;
    FORSTR(1, 1, count, buffer.data());
    EXPECT_EQ(text(), "Hello");
    EXPECT_EQ(buffer.substr(6, 10), std::string(10, ' '));
    EXPECT_EQ(count, 99);
}

// The count works both ways for kind 2: it goes in as the item wanted, 2, and comes back as the
// number of items, 3.
TEST_F(ForstrTest, ListItemComesWithTheItemCount) {
    int32_t count = 2;
    FORSTR(2, 3, count, buffer.data());
    EXPECT_EQ(text(), "No");
    EXPECT_EQ(count, 3);
}

TEST_F(ForstrTest, ItemBeyondTheListGivesItemOneAndTheTrueCount) {
    int32_t count = 7;
    FORSTR(2, 3, count, buffer.data());
    EXPECT_EQ(text(), "Yes");
    EXPECT_EQ(count, 3);
}

// The boxes add up over both calls: the message request shows two, the list request one. Only the
// list request sets the count to 0.
TEST_F(ForstrTest, UnknownNumbersGiveAnEmptyText) {
    int32_t count = 5;
    FORSTR(1, 77, count, buffer.data());
    EXPECT_EQ(buffer[0], '\0');
    FORSTR(2, 77, count, buffer.data());
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(count, 0);
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{
                  "\r GetStr ? #       77",
                  "\r OOPS trouble coming, FORSTR will fail to find GETSTR String #       77",
                  "\r OOPS trouble coming, FORSTR will fail to find GETTGL String #       77"}));
}

// With kind 3 no text is copied: the 1023 '#' remain and just the last byte becomes NUL.
TEST_F(ForstrTest, OtherKindOnlyTerminatesTheCallersTextWithinTheBuffer) {
    int32_t count = 0;
    FORSTR(3, 1, count, buffer.data());
    EXPECT_EQ(buffer.size(), kForstrTextSize);
    EXPECT_EQ(buffer[kForstrTextSize - 1], '\0');
    EXPECT_EQ(std::strlen(buffer.data()), kForstrTextSize - 1);
}

}  // namespace
}  // namespace ovt::testing
