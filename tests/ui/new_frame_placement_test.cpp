// Where a new document frame opens: most of the client area, cascaded
// below the frames already open, never past the area.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include "app_fixture.h"

namespace ovt::ui {
namespace {

class NewFramePlacement : public testing::AppFixture {
protected:
    QMdiSubWindow* newFrame() {
        app.newFile();
        QMdiSubWindow* added = frame->mdiArea()->subWindowList(QMdiArea::CreationOrder).back();
        frame->placeNewFrame(added);
        return added;
    }
    QSize area() const { return frame->mdiArea()->viewport()->size(); }
    int step(const QMdiSubWindow* w) const { return w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w); }
};

TEST_F(NewFramePlacement, EachNewFrameTakesMostOfTheAreaOneCaptionLower) {
    const QSize most = area() * 0.8;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const QMdiSubWindow* added = newFrame();
        EXPECT_EQ(added->size(), most);
        EXPECT_EQ(added->pos(), QPoint(k * step(added), k * step(added)));
        EXPECT_TRUE(QRect(QPoint(0, 0), area()).contains(added->geometry()));
    }
}

TEST_F(NewFramePlacement, TheCascadeStartsAgainWhereItWouldLeaveTheArea) {
    QMdiSubWindow* first = newFrame();
    const int places = std::min(area().width() - first->width(), area().height() - first->height()) / step(first) + 1;
    ASSERT_GT(places, 1);
    for (int k = 1; k < places; ++k) newFrame();
    const QMdiSubWindow* wrapped = newFrame();
    EXPECT_EQ(wrapped->pos(), QPoint(0, 0));
    EXPECT_TRUE(QRect(QPoint(0, 0), area()).contains(wrapped->geometry()));
}

TEST_F(NewFramePlacement, ALargerFrameKeepsItsSizeWithinTheArea) {
    app.newFile();
    QMdiSubWindow* added = frame->mdiArea()->subWindowList().back();
    added->resize(area() + QSize(100, 100));
    frame->placeNewFrame(added);
    EXPECT_EQ(added->geometry(), QRect(QPoint(0, 0), area()));
}

// The first house is made before the main window shows: its frame takes
// its place once the area has a size, and follows that size (a desktop
// maximising the window) until the user moves it.
TEST_F(NewFramePlacement, AFrameOpenedBeforeTheMainFrameShowsIsPlacedOnceItDoes) {
    frame->hide();
    app.newFile();
    QMdiSubWindow* added = frame->mdiArea()->subWindowList().back();
    const QRect before = added->geometry();
    frame->placeNewFrame(added);
    EXPECT_EQ(added->geometry(), before) << "no area to fill yet";

    frame->resize(700, 500);
    frame->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(added->geometry(), QRect(QPoint(0, 0), area() * 0.8));

    frame->resize(600, 450);
    QCoreApplication::processEvents();
    EXPECT_EQ(added->geometry(), QRect(QPoint(0, 0), area() * 0.8)) << "still the area's";

    const QRect chosen(10, 10, 200, 100);
    added->setGeometry(chosen);
    frame->resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(added->geometry(), chosen) << "where the user put it";
}

}  // namespace
}  // namespace ovt::ui
