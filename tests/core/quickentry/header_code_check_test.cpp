// Check_Header_Code: which framing characters a floor header may have, and
// what a rejected code shows and becomes.
#include <gtest/gtest.h>

#include <string>

#include "core/quickentry/header_code_check.h"
#include "core/records/fields.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"
#include "quick_entry_fixture.h"

namespace ovt::testing {
namespace {

using HeaderCodeCheckTest = QuickEntryTest;

// Runs the check on one ten-character code, which it may change in place, and hands back its
// status: 1 for accepted, 0 for rejected. The start value of -1 is neither, so a status left unset
// fails both tests.
int32_t checked(Chars<10>& code) {
    int32_t status = -1;
    Check_Header_Code(code, status);
    return status;
}

TEST_F(HeaderCodeCheckTest, EveryListedFramingCharacterPassesUnchanged) {
    for (char c : std::string("012345678BCDGHI")) {
        // The framing is the fifth character, between "1800" and "10220".
        Chars<10> code = chars<10>(std::string("1800") + c + "10220");
        // The text is copied because a view would follow any change made to the code itself.
        const std::string before(code.view());
        EXPECT_EQ(checked(code), 1) << c;
        EXPECT_EQ(std::string(code.view()), before) << c;
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(HeaderCodeCheckTest, AnyOtherCharacterFailsIsShownAndBecomesZero) {
    struct Case {
        const char* code;
        const char* after;
        char offending;
    };
    const Case cases[] = {
        {"1800910220", "1800010220", '9'},  // derived from a main wall framed 9
        {"1800A10220", "1800010220", 'A'},
        {"1800E10220", "1800010220", 'E'},
        {"1800b10220", "1800010220", 'b'},  // lower case is not a framing
        {"1800 10220", "1800010220", ' '},
    };
    for (const Case& c : cases) {
        // Boxes pile up over the cases, and exactly one is expected for each.
        boxes.clear();
        Chars<10> code = chars<10>(c.code);
        EXPECT_EQ(checked(code), 0) << c.code;
        EXPECT_EQ(std::string(code.view()), c.after) << c.code;
        ASSERT_EQ(boxes.shown().size(), 1u) << c.code;
        // The box quotes the code as it was before the repair: 1800910220 "9", though the code
        // then reads 1800010220.
        const std::string expected =
            std::string(trimmed(messageText(1578))) + " " + c.code + " \"" + c.offending + "\"";
        EXPECT_NE(boxes.shown()[0].text.find(expected), std::string::npos) << boxes.shown()[0].text;
    }
}

}  // namespace
}  // namespace ovt::testing
