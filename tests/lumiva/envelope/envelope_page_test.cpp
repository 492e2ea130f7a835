// The Building Envelope page in a sheet that records what the page tells
// it, on the sample house: the reactions of its combos, the values the core
// works out, the composites, the detail dialogs with their model copies,
// and the geometry check on leaving.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/lumiva/envelope/blower_door_dlg.h"
#include "app/lumiva/envelope/door_details_dlg.h"
#include "app/lumiva/envelope/envelope_page.h"
#include "app/lumiva/envelope/window_details_dlg.h"
#include "app/lumiva/foundation/composite_rsi_dlg.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/main_frame.h"
#include "app/shell/core_lists.h"
#include "app/shell/field_text.h"
#include "app/shell/running_sheet.h"
#include "envelope_fixture.h"
#include "lumiva/recording_sheet.h"
#include "platform/ui/property_sheet.h"

namespace ovt::testing {
namespace {

using lumiva::CQEMPG3;

constexpr int kFlatRoof = 1051, kFlatInsulation = 1052, kFlatCode = 1371, kFlatValue = 1565, kFlatDetails = 1683;
constexpr int kSlopedRoof = 1374, kSlopedInsulation = 1372, kSlopedCode = 1364, kSlopedValue = 1564,
              kSlopedDetails = 1682;
constexpr int kMainWalls = 1053, kMainWallInsulation = 1054, kMainWallCode = 1365, kMainWallValue = 1563,
              kMainWallDetails = 1681;
constexpr int kExposedFloor = 1753, kExposedFloorCode = 1838, kExposedFloorValue = 1754, kExposedFloorDetails = 1684;
constexpr int kFrames = 1055, kGlazing = 1056, kWindowCode = 1367, kWindowValue = 1566, kWindowDetails = 1369;
constexpr int kDoors = 1022, kDoorValue = 1561, kDoorDetails = 1370, kTightness = 1059, kBlowerDoor = 1249;

// A value as the page shows it: formatted, without leading blanks.
QString shown(float value) {
    const std::string text = shell::FormatFieldValue(value, 1);
    return QString::fromStdString(text.substr(text.find_first_not_of(' ')));
}

class EnvelopePage : public EnvelopeFixture {
protected:
    void SetUp() override {
        EnvelopeFixture::SetUp();
        lumiva::COVTWINApp::instance().values().SheetMode = shell::kBuilderSheetKind;
    }
    void TearDown() override {
        lumiva::COVTWINApp::instance().values().SheetMode = 0;
        sheet.reset();
        EnvelopeFixture::TearDown();
    }
    // The page, shown in a fresh sheet.
    CQEMPG3& open() {
        sheet = std::make_unique<RecordingSheet>();
        page = static_cast<CQEMPG3*>(sheet->addPage(std::make_unique<CQEMPG3>()));
        sheet->start();
        calls.clear();
        return *page;
    }
    // Activates the page again, as coming back from another page.
    void reactivate() {
        ASSERT_TRUE(page->onSetActive());
    }
    QComboBox* box(int id) const { return page->controlAs<QComboBox>(id); }
    bool enabled(int id) const { return page->control(id)->isEnabled(); }
    QString text(int id) const { return page->controlText(id); }
    std::string listItem(int32_t list, int item) const {
        std::string t;
        shell::GetCoreListItem(list, item, t);
        return t;
    }
    int calledWith(const std::string& routine, int32_t op) const {
        int n = 0;
        for (const QuickEntryCall& c : calls) n += c.routine == routine && c.op == op;
        return n;
    }

    std::unique_ptr<RecordingSheet> sheet;
    CQEMPG3* page = nullptr;
};

// The builder sheet's Default All is disabled, the upgrade sheet's Reset
// enabled, by the page's activation.
TEST_F(EnvelopePage, TellsTheRunningSheet) {
    open();
    EXPECT_EQ(sheet->calls, std::vector<std::string>{"DefaultAll 1"});
    lumiva::COVTWINApp::instance().values().SheetMode = shell::kUpgradeSheetKind;
    reactivate();
    EXPECT_EQ(sheet->calls, (std::vector<std::string>{"DefaultAll 1", "Reset 0"}));
}

// N/A takes list 1038 and disables Details; a roof type selects the third
// insulation and has the core work out the ceiling.
TEST_F(EnvelopePage, RoofTypeSetsTheInsulation) {
    QEM001.QemOpt(27) = 12;
    open();
    box(kFlatRoof)->setCurrentIndex(0);
    EXPECT_EQ(box(kFlatInsulation)->itemText(0).toStdString(), listItem(1038, 1));
    EXPECT_EQ(box(kFlatInsulation)->currentIndex(), 0);
    EXPECT_FALSE(enabled(kFlatDetails));
    calls.clear();
    box(kFlatRoof)->setCurrentIndex(3);
    EXPECT_EQ(box(kFlatInsulation)->currentIndex(), 2);
    EXPECT_EQ(box(kFlatInsulation)->itemText(2).toStdString(), listItem(1039, 3));
    EXPECT_TRUE(enabled(kFlatDetails));
    EXPECT_EQ(calledWith("QEMFUN", 16), 1);
    EXPECT_EQ(QEM001.QemOpt(15), 5) << "flat, the fifth roof type";
    EXPECT_EQ(QEM001.QemOpt(16), 3);
    EXPECT_EQ(text(kFlatCode).toStdString(), std::string(QEM002.QemCod(1).view()));
    box(kSlopedRoof)->setCurrentIndex(2);
    EXPECT_EQ(QEM001.QemOpt(39), 6) << "scissor";
    EXPECT_EQ(calledWith("QEMFUN", 17), 1);
}

// The rows of the ceilings the house has in use: ceiling areas typed in
// Geometry Details (type 12) of which the flat one is none leave the flat
// ceiling out, as "All sloped" does, and none at all build the house all
// flat.
TEST_F(EnvelopePage, CeilingTypeEnablesItsRows) {
    struct Case {
        int32_t ceilings, floors;
        bool flat, sloped, roofs;
        float flatArea = 0.0f, slopedArea = 0.0f;  // QemRel(57), QemRel(58)
    };
    for (const Case& c : {Case{1, 1, true, false, false}, Case{11, 1, false, true, false}, Case{1, 2, true, false, true},
                          Case{6, 1, true, true, true}, Case{12, 1, true, true, true, 60.0f, 35.0f},
                          Case{12, 1, false, true, false, 0.0f, 90.0f}, Case{12, 1, true, true, true}}) {
        QEM001.QemOpt(27) = c.ceilings;
        QEM001.QemOpt(135) = c.floors;
        QEM001.QemRel(57) = c.flatArea;
        QEM001.QemRel(58) = c.slopedArea;
        open();
        EXPECT_EQ(enabled(kSlopedRoof) && enabled(kSlopedInsulation), c.sloped || c.roofs) << c.ceilings;
        EXPECT_EQ(enabled(kFlatRoof) && enabled(kFlatInsulation), c.flat || c.roofs) << c.ceilings;
        if (!c.sloped) {
            EXPECT_FALSE(enabled(kSlopedValue) || enabled(kSlopedCode) || enabled(kSlopedDetails));
        }
        if (!c.flat) {
            EXPECT_FALSE(enabled(kFlatValue) || enabled(kFlatCode) || enabled(kFlatDetails));
        }
    }
}

// Main walls: the code entry enables only the code button, and operation 18
// takes the code as it stands; the typed entry only the value edit.
TEST_F(EnvelopePage, MainWallsCodeAndTypedEntries) {
    QEM001.QemOpt(17) = 3;
    open();
    QEM002.QemCod(3).assign("1221411152");
    page->setControlText(kMainWallCode, "1221411152");
    calls.clear();
    box(kMainWalls)->setCurrentIndex(0);
    EXPECT_TRUE(enabled(kMainWallCode));
    EXPECT_FALSE(enabled(kMainWallInsulation));
    EXPECT_FALSE(enabled(kMainWallValue));
    EXPECT_EQ(calledWith("QEMFUN", 18), 1);
    EXPECT_EQ(QEM001.QemOpt(17), 1);
    EXPECT_EQ(std::string(QEM002.QemCod(3).view()), "1221411152") << "the code entry keeps the user's code";
    EXPECT_GT(QEM001.QemRel(106), 0.5f);
    EXPECT_EQ(text(kMainWallValue), shown(QEM001.QemRel(106)));
    box(kMainWalls)->setCurrentIndex(1);
    EXPECT_FALSE(enabled(kMainWallCode));
    EXPECT_EQ(text(kMainWallCode), "0000000000");
    EXPECT_TRUE(enabled(kMainWallValue));
    EXPECT_FALSE(enabled(kMainWallInsulation));
    page->setControlText(kMainWallValue, "3.5");
    ASSERT_TRUE(page->CommitPage());
    EXPECT_FLOAT_EQ(QEM001.QemRel(106), 3.5f);
    EXPECT_EQ(QEM001.QemOpt(17), 2);
}

// "Use code" shows the code's glazing, locked, and opens the code button; a
// frame material selects the sixth glazing; each works the window out.
TEST_F(EnvelopePage, FramesUseCodeAndBack) {
    QEM001.QemOptFlg(1) = 0;
    open();
    box(kFrames)->setCurrentIndex(2);
    calls.clear();
    box(kFrames)->setCurrentIndex(0);
    EXPECT_EQ(box(kGlazing)->count(), 1);
    EXPECT_EQ(box(kGlazing)->itemText(0).toStdString(), listItem(1034, 1));
    EXPECT_FALSE(enabled(kGlazing));
    EXPECT_TRUE(enabled(kWindowCode));
    EXPECT_EQ(calledWith("QEMFUN", 8), 1);
    box(kFrames)->setCurrentIndex(3);
    EXPECT_EQ(box(kGlazing)->count(), 13);
    EXPECT_EQ(box(kGlazing)->currentIndex(), 5);
    EXPECT_TRUE(enabled(kGlazing));
    EXPECT_FALSE(enabled(kWindowCode));
    EXPECT_EQ(calledWith("QEMFUN", 8), 2);
    EXPECT_EQ(QEM001.QemOpt(19), 4);
    EXPECT_EQ(QEM001.QemOpt(20), 6);
    EXPECT_EQ(text(kWindowValue), shown(QEM001.QemRel(101)));
}

// Doors 1 to 7 show their fixed resistance, in R for a house not metric;
// the eighth takes a typed value.
TEST_F(EnvelopePage, DoorResistances) {
    struct Case {
        int32_t units;
        int door;
        const char* shown;
    };
    for (const Case& c : {Case{1, 0, "0.37"}, Case{1, 6, "0.98"}, Case{2, 0, "2.10"}, Case{3, 4, "6.47"}}) {
        QEM001.QemOpt(6) = c.units;
        QEM001.QemOptFlg(2) = 0;
        open();
        box(kDoors)->setCurrentIndex(c.door == 0 ? 1 : 0);
        box(kDoors)->setCurrentIndex(c.door);
        EXPECT_EQ(text(kDoorValue), c.shown) << c.units << " " << c.door;
        EXPECT_FALSE(enabled(kDoorValue));
    }
    box(kDoors)->setCurrentIndex(7);
    EXPECT_TRUE(enabled(kDoorValue));
    page->setControlText(kDoorValue, "1.5");
    ASSERT_TRUE(page->CommitPage());
    EXPECT_EQ(QEM001.QemOpt(41), 8);
    EXPECT_FLOAT_EQ(QEM001.QemRel(116), 1.5f);
}

// The blower-door values: choosing them again clears the results.
TEST_F(EnvelopePage, AirTightnessBlowerDoorValues) {
    QEM001.QemOpt(23) = 3;
    open();
    EXPECT_FALSE(enabled(kBlowerDoor));
    QEM001.QemRel(4) = 400;
    QEM001.QemRel(5) = 3.2f;
    QEM001.QemRel(6) = 500;
    QEM001.QemOpt(28) = 2;
    box(kTightness)->setCurrentIndex(0);
    EXPECT_TRUE(enabled(kBlowerDoor));
    EXPECT_EQ(QEM001.QemRel(4), 0);
    EXPECT_EQ(QEM001.QemRel(5), 0);
    EXPECT_EQ(QEM001.QemRel(6), 0);
    EXPECT_EQ(QEM001.QemOpt(28), 1);
    box(kTightness)->setCurrentIndex(4);
    EXPECT_FALSE(enabled(kBlowerDoor));
    driver.whenOpens(lumiva::kBlowerDoorTemplate, [](ui::Dialog& d) { click(d, ui::kIdCancel); });
    box(kTightness)->setCurrentIndex(0);
    click(*page, kBlowerDoor);
    EXPECT_EQ(driver.opened(), std::vector<int32_t>{lumiva::kBlowerDoorTemplate});
}

// A failed geometry check keeps the user on the page.
TEST_F(EnvelopePage, GeometryCheckRefusesTheLeave) {
    open();
    scripted[{"QEMFUN", 1}] = 1;
    EXPECT_FALSE(page->onKillActive());
    scripted.clear();
    calls.clear();
    EXPECT_TRUE(page->onKillActive());
    EXPECT_EQ(ops(), (std::vector<std::pair<std::string, int32_t>>{{"QEMFUN", 1}}));
    page->setControlText(kFlatValue, "250");
    boxes.clear();
    box(kFlatInsulation)->setCurrentIndex(1);
    EXPECT_FALSE(page->onKillActive()) << "a value out of 0..200";
    EXPECT_EQ(boxes.shown().size(), 1u);
}

// Coming back after a change of units refills the unit lists one number up.
TEST_F(EnvelopePage, UnitChangeRefillsTheLists) {
    QEM001.QemOpt(6) = 1;
    QEM001.QemOpt(15) = 2;
    QEM001.QemOpt(27) = 1;
    open();
    EXPECT_EQ(box(kFlatInsulation)->itemText(2).toStdString(), listItem(1039, 3));
    EXPECT_EQ(box(kMainWalls)->itemText(0).toStdString(), listItem(QEM001.QemLst(4, 1), 1));
    QEM001.QemOpt(6) = 2;
    reactivate();
    EXPECT_EQ(box(kFlatInsulation)->itemText(2).toStdString(), listItem(1040, 3));
    EXPECT_EQ(box(kMainWalls)->itemText(0).toStdString(), listItem(QEM001.QemLst(4, 1) + 1, 1));
    EXPECT_EQ(box(kExposedFloor)->itemText(3).toStdString(), listItem(634, 4));
}

// The exposed floor: the library entry shows the library's code, the code
// entry opens the code button, the typed entry the value edit.
TEST_F(EnvelopePage, ExposedFloorEntries) {
    QEM001.QemRelFlg(73) = 0;
    open();
    box(kExposedFloor)->setCurrentIndex(2);
    EXPECT_TRUE(enabled(kExposedFloorValue));
    EXPECT_FALSE(enabled(kExposedFloorCode));
    EXPECT_EQ(text(kExposedFloorCode), "0000000000");
    calls.clear();
    box(kExposedFloor)->setCurrentIndex(0);
    EXPECT_EQ(calledWith("QEMFUN", 12), 1);
    EXPECT_EQ(text(kExposedFloorCode).toStdString(), std::string(QEM002.QemCod(28).view()));
    EXPECT_FALSE(enabled(kExposedFloorValue));
    box(kExposedFloor)->setCurrentIndex(1);
    EXPECT_TRUE(enabled(kExposedFloorCode));
}

// In an imperial house the exposed floor's resistance is an R-value, as the
// ceilings' and walls' are, and the page stores it as it shows it.
TEST_F(EnvelopePage, ImperialExposedFloorIsShownInR) {
    QEM001.QemOpt(77) = 6;  // a typical insulation level
    QEM001.QemRelFlg(73) = 0;
    open();
    const float rsi = text(kExposedFloorValue).toFloat();
    ASSERT_GT(rsi, 0.5f);
    int32_t status = -1;
    QEM001.QemOpt(6) = 2;  // to imperial, as Main Selectors does it
    QEMCHK(8, status);
    reactivate();
    const float r = text(kExposedFloorValue).toFloat();
    EXPECT_NEAR(r, rsi * 5.67826f, 0.02f);
    ASSERT_TRUE(page->CommitPage());
    EXPECT_NEAR(QEM001.QemRel(73), r, 0.005f);
}

// Every value shows in one form, on opening as after a change, and a value
// the user leaves alone goes back to the model as it was, not as rounded.
TEST_F(EnvelopePage, ValuesShowInOneFormAndKeepTheirModelValue) {
    struct Value {
        int edit;
        int32_t element;
        float stored;
    };
    const Value values[] = {{kFlatValue, 104, 6.0306f}, {kSlopedValue, 105, 4.46525f}, {kMainWallValue, 106, 3.14159f},
                            {kDoorValue, 116, 1.23456f}, {kExposedFloorValue, 73, 2.71828f}};
    Qem001Record& m = QEM001;
    m.QemOpt(27) = 6;  // flat and sloped ceilings
    m.QemOpt(15) = 2;
    m.QemOpt(16) = 2;  // each row on its typed value
    m.QemOpt(39) = 4;
    m.QemOpt(40) = 2;
    m.QemOpt(17) = 2;
    m.QemOpt(41) = 8;
    m.QemOpt(77) = 3;
    m.QemOptFlg(2) = 0;
    for (int32_t f : {104, 105, 106, 73}) m.QemRelFlg(f) = 0;
    for (const Value& v : values) m.QemRel(v.element) = v.stored;
    open();
    for (const Value& v : values) EXPECT_EQ(text(v.edit), shown(v.stored)) << v.element;
    ASSERT_TRUE(page->CommitPage());
    for (const Value& v : values) EXPECT_EQ(float(m.QemRel(v.element)), v.stored) << v.element;
    reactivate();
    for (const Value& v : values) EXPECT_EQ(text(v.edit), shown(v.stored)) << "again " << v.element;
    type(*page, kFlatValue, "7.5");
    ASSERT_TRUE(page->CommitPage());
    EXPECT_EQ(float(m.QemRel(104)), 7.5f) << "a typed value is taken";
    // A computed value shows in the same form.
    box(kFlatInsulation)->setCurrentIndex(3);
    EXPECT_EQ(text(kFlatValue), shown(m.QemRel(104)));
}

// Composites 1 to 4: a composite locks the row and shows the marker; a
// composite back at 100 % of the default brings the kept choices back.
TEST_F(EnvelopePage, CompositesLockTheirRowsAndGiveTheirChoicesBack) {
    struct Case {
        int details, combo, code, value;
        int32_t flag;
        int choiceCombo;  // the row's choice, locked while the composite holds
    };
    // Every row on its typed value, which the calculator's defaults bring back.
    Qem001Record& m = QEM001;
    m.QemOpt(27) = 6;
    m.QemOpt(15) = 2;
    m.QemOpt(16) = 2;
    m.QemRel(104) = 3.0f;
    m.QemOpt(39) = 4;
    m.QemOpt(40) = 2;
    m.QemRel(105) = 3.5f;
    m.QemOpt(17) = 2;
    m.QemRel(106) = 2.5f;
    m.QemOpt(77) = 3;
    m.QemRel(73) = 4.0f;
    boxes.setDefaultAnswer(platform::kButtonYes);  // a low resistance is meant
    const auto pressOk = [](ui::Dialog& d) {
        click(d, ui::kIdOk);
        if (d.isVisible()) {
            ADD_FAILURE() << "the calculator refused OK";
            click(d, ui::kIdCancel);
        }
    };
    for (const Case& c :
         {Case{kFlatDetails, kFlatInsulation, kFlatCode, kFlatValue, 104, kFlatRoof},
          Case{kSlopedDetails, kSlopedInsulation, kSlopedCode, kSlopedValue, 105, kSlopedRoof},
          Case{kMainWallDetails, kMainWallInsulation, kMainWallCode, kMainWallValue, 106, kMainWalls},
          Case{kExposedFloorDetails, kExposedFloor, kExposedFloorCode, kExposedFloorValue, 73, kExposedFloor}}) {
        for (int32_t f : {104, 105, 106, 73}) QEM001.QemRelFlg(f) = 0;
        open();
        const int choice = box(c.combo)->currentIndex();
        const QString code = text(c.code);
        driver.whenOpens(lumiva::kCompositeRsiTemplate, [&](ui::Dialog& d) {
            type(d, 1673, "40");
            type(d, 1674, "1");
            type(d, 1680, "4");
            pressOk(d);
        });
        click(*page, c.details);
        EXPECT_EQ(QEM001.QemRelFlg(c.flag), 1) << c.details;
        EXPECT_FALSE(enabled(c.combo) || enabled(c.choiceCombo)) << c.details;
        EXPECT_EQ(box(c.combo)->count(), 1) << c.details;
        EXPECT_EQ(box(c.combo)->itemText(0).toStdString(), listItem(1043, 1));
        EXPECT_FALSE(enabled(c.value));
        EXPECT_EQ(text(c.value), shown(QEM001.QemRel(c.flag))) << c.details;
        reactivate();
        EXPECT_FALSE(enabled(c.choiceCombo)) << "still locked on coming back " << c.details;

        driver.whenOpens(lumiva::kCompositeRsiTemplate, [&](ui::Dialog& d) {
            click(d, 1113);
            pressOk(d);
        });
        click(*page, c.details);
        EXPECT_EQ(QEM001.QemRelFlg(c.flag), 0) << c.details;
        EXPECT_TRUE(enabled(c.choiceCombo)) << c.details;
        EXPECT_TRUE(enabled(c.value)) << "the typed value comes back " << c.details;
        EXPECT_EQ(box(c.combo)->currentIndex(), choice) << c.details;
        EXPECT_EQ(text(c.code), code) << c.details;
    }
}

// Window Details through the page: OK marks the windows customised and
// locks frames and glazing on the custom entry; Cancel after the dialog's
// Restore Defaults puts the model back byte for byte, window table included.
TEST_F(EnvelopePage, WindowDetailsCustomisesAndCancelPutsTheModelBack) {
    QEM001.QemOptFlg(1) = 0;
    open();
    int32_t status = -1;
    QEMFUN(1, status);
    QEMCHK(5, status);
    // The user's own table, already customised.
    QEM001.WinOpt(1, 2, 1) = 7;
    QEM001.QemOptFlg(1) = 1;
    reactivate();
    EXPECT_FALSE(enabled(kFrames));
    EXPECT_EQ(box(kFrames)->currentIndex(), 6);
    EXPECT_EQ(box(kFrames)->currentText().toStdString(), listItem(1043, 1));
    const Qem001Record q1 = QEM001;
    const Qem002Record q2 = QEM002;
    driver.whenOpens(lumiva::kWindowDetailsTemplate, [](ui::Dialog& d) {
        click(d, 1710);
        click(d, ui::kIdCancel);
    });
    click(*page, kWindowDetails);
    EXPECT_EQ(std::memcmp(&q1, &QEM001, sizeof q1), 0);
    EXPECT_EQ(std::memcmp(&q2, &QEM002, sizeof q2), 0);

    QEM001.QemOptFlg(1) = 0;
    reactivate();
    calls.clear();
    driver.whenOpens(lumiva::kWindowDetailsTemplate, [](ui::Dialog& d) {
        type(d, 1690, "9");
        saveScreenshot(&d, QStringLiteral("lumiva-375-filled"));
        click(d, ui::kIdOk);
    });
    click(*page, kWindowDetails);
    EXPECT_EQ(ops(), (std::vector<std::pair<std::string, int32_t>>{
                         {"QEMFUN", 1}, {"QEMCHK", 5}, {"QEMCHK", 6}}))
        << "the custom entry has no window value of its own";
    EXPECT_EQ(text(kWindowValue), "0");
    EXPECT_EQ(QEM001.QemOptFlg(1), 1);
    EXPECT_EQ(QEM001.WinOpt(1, 2, 1), 9);
    EXPECT_FALSE(enabled(kFrames));
    EXPECT_FALSE(enabled(kGlazing));
    EXPECT_EQ(text(kWindowCode), "000000");
}

// Door Details through the page: the core's defaults before, its rows after
// OK; a second row makes the doors custom; Cancel puts the model back.
TEST_F(EnvelopePage, DoorDetailsThroughThePage) {
    QEM001.QemOptFlg(2) = 0;
    QEM001.QemOpt(6) = 1;
    open();
    const Qem001Record before = QEM001;
    driver.whenOpens(lumiva::kDoorDetailsTemplate, [](ui::Dialog& d) {
        click(d, 1196);
        click(d, ui::kIdCancel);
    });
    click(*page, kDoorDetails);
    EXPECT_EQ(std::memcmp(&before, &QEM001, sizeof before), 0);
    calls.clear();
    driver.whenOpens(lumiva::kDoorDetailsTemplate, [](ui::Dialog& d) {
        combo(d, 1116)->setCurrentIndex(3);
        type(d, 1446, "2000");
        type(d, 1447, "800");
        type(d, 1448, "1");
        click(d, ui::kIdOk);
    });
    click(*page, kDoorDetails);
    EXPECT_EQ(ops(), (std::vector<std::pair<std::string, int32_t>>{{"QEMCHK", 1}, {"QEMCHK", 2}}));
    EXPECT_EQ(QEM001.QemOptFlg(2), 1);
    EXPECT_FALSE(enabled(kDoors));
    EXPECT_EQ(box(kDoors)->currentText().toStdString(), listItem(1043, 1));
    EXPECT_EQ(QEM001.QemRel(116), 0);
    EXPECT_EQ(QEM001.QemOpt(90), 4);
}

TEST_F(EnvelopePage, Screenshots) {
    for (const char* language : {"en", "fr"}) {
        if (std::string(language) == "fr") app->frame()->SwitchToFrench();
        open();
        sheet->show();
        saveScreenshot(sheet.get(), QStringLiteral("lumiva-147-%1").arg(language));
        EXPECT_LE(sheet->frameGeometry().width(), 1280);
        EXPECT_LE(sheet->frameGeometry().height(), 1024);
        EXPECT_EQ(page->templateId(), std::string(language) == "fr" ? 20042 : 147);
    }
}

}  // namespace
}  // namespace ovt::testing
