// The user weather windows: Library Weather and User Weather with the air
// temperature dialog (reading, units, Save and Save As through WTHFUN), the
// city choice, the assignment of a library's locations to its zones, and
// the user weather document; each dialog in both languages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QMdiArea>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <filesystem>

#include "active_window.h"
#include "app/lumiva/app_commands.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/library_document.h"
#include "app/lumiva/library_editor/foundation_buttons.h"
#include "app/lumiva/library_editor/library_form.h"
#include "app/lumiva/library_editor/library_window_commands.h"
#include "app/lumiva/library_editor/slab_dlg.h"
#include "app/lumiva/weather/air_temp_dlg.h"
#include "app/lumiva/weather/assign_weather_dlg.h"
#include "app/lumiva/weather/select_city_dlg.h"
#include "app/lumiva/weather/weather_commands.h"
#include "app/shell/core_lists.h"
#include "core/include/ovtcore.h"
#include "core/services/weather/weather_places.h"
#include "lumiva/lumiva_fixture.h"
#include "platform/cp1252.h"
#include "platform/ui/testing/dialog_driver.h"
#include "ui/real_pointer.h"
#include "ui/screenshots.h"

namespace ovt::testing {
namespace {

using namespace lumiva;

// Drives the weather dialogs through the main frame's commands and checks what they leave in
// weather files, the library and the core's shared records. A test queues paths in app->answers
// for the file prompts, registers a DialogDriver callback per dialog template, then runs the
// command; the callback works the open dialog and must end it before runCommand can return.
// Message boxes are collected in boxes, and boxes.script supplies their answers. Results are read
// back with readWeatherFile, where status 0 means success. ZoneAssignment adds a library and
// simulated drags, and WeatherEndToEnd repeats one round trip in both languages.
WthrecRecord readWeatherFile(const std::filesystem::path& path, int32_t& status) {
    PathField name;
    name.assign(path.string());
    WthrecRecord record{};
    // The file is read by the same core routine that the dialogs save through, so the checks see
    // what the core stored and not what a dialog displayed.
    WTHFUN(kReadUserWeather, name.data(), record, 1, status);
    return record;
}

class WeatherWindows : public LumivaFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        // Drops whatever the start may have shown, so that the counts in a test cover its own
        // messages.
        boxes.clear();
    }
    std::filesystem::path user(const char* name) const { return folder / "USER" / name; }

    // The library's first station as a user weather file, in imperial units.
    std::filesystem::path imperialStation(const char* name) {
        WthrecRecord record{};
        PathField field;
        // A library station is read without a path, so the name goes in blank; the same field gets
        // the real path just before the write.
        field.blank();
        int32_t status = 1;
        WTHFUN(kReadLibraryStation, field.data(), record, 1, status);
        // This helper returns a value, and the ASSERT macros of GoogleTest need a void function,
        // so failures here are noted with EXPECT and the test runs on.
        EXPECT_EQ(status, 0);
        WTHFUN(kWeatherToImperial, field.data(), record, 1, status);
        // The names are set after the read, which fills the record, and before the write. They
        // differ from the station's own, so a dialog that shows LAKESIDE must have taken it from
        // the file.
        record.locationName.assign("LAKESIDE");
        record.regionName.assign("NORTH SHORE");
        const std::filesystem::path path = user(name);
        field.assign(path.string());
        WTHFUN(kWriteUserWeather, field.data(), record, 1, status);
        EXPECT_EQ(status, 0);
        return path;
    }
    static QString text(ui::Dialog& d, int id) { return d.controlText(id); }
    // QAbstractButton::click does nothing on a disabled button and otherwise runs the handlers
    // before it returns, so the line after a click can already check the outcome.
    static void click(ui::Dialog& d, int id) { d.controlAs<QAbstractButton>(id)->click(); }
    bool shownContains(const std::string& part) const {
        for (const auto& box : boxes.shown())
            if (box.text.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(WeatherWindows, AnImperialUserFileOpensInFahrenheitAndSaveWritesItBack) {
    const auto path = imperialStation("LAKE.WTH");
    int32_t read = 1;
    const WthrecRecord original = readWeatherFile(path, read);
    ASSERT_EQ(read, 0);
    // The path that the command's file prompt will return. It has to be queued before runCommand,
    // which asks for it.
    app->answers = {path};
    float january = 0;
    DialogDriver driver;
    driver.whenOpens(kAirTempTemplate, [&](ui::Dialog& d) {
        saveScreenshot(&d, "lumiva-325-en");
        // In the units list index 0 is metric and index 1 imperial; the file was written in
        // imperial units.
        EXPECT_EQ(d.controlAs<QComboBox>(kAirTempUnits)->currentIndex(), 1);
        EXPECT_EQ(d.controlAs<QComboBox>(kAirTempUnits)->count(), 2);
        EXPECT_EQ(text(d, kAirTempUnitsLabel1), "Deg F");
        EXPECT_EQ(text(d, kAirTempUnitsLabel2), "Deg F");
        EXPECT_EQ(text(d, kAirTempCity), "LAKESIDE") << "the file's names replace \"No name\"";
        EXPECT_EQ(text(d, kAirTempRegion), "NORTH SHORE");
        EXPECT_TRUE(d.control(kAirTempSave)->isEnabled());
        // Taken before the field is overwritten with 12.5, so that it can be compared with the
        // original record once the dialog has closed.
        january = text(d, kAirTempJanuary).toFloat();
        d.setControlText(kAirTempJanuary, QStringLiteral("12.5"));
        d.setControlText(kAirTempCity, QStringLiteral("BAY"));
        click(d, kAirTempSave);
    });
    ASSERT_TRUE(app->frame()->runCommand(kUserWeather));
    EXPECT_EQ(driver.opened(), std::vector<int32_t>{kAirTempTemplate});
    int32_t status = 1;
    const WthrecRecord written = readWeatherFile(path, status);
    EXPECT_NEAR(january, original.TMPMON(1), 0.05F) << "shown as the file holds it";
    ASSERT_EQ(status, 0);
    EXPECT_FLOAT_EQ(written.TMPMON(1), 12.5F);
    EXPECT_EQ(written.unitsLetter(1), 'I');
    // "BAY" is stored with 17 blanks behind it, so nothing remains of the longer LAKESIDE that
    // stood in the field before.
    EXPECT_EQ(std::string(written.locationName.view()), "BAY                 ") << "blank-padded to 20";
    // A save also updates the state the rest of the program uses: the core's weather path, the
    // folder for the next prompt, and the flag that is 1 for a library station and 0 for a user
    // file.
    EXPECT_EQ(fieldText(FILNAM.WTHPTH.view()), path.string());
    EXPECT_EQ(DEVICE.IODFLT(14), 1);
    EXPECT_EQ(app->values().WeatherFolder, path.parent_path());
    EXPECT_EQ(app->values().LibraryWeatherFlag, 0);
}

TEST_F(WeatherWindows, ChangingTheUnitsConvertsThroughTheCoreAndABadValueUndoesTheChoice) {
    const auto path = imperialStation("UNITS.WTH");
    app->answers = {path};
    DialogDriver driver;
    driver.whenOpens(kAirTempTemplate, [&](ui::Dialog& d) {
        auto* units = d.controlAs<QComboBox>(kAirTempUnits);
        // The month fields have consecutive ids, so January + 6 is July, and January + 2 below is
        // March, which the core holds as TMPMON(3).
        const float fahrenheit = text(d, kAirTempJanuary + 6).toFloat();
        // QComboBox reports a change only when the index differs, so choosing the current entry
        // again must not convert the values a second time.
        units->setCurrentIndex(1);  // the units shown: nothing happens
        EXPECT_EQ(text(d, kAirTempUnitsLabel1), "Deg F");
        units->setCurrentIndex(0);
        EXPECT_EQ(text(d, kAirTempUnitsLabel1), "Deg C");
        EXPECT_EQ(text(d, kAirTempUnitsLabel2), "Deg C");
        // A value of 68 in Fahrenheit would have to read 20 here: (68 - 32) / 1.8.
        EXPECT_NEAR(text(d, kAirTempJanuary + 6).toFloat(), (fahrenheit - 32.0F) / 1.8F, 0.01F);
        EXPECT_TRUE(boxes.shown().empty());
        // A value out of range: the range message, and the list goes back.
        d.setControlText(kAirTempJanuary + 2, QStringLiteral("150.5"));
        // The values are checked before they are converted. With 150.5 in March the conversion
        // does not take place, so the list must return to index 0 to agree with the labels and
        // numbers still shown.
        units->setCurrentIndex(1);
        EXPECT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(units->currentIndex(), 0);
        EXPECT_EQ(text(d, kAirTempUnitsLabel1), "Deg C");
        // Text that is no number is refused as well. Save shows the second message and leaves the
        // dialog open, which lets the next lines enter -60 and save again.
        d.setControlText(kAirTempJanuary + 2, QStringLiteral("x"));
        click(d, kAirTempSave);
        EXPECT_EQ(boxes.shown().size(), 2u) << "Save validates first";
        d.setControlText(kAirTempJanuary + 2, QStringLiteral("-60"));
        click(d, kAirTempSave);
    });
    ASSERT_TRUE(app->frame()->runCommand(kUserWeather));
    int32_t status = 1;
    const WthrecRecord written = readWeatherFile(path, status);
    ASSERT_EQ(status, 0);
    // The file was opened in imperial units but saved while the dialog showed Celsius, so the
    // units letter changes with the values.
    EXPECT_EQ(written.unitsLetter(1), 'M');
    EXPECT_FLOAT_EQ(written.TMPMON(3), -60.0F);
}

TEST_F(WeatherWindows, UserWeatherRefusesOtherFilesAndAFileThatDoesNotRead) {
    struct Case {
        const char* name;
        int32_t message;
        bool withPath;
    };
    // The choice is judged by the extension, in either case of letters. The two messages for the
    // program's own file kinds are followed by a blank and the path; the one for other files
    // stands alone.
    for (const Case c : {Case{"a.slb", kWeatherNotLibraryFile, true}, Case{"a.HDF", kWeatherNotHouseFile, true},
                         Case{"a.txt", kNotAWeatherFile, false}}) {
        boxes.clear();
        app->answers = {user(c.name)};
        // No callback is registered: this driver is here to show that no dialog opened at all.
        DialogDriver driver;
        ASSERT_TRUE(app->frame()->runCommand(kUserWeather));
        EXPECT_TRUE(driver.opened().empty()) << c.name;
        ASSERT_EQ(boxes.shown().size(), 1u) << c.name;
        std::string expected;
        shell::LoadCoreMessage(c.message, expected);
        if (c.withPath) expected.append(" ").append(user(c.name).string());
        EXPECT_EQ(boxes.shown()[0].text, expected) << c.name;
    }
    boxes.clear();
    // The extension is right this time, so the command gets as far as the dialog, and it is the
    // reading of the absent file that fails.
    app->answers = {user("MISSING.WTH")};
    DialogDriver driver;
    ASSERT_TRUE(app->frame()->runCommand(kUserWeather));
    EXPECT_EQ(driver.opened(), std::vector<int32_t>{kAirTempTemplate}) << "it ends as cancelled";
    std::string unread;
    shell::LoadCoreMessage(kWeatherNotRead, unread);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, unread);
}

TEST_F(WeatherWindows, AFailedSaveKeepsTheDialogOpen) {
    // imperialStation writes into this folder, so it has to exist before the call.
    std::filesystem::create_directories(user("gone"));
    const auto path = imperialStation("gone/GONE.WTH");
    app->answers = {path};
    DialogDriver driver;
    bool stayedOpen = false;
    driver.whenOpens(kAirTempTemplate, [&](ui::Dialog& d) {
        // The dialog has already read its file when the callback runs, so removing the folder now
        // makes the write fail and not the read.
        std::filesystem::remove_all(path.parent_path());
        click(d, kAirTempSave);
        // Kept in a variable outside the callback: if the dialog never opened, it stays false and
        // the check after runCommand fails.
        stayedOpen = d.isVisible();
        std::string failed;
        shell::LoadCoreMessage(kWeatherNotWritten, failed);
        EXPECT_TRUE(shownContains(failed));
        // Save As where it cannot write: open, no message.
        boxes.clear();
        app->answers = {path.parent_path() / "ALSO.WTH"};
        click(d, ui::kIdOk);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(boxes.shown().empty());
        // The failed saves left the dialog open, and runCommand returns only once it is closed.
        click(d, ui::kIdCancel);
    });
    ASSERT_TRUE(app->frame()->runCommand(kUserWeather));
    EXPECT_TRUE(stayedOpen);
}

TEST_F(WeatherWindows, LibraryWeatherEditsAStationAndSaveAsMakesAUserFile) {
    int32_t expectedStation = 0;
    DialogDriver driver;
    driver.whenOpens(kSelectCityTemplate, [&](ui::Dialog& d) {
        saveScreenshot(&d, "lumiva-326-en");
        auto* regions = d.controlAs<QComboBox>(kRegionCombo);
        auto* cities = d.controlAs<QComboBox>(kCityCombo);
        ASSERT_EQ(regions->count(), DIRWTH.NUMREG);
        ASSERT_GE(regions->count(), 2);
        // Combo entries count from 0 and the core's tables from 1, so entry 1 is region 2.
        EXPECT_EQ(regions->itemText(1).toStdString(), fieldText(DIRWTHC.REGNAM(2).view()));
        // Choosing a region refills the city list, so the city has to be chosen afterwards.
        regions->setCurrentIndex(1);
        ASSERT_GE(cities->count(), 2);
        cities->setCurrentIndex(1);
        // Region 2, city 2, as the core counts them, gives the station's number in the core's
        // tables. It is kept outside the callback because the second dialog and the checks after
        // the command need it too.
        expectedStation = locationAt({2, 2});
        EXPECT_EQ(DIRWTH.LOCREG(expectedStation), 2);
        EXPECT_EQ(cities->itemText(1).toStdString(), fieldText(DIRWTHC.CTYNAM(expectedStation).view()));
        click(d, ui::kIdOk);
    });
    const auto saved = user("edited.txt");
    driver.whenOpens(kAirTempTemplate, [&](ui::Dialog& d) {
        EXPECT_FALSE(d.control(kAirTempSave)->isEnabled()) << "a library station is not saved in place";
        EXPECT_EQ(text(d, kAirTempCity).toStdString(), fieldText(DIRWTHC.CTYNAM(expectedStation).view()));
        EXPECT_EQ(text(d, kAirTempUnitsLabel1), "Deg C");
        d.setControlText(kAirTempJanuary, QStringLiteral("-31.5"));
        // Save As to another kind of program file: the message and the
        // path, still open.
        app->answers = {user("house.hdf"), saved};
        click(d, ui::kIdOk);
        const std::string path = " " + user("house.hdf").string();
        EXPECT_FALSE(boxes.shown().empty());
        // EXPECT does not stop the callback, so the list is tested again before back() is called
        // on it.
        if (!boxes.shown().empty()) {
            EXPECT_TRUE(boxes.shown().back().text.ends_with(path)) << boxes.shown().back().text;
        }
        EXPECT_TRUE(d.isVisible());
        click(d, ui::kIdOk);
    });
    ASSERT_TRUE(app->frame()->runCommand(kLibraryWeather));
    // Although the edited copy went to a user file, the chosen station and the library flag are
    // kept, while the core's weather path names the new file.
    EXPECT_EQ(app->values().LibraryStationNumber, expectedStation);
    EXPECT_EQ(app->values().LibraryWeatherFlag, 1);
    int32_t status = 1;
    const WthrecRecord written = readWeatherFile(saved, status);
    ASSERT_EQ(status, 0) << "a \".txt\" name is written as a weather file";
    EXPECT_FLOAT_EQ(written.TMPMON(1), -31.5F);
    EXPECT_EQ(fieldText(FILNAM.WTHPTH.view()), saved.string());
    EXPECT_EQ(app->values().WeatherFolder, saved.parent_path());
    // The refused name must not have been written at all.
    EXPECT_FALSE(std::filesystem::exists(user("house.hdf")));
}

// A user weather file opened as a document (dropped on the main window, or
// named on the command line) has no window and says nothing: it makes its
// folder the weather folder, over the one Lumiva.INI kept, which User
// Weather's prompt then starts in and exit writes back.
TEST_F(WeatherWindows, OpeningAUserWeatherFileKeepsItsFolderAndOpensNoWindow) {
    const auto path = imperialStation("OPEN.WTH");
    // Start from a different folder, so that the change made by opening the file can be seen.
    app->values().WeatherFolder = folder.path();
    const qsizetype windows = app->frame()->mdiArea()->subWindowList().size();
    EXPECT_NE(app->openDocumentFile(path), nullptr);
    EXPECT_EQ(app->values().WeatherFolder, path.parent_path());
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text;
    EXPECT_EQ(app->frame()->mdiArea()->subWindowList().size(), windows) << "no window";

    finish();
    // The second run starts with another weather folder in its INI file, so the folder of the file
    // on the command line has to win over a stored one.
    folder.write("Lumiva.INI", "[General]\r\nORV_DIR_WTH=" + (folder / "Dat").string() + "\r\n");
    boxes.clear();
    ASSERT_TRUE(start({QString::fromStdString(path.string())}));
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text;
    EXPECT_TRUE(app->frame()->isVisible());
    EXPECT_TRUE(app->frame()->mdiArea()->subWindowList().empty());
    EXPECT_EQ(app->values().WeatherFolder, path.parent_path());
    QString promptFolder;
    // askWeatherFile blocks in a modal prompt. The zero timer set beforehand fires inside the
    // prompt's own event loop, notes the folder shown there and rejects the prompt so that the
    // call returns.
    QTimer::singleShot(0, [&promptFolder] {
        if (auto* prompt = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            promptFolder = prompt->directory().absolutePath();
            prompt->reject();
        }
    });
    // The class-qualified call goes past any override in the test application, so the real prompt
    // opens instead of a queued answer being used.
    app->COVTWINApp::askWeatherFile();  // User Weather's own prompt
    EXPECT_EQ(promptFolder.toStdString(), path.parent_path().string());
    // The INI file is written on exit, so the run has to end before its text is checked.
    finish();
    EXPECT_NE(ini().find("ORV_DIR_WTH=" + path.parent_path().string() + "\r\n"), std::string::npos) << ini();
}

// Adds a library window and mouse helpers to the weather fixture. In these tests zone row 0 holds
// the unassigned locations and row 1 is the record's zone, NORTH.
class ZoneAssignment : public WeatherWindows {
protected:
    // A new library whose one record is in zone NORTH; Assign Weather runs
    // `act` in its dialog.
    CLIBDoc* library() {
        CLIBDoc* doc = newStructureLibraryWindow();
        EXPECT_NE(doc, nullptr);
        if (doc == nullptr) return nullptr;
        doc->library().Records[0].ZoneKey = "NORTH";
        // The record was changed behind the form's back. Loading it again brings the form into
        // step, so that the commit made when Assign Weather runs leaves NORTH in the record.
        dynamic_cast<CLIBView*>(doc->views().front())->libraryForm().LoadRecord();
        return doc;
    }
    // Rows are places in the list as it stands, not indexes into the library; they shift once
    // locations have left the list. At least one row is needed, because the drag starts on the
    // first.
    static void dragRows(CAssignWthDlg& d, std::initializer_list<int> rows, int zone) {
        auto* locations = d.locations();
        auto* zones = d.zones();
        locations->clearSelection();
        for (int row : rows) locations->item(row)->setSelected(true);
        QWidget* from = locations->viewport();
        const QPoint start = locations->visualItemRect(locations->item(*rows.begin())).center();
        QTest::mousePress(from, Qt::LeftButton, {}, start);
        // A short first move takes the pointer beyond Qt's usual drag distance, so the press turns
        // into a drag before the pointer goes to the zone.
        QTest::mouseMove(from, start + QPoint(20, 0));
        // During a drag the widget that got the press goes on receiving the mouse events, so the
        // zone's centre is mapped through global coordinates into the location list's viewport.
        const QPoint drop =
            from->mapFromGlobal(zones->viewport()->mapToGlobal(zones->visualItemRect(zones->item(zone)).center()));
        QTest::mouseMove(from, drop);
        QTest::mouseRelease(from, Qt::LeftButton, {}, drop);
    }
    // A double click on a zone fills the location list with that zone's locations.
    static void listZone(CAssignWthDlg& d, int zone) {
        QTest::mouseDClick(d.zones()->viewport(), Qt::LeftButton, {}, d.zones()->visualItemRect(d.zones()->item(zone)).center());
    }
};

TEST_F(ZoneAssignment, DraggedLocationsTakeTheZoneAndCancelPutsEveryZoneBack) {
    CLIBDoc* doc = library();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->CommitWorkingRecord(), 1);
    // Both the library's flag and the document's are cleared after the commit, so a modified
    // document after Cancel could come only from the dialog.
    doc->library().Modified = false;
    doc->setModified(false);
    // A copy of the locations, used for the index checks below and to prove that Cancel restored
    // them.
    const std::vector<structlib::CLibLocation> before = doc->library().Locations;
    ASSERT_GE(before.size(), 4u);
    DialogDriver driver;
    driver.whenOpens(kAssignWeatherTemplate, [&](ui::Dialog& dialog) {
        auto& d = dynamic_cast<CAssignWthDlg&>(dialog);
        ASSERT_TRUE(activate(&d));
        saveScreenshot(&d, "lumiva-313-en");
        ASSERT_EQ(d.zones()->count(), 2);
        EXPECT_EQ(d.zones()->item(1)->text(), "NORTH");
        // The zone's picture is 0 while it has no locations; it must be 1 once two have been
        // dropped on it.
        EXPECT_EQ(shell::CDragListCtrl2::imageOf(d.zones()->item(1)), 0);
        EXPECT_EQ(d.listedCount(), int(before.size()));
        EXPECT_EQ(d.locations()->item(1)->text().toStdString(), before[1].City);
        EXPECT_EQ(d.locations()->item(1)->data(shell::kLocationRole).toInt(), before[1].Index);
        EXPECT_EQ(d.locations()->item(1)->data(kZoneKeyRole).toString(), "TO BE ASSIGNED");
        const int width = d.locations()->maximumViewportSize().width();
        EXPECT_GT(width, 400);
        // City 4/12 of the width, the region at least 3/12 (or its widest
        // name), the zone the rest.
        QHeaderView* heads = d.locationHeads();
        // Integer arithmetic, multiplied first: a width of 500 gives the city 166 and the region
        // at least 125, which leaves the zone at most 209. The three must add up to the width
        // exactly.
        EXPECT_EQ(heads->sectionSize(0), width * 4 / 12);
        EXPECT_GE(heads->sectionSize(1), width * 3 / 12);
        EXPECT_EQ(heads->sectionSize(0) + heads->sectionSize(1) + heads->sectionSize(2), width);
        EXPECT_EQ(d.locationHeads()->model()->headerData(0, Qt::Horizontal).toString(), "CITY");
        dragRows(d, {0, 2}, 1);
        EXPECT_EQ(doc->library().Locations[0].ZoneKey, "NORTH");
        EXPECT_EQ(doc->library().Locations[2].ZoneKey, "NORTH");
        EXPECT_EQ(d.listedCount(), int(before.size())) << "counted when the list was filled";
        EXPECT_EQ(d.locations()->count(), int(before.size()) - 2);
        EXPECT_EQ(shell::CDragListCtrl2::imageOf(d.zones()->item(1)), 1);
        // The zone's locations listed, one moved back while it is listed.
        listZone(d, 1);
        ASSERT_EQ(d.listedCount(), 2);
        // NORTH now lists the former locations 0 and 2 in that order, so its row 1 is before[2].
        EXPECT_EQ(d.locations()->item(1)->text().toStdString(), before[2].City);
        dragRows(d, {0}, 0);
        EXPECT_EQ(doc->library().Locations[0].ZoneKey, "TO BE ASSIGNED");
        listZone(d, 0);
        // Location 0 has returned and location 2 is still in NORTH, so the unassigned list is one
        // short of the full count.
        EXPECT_EQ(d.listedCount(), int(before.size()) - 1);
        click(d, ui::kIdCancel);
    });
    const int beepsBefore = beeps;
    ASSERT_TRUE(app->frame()->runCommand(kAssignWeather));
    EXPECT_EQ(beeps, beepsBefore);
    EXPECT_EQ(doc->library().Locations, before);
    EXPECT_FALSE(doc->isModified()) << "Cancel changes nothing";
    EXPECT_EQ(doc->library().Records[0].ZoneKey, "NORTH") << "the record was committed first";

    // The same drag ended with OK: the assignment stays, and both the record and the document are
    // marked as changed.
    driver.whenOpens(kAssignWeatherTemplate, [&](ui::Dialog& dialog) {
        auto& d = dynamic_cast<CAssignWthDlg&>(dialog);
        ASSERT_TRUE(activate(&d));
        dragRows(d, {1}, 1);
        click(d, ui::kIdOk);
    });
    ASSERT_TRUE(app->frame()->runCommand(kAssignWeather));
    EXPECT_EQ(doc->library().Locations[1].ZoneKey, "NORTH");
    EXPECT_EQ(doc->library().RecordChanged, 1);
    EXPECT_TRUE(doc->isModified());
    // Closing a changed document asks whether to save it. The answer No has to be scripted before
    // closeDocument, which shows that question.
    boxes.script({platform::kButtonNo});
    doc->docTemplate()->closeDocument(doc);
}

// A new library in French: titled, its record's zone and the zone of the
// unassigned locations named in French; a location dragged back to that
// zone is kept under the library's own key, which any language reads.
TEST_F(ZoneAssignment, ANewLibraryInFrenchSpeaksFrench) {
    // Switched before the library is made, because its title and its first record's zone are named
    // at creation.
    app->frame()->SwitchToFrench();
    CLIBDoc* doc = newStructureLibraryWindow();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->title(), QString::fromUtf8("NouvelleBibliothèque1"));
    // The library keeps its text in code page 1252, so the expected name is converted to those
    // bytes before it is compared.
    EXPECT_EQ(doc->library().Records[0].ZoneKey, platform::utf8ToCp1252("NOUVEL EMPLACEMENT").bytes);
    doc->library().Records[0].ZoneKey = "NORTH";
    dynamic_cast<CLIBView*>(doc->views().front())->libraryForm().LoadRecord();
    DialogDriver driver;
    // The French dialog has its own template number; registering the callback under it also checks
    // that the French one is opened.
    driver.whenOpens(20029, [&](ui::Dialog& dialog) {
        auto& d = dynamic_cast<CAssignWthDlg&>(dialog);
        ASSERT_TRUE(activate(&d));
        saveScreenshot(&d, "lumiva-313-fr");
        ASSERT_EQ(d.zones()->count(), 2);
        EXPECT_EQ(d.zones()->item(0)->text(), QString::fromUtf8("À ATTRIBUER"));
        EXPECT_EQ(d.locations()->item(1)->data(kZoneKeyRole).toString(), QString::fromUtf8("À ATTRIBUER"));
        dragRows(d, {0}, 1);
        EXPECT_EQ(doc->library().Locations[0].ZoneKey, "NORTH");
        // The moved location is now the one entry of NORTH, so row 0 of that list is the location
        // to drag back.
        listZone(d, 1);
        dragRows(d, {0}, 0);
        // The list displays the French name, but what is stored is the constant key, not the
        // displayed text.
        EXPECT_EQ(doc->library().Locations[0].ZoneKey, structlib::kUnassignedZone);
        click(d, ui::kIdCancel);
    });
    ASSERT_TRUE(app->frame()->runCommand(kAssignWeather));
    boxes.script({platform::kButtonNo});
    doc->docTemplate()->closeDocument(doc);
}

// As a user does it, with the X server's pointer: two drags in a row each
// assign their locations, and the dialog still answers a click on OK.
TEST_F(ZoneAssignment, RealPointerDragsAssignAndTheDialogStillAnswersTheMouse) {
    // Without a usable pointer the test is skipped with the reason given, rather than failed.
    if (const QString why = RealPointer::unavailable(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    CLIBDoc* doc = library();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->CommitWorkingRecord(), 1);
    const std::vector<structlib::CLibLocation> before = doc->library().Locations;
    ASSERT_GE(before.size(), 4u);
    DialogDriver driver;
    driver.whenOpens(kAssignWeatherTemplate, [&](ui::Dialog& dialog) {
        auto& d = dynamic_cast<CAssignWthDlg&>(dialog);
        ASSERT_TRUE(activate(&d));
        RealPointer pointer;
        auto* locations = d.locations();
        auto* zones = d.zones();
        const auto dragSelected = [&](int row) {
            EXPECT_TRUE(pointer.drag(locations->viewport(), locations->visualItemRect(locations->item(row)).center(),
                                     zones->viewport(), zones->visualItemRect(zones->item(1)).center()));
        };
        for (int row : {0, 2}) locations->item(row)->setSelected(true);
        dragSelected(0);
        EXPECT_EQ(doc->library().Locations[0].ZoneKey, "NORTH");
        EXPECT_EQ(doc->library().Locations[2].ZoneKey, "NORTH");
        EXPECT_EQ(d.locations()->count(), int(before.size()) - 2);
        // A grab left behind would keep sending mouse events to the list, and the later click on
        // OK would not reach its button.
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "the drop ends the grab";
        locations->clearSelection();
        // Locations 0 and 2 have left the list, so the former location 1 has moved up to row 0.
        locations->item(0)->setSelected(true);
        dragSelected(0);  // was before[1]
        EXPECT_EQ(doc->library().Locations[1].ZoneKey, "NORTH");
        EXPECT_TRUE(pointer.click(d.control(ui::kIdOk)));
        // If the real click had no effect, the failure is recorded and the dialog is cancelled
        // from code, so that the test ends instead of waiting in the open dialog.
        if (d.isVisible()) {
            ADD_FAILURE() << "OK did not answer the pointer";
            click(d, ui::kIdCancel);
        }
    });
    ASSERT_TRUE(app->frame()->runCommand(kAssignWeather));
    for (int k : {0, 1, 2}) EXPECT_EQ(doc->library().Locations[k].ZoneKey, "NORTH") << k;
    EXPECT_TRUE(doc->isModified()) << "OK kept the assignments";
    boxes.script({platform::kButtonNo});
    doc->docTemplate()->closeDocument(doc);
}

TEST_F(WeatherWindows, InFrenchTheDialogsUseTheirFrenchTemplatesAndNames) {
    app->frame()->SwitchToFrench();
    DialogDriver driver;
    driver.whenOpens(20060, [&](ui::Dialog& d) {
        saveScreenshot(&d, "lumiva-326-fr");
        EXPECT_EQ(d.controlAs<QComboBox>(kRegionCombo)->itemText(0).toStdString(), fieldText(DIRWTHC.REGNMF(1).view()));
        // Nothing has been chosen yet, so the lists show region 1 and its first city. OK then
        // passes that same station to the air temperature dialog, which must show its French name.
        EXPECT_EQ(d.controlAs<QComboBox>(kCityCombo)->itemText(0).toStdString(),
                  fieldText(DIRWTHC.CTYNMF(locationAt({1, 1})).view()));
        click(d, ui::kIdOk);
    });
    driver.whenOpens(20059, [&](ui::Dialog& d) {
        saveScreenshot(&d, "lumiva-325-fr");
        EXPECT_EQ(text(d, kAirTempCity).toStdString(), fieldText(DIRWTHC.CTYNMF(locationAt({1, 1})).view()));
        EXPECT_EQ(d.controlAs<QComboBox>(kAirTempUnits)->count(), 2);
        click(d, ui::kIdCancel);
    });
    ASSERT_TRUE(app->frame()->runCommand(kLibraryWeather));
    EXPECT_EQ(driver.opened(), (std::vector<int32_t>{20060, 20059}));

    CLIBDoc* doc = newStructureLibraryWindow();
    ASSERT_NE(doc, nullptr);
    driver.whenOpens(20029, [&](ui::Dialog& dialog) {
        auto& d = dynamic_cast<CAssignWthDlg&>(dialog);
        saveScreenshot(&d, "lumiva-313-fr");
        EXPECT_EQ(d.locationHeads()->model()->headerData(0, Qt::Horizontal).toString(), "VILLE");
        EXPECT_EQ(d.locationHeads()->model()->headerData(2, Qt::Horizontal).toString(), QString::fromUtf8("Catégorie/Zone"));
        // The first location is the first station of region 1, named as French speakers know it.
        ASSERT_NE(fieldText(DIRWTHC.REGNMF(1).view()), fieldText(DIRWTHC.REGNAM(1).view()));
        EXPECT_EQ(d.locations()->item(0)->data(kRegionRole).toString().toStdString(),
                  fieldText(DIRWTHC.REGNMF(1).view()));
        // Every French region name fits its column, which takes the room from the zone's.
        const int regionColumn = d.locationHeads()->sectionSize(1);
        for (int row = 0; row < d.locations()->count(); ++row) {
            const QString region = d.locations()->item(row)->data(kRegionRole).toString();
            const int room = regionColumn - 6;  // the cell's margins
            // elidedText returns the text unchanged when it fits and shortens it otherwise, so
            // equality proves that the name is shown in full. A column of 130 leaves 124 for the
            // text.
            EXPECT_EQ(d.locations()->fontMetrics().elidedText(region, Qt::ElideRight, room).toStdString(),
                      region.toStdString());
        }
        const int width = d.locations()->maximumViewportSize().width();
        EXPECT_GT(regionColumn, width * 3 / 12) << "Colombie-Britannique is wider than the region's share";
        EXPECT_GE(d.locationHeads()->sectionSize(2), width * 3 / 12);
        click(d, ui::kIdCancel);
    });
    ASSERT_TRUE(app->frame()->runCommand(kAssignWeather));
    driver.whenOpens(20082, [&](ui::Dialog& d) {
        saveScreenshot(&d, "lumiva-20080-fr");
        click(d, ui::kIdCancel);
    });
    dynamic_cast<CLIBView*>(doc->views().front())->libraryForm().controlAs<QAbstractButton>(kSlabOnGradeButton)->click();
    // opened() goes on collecting across commands, so the slab dialog is the last entry and not
    // the sole one.
    EXPECT_EQ(driver.opened().back(), 20082);
    boxes.script({platform::kButtonNo});
    doc->docTemplate()->closeDocument(doc);
}

}  // namespace
}  // namespace ovt::testing

namespace ovt::testing {
namespace {

// Through the menus, in each language: Library Weather saves a city with
// January changed as a .wth file, and User Weather opens it with the change.
class WeatherEndToEnd : public WeatherWindows, public ::testing::WithParamInterface<bool> {};

// Two commands in a row, tied together by the saved file alone: what Library Weather writes is
// what User Weather must show.
TEST_P(WeatherEndToEnd, ALibraryCityEditedAndSavedOpensAsUserWeather) {
    const bool french = GetParam();
    if (french) app->frame()->SwitchToFrench();
    const int32_t airTemp = french ? 20059 : kAirTempTemplate;
    const auto saved = user(french ? "ville.wth" : "city.wth");
    DialogDriver driver;
    driver.whenOpens(french ? 20060 : kSelectCityTemplate, [](ui::Dialog& d) {
        d.controlAs<QComboBox>(kRegionCombo)->setCurrentIndex(0);
        click(d, ui::kIdOk);
    });
    driver.whenOpens(airTemp, [&](ui::Dialog& d) {
        d.setControlText(kAirTempJanuary, QStringLiteral("-27.5"));
        // OK works as Save As here and asks for a file name, so the answer is queued just before
        // the click.
        app->answers = {saved};
        click(d, ui::kIdOk);
    });
    ASSERT_TRUE(app->frame()->runCommand(kLibraryWeather));
    // The language picks the name table, which is then indexed with the first station of region 1.
    // The name shown in that language is the one that must have reached the file.
    const std::string city = fieldText((french ? DIRWTHC.CTYNMF : DIRWTHC.CTYNAM)(locationAt({1, 1})).view());
    // The second command opens the same template, so a new callback is registered after the first
    // command has finished. This one reads the values instead of changing them.
    driver.whenOpens(airTemp, [&](ui::Dialog& d) {
        EXPECT_EQ(text(d, kAirTempJanuary), "-27.5");
        EXPECT_EQ(text(d, kAirTempCity).toStdString(), city);
        EXPECT_TRUE(d.control(kAirTempSave)->isEnabled());
        click(d, ui::kIdCancel);
    });
    app->answers = {saved};
    ASSERT_TRUE(app->frame()->runCommand(kUserWeather));
    // The air temperature template appears twice, once for each command, and the city choice once,
    // since User Weather goes straight from the file to the temperatures.
    EXPECT_EQ(driver.opened(), (std::vector<int32_t>{french ? 20060 : kSelectCityTemplate, airTemp, airTemp}));
    EXPECT_TRUE(boxes.shown().empty());
}

// Bool() runs the test with false for English and with true for French.
INSTANTIATE_TEST_SUITE_P(BothLanguages, WeatherEndToEnd, ::testing::Bool());

}  // namespace
}  // namespace ovt::testing
