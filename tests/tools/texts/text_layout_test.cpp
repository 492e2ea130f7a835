// The list entries and the text file the generator writes: exact bytes,
// entries crossing records, the order of the tables and continuation lists.
#include <gtest/gtest.h>

#include <string>

#include "core/services/texts/text_records.h"
#include "text_source_fixture.h"
#include "tools/texts/list_entries.h"
#include "tools/texts/text_layout.h"

namespace ovt::testing {
namespace {

using texts_tool::kEnglish;
using texts_tool::kFrench;
using texts_tool::PlacedEntry;

// Records are 256 characters long, as the 300-character example below shows: 300 - 256 leaves 44
// characters in record 2.
constexpr int32_t kRecord = texts::kTextRecordLength;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Items are named "item 1", "item 2" and so on, so a test can tell from the text alone which item
// ended up in which entry. The both: line gives the two languages the same items.
std::string listSource(int number, int items) {
    std::string source = "list " + std::to_string(number) + "\n  both:\n";
    for (int k = 1; k <= items; ++k) source += "    " + quoted("item " + std::to_string(k)) + "\n";
    return source;
}

TEST(ListEntries, HeaderEndColumnsAndItemsAsTheStoreReadsThem) {
    // The numbers stand in fields of four: the count, four zeros, then each item's end column
    // counted from the start of the entry. The header takes 20 characters and three end columns 12
    // more, so "Yes" fills columns 33 to 35, "No" ends at 37 and "Maybe" at 42.
    EXPECT_EQ(texts_tool::listEntryText({"Yes", "No", "Maybe"}),
              "   3   0   0   0   0  35  37  42YesNoMaybe");
    EXPECT_EQ(texts_tool::continuationItem(1234), "           1234");
}

TEST(TextLayout, EntriesFollowEachOtherAcrossRecordsAndTheLastRecordIsPadded) {
    // 300 characters from column 1 of record 1 end at column 44 of record 2;
    // the next message starts right after, at column 45.
    const std::string first(300, 'a');
    const std::string second(400, 'b');
    // Message 20 comes first in the source, so finding message 10 at column 1 shows that the
    // layout sorts by number instead of keeping source order.
    const ParsedSource parsed =
        parseSource("message 20\n  both: " + quoted(second) + "\nmessage 10\n  both: " + quoted(first) + "\n");
    const texts_tool::TextFileImage image = texts_tool::layOutTextFile(parsed.entries, kEnglish);
    ASSERT_EQ(image.messages.size(), 2u);
    EXPECT_EQ(image.messages[0], (PlacedEntry{10, 300, 1, 1}));
    EXPECT_EQ(image.messages[1], (PlacedEntry{20, 400, 2, 45}));
    // 300 + 400 characters need three records of 256, or 768 characters; the last 68 are blanks.
    ASSERT_EQ(image.bytes.size(), 3u * kRecord);
    EXPECT_EQ(image.bytes.substr(kRecord + 44, 400), second);
    EXPECT_EQ(image.bytes.substr(700), std::string(3 * kRecord - 700, ' '));
}

TEST(TextLayout, EntryEndingAtTheLastColumnLeavesTheNextRecordToTheNextEntry) {
    // The message fills columns 1 to 256 exactly. The list must then open record 2 at column 1,
    // not sit at a column 257 that no record has.
    const ParsedSource parsed = parseSource("message 1\n  both: " + quoted(std::string(kRecord, 'x')) +
                                            "\n" + listSource(2, 1));
    const texts_tool::TextFileImage image = texts_tool::layOutTextFile(parsed.entries, kEnglish);
    EXPECT_EQ(image.messages[0], (PlacedEntry{1, kRecord, 1, 1}));
    EXPECT_EQ(image.lists[0].record, 2);
    EXPECT_EQ(image.lists[0].column, 1);
}

TEST(TextLayout, MessagesComeFirstThenListsEachAscendingAndPerLanguage) {
    const ParsedSource parsed = parseSource(
        "list 96\n  en: \"Oil\"\n  fr: \"Mazout\"\n"
        "message 1008\n  en: \"eight\"\n  fr: \"huit\"\n"
        "list 40\n  both: \"alert\"\n"
        "message 1002\n  en: \"two\"\n  fr: \"deux\"\n");
    // Both layouts come from the same parsed entries. English "two" and "eight" take 3 + 5
    // characters, so list 40 starts at column 9; French "deux" pushes "huit" to column 5.
    const texts_tool::TextFileImage english = texts_tool::layOutTextFile(parsed.entries, kEnglish);
    const texts_tool::TextFileImage french = texts_tool::layOutTextFile(parsed.entries, kFrench);
    EXPECT_EQ(english.messages[0], (PlacedEntry{1002, 3, 1, 1}));
    EXPECT_EQ(english.messages[1], (PlacedEntry{1008, 5, 1, 4}));
    EXPECT_EQ(english.lists[0].number, 40);
    EXPECT_EQ(english.lists[0].column, 9);
    EXPECT_EQ(english.lists[1].number, 96);
    EXPECT_EQ(french.messages[1], (PlacedEntry{1008, 4, 1, 5}));
    EXPECT_EQ(french.bytes.substr(0, 8), "deuxhuit");
    // Column - 1 serves as the offset here because the whole list still lies in record 1; a later
    // record would need its start added.
    EXPECT_EQ(french.bytes.substr(french.lists[1].column - 1, french.lists[1].length),
              texts_tool::listEntryText({"Mazout"}));
}

TEST(TextLayout, LongListKeeps23ItemsAndPointsToAContinuationNumberedAfterEveryList) {
    // List 1020 is too long, list 1055 has the highest number and list 5 holds exactly 24 items,
    // the most that fit without a continuation.
    const ParsedSource parsed = parseSource(listSource(1020, 30) + listSource(1055, 2) + listSource(5, 24));
    const texts_tool::TextFileImage image = texts_tool::layOutTextFile(parsed.entries, kEnglish);
    ASSERT_EQ(image.lists.size(), 4u);
    EXPECT_EQ(image.lists[0].number, 5);
    EXPECT_EQ(image.lists[1].number, 1020);
    EXPECT_EQ(image.lists[2].number, 1055);
    // The continuation is the last list of the file: it ends the file.
    const PlacedEntry& continuation = image.lists[3];
    // The continuation takes the highest list number plus one, 1055 + 1, and not 1021, so it
    // cannot collide with a list of the source.
    EXPECT_EQ(continuation.number, 1056);

    // Records and columns count from 1, so both are lowered by one to get an offset into the
    // bytes.
    auto entryOf = [&](const PlacedEntry& placed) {
        return image.bytes.substr(std::size_t(placed.record - 1) * kRecord + std::size_t(placed.column - 1),
                                  std::size_t(placed.length));
    };
    std::vector<std::string> own;
    for (int k = 1; k <= 23; ++k) own.push_back("item " + std::to_string(k));
    own.push_back(texts_tool::continuationItem(1056));
    EXPECT_EQ(entryOf(image.lists[1]), texts_tool::listEntryText(own));
    // The count includes the pointer: 23 items of its own plus the continuation item make 24.
    EXPECT_EQ(entryOf(image.lists[1]).substr(0, 4), "  24");
    EXPECT_EQ(entryOf(continuation), texts_tool::listEntryText({"item 24", "item 25", "item 26", "item 27",
                                                                 "item 28", "item 29", "item 30"}));
    // A list of exactly 24 items needs no continuation.
    EXPECT_EQ(entryOf(image.lists[0]).substr(0, 4), "  24");
    // This is the 1-based position of the continuation's last character. Rounded up to whole
    // records it must give the file size, so nothing but padding can follow the entry.
    const std::size_t end = std::size_t(continuation.record - 1) * kRecord + std::size_t(continuation.column) +
                            std::size_t(continuation.length) - 1;
    EXPECT_EQ(texts::kTextRecordLength * ((end + kRecord - 1) / kRecord), image.bytes.size());
}

}  // namespace
}  // namespace ovt::testing
