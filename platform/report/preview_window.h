// The preview of a report: a top-level window beside its owner (closed with
// it) that shows one page at a time, drawn by the page painter, with
// buttons to the previous and next page.
#pragma once

#include <QWidget>

#include <vector>

#include "platform/report/pages.h"

class QLabel;
class QPushButton;

namespace ovt::report {

class PreviewWindow : public QWidget {
public:
    PreviewWindow(std::vector<Page> pages, QWidget* owner);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    int shownPage() const { return shown_; }  // from 1
    void showPage(int page);
    // The image the window shows of a page (from 1), drawn at `dpi`.
    QImage pageImage(int page, double dpi) const;

    static constexpr double kScreenDpi = 96.0;

private:
    std::vector<Page> pages_;
    int shown_ = 1;
    QLabel* picture_ = nullptr;
    QLabel* number_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
};

}  // namespace ovt::report
