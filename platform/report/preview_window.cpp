#include "platform/report/preview_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ovt::report {

PreviewWindow::PreviewWindow(std::vector<Page> pages, QWidget* owner) : QWidget(owner, Qt::Window), pages_(std::move(pages)) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    previous_ = new QPushButton(QStringLiteral("<"), this);
    next_ = new QPushButton(QStringLiteral(">"), this);
    number_ = new QLabel(this);
    buttons->addWidget(previous_);
    buttons->addWidget(number_);
    buttons->addWidget(next_);
    buttons->addStretch();
    layout->addLayout(buttons);
    auto* scroll = new QScrollArea(this);
    picture_ = new QLabel;
    scroll->setWidget(picture_);
    scroll->setWidgetResizable(true);
    scroll->setAlignment(Qt::AlignHCenter);
    layout->addWidget(scroll);
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(shown_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(shown_ + 1); });
    resize(static_cast<int>(8.5 * kScreenDpi) + 60, 800);
    if (owner != nullptr) move(owner->frameGeometry().topRight() + QPoint(8, 0));
    showPage(1);
}

void PreviewWindow::showPage(int page) {
    if (page < 1 || page > pageCount()) return;
    shown_ = page;
    picture_->setPixmap(QPixmap::fromImage(pageImage(page, kScreenDpi)));
    number_->setText(QStringLiteral("%1 / %2").arg(page).arg(pageCount()));
    previous_->setEnabled(page > 1);
    next_->setEnabled(page < pageCount());
}

QImage PreviewWindow::pageImage(int page, double dpi) const { return renderPage(pages_.at(page - 1), dpi); }

}  // namespace ovt::report
