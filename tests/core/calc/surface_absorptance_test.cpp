/*
 * Checks how settleAbsorptance turns a chosen option into an absorptance by reading the fixed
 * number columns of its label in text list 88. The label texts are loaded first, because the
 * result depends on exact character positions.
 */
#include "core/calc/surface_absorptance.h"

#include <gtest/gtest.h>

#include "core/services/texts/text_files_fixture.h"

namespace ovt {
namespace {

using AbsorptanceListTest = testing::TextStoreTest;

TEST_F(AbsorptanceListTest, AnUnreadableLabelGivesPointFour) {
    writeTexts({.messages = {{1, {"a"}}, {2, {"b"}}},
                .lists = {{88, testing::listEntry({"Own value", "White           0.26", "Dark roof 0.84",
                                                   "Patterned     n/a", "", "", "", "", "", "",
                                                   "Medium colour   0.70"})}}});
    ASSERT_EQ(load(), 1);
    struct Case {
        int16_t option;
        float value;
    };
    // Option 3.s number stands before characters 15-20; option 4 has text
    // there; option 5 is blank there and reads as 0.
    for (const Case c : {Case{2, 0.26f}, Case{3, 0.0f}, Case{4, 0.4f}, Case{5, 0.0f}, Case{11, 0.70f}}) {
        I2 option = c.option;
        // The start value differs from every expected result, so a call that leaves it alone fails
        // in each case.
        R4 value = 0.9f;
        settleAbsorptance(option, value);
        EXPECT_EQ(option, c.option);
        EXPECT_FLOAT_EQ(value, c.value) << c.option;
    }
}

}  // namespace
}  // namespace ovt
