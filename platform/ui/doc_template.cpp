/*
 * Opens, shows and closes documents of one kind, and owns them while they are open. `openDocument`
 * makes the document and its views, loads or initialises the data, and only then shows the frame,
 * so views get their initial update with the content in place. `closeDocument` takes the opposite
 * way: frames and views go first, the document last.
 */
#include "platform/ui/doc_template.h"

#include <algorithm>

#include <QMdiArea>

#include "platform/ui/application.h"
#include "platform/ui/child_frame.h"
#include "platform/ui/language.h"
#include "platform/ui/main_frame.h"
#include "platform/ui/view.h"

namespace ovt::ui {

DocTemplate::DocTemplate(int32_t docStringId, DocumentFactory document, ViewFactory views)
    : docStringId_(docStringId), makeDocument_(std::move(document)), makeViews_(std::move(views)) {}

DocTemplate::~DocTemplate() {
    while (!documents_.empty()) closeDocument(documents_.back().get());
}

QString DocTemplate::docString(DocStringPart part) const {
    const QString whole = loadText(docStringId_);
    // A part the string does not have comes back empty.
    return whole.section(QChar('\n'), static_cast<int>(part), static_cast<int>(part));
}

bool DocTemplate::matches(const std::filesystem::path& path) const {
    const QString extension = QString::fromStdString(path.extension().string());
    // `extension` includes its dot, so the template's must too. The empty test keeps a file
    // without extension from matching a template without one.
    const auto same = [&](const QString& ext) { return !ext.isEmpty() && extension.compare(ext, Qt::CaseInsensitive) == 0; };
    return same(docString(DocStringPart::FilterExt)) || std::any_of(extensions_.begin(), extensions_.end(), same);
}

Document* DocTemplate::openDocument(const std::filesystem::path& path) {
    std::unique_ptr<Document> document = makeDocument_();
    document->setTemplate(this);
    ChildFrame* frame = nullptr;
    if (makeViews_) {
        frame = new ChildFrame(*document);
        makeViews_(*frame, *document);
    }
    const bool opened = path.empty() ? document->onNewDocument() : document->onOpenDocument(path);
    if (!opened) {
        // The frame goes before the document, which is destroyed on return and which the views
        // refer to.
        delete frame;
        return nullptr;
    }
    if (path.empty()) {
        // The number is taken only once opening has succeeded, and closing a document does not
        // give it back.
        document->nameUntitled(++untitled_);
    } else {
        document->setPath(path);
    }
    Document* result = document.get();
    documents_.push_back(std::move(document));
    if (frame != nullptr) showFrame(frame);
    return result;
}

ChildFrame* DocTemplate::newFrame(Document& document) {
    auto* frame = new ChildFrame(document);
    // A copy, because `makeViews_` adds to the document's own list; comparing the two spares the
    // older views a second initial update.
    const std::vector<View*> before = document.views();
    makeViews_(*frame, document);
    for (View* view : document.views())
        if (std::find(before.begin(), before.end(), view) == before.end()) view->onInitialUpdate();
    frame->updateTitle();
    showFrame(frame, false);
    return frame;
}

void DocTemplate::showFrame(ChildFrame* frame, bool initialUpdate) {
    if (initialUpdate)
        for (View* view : frame->document().views()) view->onInitialUpdate();
    frame->updateTitle();
    Application* app = Application::instance();
    if (app && app->mainFrame()) {
        app->mainFrame()->mdiArea()->addSubWindow(frame);
        frame->show();
        if (View* view = frame->activeView()) view->setFocus();
    }
}

void DocTemplate::closeDocument(Document* document) {
    auto it = std::find_if(documents_.begin(), documents_.end(), [&](const auto& d) { return d.get() == document; });
    if (it == documents_.end()) return;
    document->onCloseDocument();
    // Frames go with their views; a view leaves its document as it goes.
    while (!document->views().empty()) {
        View* view = document->views().front();
        QWidget* top = view;
        for (QWidget* w = view; w != nullptr; w = w->parentWidget())
            if (dynamic_cast<ChildFrame*>(w)) top = w;
        if (top == view) document->removeView(view);
        delete top;
    }
    // This destroys the document, so the caller's pointer is no longer valid afterwards.
    documents_.erase(it);
}

std::vector<Document*> DocTemplate::documents() const {
    std::vector<Document*> all;
    for (const auto& d : documents_) all.push_back(d.get());
    return all;
}

}  // namespace ovt::ui
