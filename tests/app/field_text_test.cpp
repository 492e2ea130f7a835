/*
 * Covers the conversions between numbers, strings and the blank-padded text fields of the core.
 * Number formatting depends on a kind and on the global units option, so the fixture saves that
 * option and restores it after each test. The copy functions work on raw character arrays with an
 * explicit width and need no fixture.
 */
#include "app/shell/field_text.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "core/include/ovtcore.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::shell {
namespace {

class FieldTextTest : public ::testing::Test {
protected:
    FieldTextTest() : savedUnits_(QEM001.QemOpt(6)) {}
    ~FieldTextTest() override { QEM001.QemOpt(6) = savedUnits_; }

private:
    int32_t savedUnits_;
};

TEST_F(FieldTextTest, FormatsByKindAndUnits) {
    struct Case {
        int kind;
        const char* metric;
        const char* imperial;
    };
    // Results are right-aligned to eight characters, and the kind chooses the decimals. Units
    // matter only for kinds 2 and 3: 12.345 of kind 2 gives "12.35" in metric but "12.3"
    // otherwise, and kind 3 goes from "12.3" to "12".
    const Case cases[] = {
        {-1, "    12.3", "    12.3"}, {0, "    12.3", "    12.3"},   {1, "   12.35", "   12.35"},
        {2, "   12.35", "    12.3"}, {3, "    12.3", "      12"},   {4, "    12.3", "    12.3"},
        {9, "    12.3", "    12.3"}, {10, "      12", "      12"},  {11, "    12.3", "    12.3"},
        {12, "   12.35", "   12.35"}, {13, "  12.345", "  12.345"}, {14, " 12.3450", " 12.3450"},
        {15, "12.34500", "12.34500"}, {16, "12.34500", "12.34500"},
    };
    for (const Case& c : cases) {
        QEM001.QemOpt(6) = 1;
        EXPECT_EQ(FormatFieldValue(12.345f, c.kind), c.metric) << c.kind;
        // Units 2 and 3 must format alike.
        for (int32_t units : {2, 3}) {
            QEM001.QemOpt(6) = units;
            EXPECT_EQ(FormatFieldValue(12.345f, c.kind), c.imperial) << c.kind << " units " << units;
        }
    }
}

TEST_F(FieldTextTest, ALongValueKeepsItsWholeText) {
    // Eight characters is a minimum width, not a limit. The digits are the exact value of the
    // float nearest to 1e30.
    EXPECT_EQ(FormatFieldValue(1e30f, 15), "1000000015047466219876688855040.00000");
}

TEST_F(FieldTextTest, SetFieldTextDropsTheLeadingBlanks) {
    QLineEdit edit;
    SetFieldText(12.345f, &edit, 2);
    EXPECT_EQ(edit.text(), "12.35");
    SetFieldText(-3.0f, &edit, 0);
    EXPECT_EQ(edit.text(), "-3");
}

TEST_F(FieldTextTest, MessageWithNumberShowsTextBlankAndNumber) {
    testing::ScriptedMessageBoxes boxes;
    MessageWithNumber(-42, QStringLiteral("Record"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Record -42");
    EXPECT_EQ(boxes.shown()[0].buttons(), platform::kButtonsOk);
}

TEST(FieldCopies, FieldToStringStopsAtWidthOrTerminatorAndTrimsTheEnd) {
    std::string text = "unchanged";
    FieldToString("AB  C     ", 10, text);
    EXPECT_EQ(text, "AB  C");
    FieldToString("  XY\0ZZ", 7, text);
    // Copying stops at the zero byte before the width of 7 is reached, and leading blanks are
    // kept.
    EXPECT_EQ(text, "  XY");
    FieldToString("ABCDEF", 3, text);
    EXPECT_EQ(text, "ABC");
    FieldToString("     ", 5, text);
    EXPECT_EQ(text, "");
    text = "kept";
    // A null field or a negative width leaves the target alone, unlike a blank field, which
    // empties it.
    FieldToString(nullptr, 5, text);
    FieldToString("ABC", -1, text);
    EXPECT_EQ(text, "kept");
}

TEST(FieldCopies, StringToFieldBlankPadsAndCuts) {
    char field[6] = "#####";
    EXPECT_EQ(StringToField("abc", field, 5), field);
    // The sixth byte is still the array's own terminator, which shows that the padding stops at
    // the width and no terminator is added.
    EXPECT_EQ(std::string(field, 6), std::string("abc  \0", 6));
    StringToField("abcdefgh", field, 5);
    EXPECT_EQ(std::string(field, 5), "abcde");
    EXPECT_EQ(StringToField("abc", nullptr, 5), nullptr);
    // A refused call returns null and writes nothing, so the field still holds "abcde" afterwards.
    EXPECT_EQ(StringToField("xyz", field, -1), nullptr);
    EXPECT_EQ(std::string(field, 5), "abcde");
}

}  // namespace
}  // namespace ovt::shell
