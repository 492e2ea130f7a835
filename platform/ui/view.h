// Views: windows that show a document inside a frame, and their printing.
//
// Printing runs the page loop: prepare (the view sets the page range, or
// leaves the last page open and stops by clearing `continuePrinting`),
// begin, then for each page prepare-page and page, then end.
#pragma once

#include <QPainter>
#include <QRect>
#include <QWidget>

#include "platform/ui/command_target.h"

class QPrinter;

namespace ovt::ui {

class Document;

inline constexpr int kOpenLastPage = 0xFFFF;

struct PrintInfo {
    int minPage = 1;
    int maxPage = kOpenLastPage;  // kOpenLastPage: the view ends the job itself
    int currentPage = 1;
    bool continuePrinting = true;
    bool preview = false;
    bool landscape = false;  // this job's orientation, set while preparing
    QRect pageRect;          // the printable area of the current page, in device pixels
};

class View : public QWidget, public CommandTarget {
public:
    explicit View(Document& document, QWidget* parent = nullptr);
    ~View() override;

    Document& document() const { return document_; }

    virtual void onInitialUpdate() { onUpdate(nullptr, 0); }
    virtual void onUpdate(View* /*sender*/, int /*hint*/) { update(); }
    virtual void onTitleChanged();

    // The page loop's hooks; the default prints nothing and ends after page 1.
    virtual bool onPreparePrinting(PrintInfo& info);
    virtual void onBeginPrinting(QPainter&, PrintInfo&) {}
    virtual void onPrepareDC(QPainter&, PrintInfo& info);
    virtual void onPrint(QPainter&, PrintInfo&) {}
    virtual void onEndPrinting(QPainter&, PrintInfo&) {}

private:
    Document& document_;
};

// Prints the view on the printer (a PDF file, a real printer, or a
// preview's); false when the view refuses or the printer cannot start.
bool printView(View& view, QPrinter& printer, bool preview = false);

// Shows the print preview of the view.
void previewView(View& view);

}  // namespace ovt::ui
