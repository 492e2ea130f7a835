/*
 * Runs a document program on top of Qt: start-up, the event loop, the end of the session, and the
 * commands that create, open and close documents. The commands lead to newFile or
 * openDocumentFile, which pick a DocTemplate and let it make the document, so templates have to be
 * added before those calls can do anything. Flags keep endOfSession from acting during start-up or
 * twice. An event filter on the whole QApplication drives the idle turns that refresh the toolbar.
 */
#include "platform/ui/application.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QTimer>

#include "platform/ui/child_frame.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/main_frame.h"
#include "platform/ui/session_end.h"
#include "platform/ui/view.h"

namespace ovt::ui {
namespace {
Application* current = nullptr;
}  // namespace

Application::Application() {
    current = this;
    qApp->installEventFilter(this);
    handle(kCommandNew, [this] { newFile(); });
    handle(kCommandOpen, [this] {
        if (auto path = promptFileName(true, nullptr, QString())) openDocumentFile(*path);
    });
    handleRange(kCommandFirstRecentFile, kCommandLastRecentFile, [this](int id) {
        const size_t index = static_cast<size_t>(id - kCommandFirstRecentFile);
        if (index >= recent_.files().size()) return;
        // Copied because a successful open changes the list. A failed one does not add to it, so
        // index still names the entry to remove.
        const std::string path = recent_.files()[index];
        if (openDocumentFile(path) == nullptr) recent_.remove(index);
    });
    updateWith(kCommandFirstRecentFile, [this](CommandState& s) { s.enabled = !recent_.files().empty(); });
    handle(kCommandExit, [this] {
        if (mainFrame_) mainFrame_->close();
    });
}

Application::~Application() {
    qApp->removeEventFilter(this);
    // The templates go while current is still set, so code that runs as they are destroyed can
    // still call instance().
    templates_.clear();
    if (current == this) current = nullptr;
}

Application* Application::instance() { return current; }

int Application::run() {
    installSessionEnd([this] { endOfSession(); });
    starting_ = true;
    const bool started = onStart();
    starting_ = false;
    if (started && !sessionEnding()) QApplication::exec();
    // An end of session that arrived during onStart was put off and is carried out here; if it has
    // already run, this call returns at once.
    if (sessionEnding()) endOfSession();
    const int code = onExit();
    // A program that did not start (a failed start-up has said why) fails.
    return started ? code : kStartFailedStatus;
}

void Application::endOfSession() {
    // A signal during start-up waits for start to finish; run() comes back here then.
    if (starting_ || ended_) return;
    // Set before anything is closed, so a second call that arrives while the documents close
    // returns at once.
    ended_ = true;
    closeAllDocuments(true);
    if (mainFrame_) mainFrame_->close();
    QApplication::exit(0);
}

void Application::onIdle() {
    if (!mainFrame_) return;
    mainFrame_->updateToolbar();
}

void Application::idle() {
    // Cleared first, so that input events handled during onIdle can queue another turn.
    idlePending_ = false;
    onIdle();
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::FocusIn:
        case QEvent::WindowActivate:
        case QEvent::Close:
            // An idle turn follows the events of user input, once they are all handled.
            if (!idlePending_) {
                // The flag joins a burst of events: a key release and a focus change handled
                // together queue a single timer.
                idlePending_ = true;
                QTimer::singleShot(0, this, [this] { idle(); });
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void Application::onMainFrameClosing() {
    saveProfile();
}

DocTemplate* Application::addDocTemplate(std::unique_ptr<DocTemplate> docTemplate) {
    templates_.push_back(std::move(docTemplate));
    return templates_.back().get();
}

std::vector<Document*> Application::documents() const {
    std::vector<Document*> all;
    for (const auto& t : templates_)
        for (Document* d : t->documents()) all.push_back(d);
    return all;
}

Document* Application::openDocumentFile(const std::filesystem::path& path) {
    if (templates_.empty()) return nullptr;
    for (Document* open : documents()) {
        std::error_code ignored;
        // Compares the files themselves, so a link or another spelling of the path finds the open
        // document. An error counts as no match, and documents without a path are passed over.
        if (!open->path().empty() && std::filesystem::equivalent(open->path(), path, ignored)) {
            if (mainFrame_)
                for (View* view : open->views())
                    for (QWidget* w = view; w; w = w->parentWidget())
                        if (auto* frame = dynamic_cast<ChildFrame*>(w)) mainFrame_->mdiArea()->setActiveSubWindow(frame);
            return open;
        }
    }
    // The first template takes a path that no template matches; otherwise the earliest match wins,
    // so the order of addDocTemplate calls matters.
    DocTemplate* chosen = templates_.front().get();
    for (const auto& t : templates_)
        if (t->matches(path)) {
            chosen = t.get();
            break;
        }
    Document* document = chosen->openDocument(path);
    if (document) addToRecentFileList(path.string());
    return document;
}

Document* Application::newFile() {
    for (const auto& t : templates_)
        if (!t->docString(DocStringPart::FileNewName).isEmpty()) return t->openDocument({});
    return nullptr;
}

// With unsaved true, saveModified is not called. Otherwise the first refusal stops the loop, and
// documents closed before it stay closed.
bool Application::closeAllDocuments(bool unsaved) {
    for (const auto& t : templates_)
        for (Document* d : t->documents()) {
            if (!unsaved && !d->saveModified()) return false;
            t->closeDocument(d);
        }
    return true;
}

void Application::setProfile(const std::filesystem::path& path) {
    profilePath_ = path;
    profile_.load(path);
    recent_.read(profile_);
}

bool Application::saveProfile() const {
    return profilePath_.empty() || profile_.save(profilePath_);
}

void Application::addToRecentFileList(const std::string& path) {
    recent_.add(path);
    recent_.write(profile_);
}

std::optional<std::filesystem::path> Application::promptFileName(bool open, DocTemplate* docTemplate,
                                                                 const QString& title) {
    // Opening offers the filter of each template that names one, saving just that of docTemplate.
    // Qt expects several filters joined by ";;".
    QString filter;
    for (const auto& t : templates_)
        if (!open ? t.get() == docTemplate : true) {
            const QString name = t->docString(DocStringPart::FilterName);
            if (!name.isEmpty()) filter += (filter.isEmpty() ? "" : ";;") + name;
        }
    const QString chosen = askFileName(mainFrame_, open ? FilePrompt::Open : FilePrompt::Save, QString(),
                                       open ? QString() : title, filter);
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

}  // namespace ovt::ui
