/*
 * Checks the exchange of values between a dialog's members and its controls, the validation that
 * goes with it, and the number parsing and formatting underneath. updateData(false) writes members
 * to controls and updateData(true) reads them back, both by running the dialog's doDataExchange
 * from top to bottom. The first step that fails shows a message, puts the focus on its control and
 * stops the rest. Controls must exist before any exchange, so each dialog is created first, and
 * scripted message boxes record what the user would have seen.
 */
#include "platform/ui/data_exchange.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "active_window.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/ui/dialog.h"
#include "platform/ui/number_text.h"

namespace ovt::ui {
namespace {

// The test template with one member per exchange the framework offers.
class ValuesDialog : public Dialog {
public:
    ValuesDialog() : Dialog(500) {}
    int whole = 0;
    float real = 0;
    std::string text;
    int check = 0;
    int radio = -1;
    int comboIndex = -1;
    std::string comboText;
    int listIndex = -1;
    // Passed on to the text exchanges and validators to choose the message language: the failure
    // cases expect English with 0 and French with 2000.
    int32_t offset = 0;
    std::vector<int> exchanged;  // the controls reached, in order

protected:
    bool onInitDialog() override {
        // The choices have to be in place before an exchange can select one by index or prefix.
        // Index 1 is "Natural gas" here and "South" in the list.
        controlAs<QComboBox>(1007)->addItems({"Electricity", "Natural gas", "Oil"});
        controlAs<QListWidget>(1008)->addItems({"North", "South"});
        return true;
    }
    void doDataExchange(DataExchange& dx) override {
        exchangeText(dx, 1001, whole, offset);
        // A validator is given no control id, so it has to come directly after the exchange of its
        // value; a range failure here is expected to focus 1001, the edit just exchanged.
        validateRange(dx, whole, 1, 100, offset);
        exchangeText(dx, 1002, real, offset);
        validateRange(dx, real, 0.0f, 100.0f, offset);
        exchangeText(dx, 1009, text);
        validateLength(dx, text, 5, offset);
        // Reached without a failure, this leaves a mark that the steps above passed. The failure
        // test relies on the list staying empty.
        if (!dx.failed()) exchanged.push_back(1009);
        exchangeCheck(dx, 1003, check);
        exchangeRadio(dx, 1004, radio);
        exchangeComboIndex(dx, 1007, comboIndex);
        exchangeListIndex(dx, 1008, listIndex);
    }
};

class DataExchangeTest : public ::testing::Test {
protected:
    // Starts with texts that pass each check: 12 lies in 1 to 100, 0.5 in 0 to 100, and "abc" is
    // within 5 characters. A test that spoils one edit therefore fails on that edit alone.
    void SetUp() override {
        ASSERT_TRUE(dialog.create());
        dialog.controlAs<QLineEdit>(1001)->setText("12");
        dialog.controlAs<QLineEdit>(1002)->setText("0.5");
        dialog.controlAs<QLineEdit>(1009)->setText("abc");
    }
    void setText(int id, const char* text) { dialog.controlAs<QLineEdit>(id)->setText(QString::fromUtf8(text)); }
    // Declared before the dialog, so it is destroyed after it and stays in place for the dialog's
    // whole life.
    testing::ScriptedMessageBoxes boxes;
    ValuesDialog dialog;
};

TEST_F(DataExchangeTest, RoundTripOfEveryKind) {
    dialog.whole = 42;
    dialog.real = 2.5e-7f;
    dialog.text = "Nord";
    dialog.check = 1;
    dialog.radio = 2;
    dialog.comboIndex = 1;
    dialog.listIndex = 1;
    ASSERT_TRUE(dialog.updateData(false));
    EXPECT_EQ(dialog.controlText(1001), "42");
    EXPECT_EQ(dialog.controlText(1002), "0.00000025");
    EXPECT_EQ(dialog.controlText(1007), "Natural gas");
    // Writing to the control also passes through validateLength, which sets the edit's limit.
    EXPECT_EQ(dialog.controlAs<QLineEdit>(1009)->maxLength(), 5);

    ValuesDialog back;
    ASSERT_TRUE(back.create());
    // The members are overwritten so that the values checked below can have come only from the
    // controls.
    dialog.whole = 0;
    dialog.real = 0;
    dialog.text.clear();
    dialog.check = 0;
    dialog.radio = -1;
    dialog.comboIndex = -1;
    dialog.listIndex = -1;
    ASSERT_TRUE(dialog.updateData(true));
    EXPECT_EQ(dialog.whole, 42);
    EXPECT_FLOAT_EQ(dialog.real, 2.5e-7f);
    EXPECT_EQ(dialog.text, "Nord");
    EXPECT_EQ(dialog.check, 1);
    EXPECT_EQ(dialog.radio, 2);
    EXPECT_EQ(dialog.comboIndex, 1);
    EXPECT_EQ(dialog.listIndex, 1);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(DataExchangeTest, StringsOfComboAndListSelectByPrefix) {
    // Replaces the exchange of the base dialog altogether, so the numeric edits, which are empty
    // here, are not read and cannot fail.
    struct Strings : ValuesDialog {
        std::string fuel = "Nat", side = "So";
        void doDataExchange(DataExchange& dx) override {
            exchangeComboString(dx, 1007, fuel);
            exchangeListString(dx, 1008, side);
        }
    } d;
    ASSERT_TRUE(d.create());
    ASSERT_TRUE(d.updateData(false));
    EXPECT_EQ(d.controlAs<QComboBox>(1007)->currentIndex(), 1);
    EXPECT_EQ(d.controlAs<QListWidget>(1008)->currentRow(), 1);
    ASSERT_TRUE(d.updateData(true));
    // The prefix "Nat" selected the item; reading back gives its full text, so the member changes
    // even though the user touched nothing.
    EXPECT_EQ(d.fuel, "Natural gas");
    EXPECT_EQ(d.side, "South");
}

struct FailureCase {
    const char* whole;
    const char* real;
    const char* text;
    int32_t offset;
    std::string message;  // "" when the exchange passes
    // Control that must hold the focus after a failure; 0 in the cases that pass, where it is not
    // looked at.
    int focused;
    int32_t style;
};

TEST_F(DataExchangeTest, FailuresShowTheirMessageFocusTheControlAndStop) {
    // Several rows mark limits: " 12 " and tabs are accepted around a number, "-0" is refused as
    // no integer while "0" is read and then fails the range, and 100 is still inside the real
    // range while 100.01 is not. Style 0x30 goes with a value that was read but refused, 0 with
    // text that is no number.
    const FailureCase cases[] = {
        {" 12 ", "0.5", "abc", 0, "", 0, 0},
        {"\t7\t", ".5", "", 0, "", 0, 0},
        {"0", "0", "abcde", 0, "Please enter an integer between 1 and 100.", 1001, 0x30},
        {"12a", "0.5", "abc", 0, "Please enter an integer.", 1001, 0},
        {"", "0.5", "abc", 0, "Please enter an integer.", 1001, 0},
        {"-0", "0.5", "abc", 0, "Please enter an integer.", 1001, 0},
        {"+-3", "0.5", "abc", 0, "Please enter an integer.", 1001, 0},
        {"99999999999", "0.5", "abc", 0, "Please enter an integer.", 1001, 0},
        {"12a", "0.5", "abc", 2000, "Tapez un nombre entier.", 1001, 0},
        {"12", ".0", "abc", 0, "Please enter a number.", 1002, 0},
        {"12", "inf", "abc", 0, "Please enter a number.", 1002, 0},
        {"12", "1e", "abc", 0, "Please enter a number.", 1002, 0},
        {"12", "100", "abc", 0, "", 0, 0},
        {"12", "100.01", "abc", 0, "Please enter a number between 0 and 100.", 1002, 0x30},
        {"12", "100.01", "abc", 2000, "Tapez un nombre compris entre 0 et 100.", 1002, 0x30},
        {"12", "1", "abcdef", 0, "Please enter no more than 5 characters.", 1009, 0x30},
        {"12", "1", "abcdef", 2000, "Tapez 5 caract\xe8res au maximum.", 1009, 0x30},
    };
    // Focus is checked after each failure, and a control can hold it only in an active window.
    ASSERT_TRUE(testing::activate(&dialog));
    for (const FailureCase& c : cases) {
        boxes.clear();
        dialog.exchanged.clear();
        // Moves the focus to the check box, which no case expects. Otherwise the focus left by the
        // previous case could satisfy the check for this one.
        dialog.control(1003)->setFocus();
        QApplication::processEvents();
        setText(1001, c.whole);
        setText(1002, c.real);
        // A text set by the program may pass the limit an earlier exchange put on the edit.
        dialog.controlAs<QLineEdit>(1009)->setMaxLength(32767);
        setText(1009, c.text);
        dialog.offset = c.offset;
        const bool passed = dialog.updateData(true);
        EXPECT_EQ(passed, c.message.empty()) << c.whole << " " << c.real << " " << c.text;
        if (c.message.empty()) {
            EXPECT_TRUE(boxes.shown().empty());
            continue;
        }
        ASSERT_EQ(boxes.shown().size(), 1u) << c.whole << " " << c.real;
        EXPECT_EQ(boxes.shown()[0].text, c.message);
        EXPECT_EQ(boxes.shown()[0].style, c.style);
        EXPECT_EQ(QApplication::focusWidget(), dialog.control(c.focused)) << c.message;
        // Holds for a failure at 1009 as well, since the mark is set after the length check and
        // only if nothing has failed.
        EXPECT_TRUE(dialog.exchanged.empty()) << "later steps are skipped";
    }
}

TEST_F(DataExchangeTest, OkKeepsTheDialogOpenWhileAValueFails) {
    setText(1001, "abc");
    // One answer is enough: the first Return fails and shows one box, the second passes and shows
    // none.
    boxes.script({platform::kButtonOk});
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(boxes.shown().size(), 1u);
    setText(1001, "50");
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), kIdOk);
    EXPECT_EQ(dialog.whole, 50);
}

// A real an edit shows rounded, or in the edit's own unit, comes back with
// every digit it had while the edit shows its number, in any writing of
// it; another number is taken in the value's unit, and its range is that of
// the numbers the edit shows.
TEST_F(DataExchangeTest, ARealLeftAloneKeepsItsValue) {
    // Exchanges the real alone, through a form that gives its decimals and the factors between the
    // value's unit and the edit's. The range is stated in the edit's unit.
    struct Shown : ValuesDialog {
        RealForm form;
        void doDataExchange(DataExchange& dx) override {
            exchangeText(dx, 1002, real, form);
            validateRange(dx, real, form, 0.0f, 3000.0f);
        }
    };
    constexpr RealForm kTwoDecimals{.decimals = 2};
    constexpr RealForm kMillimetres{.shownPerValue = 1000.0f, .valuePerShown = 0.001f};
    // 2.6575 feet x 12 is shown as 31.89 inches; a typed 36 x 0.083333336 is saved as 3.
    constexpr RealForm kInches{.decimals = 2, .shownPerValue = 12.0f, .valuePerShown = 0.083333336f};
    struct Case {
        const char* what;
        RealForm form;
        float value;
        // Text the edit must show for the value, compared before anything is typed.
        const char* shown;
        const char* typed;  // nullptr: left alone
        float saved;
    };
    // The row at the top of the range shows why the check uses the edit's number: 3000.0f * 0.001f
    // comes out a hair above 3, so comparing the converted value with 3 would refuse it.
    const Case cases[] = {
        {"two decimals, left alone", kTwoDecimals, 1.9685f, "1.97", nullptr, 1.9685f},
        {"two decimals, the same number written longer", kTwoDecimals, 1.9685f, "1.97", " 1.970", 1.9685f},
        {"two decimals, another number", kTwoDecimals, 1.9685f, "1.97", "1.96", 1.96f},
        {"six digits, left alone", {}, 12.3456789f, "12.3457", nullptr, 12.3456789f},
        {"six digits, another number", {}, 12.3456789f, "12.3457", "12.3456", 12.3456f},
        {"millimetres of metres, left alone", kMillimetres, 0.81f, "810", nullptr, 0.81f},
        {"millimetres typed", kMillimetres, 0.81f, "810", "900", 900.0f * 0.001f},
        {"millimetres typed at the top of the range", kMillimetres, 0.81f, "810", "3000", 3000.0f * 0.001f},
        {"inches of feet, left alone", kInches, 2.6575f, "31.89", nullptr, 2.6575f},
        {"inches typed", kInches, 2.6575f, "31.89", "36", 3.0f},
        {"as a user types it, left alone", {.decimals = 2, .trailingZeros = false}, 81.496f, "81.5", nullptr, 81.496f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shown d;
        ASSERT_TRUE(d.create());
        d.form = c.form;
        d.real = c.value;
        // The value has to be written out first; reading back then finds the edit still showing
        // that number and keeps the digits that were rounded away.
        ASSERT_TRUE(d.updateData(false));
        EXPECT_EQ(d.controlText(1002), c.shown);
        if (c.typed != nullptr) d.controlAs<QLineEdit>(1002)->setText(QString::fromLatin1(c.typed));
        EXPECT_TRUE(d.updateData(true));
        // Compared exactly, not within a tolerance, because the point is that no digit is lost.
        EXPECT_EQ(d.real, c.saved);
    }
    Shown d;
    ASSERT_TRUE(d.create());
    d.form = kMillimetres;
    // Saved in the value's unit this would be 3.0005, far inside 3000; it is refused because the
    // limits apply to the number typed.
    d.controlAs<QLineEdit>(1002)->setText(QStringLiteral("3000.5"));
    EXPECT_FALSE(d.updateData(true));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Please enter a number between 0 and 3000.") << "in the edit's unit";
}

TEST(NumberText, ParseAndFormatRules) {
    EXPECT_EQ(parseWhole("  -17\t"), -17);
    EXPECT_EQ(parseWhole("0"), 0);
    EXPECT_EQ(parseWhole("+5"), 5);
    // A sign before a lone zero is refused, although "0" and "+5" are both accepted.
    EXPECT_FALSE(parseWhole("+0"));
    EXPECT_FALSE(parseWhole("1 2"));
    EXPECT_FALSE(parseWhole("0x10"));
    // Only the first 30 characters are read.
    EXPECT_EQ(parseWhole(std::string(29, ' ') + "7"), 7);
    EXPECT_FALSE(parseWhole(std::string(30, ' ') + "7"));
    EXPECT_EQ(parseReal("1.5e3"), 1500.0);
    EXPECT_EQ(parseReal("0.0"), 0.0);
    EXPECT_FALSE(parseReal("nan"));
    EXPECT_FALSE(parseReal("1,5"));
    // Trailing zeros are not shown: the result is "12.345", not "12.3450". formatFixed below does
    // keep them, giving "12.00".
    EXPECT_EQ(formatReal(12.345f, kFloatDigits), "12.345");
    // Numbers are written out, never in exponent notation, to the digits kept.
    EXPECT_EQ(formatReal(1234567.0, kFloatDigits), "1234567");
    EXPECT_EQ(formatReal(1e6, kFloatDigits), "1000000");
    EXPECT_EQ(formatReal(2478920.0f, kFloatDigits), "2478920");
    EXPECT_EQ(formatReal(-0.00025, kFloatDigits), "-0.00025");
    EXPECT_EQ(formatReal(293.0711, kFloatDigits), "293.071");
    EXPECT_EQ(formatReal(0.0, kFloatDigits), "0");
    EXPECT_EQ(formatFixed(1.9685f, 2), "1.97");
    EXPECT_EQ(formatFixed(12.0, 2), "12.00");
    // An exact half goes to the even neighbour, so 12.5 becomes 12 and not 13.
    EXPECT_EQ(formatFixed(12.5, 0), "12");
    EXPECT_EQ(formatWhole(-3), "-3");
}

}  // namespace
}  // namespace ovt::ui
