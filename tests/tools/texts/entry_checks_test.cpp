// The checks that fail the build: every refusal names the entry, the
// language and why, and texts that follow the rules pass.
#include <gtest/gtest.h>

#include <string>

#include "text_source_fixture.h"
#include "tools/texts/entry_checks.h"

namespace ovt::testing {
namespace {

// Runs a small source text through the parser and then the entry checks, and returns what the
// checks refuse. Both steps work on text in memory, so each test states its source inline and
// expects either an empty list or a given first problem. A parse problem fails the test here and
// is not returned, which keeps syntax errors apart from refusals. The streamed front() is
// evaluated only when the expectation fails, so an empty problem list is never read.
std::vector<std::string> problemsOf(const std::string& source) {
    ParsedSource parsed = parseSource(source);
    EXPECT_TRUE(parsed.problems.empty()) << parsed.problems.front();
    return texts_tool::checkEntries(parsed.entries);
}

// Builds the indented, quoted lines of a list or alert, so a case can sit exactly on a limit or
// one past it: items(1, 65) is one line a single character too long. The text carries no heading;
// the caller puts "en:", "fr:" or "both:" before it.
std::string items(int count, int length) {
    std::string lines;
    for (int k = 0; k < count; ++k) lines += "    \"" + std::string(std::size_t(length), 'x') + "\"\n";
    return lines;
}

// The sizes here are the largest allowed: 47 list items, 24 alert lines, 64 characters in a line.
// Message 10018 gives no items, so its unbalanced bracket is no error, and alert 40 may have 24
// English and 2 French lines, while a list must have equal counts.
TEST(EntryChecks, TextsThatFollowTheRulesPass) {
    EXPECT_TRUE(problemsOf("message 1415\n"
                           "  items: text integer | text integer integer\n"
                           "  en: \"(' House file ',A5,' not read, codes',2I7)\"\n"
                           "  fr: \"(' Fichier de maison ',A5,' non lu, codes',2I7)\"\n"
                           "message 1062\n  items: none\n  both: \"('Stop')\"\n"
                           "message 10018\n  both: \"not a format (\"\n"
                           "list 1020\n  both:\n" + items(47, 20) +
                           "alert 40\n  en:\n" + items(24, 30) + "  fr:\n" + items(2, 64))
                    .empty());
}

TEST(EntryChecks, EachRefusalNamesTheEntryTheLanguageAndTheReason) {
    // Each source should break one rule only, since just the first problem is compared. For the
    // entry limit, 20 items of 64 characters stay within the item count and item length, yet 20 x
    // 64 = 1280 already exceeds 1024. Sources with "both" break the rule in both languages and
    // expect the English report first.
    const struct {
        const char* what;
        std::string source;
        std::string problem;
    } cases[] = {
        {"format that does not parse",
         "message 1008\n  items: integer\n  en: \"(I5\"\n  fr: \"(I5)\"\n",
         "test.txt:1: message 1008 (English) does not take integer: "},
        {"format whose items do not match",
         "message 1222\n  items: text integer\n  en: \"(A,I5)\"\n  fr: \"(I5,A)\"\n",
         "test.txt:1: message 1222 (French) does not take text integer: "},
        {"format that fails one caller's items",
         "message 1415\n  items: text integer | text real\n  both: \"(A5,2I7)\"\n",
         "message 1415 (English) does not take text real"},
        {"missing French text", "message 5\n  en: \"Five\"\n", "test.txt:1: message 5 has no French text"},
        {"missing English list", "list 5\n  fr:\n    \"Cinq\"\n", "list 5 has no English text"},
        {"list item over 64 characters",
         "list 96\n  en:\n" + items(1, 65) + "  fr:\n" + items(1, 3),
         "list 96 (English) item 1 is 65 characters long; an item holds 64"},
        {"alert line over 64 characters", "alert 40\n  both:\n" + items(1, 65),
         "alert 40 (English) item 1 is 65 characters long"},
        {"alert of more than 24 lines", "alert 40\n  both:\n" + items(25, 10),
         "alert 40 (English) has 25 lines; an alert shows 24"},
        {"list of more than 47 items", "list 96\n  both:\n" + items(48, 2),
         "list 96 (English) has 48 items; a list holds 47"},
        {"languages with different item counts", "list 96\n  en:\n" + items(2, 2) + "  fr:\n" + items(3, 2),
         "list 96 has 2 English items and 3 French items"},
        {"message number used twice", "message 5\n  both: \"a\"\nmessage 5\n  both: \"b\"\n",
         "test.txt:3: message 5 is numbered twice (also at test.txt:1)"},
        {"list and alert sharing a number", "list 40\n  both: \"a\"\nalert 40\n  both: \"b\"\n",
         "alert 40 is numbered twice"},
        {"message longer than 640 characters",
         "message 5\n  both: \"" + std::string(641, 'x') + "\"\n",
         "message 5 (English) is 641 characters long; a message holds 640"},
        {"list entry longer than 1024 characters", "list 96\n  both:\n" + items(20, 64),
         "list 96 (English) entry is 1380 characters long; an entry holds 1024"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> problems = problemsOf(c.source);
        // Stops the test before front() is called on an empty list; the remaining cases then do
        // not run.
        ASSERT_FALSE(problems.empty()) << c.what;
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << c.what << ": " << problems.front();
    }
}

// Messages are numbered apart from lists, whereas a list and an alert share one numbering, as the
// refusal of list 40 beside alert 40 shows.
TEST(EntryChecks, MessageAndListOfTheSameNumberDoNotClash) {
    EXPECT_TRUE(problemsOf("message 1041\n  both: \"a\"\nlist 1041\n  both: \"b\"\n").empty());
}

}  // namespace
}  // namespace ovt::testing
