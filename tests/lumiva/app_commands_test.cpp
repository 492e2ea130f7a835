// The application's commands: closing the open house, new, open and import
// with their refusals, the house builder and energy upgrade sheets against
// recording sheets, the About box and the mirror update.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/library_document.h"
#include "app/lumiva/text_report.h"
#include "app/shell/core_lists.h"
#include "platform/ui/doc_template.h"
#include "platform/resources/resource_modules.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/language.h"
#include "lumiva_fixture.h"
#include "platform/ui/testing/dialog_driver.h"
#include "screenshots.h"

namespace ovt::testing {
namespace {

using namespace lumiva;

// Runs the application's commands by id, with the core's operations replaced by lambdas set in
// coreSeam(), then checks what they leave behind: open documents, message boxes and shared records
// such as DEVICE and QEM001. The base fixture starts the application and cancels the property
// sheets that open, so a test does not wait on the builder. BuildHouseCommand adds an opened
// house, a recording quick-entry seam and byte copies of four records to compare with afterwards.
// Seams, box answers and file answers must be set before the command runs, since it has finished
// when run() returns.
class AppCommands : public LumivaFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        // Drops boxes shown during the start, so lastBox() and the box counts see only what the
        // test causes.
        boxes.clear();
        // New and Open end with the house builder: it is counted and cancelled.
        ui::PropertySheet::setOpenHook([this](ui::PropertySheet& sheet) {
            ++builderSheets;
            sheet.pressCancel();
        });
    }
    // Gives the first open house, or null when none is open; the tests use null as the sign that a
    // command closed the house.
    COVTWINDoc* house() const {
        const auto houses = houseDocuments();
        return houses.empty() ? nullptr : houses.front();
    }
    // True does not mean that the command reached its goal: opening a refused file answers true as
    // well. The outcome has to be read from the boxes, documents and records.
    bool run(int command) { return app->frame()->runCommand(command); }
    // Answers an empty string when no box was shown, so comparing it with a real message fails
    // cleanly instead of reading the back of an empty list.
    std::string lastBox() const { return boxes.shown().empty() ? std::string() : boxes.shown().back().text; }
    // Expected texts are loaded by message number, so the tests pin which message is shown and not
    // its wording.
    static std::string coreMessage(int32_t number) {
        std::string text;
        shell::LoadCoreMessage(number, text);
        return text;
    }
    int builderSheets = 0;
};

// The sign of the result carries the outcome: above 0 the house was closed, 0 means there was none
// to close, and below 0 it stays open, with a separate number for each reason.
TEST_F(AppCommands, ClosingTheHouseAnswersWhatHappened) {
    struct Case {
        const char* name;
        bool withFile, modified;
        int32_t answer;  // the save question's button
        bool saves;      // the save, when asked, succeeds
        int32_t result;
    };
    // The untitled house answered Yes ends with -2 although its save would succeed: it has no path
    // and no name is given. The same answer for a house with a file gives 1, or -4 when the save
    // reports failure.
    const Case cases[] = {
        {"unchanged", true, false, platform::kButtonOk, true, 1},
        {"changed, not saved", true, true, platform::kButtonNo, true, 1},
        {"changed, saved", true, true, platform::kButtonYes, true, 1},
        {"changed, the save fails", true, true, platform::kButtonYes, false, -4},
        {"changed, cancelled", true, true, platform::kButtonCancel, true, -5},
        {"untitled, no name given", false, true, platform::kButtonYes, true, -2},
        {"untitled, cancelled", false, true, platform::kButtonCancel, true, -3},
    };
    for (const Case& c : cases) {
        // A case with a negative result leaves its house open and the next case reuses it; a new
        // one is made only after a case that closed it. The lines below therefore set the file,
        // path and change flags afresh each time.
        if (house() == nullptr) app->newFile();
        ASSERT_NE(house(), nullptr);
        house()->HasFile = c.withFile ? 1 : 0;
        house()->setPath(c.withFile ? folder / "USER/KEPT.HDF" : std::filesystem::path());
        DEVICE.NOHSE = 0;
        // The change is recorded twice, in the core's CALDON and in the document's own flag; both
        // are set alike so that the case is unambiguous.
        DEVICE.CALDON = c.modified ? 1 : 0;
        house()->setModified(c.modified);
        coreSeam().houseFile = [&c](int32_t, int32_t& success) { success = c.saves ? 1 : 0; };
        // An answer is scripted only where the save question is expected, so the unchanged house
        // is closed with no answer waiting.
        if (c.modified) boxes.script({c.answer});
        EXPECT_EQ(CloseHouseDocuments(), c.result) << c.name;
        EXPECT_EQ(house() == nullptr, c.result > 0) << c.name;
    }
    while (house() != nullptr) app->houseTemplate()->closeDocument(house());
    EXPECT_EQ(CloseHouseDocuments(), 0) << "no house open";
}

// The number goes on rising although each New closes the house before it: after the second, one
// house is open and it is NEWHOUSE3.
TEST_F(AppCommands, FileNewNumbersTheUntitledHouses) {
    ASSERT_TRUE(run(ui::kCommandNew));
    EXPECT_EQ(house()->title(), "NEWHOUSE2");
    ASSERT_TRUE(run(ui::kCommandNew));
    EXPECT_EQ(house()->title(), "NEWHOUSE3");
    EXPECT_EQ(houseDocuments().size(), 1u);
    EXPECT_EQ(builderSheets, 2) << "each new house opens the builder";
}

TEST_F(AppCommands, OpenAndImportRefuseOtherKindsOfFile) {
    // The library and weather refusals name the file after the message, while the text file gets
    // the message alone.
    const std::pair<const char*, std::string> cases[] = {
        {"USER/LIB.SLB", coreMessage(kLibraryNotHouse) + " " + (folder / "USER/LIB.SLB").string()},
        {"USER/CITY.wth", coreMessage(kWeatherNotHouse) + " " + (folder / "USER/CITY.wth").string()},
        {"USER/NOTES.TXT", coreMessage(kNotHouseFile)},
    };
    // The casts give both command constants one type, which the braced list needs. Every file is
    // tried with both commands, six refusals in all.
    for (const int command : {int(ui::kCommandOpen), int(kImportHouse)})
        for (const auto& [name, message] : cases) {
            app->answers = {folder / name};
            boxes.clear();
            ASSERT_TRUE(run(command));
            EXPECT_EQ(lastBox(), message) << name;
            EXPECT_EQ(house(), nullptr) << "the open house was closed first";
        }
    app->answers = {folder / "USER/SAMPLE.HDF"};
    ASSERT_TRUE(run(ui::kCommandOpen));
    ASSERT_NE(house(), nullptr);
    EXPECT_EQ(house()->path(), folder / "USER/SAMPLE.HDF");
    EXPECT_EQ(app->values().HouseFolder, folder / "USER");
    // The count is still 1 after the six refusals, so a refused file opens no builder.
    EXPECT_EQ(builderSheets, 1) << "the house opened ends in the builder";
}

// Import's prompt is titled by its command, in the language; Open's by the system.
TEST_F(AppCommands, ImportsPromptIsTitledByItsCommand) {
    // The captions are cleared on each pass and then hold two entries in command order: Import's
    // own title, and an empty string for Open, which leaves the title to the system.
    for (const bool french : {false, true}) {
        if (french) app->frame()->SwitchToFrench();
        app->captions.clear();
        ASSERT_TRUE(run(kImportHouse));
        ASSERT_TRUE(run(ui::kCommandOpen));
        EXPECT_EQ(app->captions, (QStringList{french ? "Importer HDF" : "Import HDF", QString()}));
    }
    app->frame()->SwitchToEnglish();
}

TEST_F(AppCommands, ImportOpensItsLogBesideTheFile) {
    // The log's name differs from the house's in case, old.txt beside OLD.HDF, and the log
    // document must carry the name as written here.
    std::filesystem::copy_file(folder / "USER/SAMPLE.HDF", folder / "USER/OLD.HDF");
    folder.write("USER/old.txt", "Import of OLD.HDF\r\nno warnings\r\n");
    // Stands in for the import by loading the file as a house. ImportMode must be 1 while this
    // runs and 0 again once the command has ended, or a later plain open would still count as an
    // import.
    coreSeam().importHouse = [](int32_t& ok) {
        EXPECT_EQ(COVTWINApp::instance().values().ImportMode, 1);
        HSEHND(HSEHND_LOAD, ok);
    };
    app->answers = {folder / "USER/OLD.HDF"};
    ASSERT_TRUE(run(kImportHouse));
    ASSERT_NE(house(), nullptr);
    EXPECT_EQ(app->values().ImportMode, 0);
    CUserDoc* log = nullptr;
    for (ui::Document* d : app->documents())
        if (auto* text = dynamic_cast<CUserDoc*>(d)) log = text;
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->path(), folder / "USER/old.txt");
    // Index 1 is the second line of the log, held without its line ending.
    EXPECT_EQ(log->HeaderLines[1], "no warnings");
}

// The house builder against a recording sheet that changes the model and
// the library record.
class BuildHouseCommand : public AppCommands {
protected:
    // The order matters: the base starts the application, the house is opened, the seams are set,
    // and the records are copied last, so the copies hold the opened house as it is just before
    // the command.
    void SetUp() override {
        AppCommands::SetUp();
        ASSERT_NE(app->openDocumentFile(folder / "USER/SAMPLE.HDF"), nullptr);
        boxes.clear();
        // Records each operation in order and answers 0 unless the test scripted another status
        // for that number. A test makes a step fail by setting scripted[op] beforehand.
        coreSeam().quickEntry = [this](int32_t op, int32_t& status) {
            quickEntry.push_back(op);
            status = scripted.count(op) != 0 ? scripted[op] : 0;
        };
        // Changes something in each of the four copied records, so a command that forgets to
        // restore one of them is caught by modelAsBefore() or libraryAsBefore().
        coreSeam().builderSheet = [this](const QString& text, COVTWINDoc*) {
            caption = text;
            QEM001.QemOpt(10) += 1;
            QEM001.QemRel(5) += 1;
            QEM002.QemCod(1).assign("9999999999");
            QEM002.WinCod(1, 1).assign("999999");
            LIBREC1.LibOpt(3) += 1;
            LIBREC2.LIBSTR(2).assign("8888888888");
            return sheetAnswer;
        };
        std::memcpy(model1, &QEM001, sizeof QEM001);
        std::memcpy(model2, &QEM002, sizeof QEM002);
        std::memcpy(library1, &LIBREC1, sizeof LIBREC1);
        std::memcpy(library2, &LIBREC2, sizeof LIBREC2);
    }
    // Compares whole records byte for byte, so a change in any field counts, not just in those the
    // sheet touches.
    bool modelAsBefore() const {
        return std::memcmp(model1, &QEM001, sizeof QEM001) == 0 && std::memcmp(model2, &QEM002, sizeof QEM002) == 0;
    }
    bool libraryAsBefore() const {
        return std::memcmp(library1, &LIBREC1, sizeof LIBREC1) == 0 &&
               std::memcmp(library2, &LIBREC2, sizeof LIBREC2) == 0;
    }

    std::vector<int32_t> quickEntry;
    std::map<int32_t, int32_t> scripted;
    // Cancel unless a test says otherwise; a test that wants the house built sets OK before
    // running the command.
    int sheetAnswer = ui::kIdCancel;
    QString caption;
    // Raw byte buffers of the records' own sizes, filled and compared only with memcpy and memcmp.
    alignas(8) unsigned char model1[sizeof(Qem001Record)], model2[sizeof(Qem002Record)];
    alignas(8) unsigned char library1[sizeof(Librec1Record)], library2[sizeof(Librec2Record)];
};

// Shows the frame around the sheet: 34 comes before the rest and 36 closes the sequence in every
// outcome tested here, while 35 appears only where the model is put back.
TEST_F(BuildHouseCommand, CancelPutsEverythingBack) {
    ASSERT_TRUE(run(kBuildHouseKey));
    EXPECT_EQ(caption, "Lumiva House Builder  - SAMPLE.HDF (Base Case)");
    EXPECT_TRUE(modelAsBefore());
    EXPECT_TRUE(libraryAsBefore());
    EXPECT_EQ(quickEntry, (std::vector<int32_t>{34, 35, 36}));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(BuildHouseCommand, TheCaptionNamesTheBaseCaseInFrench) {
    app->frame()->SwitchToFrench();
    ASSERT_TRUE(run(kBuildHouseKey));
    // English is set again before the check, so a wrong caption does not leave the program in
    // French.
    app->frame()->SwitchToEnglish();
    EXPECT_TRUE(caption.endsWith(QStringLiteral(" - SAMPLE.HDF (Scénario de base)"))) << caption.toStdString();
}

// Two failures in a row. QEM_DATFIX answers 1, so QEM_BUILD is not reached and the command turns
// to restoring; 35 answers 1 too, which brings the message. The model must still come back, so its
// restoration cannot depend on 35 succeeding.
TEST_F(BuildHouseCommand, AFailedGenerationPutsTheModelBack) {
    sheetAnswer = ui::kIdOk;
    QEM001.QemOpt(63) = 1;  // the library defaults were applied
    // Setting the option changed QEM001 after SetUp copied it, so the copy is taken again;
    // otherwise modelAsBefore() would report the test's own change.
    std::memcpy(model1, &QEM001, sizeof QEM001);
    scripted[QEM_DATFIX] = 1;
    scripted[35] = 1;  // and the local copy cannot be restored
    ASSERT_TRUE(run(kBuildHouse));
    EXPECT_TRUE(modelAsBefore());
    EXPECT_TRUE(libraryAsBefore());
    EXPECT_EQ(quickEntry, (std::vector<int32_t>{34, QEM_DATFIX, 35, 36}));
    EXPECT_EQ(lastBox(), coreMessage(kModelNotRestored));
}

// With QemOpt(63) at 0 the defaults are asked for with 2, and the seam's 0 counts as not applied.
// The command then stops before QEM_DATFIX and goes through the same 34, 35, 36 as a cancelled
// sheet, but with a message.
TEST_F(BuildHouseCommand, DefaultsNotAppliedBuildNothing) {
    sheetAnswer = ui::kIdOk;
    QEM001.QemOpt(63) = 0;
    std::memcpy(model1, &QEM001, sizeof QEM001);
    int32_t asked = 0;
    coreSeam().applyLibraryDefaults = [&asked](int32_t how) {
        asked = how;
        return 0;
    };
    ASSERT_TRUE(run(kBuildHouse));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(lastBox(), coreMessage(kDefaultsNotApplied));
    EXPECT_TRUE(modelAsBefore());
    EXPECT_EQ(quickEntry, (std::vector<int32_t>{34, 35, 36}));
}

TEST_F(BuildHouseCommand, AKeptSheetGeneratesTheHouseAndKeepsOnlyTheModel) {
    sheetAnswer = ui::kIdOk;
    QEM001.QemOpt(63) = 1;
    ASSERT_TRUE(run(kBuildHouse));
    // In a successful build QEM_DATFIX and QEM_BUILD take the place of 35: the model is kept, so
    // nothing is put back before the closing 36.
    EXPECT_EQ(quickEntry, (std::vector<int32_t>{34, QEM_DATFIX, QEM_BUILD, 36}));
    EXPECT_FALSE(modelAsBefore()) << "the sheet's changes stay";
    EXPECT_TRUE(libraryAsBefore()) << "the library record always goes back";
}

// Three runs in sequence, each starting from what the last one left: a sheet with no measure keeps
// QemOpt(66) at 0, one with measure 12 turns it to 1, and the third finds that upgrade case and
// edits it.
TEST_F(AppCommands, AnUpgradeWithoutMeasuresIsNoUpgradeCase) {
    DEVICE.NOHSE = 0;
    std::vector<int32_t> cases;
    coreSeam().cases = [&cases](int32_t op, int32_t& status) {
        cases.push_back(op);
        status = 0;
    };
    int32_t measure = 0;
    // Holds measure by reference, so setting it later changes what the same sheet does on the next
    // run. The 32 flags count from 1 and are cleared first, leaving at most one set.
    coreSeam().upgradeSheet = [&measure](const QString&, COVTWINDoc*) {
        for (std::size_t k = 1; k <= 32; ++k) QEM001.ECMflags(k) = 0;
        if (measure != 0) QEM001.ECMflags(std::size_t(measure)) = 1;
        return ui::kIdOk;
    };
    QEM001.QemOpt(66) = 0;
    ASSERT_TRUE(run(kEnergyUpgrade));
    EXPECT_EQ(QEM001.QemOpt(66), 0);
    // The sequence begins and ends with MEMTRAN_GETBASE, so an upgrade without measures leaves the
    // base case as the current one.
    EXPECT_EQ(cases, (std::vector<int32_t>{MEMTRAN_GETBASE, MEMTRAN_SAVUPG, MEMTRAN_FLAGS, MEMTRAN_GETBASE}));
    EXPECT_EQ(DEVICE.CALDON, 1);
    measure = 12;
    cases.clear();
    ASSERT_TRUE(run(kEnergyUpgrade));
    EXPECT_EQ(QEM001.QemOpt(66), 1);
    // Forgets the second run's operations, so that front() is the first operation of the third.
    cases.clear();
    ASSERT_TRUE(run(kEnergyUpgrade));
    EXPECT_EQ(cases.front(), MEMTRAN_GETUPG) << "an existing upgrade case is edited";
}

// Follows one comparison through: the houses close, the listing is made in the units chosen in the
// dialog, those units are put back, and the house is opened again from its file.
TEST_F(AppCommands, TheComparisonListsWithTheChosenUnitsAndReopensTheHouse) {
    ASSERT_NE(app->openDocumentFile(folder / "USER/SAMPLE.HDF"), nullptr);
    coreSeam().compareFiles = [] {
        CMPDAT.CmpFlg(12) = 3;
        return kCompareViewButton;
    };
    // The default is 1 and the dialog chooses 3, so the two cannot be confused: the listing must
    // see 3 and the default must be 1 again afterwards.
    DEVICE.IODFLT(4) = 1;
    int32_t unitsWhileListing = 0;
    coreSeam().comparison = [&](int32_t op, int32_t& status) {
        EXPECT_EQ(op, kComparisonListing);
        EXPECT_TRUE(houseDocuments().empty()) << "the houses close before the core's house is replaced";
        unitsWhileListing = DEVICE.IODFLT(4);
        folder.write("Browse.Txt", "Comparison   Page  1\r\nrow\r\n");
        // One page break at 2, then the end mark that closes the list.
        PAGBRK(1) = 2;
        PAGBRK(2) = pageBreakEnd;
        status = 1;
    };
    ASSERT_TRUE(run(kCompareHouses));
    EXPECT_EQ(unitsWhileListing, 3);
    EXPECT_EQ(DEVICE.IODFLT(4), 1);
    ASSERT_NE(house(), nullptr);
    EXPECT_EQ(house()->path(), folder / "USER/SAMPLE.HDF");
    EXPECT_EQ(DEVICE.HSEOPN, 1);
    CUserDoc* listing = nullptr;
    for (ui::Document* d : app->documents())
        if (auto* text = dynamic_cast<CUserDoc*>(d)) listing = text;
    ASSERT_NE(listing, nullptr);
    EXPECT_EQ(listing->GetReportLayout(), 1);
    EXPECT_FALSE(listing->printAllowed());
    EXPECT_EQ(listing->title(), "House comparison") << "titled by what it lists, not by its file";
}

// Answering No discards the changes, and a house without a file leaves nothing to open again, so
// no house is open and both core flags end at 0.
TEST_F(AppCommands, AnUnsavedUntitledHouseAnsweredNoIsNotReopened) {
    DEVICE.NOHSE = 0;
    DEVICE.CALDON = 1;
    coreSeam().compareFiles = [] { return kCompareViewButton; };
    coreSeam().comparison = [](int32_t, int32_t& status) { status = 0; };
    boxes.script({platform::kButtonNo});
    ASSERT_TRUE(run(kCompareHouses));
    ASSERT_EQ(boxes.shown().size(), 1u);
    // Only the first eight characters are compared, which leaves out the untitled house's number.
    EXPECT_EQ(boxes.shown()[0].text.substr(0, 8), "File NEW");
    EXPECT_EQ(house(), nullptr);
    EXPECT_EQ(DEVICE.HSEOPN, 0);
    EXPECT_EQ(DEVICE.CALDON, 0);
}

// Cancel must stop the command before the core's comparison runs and keep the changes; No lets it
// go on. The count of listings tells the two apart.
TEST_F(AppCommands, TheComparisonsSaveQuestionCancelledLeavesTheChangedHouseOpenAndComparesNothing) {
    struct Case {
        const char* name;
        bool withFile;
        int32_t answer;
        bool compared;
    };
    const Case cases[] = {
        {"saved house, Cancel", true, platform::kButtonCancel, false},
        {"saved house, No", true, platform::kButtonNo, true},
        {"untitled house, Cancel", false, platform::kButtonCancel, false},
    };
    for (const Case& c : cases) {
        while (house() != nullptr) app->houseTemplate()->closeDocument(house());
        // Each case begins with no house open, then opens the sample file or makes an untitled
        // house, so an answer to one case cannot affect the next.
        if (c.withFile) ASSERT_NE(app->openDocumentFile(folder / "USER/SAMPLE.HDF"), nullptr) << c.name;
        else app->newFile();
        ASSERT_NE(house(), nullptr) << c.name;
        DEVICE.CALDON = 1;
        house()->setModified(true);
        coreSeam().compareFiles = [] { return kCompareViewButton; };
        int listings = 0;
        coreSeam().comparison = [&listings](int32_t, int32_t& status) {
            ++listings;
            status = 0;
        };
        boxes.clear();
        boxes.script({c.answer});
        ASSERT_TRUE(run(kCompareHouses)) << c.name;
        ASSERT_EQ(boxes.shown().size(), 1u) << c.name;
        EXPECT_EQ(boxes.shown()[0].buttons(), platform::kButtonsYesNoCancel) << c.name;
        EXPECT_EQ(listings, c.compared ? 1 : 0) << c.name;
        // In the case that compares, the seam answers status 0 and no house is open at the end,
        // even though this one has a file.
        EXPECT_EQ(house() != nullptr, !c.compared) << c.name;
        if (!c.compared && house() != nullptr) {
            EXPECT_TRUE(house()->isModified()) << c.name << ": the changes stay";
            EXPECT_EQ(DEVICE.CALDON, 1) << c.name;
        }
    }
}

TEST_F(AppCommands, TheReportDatabaseStartsTheReportProgramWhenTheCoreWroteItsPassFile) {
    for (const int32_t status : {0, 1}) {
        std::vector<int32_t> operations;
        // Status 1 leads to starting the report program and 0 ends the command without a box.
        // Operation 5 is the only one asked for in both cases.
        coreSeam().homeReports = [&](int32_t op, int32_t& answer) {
            operations.push_back(op);
            answer = status;
        };
        boxes.clear();
        ASSERT_TRUE(run(kViewReportDatabase));
        EXPECT_EQ(operations, std::vector<int32_t>{5});
        // The test's program folder has no report program: its start fails, saying so.
        EXPECT_EQ(boxes.shown().size(), status == 0 ? 0u : 1u) << status;
    }
}

TEST_F(AppCommands, AboutShowsTheVersionInBothLanguages) {
    for (const bool french : {false, true}) {
        if (french) app->frame()->SwitchToFrench();
        DialogDriver driver;
        QString version;
        // The handler has to be registered before the command runs, and it reads the version
        // before done() closes the dialog. French has its own template and its own command, yet
        // both must show the same version.
        driver.whenOpens(french ? 142 : kAboutTemplate, [&](ui::Dialog& d) {
            version = d.controlText(kAboutVersion);
            saveScreenshot(&d, french ? QStringLiteral("lumiva-about-fr") : QStringLiteral("lumiva-about-en"));
            d.done(ui::kIdOk);
        });
        ASSERT_TRUE(run(french ? kAboutFrench : kAbout));
        EXPECT_EQ(version, "Version 2.74");
    }
}

// Every command of the menus and tool bars prompts in the program's
// language alone: no "English / French" pairs.
TEST_F(AppCommands, EachCommandPromptsInTheProgramsLanguageAlone) {
    std::vector<int32_t> commands;
    // A std::function because a lambda cannot call itself by name while it is being defined; it
    // goes down into submenus and keeps the ids of command items only.
    const std::function<void(const std::vector<resources::MenuItem>&)> walk = [&](const auto& items) {
        for (const resources::MenuItem& item : items) {
            if (item.kind == resources::MenuItem::Kind::Command) commands.push_back(item.id);
            walk(item.items);
        }
    };
    for (const int32_t menu : {128, 131})
        if (const resources::Menu* found = resources::findMenu(menu)) walk(found->items);
    // A button id of 0 stands for no command and is left out.
    for (const int32_t toolbar : {128, 319, 20001})
        if (const resources::Toolbar* found = resources::findToolbar(toolbar))
            for (const int32_t button : found->buttons)
                if (button != 0) commands.push_back(button);
    // Menus and tool bars that are not found are passed over silently, so without this floor an
    // empty list would let the loop below succeed with nothing checked.
    ASSERT_GT(commands.size(), 60u);
    // French comes second on purpose: the program stays in French after the loop, and the exact
    // prompts further down are compared in that language.
    for (const bool french : {false, true}) {
        if (french) app->frame()->SwitchToFrench();
        for (const int32_t id : commands) {
            const QString prompt = ui::loadText(id);
            EXPECT_FALSE(prompt.contains(QStringLiteral(" / "))) << id << " " << prompt.toStdString();
        }
    }
    // The French prompt of a few, and the window commands' beside the record
    // commands'.
    const std::pair<int32_t, const char*> french[] = {
        {ui::kCommandPrint, "Imprimer le document actif\nImprimer"},
        {20011, "Ajouter une structure tarifaire\nAjouter une structure tarifaire"},
        {ui::kCommandNewWindow, "Ouvrir une autre fenêtre du document\nNouvelle fenêtre"},
        {kFirstRecord, "Premier enregistrement\nPremier"},
    };
    for (const auto& [id, text] : french)
        EXPECT_EQ(ui::loadText(id).toStdString(), text) << id;
}

TEST_F(AppCommands, TheMirrorUpdateSaysWhenItWrote) {
    // The shared program folder ships the standard library and its mirror:
    // set them aside for this test and put them back after it.
    const std::filesystem::path library = folder / "Dat/LVSTD.SLB";
    const std::filesystem::path mirror = folder / "Dat/LVSTD.MRR";
    const std::filesystem::path aside = folder / "Dat/aside";
    std::filesystem::create_directories(aside);
    std::filesystem::rename(library, aside / "LVSTD.SLB");
    std::filesystem::rename(mirror, aside / "LVSTD.MRR");

    // With the library moved away the command still answers true, so the absence of a box is the
    // only sign that nothing was written.
    ASSERT_TRUE(run(kUpdateMirror));
    EXPECT_TRUE(boxes.shown().empty()) << "no standard library: nothing written, nothing said";
    // Any bytes will do as a library here: the mirror is checked against this file, not for valid
    // contents.
    folder.write("Dat/LVSTD.SLB", "library bytes");
    ASSERT_TRUE(run(kUpdateMirror));
    EXPECT_EQ(lastBox(), coreMessage(kMirrorUpdated));
    EXPECT_TRUE(app->CheckStdLibraryMirror());

    // Renaming over an existing file replaces it, so the made-up library and its mirror give way
    // to the shipped pair. The folder is then empty, which remove() requires.
    std::filesystem::rename(aside / "LVSTD.SLB", library);
    std::filesystem::rename(aside / "LVSTD.MRR", mirror);
    std::filesystem::remove(aside);
}

}  // namespace
}  // namespace ovt::testing
