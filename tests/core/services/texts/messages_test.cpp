// Messages by number: assembled from the text file's records, the built-in
// fallback before a load, and what a missing number gives.
#include <gtest/gtest.h>

#include "core/services/texts/text_store.h"
#include "text_files_fixture.h"

namespace ovt::testing {
namespace {

using MessageTest = TextStoreTest;

// Repeats a to z. A record holds 256 characters, and 256 is not a multiple of 26, so records read
// twice or in the wrong order would not give the same text.
std::string lettersOfLength(std::size_t n) {
    std::string text;
    for (std::size_t k = 0; k < n; ++k) text += char('a' + k % 26);
    return text;
}

TEST_F(MessageTest, MessageSpanningThreeRecordsIsAssembledInOrder) {
    const std::string text = lettersOfLength(400);
    // From record 5, column 200, the 400 letters take 57 columns of record 5, the 256 of record 6
    // and 87 of record 7.
    writeTexts({.messages = {{1, {"first"}}, {2, {"second"}}, {7, {text, 5, 200}}}});
    ASSERT_EQ(load(), 1);
    EXPECT_EQ(message(7), text);
    EXPECT_EQ(REPTCH.MSGLEN, 400);
    EXPECT_EQ(message(2), "second");
    EXPECT_TRUE(boxes.shown().empty());
}

// The 56 letters fill columns 201 to 256, so the text and the record end together.
TEST_F(MessageTest, MessageEndingAtTheLastColumnOfTheLastRecordReadsNoFurther) {
    // Record 2 is the file's last; reading record 3 would fail with a box.
    writeTexts({.messages = {{1, {"x"}}, {2, {std::string(56, 'z'), 2, 201}}}});
    ASSERT_EQ(load(), 1);
    EXPECT_EQ(message(2), std::string(56, 'z'));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MessageTest, BeforeAnyLoadTheBuiltInTableAnswers) {
    EXPECT_EQ(message(1061), "(' ERROR: Abnormal termination code #',i6)");
    EXPECT_EQ(message(10002), "Orvanta Done");
    EXPECT_EQ(message(1013), " PRESS <RETURN> TO CONTINUE");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MessageTest, UnknownNumberBeforeLoadIsReportedAndAbnormalEndFollows) {
    GETSTR(4444);
    // GETSTR fails on 4444, and the abnormal end that follows prints its code 0 right-aligned in
    // the six columns of the i6 in message 1061.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{
                              "\r GetStr NOT FOUND  4444",
                              "\r ERROR: Abnormal termination code #     0",
                              "\rOvtCore Shutdown: Repair possible if files re- loaded",
                          }));
    // The text of the first report, without the box's leading return character, stays in MSGTXT.
    EXPECT_EQ(REPTCHC.MSGTXT.view().substr(0, REPTCH.MSGLEN), " GetStr NOT FOUND  4444");
}

TEST_F(MessageTest, UnknownNumberAfterLoadGivesBlankTextAfterItsReport) {
    writeTexts({.messages = {{1061, {"('Abnormal end',i4)"}}, {1062, {"('Shutdown')"}}}});
    ASSERT_EQ(load(), 1);
    EXPECT_EQ(message(5), "");
    // The loaded 1061 and 1062 now serve the abnormal end instead of the built-in ones; i4 puts
    // three blanks in front of the 0.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"\r GetStr ? #        5", "\rAbnormal end   0",
                                                    "\rShutdown"}));
    EXPECT_EQ(REPTCHC.MSGTXT.view(), std::string(640, ' '));
}

TEST_F(MessageTest, AbnormalEndWhoseOwnTextsAreMissingDoesNotRecurse) {
    writeTexts({.messages = {{1, {"a"}}, {2, {"b"}}}});
    ASSERT_EQ(load(), 1);
    GETSTR(3);
    // The report of 3 needs 1061, which is missing too: that report is dropped.
    ASSERT_GE(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown().front().text, "\r GetStr ? #        3");
}

TEST_F(MessageTest, LookupOfSlotsAnswersZeroWhenAbsent) {
    writeTexts({.messages = {{10, {"ten"}}, {20, {"twenty"}}, {30, {"thirty"}}}});
    ASSERT_EQ(load(), 1);
    int32_t index = -1;
    CANGETSTR(20, index);
    // The map hands over the numbers in ascending order, so 20 takes slot 2, counted from 1.
    EXPECT_EQ(index, 2);
    // index still holds 2 here, so the 0 must come from this call.
    CANGETSTR(25, index);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"\r GetStr ? #       25"});
}

}  // namespace
}  // namespace ovt::testing
