// A real an edit shows rounded is taken as the user typed it, even when the
// typed text reads as the text shown; an edit the user never typed into,
// or that the dialog has written since, moves nothing.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "platform/testing/scripted_message_boxes.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog.h"

namespace ovt::ui::typed_real {
namespace {

constexpr int kReal = 1002;  // an edit of the test template 500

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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoDecimals d;
        ASSERT_TRUE(d.create());
        ASSERT_TRUE(d.updateData(false));
        ASSERT_EQ(d.controlText(kReal), "39.37");
        c.act(*d.controlAs<QLineEdit>(kReal));
        EXPECT_TRUE(d.updateData(true));
        EXPECT_FLOAT_EQ(d.real, c.saved);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
}  // namespace ovt::ui::typed_real
