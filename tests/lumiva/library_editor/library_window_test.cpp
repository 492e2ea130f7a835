// The structure library window: New and Edit Default Library, the form's
// exchange and ranges, its unit labels and units change, the rules that
// tie its controls, the record commands and the close question, on the
// shipped standard library and on new libraries.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/library_document.h"
#include "app/lumiva/foundation/basement_dlg.h"
#include "app/lumiva/foundation/crawl_dlg.h"
#include "app/lumiva/library_editor/foundation_buttons.h"
#include "app/lumiva/library_editor/library_form.h"
#include "app/lumiva/library_editor/library_select_dlg.h"
#include "app/lumiva/library_editor/slab_dlg.h"
#include "app/lumiva/library_editor/library_window_commands.h"
#include "app/lumiva/library_editor/save_library_dlg.h"
#include "app/shell/core_lists.h"
#include "app/structure_library/library_messages.h"
#include "core/include/ovtcore.h"
#include "lumiva/lumiva_fixture.h"
#include "platform/ui/child_frame.h"
#include "platform/ui/testing/dialog_driver.h"
#include "platform/whole_file.h"
#include "ui/screenshots.h"

namespace ovt::testing {
namespace {

using namespace lumiva;

// A test opens a library window, works its form through control numbers, and compares the
// document's `library()` with what it expects. Form values reach the library's record through
// `CommitWorkingRecord`, directly or as part of a command; a record changed in memory reaches the
// form through `LoadRecord`. A changed library asks before it closes, so such tests script a No
// before `close`.
class LibraryWindow : public LumivaFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        // Boxes from the start-up are dropped, so that the counts in the tests start at zero.
        boxes.clear();
    }
    std::filesystem::path standard() const { return folder / "Dat" / "LVSTD.SLB"; }
    // Needs a document whose first view is the `CLIBView`; the cast is not checked.
    static CLIBForm& form(CLIBDoc& doc) { return dynamic_cast<CLIBView*>(doc.views().front())->libraryForm(); }
    static QString text(CLIBDoc& doc, int id) { return form(doc).controlText(id); }
    static void type(CLIBDoc& doc, int id, const QString& value) { form(doc).setControlText(id, value); }
    static QComboBox* combo(CLIBDoc& doc, int id) { return form(doc).controlAs<QComboBox>(id); }
    static bool enabled(CLIBDoc& doc, int id) { return form(doc).control(id)->isEnabled(); }
    // Asks the document for the command's state, as a menu does before it opens, without running
    // the command.
    static bool commandEnabled(CLIBDoc& doc, int id) {
        ui::CommandState state;
        state.id = id;
        doc.updateCommand(state);
        return state.enabled;
    }
    void close(CLIBDoc* doc) { doc->docTemplate()->closeDocument(doc); }
    // The library's window: its frame in the main window's workspace.
    static QWidget* frameOf(CLIBDoc& doc) {
        // Climbs from the view through its parents to the first child frame; null when the view is
        // in none.
        for (QWidget* w = doc.views().front(); w != nullptr; w = w->parentWidget())
            if (dynamic_cast<ui::ChildFrame*>(w) != nullptr) return w;
        return nullptr;
    }
    // The library's window, not its scrolling form, is what a screenshot shows.
    static void expectPictureFitsTheScreen(QWidget* window, const QString& name) {
        // A failed ASSERT here leaves just this helper; the calling test goes on.
        ASSERT_NE(window, nullptr);
        const QSize picture = window->grab().size();
        EXPECT_LE(picture.width(), 1280);
        EXPECT_LE(picture.height(), 1024);
        saveScreenshot(window, name);
    }
};

TEST_F(LibraryWindow, NewDefaultLibraryShowsOneNewRecordAndAsksBeforeClosing) {
    // Run twice, so that the numbering of the titles can be checked as well.
    ASSERT_TRUE(app->frame()->runCommand(32836));
    ASSERT_TRUE(app->frame()->runCommand(32836));
    std::vector<CLIBDoc*> libraries;
    for (ui::Document* d : app->documents())
        if (auto* l = dynamic_cast<CLIBDoc*>(d)) libraries.push_back(l);
    ASSERT_EQ(libraries.size(), 2u);
    CLIBDoc& doc = *libraries[1];
    EXPECT_EQ(libraries[0]->title(), "NewLibrary1");
    EXPECT_EQ(doc.title(), "NewLibrary2");
    EXPECT_EQ(text(doc, 1002), "NEW LOCATION");
    EXPECT_EQ(text(doc, 1001), "1969");
    EXPECT_EQ(combo(doc, kUnitsCombo)->currentIndex(), 0);
    // With a single record there is nowhere to move to, so all four record commands are off.
    // RecordCommandsCopyAndDelete finds 33000 enabled once a second record exists.
    for (int id : {33000, 33001, 33002, 33003}) EXPECT_FALSE(commandEnabled(doc, id)) << id;
    expectPictureFitsTheScreen(frameOf(doc), "lumiva-137-en");

    // The answers are used in order. Cancel makes the first `saveModified` return false, which
    // stops a close; No makes the second return true without saving.
    boxes.script({platform::kButtonCancel, platform::kButtonNo});
    EXPECT_FALSE(doc.saveModified()) << "a new library asks; Cancel keeps it open";
    EXPECT_TRUE(doc.saveModified());
    EXPECT_EQ(boxes.shown().size(), 2u);
}

TEST_F(LibraryWindow, TheStandardLibraryVisitedRecordByRecordClosesWithoutAQuestionAndSavesItsBytes) {
    CLIBDoc* doc = openStructureLibraryWindow(standard());
    ASSERT_NE(doc, nullptr);
    const structlib::StructureLibrary& library = doc->library();
    ASSERT_EQ(library.RecordCount, 154);
    // At the first record 33000 is off and 33002, which steps forward, is on. At the last record
    // the checks below find 33001 off and 33003 on.
    EXPECT_FALSE(commandEnabled(*doc, 33000));
    EXPECT_TRUE(commandEnabled(*doc, 33002));
    while (commandEnabled(*doc, 33002)) ASSERT_TRUE(doc->runCommand(33002));
    // The indexes count from 0, so the 154th record is 153. The loop above ends when the step
    // forward is disabled there.
    EXPECT_EQ(library.CurrentIndex, 153);
    EXPECT_FALSE(commandEnabled(*doc, 33001));
    EXPECT_TRUE(commandEnabled(*doc, 33003));
    // Each step takes the form's values back into the record. A value that the form had rounded or
    // reset would show up here as a change.
    EXPECT_EQ(library.RecordChanged, 0) << "showing and taking back every record changes nothing";
    EXPECT_TRUE(doc->saveModified());
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text;

    // The save goes to a copy, because saving over the standard library opens the password dialog.
    const std::filesystem::path copy = folder / "USER" / "COPY.SLB";
    ASSERT_TRUE(doc->onSaveDocument(copy));
    EXPECT_EQ(platform::readWholeFile(copy).bytes, platform::readWholeFile(standard()).bytes);
    // A save also makes the file's folder the remembered library folder.
    EXPECT_EQ(app->values().LibraryFolder, copy.parent_path());
    close(doc);
}

TEST_F(LibraryWindow, OutOfRangeValuesAreRefusedAndNothingIsStored) {
    CLIBDoc* doc = newStructureLibraryWindow();
    ASSERT_NE(doc, nullptr);
    // `bad` lies outside the control's range, and `good` is a value on or just inside the limit it
    // crosses.
    struct Case {
        int id;
        const char* bad;
        const char* good;
    };
    // Year, temperature (in a metric library up to 100 F, which an
    // imperial house takes), a ceiling RSI (up to R 200 likewise), a
    // basement glass share, the main floor's back glass, and its front and
    // side glass, which the form leaves open and which are held to a share
    // of the wall (0 to 100 %); the main floor's wall height and the
    // kneewall's, held to a house's storey wall (6 m), and the full
    // basement's wall below grade, to half of it.
    for (const Case& c : {Case{1001, "1499", "1500"}, Case{1001, "3001", "3000"}, Case{1003, "-21", "-20"},
                          Case{1005, "37.78", "37.77"}, Case{1568, "35.23", "35.22"}, Case{1070, "100.01", "100"},
                          Case{1067, "100.01", "100"}, Case{1066, "250", "100"}, Case{1068, "-3", "0"},
                          Case{1044, "6.01", "6"}, Case{1718, "6.01", "6"}, Case{1042, "3.01", "3"}}) {
        // A copy, so that the comparison after the refused commit is not of the record with
        // itself. The limits follow from the imperial ones: 37.77 C is 99.99 F and passes, 37.78 C
        // is 100.004 F and does not; RSI 35.22 is R 199.99, 35.23 is R 200.05.
        const structlib::CLibRecord before = doc->library().Records[0];
        type(*doc, c.id, c.bad);
        // Cleared after the typing, so that the one box counted below comes from the commit.
        boxes.clear();
        EXPECT_EQ(doc->CommitWorkingRecord(), 0) << c.id << " " << c.bad;
        EXPECT_EQ(boxes.shown().size(), 1u) << c.id;
        // The whole record is compared: one refused value must keep the other fields from being
        // stored too.
        EXPECT_EQ(doc->library().Records[0], before) << c.id;
        // The good value must go in before the next case, since the commit checks the whole form
        // and would otherwise stop at this control again.
        type(*doc, c.id, c.good);
        EXPECT_EQ(doc->CommitWorkingRecord(), 1) << c.id << " " << c.good;
    }
    // The front glass refused at 250 was then stored at 100, the top of its range.
    EXPECT_EQ(doc->library().Records[0].MainGlassFront, 100.0f);

    // A failed commit abandons the command: no record added.
    type(*doc, 1001, "1499");
    doc->runCommand(kAddRecord);
    EXPECT_EQ(doc->library().RecordCount, 1);
    // A valid year replaces the refused one before the window closes with the scripted No.
    type(*doc, 1001, "1990");
    boxes.script({platform::kButtonNo});
    close(doc);
}

TEST_F(LibraryWindow, SparesPassThroughTheFormUnchanged) {
    CLIBDoc* doc = newStructureLibraryWindow();
    ASSERT_NE(doc, nullptr);
    // The spare fields have no control on the form. `SaveRecord` writes into the record it is
    // given, so it must leave alone what it does not show.
    structlib::CLibRecord out = doc->library().Records[0];
    out.SpareInts[3] = 7;
    out.SpareReals[28] = 1.5f;
    out.SpareTexts[0] = "kept";
    // Taken after the spares are set and before the save, so it holds what must come back.
    const structlib::CLibRecord spares = out;
    ASSERT_EQ(form(*doc).SaveRecord(out), 1);
    EXPECT_EQ(out.SpareInts, spares.SpareInts);
    EXPECT_EQ(out.SpareReals, spares.SpareReals);
    EXPECT_EQ(out.SpareTexts, spares.SpareTexts);
    boxes.script({platform::kButtonNo});
    close(doc);
}

TEST_F(LibraryWindow, UnitLabelsFollowTheUnitsAndAChangeConvertsEveryRecord) {
    CLIBDoc* doc = openStructureLibraryWindow(standard());
    ASSERT_NE(doc, nullptr);
    const QString metricTemperature = text(*doc, 1723);
    EXPECT_TRUE(metricTemperature.startsWith("Temperature ")) << metricTemperature.toStdString();
    EXPECT_TRUE(text(*doc, 1726).endsWith("):")) << text(*doc, 1726).toStdString();
    // A copy of the whole library in metric units, against which both the refused and the accepted
    // change are compared.
    const structlib::StructureLibrary before = doc->library();

    // No to the question must undo the combo's new selection as well as leave the records alone,
    // or the form would show units that the library does not have.
    boxes.script({platform::kButtonNo});
    combo(*doc, kUnitsCombo)->setCurrentIndex(1);
    EXPECT_EQ(combo(*doc, kUnitsCombo)->currentIndex(), 0) << "a refused change restores the combo";
    EXPECT_EQ(doc->library().Records, before.Records);

    boxes.script({platform::kButtonYes});
    combo(*doc, kUnitsCombo)->setCurrentIndex(1);
    EXPECT_EQ(doc->library().Units, 1);
    EXPECT_NE(text(*doc, 1723), metricTemperature);
    for (std::size_t k = 0; k < before.Records.size(); ++k) {
        // Temperatures convert by F = C x 1.8 + 32, so 20 C becomes 68 F. The tolerance takes up
        // float rounding.
        EXPECT_NEAR(doc->library().Records[k].MainFloorHeatingTemp, before.Records[k].MainFloorHeatingTemp * 1.8f + 32,
                    1e-3)
            << k;
        // The floor area factor must come through the change of units exactly as it was.
        EXPECT_EQ(doc->library().Records[k].FloorAreaFactor, before.Records[k].FloorAreaFactor) << k;
    }
    EXPECT_EQ(doc->library().RecordChanged, 1);

    boxes.clear();
    // The library keeps one value, 1, for both imperial and U.S. units, so this choice converts
    // nothing and needs no question.
    combo(*doc, kUnitsCombo)->setCurrentIndex(2);
    EXPECT_TRUE(boxes.shown().empty()) << "imperial to U.S. asks nothing";
    EXPECT_EQ(doc->library().Units, 1);

    // Door type 0 in imperial units shows its table value in R.
    combo(*doc, 1022)->setCurrentIndex(1);
    combo(*doc, 1022)->setCurrentIndex(0);
    // The metric table value 0.37 times 5.678 gives 2.10.
    EXPECT_EQ(text(*doc, 1572), "2.10");
    boxes.script({platform::kButtonNo});
    close(doc);
}

// A record holding what the reader of the library would refuse (set in
// memory: neither the form nor a file gives one) stops the units change and
// the save, each with a box naming the record and member; the previous file
// stays as it was. A metric record at the form's lowest temperature
// converts within the imperial form's range.
TEST_F(LibraryWindow, ASaveOrUnitsChangeTheReaderWouldRefuseSaysWhereAndWritesNothing) {
    CLIBDoc* doc = openStructureLibraryWindow(standard());
    ASSERT_NE(doc, nullptr);
    const std::filesystem::path mine = folder / "USER" / "MINE.SLB";
    // A good save first, so that there is a previous file whose bytes the refused save must leave
    // alone.
    ASSERT_TRUE(doc->onSaveDocument(mine));
    const std::string previous = platform::readWholeFile(mine).bytes;
    // Index 5 is the sixth record; the messages count from 1 and call it record 6.
    doc->library().Records[5].DoorRsi = 1e6f;
    // Taken after the bad value is set: a refused change must leave the records exactly so, bad
    // value included.
    const structlib::StructureLibrary before = doc->library();

    boxes.clear();
    boxes.script({platform::kButtonYes});
    combo(*doc, kUnitsCombo)->setCurrentIndex(1);
    EXPECT_EQ(combo(*doc, kUnitsCombo)->currentIndex(), 0);
    EXPECT_EQ(doc->library().Units, 0);
    EXPECT_EQ(doc->library().Records, before.Records);
    ASSERT_EQ(boxes.shown().size(), 2u) << "the question, then why";
    const std::string units = boxes.shown()[1].text;
    // `rfind` with position 0 looks just at the start of the text, so this checks the beginning of
    // the message.
    EXPECT_EQ(units.rfind("The units of ", 0), 0u) << units;
    // The units change checks the converted value: 1e6 x 5.67826 is 5.67826e+06, against the
    // imperial limit of 200.
    EXPECT_NE(units.find("DoorRsi in record 6 would hold 5.67826e+06, outside 0 to 200"), std::string::npos) << units;

    boxes.clear();
    // The check comes before the file is touched, so a refused save leaves the previous bytes in
    // place.
    EXPECT_FALSE(doc->onSaveDocument(mine));
    EXPECT_EQ(platform::readWholeFile(mine).bytes, previous);
    ASSERT_EQ(boxes.shown().size(), 1u);
    const std::string saved = boxes.shown()[0].text;
    EXPECT_EQ(saved.rfind(mine.string() + " was not saved:", 0), 0u) << saved;
    // The save checks the value as it stands in metric units, where R 200 is RSI 35.222.
    EXPECT_NE(saved.find("in record 6, DoorRsi holds 1e+06, outside 0 to 35.222"), std::string::npos) << saved;

    // The neighbouring record gives a value within the range, so that the change and the save can
    // now go through.
    doc->library().Records[5].DoorRsi = before.Records[4].DoorRsi;
    // Typed but not committed: the units change must take it from the form before converting. -20
    // C x 1.8 + 32 gives -4 F.
    type(*doc, 1003, "-20");
    boxes.clear();
    boxes.script({platform::kButtonYes});
    combo(*doc, kUnitsCombo)->setCurrentIndex(1);
    EXPECT_EQ(doc->library().Units, 1);
    EXPECT_FLOAT_EQ(doc->library().Records[0].MainFloorHeatingTemp, -4.0f);
    ASSERT_TRUE(doc->onSaveDocument(mine));
    // The saved file goes through the library's own reader, which proves that what the save lets
    // through can be opened again.
    structlib::StructureLibrary read;
    EXPECT_TRUE(read.OnOpenDocument(mine, structlib::LibraryMessages{}));
    boxes.script({platform::kButtonNo});
    close(doc);
}

TEST_F(LibraryWindow, ControlRules) {
    CLIBDoc* doc = newStructureLibraryWindow();
    ASSERT_NE(doc, nullptr);
    // Ceiling insulation 1: a typed RSI, no code.
    combo(*doc, 1010)->setCurrentIndex(1);
    combo(*doc, 1581)->setCurrentIndex(1);
    EXPECT_TRUE(enabled(*doc, 1568));
    EXPECT_FALSE(enabled(*doc, 1006));
    EXPECT_EQ(text(*doc, 1006), "0000000000");
    // Roof type 0: insulation list 1038's first item, no code button whatever the insulation.
    combo(*doc, 1010)->setCurrentIndex(0);
    EXPECT_FALSE(enabled(*doc, 1006));
    // Main wall type 1 resets its code; type 0 enables the code button only.
    form(*doc).setControlText(1020, "1234567890");
    combo(*doc, 1008)->setCurrentIndex(1);
    EXPECT_EQ(text(*doc, 1020), "0000000000");
    EXPECT_TRUE(enabled(*doc, 1571));
    EXPECT_FALSE(enabled(*doc, 1570));
    combo(*doc, 1008)->setCurrentIndex(0);
    EXPECT_TRUE(enabled(*doc, 1020));
    EXPECT_FALSE(enabled(*doc, 1570));
    EXPECT_FALSE(enabled(*doc, 1571));
    // Air tightness 0 enables ACH @50; door type 0 in metric shows 0.37.
    combo(*doc, 1575)->setCurrentIndex(1);
    combo(*doc, 1575)->setCurrentIndex(0);
    // With an empty list the combo has no index 0 to select, so the field is expected to be
    // enabled only when the list has items.
    EXPECT_EQ(enabled(*doc, 1072), combo(*doc, 1575)->count() > 0);
    combo(*doc, 1022)->setCurrentIndex(1);
    combo(*doc, 1022)->setCurrentIndex(0);
    EXPECT_EQ(text(*doc, 1572), "0.37");
    EXPECT_FALSE(enabled(*doc, 1572));
    // The kneewall code button follows "Same as main walls".
    form(*doc).controlAs<QAbstractButton>(1738)->click();
    EXPECT_FALSE(enabled(*doc, 1717));
    form(*doc).controlAs<QAbstractButton>(1738)->click();
    EXPECT_TRUE(enabled(*doc, 1717));
    // Re-selecting the same heating fuel keeps the chosen type.
    combo(*doc, 1578)->setCurrentIndex(2);
    // Setting the index it already has sends no change signal, so the list of types is not
    // refilled and choice 2 stays.
    combo(*doc, 1577)->setCurrentIndex(combo(*doc, 1577)->currentIndex());
    EXPECT_EQ(combo(*doc, 1578)->currentIndex(), 2);
    boxes.script({platform::kButtonNo});
    close(doc);
}

TEST_F(LibraryWindow, RecordCommandsCopyAndDelete) {
    CLIBDoc* doc = newStructureLibraryWindow();
    ASSERT_NE(doc, nullptr);
    // Typed but not committed. The copy is named after NORTH, so the command takes the form's
    // values into the record before it copies.
    type(*doc, 1002, "NORTH");
    ASSERT_TRUE(doc->runCommand(kCopyRecord));
    EXPECT_EQ(text(*doc, 1002), "Copy of NORTH");
    EXPECT_EQ(doc->library().RecordCount, 2);
    EXPECT_TRUE(commandEnabled(*doc, 33000));
    // Deleting asks first; the Yes confirms it and the form returns to the remaining record.
    boxes.script({platform::kButtonYes});
    ASSERT_TRUE(doc->runCommand(kDeleteRecord));
    EXPECT_EQ(doc->library().RecordCount, 1);
    EXPECT_EQ(text(*doc, 1002), "NORTH");
    beeps = 0;
    // The last record cannot be deleted. The command still counts as handled and returns true, but
    // it beeps.
    ASSERT_TRUE(doc->runCommand(kDeleteRecord));
    EXPECT_EQ(beeps, 1);
    boxes.script({platform::kButtonNo});
    close(doc);
}

TEST_F(LibraryWindow, TheStandardLibraryAsksItsPasswordAndOtherFileKindsAreRefused) {
    CLIBDoc* doc = openStructureLibraryWindow(standard());
    ASSERT_NE(doc, nullptr);
    DialogDriver driver;
    const auto before = platform::readWholeFile(standard()).bytes;
    // The handler runs while `onSaveDocument` waits for the dialog, so both the wrong password and
    // the Cancel must happen inside it.
    driver.whenOpens(kSaveLibraryTemplate, [this](ui::Dialog& d) {
        saveScreenshot(&d, "lumiva-332-en");
        d.setControlText(kPasswordEdit, "wrong");
        // Reset just before OK, so that the one beep counted is for the refused password.
        beeps = 0;
        d.controlAs<QAbstractButton>(ui::kIdOk)->click();
        EXPECT_EQ(beeps, 1);
        EXPECT_TRUE(d.isVisible()) << "a wrong password keeps the dialog open";
        d.controlAs<QAbstractButton>(ui::kIdCancel)->click();
    });
    // Cancel makes the save fail, and the comparison after it shows that the file was not touched.
    EXPECT_FALSE(doc->onSaveDocument(standard()));
    EXPECT_EQ(platform::readWholeFile(standard()).bytes, before);

    driver.whenOpens(kSaveLibraryTemplate, [](ui::Dialog& d) {
        d.setControlText(kPasswordEdit, "quiltmaker");
        d.controlAs<QAbstractButton>(ui::kIdOk)->click();
    });
    boxes.clear();
    EXPECT_TRUE(doc->onSaveDocument(standard()));
    ASSERT_EQ(boxes.shown().size(), 1u);
    std::string written;
    // The expected text is loaded from the core's messages, so the check follows their wording.
    shell::LoadCoreMessage(10227, written);
    EXPECT_EQ(boxes.shown()[0].text, written);

    boxes.clear();
    // The name has a house's extension, so Save As must refuse it before a file is made.
    app->answers = {folder / "USER" / "house.HDF"};
    EXPECT_FALSE(doc->OnFileSaveAs());
    ASSERT_FALSE(boxes.shown().empty());
    const std::string refusal = boxes.shown().back().text;
    const std::string path = " " + (folder / "USER" / "house.HDF").string();
    // Compares the end of the message with the path. `min` keeps the subtraction from going below
    // zero when the message is the shorter: with 10 characters against 30 it starts at 0 and takes
    // the whole text.
    EXPECT_EQ(refusal.substr(refusal.size() - std::min(refusal.size(), path.size())), path);
    EXPECT_FALSE(std::filesystem::exists(folder / "USER" / "house.HDF"));
    close(doc);
}

TEST_F(LibraryWindow, EditDefaultLibraryRefusesAnotherFileKind) {
    app->answers = {folder / "USER" / "SAMPLE.HDF"};
    // The command returns true although the file is refused: it was handled, and the box tells the
    // outcome.
    EXPECT_TRUE(app->frame()->runCommand(32835));
    ASSERT_EQ(boxes.shown().size(), 1u);
    std::string refused;
    shell::LoadCoreMessage(kNotALibraryFile, refused);
    EXPECT_EQ(boxes.shown()[0].text, refused);
    app->answers = {standard()};
    EXPECT_TRUE(app->frame()->runCommand(32835));
    bool open = false;
    for (ui::Document* d : app->documents()) open = open || dynamic_cast<CLIBDoc*>(d) != nullptr;
    EXPECT_TRUE(open);
}

TEST_F(LibraryWindow, TheLocationAndAgeDialogListsEachZoneOnceWithItsYearLimits) {
    // The library exists in memory only. The dialog is given its address, so it is declared first
    // and outlives the dialog.
    structlib::StructureLibrary library;
    for (const auto& [zone, year] : std::vector<std::pair<std::string, int32_t>>{
             {"COAST", 2015}, {"COAST", 1960}, {"NORTH", 1990}, {"COAST", 1945}, {"north", 1970}}) {
        structlib::CLibRecord r = structlib::newLibraryRecord();
        r.ZoneKey = zone;
        r.YearLimit = year;
        library.Records.push_back(r);
    }
    DialogDriver driver;
    driver.whenOpens(kLibrarySelectTemplate, [](ui::Dialog& d) {
        auto* zones = d.controlAs<QComboBox>(kZoneCombo);
        auto* years = d.controlAs<QComboBox>(kYearCombo);
        // Five records give three zones, COAST, NORTH and north, in the order in which they first
        // appear.
        ASSERT_EQ(zones->count(), 3);
        EXPECT_EQ(zones->itemText(2), "north") << "keys are compared exactly";
        // COAST is selected at the start and has three records. Their years keep the library's
        // order, 2015, 1960, 1945, so item 1 is 1960.
        EXPECT_EQ(years->count(), 3);
        EXPECT_EQ(years->itemText(1), "1960");
        // Choosing another zone must refill the years: NORTH has just 1990, since 1970 belongs to
        // north.
        zones->setCurrentIndex(1);
        ASSERT_EQ(years->count(), 1);
        EXPECT_EQ(years->currentText(), "1990");
        d.controlAs<QAbstractButton>(ui::kIdOk)->click();
    });
    CLibSelectDlg dialog;
    dialog.SetDocument(&library);
    EXPECT_EQ(dialog.runModal(), ui::kIdOk);
    // The choice stays in the dialog's members after it has closed, where the caller reads it.
    EXPECT_EQ(dialog.zone, "NORTH");
    EXPECT_EQ(dialog.year, "1990");
}

TEST_F(LibraryWindow, InFrenchTheFormAndThePasswordDialogUseTheirFrenchTemplates) {
    // The switch comes before the window is made, so that the form is built from the French
    // template.
    app->frame()->SwitchToFrench();
    CLIBDoc* doc = newStructureLibraryWindow();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(form(*doc).templateId(), 20002);
    EXPECT_TRUE(text(*doc, 1723).startsWith(QString::fromUtf8("Température "))) << text(*doc, 1723).toStdString();
    expectPictureFitsTheScreen(frameOf(*doc), "lumiva-137-fr");
    DialogDriver driver;
    driver.whenOpens(20047, [](ui::Dialog& d) {
        saveScreenshot(&d, "lumiva-332-fr");
        d.controlAs<QAbstractButton>(ui::kIdCancel)->click();
    });
    // The file lies in another folder than the standard library and its name is in lower case, yet
    // the password dialog is expected here too. Its Cancel makes the save fail.
    EXPECT_FALSE(doc->onSaveDocument(folder / "USER" / "lvstd.slb"));
    boxes.script({platform::kButtonNo});
    close(doc);
}

TEST_F(LibraryWindow, FoundationEditorsTakeTheirGroupAndGiveItBackOnlyAfterOk) {
    CLIBDoc* doc = newStructureLibraryWindow();
    ASSERT_NE(doc, nullptr);
    // A floor header described by its code (insulation choice 1).
    doc->library().Records[0].WalkoutBasement.Choice5 = 1;
    doc->library().Records[0].WalkoutBasement.Code4 = "1234567890";
    doc->library().Records[0].Crawl.Code3 = "3000000000";
    // The record was changed behind the form's back. Without this load the next commit would write
    // the form's old values over it.
    form(*doc).LoadRecord();
    DialogDriver driver;
    driver.whenOpens(kBasementDialogTemplate, [](ui::Dialog& d) {
        auto& basement = dynamic_cast<CBSMTDlg&>(d);
        // The core's field 24 names the dialog's context while it is open. It must be back at 0
        // after both Cancel and OK, as the checks after each click confirm.
        EXPECT_EQ(DEVICE.IODFLT(24), kBasementContext);
        EXPECT_EQ(basement.values.headerCode, "1234567890");
        // Changed in the dialog's values and then cancelled, so the commit that follows must still
        // store the old code.
        basement.values.headerCode = "1999999999";
        d.controlAs<QAbstractButton>(ui::kIdCancel)->click();
    });
    form(*doc).controlAs<QAbstractButton>(kWalkoutBasementButton)->click();
    EXPECT_EQ(DEVICE.IODFLT(24), 0);
    ASSERT_EQ(doc->CommitWorkingRecord(), 1);
    EXPECT_EQ(doc->library().Records[0].WalkoutBasement.Code4, "1234567890") << "Cancel keeps the group";

    driver.whenOpens(kBasementDialogTemplate, [](ui::Dialog& d) {
        saveScreenshot(&d, "lumiva-20078-from-137-en");
        d.controlAs<QAbstractButton>(ui::kIdOk)->click();
    });
    // Opened a second time, the dialog starts from the group again and not from the code dropped
    // by the Cancel.
    form(*doc).controlAs<QAbstractButton>(kWalkoutBasementButton)->click();
    EXPECT_EQ(DEVICE.IODFLT(24), 0);
    ASSERT_EQ(doc->CommitWorkingRecord(), 1);
    EXPECT_EQ(doc->library().Records[0].WalkoutBasement.Code4, "1234567890") << "OK stores all four codes";

    driver.whenOpens(kCrawlDialogTemplate, [](ui::Dialog& d) {
        auto& crawl = dynamic_cast<CFdtnCrawDlg&>(d);
        EXPECT_EQ(DEVICE.IODFLT(24), kCrawlContext);
        EXPECT_EQ(crawl.m_strFloorCode, "3000000000");
        d.controlAs<QAbstractButton>(ui::kIdOk)->click();
    });
    form(*doc).controlAs<QAbstractButton>(kCrawlSpaceButton)->click();
    EXPECT_EQ(DEVICE.IODFLT(24), 0);
    // The checks inside the handlers run only if the dialogs open; the count of three proves that
    // they all did.
    EXPECT_EQ(driver.opened().size(), 3u);
    boxes.script({platform::kButtonNo});
    close(doc);
}

TEST_F(LibraryWindow, TheSlabDialogFollowsItsCoverageAndLeavesTheHouseModelAlone) {
    CLIBDoc* doc = newStructureLibraryWindow();
    ASSERT_NE(doc, nullptr);
    QEM001.QemOpt(6) = 1;
    // The core's house records are global, so their raw bytes are kept here and compared at the
    // end. This catches a change to any field that the dialog might use for its own work.
    const std::vector<char> house001(reinterpret_cast<const char*>(&QEM001), reinterpret_cast<const char*>(&QEM001) + sizeof QEM001);
    const std::vector<char> house002(reinterpret_cast<const char*>(&QEM002), reinterpret_cast<const char*>(&QEM002) + sizeof QEM002);
    DialogDriver driver;
    // Coverage code 1: nothing insulated, every input but the coverage disabled.
    driver.whenOpens(kSlabDialogTemplate, [](ui::Dialog& d) {
        saveScreenshot(&d, "lumiva-20080-en");
        EXPECT_EQ(DEVICE.IODFLT(24), kSlabContext);
        EXPECT_EQ(d.controlText(slab::kCode), "00000");
        // With nothing insulated the other inputs have no meaning, so only the coverage can be
        // changed.
        for (int id : {slab::kInsulation, slab::kValue, slab::kCode, slab::kEdge, slab::kSkirt})
            EXPECT_FALSE(d.control(id)->isEnabled()) << id;
        EXPECT_TRUE(d.control(slab::kCoverage)->isEnabled());
        EXPECT_EQ(d.controlAs<QComboBox>(slab::kCoverage)->count(), 4) << "the fifth coverage is not offered";
        d.controlAs<QAbstractButton>(ui::kIdOk)->click();
    });
    form(*doc).controlAs<QAbstractButton>(kSlabOnGradeButton)->click();
    EXPECT_EQ(DEVICE.IODFLT(24), 0);
    ASSERT_EQ(doc->CommitWorkingRecord(), 1);
    // OK stores the coverage as its code, 1, and the framing code as zeros.
    EXPECT_EQ(doc->library().Records[0].Slab.Choice4, 1);
    EXPECT_EQ(doc->library().Records[0].Slab.Code1, "00000");

    // Coverage code 2 with insulation 0 (a framing code): the code button is enabled, skirt excludes edge.
    doc->library().Records[0].Slab.Choice4 = 2;
    doc->library().Records[0].Slab.Choice1 = 0;
    doc->library().Records[0].Slab.Code1 = "12345";
    // Brings the values set in the record into the form, from which the dialog is filled;
    // otherwise it would open with the group of the first part.
    form(*doc).LoadRecord();
    driver.whenOpens(kSlabDialogTemplate, [](ui::Dialog& d) {
        EXPECT_TRUE(d.control(slab::kCode)->isEnabled());
        EXPECT_EQ(d.controlText(slab::kCode), "12345");
        // The skirt's click must both clear the edge and disable it, so that the two cannot be
        // chosen together.
        d.controlAs<QAbstractButton>(slab::kSkirt)->click();
        EXPECT_FALSE(d.controlAs<QAbstractButton>(slab::kEdge)->isChecked());
        EXPECT_FALSE(d.control(slab::kEdge)->isEnabled());
        d.controlAs<QAbstractButton>(ui::kIdOk)->click();
    });
    form(*doc).controlAs<QAbstractButton>(kSlabOnGradeButton)->click();
    ASSERT_EQ(doc->CommitWorkingRecord(), 1);
    EXPECT_EQ(doc->library().Records[0].Slab.Choice3, 1);
    EXPECT_EQ(doc->library().Records[0].Slab.Code1, "12345");
    EXPECT_EQ(std::memcmp(house001.data(), &QEM001, sizeof QEM001), 0) << "QEM001 as the house had it";
    EXPECT_EQ(std::memcmp(house002.data(), &QEM002, sizeof QEM002), 0) << "QEM002 as the house had it";
    boxes.script({platform::kButtonNo});
    close(doc);
}

TEST_F(LibraryWindow, SelectDefaultLibraryTakesALibraryThatReadsAndWaitsWhileALibraryWindowIsActive) {
    const std::filesystem::path mine = folder / "USER" / "MINE.SLB";
    // Overwriting is allowed, because the copy throws when the file exists and the option is not
    // given.
    std::filesystem::copy_file(standard(), mine, std::filesystem::copy_options::overwrite_existing);
    folder.write("USER/BROKEN.SLB", "not a library");
    // A copy of the path, since the commands below may replace the value in the program.
    const std::filesystem::path before = app->values().StructureLibraryPath;

    boxes.script({platform::kButtonNo});
    EXPECT_TRUE(app->frame()->runCommand(kSelectDefaultLibrary));
    EXPECT_EQ(app->values().StructureLibraryPath, before);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("[" + before.string() + "]"), std::string::npos)
        << "the path as spelled: " << boxes.shown()[0].text;

    boxes.clear();
    boxes.script({platform::kButtonYes});
    app->answers = {folder / "USER" / "BROKEN.SLB"};
    EXPECT_TRUE(app->frame()->runCommand(kSelectDefaultLibrary));
    // The broken file was chosen after a Yes, yet the setting must not change: the library is read
    // before it is accepted.
    EXPECT_EQ(app->values().StructureLibraryPath, before);
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_NE(boxes.shown().back().text.find("BROKEN.SLB !"), std::string::npos) << boxes.shown().back().text;

    boxes.script({platform::kButtonYes});
    app->answers = {mine};
    EXPECT_TRUE(app->frame()->runCommand(kSelectDefaultLibrary));
    EXPECT_EQ(app->values().StructureLibraryPath, mine);

    CLIBDoc* doc = newStructureLibraryWindow();
    ASSERT_NE(doc, nullptr);
    // With a library window active, the document's own update rule turns the command off, whatever
    // the frame would allow.
    EXPECT_FALSE(commandEnabled(*doc, kSelectDefaultLibrary)) << "the library window's rule disables it";
    boxes.script({platform::kButtonNo});
    close(doc);
}

// A library the program cannot open, given on its command line: one box
// naming the file (and the refused value), and the start-up fails.
TEST_F(LibraryWindow, ALibraryThatCannotBeOpenedOnTheCommandLineSaysWhy) {
    structlib::StructureLibrary nan;
    ASSERT_TRUE(nan.OnOpenDocument(standard(), libraryMessages()));
    // Index 2 is the third record, which the message calls record 3.
    nan.Records[2].WindowWidth = std::nanf("");
    // The library's own save refuses it; the file holds its file form as another program could write it.
    EXPECT_FALSE(nan.saveTo(folder / "USER" / "NAN.SLB", libraryMessages()));
    // `writeFile` gives the bytes without the check that stopped `saveTo`, so the file is well
    // formed but for the one value.
    const std::vector<uint8_t> nanBytes = nan.writeFile(libraryMessages());
    folder.write("USER/NAN.SLB", std::string(nanBytes.begin(), nanBytes.end()));
    const std::string whole = platform::readWholeFile(standard()).bytes;
    folder.write("USER/DAMAGED.SLB", whole.substr(0, whole.size() / 2));
    folder.write("USER/EMPTY.SLB", "");
    std::filesystem::create_directories(folder / "USER" / "FOLDER.SLB");
    // `mkfifo` fails when the name exists, so a pipe left by an earlier run is removed first.
    std::filesystem::remove(folder / "USER" / "PIPE.SLB");
    // Opening a pipe for reading waits until something writes to it. The start-up must refuse it
    // without such a wait, or this test would not end.
    ASSERT_EQ(mkfifo((folder / "USER" / "PIPE.SLB").c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::string said;
    };
    const Case cases[] = {
        {"NAN.SLB", "in record 3, WindowWidth holds nan, which is not a number"},
        {"DAMAGED.SLB", "not a structure default library, or it is damaged"},
        {"EMPTY.SLB", "not a structure default library, or it is damaged"},
        {"FOLDER.SLB", ""},
        {"PIPE.SLB", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a start of its own: the session is ended, its boxes are dropped, and the
        // file is given as the command line's argument.
        finish();
        boxes.clear();
        const std::filesystem::path file = folder / "USER" / c.name;
        EXPECT_FALSE(start({QString::fromStdString(file.string())}));
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_NE(boxes.shown()[0].text.find(file.string()), std::string::npos) << boxes.shown()[0].text;
        EXPECT_NE(boxes.shown()[0].text.find(c.said), std::string::npos) << boxes.shown()[0].text;
    }
    std::filesystem::remove(folder / "USER" / "PIPE.SLB");
}

// The frame's ten keys are written when it closes with its document, by
// File > Close and at the end of the session.
TEST_F(LibraryWindow, TheFrameKeepsItsPlacementWhenItClosesWithItsDocument) {
    // The braces make a `std::initializer_list`, whose array lives as long as `keys` itself, so
    // the lambda and the loop can use it.
    const auto keys = {"LibWindowShow=", "LibWindowFlag=", "LibWindowCX=",   "LibWindowCY=",   "LibWindowCW=",
                       "LibWindowCH=",   "LibWindowMinX=", "LibWindowMinY=", "LibWindowMaxX=", "LibWindowMaxY="};
    const auto written = [&](const char* key) {
        // A key counts only at the start of a line. The line break put before the text lets the
        // first line match as well.
        return ("\n" + ini()).find(std::string("\n") + key) != std::string::npos;
    };
    for (const bool atExit : {false, true}) {
        SCOPED_TRACE(atExit ? "the end of the session" : "File > Close");
        finish();
        // Removed after `finish` and before the start, so that keys written by the earlier session
        // cannot satisfy the checks.
        std::filesystem::remove(folder / "Lumiva.INI");
        ASSERT_TRUE(start());
        CLIBDoc* doc = openStructureLibraryWindow(standard());
        ASSERT_NE(doc, nullptr);
        // A placement of the test's own, so that the width found in the file must come from this
        // frame.
        frameOf(*doc)->setGeometry(30, 40, 700, 500);
        if (atExit) {
            // The end of the session closes the documents first; the frame must write its keys
            // then, as it does when the close command is used in the other pass.
            app->closeAllDocuments(true);
            app->onExit();
        } else {
            ASSERT_TRUE(doc->runCommand(ui::kCommandClose));
            app->onExit();
        }
        for (const char* key : keys) EXPECT_TRUE(written(key)) << key;
        EXPECT_NE(ini().find("\nLibWindowCW=700"), std::string::npos) << ini();
    }
}

}  // namespace
}  // namespace ovt::testing
