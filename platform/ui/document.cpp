/*
 * Keeps a document's path, title, modified flag and list of views, and carries out Save, Save As
 * and Close. Saving runs from `doSave`, which settles the path, to `onSaveDocument`, which writes
 * what `store` produces; opening hands the file's bytes to `load`. The modified flag is cleared
 * only when either has succeeded. `saveModified` stands before Close and can stop it.
 */
#include "platform/ui/document.h"

#include <algorithm>
#include <vector>

#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/replacement_file.h"
#include "platform/whole_file.h"
#include "platform/ui/application.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/language.h"
#include "platform/ui/qt_message_boxes.h"
#include "platform/ui/view.h"

namespace ovt::ui {

Document::Document() {
    handle(kCommandSave, [this] { doSave(); });
    handle(kCommandSaveAs, [this] { doSave(true); });
    handle(kCommandClose, [this] {
        // `closeDocument` destroys this document, so nothing may use it after that call. Without a
        // template, Close does nothing.
        if (template_ && saveModified()) template_->closeDocument(this);
    });
}

void Document::setPath(const std::filesystem::path& path) {
    path_ = path;
    setTitle(QString::fromStdString(path.filename().string()));
}

void Document::setTitle(const QString& title) {
    untitledNumber_ = 0;
    title_ = title;
    for (View* view : views_) view->onTitleChanged();
}

void Document::nameUntitled(int number) {
    QString name = template_ != nullptr ? template_->docString(DocStringPart::DocName) : QString();
    if (name.isEmpty()) name = QStringLiteral("Untitled");
    setTitle(name + QString::number(number));
    // Set after `setTitle`, which resets the number to 0. With the name "Report" and number 3 the
    // title is "Report3", and the kept 3 lets `renameUntitled` build it again.
    untitledNumber_ = number;
}

void Document::renameUntitled() {
    if (untitledNumber_ != 0) nameUntitled(untitledNumber_);
}

void Document::addView(View* view) {
    if (std::find(views_.begin(), views_.end(), view) == views_.end()) views_.push_back(view);
}

void Document::removeView(View* view) { std::erase(views_, view); }

void Document::updateAllViews(View* sender, int hint) {
    // The list is walked directly, so `onUpdate` must not add or remove views of this document.
    for (View* view : views_)
        if (view != sender) view->onUpdate(sender, hint);
}

bool Document::onNewDocument() {
    modified_ = false;
    return true;
}

bool fileOpensForReading(const std::filesystem::path& path) {
    if (platform::whyNotReadable(path).empty()) return true;
    QString text = loadText(kCannotOpenFile);
    text.replace(QStringLiteral("%1"), QString::fromStdString(path.string()));
    showFrameworkMessage(text, platform::kButtonsOk | kIconExclamation);
    return false;
}

bool Document::onOpenDocument(const std::filesystem::path& path) {
    if (!fileOpensForReading(path)) return false;
    const platform::WholeFile file = platform::readWholeFile(path);
    if (!file.failure.empty()) return false;
    const std::vector<uint8_t> bytes(file.bytes.begin(), file.bytes.end());
    platform::ArchiveReader reader(bytes);
    // Loads straight into this object, so a failed read can leave it partly filled;
    // `DocTemplate::openDocument` discards such a document.
    load(reader);
    if (reader.failed()) return false;
    modified_ = false;
    return true;
}

bool Document::onSaveDocument(const std::filesystem::path& path) {
    platform::ArchiveWriter writer;
    // The content is complete in memory before the replacement file is begun. A short write or a
    // failed commit returns false and leaves the document modified.
    store(writer);
    auto file = platform::ReplacementFile::begin(path);
    if (!file) return false;
    const std::vector<uint8_t>& bytes = writer.bytes();
    if (std::fwrite(bytes.data(), 1, bytes.size(), file->stream()) != bytes.size() || !file->commit()) return false;
    modified_ = false;
    return true;
}

bool Document::saveModified() {
    if (!modified_) return true;
    QString question = loadText(kSaveChangesQuestion);
    question.replace(QStringLiteral("%1"), title_);
    switch (showFrameworkMessage(question, platform::kButtonsYesNoCancel | kIconExclamation)) {
        case platform::kButtonYes: return doSave();
        case platform::kButtonNo: return true;
        // Any answer other than Yes or No counts as Cancel.
        default: return false;
    }
}

bool Document::doSave(bool askPath) {
    std::filesystem::path target = path_;
    if (askPath || target.empty()) {
        Application* app = Application::instance();
        std::optional<std::filesystem::path> chosen =
            app ? app->promptFileName(false, template_, title_) : std::nullopt;
        if (!chosen) return false;
        // An existing file whose name differs only in letter case is the one
        // replaced, and the document takes its name.
        target = platform::resolveNativeForWriting(*chosen);
    }
    if (!onSaveDocument(target)) return false;
    // Path and title change only after the write, so a Save As that fails leaves the document
    // under its old name.
    setPath(target);
    if (Application* app = Application::instance()) app->addToRecentFileList(target.string());
    return true;
}

}  // namespace ovt::ui
