// The main frame: menus by language and edition, the title suffix, and the
// commands whose documents are not built yet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>
#include <QTest>

#include <functional>
#include <map>

#include "app/lumiva/core_seam.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/main_frame.h"
#include "lumiva_fixture.h"
#include "platform/ui/child_frame.h"
#include "platform/ui/controls.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/framework_commands.h"
#include "screenshots.h"

namespace ovt::testing {
namespace {

using lumiva::CMainFrame;

std::string customisation(int edition) {
    return "North Edition\r\nÉdition Nord\r\nabout\r\nà propos\r\n\r\n\r\nNorth Report\r\nRapport Nord\r\n"
           "North Upgrades\r\nAméliorations Nord\r\nThe North report\r\nThe North upgrades\r\n" +
           std::to_string(edition) + "\r\n";
}

// Takes only the entries that open a menu of their own; plain commands and separators have a null
// menu() and are passed over.
QStringList submenuTitles(QMenu* menu) {
    QStringList titles;
    for (QAction* action : menu->actions())
        if (action->menu()) titles << action->menu()->title();
    return titles;
}

// One start-up of the program and what its menus must show. A null text does not mean an empty
// caption: the item must be missing from the frame altogether.
struct EditionCase {
    int edition;
    bool french;
    const char* rating;   // the text of 32895, null when removed
    const char* upgrade;  // the text of 32896, null when removed
    bool databaseExport;
};

class MainFrameMenus : public LumivaFixture {};

// Starts and exits the program once for each row, since edition and language are taken up at
// start-up. In the row {11, true}, for example, the rating item is French while the upgrade item
// keeps the same English text as in {11, false}.
TEST_F(MainFrameMenus, EachEditionAndLanguageHasItsMenu) {
    const EditionCase cases[] = {
        {0, false, nullptr, nullptr, false},
        {0, true, nullptr, nullptr, false},
        {5, false, nullptr, nullptr, false},
        {5, true, nullptr, nullptr, false},
        {10, false, "Verdamark Report", "Verdamark Upgrade Report...", true},
        {10, true, "Rapport Verdamark", "Rapport des améliorations Verdamark...", true},
        {11, false, "Verdamark Report", "Dunvale Power Update Report", true},
        {11, true, "Rapport Verdamark", "Dunvale Power Update Report", true},
        {12, false, "North Report", "North Upgrades", true},
        {12, true, "Rapport Nord", "Améliorations Nord", true},
    };
    for (const EditionCase& c : cases) {
        const std::string name = std::to_string(c.edition) + (c.french ? " French" : " English");
        // Both files must be in place before start(), and both are written in every pass because
        // the passes share one program folder. An English row writes an empty Lumiva.INI, which
        // clears the French setting of the row before it.
        folder.write("CUSTMDES.DAT", customisation(c.edition));
        folder.write("Lumiva.INI", c.french ? "[General]\r\nLanguage=FRN\r\n" : "");
        ASSERT_TRUE(start()) << name;
        CMainFrame* frame = app->frame();
        // bootOnce() boots the core at most once in the process, so in later passes the edition
        // has to reach IODFLT(17) through the rest of the start-up.
        EXPECT_EQ(DEVICE.IODFLT(17), c.edition) << name;
        for (const auto& [id, text] : {std::pair{lumiva::kRatingReport, c.rating}, {lumiva::kRatingUpgradeReport, c.upgrade}}) {
            QAction* item = frame->findItem(id);
            // Presence is checked in both directions, so an item that should have been removed
            // fails as well as one that is missing. The expectation does not stop the test, hence
            // the null guard before the text is read.
            EXPECT_EQ(item != nullptr, text != nullptr) << name << " " << id;
            if (item && text) {
                EXPECT_EQ(item->text(), QString::fromUtf8(text)) << name;
            }
        }
        for (int id : {lumiva::kEditComments, lumiva::kNewCommentLibrary, lumiva::kEditCommentLibrary})
            EXPECT_EQ(frame->findItem(id), nullptr) << name << " " << id;
        // Menus are counted from 0, with File at 0, so this is the fifth one, Reports. No submenu
        // title may name Verdamark, not even in edition 10, where the report items themselves
        // carry that name.
        const QStringList submenus = submenuTitles(frame->menuAt(4));
        EXPECT_EQ(submenus.size(), 2) << name << ": " << submenus.join(", ").toStdString();
        EXPECT_FALSE(submenus.join(",").contains(QStringLiteral("Verdamark"))) << name;
        EXPECT_EQ(ui::commandState(frame->route(), lumiva::kDatabaseExport).enabled, c.databaseExport) << name;
        // The export also depends on this seam entry: with the entry null, the command must be
        // disabled even in editions 10 to 12. The entry is kept and put back at once. The local
        // name hides the table from here on, which does not disturb the loop, as it already holds
        // its range.
        const auto cases = lumiva::coreSeam().upgradeReportCases;
        lumiva::coreSeam().upgradeReportCases = nullptr;
        EXPECT_FALSE(ui::commandState(frame->route(), lumiva::kDatabaseExport).enabled) << name << ": pending";
        lumiva::coreSeam().upgradeReportCases = cases;
        EXPECT_EQ(frame->menuAt(0)->title(), c.french ? "&Fichier" : "&File");
        EXPECT_EQ(frame->message(), c.french ? "Prêt" : "Ready") << name;
        // Ends this program before the next start(), which creates the new application object
        // before it lets go of the old one. Without this call two would exist for a moment, and
        // the old one would never run its exit.
        finish();
    }
}

// The frame keeps the title it was given apart from the title it shows: windowTitle() has the
// edition's suffix, givenTitle() does not. The suffix comes from the first two lines of the
// customisation file, one for each language.
TEST_F(MainFrameMenus, TheTitleCarriesTheEditionsSuffixInTheLanguage) {
    folder.write("CUSTMDES.DAT", customisation(10));
    ASSERT_TRUE(start());
    CMainFrame* frame = app->frame();
    EXPECT_EQ(frame->windowTitle(), "Lumiva - NEWHOUSE1     North Edition");
    frame->setWindowTitle(QStringLiteral("Lumiva - SAMPLE"));
    EXPECT_EQ(frame->windowTitle(), "Lumiva - SAMPLE     North Edition");
    EXPECT_EQ(frame->givenTitle(), "Lumiva - SAMPLE");
    frame->SwitchToFrench();
    // Giving the bare title again composes the shown title anew, now with the French suffix. As
    // givenTitle() leaves the suffix out, the English one cannot be carried along.
    frame->setGivenTitle(frame->givenTitle());
    EXPECT_EQ(frame->windowTitle(), "Lumiva - SAMPLE     Édition Nord");
    frame->SwitchToEnglish();
    finish();
    folder.write("CUSTMDES.DAT", "One line, no break");
    ASSERT_TRUE(start());
    EXPECT_EQ(app->frame()->windowTitle(), "Lumiva - NEWHOUSE1") << "without a line break there is no suffix";
}

// The language is set through the configuration file and not by a switch at run time, so this
// checks the menu as start-up leaves it.
TEST_F(MainFrameMenus, TheEnergyUpgradeItemInEachLanguage) {
    for (const bool french : {false, true}) {
        folder.write("Lumiva.INI", french ? "[General]\r\nLanguage=FRN\r\n" : "");
        ASSERT_TRUE(start());
        EXPECT_EQ(app->frame()->findItem(32910)->text(),
                  french ? QStringLiteral("Améliorations éconergétiques...") : QStringLiteral("Energy Upgrade..."));
        finish();
    }
}

// The savings calculator's two items under Reports, each in the menu's language.
TEST_F(MainFrameMenus, TheSavingsCalculatorItemsInEachLanguage) {
    for (const bool french : {false, true}) {
        folder.write("Lumiva.INI", french ? "[General]\r\nLanguage=FRN\r\n" : "");
        ASSERT_TRUE(start());
        EXPECT_EQ(app->frame()->findItem(lumiva::kSavingsSetup)->text(),
                  french ? QStringLiteral("Configurer...") : QStringLiteral("Setup..."));
        EXPECT_EQ(app->frame()->findItem(lumiva::kSavingsCalculate)->text(),
                  french ? QStringLiteral("Calculer...") : QStringLiteral("Calculate..."));
        finish();
    }
}

TEST_F(MainFrameMenus, TheCustomisedReportsHaveTheirOwnPrompts) {
    folder.write("CUSTMDES.DAT", customisation(12));
    ASSERT_TRUE(start());
    // hover() raises the action's signal without a pointer or an open menu, and the frame answers
    // by putting the prompt in its status message.
    app->frame()->findItem(lumiva::kRatingReport)->hover();
    EXPECT_EQ(app->frame()->message(), "The North report");
    app->frame()->findItem(lumiva::kRatingUpgradeReport)->hover();
    EXPECT_EQ(app->frame()->message(), "The North upgrades");
    // The customisation file says nothing about this item, so it must keep its ordinary prompt
    // beside the two customised ones.
    app->frame()->findItem(32866)->hover();
    EXPECT_EQ(app->frame()->message(), "Start the basic report");
}

TEST_F(MainFrameMenus, ADroppedHouseFileOpens) {
    ASSERT_TRUE(start());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString((folder / "USER/SAMPLE.HDF").string()))});
    // The event is built by hand and passed straight to the frame, so no real drag is needed. It
    // holds only a pointer to the data, which therefore has to outlive it.
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    app->frame()->openDropped(&drop);
    ASSERT_EQ(lumiva::houseDocuments().size(), 1u);
    EXPECT_EQ(lumiva::houseDocuments().front()->path(), folder / "USER/SAMPLE.HDF");
}

TEST_F(MainFrameMenus, LibraryDocumentCommandsAreEnabledAndRunThroughTheirSeamEntries) {
    ASSERT_TRUE(start());
    const ui::CommandRoute route = app->frame()->route();
    // First the commands are checked with the seam entries that start-up left in place; below, one
    // entry is replaced to see that the command really goes through it.
    for (int id : {lumiva::kNewStructureLibrary, lumiva::kEditStructureLibrary, lumiva::kNewFuelCostLibrary,
                   lumiva::kEditFuelCostLibrary})
        EXPECT_TRUE(ui::commandState(route, id).enabled) << id;
    int opened = 0;
    // Counts its calls and answers true. It refers to a local of this test, which is gone by the
    // time the program exits; TearDown() resets the seam before that exit for this reason.
    lumiva::coreSeam().openStructureLibrary = [&] { return ++opened > 0; };
    EXPECT_TRUE(ui::commandState(route, lumiva::kEditStructureLibrary).enabled);
    EXPECT_TRUE(app->frame()->runCommand(lumiva::kEditStructureLibrary));
    EXPECT_EQ(opened, 1);
}

// Takes pictures of the frame and the Reports menu with a house opened from the command line.
// Nothing here compares the pictures.
TEST_F(MainFrameMenus, TheFramesShowInBothLanguages) {
    for (const bool french : {false, true}) {
        folder.write("Lumiva.INI", french ? "[General]\r\nLanguage=FRN\r\nMainWindowShow=1\r\n" : "");
        ASSERT_TRUE(start({QString::fromStdString((folder / "USER/SAMPLE.HDF").string())}));
        app->frame()->showNormal();
        app->frame()->resize(900, 600);
        // Lets the event loop run, so that the new size is laid out and painted before the picture
        // is taken.
        QTest::qWait(50);
        saveScreenshot(app->frame(), french ? QStringLiteral("lumiva-frame-fr") : QStringLiteral("lumiva-frame-en"));
        if (QMenu* reports = app->frame()->menuAt(4)) {
            // popup() returns at once, unlike exec(), which would block here until the menu was
            // closed.
            reports->popup(app->frame()->mapToGlobal(QPoint(200, 30)));
            QTest::qWait(50);
            saveScreenshot(reports, french ? QStringLiteral("lumiva-reports-fr") : QStringLiteral("lumiva-reports-en"));
            reports->hide();
        }
        finish();
    }
}

// View, Toolbar and View, Status Bar show and hide their bars and are
// checked while the bar shows; a toolbar button's prompt leaves with the
// pointer.
TEST_F(MainFrameMenus, TheBarsToggleAndTheToolbarsPromptLeavesWithThePointer) {
    for (const bool french : {false, true}) {
        folder.write("Lumiva.INI", french ? "[General]\r\nLanguage=FRN\r\n" : "");
        ASSERT_TRUE(start());
        CMainFrame& frame = *app->frame();
        frame.show();
        // Pairs each command with the bar it governs, so that both go through the same steps:
        // shown and checked, hidden and unchecked, then shown again. The toolbar is thus back in
        // place for the button test below.
        const struct {
            int command;
            QWidget* bar;
        } bars[] = {{ui::kCommandViewToolbar, frame.toolbar()}, {ui::kCommandViewStatusBar, frame.statusBar()}};
        for (const auto& [command, bar] : bars) {
            EXPECT_TRUE(ui::commandState(frame.route(), command).enabled) << command;
            EXPECT_TRUE(ui::commandState(frame.route(), command).checked) << command;
            ASSERT_TRUE(frame.runCommand(command));
            // isHidden() tells whether the bar itself was hidden; isVisible() would also depend on
            // the windows around it.
            EXPECT_TRUE(bar->isHidden()) << command;
            EXPECT_FALSE(ui::commandState(frame.route(), command).checked) << command;
            ASSERT_TRUE(frame.runCommand(command));
            EXPECT_FALSE(bar->isHidden()) << command;
        }
        QAction* open = nullptr;
        // Toolbar actions carry their command number as data, so the button is found by number and
        // not by its text, which changes with the language.
        for (QAction* action : frame.toolbar()->actions())
            if (action->data().toInt() == ui::kCommandOpen) open = action;
        ASSERT_NE(open, nullptr);
        open->hover();
        EXPECT_EQ(frame.message(), french ? QStringLiteral("Ouvrir un fichier de maison existant")
                                          : QStringLiteral("Open an existing house file"));
        // hover() moved no pointer, so no leave event would come by itself. It is sent to the
        // button the toolbar made for the action, and sendEvent() delivers it before returning, so
        // the message can be checked straight away.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(frame.toolbar()->widgetForAction(open), &leave);
        EXPECT_EQ(frame.message(), french ? QStringLiteral("Prêt") : QStringLiteral("Ready"));
        EXPECT_FALSE(frame.windowIcon().isNull()) << "the program's icon";
        finish();
    }
}

// A window inside the main frame draws only an icon of its own: the house,
// library and fuel-cost windows carry the program's, the comment library its
// notepad; none is left with Qt's.
TEST_F(MainFrameMenus, TheLibraryWindowsCarryTheProgramsIcons) {
    ASSERT_TRUE(start());
    // QIcon has no comparison of its own, so icons are drawn at 16 by 16 pixels and their images
    // compared.
    const auto imageOf = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    const QImage program = imageOf(QIcon(ui::resourcePixmap(lumiva::kProgramIcon)));
    // A missing resource would give a null image, and two null images compare equal; the checks
    // below would then prove nothing.
    ASSERT_FALSE(program.isNull());
    ASSERT_NE(app->openDocumentFile(folder / "USER/SAMPLE.HDF"), nullptr);
    ASSERT_NE(app->openDocumentFile(folder / "Dat/LVSTD.SLB"), nullptr);
    ASSERT_NE(app->openDocumentFile(folder / "Dat/LVSTDCMT.CLB"), nullptr);
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kNewFuelCostLibrary));
    const QList<QMdiSubWindow*> windows = app->frame()->mdiArea()->subWindowList();
    // Just the four windows opened above may be there, so a house from start-up must not keep a
    // window beside the sample's.
    ASSERT_EQ(windows.size(), 4);
    constexpr int32_t kCommentLibrary = 319;  // its template's own icon
    for (QMdiSubWindow* window : windows) {
        const auto* frame = dynamic_cast<ui::ChildFrame*>(window);
        ASSERT_NE(frame, nullptr);
        // The document's template tells the kinds of window apart. For the comment library the
        // same number, 319, also names the icon.
        const int32_t kind = frame->document().docTemplate()->resourceId();
        SCOPED_TRACE(kind);
        // A window without an icon of its own reports the application's from windowIcon(), and
        // that is the program's icon too. The image comparison alone would therefore pass; this
        // attribute is set only when the window was given an icon itself.
        EXPECT_TRUE(window->testAttribute(Qt::WA_SetWindowIcon)) << "an icon of its own";
        const QImage expected =
            kind == kCommentLibrary ? imageOf(QIcon(ui::resourcePixmap(kCommentLibrary))) : program;
        EXPECT_EQ(imageOf(window->windowIcon()), expected);
    }
    EXPECT_EQ(imageOf(QApplication::windowIcon()), program) << "what a dialog or prompt shows";
}

// Qt's own texts follow the language: the standard buttons of a question
// and the file prompt, in French once the interface is French, back in
// English after the switch back.
// Each file prompt names its kind of file in the program's language.
TEST_F(MainFrameMenus, TheFilePromptsFiltersSpeakTheLanguage) {
    ASSERT_TRUE(start());
    // A file prompt blocks until it is closed, so the timer is set first: it fires inside the
    // prompt's own event loop, reads the filters and rejects the prompt, after which prompt()
    // returns.
    const auto filtersOf = [](const std::function<void()>& prompt) {
        QStringList filters;
        QTimer::singleShot(0, [&filters] {
            if (auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                filters = shown->nameFilters();
                shown->reject();
            }
        });
        prompt();
        return filters;
    };
    lumiva::COVTWINApp& program = *app;  // the real prompts, not the fixture's answers
    // Collects the house, library, weather and fuel-cost filters in that order. The calls
    // qualified with COVTWINApp:: pass over the fixture's overrides and show real prompts. The
    // fuel-cost filter is instead recorded by the fixture's override, which has no answer queued
    // and so opens nothing; its list is cleared first, or the French round would still hold the
    // English filter.
    const auto shown = [&] {
        app->fuelCostFilters.clear();
        lumiva::coreSeam().openFuelCostLibrary();
        return QStringList{filtersOf([&] { program.COVTWINApp::askHouseFile(true, {}); }).join(";;"),
                           filtersOf([&] { program.COVTWINApp::askLibraryFile(true, {}); }).join(";;"),
                           filtersOf([&] { program.COVTWINApp::askWeatherFile(); }).join(";;"),
                           app->fuelCostFilters.join(";;")};
    };
    EXPECT_EQ(shown(), (QStringList{"House Files (*.hdf *.HDF)", "DEFAULT LIBRARY Files (*.slb *.SLB)",
                                    "Weather Files (*.wth *.WTH)",
                                    "Fuel Cost Libraries (*.flc *.FLC *.cst *.CST);;Fuel Cost Lib (*.flc *.FLC);;"
                                    "Fuel Cost Files (*.cst *.CST)"}));
    app->frame()->SwitchToFrench();
    EXPECT_EQ(shown(), (QStringList{"Fichiers de maison (*.hdf *.HDF)",
                                    "Fichiers de BIBLIOTHÈQUE PAR DÉFAUT (*.slb *.SLB)",
                                    "Fichiers météo (*.wth *.WTH)",
                                    "Bibliothèques des coûts en carburant (*.flc *.FLC *.cst *.CST);;"
                                    "Bibliothèque des coûts en carburant (*.flc *.FLC);;"
                                    "Fichiers des coûts en carburant (*.cst *.CST)"}));
    app->frame()->SwitchToEnglish();
}

// The texts of a file's row in a file dialog's list, once the list shows it.
QStringList rowOfFile(const QTreeView& list, const QString& name) {
    const QAbstractItemModel* files = list.model();
    // The file dialog reads a folder in the background, so the row may not be there at first. The
    // search is repeated up to 50 times with 50 ms between, about 2.5 seconds; if the file never
    // appears, the result is an empty list.
    for (int tries = 0; tries < 50; ++tries) {
        for (int row = 0; row < files->rowCount(list.rootIndex()); ++row) {
            // The rows of the shown folder hang below the view's root index. The name must match
            // exactly, upper and lower case included.
            if (files->index(row, 0, list.rootIndex()).data().toString() != name) continue;
            QStringList texts;
            for (int column = 0; column < files->columnCount(list.rootIndex()); ++column)
                texts << files->index(row, column, list.rootIndex()).data().toString();
            return texts;
        }
        // This wait runs the event loop, which the model needs to take in the files it has read; a
        // plain sleep would hold it up.
        QTest::qWait(50);
    }
    return {};
}

TEST_F(MainFrameMenus, QtsOwnButtonsAndPromptsSpeakTheLanguage) {
    // Makes a new box on each call, so the button texts are those of the language in force at that
    // moment. The ampersand that marks the shortcut letter is taken out before comparing.
    const auto yesNoCancel = [] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Lumiva"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QStringList texts;
        for (const auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            texts << box.button(button)->text().remove(QChar('&'));
        return texts;
    };
    folder.write("Lumiva.INI", "[General]\r\nLanguage=FRN\r\n");
    ASSERT_TRUE(start());
    EXPECT_EQ(yesNoCancel(), (QStringList{"Oui", "Non", "Annuler"})) << "Qt's French translations are installed";
    QMessageBox question(QMessageBox::Question, QStringLiteral("Lumiva"), QStringLiteral("Enregistrer ?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    question.show();
    saveScreenshot(&question, QStringLiteral("lumiva-question-fr"));
    question.hide();
    // The sample is a copy made for the test run, so its date is read from the file and not
    // written down here.
    const QDateTime sampleDate = QFileInfo(QString::fromStdString((folder / "USER/SAMPLE.HDF").string())).lastModified();
    // French comes first because the program was started in French; the end of that pass switches
    // to English for the second.
    for (const bool french : {true, false}) {
        QString caption;
        QStringList sampleRow;
        // Runs while askFileName() below is still waiting, so the locals it refers to are alive.
        // It gathers the caption and the sample's row, then rejects the prompt; the comparisons
        // follow once the call has returned.
        QTimer::singleShot(0, [&caption, &sampleRow, french] {
            auto* prompt = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (prompt == nullptr) return;
            caption = prompt->windowTitle();
            auto* list = prompt->findChild<QTreeView*>(QStringLiteral("treeView"));
            if (list != nullptr) {
                // Starts at 1 to leave out the name column; the columns after it must fit their
                // contents.
                for (int column = 1; column < list->header()->count(); ++column) {
                    EXPECT_EQ(list->header()->sectionResizeMode(column), QHeaderView::ResizeToContents) << column;
                }
                sampleRow = rowOfFile(*list, QStringLiteral("SAMPLE.HDF"));
            }
            QTest::qWait(100);
            saveScreenshot(prompt, french ? QStringLiteral("lumiva-open-prompt-fr") : QStringLiteral("lumiva-open-prompt-en"));
            prompt->reject();
        });
        const QString chosen = ui::askFileName(app->frame(), ui::FilePrompt::Open, QString(),
                                               QString::fromStdString((folder / "USER").string()),
                                               QStringLiteral("House Files (*.hdf)"));
        EXPECT_TRUE(chosen.isEmpty());
        EXPECT_EQ(caption, french ? QStringLiteral("Ouvrir") : QStringLiteral("Open"));
        // The name, the size, the kind and the date, in the language.
        ASSERT_EQ(sampleRow.size(), 4) << "the list shows USER/SAMPLE.HDF";
        const QLocale locale = french ? QLocale(QLocale::French, QLocale::Canada) : QLocale();
        // Small files are listed in bytes and larger ones in KiB, so either unit is accepted and
        // the sample's exact size does not matter.
        EXPECT_TRUE(sampleRow[1].endsWith(french ? QStringLiteral(" Kio") : QStringLiteral(" KiB")) ||
                    sampleRow[1].endsWith(french ? QStringLiteral(" octets") : QStringLiteral(" bytes")))
            << sampleRow[1].toStdString();
        EXPECT_EQ(sampleRow[2], french ? QStringLiteral("Fichier de maison") : QStringLiteral("House File"));
        EXPECT_EQ(sampleRow[3], locale.toString(sampleDate, QLocale::ShortFormat));
        if (french) app->frame()->SwitchToEnglish();
    }
    EXPECT_EQ(yesNoCancel(), (QStringList{"Yes", "No", "Cancel"}));
}

// The prompts' lists name each of the program's own files by its kind, in
// the language the menus speak, whatever the system's file types take it
// for (an animation for .FLC, nothing known for .SLB and .CST); a file of
// another program keeps the system's kind.
TEST_F(MainFrameMenus, TheFilePromptsNameTheProgramsOwnKinds) {
    struct Case {
        const char* file;
        const char* english;
        const char* french;
    };
    // The extensions come in both cases, so the kind must not depend on how they are written. The
    // two files named rates differ only in extension and still need different kinds.
    const Case cases[] = {{"house.HDF", "House File", "Fichier de maison"},
                          {"standard.SLB", "Default Library", "Bibliothèque par défaut"},
                          {"rates.flc", "Fuel Cost Library", "Bibliothèque des coûts en carburant"},
                          {"rates.CST", "Fuel Cost File", "Fichier des coûts en carburant"},
                          {"ottawa.wth", "Weather File", "Fichier météo"},
                          {"notes.CLB", "Comment Library", "Bibliothèque de commentaires"}};
    const TemporaryFolder files;
    // Each file holds the same single byte, so the kind can only come from the name.
    for (const Case& c : cases) files.write(c.file, "x");
    files.write("notes.txt", "x");
    ASSERT_TRUE(start());
    for (const bool french : {false, true}) {
        if (french) app->frame()->SwitchToFrench();
        std::map<std::string, QString> kinds;
        QTimer::singleShot(0, [&] {
            auto* prompt = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (prompt == nullptr) return;
            if (const auto* list = prompt->findChild<QTreeView*>(QStringLiteral("treeView"))) {
                for (const Case& c : cases) {
                    const QStringList row = rowOfFile(*list, QString::fromUtf8(c.file));
                    // Only a full row of name, size, kind and date is kept. A file that was not
                    // listed has no entry, reads as an empty text below and so fails the
                    // comparison.
                    if (row.size() == 4) kinds[c.file] = row[2];
                }
                const QStringList text = rowOfFile(*list, QStringLiteral("notes.txt"));
                if (text.size() == 4) kinds["notes.txt"] = text[2];
                // The names show beside the longest kinds.
                EXPECT_GE(list->header()->sectionSize(0),
                          list->fontMetrics().horizontalAdvance(QStringLiteral("standard.SLB")));
            }
            saveScreenshot(prompt, QStringLiteral("lumiva-file-kinds-%1").arg(french ? "fr" : "en"));
            prompt->reject();
        });
        // This filter lets every file through, so notes.txt is listed beside the program's own
        // files.
        ui::askFileName(app->frame(), ui::FilePrompt::Open, QString(), QString::fromStdString(files.path().string()),
                        QStringLiteral("* (*)"));
        for (const Case& c : cases)
            EXPECT_EQ(kinds[c.file].toStdString(), french ? c.french : c.english) << c.file;
        // Must come before the comparisons below: an empty text, as from a row that was never
        // found, would differ from each of the program's kinds and pass them all.
        EXPECT_FALSE(kinds["notes.txt"].isEmpty());
        for (const Case& c : cases) EXPECT_NE(kinds["notes.txt"], QString::fromUtf8(french ? c.french : c.english));
    }
    app->frame()->SwitchToEnglish();
}

}  // namespace
}  // namespace ovt::testing
