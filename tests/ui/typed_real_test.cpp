// A real an edit shows rounded, or cut to whole dollars, is taken as the
// user typed it, even when the typed text reads as the text shown; an edit
// the user never typed into, or that the dialog has written since, moves
// nothing.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "platform/testing/scripted_message_boxes.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog.h"

namespace ovt::ui::typed_real {
namespace {

constexpr int kReal = 1002;  // an edit of the test template 500

// One float behind the edit: updateData(false) shows 39.3701 as 39.37, and updateData(true) reads
// the edit back, so a needless read would lose 0.0001.
class TwoDecimals : public Dialog {
public:
    TwoDecimals() : Dialog(500) {}
    float real = 39.3701f;

protected:
    void doDataExchange(DataExchange& dx) override { exchangeText(dx, kReal, real, RealForm{.decimals = 2}); }
};

TEST(TypedReal, WhatTheUserTypedIsTakenAndNothingElse) {
    testing::ScriptedMessageBoxes boxes;
    struct Case {
        const char* what;
        void (*act)(QLineEdit&);
        float saved;
    };
    // A saved value of 39.3701 means the stored real was kept, 39.37 that the edit's text was
    // taken. In these cases insert and backspace stand for the user's typing, setText for the
    // dialog's writing.
    const Case cases[] = {
        {"left alone", [](QLineEdit&) {}, 39.3701f},
        {"the text shown typed over it",
         [](QLineEdit& e) {
             e.selectAll();
             e.insert("39.37");
         },
         39.37f},
        {"the same number typed longer",
         [](QLineEdit& e) {
             e.selectAll();
             e.insert("39.370");
         },
         39.37f},
        {"a digit typed and rubbed out",
         [](QLineEdit& e) {
             // The text goes from 39.37 to 39.371 and back, so comparing texts would find no
             // change; the edit still counts as typed into.
             e.end(false);
             e.insert("1");
             e.backspace();
         },
         39.37f},
        {"the text shown written by the dialog", [](QLineEdit& e) { e.setText("39.37"); }, 39.3701f},
        {"typed over, then shown again by the dialog",
         [](QLineEdit& e) {
             e.selectAll();
             e.insert("39.37");
             e.setText("39.37");
         },
         39.3701f},
    };
    // Each case gets a new dialog, so typing in one cannot count in the next. The value must be
    // shown before the case acts on it, and read back after.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoDecimals d;
        ASSERT_TRUE(d.create());
        ASSERT_TRUE(d.updateData(false));
        ASSERT_EQ(d.controlText(kReal), "39.37");
        c.act(*d.controlAs<QLineEdit>(kReal));
        EXPECT_TRUE(d.updateData(true));
        // The comparison allows four float steps, about 0.000015 at this size, so 39.37 and
        // 39.3701 cannot pass for each other.
        EXPECT_FLOAT_EQ(d.real, c.saved);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

// A double shown without its cents, cut towards zero: 112.63 shows as 112 and -55.7 as -55, where
// rounding would give -56.
class WholeDollars : public Dialog {
public:
    WholeDollars() : Dialog(500) {}
    double dollars = 0.0;

protected:
    void doDataExchange(DataExchange& dx) override { exchangeWholeText(dx, kReal, dollars, 0); }
};

// Replaces the whole text as typing over a selection does. With an empty text the selection is
// just deleted, which leaves the edit empty.
void typeOver(QLineEdit& e, const char* text) {
    e.selectAll();
    e.insert(text);
}

// Dollars with cents, shown as whole dollars: the cents stay unless the
// user types a whole number; a fraction typed is refused.
TEST(TypedReal, WholeDollarsKeepTheirCentsUntilTyped) {
    struct Case {
        const char* what;
        double stored;
        const char* shown;
        void (*act)(QLineEdit&);
        double saved;
        // Null when the edit's text is to be accepted; otherwise the exact message shown, and
        // saved then equals stored because a refusal must leave the value alone.
        const char* refusal;
    };
    const Case cases[] = {
        {"left alone", 112.63, "112", [](QLineEdit&) {}, 112.63, nullptr},
        {"a saving lost, left alone", -55.7, "-55", [](QLineEdit&) {}, -55.7, nullptr},
        {"the text shown typed over it", 112.63, "112", [](QLineEdit& e) { typeOver(e, "112"); }, 112.0, nullptr},
        {"another number typed", 112.63, "112", [](QLineEdit& e) { typeOver(e, "150"); }, 150.0, nullptr},
        {"another number written by the dialog", 112.63, "112", [](QLineEdit& e) { e.setText("113"); }, 113.0,
         nullptr},
        {"a fraction typed", 112.63, "112", [](QLineEdit& e) { typeOver(e, "112.5"); }, 112.63,
         "Please enter an integer."},
        {"emptied", 112.63, "112", [](QLineEdit& e) { typeOver(e, ""); }, 112.63, "Please enter an integer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so the count of one box below belongs to this case alone.
        testing::ScriptedMessageBoxes boxes;
        WholeDollars d;
        d.dollars = c.stored;
        ASSERT_TRUE(d.create());
        ASSERT_TRUE(d.updateData(false));
        ASSERT_EQ(d.controlText(kReal), c.shown);
        c.act(*d.controlAs<QLineEdit>(kReal));
        EXPECT_EQ(d.updateData(true), c.refusal == nullptr);
        EXPECT_DOUBLE_EQ(d.dollars, c.saved);
        if (c.refusal == nullptr) {
            EXPECT_TRUE(boxes.shown().empty());
        } else {
            // An assertion rather than an expectation, since the next line reads the first box and
            // there must be one.
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(boxes.shown()[0].text, c.refusal);
        }
    }
}

}  // namespace
}  // namespace ovt::ui::typed_real
