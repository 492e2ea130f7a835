// Lumiva's main window: the menu bar of the language and the program's
// edition, the toolbar, the status bar and the area of the document
// windows with the customised background picture; the Preferences command,
// the library commands, the title suffix of customised editions and the
// status-bar prompts; it keeps its placement in the initialisation file.
#pragma once

#include <QString>

class QDropEvent;

#include "platform/ui/main_frame.h"

namespace ovt::lumiva {

class COVTWINApp;

inline constexpr int32_t kEnglishMenu = 128;
inline constexpr int32_t kFrenchMenu = 131;
inline constexpr int32_t kToolbar = 128;
inline constexpr int32_t kProgramIcon = 129;  // the main window's, the house and library windows' icon
inline constexpr int32_t kEditionNames = 626;

enum MainFrameCommand : int {
    kPreferences = 32771, kPreferencesFrench = 32812, kNewStructureLibrary = 32836, kEditStructureLibrary = 32835,
    kNewFuelCostLibrary = 32885, kEditFuelCostLibrary = 32886, kRatingReport = 32895, kRatingUpgradeReport = 32896,
    kDatabaseExport = 32908, kEditComments = 32909, kNewCommentLibrary = 32902, kEditCommentLibrary = 32905,
    kHelpKey = 57670, kContextHelp = 57669, kHelpTopics = 57667, kDefaultHelp = 57671,
};

class CMainFrame : public ui::MainFrame {
public:
    explicit CMainFrame(COVTWINApp& app);
    // Windows still open in the document area (the upgrade comments window
    // belongs to no document) go without retitling a frame already gone.
    ~CMainFrame() override;

    // Builds the frame's bars; false when a resource is missing.
    bool create(int32_t menu);

    // The menu of the language, edited for the edition, and the whole
    // program switched to that language.
    void SwitchToEnglish();
    void SwitchToFrench();

    // The Preferences command.
    void preferences();

    // The title last given, without the suffix.
    const QString& givenTitle() const { return givenTitle_; }
    void setGivenTitle(const QString& title);
    // Files dropped on the document area open as the framework opens files.
    void openDropped(QDropEvent* event);
    // The title names the active document: "Lumiva - NAME".
    void showDocumentTitle();
    // The background of the document area: the picture centred on the
    // workspace colour.
    void refreshBackground();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void switchLanguage(int32_t language);
    void editMenuForEdition(int32_t language);
    void showCustomPrompt(QAction* action);
    void savePlacement();

    COVTWINApp& app_;
    QString givenTitle_;
    bool settingTitle_ = false;
};

}  // namespace ovt::lumiva
