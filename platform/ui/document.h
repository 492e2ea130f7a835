// Documents: the data behind one or more views, with its file path, title
// and modified flag. The default open and save read and write the whole
// file through the archive (a save goes to a temporary file renamed over
// the old one); a document class stores its content in `store` and `load`.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <QString>

#include "platform/archive.h"
#include "platform/ui/command_target.h"

namespace ovt::ui {

class DocTemplate;
class View;

inline constexpr int32_t kSaveChangesQuestion = 62470;  // "%1" is the title
inline constexpr int32_t kCannotOpenFile = 61720;       // "%1" is the path

// True when the file can be opened for reading; otherwise the framework's
// message names the file that cannot be found or read, and false.
bool fileOpensForReading(const std::filesystem::path& path);

class Document : public CommandTarget {
public:
    // Handles Save, Save As and Close.
    Document();
    ~Document() override = default;

    const std::filesystem::path& path() const { return path_; }
    void setPath(const std::filesystem::path& path);
    const QString& title() const { return title_; }
    void setTitle(const QString& title);
    // An untitled document's title: its template's document name in the
    // language in use, followed by `number`. A path given later titles it.
    void nameUntitled(int number);
    // An untitled document named so takes its name again, in the language
    // now in use; any other keeps its title.
    void renameUntitled();
    bool isModified() const { return modified_; }
    void setModified(bool modified = true) { modified_ = modified; }
    DocTemplate* docTemplate() const { return template_; }
    void setTemplate(DocTemplate* t) { template_ = t; }

    const std::vector<View*>& views() const { return views_; }
    void addView(View* view);
    void removeView(View* view);
    // Tells every view but `sender` that the data changed.
    void updateAllViews(View* sender, int hint = 0);

    virtual bool onNewDocument();
    virtual bool onOpenDocument(const std::filesystem::path& path);
    virtual bool onSaveDocument(const std::filesystem::path& path);
    virtual void onCloseDocument() {}

    // Asks whether to save a modified document: Yes saves (false when the
    // save fails), No goes on, Cancel stops. True when closing may go on.
    virtual bool saveModified();
    // Saves to its path, or asks for one when it has none (or `askPath`).
    bool doSave(bool askPath = false);

protected:
    virtual void store(platform::ArchiveWriter&) const {}
    virtual void load(platform::ArchiveReader&) {}

private:
    std::filesystem::path path_;
    QString title_;
    int untitledNumber_ = 0;  // 0 once a path or another title names it
    bool modified_ = false;
    DocTemplate* template_ = nullptr;
    std::vector<View*> views_;
};

}  // namespace ovt::ui
