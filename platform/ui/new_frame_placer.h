// Where a new document frame opens inside the main frame: most of the
// client area, one caption lower and further right than the frames already
// open (as Cascade lays them), back at the corner where the next step would
// reach past the area; never smaller than the frame already is.
//
// The area may not have its size yet: the first house is made before the
// main window shows, and a desktop maximises the main window after showing
// it. So a frame placed here is placed again on each change of the area's
// size until someone else moves or sizes it; one opened while the area is
// not shown waits for it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include <vector>

class QMdiArea;
class QWidget;
class QMdiSubWindow;

namespace ovt::ui {

class NewFramePlacer : public QObject {
public:
    explicit NewFramePlacer(QMdiArea& area);

    void place(QMdiSubWindow* frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The geometry the frame gets in the area as it is now, at least `own`.
    QRect placement(const QMdiSubWindow& frame, QSize own) const;

    // A frame that follows the area's size.
    struct Following {
        QPointer<QMdiSubWindow> frame;
        QSize own;    // its size when it opened
        QRect given;  // the geometry it was last given; empty before
    };

    QMdiArea& area_;
    // The area's viewport, whose size the frames follow. Kept here because
    // the placer, a child of the area, still hears the viewport's events
    // while the area is being destroyed, when the area can no longer be
    // asked for it.
    QPointer<QWidget> viewport_;
    std::vector<Following> following_;
};

}  // namespace ovt::ui
