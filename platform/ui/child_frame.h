// The frame of a document's window inside the main frame: one view, or two
// panes side by side in a splitter.
#pragma once

#include <QMdiSubWindow>

#include "platform/ui/command_target.h"

class QSplitter;

namespace ovt::ui {

class Document;
class View;

class ChildFrame : public QMdiSubWindow, public CommandTarget {
public:
    explicit ChildFrame(Document& document);

    Document& document() const { return document_; }
    void setView(View* view);
    // Two panes; the splitter owns both views.
    QSplitter* split(View* first, View* second, Qt::Orientation orientation = Qt::Horizontal);
    // The pane holding the focus, else the first.
    View* activeView() const;

    void updateTitle();

protected:
    // Closing the last frame of a modified document asks to save it first.
    void closeEvent(QCloseEvent* event) override;

private:
    Document& document_;
};

}  // namespace ovt::ui
