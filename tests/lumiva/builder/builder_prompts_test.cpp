// The builder's prompts: the leave question's answers, the library notice
// upper-cased, the Glass Layout form, and a picture control that paints
// only once it has a bitmap.
#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QPushButton>

#include "app/lumiva/builder/builder_prompts.h"
#include "lumiva/builder/builder_fixture.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using lumiva::CLeaveBuilderDlg;

class BuilderPrompts : public BuilderPages {};

// Each case opens its own dialog and compares what runModal() returns. Enter and the No button
// both give kIdNo, while Esc and the close box give kIdCancel, so a caller sees two different
// answers that are not Yes.
TEST_F(BuilderPrompts, LeavingTheBuilderIsAskedWithNoAsTheDefault) {
    struct Case {
        const char* name;
        std::function<void(ui::Dialog&)> act;
        int answer;
    };
    // Builds the action for a key case. The inner lambda copies k because the outer parameter is
    // gone by the time the dialog opens. The event goes to the dialog itself, not to a button, so
    // the dialog's own choice of default is what gets tested.
    const auto key = [](int k) {
        return [k](ui::Dialog& d) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
            QApplication::sendEvent(&d, &press);
        };
    };
    const Case cases[] = {
        {"Yes", [](ui::Dialog& d) { d.controlAs<QPushButton>(lumiva::kIdYes)->click(); }, lumiva::kIdYes},
        {"No", [](ui::Dialog& d) { d.controlAs<QPushButton>(lumiva::kIdNo)->click(); }, lumiva::kIdNo},
        {"Enter", key(Qt::Key_Return), lumiva::kIdNo},
        {"Esc", key(Qt::Key_Escape), ui::kIdCancel},
        {"close box", [](ui::Dialog& d) { d.close(); }, ui::kIdCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogDriver driver;
        // Registered before runModal(), which returns only once the dialog has been answered.
        driver.whenOpens(lumiva::kLeaveBuilderTemplate, c.act);
        EXPECT_EQ(CLeaveBuilderDlg().runModal(), c.answer);
    }
}

TEST_F(BuilderPrompts, TheLibraryNoticeIsUpperCased) {
    app->values().StructureLibraryPath = "/data/Libs/lvstd.slb";
    // The hex escape ends at the t, which is no hex digit; a letter from a to f in that place
    // would be read as part of the escape.
    app->values().AppliedRecordKey = "toronto \xe9t\xe9";  // Windows-1252
    app->values().AppliedRecordYear = 1945;
    DialogDriver driver;
    // Filled inside the handler, while the dialog and its controls are open, and compared after
    // runModal() has returned.
    QStringList shown;
    driver.whenOpens(lumiva::kLibRecordAppliedTemplate, [&](ui::Dialog& d) {
        shown = {d.controlText(1601), d.controlText(1602), d.controlText(1603)};
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    EXPECT_EQ(lumiva::CLibRecordAppliedDlg().runModal(), ui::kIdOk);
    EXPECT_EQ(shown, (QStringList{"/DATA/LIBS/LVSTD.SLB", QString::fromUtf8("TORONTO ÉTÉ"), "1945"}));
}

TEST_F(BuilderPrompts, APictureControlPaintsOnlyItsBitmap) {
    lumiva::CPictureStatic picture;
    picture.resize(100, 80);
    // Renders onto a white image, so a pixel that is still white is one the control did not paint.
    const auto painted = [&picture] {
        QImage image(picture.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        picture.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());  // no background
        return image;
    };
    EXPECT_EQ(painted().pixel(10, 10), QColor(Qt::white).rgb()) << "no bitmap: nothing painted";
    QPixmap bitmap(100, 80);
    bitmap.fill(Qt::blue);
    // The bitmap is 100 x 80 but only 40 x 30 is asked for: (10,10) lies inside that part and
    // turns blue, (60,50) lies outside it and stays white.
    picture.SetPicture(&bitmap, 40, 30);
    const QImage image = painted();
    EXPECT_EQ(image.pixel(10, 10), QColor(Qt::blue).rgb());
    EXPECT_EQ(image.pixel(60, 50), QColor(Qt::white).rgb()) << "only width x height of it";
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(BuilderPrompts, ThePromptsInBothLanguages) {
    inBothLanguages([](const char* language) {
        CLeaveBuilderDlg leave;
        lumiva::CLibRecordAppliedDlg notice;
        lumiva::CGlassLayoutDlg glass;
        // Only the first entry spells out the pair type; the two brace-only entries take theirs
        // from it, so whichever entry comes first must name it.
        for (const auto& [dialog, id] : {std::pair<ui::Dialog*, int32_t>{&leave, lumiva::kLeaveBuilderTemplate},
                                         {&notice, lumiva::kLibRecordAppliedTemplate},
                                         {&glass, lumiva::kGlassLayoutTemplate}}) {
            // The dialogs are made with create() instead of runModal(), so no handler has to
            // answer them.
            ASSERT_TRUE(dialog->create());
            shoot(dialog, id, language);
        }
    });
}

}  // namespace
}  // namespace ovt::testing
