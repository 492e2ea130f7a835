// Lumiva's application: start-up (folders, initialisation file,
// customisation, the core's host fields, the core's start, the document
// templates, the main frame, the command line, the quick-entry model) and
// exit (settings written back, the core's configuration saved), with the
// services the commands share: the library mirror, the report program, the
// help file and the names of weather locations.
#pragma once

#include <QImage>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/customisation/customisation.h"
#include "app/lumiva/program_values.h"
#include "platform/ui/application.h"

namespace ovt::lumiva {

class CMainFrame;
using customisation::CustomisationSettings;

inline constexpr int32_t kLumivaApplicationType = 2001;
inline constexpr int32_t kVersionString = 318;
inline constexpr int32_t kMirrorMismatchMessage = 10205;
inline constexpr int32_t kHelpMissingMessage = 10206;
// The default fuel-cost file shipped in the data folder.
inline constexpr const char* kShippedFuelCosts = "FUELRATE.CST";

class COVTWINApp : public ui::Application {
public:
    // `programFile` is the program's own file; its folder is the program
    // folder and its name gives the initialisation file. `arguments` are
    // the command line after the program's name.
    COVTWINApp(std::filesystem::path programFile, QStringList arguments);
    ~COVTWINApp() override;
    static COVTWINApp& instance();

    bool onStart() override;  // InitInstance
    int onExit() override;    // ExitInstance
    void onIdle() override;
    void addToRecentFileList(const std::string& path) override;
    std::optional<std::filesystem::path> promptFileName(bool open, ui::DocTemplate* docTemplate,
                                                        const QString& title) override;
    // The file prompt of the house commands: a house file to open, or a
    // name to save under (starting from `name`), in HouseFolder.
    virtual std::optional<std::filesystem::path> askHouseFile(bool open, const QString& name,
                                                              const QString& caption = QString());
    // The file prompt of the reconciliation and of User Weather: a weather
    // file, in WeatherFolder.
    virtual std::optional<std::filesystem::path> askWeatherFile();
    // A user weather file to write, proposing `name` in WeatherFolder
    // (".WTH" added to a name without extension).
    virtual std::optional<std::filesystem::path> askWeatherSaveFile(const QString& name);
    // A structure library to open or save, starting in LibraryFolder (a
    // save proposes `name`); nothing when cancelled.
    virtual std::optional<std::filesystem::path> askLibraryFile(bool open, const QString& name);
    // The file prompt of the comment libraries, in CommentFolder, with a
    // filter ("Name (*.clb)"): the file as chosen.
    virtual std::optional<std::filesystem::path> askCommentFile(bool open, const QString& filter);
    // The file prompt of the fuel-cost libraries: a file to open, or a name
    // to save under, starting from `start` (a folder or a proposed file).
    virtual std::optional<std::filesystem::path> askFuelCostFile(bool open, const QString& start, const QString& filter);

    ProgramValues& values() { return values_; }
    const CustomisationSettings& customisation() const { return customisation_; }
    CMainFrame* frame() const { return frame_.get(); }
    ui::DocTemplate* houseTemplate() const { return houseTemplate_; }
    const std::filesystem::path& profilePath() const { return profilePath_; }

    // The background picture, read once when the language's picture was
    // expanded; null when there is none.
    const QImage& picture() const { return picture_; }
    bool pictureAvailable() const { return pictureAvailable_; }
    void ExpandAboutPicture(int32_t language);

    // The help file of the language, shown by the help commands; false
    // (message 10206) when it cannot be read.
    bool ShowHelpFile(int32_t french);
    const std::filesystem::path& helpFile() const { return helpFile_; }

    bool CheckStdLibraryMirror() const;
    bool UpdateStdLibraryMirror() const;
    void SelectLibraryByKey();
    // Refreshes the views of the first open house document.
    void RefreshHouseViews();

private:
    void LoadCustomisation();
    void LoadUserPreferences();
    void RestoreMainWindowPlacement();
    void SetDefaultLibraryPaths();
    void registerTemplates();
    bool createMainFrame();
    void writeSettings();

    std::filesystem::path programFile_;
    QStringList arguments_;
    std::filesystem::path profilePath_;
    ProgramValues values_;
    CustomisationSettings customisation_;
    std::unique_ptr<CMainFrame> frame_;
    ui::DocTemplate* houseTemplate_ = nullptr;
    bool pictureAvailable_ = false;
    QImage picture_;
    std::filesystem::path helpFile_;
    bool firstIdlePending_ = false;
    bool folderKeysRead_ = false;
};

// The n-th location of the region in the weather directory, in the
// language (1 English, 2 French); false when there is none.
bool GetWeatherLocationName(int32_t region, int32_t n, std::string& name, int32_t language);

}  // namespace ovt::lumiva
