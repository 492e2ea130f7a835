// Start-up: the language of the resources, the French module from the
// program folder only, the main dialog in both languages (pictures saved
// with OVT_UI_SCREENSHOTS), the selection dialog's messages, the slider and
// the older databases' renaming.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>

#include <dlfcn.h>

#include <fstream>
#include <map>
#include <set>

#include "platform/message_box.h"
#include "platform/resources/resource_modules.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/ui/qt_translations.h"
#include "platform/ui/testing/dialog_driver.h"
#include "reports/small_dialogs.h"
#include "reports/tabulo_app.h"
#include "reports/tabulo_dlg.h"
#include "ui/screenshots.h"
#include "tabulo_fixture.h"
#include "tabulo/core_fuel_names.h"
#include "tools/tabulo/schema_source.h"

namespace ovt::tabulo {
namespace {

using testing::quoted;

// Each test runs in a temporary folder of its own made the current folder, because the pass file,
// the results tables and the databases are all opened by bare file names. The message boxes are
// scripted and recorded in boxes_, so a test compares what the user would have been told without
// anybody pressing a button. The resource modules are shared by the whole process, which is why
// the destructor has to rebuild them after each test.
class StartupTest : public ::testing::Test {
protected:
    // previous_ is read in the initializer list, before the body changes the current folder.
    StartupTest() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(folder_.path()); }
    ~StartupTest() override {
        // The working folder is left before the members are destroyed, so folder_ is no longer the
        // current folder when its own destructor runs.
        std::filesystem::current_path(previous_);
        // A test may have loaded the French module. Clearing and registering the built-in
        // resources again gives the next test English strings, which several tests expect from the
        // start.
        resources::clearModules();
        testing::addTabuloResources();
    }

    // Gives the texts in the order the boxes were shown since the last boxes_.clear(), so
    // comparing the whole vector checks both their order and their number.
    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const testing::ShownBox& box : boxes_.shown()) all.push_back(box.text);
        return all;
    }

    testing::TemporaryFolder folder_;
    std::filesystem::path previous_;
    testing::ScriptedMessageBoxes boxes_;
};

// The cases share one folder and one set of modules, so their order matters: the case without a
// pass file comes first, while none exists, and the one loading French comes last, because the
// string checks after the loop need that module still loaded.
TEST_F(StartupTest, LanguageCases) {
    // The language is the third value of the pass file's first line: " 1 2 3 1" gives 3, and the
    // unreadable "x" gives 0. Only 2 loads the French module, while the help file is the English
    // one for 1 alone.
    struct Case { const char* passFile; bool lumiva; int language; bool french; const char* help; };
    const Case cases[] = {
        {nullptr, false, 1, false, "Tabulo.hlp"},
        {" 1 2 1 1\r\n", true, 1, false, "Tabulo.hlp"},
        {" 1 2 3 1\r\n", true, 3, false, "FTabulo.hlp"},
        {" 1 2 x 1\r\n", true, 0, false, "FTabulo.hlp"},
        {" 1 2 2 1\r\n", true, 2, true, "FTabulo.hlp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passFile ? c.passFile : "no argument");
        if (c.passFile) testing::writePassFile(c.passFile);
        CTabuloApp app(CommandLine{.startedByLumiva = c.lumiva, .batch = false, .answer = BatchAnswer::Default}, testing::kProgramFolder);
        app.chooseLanguage();
        EXPECT_EQ(app.language(), c.language);
        EXPECT_EQ(app.frenchLoaded(), c.french);
        EXPECT_EQ(app.helpFile(), c.help);
        EXPECT_TRUE(boxes_.shown().empty());
    }
    // With French loaded, strings come from the module; the fuel names are
    // the core's French short names.
    EXPECT_EQ(resources::findString(109), "Aucune donnée à afficher!");
    EXPECT_EQ(resources::findString(181), "Électricité");
    EXPECT_EQ(resources::findString(182), "Gaz naturel");
    const std::vector<std::string> written = testing::coreFuelNames("fr");
    ASSERT_GE(written.size(), 5u);
    // Id 181 pairs with the first core name and 185 with the fifth, hence the check above for at
    // least five names.
    for (int id = 181; id <= 185; ++id) EXPECT_EQ(resources::findString(id), written[std::size_t(id - 181)]);
}

// In French, Qt's own buttons are French too: the overwrite question names
// "Oui", "Non" and "Annuler", and its buttons read so.
TEST_F(StartupTest, TheFrenchOverwriteQuestionHasFrenchButtons) {
    testing::writePassFile(" 1 2 2 1\r\n");
    CTabuloApp app(CommandLine{.startedByLumiva = true, .batch = false, .answer = BatchAnswer::Default},
                   testing::kProgramFolder);
    app.chooseLanguage();
    ASSERT_TRUE(app.frenchLoaded());
    // A missing string becomes an empty text, so the expectations below report it.
    const auto text = [](int id) { return QString::fromStdString(resources::findString(id).value_or("")); };
    // The body is put together from strings 114, 115 and 116 with a sample "H" after the first,
    // and string 117 is the title.
    QMessageBox question(QMessageBox::Warning, text(117), text(114) + "H" + text(115) + text(116),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QStringList buttons;
    // Qt marks a button's shortcut letter with "&", which is taken out so that "&Oui" compares
    // equal to "Oui".
    for (const auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        buttons << question.button(button)->text().remove(QChar('&'));
    EXPECT_EQ(buttons, (QStringList{"Oui", "Non", "Annuler"}));
    for (const QString& button : buttons) EXPECT_TRUE(question.text().contains(button)) << button.toStdString();
    question.show();
    testing::saveScreenshot(&question, QStringLiteral("tabulo-overwrite-fr"));
    question.hide();
    // The fixture's destructor resets the resource modules but not Qt's own translations, so they
    // are switched back here for the tests that follow.
    ui::useQtTranslations(false);
}

// The program folder given here is never created, while a genuine module lies in the current
// folder. A search that fell back on the current folder would therefore succeed and fail this
// test.
TEST_F(StartupTest, FrenchModuleOnlyFromTheProgramFolder) {
    testing::writePassFile(" 1 2 2 1\r\n");
    // A module in the current folder is not looked at.
    std::filesystem::copy_file(testing::kProgramFolder / kFrenchModule, kFrenchModule);
    CTabuloApp app(CommandLine{.startedByLumiva = true, .batch = false, .answer = BatchAnswer::Default}, folder_.path() / "elsewhere");
    app.chooseLanguage();
    EXPECT_FALSE(app.frenchLoaded());
    // Two boxes are expected: the first names the path that was tried, recognised by "elsewhere",
    // and the second says that the program goes on in English.
    ASSERT_EQ(boxes_.shown().size(), 2u);
    EXPECT_EQ(boxes_.shown()[0].caption, "French Resource Load");
    EXPECT_NE(boxes_.shown()[0].text.find("elsewhere"), std::string::npos);
    EXPECT_EQ(boxes_.shown()[1].text,
              "French resources not loaded successfully!  The program will be displayed in English.");
    EXPECT_EQ(resources::findString(109), "No data to view!");
}

TEST_F(StartupTest, TheFrenchModuleCarriesTheProgramsVersion) {
    // RTLD_NOW resolves the module's symbols at once, so an unresolved function makes the load
    // fail here, and dlerror() then tells why.
    void* module = dlopen((testing::kProgramFolder / kFrenchModule).c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    // dlsym looks the function up by its plain name, so the module has to export it with C
    // linkage.
    const auto version = reinterpret_cast<const char* (*)()>(dlsym(module, "tabulofVersion"));
    ASSERT_NE(version, nullptr);
    // Compared before dlclose, since the returned text may lie inside the module and would go away
    // with it.
    EXPECT_STREQ(version(), "5.1.0.0");
    dlclose(module);
}

// The texts of the dialog's labels.
QStringList labelTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    return texts;
}

// Runs a whole start with two results files and checks the main dialog. The app and the dialog are
// not connected directly: chooseLanguage() loads the module, and the dialog created afterwards
// finds its texts there, so the two steps cannot change places. A failed ASSERT leaves only this
// helper, so callers should put nothing after it that depends on its success.
void startedWith(const std::string& passFile, const char* name, const char* notesLabel) {
    // The accented values are written as Windows-1252, one byte for "É", and control 1015 must
    // show the client's name correctly again after the import.
    testing::writeResultsTable("H-B.Txt", {{"ClientN", quoted("Émile Tremblay")}, {"LocName", quoted("Trois-Rivières")},
                                           {"RegionName", quoted("QC")}, {"Addr1", quoted("12, rue des Érables")}});
    testing::writeResultsTable("H-U.Txt", {{"MainWallHL", "0.5"}, {"ElectricCst", "400.0"}});
    testing::writePassFile(passFile);
    CTabuloApp app(CommandLine{.startedByLumiva = true, .batch = false, .answer = BatchAnswer::Default}, testing::kProgramFolder);
    app.chooseLanguage();
    CTabuloDlg dialog(StartupContext{CommandLine{.startedByLumiva = true, .batch = false, .answer = BatchAnswer::Default}, testing::kProgramFolder});
    ASSERT_TRUE(dialog.create());
    // No end code means that the start-up did not decide to finish, so there is a dialog to show.
    ASSERT_EQ(dialog.endCode(), std::nullopt);
    dialog.show();
    // Lets Qt handle the pending show and paint events before the picture is taken.
    QApplication::processEvents();
    testing::saveScreenshot(&dialog, name);
    EXPECT_EQ(dialog.controlText(1015).toStdString(), "Émile Tremblay");
    EXPECT_GT(dialog.controlAs<QComboBox>(1027)->count(), 1);
    EXPECT_TRUE(labelTexts(dialog).contains(QString::fromUtf8(notesLabel))) << labelTexts(dialog).join('|').toStdString();
}

// The second value, 2, announces two results files, named on the next two lines; the third, 1,
// asks for English.
TEST_F(StartupTest, MainDialogInEnglish) {
    startedWith(" 1 2 1 1\r\nH-B.Txt\r\nH-U.Txt\r\n", "tabulo_main_en", "Report Notes (placed near the end of the report):");
}

// Differs from the English start only in the third value, 2, so a difference in the labels comes
// from the language.
TEST_F(StartupTest, MainDialogInFrench) {
    startedWith(" 1 2 2 1\r\nH-B.Txt\r\nH-U.Txt\r\n", "tabulo_main_fr", "Notes (apparaissent à la fin du rapport):");
}

// With one results file the upgrade group, control 1030, has nothing to show and stays hidden.
TEST_F(StartupTest, TitlesAndHiddenUpgradeGroup) {
    testing::writeResultsTable("H-B.Txt", {});
    testing::writePassFile(" 1 1 1 1\r\nH-B.Txt\r\n");
    CTabuloDlg dialog(StartupContext{CommandLine{.startedByLumiva = true, .batch = false, .answer = BatchAnswer::Default}, testing::kProgramFolder});
    ASSERT_TRUE(dialog.create());
    EXPECT_EQ(dialog.windowTitle(), "Reports:  Basic");
    EXPECT_TRUE(dialog.control(1030)->isHidden());
    EXPECT_EQ(dialog.m_strTemplate, "Basic5.crp");
    // A kind the table lacks shows the template's caption, never the previous record's.
    dialog.m_nFiles = 2;
    // Two files with family 5 is a pair without a report kind. ShowRecord() must replace the title
    // and type left by the basic report shown before.
    dialog.m_nFamily = 5;
    dialog.ShowRecord();
    EXPECT_EQ(dialog.windowTitle(), "Lumiva Reports");
    EXPECT_EQ(dialog.m_strReportType, "Invalid");
}

TEST_F(StartupTest, TheBasicReportsTitleInFrench) {
    testing::writeResultsTable("H-B.Txt", {});
    testing::writePassFile(" 1 1 2 1\r\nH-B.Txt\r\n");
    const CommandLine started{.startedByLumiva = true, .batch = false, .answer = BatchAnswer::Default};
    CTabuloApp app(started, testing::kProgramFolder);
    // The module has to be loaded before the dialog is created, or the title would be taken from
    // the English strings.
    app.chooseLanguage();
    ASSERT_TRUE(app.frenchLoaded());
    CTabuloDlg dialog(StartupContext{started, testing::kProgramFolder});
    ASSERT_TRUE(dialog.create());
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Rapports : Rapport de base");
}

// Every string of the French module is French: it differs from its English
// twin but for names both languages share (Propane, Hearthwise,
// Humidification, Vermiculite) and the texts the module keeps in English: the
// About item, the start-up failures, the refrigerator and hot-water
// recommendations and the printing messages.
TEST_F(StartupTest, EveryFrenchStringIsFrench) {
    // Ids whose text may be the same in both languages. A new string that is rightly identical has
    // to be added here.
    const std::set<int32_t> shared{101, 169, 170, 175, 177, 178, 179, 180, 184, 186, 187, 304, 306, 314};
    std::map<int32_t, std::string> english;
    // The English texts are copied before chooseLanguage(), because the same ids give the French
    // ones afterwards.
    for (int32_t id = 1; id < 1000; ++id)
        if (const std::optional<std::string> text = resources::findString(id)) english[id] = *text;
    // Guards against a nearly empty map, with which the loop below would pass without comparing
    // much.
    ASSERT_GT(english.size(), 100u);
    testing::writePassFile(" 1 2 2 1\r\n");
    CTabuloApp app(CommandLine{.startedByLumiva = true, .batch = false, .answer = BatchAnswer::Default},
                   testing::kProgramFolder);
    app.chooseLanguage();
    ASSERT_TRUE(app.frenchLoaded());
    for (const auto& [id, text] : english) {
        if (shared.contains(id)) continue;
        EXPECT_NE(resources::findString(id), text) << id << " is English in French: " << text;
    }
}

// Builds databases of a known size by importing one house after another, then opens each and
// checks that the slider ends at the number of records, with tick marks 3 apart for 25 records and
// 1 apart for 14.
TEST_F(StartupTest, SliderTicks) {
    const std::pair<int, int> cases[] = {{25, 3}, {14, 1}, {0, 0}};
    for (const auto& [rows, ticks] : cases) {
        SCOPED_TRACE(rows);
        // Starts each case without a database, so the records of the case before are not counted.
        std::filesystem::remove("Tabulo5a.mdb");
        for (int i = 1; i <= rows; ++i) {
            // Each house gets an id of its own, H1, H2 and so on, so that every import adds a
            // record instead of meeting one already stored.
            testing::writeResultsTable("H-B.Txt", {{"AuditID", quoted("H" + std::to_string(i))}});
            testing::writePassFile(" 1 1 1 1\r\nH-B.Txt\r\n");
            // The temporary dialog is destroyed at the end of the statement, before the next
            // import begins.
            CTabuloDlg(StartupContext{CommandLine{.startedByLumiva = true, .batch = true, .answer = BatchAnswer::Default}, testing::kProgramFolder}).create();
        }
        // With records present, a second value of 0 names no results file and only opens the
        // database for viewing. The case without records asks for an import instead.
        testing::writePassFile(rows > 0 ? " 1 0 1 1\r\n" : " 1 1 1 1\r\nH-B.Txt\r\n");
        // The results file left by the 14-house case would otherwise be imported, and the database
        // would not be empty.
        if (rows == 0) std::filesystem::remove("H-B.Txt");
        CTabuloDlg dialog(StartupContext{CommandLine{.startedByLumiva = true, .batch = true, .answer = BatchAnswer::Default}, testing::kProgramFolder});
        dialog.create();
        if (rows == 0) {
            EXPECT_EQ(dialog.endCode(), 1) << "an empty database is only viewed";
            // The start has ended with code 1, so there is no slider to check.
            continue;
        }
        auto* slider = dialog.controlAs<QSlider>(1039);
        EXPECT_EQ(slider->maximum(), rows);
        EXPECT_EQ(slider->tickInterval(), ticks);
        EXPECT_EQ(dialog.m_nRecordCount, rows);
    }
}

// One press of OK must report every missing name at once: an upgrade report with both names empty
// gives two messages, not one per press. A name that is filled in but cannot be read gives a
// different message from an empty one.
TEST_F(StartupTest, SelectionDialogMessagesOnOneOk) {
    std::ofstream("readable.txt") << "x";
    struct Case { int type; const char* base; const char* upgrade; std::vector<std::string> messages; };
    const Case cases[] = {
        {kBasicReport, "", "", {"Missing or invalid Base Case filename."}},
        {kUpgradeReport, "", "", {"Missing or invalid Base Case filename.", "Missing or invalid Upgrade Case filename."}},
        {kRatingUpgradeReport, "readable.txt", "none.txt", {"Bad or missing Upgrade Case file! "}},
        {kBasicReport, "none.txt", "", {"Bad or missing Base Case file!"}},
        {kUpgradeReport, "readable.txt", "readable.txt", {}},
    };
    for (const Case& c : cases) {
        boxes_.clear();
        testing::DialogDriver driver;
        int result = 0;
        // Registered before runModal(), which does not return until the dialog is closed, so the
        // test can act on it only from this handler.
        driver.whenOpens(151, [&](ui::Dialog& d) {
            auto& selection = static_cast<CKstDiag&>(d);
            selection.m_nReportType = c.type;
            selection.m_strBaseCase = c.base;
            selection.m_strUpgradeCase = c.upgrade;
            // Brings the controls in line with the fields just set, before OK is clicked.
            selection.updateData(false);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
            // After a message the dialog stays open, and runModal() would wait forever unless it
            // were ended here. When OK was accepted the dialog already has its result, which must
            // not be overwritten by Cancel.
            if (d.result() == 0 && d.isVisible()) d.endDialog(ui::kIdCancel);
        });
        CKstDiag selection;
        result = selection.runModal();
        EXPECT_EQ(texts(), c.messages);
        EXPECT_EQ(result, c.messages.empty() ? ui::kIdOk : ui::kIdCancel);
    }
}

// Cancelling dialog 151 ends the start with code 1, and this must happen before the database file
// is created in the working folder.
TEST_F(StartupTest, CancelledSelectionEndsBeforeTheDatabase) {
    testing::DialogDriver driver;
    driver.whenOpens(151, [](ui::Dialog& d) { d.endDialog(ui::kIdCancel); });
    CTabuloDlg dialog(StartupContext{CommandLine{}, testing::kProgramFolder});
    dialog.create();
    EXPECT_EQ(dialog.endCode(), 1);
    EXPECT_FALSE(std::filesystem::exists("Tabulo5a.mdb"));
}

// Each older database is met twice: first with its new name already taken, so that the renaming
// fails and the file must survive, then with the name free, so that it must succeed.
TEST_F(StartupTest, OlderDatabasesRenamedOrMessage) {
    struct Case { const char* file; int version; const char* newName; const char* message; };
    const Case cases[] = {
        {"Tabulo4.mdb", 4, "Tabulo_V4.mdb", "Could not rename version 4 database file."},
        {"Tabulo5.mdb", 5, "Tabulo_V5.mdb", "Could not rename version 5 database file."},
    };
    const tools::SchemaSource schema = tools::readSchemaSource(OVT_TABULO_SCHEMA);
    // A second value of 0 asks for no import, so no results table is needed.
    testing::writePassFile(" 1 0 1 1\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        tools::writeEmptyReportsDatabase(schema, c.file, c.version);
        // An existing file under the new name is what makes the renaming fail.
        std::ofstream(c.newName) << "taken";
        // Drops the boxes of the case before, so that the first text below belongs to this start.
        boxes_.clear();
        CTabuloDlg(StartupContext{CommandLine{.startedByLumiva = true, .batch = true, .answer = BatchAnswer::Default}, testing::kProgramFolder}).create();
        // front() on an empty vector is undefined, so the test stops here if no message was shown.
        ASSERT_FALSE(texts().empty());
        EXPECT_EQ(texts().front(), c.message);
        EXPECT_TRUE(std::filesystem::exists(c.file)) << "offered again at the next start";
        std::filesystem::remove(c.newName);
        CTabuloDlg(StartupContext{CommandLine{.startedByLumiva = true, .batch = true, .answer = BatchAnswer::Default}, testing::kProgramFolder}).create();
        EXPECT_TRUE(std::filesystem::exists(c.newName));
        EXPECT_FALSE(std::filesystem::exists(c.file));
    }
}

TEST_F(StartupTest, SystemCommand16OpensTheAboutBox) {
    testing::writeResultsTable("H-B.Txt", {});
    testing::writePassFile(" 1 1 1 1\r\nH-B.Txt\r\n");
    CTabuloDlg dialog(StartupContext{CommandLine{.startedByLumiva = true, .batch = true, .answer = BatchAnswer::Default}, testing::kProgramFolder});
    ASSERT_TRUE(dialog.create());
    testing::DialogDriver driver;
    // Set before the command is sent, since the box has to be closed from inside its own run.
    driver.whenOpens(100, [](ui::Dialog& d) { d.endDialog(ui::kIdOk); });
    dialog.OnSysCommand(0xF060);
    // Windows keeps the low four bits of a system command for itself, so they must be masked
    // before comparing: 16 | 3 is 19, and 19 & 0xFFF0 is 16 again. The command 0xF060, which is
    // Close, must not open the box, so exactly one opening is expected.
    dialog.OnSysCommand(16 | 3);
    EXPECT_EQ(driver.opened(), std::vector<int32_t>{100});
}

}  // namespace
}  // namespace ovt::tabulo
