/*
 * Gives new document frames a size and a staggered position in a QMdiArea. place() records the
 * frame with the size it had, and a filter on the viewport runs placement() again for the recorded
 * frames on Resize and Show. A frame stays recorded only while its geometry still equals the one
 * last given, so a user's move or resize ends the following.
 */
#include "platform/ui/new_frame_placer.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>

namespace ovt::ui {
namespace {

// A new frame's share of the client area, across and down: enough to show
// a report's lines or a library's form without enlarging it.
constexpr qreal kNewFrameShare = 0.8;

}  // namespace

NewFramePlacer::NewFramePlacer(QMdiArea& area) : QObject(&area), area_(area), viewport_(area.viewport()) {
    viewport_->installEventFilter(this);
}

QRect NewFramePlacer::placement(const QMdiSubWindow& frame, QSize own) const {
    const QSize area = area_.viewport()->size();
    // The bound to the area comes last and so wins over the minimum size. In a 1000 by 600 area, a
    // 300 by 200 frame becomes 800 by 480.
    const QSize size = own.expandedTo(area * kNewFrameShare).expandedTo(frame.minimumSize()).boundedTo(area);
    const int step = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame);
    const QList<QMdiSubWindow*> frames = area_.subWindowList(QMdiArea::CreationOrder);
    // The frames opened before this one that show.
    const auto before = std::count_if(frames.begin(), std::find(frames.begin(), frames.end(), &frame),
                                      [](const QMdiSubWindow* w) { return w->isVisible() && !w->isMinimized(); });
    const int room = std::min(area.width() - size.width(), area.height() - size.height());
    // With that example room is min(200, 120) = 120; a step of 30 gives 5 places, offsets 0 to
    // 120, and the sixth frame starts at 0 again. The test on step avoids a division by zero.
    const int places = step > 0 ? room / step + 1 : 1;
    const int offset = static_cast<int>(before % places) * step;
    return {QPoint(offset, offset), size};
}

void NewFramePlacer::place(QMdiSubWindow* frame) {
    std::erase_if(following_, [](const Following& f) { return f.frame.isNull(); });
    if (frame->isMaximized() || frame->isMinimized()) return;
    Following placed{frame, frame->size(), QRect()};
    if (area_.isVisible()) {
        placed.given = placement(*frame, placed.own);
        frame->setGeometry(placed.given);
    }
    following_.push_back(placed);
}

bool NewFramePlacer::eventFilter(QObject* watched, QEvent* event) {
    const bool sized = event->type() == QEvent::Resize || event->type() == QEvent::Show;
    if (!sized || watched != viewport_ || !area_.isVisible()) return false;
    // An empty `given` marks a frame not yet placed, which must stay listed although its geometry
    // differs.
    std::erase_if(following_, [](const Following& f) {
        return f.frame.isNull() || (!f.given.isEmpty() && f.frame->geometry() != f.given);
    });
    for (Following& f : following_) {
        if (f.frame->isMaximized() || f.frame->isMinimized()) continue;
        f.given = placement(*f.frame, f.own);
        f.frame->setGeometry(f.given);
    }
    return false;
}

}  // namespace ovt::ui
