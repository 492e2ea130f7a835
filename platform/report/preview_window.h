// The preview of a report: a top-level window beside its owner (closed with
// it) that shows one page at a time, drawn by the page painter, with
// buttons to the previous and next page. Page Up and Page Down scroll the
// page; Escape closes the window.
#pragma once

#include <QRect>
#include <QWidget>

#include <vector>

#include "platform/report/pages.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace ovt::report {

// The frame of a window of `frame` size beside an owner's frame, on the
// screen area that holds the owner: right of the owner when it fits there,
// else left of it, else as near the right as the area allows; its top at
// the owner's; never past the area's edges, the size cut to the area.
QRect frameBeside(const QRect& owner, QSize frame, const QRect& area);

class PreviewWindow : public QWidget {
public:
    PreviewWindow(std::vector<Page> pages, QWidget* owner);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    int shownPage() const { return shown_; }  // from 1
    void showPage(int page);
    // The image the window shows of a page (from 1), drawn at `dpi`.
    QImage pageImage(int page, double dpi) const;
    QScrollArea* scrollArea() const { return scroll_; }

    static constexpr double kScreenDpi = 96.0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeBeside(const QWidget& owner);

    std::vector<Page> pages_;
    int shown_ = 1;
    bool placedOnShow_ = false;
    QScrollArea* scroll_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* number_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
};

}  // namespace ovt::report
