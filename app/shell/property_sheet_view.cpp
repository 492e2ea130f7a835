/*
 * Embeds a property sheet in a scrolling view, without its OK and Apply buttons. Pages are handed
 * to the sheet, Create then sizes, shows and starts it, and from then on the view resizes it and
 * passes focus to it. CommitPages stands in for the hidden OK button. A focus watcher scrolls the
 * view whenever a control inside the sheet gets focus outside the visible part.
 */
#include "app/shell/property_sheet_view.h"

#include <QApplication>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <string>

#include "app/shell/core_lists.h"

namespace ovt::shell {

CMPropertySheet::CMPropertySheet(QWidget* parent) : PropertySheet(QString(), parent) {
    okButton()->hide();
    setApplyHidden(true);
    std::string cancel;
    GetCoreListItem(kSheetTextsList, kSheetCancelItem, cancel);
    cancelButton()->setText(QString::fromStdString(cancel));
}

int CMPropertySheet::GetPageIndex(const ui::PropertyPage* page) const {
    for (int k = 0; k < pageCount(); ++k)
        if (this->page(k) == page) return k;
    return -1;
}

bool CMPropertySheet::IsLastPage(const ui::PropertyPage* page) const {
    const int index = GetPageIndex(page);
    // An unknown page has index -1, and the first test keeps it from passing as last when the
    // sheet is empty (-1 + 1 == 0).
    return index >= 0 && index + 1 == pageCount();
}

CPropSheetView::CPropSheetView(ui::Document& document, QWidget* parent)
    : ScrollView(document, parent), sheet_(new CMPropertySheet(canvas())), area_(findChild<QScrollArea*>()) {
    area_->setFrameShape(QFrame::NoFrame);  // the sheet fills the whole view
    sheet_->hide();
    setFocusPolicy(Qt::StrongFocus);
    // The signal is application-wide, so focus changes outside the sheet are filtered out. Naming
    // this view as context ends the connection when the view goes.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && sheet_->isAncestorOf(now)) keepInView(now);
    });
}

CPropSheetView::~CPropSheetView() = default;

bool CPropSheetView::Create() {
    if (created_) return true;
    // Resizing, focus and commit ignore the sheet until this is set; a second Create changes
    // nothing.
    created_ = true;
    fitSheet();
    sheet_->show();
    sheet_->start();
    return true;
}

ui::PropertyPage* CPropSheetView::AddPage(std::unique_ptr<ui::PropertyPage> page) {
    return sheet_->addPage(std::move(page));
}

void CPropSheetView::RemovePage(int index) { sheet_->removePage(index); }

int CPropSheetView::CommitPages() {
    // Before Create there is nothing to commit, and the answer is the same 0 as for a refused OK.
    if (!created_) return 0;
    return sheet_->pressOK() ? 1 : 0;
}

void CPropSheetView::fitSheet() {
    // The maximum viewport size is the room without scroll bars, so bars that are showing do not
    // shrink the sheet. Below the minimum size the sheet stops shrinking and the view scrolls.
    const QSize size = area_->maximumViewportSize().expandedTo(kSheetMinimumSize);
    setScrollSize(size);
    sheet_->resize(size);
    area_->horizontalScrollBar()->setValue(0);
    area_->verticalScrollBar()->setValue(0);
}

void CPropSheetView::resizeEvent(QResizeEvent* event) {
    ScrollView::resizeEvent(event);
    if (created_) fitSheet();
}

void CPropSheetView::focusInEvent(QFocusEvent* event) {
    ScrollView::focusInEvent(event);
    if (created_) sheet_->setFocus();
}

namespace {

// The scroll step that brings [low, high] into [0, extent]: up by what lies
// before, else down by what lies after, but never past the start.
int stepInto(int low, int high, int extent) {
    if (low < 0) return low;
    // With an extent of 300, a control from 250 to 340 scrolls by 40. One from 10 to 400 cannot
    // fit and scrolls by 10, which puts its start at the edge, not by 100.
    if (high > extent) return std::min(low, high - extent);
    return 0;
}

}  // namespace

void CPropSheetView::keepInView(QWidget* focused) {
    // The position is taken relative to the viewport, so it already includes the present scrolling
    // and the steps below are added to the bars' values.
    const QRect control(focused->mapTo(area_->viewport(), QPoint(0, 0)), focused->size());
    const QRect shown = area_->viewport()->rect();
    if (shown.contains(control)) return;
    QScrollBar* vertical = area_->verticalScrollBar();
    QScrollBar* horizontal = area_->horizontalScrollBar();
    // QRect's bottom() is the last row inside the rectangle, so + 1 gives the end that stepInto
    // expects; right() works the same way.
    vertical->setValue(vertical->value() + stepInto(control.top(), control.bottom() + 1, shown.height()));
    horizontal->setValue(horizontal->value() + stepInto(control.left(), control.right() + 1, shown.width()));
}

}  // namespace ovt::shell
