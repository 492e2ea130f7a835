/*
 * Shows a document's view, or two views in a splitter, in an MDI subwindow titled after the
 * document. Closing depends on the document's other frames: while one remains, this frame just
 * goes; the last one may ask to save, and a refusal keeps it open. Closing the document itself is
 * queued on the application, to run after the close event has been handled.
 */
#include "platform/ui/child_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSplitter>

#include "platform/ui/application.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/document.h"
#include "platform/ui/session_end.h"
#include "platform/ui/view.h"

namespace ovt::ui {

ChildFrame::ChildFrame(Document& document) : document_(document) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void ChildFrame::setView(View* view) {
    setWidget(view);
    updateTitle();
}

QSplitter* ChildFrame::split(View* first, View* second, Qt::Orientation orientation) {
    auto* splitter = new QSplitter(orientation);
    splitter->addWidget(first);
    splitter->addWidget(second);
    setWidget(splitter);
    updateTitle();
    return splitter;
}

View* ChildFrame::activeView() const {
    // Climbs from the focused widget, since the focus may sit in a child of a view; a view in
    // another frame fails the ancestor test.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
        if (w == this) break;
        if (auto* view = dynamic_cast<View*>(w); view && isAncestorOf(view)) return view;
    }
    if (auto* view = dynamic_cast<View*>(widget())) return view;
    if (auto* splitter = qobject_cast<QSplitter*>(widget()); splitter && splitter->count() > 0)
        return dynamic_cast<View*>(splitter->widget(0));
    return nullptr;
}

void ChildFrame::updateTitle() { setWindowTitle(document_.title()); }

void ChildFrame::closeEvent(QCloseEvent* event) {
    int framesOfDocument = 0;
    // A view counts for the nearest frame above it, so two panes of this frame add nothing.
    for (View* view : document_.views())
        for (QWidget* w = view; w != nullptr; w = w->parentWidget())
            if (auto* frame = dynamic_cast<ChildFrame*>(w)) {
                if (frame != this) ++framesOfDocument;
                break;
            }
    if (framesOfDocument > 0) {
        event->accept();
        return;
    }
    if (!sessionEnding() && !document_.saveModified()) {
        event->ignore();
        return;
    }
    event->accept();
    // The document goes once this frame has gone (and only while its template lives).
    DocTemplate* t = document_.docTemplate();
    Document* document = &document_;
    QMetaObject::invokeMethod(
        qApp,
        [t, document] {
            // The template may be gone by the time this runs, so t is only compared with the live
            // templates before it is used.
            if (Application* app = Application::instance())
                for (const auto& owned : app->docTemplates())
                    if (owned.get() == t) t->closeDocument(document);
        },
        Qt::QueuedConnection);
}

}  // namespace ovt::ui
