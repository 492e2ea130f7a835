/*
 * Runs the main window. The constructor ties commands to handlers and create loads the bars; a
 * language switch then reloads the menu, edits it for the edition in DEVICE.IODFLT(17), and
 * updates the help, the picture, the core and the open windows. Titles pass through setGivenTitle,
 * which keeps the bare title in givenTitle_ and shows it with the suffix. An event filter on the
 * document area's viewport repaints the picture on resizing and opens dropped files.
 */
#include "app/lumiva/main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QUrl>
#include <QWhatsThis>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/fuel_library/fuel_cost_commands.h"
#include "app/lumiva/help_window.h"
#include "app/lumiva/library_editor/library_window_commands.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/preferences_dlg.h"
#include "app/lumiva/weather/weather_commands.h"
#include "app/shell/core_lists.h"
#include "app/shell/language_switch.h"
#include "core/include/ovtcore.h"
#include "platform/ui/controls.h"
#include "platform/ui/document.h"
#include "platform/ui/language.h"
#include "platform/ui/window_placement.h"

namespace ovt::lumiva {
namespace {

constexpr int kReportsMenu = 4;
constexpr int kRatingTechnicalSubmenu = 10;
constexpr int32_t kConfigWrite = 1;
constexpr const char* kPreferenceSection = "USER_Preference";
constexpr const char* kTitleSeparator = "     ";

}  // namespace

CMainFrame::CMainFrame(COVTWINApp& app) : ui::MainFrame(app), app_(app) {
    handle(kPreferences, [this] { preferences(); });
    handle(kPreferencesFrench, [this] { preferences(); });
    handle(kHelpKey, [] {});
    handle(kContextHelp, [] { QWhatsThis::enterWhatsThisMode(); });
    handle(kHelpTopics, [this] { showHelp(app_.helpFile(), this); });
    handle(kDefaultHelp, [this] { showHelp(app_.helpFile(), this); });
    handle(kDatabaseExport, DatabaseExport);
    updateWith(kDatabaseExport, [](ui::CommandState& s) {
        // Needs an edition of 10 or more and both core entries: edition 9 leaves the command
        // disabled even when the entries are filled.
        s.enabled = DEVICE.IODFLT(17) >= 10 && static_cast<bool>(coreSeam().upgradeReportCases) &&
                    static_cast<bool>(coreSeam().upgradeExport);
    });
    // The library commands open their documents through the core seam, whose
    // entries the library windows fill at start-up; a command without its
    // entry stays disabled.
    const std::pair<int, std::function<bool()> CoreSeam::*> libraryCommands[] = {
        {kNewStructureLibrary, &CoreSeam::newStructureLibrary},
        {kEditStructureLibrary, &CoreSeam::openStructureLibrary},
        {kNewFuelCostLibrary, &CoreSeam::newFuelCostLibrary},
        {kEditFuelCostLibrary, &CoreSeam::openFuelCostLibrary},
    };
    for (const auto& command : libraryCommands) {
        const int id = command.first;
        const auto entry = command.second;
        handle(id, [entry] {
            // The seam is read at each use through the member pointer, not copied here, so an
            // entry filled after the frame is built still takes effect.
            if (const auto& open = coreSeam().*entry) open();
        });
        updateWith(id, [entry](ui::CommandState& s) { s.enabled = static_cast<bool>(coreSeam().*entry); });
    }
    handle(kSelectDefaultLibrary, SelectDefaultLibrary);
    handle(kLibraryWeather, EditLibraryWeather);
    handle(kUserWeather, EditUserWeather);
    for (const int id : {int(kLibraryWeather), int(kUserWeather)})
        updateWith(id, [](ui::CommandState& s) { s.enabled = true; });
    updateWith(kSelectDefaultLibrary, [](ui::CommandState& s) { s.enabled = true; });
    installDefaultFuelCostCommand(*this);
    // Drops and size changes reach the viewport rather than the frame, hence the filter on it.
    mdiArea()->viewport()->installEventFilter(this);
    connect(mdiArea(), &QMdiArea::subWindowActivated, this, [this] { showDocumentTitle(); });
}

// Must happen here, because the base class takes the document area down only after this body, when
// showDocumentTitle could no longer run on a whole CMainFrame.
CMainFrame::~CMainFrame() { disconnect(mdiArea(), nullptr, this, nullptr); }

void CMainFrame::showDocumentTitle() {
    QString title = QStringLiteral("Lumiva");
    if (QMdiSubWindow* active = mdiArea()->activeSubWindow()) title += QStringLiteral(" - ") + active->windowTitle();
    // Compares with the bare title, since the window's own title may carry the suffix and would
    // then differ each time.
    if (title != givenTitle_) setGivenTitle(title);
}

bool CMainFrame::create(int32_t menu) {
    // Stops at the first bar that fails to load; the menu's number also selects its accelerators.
    if (!loadMenu(menu) || !loadAccelerators(menu) || !loadToolbar(kToolbar)) return false;
    setWindowIcon(QIcon(ui::resourcePixmap(kProgramIcon)));
    // A window without an icon of its own (a dialog, a prompt) shows the program's, not Qt's.
    QApplication::setWindowIcon(windowIcon());
    // Without this the viewport would get no drag events for eventFilter to handle.
    mdiArea()->viewport()->setAcceptDrops(true);
    return true;
}

void CMainFrame::SwitchToEnglish() { switchLanguage(shell::kEnglish); }
void CMainFrame::SwitchToFrench() { switchLanguage(shell::kFrench); }

void CMainFrame::switchLanguage(int32_t language) {
    const bool french = language == shell::kFrench;
    // Taken before the language is set below; it decides at the end whether the open windows must
    // be told.
    const bool switched = ui::languageStringOffset() != (french ? shell::kFrenchStringOffset : 0);
    // The edit below removes a submenu by position, so it must follow each load exactly once: a
    // second run on the same menu would take whatever had moved up into that place. The prompts
    // are connected after it, to the items that remain.
    loadMenu(french ? kFrenchMenu : kEnglishMenu);
    editMenuForEdition(language);
    // After the framework's own prompt, which each item shows first.
    for (const int id : {int(kRatingReport), int(kRatingUpgradeReport)})
        if (QAction* item = findItem(id)) connect(item, &QAction::hovered, this, [this, item] { showCustomPrompt(item); });
    updateToolbar();
    shell::setAppLanguage(language);
    shell::SetLanguage(french ? 1 : 0);
    showToolbarTips();
    app_.ShowHelpFile(french ? 1 : 0);
    app_.ExpandAboutPicture(language);
    refreshBackground();
    showIdleMessage();
    // The core keeps its own flag, 0 for English and 1 for French. Its texts are reloaded and its
    // configuration written only when that flag changes, so choosing the language it already has
    // costs neither.
    if (DEVICE.IODFLT(6) != (french ? 1 : 0)) {
        DEVICE.IODFLT(6) = french ? 1 : 0;
        coreSeam().reloadTexts();
        int32_t status = 1;
        coreSeam().config(kConfigWrite, status);
    }
    if (!switched) return;
    // The windows open speak the new language too, with the core's lists.
    for (ui::Document* document : app_.documents()) document->renameUntitled();
    shell::languageSwitched();
}

void CMainFrame::editMenuForEdition(int32_t language) {
    if (QMenu* reports = menuAt(kReportsMenu)) removeItemAt(reports, kRatingTechnicalSubmenu);
    for (int id : {int(kEditComments), int(kNewCommentLibrary), int(kEditCommentLibrary)}) removeItem(id);
    const int32_t edition = DEVICE.IODFLT(17);
    // Editions 10 and 11 select names 1 and 2; any other falls back to 1, as edition 12 does,
    // where the difference is 3. If the name cannot be read, the edit ends there and the report
    // items stay as loaded.
    const int32_t k = edition - 9 == 1 || edition - 9 == 2 ? edition - 9 : 1;
    std::string item;
    if (!shell::GetCoreListItem(kEditionNames, k, item)) return;
    const CustomisationSettings& custom = app_.customisation();
    const int french = language == shell::kFrench ? 1 : 0;
    // Edition 10 matches no branch and keeps both items with the menu's own texts.
    if (edition == 11) {
        setItemText(kRatingUpgradeReport, QString::fromStdString(item));
    } else if (edition >= 12) {
        // Custom lines come in pairs, English first: 7 or 8 names the rating report, 9 or 10 the
        // upgrade report.
        setItemText(kRatingReport, QString::fromStdString(custom.line(7 + french)));
        setItemText(kRatingUpgradeReport, QString::fromStdString(custom.line(9 + french)));
    } else if (edition < 10) {
        removeItem(kRatingReport);
        removeItem(kRatingUpgradeReport);
    }
}

void CMainFrame::showCustomPrompt(QAction* action) {
    if (!app_.customisation().present || !action->data().isValid()) return;
    const int id = action->data().toInt();
    if (id == kRatingReport) setMessage(QString::fromStdString(app_.customisation().line(11)));
    if (id == kRatingUpgradeReport) setMessage(QString::fromStdString(app_.customisation().line(12)));
}

void CMainFrame::setGivenTitle(const QString& title) {
    givenTitle_ = title;
    const CustomisationSettings& custom = app_.customisation();
    QString shown = title;
    if (custom.titleSuffix)
        shown += QString::fromLatin1(kTitleSeparator) +
                 QString::fromStdString(custom.line(shell::AppLanguage() == shell::kFrench ? 2 : 1));
    // setWindowTitle sends a title-change event back to event() at once. Without the flag, that
    // event would take the suffixed title as a new given one and add the suffix again, without
    // end.
    settingTitle_ = true;
    setWindowTitle(shown);
    settingTitle_ = false;
}

bool CMainFrame::event(QEvent* event) {
    // Every title given to the frame gets the edition's suffix.
    if (event->type() == QEvent::WindowTitleChange && !settingTitle_) setGivenTitle(windowTitle());
    return ui::MainFrame::event(event);
}

void CMainFrame::preferences() {
    // The dialog can change the application language while it runs, so the earlier value is kept
    // for comparison.
    const int32_t before = shell::AppLanguage();
    ui::IniFile& ini = app_.profile();
    CPreferencesDlg dialog(this);
    for (int k = 0; k < kUserTextCount; ++k)
        dialog.texts[std::size_t(k)] = ini.text(kPreferenceSection, kUserTextFields[std::size_t(k)].key, "");
    if (dialog.runModal() != ui::kIdOk) return;
    if (shell::AppLanguage() != before) {
        if (shell::AppLanguage() == shell::kFrench) SwitchToFrench();
        else SwitchToEnglish();
        app_.RefreshHouseViews();
        setGivenTitle(givenTitle_);
    }
    for (int k = 0; k < kUserTextCount; ++k) {
        const UserTextField& field = kUserTextFields[std::size_t(k)];
        ini.set(kPreferenceSection, field.key, dialog.texts[std::size_t(k)]);
    }
    // Saved once, after all the texts are set, whether or not the language changed.
    app_.saveProfile();
    storeUserTexts(dialog.texts);
}

void CMainFrame::refreshBackground() {
    QWidget* area = mdiArea()->viewport();
    const QColor workspace = palette().color(QPalette::Dark);
    if (!app_.pictureAvailable() || !app_.customisation().present || app_.picture().isNull()) {
        mdiArea()->setBackground(workspace);
        return;
    }
    // At least one pixel each way, because a painter cannot work on an empty pixmap, which a
    // viewport without size would give.
    QPixmap background(area->size().expandedTo(QSize(1, 1)));
    background.fill(workspace);
    QPainter painter(&background);
    const QImage& picture = app_.picture();
    // A picture 400 wide in an area 1000 wide starts at 300. One larger than the area starts at 0,
    // so it loses its right or bottom edge instead of being shifted out at the left or top.
    painter.drawImage(std::max(0, (background.width() - picture.width()) / 2),
                      std::max(0, (background.height() - picture.height()) / 2), picture);
    // Painting has to end before the pixmap is handed over as the background.
    painter.end();
    mdiArea()->setBackground(background);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched != mdiArea()->viewport()) return ui::MainFrame::eventFilter(watched, event);
    switch (event->type()) {
        // The background is a pixmap of the viewport's size, so each new size needs a new one; the
        // event then still goes on to the base class.
        case QEvent::Resize: refreshBackground(); break;
        case QEvent::DragEnter:
            // Only a drag carrying URLs is accepted; others are consumed here unaccepted.
            if (static_cast<QDragEnterEvent*>(event)->mimeData()->hasUrls())
                static_cast<QDragEnterEvent*>(event)->acceptProposedAction();
            return true;
        case QEvent::Drop: openDropped(static_cast<QDropEvent*>(event)); return true;
        default: break;
    }
    return ui::MainFrame::eventFilter(watched, event);
}

void CMainFrame::openDropped(QDropEvent* event) {
    // Several files open one after another; URLs that are not local files are skipped.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) app_.openDocumentFile(url.toLocalFile().toStdString());
    event->acceptProposedAction();
}

void CMainFrame::savePlacement() {
    // A frame that never showed (a start that ended before placing it)
    // keeps the placement kept before.
    if (!isVisible()) return;
    const ui::WindowPlacement now = ui::placementOf(*this, {});
    ui::IniFile& ini = app_.profile();
    // CX and CY hold the position, CW and CH the size. The values are only set in the profile
    // here, not saved to its file.
    ini.setInteger(ui::kDeskTopSection, "MainWindowShow", now.show);
    ini.setInteger(ui::kDeskTopSection, "MainWindowCX", now.left);
    ini.setInteger(ui::kDeskTopSection, "MainWindowCY", now.top);
    ini.setInteger(ui::kDeskTopSection, "MainWindowCW", now.width);
    ini.setInteger(ui::kDeskTopSection, "MainWindowCH", now.height);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Comes before the base class handles the close, since savePlacement stores nothing once the
    // window is hidden.
    savePlacement();
    ui::MainFrame::closeEvent(event);
}

}  // namespace ovt::lumiva
