#include "core/services/reports/text_integer.h"

#include <gtest/gtest.h>

#include <string>

namespace ovt {
namespace {

TEST(TXTINT, ReadsOneDigitFromAShortTextAndTwoFromAFullOne) {
    struct Case {
        std::string text;
        int32_t value;
    };
    const Case cases[] = {
        {" 12", 12},
        {" 7 ", 7},
        {" A ", 0},   // a letter is a read error
        {" 1A", 0},
        {"   ", 0},   // blanks count as nothing
        {"x5 ", 5},   // column 1 is skipped
        {"1 2", 2},   // columns 2-3 " 2"
        {" -3", -3},
        {std::string(" 7\0", 3), 7},  // a NUL ending the text is a blank
    };
    for (const Case& c : cases) {
        int32_t value = -99;
        TXTINT(c.text, value);
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace ovt
