/*
 * Ties a view to its document from construction to destruction, and runs the page loop that
 * printing and preview share. One PrintInfo passes through all the hooks of a job, so what a view
 * sets in one hook steers the later ones.
 */
#include "platform/ui/view.h"

#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "platform/ui/child_frame.h"
#include "platform/ui/document.h"

namespace ovt::ui {

View::View(Document& document, QWidget* parent) : QWidget(parent), document_(document) {
    document_.addView(this);
    setFocusPolicy(Qt::StrongFocus);
}

// Uses the document, which must therefore outlive the view.
View::~View() { document_.removeView(this); }

void View::onTitleChanged() {
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* frame = dynamic_cast<ChildFrame*>(w)) {
            frame->updateTitle();
            return;
        }
}

bool View::onPreparePrinting(PrintInfo&) { return true; }

void View::onPrepareDC(QPainter&, PrintInfo& info) {
    // With an open last page the loop stops after page 1 unless the view says otherwise.
    if (info.maxPage == kOpenLastPage && info.currentPage > 1) info.continuePrinting = false;
}

bool printView(View& view, QPrinter& printer, bool preview) {
    PrintInfo info;
    info.preview = preview;
    if (!view.onPreparePrinting(info)) return false;
    // Set before the painter begins, so that the first page and the rectangle measured below have
    // this orientation.
    printer.setPageOrientation(info.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The print job, and a PDF file's title, name the document as its window does.
    if (printer.docName().isEmpty()) printer.setDocName(view.document().title());
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    info.pageRect = printer.pageLayout().paintRectPixels(printer.resolution());
    // The painter's origin is already the corner of the printable area, so keeping the margins'
    // offset would count them twice.
    info.pageRect.moveTo(0, 0);
    view.onBeginPrinting(painter, info);
    // The last page is read anew each turn, so onBeginPrinting can still set it, as TextView does.
    for (info.currentPage = info.minPage; info.currentPage <= info.maxPage; ++info.currentPage) {
        view.onPrepareDC(painter, info);
        // Tested before newPage, so stopping here leaves no blank sheet; onEndPrinting still runs.
        if (!info.continuePrinting) break;
        if (info.currentPage != info.minPage) printer.newPage();
        view.onPrint(painter, info);
    }
    view.onEndPrinting(painter, info);
    painter.end();
    return true;
}

void previewView(View& view) {
    QPrintPreviewDialog dialog(&view);
    // Each paint request runs the whole job again, preparation included.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &view,
                     [&view](QPrinter* printer) { printView(view, *printer, true); });
    dialog.exec();
}

}  // namespace ovt::ui
