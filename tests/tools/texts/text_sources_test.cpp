// Reading the readable sources of the numbered texts: quoting, the code page,
// the item kinds of formats and the language lines.
#include <gtest/gtest.h>

#include "text_source_fixture.h"

namespace ovt::testing {
namespace {

using texts_tool::EntryKind;
using texts_tool::kEnglish;
using texts_tool::kFrench;
using Kind = format::Kind;

// Within quotes a doubled quote stands for one, and outer blanks belong to the text. The source is
// UTF-8, where É takes two bytes; after conversion it is the single byte C9. Without an items line
// the message is plain text, not a format.
TEST(TextSources, QuotedTextsKeepBlanksDoubledQuotesAndBecomeWindows1252) {
    const ParsedSource parsed = parseSource(
        "message 7  # a comment\n"
        "  en: \" say \"\"hi\"\" \"\n"
        "  fr: \"Été à côté\"  # après\n");
    ASSERT_TRUE(parsed.problems.empty());
    ASSERT_EQ(parsed.entries.size(), 1u);
    EXPECT_EQ(parsed.entries[0].texts[kEnglish], std::vector<std::string>{" say \"hi\" "});
    EXPECT_EQ(parsed.entries[0].texts[kFrench], std::vector<std::string>{"\xC9t\xE9 \xE0 c\xF4t\xE9"});
    EXPECT_FALSE(parsed.entries[0].isFormat);
}

TEST(TextSources, CharacterOutsideWindows1252AndUnclosedQuoteAreReportedWithTheirLine) {
    const ParsedSource parsed = parseSource(
        "message 7\n"
        "  en: \"snow \xE2\x98\x83\"\n"
        "  fr: \"open\n");
    // Reading goes on after the first bad line, so both faults are found in one pass. Exactly two
    // problems also means that a text lost to a fault is not reported a second time as missing.
    ASSERT_EQ(parsed.problems.size(), 2u);
    EXPECT_NE(parsed.problems[0].find("test.txt:2: "), std::string::npos);
    EXPECT_NE(parsed.problems[0].find("Windows-1252"), std::string::npos);
    EXPECT_NE(parsed.problems[1].find("test.txt:3: "), std::string::npos);
}

// A bar separates the callers of one format and *2 repeats a kind, so "text integer*2" becomes
// text, integer, integer.
TEST(TextSources, ItemsLineGivesOneKindListPerCallerWithRepeats) {
    const ParsedSource parsed = parseSource(
        "message 1415\n"
        "  items: text integer | text integer*2\n"
        "  both: \"(A5,2I7)\"\n"
        "message 1062\n"
        "  items: none\n"
        "  both: \"('Stop')\"\n");
    ASSERT_TRUE(parsed.problems.empty());
    ASSERT_EQ(parsed.entries.size(), 2u);
    EXPECT_TRUE(parsed.entries[0].isFormat);
    EXPECT_EQ(parsed.entries[0].itemLists,
              (std::vector<texts_tool::ItemKinds>{{Kind::Text, Kind::Integer},
                                                  {Kind::Text, Kind::Integer, Kind::Integer}}));
    EXPECT_EQ(parsed.entries[0].texts[kFrench], parsed.entries[0].texts[kEnglish]);
    EXPECT_TRUE(parsed.entries[1].isFormat);
    // An items line of none still counts as one caller, with an empty kind list, and still marks
    // the message as a format. That differs from a message without the line.
    EXPECT_EQ(parsed.entries[1].itemLists, std::vector<texts_tool::ItemKinds>{{}});
}

TEST(TextSources, ListItemsFollowTheirLanguageLineOneOrMoreToALine) {
    // Items may start on the language line or below it, and they go to the language named last
    // until another language line or entry begins. Three English items and one French item show
    // that the two counts need not agree here.
    const ParsedSource parsed = parseSource(
        "list 96\n"
        "  en: \"Electricity\"\n"
        "    \"Oil\" \"Wood\"\n"
        "  fr:\n"
        "    \"Électricité\"\n"
        "alert 40\n"
        "  both:\n"
        "    \"line\"\n");
    ASSERT_TRUE(parsed.problems.empty());
    ASSERT_EQ(parsed.entries.size(), 2u);
    EXPECT_EQ(parsed.entries[0].kind, EntryKind::List);
    EXPECT_EQ(parsed.entries[0].texts[kEnglish], (std::vector<std::string>{"Electricity", "Oil", "Wood"}));
    EXPECT_EQ(parsed.entries[0].texts[kFrench], std::vector<std::string>{"\xC9lectricit\xE9"});
    EXPECT_EQ(parsed.entries[1].kind, EntryKind::Alert);
    // A both: line marks the two languages as given, as if each had its own line.
    EXPECT_TRUE(parsed.entries[1].given[kEnglish] && parsed.entries[1].given[kFrench]);
}

TEST(TextSources, MisplacedLinesAreReported) {
    // Each source holds a single fault, and the text beside it is the part of the message that
    // identifies it.
    const struct {
        const char* source;
        const char* problem;
    } cases[] = {
        {"mesage 5\n", "is not a keyword"},
        {"message five\n", "kind and a positive number"},
        {"list 5\n  items: text\n", "only a message takes an items line"},
        {"message 5\n  items: word\n", "is not an item kind"},
        {"message 5\n  en: \"a\" \"b\"\n", "one quoted text"},
        {"message 5\n  en: \"a\"\n  \"b\"\n", "belong to a list or an alert"},
        {"message 5\n  en: \"a\"\n  en: \"b\"\n", "given twice"},
    };
    for (const auto& c : cases) {
        const ParsedSource parsed = parseSource(c.source);
        // One fault must give one problem; a follow-up message would hide the real cause from
        // whoever edits the source.
        ASSERT_EQ(parsed.problems.size(), 1u) << c.source;
        EXPECT_NE(parsed.problems[0].find(c.problem), std::string::npos) << parsed.problems[0];
    }
}

}  // namespace
}  // namespace ovt::testing
