/*
 * Drives a small dialog through its data exchange in both directions and checks what is parsed,
 * refused and written back. Each test puts text into the edits, calls updateData, and then looks
 * at the result, the recorded message boxes and the keyboard focus. Saving is updateData(true) and
 * loading is updateData(false), both passing through the same exchange method. The language is
 * shared state that decides the message texts, so the fixture puts it back to 0 after each test.
 */
#include "app/shell/dialog_data.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "active_window.h"
#include "app/shell/language_switch.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/ui/dialog.h"

namespace ovt::shell {
namespace {

// The test template's whole-number, real and text edits, exchanged in the
// current language.
class ValuesDialog : public ui::Dialog {
public:
    ValuesDialog() : Dialog(500) {}
    int whole = 0;
    float real = 0;
    std::string text;

protected:
    // The range and length checks receive no control id, so each one stands directly after the
    // exchange of its own edit. A refusal has to put the focus on that edit, and the saving test
    // verifies it.
    void doDataExchange(ui::DataExchange& dx) override {
        DDX_TextLang(dx, 1001, whole);
        DDV_MinMaxIntLang(dx, whole, -1000, 1000);
        DDX_TextLang(dx, 1002, real);
        DDV_MinMaxFloatLang(dx, real, 0.0f, 100.0f);
        DDX_TextLang(dx, 1009, text);
        DDV_MaxCharsLang(dx, text, 5);
    }
};

class DialogDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.create());
        // The focus checks need an active window, since QApplication::focusWidget() reports only
        // the focus inside the active one.
        ASSERT_TRUE(testing::activate(&dialog));
        set(1001, "12");
        set(1002, "0.5");
        set(1009, "abc");
    }
    ~DialogDataTest() override { SetLanguage(0); }
    void set(int id, const char* text) {
        // A text set by the program may pass the limit an earlier exchange put on the edit.
        dialog.controlAs<QLineEdit>(id)->setMaxLength(32767);
        dialog.controlAs<QLineEdit>(id)->setText(QString::fromUtf8(text));
    }
    // With no box shown this gives an empty text, so a missing message becomes a failed comparison
    // and back() is not called on an empty list.
    std::string lastBox() const { return boxes.shown().empty() ? std::string() : boxes.shown().back().text; }

    testing::ScriptedMessageBoxes boxes;
    ValuesDialog dialog;
};

struct Case {
    int id;
    const char* text;
    bool accepted;
    const char* message;  // the English message of a refusal
};

TEST_F(DialogDataTest, SavingParsesAndChecksEachValue) {
    // Blanks around a whole number are accepted and the range ends belong to the range: 100
    // passes, 100.01 does not. "-0" and ".0" are refused as text, although "0" and ".5" pass.
    const Case cases[] = {
        {1001, " 12 ", true, ""},
        {1001, "12a", false, "Please enter an integer."},
        {1001, "", false, "Please enter an integer."},
        {1001, "-0", false, "Please enter an integer."},
        {1001, "1001", false, "Please enter an integer between -1000 and 1000."},
        {1002, ".5", true, ""},
        {1002, ".0", false, "Please enter a number."},
        {1002, "0", true, ""},
        {1002, "100", true, ""},
        {1002, "100.01", false, "Please enter a number between 0 and 100."},
        {1009, "abcde", true, ""},
        {1009, "abcdef", false, "Please enter no more than 5 characters."},
    };
    for (const Case& c : cases) {
        // The focus starts on a control that is not under test, so finding it on the refused edit
        // proves that the refusal moved it.
        dialog.control(1003)->setFocus();
        set(c.id, c.text);
        // The boxes add up over the whole loop, so an accepted value is recognised by an unchanged
        // count, not by an empty list.
        const std::size_t before = boxes.shown().size();
        EXPECT_EQ(dialog.updateData(true), c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_EQ(boxes.shown().size(), before) << c.text;
        } else {
            EXPECT_EQ(lastBox(), c.message) << c.text;
            EXPECT_EQ(QApplication::focusWidget(), dialog.control(c.id)) << c.text;
        }
        set(c.id, c.id == 1009 ? "abc" : "12");
    }
}

TEST_F(DialogDataTest, FrenchRefusalsShowTheFrenchMessages) {
    SetLanguage(1);
    set(1001, "-0");
    EXPECT_FALSE(dialog.updateData(true));
    EXPECT_EQ(lastBox(), "Tapez un nombre entier.");
    set(1001, "12");
    set(1002, "100.01");
    EXPECT_FALSE(dialog.updateData(true));
    EXPECT_EQ(lastBox(), "Tapez un nombre compris entre 0 et 100.");
    set(1002, "1");
    set(1009, "abcdef");
    EXPECT_FALSE(dialog.updateData(true));
    // The message is compared as single-byte text, where \xe8 is the accented e. The following "r"
    // is no hex digit, so the escape ends there.
    EXPECT_EQ(lastBox(), "Tapez 5 caract\xe8res au maximum.");
}

TEST_F(DialogDataTest, LoadingWritesTheValuesAndLimitsTheText) {
    dialog.whole = -7;
    // A value this small would take an exponent in a general number format, but the edit must show
    // it in plain decimals.
    dialog.real = 2.5e-7f;
    dialog.text = "Nord";
    ASSERT_TRUE(dialog.updateData(false));
    EXPECT_EQ(dialog.controlText(1001), "-7");
    EXPECT_EQ(dialog.controlText(1002), "0.00000025");
    EXPECT_EQ(dialog.controlText(1009), "Nord");
    // Loading also passes through the length check, which leaves its limit of 5 on the edit.
    EXPECT_EQ(dialog.controlAs<QLineEdit>(1009)->maxLength(), 5);
}

}  // namespace
}  // namespace ovt::shell
