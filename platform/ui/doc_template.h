// Document templates: what kind of document a file holds, with which frame
// and views it shows. The document string (a string resource) has seven
// parts separated by line breaks: window title, document name, new-file
// name, filter name, filter extension, file type id, file type name.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "platform/ui/document.h"

namespace ovt::ui {

class ChildFrame;

enum class DocStringPart { WindowTitle, DocName, FileNewName, FilterName, FilterExt, RegFileTypeId, RegFileTypeName };

class DocTemplate {
public:
    using DocumentFactory = std::function<std::unique_ptr<Document>()>;
    // Puts the views of a new frame into it. A template without one gives
    // its documents no window: they are opened and kept, and show nothing.
    using ViewFactory = std::function<void(ChildFrame&, Document&)>;

    DocTemplate(int32_t docStringId, DocumentFactory document, ViewFactory views);
    ~DocTemplate();

    int32_t resourceId() const { return docStringId_; }
    QString docString(DocStringPart part) const;
    // The file's extension is the template's filter extension, or one
    // added (without regard to case).
    bool matches(const std::filesystem::path& path) const;
    void addExtension(const QString& extension) { extensions_.push_back(extension); }

    // Opens the file in a new document and frame (a new, untitled document
    // when the path is empty); null when opening fails.
    Document* openDocument(const std::filesystem::path& path);
    // Another frame with views of an open document (Window, New Window).
    ChildFrame* newFrame(Document& document);
    // Closes the document and its frames, without asking to save.
    void closeDocument(Document* document);
    std::vector<Document*> documents() const;

private:
    void showFrame(ChildFrame* frame, bool initialUpdate = true);

    int32_t docStringId_;
    DocumentFactory makeDocument_;
    ViewFactory makeViews_;
    std::vector<std::unique_ptr<Document>> documents_;
    int untitled_ = 0;
    std::vector<QString> extensions_;
};

}  // namespace ovt::ui
