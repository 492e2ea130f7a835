/*
 * Checks the two ways a platform message box is answered: as a QMessageBox, once the hook is
 * installed, and as a line on standard error when there is no screen. Both tests walk a table of
 * styles and expected answers. They pass the same title and text, whose single-byte accents and
 * carriage return must come out as Unicode and a line feed.
 */
#include "platform/ui/qt_message_boxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "platform/message_box.h"

namespace ovt::ui {
namespace {

// One box: the style asked for, the icon and buttons it must show, and the answer expected once
// act has dealt with it. The act has to end the box, because showMessageBox blocks until then.
struct BoxCase {
    int32_t style;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    std::function<void(QMessageBox&)> act;
    int32_t answer;
};

TEST(QtMessageBoxes, PlatformBoxesShowAsQMessageBoxes) {
    installQtMessageBoxes();
    // The rows end their boxes in different ways: a button, Escape, which must count as Cancel,
    // and closing the window, which must count as OK where that is the only button.
    const BoxCase cases[] = {
        {platform::kButtonsYesNoCancel | 0x30, QMessageBox::Warning,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         [](QMessageBox& b) { b.button(QMessageBox::No)->click(); }, platform::kButtonNo},
        {platform::kButtonsYesNoCancel | 0x20, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, platform::kButtonCancel},
        {platform::kButtonsOk | 0x10, QMessageBox::Critical, QMessageBox::Ok,
         [](QMessageBox& b) { b.close(); }, platform::kButtonOk},
        {platform::kButtonsOkCancel | 0x40, QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel,
         [](QMessageBox& b) { b.button(QMessageBox::Ok)->click(); }, platform::kButtonOk},
        {platform::kButtonsYesNo, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No,
         [](QMessageBox& b) { b.button(QMessageBox::Yes)->click(); }, platform::kButtonYes},
    };
    for (const BoxCase& c : cases) {
        bool seen = false;
        // Runs inside the box's own event loop. The seen flag proves that it ran, so an answer
        // given without a box would fail the test.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->windowTitle(), QString::fromUtf8("Élément"));
            EXPECT_EQ(box->text(), "First line\nsecond line");
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(box->standardButtons(), c.buttons);
            c.act(*box);
        });
        EXPECT_EQ(platform::showMessageBox("\xc9l\xe9ment", "First line\rsecond line", c.style, 0), c.answer);
        EXPECT_TRUE(seen);
    }
    // The hook is shared by the whole process, so it is removed for the tests that follow.
    platform::setMessageBoxHook(nullptr, nullptr);
}

// Without a screen a box is only printed, and answers at once: Cancel
// where it has one, else its default button.
TEST(QtMessageBoxes, WithoutAScreenABoxIsPrintedAndAnswersAtOnce) {
    struct Case {
        int32_t style;
        int32_t answer;
    };
    // The last two rows differ only in 0x100, which moves the default from Yes to No.
    const Case cases[] = {
        {platform::kButtonsOk | kIconExclamation, platform::kButtonOk},
        {platform::kButtonsOkCancel, platform::kButtonCancel},
        {platform::kButtonsYesNoCancel | kIconQuestion, platform::kButtonCancel},
        {platform::kButtonsYesNo, platform::kButtonYes},
        {platform::kButtonsYesNo | 0x100, platform::kButtonNo},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(showMessageWithoutScreen("\xc9l\xe9ment", "First line\rsecond line", c.style, 0, nullptr), c.answer)
            << c.style;
        // The byte c9 for É has become the UTF-8 pair c3 89, and title and text are joined by a
        // colon.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "\xc3\x89l\xc3\xa9ment: First line\nsecond line\n");
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

}  // namespace
}  // namespace ovt::ui
