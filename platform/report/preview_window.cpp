/*
 * Shows laid-out pages one at a time in a scrolling window and works out where that window goes.
 * The constructor builds the widgets, places the window by its owner's frame and shows page 1; the
 * first show places it a second time. The buttons go through showPage, which draws the page and
 * brings the label and the buttons into step with it.
 */
#include "platform/report/preview_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace ovt::report {
namespace {

constexpr int kGap = 8;  // between the owner and the window
// At 96 dpi a Letter page is 8.5 * 96 = 816 pixels wide, so the window asks for 876 by 800.
const QSize kPreferredSize(static_cast<int>(8.5 * PreviewWindow::kScreenDpi) + 60, 800);

}  // namespace

QRect frameBeside(const QRect& owner, QSize frame, const QRect& area) {
    // Cutting the size first keeps the upper bound of the clamp below from falling under its lower
    // bound, which std::clamp does not allow.
    frame = frame.boundedTo(area.size());
    // QRect::right() is the last pixel inside, hence the + 1. On an area 1920 wide, an owner at
    // 100 and 800 wide gives rightOf 908, and a frame of 878 ends at 1786 and fits. With the owner
    // at 600 neither side has room, so the frame goes to 1920 - 878 = 1042 and overlaps the owner.
    const int rightOf = owner.right() + 1 + kGap, leftOf = owner.left() - kGap - frame.width();
    int left = area.right() + 1 - frame.width();
    if (rightOf + frame.width() <= area.right() + 1) left = rightOf;
    else if (leftOf >= area.left()) left = leftOf;
    const int top = std::clamp(owner.top(), area.top(), area.bottom() + 1 - frame.height());
    return QRect(QPoint(left, top), frame);
}

PreviewWindow::PreviewWindow(std::vector<Page> pages, QWidget* owner) : QWidget(owner, Qt::Window), pages_(std::move(pages)) {
    // Closing deletes the window, so a pointer kept to it must clear itself, as the QPointer in
    // ReportJob does.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    previous_ = new QPushButton(QStringLiteral("<"), this);
    next_ = new QPushButton(QStringLiteral(">"), this);
    // The page keeps the keyboard: Page Up and Page Down scroll it.
    previous_->setFocusPolicy(Qt::NoFocus);
    next_->setFocusPolicy(Qt::NoFocus);
    number_ = new QLabel(this);
    buttons->addWidget(previous_);
    buttons->addWidget(number_);
    buttons->addWidget(next_);
    buttons->addStretch();
    layout->addLayout(buttons);
    scroll_ = new QScrollArea(this);
    picture_ = new QLabel;
    scroll_->setWidget(picture_);
    scroll_->setWidgetResizable(true);
    scroll_->setAlignment(Qt::AlignHCenter);
    layout->addWidget(scroll_);
    setFocusProxy(scroll_);
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(shown_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(shown_ + 1); });
    resize(kPreferredSize);
    if (owner != nullptr) placeBeside(*owner);
    showPage(1);
}

// A window manager may put a new window where it likes: once shown, the
// window goes beside its owner again.
void PreviewWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placedOnShow_ || parentWidget() == nullptr) return;
    placedOnShow_ = true;
    // The zero timer waits until control is back in the event loop. With this as its context, the
    // call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (parentWidget() != nullptr) placeBeside(*parentWidget());
    });
}

// The window's own frame is not known before it is shown: it is taken to be
// the owner's.
void PreviewWindow::placeBeside(const QWidget& owner) {
    const QScreen* screen = owner.screen();
    if (screen == nullptr) return;
    const QRect ownerFrame = owner.frameGeometry();
    // With borders of 1 and a title bar of 30 the margins are 1, 30, 1, 1: a window of 876 by 800
    // is placed as 878 by 831. They come off again below because resize() takes the size without
    // the frame, while move() takes the frame's corner.
    const QMargins frame(owner.geometry().left() - ownerFrame.left(), owner.geometry().top() - ownerFrame.top(),
                         ownerFrame.right() - owner.geometry().right(), ownerFrame.bottom() - owner.geometry().bottom());
    const QSize framed = size().grownBy(frame);
    const QRect placed = frameBeside(ownerFrame, framed, screen->availableGeometry());
    resize(placed.size().shrunkBy(frame));
    move(placed.topLeft());
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
    QScrollBar* bar = scroll_->verticalScrollBar();
    switch (event->key()) {
        case Qt::Key_Escape: close(); return;
        case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return;
        case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); return;
        default: QWidget::keyPressEvent(event);
    }
}

void PreviewWindow::showPage(int page) {
    // The buttons pass shown_ - 1 and shown_ + 1 unchecked and rely on this test. With no pages it
    // turns every number away, and no picture is set.
    if (page < 1 || page > pageCount()) return;
    shown_ = page;
    picture_->setPixmap(QPixmap::fromImage(pageImage(page, kScreenDpi)));
    number_->setText(QStringLiteral("%1 / %2").arg(page).arg(pageCount()));
    previous_->setEnabled(page > 1);
    next_->setEnabled(page < pageCount());
}

// Pages count from 1 and the vector from 0; at() throws std::out_of_range for a page that does not
// exist.
QImage PreviewWindow::pageImage(int page, double dpi) const { return renderPage(pages_.at(page - 1), dpi); }

}  // namespace ovt::report
