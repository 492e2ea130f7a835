// The application: start, the event loop with its idle turns, and exit; the
// document templates; the initialisation file and the recent-file list; the
// last target of every command.
#pragma once

#include <QObject>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/command_target.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/ini_file.h"
#include "platform/ui/recent_files.h"

namespace ovt::ui {

class MainFrame;

class Application : public QObject, public CommandTarget {
public:
    Application();
    ~Application() override;
    static Application* instance();

    // Start, the event loop, exit; answers exit's code, or
    // kStartFailedStatus when start-up failed (exit still runs). SIGTERM,
    // SIGINT and SIGHUP end the session: documents close unsaved, the main
    // frame closes, exit runs (after start, when a signal comes during it).
    int run();
    static constexpr int kStartFailedStatus = 1;

    virtual bool onStart() { return true; }
    virtual int onExit() { return 0; }
    // One idle turn: the toolbar's update rules and the idle text.
    virtual void onIdle();
    void idle();

    MainFrame* mainFrame() const { return mainFrame_; }
    void setMainFrame(MainFrame* frame) { mainFrame_ = frame; }
    virtual void onMainFrameClosing();

    DocTemplate* addDocTemplate(std::unique_ptr<DocTemplate> docTemplate);
    const std::vector<std::unique_ptr<DocTemplate>>& docTemplates() const { return templates_; }
    // Opens a file with the template of its extension, else the first; a
    // document already open on the path is shown instead.
    Document* openDocumentFile(const std::filesystem::path& path);
    // A new document of the first template with a new-file name.
    Document* newFile();
    std::vector<Document*> documents() const;
    // Closes every document; asks to save each modified one unless
    // `unsaved`. False when a question was answered Cancel.
    bool closeAllDocuments(bool unsaved);

    // The initialisation file the recent-file list lives in.
    void setProfile(const std::filesystem::path& path);
    IniFile& profile() { return profile_; }
    bool saveProfile() const;
    RecentFileList& recentFiles() { return recent_; }
    // Called on every open and save.
    virtual void addToRecentFileList(const std::string& path);

    // Asks the user for a file to open or save; nothing when cancelled.
    virtual std::optional<std::filesystem::path> promptFileName(bool open, DocTemplate* docTemplate,
                                                                const QString& title);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void endOfSession();

    MainFrame* mainFrame_ = nullptr;
    std::vector<std::unique_ptr<DocTemplate>> templates_;
    IniFile profile_;
    std::filesystem::path profilePath_;
    RecentFileList recent_;
    bool idlePending_ = false;
    bool starting_ = false;
    bool ended_ = false;
};

}  // namespace ovt::ui
