// The code lists of the house description: one entry per name, at most 96,
// the newest name taking the place of the last entry.
#include "core/report/code_list.h"

#include <gtest/gtest.h>

#include <string>

namespace ovt::report {
namespace {

// Appends one line naming the code.
void oneLine(std::string_view code, int32_t& count, std::span<char> lines) {
    const std::string text = "described " + std::string(code);
    ++count;
    std::copy(text.begin(), text.end(), lines.begin() + std::ptrdiff_t(count - 1) * std::ptrdiff_t(kCodeLineWidth));
}

TEST(CodeList, ANameIsListedOnceWithTheCodeItCameWithFirst) {
    CodeList list;
    list.add("Attic", "2401591000", oneLine);
    list.add("Attic", "2401491000", oneLine);
    list.add("Flat", "2301591000", oneLine);
    ASSERT_EQ(list.entries().size(), 2u);
    EXPECT_EQ(list.entries()[0].code, "2401591000");
    EXPECT_EQ(list.entries()[1].lastLine, 2);
    EXPECT_EQ(list.lines().count, 2);
}

TEST(CodeList, The97thNameTakesThePlaceOfThe96thWhoseLinesRunOnToIts) {
    CodeList list;
    for (int k = 1; k <= 97; ++k) list.add("Name " + std::to_string(k), "code " + std::to_string(k), oneLine);
    ASSERT_EQ(list.entries().size(), kListedCodes);
    EXPECT_EQ(list.entries()[94].name, "Name 95");
    EXPECT_EQ(list.entries()[95].name, "Name 97");
    EXPECT_EQ(list.entries()[94].lastLine, 95);
    EXPECT_EQ(list.entries()[95].lastLine, 97);  // lines 96 and 97: the replaced name's and its own
    EXPECT_EQ(list.lines().line(96), "described code 96");
}

}  // namespace
}  // namespace ovt::report
