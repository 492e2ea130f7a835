// A default library made through the menus with the sample house open: New
// Default Library, its record edited, the house's location assigned to the
// record's zone, saved as a .SLB and selected as the default library; the
// tree shows it, a restart keeps it, the house takes the edited record as
// its defaults, and the house is calculated, saved and reopened.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <vector>

#include "active_window.h"
#include "app/lumiva/app_commands.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/library_document.h"
#include "app/lumiva/library_editor/library_form.h"
#include "app/lumiva/library_editor/library_window_commands.h"
#include "app/lumiva/project_tree.h"
#include "app/lumiva/result_dialogs.h"
#include "app/lumiva/weather/assign_weather_dlg.h"
#include "core/include/ovtcore.h"
#include "lumiva/host_costs.h"
#include "lumiva/lumiva_fixture.h"
#include "platform/ui/testing/dialog_driver.h"
#include "platform/whole_file.h"

namespace ovt::testing {
namespace {

using namespace lumiva;

constexpr int kNewDefaultLibrary = 32836;
constexpr int kFileSave = 57603, kFileSaveAs = 57604;
constexpr int kZoneEdit = 1002, kYearEdit = 1001;
constexpr int kLibraryFlatRoof = 1010, kLibraryFlatInsulation = 1581, kLibraryFlatRsi = 1568;
constexpr int kLibraryFlatCode = 1006, kLibraryMainWallCode = 1020, kLibraryMainWallRsi = 1571;
constexpr int kLibraryAirTightness = 1575;

// The tests drive the program as a user does: commands go through the frame, `app->answers` holds
// the path the next file question gets, and `boxes` scripts and records the message boxes. Both
// must be set before the command that asks. Results are then read from the open documents, from
// the core's records and from the saved files.
class LibraryEndToEnd : public LumivaFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        // Boxes shown while starting are dropped, so the later checks see just those the test
        // itself causes.
        boxes.clear();
    }
    std::filesystem::path sample() const { return folder / "USER" / "SAMPLE.HDF"; }

    // Needs a library document whose first view is the `CLIBView`; the cast is not checked.
    static CLIBForm& form(CLIBDoc& doc) { return dynamic_cast<CLIBView*>(doc.views().front())->libraryForm(); }
    // Gives the first open library, or null when there is none. The tests use the null to prove
    // that a library window has closed.
    CLIBDoc* libraryWindow() const {
        for (ui::Document* d : app->documents())
            if (auto* l = dynamic_cast<CLIBDoc*>(d)) return l;
        return nullptr;
    }
    // The house's location as the weather directory names it, in English.
    static std::string houseCity() {
        std::string city;
        // A failed lookup gives an empty name, which the test refuses before it uses the city. The
        // name is trimmed because it is later compared with list texts.
        if (!GetWeatherLocationName(QEM001.QemOpt(1), QEM001.QemOpt(26), city, 0)) return {};
        return QString::fromStdString(city).trimmed().toStdString();
    }
    // The house's tree line that names the default library.
    static QString treeLibraryLine(COVTWINDoc& house) {
        // A house has several views, so the tree is searched for by type. Without one the empty
        // text fails the caller's comparison.
        for (ui::View* v : house.views())
            if (auto* tree = dynamic_cast<COvtTreV*>(v)) return tree->item(TreeNode::DefaultLibraryNode)->text(0);
        return {};
    }
    // Calculates the active house and gives the result dialog's total.
    QString calculate() {
        DialogDriver driver;
        QString total;
        // The handler is registered before the command, because the dialog opens and must be
        // answered while `runCommand` is still running. The total is read before OK closes the
        // dialog.
        driver.whenOpens(kResultTemplate, [&total](ui::Dialog& d) {
            total = d.controlText(1605);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        EXPECT_TRUE(app->frame()->runCommand(kCalculationsKey));
        // Had no dialog opened, the total would just be empty; the count tells that case apart.
        EXPECT_EQ(driver.opened().size(), 1u);
        return total;
    }
};

TEST_F(LibraryEndToEnd, ANewLibraryMadeThroughTheMenusGivesTheSampleHouseItsRecord) {
    app->answers = {sample()};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    ASSERT_EQ(houseDocuments().size(), 1u);
    // City and year are read from the core's record once the house is open. They are kept as
    // copies, because both are needed again after the restart.
    const std::string city = houseCity();
    ASSERT_FALSE(city.empty());
    const int32_t houseYear = QEM001.QemOpt(2);

    // Library, New Default Library: the record edited on its form.
    ASSERT_TRUE(app->frame()->runCommand(kNewDefaultLibrary));
    CLIBDoc* doc = libraryWindow();
    ASSERT_NE(doc, nullptr);
    CLIBForm& f = form(*doc);
    f.setControlText(kZoneEdit, "EASTWOLD");
    f.setControlText(kYearEdit, "2011");
    f.controlAs<QComboBox>(kLibraryFlatRoof)->setCurrentIndex(1);
    auto* insulation = f.controlAs<QComboBox>(kLibraryFlatInsulation);
    // Index 3 needs at least four items; Qt would otherwise leave the combo with no selection.
    ASSERT_GT(insulation->count(), 3);
    insulation->setCurrentIndex(3);
    EXPECT_FALSE(f.control(kLibraryFlatRsi)->isEnabled()) << "a listed insulation's RSI is the core's, not typed";
    // `toFloat` gives 0 for text that is no number, so the check against 0.5 also catches an empty
    // or unreadable field.
    const float shownRsi = f.controlText(kLibraryFlatRsi).toFloat();
    EXPECT_GT(shownRsi, 0.5f) << f.controlText(kLibraryFlatRsi).toStdString();
    // The form's values reach the library's record with this commit; 1 means they were accepted, 0
    // that they were refused.
    ASSERT_EQ(doc->CommitWorkingRecord(), 1);
    // A copy, not a reference: it is compared with the core's values long after the document has
    // closed and the program has restarted.
    const structlib::CLibRecord edited = doc->library().Records[0];
    EXPECT_EQ(edited.ZoneKey, "EASTWOLD");
    EXPECT_EQ(edited.YearLimit, 2011);
    EXPECT_EQ(edited.FlatCeilingInsulation, 3);
    // The form shows two decimals, so the shown value may be off by up to 0.005. A stored 3.456,
    // for example, would show as 3.46.
    EXPECT_NEAR(edited.FlatCeilingRsi, shownRsi, 0.006f);

    // Assign Weather: the house's location dragged onto the zone.
    DialogDriver driver;
    driver.whenOpens(kAssignWeatherTemplate, [&](ui::Dialog& dialog) {
        auto& d = dynamic_cast<CAssignWthDlg&>(dialog);
        ASSERT_TRUE(activate(&d));
        QListWidget* locations = d.locations();
        QListWidget* zones = d.zones();
        QListWidgetItem* house = nullptr;
        // Stops at the first location whose name matches the house's city, whatever its case.
        for (int row = 0; row < locations->count() && house == nullptr; ++row)
            if (locations->item(row)->text().compare(QString::fromStdString(city), Qt::CaseInsensitive) == 0)
                house = locations->item(row);
        ASSERT_NE(house, nullptr) << city;
        QListWidgetItem* zone = nullptr;
        for (int row = 0; row < zones->count(); ++row)
            if (zones->item(row)->text() == "EASTWOLD") zone = zones->item(row);
        ASSERT_NE(zone, nullptr);
        // Just the house's location may be selected, or the drag would carry others along and the
        // count of assigned locations below would not be 1. The list is scrolled first, so that
        // the item's rectangle lies inside the viewport when it is pressed.
        locations->clearSelection();
        locations->scrollToItem(house);
        house->setSelected(true);
        QWidget* from = locations->viewport();
        const QPoint start = locations->visualItemRect(house).center();
        QTest::mousePress(from, Qt::LeftButton, {}, start);
        // The first move of 20 pixels exceeds Qt's default drag distance of 10, so that it counts
        // as a drag and not as a click.
        QTest::mouseMove(from, start + QPoint(20, 0));
        // The move and the release go to the list where the press was made. The centre of the
        // zone's item is therefore mapped to the screen and back into that list's coordinates,
        // where it may lie outside the list.
        const QPoint drop = from->mapFromGlobal(zones->viewport()->mapToGlobal(zones->visualItemRect(zone).center()));
        QTest::mouseMove(from, drop);
        QTest::mouseRelease(from, Qt::LeftButton, {}, drop);
        d.controlAs<QAbstractButton>(ui::kIdOk)->click();
    });
    ASSERT_TRUE(app->frame()->runCommand(kAssignWeather));
    ASSERT_EQ(driver.opened().size(), 1u);
    // Counts the locations that carry the new zone and checks that each is the house's city; more
    // than one would mean the drag took others too.
    int assigned = 0;
    for (const structlib::CLibLocation& l : doc->library().Locations) {
        if (l.ZoneKey != "EASTWOLD") continue;
        ++assigned;
        EXPECT_EQ(QString::fromStdString(l.City).trimmed().compare(QString::fromStdString(city), Qt::CaseInsensitive), 0);
    }
    EXPECT_EQ(assigned, 1) << "only the dragged location";

    // Save As a .SLB, then the window closes without a question.
    const std::filesystem::path mine = folder / "USER" / "EASTWOLD.SLB";
    app->answers = {mine};
    ASSERT_TRUE(app->frame()->runCommand(kFileSaveAs));
    ASSERT_TRUE(std::filesystem::is_regular_file(mine));
    EXPECT_EQ(doc->library().RecordChanged, 0) << "saved: the close asks nothing";
    boxes.clear();
    // `doc` is not used after this. `libraryWindow()` searches the open documents afresh and must
    // find none.
    doc->docTemplate()->closeDocument(doc);
    // GoogleTest evaluates the streamed text only when the check fails, so `front()` is not called
    // on an empty list.
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text;
    ASSERT_EQ(libraryWindow(), nullptr);

    // Select Default Library of it: the house's tree names it.
    boxes.script({platform::kButtonYes});
    app->answers = {mine};
    ASSERT_TRUE(app->frame()->runCommand(kSelectDefaultLibrary));
    EXPECT_EQ(app->values().StructureLibraryPath, mine);
    COVTWINDoc* house = houseDocuments().front();
    EXPECT_EQ(treeLibraryLine(*house), QString::fromStdString("Default Library : " + mine.string()));

    // The house's defaults are the edited record.
    boxes.clear();
    // The title is blanked first, so that the name found after the load comes from this load and
    // not from an earlier one.
    LIBREC2.LibTtl.blank();
    // The house's city leads to the zone EASTWOLD through the location assigned above, and the
    // zone and the year lead to the edited record.
    ASSERT_TRUE(house->LoadLibraryRecord(city, houseYear));
    EXPECT_TRUE(boxes.shown().empty()) << "the location is known: " << boxes.shown().front().text;
    EXPECT_EQ(app->values().AppliedRecordKey, "EASTWOLD");
    EXPECT_EQ(app->values().AppliedRecordYear, 2011);
    EXPECT_EQ(QString::fromStdString(std::string(LIBREC2.LibTtl.view())).trimmed(), "EASTWOLD");
    EXPECT_EQ(LIBREC1.LibOpt(1), 2011);
    // The record counts its choices from 0 and the core from 1, so insulation 3 becomes 4.
    EXPECT_EQ(LIBREC1.LibOpt(4), 4) << "the ceiling's insulation item";
    EXPECT_FLOAT_EQ(LIBREC1.LibRel(4), edited.FlatCeilingRsi);

    // Calculated and saved.
    const QString total = calculate();
    EXPECT_FALSE(total.isEmpty());
    ASSERT_TRUE(app->frame()->runCommand(kFileSave));
    EXPECT_FALSE(house->isModified());

    // A restart keeps the default library; the reopened house shows it and
    // calculates to the same total.
    finish();
    ASSERT_TRUE(start());
    EXPECT_EQ(app->values().StructureLibraryPath, mine);
    app->answers = {sample()};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    ASSERT_EQ(houseDocuments().size(), 1u);
    // The earlier pointer belonged to the session that `finish` ended, so the house is looked up
    // again.
    house = houseDocuments().front();
    EXPECT_EQ(treeLibraryLine(*house), QString::fromStdString("Default Library : " + mine.string()));
    EXPECT_EQ(houseCity(), city);
    ASSERT_TRUE(house->LoadLibraryRecord(city, houseYear));
    EXPECT_EQ(app->values().AppliedRecordKey, "EASTWOLD");
    EXPECT_FLOAT_EQ(LIBREC1.LibRel(4), edited.FlatCeilingRsi);
    // The totals are compared as shown text, so they must agree to the last displayed digit.
    EXPECT_EQ(calculate(), total);
}

// New Default Library saved with Ctrl+S as it opens: the file holds what the
// window shows (the listed ceiling's and main wall's codes and resistances
// the rules derived, the air tightness chosen), the window shows the same
// when the file is opened again, and the plain host builds a house of it.
TEST_F(LibraryEndToEnd, ANewLibrarySavedAsItOpensHoldsWhatItsWindowShowsAndMakesAHouse) {
    ASSERT_TRUE(app->frame()->runCommand(kNewDefaultLibrary));
    CLIBDoc* doc = libraryWindow();
    ASSERT_NE(doc, nullptr);
    // The order matters: `shown[k]` belongs to `controls[k]`, and the checks below use 0 and 1 for
    // the ceiling's code and RSI, 2 and 3 for the main wall's.
    const int controls[] = {kLibraryFlatCode, kLibraryFlatRsi, kLibraryMainWallCode, kLibraryMainWallRsi};
    std::vector<QString> shown;
    for (int id : controls) shown.push_back(form(*doc).controlText(id));
    EXPECT_EQ(shown[0], "2401J01000");
    const QComboBox* airTightness = form(*doc).controlAs<QComboBox>(kLibraryAirTightness);
    // Text and index are copied now, because the combo goes away with the window before they are
    // compared.
    const QString tightness = airTightness->currentText();
    const int tightnessIndex = airTightness->currentIndex();
    EXPECT_TRUE(tightness.startsWith("Energy tight")) << tightness.toStdString();

    const std::filesystem::path mine = folder / "USER" / "NEWDEFAULTS.SLB";
    // A file left by an earlier run would make the check after the save meaningless. Removing a
    // file that does not exist is no error.
    std::filesystem::remove(mine);
    app->answers = {mine};
    // The new library has no file yet, so plain Save asks for one and takes the path from
    // `app->answers`.
    ASSERT_TRUE(app->frame()->runCommand(kFileSave));
    ASSERT_TRUE(std::filesystem::is_regular_file(mine));
    doc->docTemplate()->closeDocument(doc);
    ASSERT_EQ(libraryWindow(), nullptr);

    // The file is read without a window, so the values compared are those in the file, with no
    // form rule applied to them.
    structlib::StructureLibrary saved;
    const platform::WholeFile bytes = platform::readWholeFile(mine);
    ASSERT_TRUE(saved.readFile({bytes.bytes.begin(), bytes.bytes.end()}, {"Lumiva", ""}));
    ASSERT_EQ(saved.Records.size(), 1u);
    const structlib::CLibRecord& record = saved.Records[0];
    EXPECT_EQ(record.FlatCeilingCode, shown[0].toStdString());
    EXPECT_NEAR(record.FlatCeilingRsi, shown[1].toFloat(), 0.05f);
    EXPECT_EQ(record.MainWallCode, shown[2].toStdString());
    EXPECT_NEAR(record.MainWallRsi, shown[3].toFloat(), 0.05f);
    EXPECT_EQ(record.AirTightness, tightnessIndex);

    doc = openStructureLibraryWindow(mine);
    ASSERT_NE(doc, nullptr);
    for (std::size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(form(*doc).controlText(controls[k]), shown[k]) << k;
    EXPECT_EQ(form(*doc).controlAs<QComboBox>(kLibraryAirTightness)->currentText(), tightness);
    doc->docTemplate()->closeDocument(doc);

    const std::filesystem::path plan = folder / "USER" / "NEWDEFAULTS.txt";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // host reads the plan.
    std::ofstream(plan) << "Library = \"" << mine.string() << "\"\nQemOpt(2) = 1985\n";
    const std::filesystem::path house = folder / "USER" / "NEWDEFAULTS.HDF";
    // One run builds the house, saves it and opens the saved file, so the last step reads back
    // what the second wrote.
    const HostRun built = runHost({"--home", QString::fromStdString(folder.path().string()), "quick",
                                   QString::fromStdString(plan.string()), "build", "save",
                                   QString::fromStdString(house.string()), "open", QString::fromStdString(house.string())});
    EXPECT_EQ(built.exit, 0) << built.out << built.err;
    EXPECT_NE(built.out.find("Opened " + house.string()), std::string::npos) << built.out << built.err;
}

}  // namespace
}  // namespace ovt::testing
