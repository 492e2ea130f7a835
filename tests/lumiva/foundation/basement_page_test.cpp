// The basement page in a property sheet over the quick-entry model: what
// activation shows and asks of the core, the structure reset, refused
// coverages, composites with their backups, units, leaving the page, and
// the library dialog form on its copy of the model.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPushButton>

#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/lumiva/foundation/basement_dlg.h"
#include "app/lumiva/foundation/basement_page.h"
#include "app/lumiva/foundation/composite_rsi_dlg.h"
#include "app/shell/core_lists.h"
#include "app/shell/field_text.h"
#include "app/shell/running_sheet.h"
#include "app/lumiva/foundation/foundation_controls.h"
#include "app/lumiva/main_frame.h"
#include "foundation_fixture.h"
#include "platform/cp1252.h"
#include "platform/message_box.h"
#include "platform/ui/property_sheet.h"
#include "screenshots.h"

namespace ovt::testing {
namespace {

using namespace lumiva::basement;
using lumiva::CBSMTDlg;
using lumiva::CBSMTPg;

// A sheet that records what its pages tell it.
class FlagRecordingSheet : public ui::PropertySheet, public shell::RunningSheet {
public:
    FlagRecordingSheet() : PropertySheet(QStringLiteral("Sheet")) {}
    void DisableDefaultAll(bool disable) override { defaultAll.push_back(disable); }
    void DisableReset(bool disable) override { reset.push_back(disable); }
    std::vector<bool> defaultAll, reset;
};

class BasementPage : public FoundationFixture {
protected:
    void SetUp() override {
        FoundationFixture::SetUp();
        recordQuickEntry();
        concreteHouse();
    }
    // A full basement with concrete walls insulated inside full height with
    // the first listed insulation, no exterior insulation, a listed pony
    // wall, the library's floor header and an uninsulated slab.
    static void concreteHouse() {
        auto& m = QEM001;
        m.QemOpt(6) = 1;
        m.QemOpt(7) = 1;
        m.QemOpt(72) = 2;
        m.QemOpt(69) = 2;
        m.QemOpt(21) = 2;
        m.QemOpt(22) = 4;
        m.QemOpt(73) = 1;
        m.QemOpt(74) = 2;
        m.QemOpt(75) = 3;
        m.QemOpt(76) = 1;
        m.QemOpt(54) = 1;
        m.QemOpt(52) = 1;
        m.QemOpt(51) = 1;
        m.QemOpt(53) = 2;
        m.QemOpt(68) = 2;
        m.QemOpt(81) = 2;
        for (int32_t e : {71, 72, 88, 89, 90, 107}) m.QemRelFlg(e) = 0;
        QEM002.QemCod(10).assign("00000");
    }
    CBSMTPg& open(int32_t sheetKind = shell::kBuilderSheetKind) {
        lumiva::COVTWINApp::instance().values().SheetMode = sheetKind;
        auto* page = static_cast<CBSMTPg*>(sheet.addPage(std::make_unique<CBSMTPg>()));
        sheet.start();
        return *page;
    }

    FlagRecordingSheet sheet;
};

TEST_F(BasementPage, ActivationShowsTheModelAndWorksOutTheRowsWithTheConcreteTable) {
    CBSMTPg& page = open();
    EXPECT_TRUE(page.controlAs<QAbstractButton>(kStructureFirst)->isChecked());
    EXPECT_EQ(selectedIndex(page, kInteriorCoverage), 1);
    EXPECT_EQ(items(page, kInteriorInsulation).size(), 13);
    EXPECT_EQ(selectedIndex(page, kInteriorInsulation), 3);
    const auto interior = callsOf(10);
    ASSERT_FALSE(interior.empty());
    EXPECT_EQ(interior.back().kind, 2);  // concrete walls: the core's second table
    EXPECT_EQ(interior.back().coverage, 2);
    EXPECT_EQ(interior.back().choice, 4);
    EXPECT_GT(text(page, kInteriorValue).toFloat(), 0.5f);
    // Interior only (P = 1, I = 1): every slab coverage; the slab is uninsulated.
    EXPECT_EQ(items(page, kSlabCoverage).size(), 5);
    EXPECT_TRUE(items(page, kSlabCoverage).at(selectedIndex(page, kSlabCoverage)).startsWith("0 - "));
    EXPECT_EQ(items(page, kSlabInsulation).size(), 1);
    EXPECT_FALSE(enabled(page, kSlabInsulation));
    EXPECT_EQ(sheet.defaultAll, std::vector<bool>{true});
    EXPECT_TRUE(sheet.reset.empty());
}

TEST_F(BasementPage, BothWoodStructuresPassTheWoodTableToTheInteriorOperation) {
    for (int32_t woodFloor : {2, 1}) {
        QEM001.QemOpt(72) = 1;
        QEM001.QemOpt(69) = woodFloor;
        QEM001.QemOpt(21) = 2;
        QEM001.QemOpt(22) = 4;
        calls.clear();
        FlagRecordingSheet other;
        lumiva::COVTWINApp::instance().values().SheetMode = shell::kUpgradeSheetKind;
        auto* page = other.addPage(std::make_unique<CBSMTPg>());
        other.start();
        EXPECT_EQ(items(*page, kInteriorInsulation).size(), 9) << woodFloor;
        ASSERT_FALSE(callsOf(10).empty());
        EXPECT_EQ(callsOf(10).back().kind, 1) << woodFloor;
        EXPECT_EQ(other.reset, std::vector<bool>{true});
    }
}

TEST_F(BasementPage, WoodWallsAndFloorResetsTheWallsAndTheSlabAndKeepsPonyAndHeader) {
    QEM001.QemRelFlg(107) = 1;
    QEM001.QemRelFlg(89) = 1;
    CBSMTPg& page = open();
    const QString ponyValue = text(page, kPonyValue);
    const int header = selectedIndex(page, kHeaderInsulation);
    page.controlAs<QAbstractButton>(kStructureThird)->click();
    EXPECT_EQ(selectedIndex(page, kInteriorCoverage), 0);
    EXPECT_EQ(selectedIndex(page, kInteriorInsulation), 2);
    EXPECT_EQ(selectedIndex(page, kExteriorCoverage), 0);
    EXPECT_EQ(selectedIndex(page, kExteriorInsulation), 1);
    EXPECT_EQ(items(page, kInteriorInsulation).size(), 9);
    EXPECT_EQ(QEM001.QemRelFlg(107), 0);
    EXPECT_EQ(QEM001.QemRelFlg(89), 0);
    EXPECT_EQ(items(page, kSlabInsulation).size(), 1);
    EXPECT_EQ(text(page, kSlabValue), "0.00");
    for (int id : {kSlabCoverage, kSlabInsulation, kSlabCode, kSlabValue, kSlabDetails}) EXPECT_FALSE(enabled(page, id)) << id;
    EXPECT_EQ(text(page, kPonyValue), ponyValue);
    EXPECT_EQ(selectedIndex(page, kHeaderInsulation), header);
    // The same type again changes nothing.
    choose(page, kInteriorCoverage, 1);
    const int before = selectedIndex(page, kInteriorCoverage);
    page.controlAs<QAbstractButton>(kStructureThird)->click();
    EXPECT_EQ(selectedIndex(page, kInteriorCoverage), before);
    ASSERT_TRUE(sheet.pressOK());
    EXPECT_EQ(QEM001.QemOpt(72), 1);
    EXPECT_EQ(QEM001.QemOpt(69), 1);
}

TEST_F(BasementPage, RefusedCoveragesBeepAndRestore) {
    QEM001.QemOpt(21) = 4;  // concrete, insulated above grade only
    CBSMTPg& page = open();
    choose(page, kExteriorCoverage, 1);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(selectedIndex(page, kExteriorCoverage), 0);
    // Wood walls: an exterior coverage beside an interior one goes back to the first item.
    page.controlAs<QAbstractButton>(kStructureSecond)->click();
    choose(page, kInteriorCoverage, 1);
    beeps = 0;
    choose(page, kExteriorCoverage, 2);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(selectedIndex(page, kExteriorCoverage), 0);
}

// Wood walls are offered the coverages their foundation sets take: inside
// none, full or part height; outside over a concrete floor the same, over
// their own wood floor below grade only too. A house stored with wood walls
// insulated inside above grade only shows full height, as it is calculated.
TEST_F(BasementPage, WoodWallsAreOfferedTheCoveragesTheirSetsTake) {
    QEM001.QemOpt(72) = 1;
    QEM001.QemOpt(69) = 2;
    QEM001.QemOpt(21) = 4;
    QEM001.QemOpt(22) = 9;
    CBSMTPg& page = open();
    EXPECT_TRUE(page.controlAs<QAbstractButton>(kStructureSecond)->isChecked());
    EXPECT_EQ(items(page, kInteriorCoverage), (QStringList{"0 - None", "1 - Full height", "2 - Part height"}));
    EXPECT_EQ(items(page, kExteriorCoverage).size(), 3);
    EXPECT_EQ(selectedIndex(page, kInteriorCoverage), 1);
    EXPECT_EQ(selectedIndex(page, kInteriorInsulation), 8);
    EXPECT_EQ(items(page, kInteriorInsulation).at(8), "RSI 4.91 batts cut to 184 mm");
    page.resize(page.sizeHint());
    saveScreenshot(&page, QStringLiteral("lumiva-416-wood-en"));
    page.controlAs<QAbstractButton>(kStructureThird)->click();
    EXPECT_EQ(items(page, kInteriorCoverage).size(), 3);
    EXPECT_EQ(items(page, kExteriorCoverage).size(), 4);
    page.controlAs<QAbstractButton>(kStructureFirst)->click();
    EXPECT_EQ(items(page, kInteriorCoverage).size(), 4);
    EXPECT_EQ(items(page, kExteriorCoverage).size(), 4);
    ASSERT_TRUE(sheet.pressOK());

    app->frame()->SwitchToFrench();
    QEM001.QemOpt(72) = 1;
    QEM001.QemOpt(21) = 2;
    QEM001.QemOpt(22) = 9;
    FlagRecordingSheet french;
    auto* second = french.addPage(std::make_unique<CBSMTPg>());
    french.start();
    EXPECT_EQ(items(*second, kInteriorCoverage).size(), 3);
    EXPECT_EQ(items(*second, kInteriorInsulation).at(8), QString::fromUtf8("RSI 4,91 nattes coupées à 184 mm"));
    second->resize(second->sizeHint());
    saveScreenshot(second, QStringLiteral("lumiva-416-wood-fr"));
}

TEST_F(BasementPage, ExteriorNoneRunsTheOperationAndANonzeroStatusKeepsTheValue) {
    QEM001.QemOpt(73) = 2;
    QEM001.QemOpt(74) = 4;
    CBSMTPg& page = open();
    const QString listed = text(page, kExteriorValue);
    EXPECT_GT(listed.toFloat(), 0.0f);
    statusOf[15] = 1;
    choose(page, kExteriorInsulation, 5);
    EXPECT_EQ(text(page, kExteriorValue), listed);
    statusOf.clear();
    choose(page, kExteriorInsulation, 1);
    EXPECT_EQ(callsOf(15).back().choice, 2);
    EXPECT_EQ(text(page, kExteriorValue).toFloat(), 0.0f);
    EXPECT_FALSE(enabled(page, kExteriorDetails));
}

TEST_F(BasementPage, SlabCodeSurvivesAListSwapAndCodeTwoRunsTheSlabOperation) {
    QEM001.QemOpt(21) = 2;
    QEM001.QemOpt(22) = 4;
    QEM001.QemOpt(52) = 3;  // on top of the whole slab
    QEM001.QemOpt(51) = 3;
    CBSMTPg& page = open();
    EXPECT_TRUE(items(page, kSlabCoverage).at(selectedIndex(page, kSlabCoverage)).startsWith("2 - "));
    ASSERT_FALSE(callsOf(13).empty());
    EXPECT_EQ(callsOf(13).back().coverage, 3);
    EXPECT_EQ(callsOf(13).back().choice, 3);
    ASSERT_TRUE(sheet.pressOK());
    EXPECT_EQ(QEM001.QemOpt(52), 3);
    // A new coverage with code 2 selects item 1 and runs the operation at once.
    FlagRecordingSheet again;
    auto* second = again.addPage(std::make_unique<CBSMTPg>());
    again.start();
    calls.clear();
    const int index = static_cast<int>(items(*second, kSlabCoverage).indexOf(
        items(*second, kSlabCoverage).filter(QStringLiteral("1 - ")).value(0)));
    choose(*second, kSlabCoverage, index);
    EXPECT_EQ(selectedIndex(*second, kSlabInsulation), 1);
    ASSERT_EQ(callsOf(13).size(), 1u);
    EXPECT_EQ(callsOf(13)[0].coverage, 2);
    EXPECT_EQ(callsOf(13)[0].choice, 2);
}

TEST_F(BasementPage, LeavingWithAValueOutOfRangeIsRefused) {
    QEM001.QemOpt(75) = 2;  // pony wall by value
    CBSMTPg& page = open();
    type(page, kPonyValue, "200.5");
    EXPECT_FALSE(sheet.pressOK());
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_NE(boxes.shown().back().text.find("200"), std::string::npos) << boxes.shown().back().text;
    type(page, kPonyValue, "12.5");
    EXPECT_TRUE(sheet.pressOK());
    EXPECT_FLOAT_EQ(QEM001.QemRel(90), 12.5f);
    // Codes are stored blank-filled, never with zero bytes.
    EXPECT_EQ(std::memchr(QEM002.QemCod(4).c, 0, 10), nullptr);
    EXPECT_EQ(std::memchr(QEM002.QemCod(11).c, 0, 10), nullptr);
}

TEST_F(BasementPage, InteriorCompositeLocksTheRowAndItsRemovalRestoresTheBackup) {
    QEM001.QemOpt(22) = 2;  // a typed value of 0
    QEM001.QemRel(107) = 0;
    CBSMTPg& page = open();
    driver.whenOpens(lumiva::kCompositeRsiTemplate, [](ui::Dialog& d) {
        type(d, 1673, "50");
        type(d, 1674, "2");
        type(d, 1675, "50");
        type(d, 1676, "3");
        click(d, ui::kIdOk);
    });
    page.controlAs<QPushButton>(kInteriorDetails)->click();
    EXPECT_FLOAT_EQ(QEM001.QemRel(170), 0.01f);  // the default of a value of 0
    EXPECT_EQ(QEM001.QemOpt(121), 2);
    EXPECT_EQ(QEM001.QemRelFlg(107), 1);
    EXPECT_EQ(items(page, kInteriorInsulation), QStringList{QString::fromStdString(lumiva::foundation::compositeMarker())});
    for (int id : {kInteriorCoverage, kInteriorInsulation, kWallCode, kInteriorValue}) EXPECT_FALSE(enabled(page, id)) << id;
    EXPECT_EQ(text(page, kInteriorValue), QString::fromStdString(
                                              shell::FormatFieldValue(lumiva::compositeValue(9), 1)).trimmed());
    // The next visit still shows the composite.
    ASSERT_TRUE(sheet.pressOK());
    FlagRecordingSheet again;
    auto* second = again.addPage(std::make_unique<CBSMTPg>());
    again.start();
    EXPECT_EQ(items(*second, kInteriorInsulation).size(), 1);
    EXPECT_FALSE(enabled(*second, kInteriorInsulation));
    driver.whenOpens(lumiva::kCompositeRsiTemplate, [](ui::Dialog& d) {
        click(d, 1113);
        click(d, ui::kIdOk);
    });
    boxes.setDefaultAnswer(platform::kButtonYes);  // 0.01 is questioned as very low
    second->controlAs<QPushButton>(kInteriorDetails)->click();
    EXPECT_EQ(QEM001.QemRelFlg(107), 0);
    EXPECT_EQ(items(*second, kInteriorInsulation).size(), 13);
    EXPECT_EQ(selectedIndex(*second, kInteriorInsulation), 1);
    EXPECT_TRUE(enabled(*second, kInteriorValue));
    EXPECT_EQ(text(*second, kInteriorValue), "0.01");
}

TEST_F(BasementPage, PonyCompositeAppendsAndRemovesTheMarker) {
    CBSMTPg& page = open();
    const int structures = static_cast<int>(items(page, kPonyStructure).size());
    choose(page, kPonyStructure, structures - 1);
    driver.whenOpens(lumiva::kCompositeRsiTemplate, [](ui::Dialog& d) {
        type(d, 1673, "80");
        type(d, 1674, "2");
        type(d, 1680, "1");
        click(d, ui::kIdOk);
    });
    page.controlAs<QPushButton>(kPonyDetails)->click();
    ASSERT_EQ(QEM001.QemRelFlg(90), 1);
    EXPECT_EQ(items(page, kPonyStructure).size(), structures + 1);
    EXPECT_EQ(selectedIndex(page, kPonyStructure), structures);
    driver.whenOpens(lumiva::kCompositeRsiTemplate, [](ui::Dialog& d) {
        click(d, 1113);
        click(d, ui::kIdOk);
    });
    boxes.setDefaultAnswer(platform::kButtonYes);
    page.controlAs<QPushButton>(kPonyDetails)->click();
    EXPECT_EQ(QEM001.QemRelFlg(90), 0);
    EXPECT_EQ(items(page, kPonyStructure).size(), structures);
    EXPECT_EQ(selectedIndex(page, kPonyStructure), structures - 1);
}

TEST_F(BasementPage, ImperialUnitsShowTheImperialListsAndPonyWallsNotIncludedStayDisabled) {
    QEM001.QemOpt(6) = 2;
    QEM001.QemOpt(81) = 1;
    QEM001.QemOpt(83) = 1;
    CBSMTPg& page = open();
    EXPECT_TRUE(items(page, kInteriorInsulation).at(3).startsWith("R "));
    EXPECT_TRUE(items(page, kHeaderInsulation).filter(QStringLiteral("R 8")).size() == 1);
    for (int id : {kPonyStructure, kPonyCode, kPonyInsulation, kPonyValue, kPonyDetails}) EXPECT_FALSE(enabled(page, id));
}

TEST_F(BasementPage, AUnitChangeBetweenVisitsRefillsTheListsOfTheNewUnits) {
    CBSMTPg& page = open();
    const QStringList metricPony = items(page, kPonyStructure);
    EXPECT_TRUE(items(page, kExteriorInsulation).at(2).contains("RSI"));
    ASSERT_TRUE(page.onKillActive());
    QEM001.QemOpt(6) = 2;
    ASSERT_TRUE(page.onSetActive());
    EXPECT_TRUE(items(page, kExteriorInsulation).at(2).startsWith("Board, R "));
    EXPECT_TRUE(items(page, kInteriorInsulation).at(3).startsWith("R "));
    EXPECT_NE(items(page, kPonyStructure), metricPony);
}

// The slab row as a person sees it.
struct SlabRowShown {
    QString coverage;
    QStringList insulations;
    int insulation = -1;
    QString value, code;
    bool coverageEnabled = false;
    bool operator==(const SlabRowShown&) const = default;
};
SlabRowShown slabRow(ui::Dialog& d) {
    const int coverage = selectedIndex(d, kSlabCoverage);
    return {coverage >= 0 ? items(d, kSlabCoverage).at(coverage) : QString(), items(d, kSlabInsulation),
            selectedIndex(d, kSlabInsulation), text(d, kSlabValue), text(d, kSlabCode), enabled(d, kSlabCoverage)};
}
std::ostream& operator<<(std::ostream& out, const SlabRowShown& r) {
    return out << r.coverage.toStdString() << " | " << r.insulations.size() << " insulations, item " << r.insulation
               << " | " << r.value.toStdString() << " | " << r.code.toStdString()
               << (r.coverageEnabled ? "" : " | coverage disabled");
}

// A wall row's change: the combo and the item the user chooses, in turn.
using WallChoices = std::vector<std::pair<int, int>>;
void chooseInTurn(ui::Dialog& d, const WallChoices& choices) {
    for (const auto& [id, index] : choices) choose(d, id, index);
}

// The box that names a slab coverage dropped by a wall change.
std::string droppedCoverageBox(const char* coverage) {
    std::string text;
    shell::LoadCoreMessage(10198, text);
    return QString::fromStdString(text).trimmed().toStdString() + "\n" + coverage;
}

// Walls insulated inside full height over the whole slab insulated on top
// (board of RSI 1.32; a framing code; a composite): every change of a wall
// row that leaves the walls a list holding that coverage keeps the slab as
// it was, wherever the new list places the coverage, without a word.
TEST_F(BasementPage, AWallChangeKeepsTheSlabWhereTheNewWallsAllowItsCoverage) {
    constexpr int kPartHeight = 2, kBelowGrade = 3, kFullHeight = 1, kBoard132 = 6, kBoard222 = 7, kTyped = 1;
    enum Slab { Board, FramingCode, Composite };
    const struct {
        const char* change;
        Slab slab;
        WallChoices choices;
        int slabList;  // the coverages the new walls allow
    } cases[] = {
        {"the interior insulation's level", Board, {{kInteriorInsulation, 5}}, 5},
        {"the interior insulation typed", Board, {{kInteriorInsulation, kTyped}}, 5},
        {"the interior coverage to part height", Board, {{kInteriorCoverage, kPartHeight}}, 5},
        {"an exterior coverage left without insulation", Board, {{kExteriorCoverage, kFullHeight}}, 5},
        {"board outside full height (0, 2, 4)", Board,
         {{kExteriorCoverage, kFullHeight}, {kExteriorInsulation, kBoard132}}, 3},
        {"the outside board's level", Board,
         {{kExteriorCoverage, kFullHeight}, {kExteriorInsulation, kBoard132}, {kExteriorInsulation, kBoard222}}, 3},
        {"board outside part height (0, 1, 3, 4, 2)", Board,
         {{kExteriorCoverage, kPartHeight}, {kExteriorInsulation, kBoard132}}, 5},
        {"board outside below grade (0, 2)", Board,
         {{kExteriorCoverage, kBelowGrade}, {kExteriorInsulation, kBoard132}}, 2},
        {"board outside full height over a framing code", FramingCode,
         {{kExteriorCoverage, kFullHeight}, {kExteriorInsulation, kBoard132}}, 3},
        {"board outside full height over a composite", Composite,
         {{kExteriorCoverage, kFullHeight}, {kExteriorInsulation, kBoard132}}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        concreteHouse();
        QEM001.QemOpt(52) = 3;  // on top of the whole slab
        QEM001.QemOpt(51) = c.slab == FramingCode ? 1 : 6;
        QEM001.QemRel(71) = 1.75f;
        QEM001.QemRelFlg(71) = c.slab == Composite ? 1 : 0;
        QEM002.QemCod(10).assign(c.slab == FramingCode ? "00801" : "00000");
        const Qem001Record model = QEM001;
        FlagRecordingSheet each;
        auto* page = each.addPage(std::make_unique<CBSMTPg>());
        each.start();
        const SlabRowShown before = slabRow(*page);
        ASSERT_EQ(before.coverage, "2 - On top of the whole slab");
        boxes.clear();
        chooseInTurn(*page, c.choices);
        EXPECT_EQ(items(*page, kSlabCoverage).size(), c.slabList);
        EXPECT_EQ(slabRow(*page), before);
        EXPECT_TRUE(boxes.shown().empty());
        ASSERT_TRUE(each.pressOK());
        EXPECT_EQ(QEM001.QemOpt(52), 3);
        EXPECT_EQ(QEM001.QemOpt(51), before.insulation + 1);
        EXPECT_NEAR(QEM001.QemRel(71), before.value.toFloat(), 0.005f);
        EXPECT_EQ(QEM001.QemRelFlg(71), model.QemRelFlg(71));
        EXPECT_EQ(QEM002.QemCod(10).view().substr(0, 5), c.slab == FramingCode ? "00801" : "00000");
    }
}

// Where the new walls do not allow the slab's coverage, or carry no
// insulation, the slab is uninsulated again and a box names the coverage
// dropped; an uninsulated slab goes without a word. In English and French.
TEST_F(BasementPage, AWallChangeThatDropsTheSlabsCoverageNamesIt) {
    const struct {
        const char* change;
        WallChoices choices;
        bool coverageEnabled;  // reopened for a new choice; reset with the walls uninsulated
    } cases[] = {
        {"board outside full height", {{kExteriorCoverage, 1}, {kExteriorInsulation, 6}}, true},
        {"the walls left without insulation", {{kInteriorCoverage, 0}}, false},
        {"the walls' only insulation removed", {{kInteriorInsulation, 2}}, false},
    };
    for (const bool french : {false, true}) {
        if (french) app->frame()->SwitchToFrench();
        const char* const strip = french ? "1 - Bande périphérique sur la dalle" : "1 - Perimeter strip on top of the slab";
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.change) + (french ? " (fr)" : ""));
            concreteHouse();
            QEM001.QemOpt(52) = 2;  // a perimeter strip on top
            QEM001.QemOpt(51) = 6;
            FlagRecordingSheet each;
            auto* page = each.addPage(std::make_unique<CBSMTPg>());
            each.start();
            ASSERT_EQ(slabRow(*page).coverage, QString::fromUtf8(strip));
            boxes.clear();
            chooseInTurn(*page, c.choices);
            EXPECT_TRUE(items(*page, kSlabCoverage).at(selectedIndex(*page, kSlabCoverage)).startsWith("0 - "));
            EXPECT_EQ(items(*page, kSlabInsulation).size(), 1);
            EXPECT_EQ(text(*page, kSlabValue), "0.00");
            EXPECT_FALSE(enabled(*page, kSlabInsulation));
            EXPECT_EQ(enabled(*page, kSlabCoverage), c.coverageEnabled);
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(platform::cp1252ToUtf8(boxes.shown()[0].text), droppedCoverageBox(strip));  // as the box gets it
            EXPECT_EQ(boxes.shown()[0].buttons(), platform::kButtonsOk);
            ASSERT_TRUE(each.pressOK());
            EXPECT_EQ(QEM001.QemOpt(52), 1);
        }
        concreteHouse();
        FlagRecordingSheet uninsulated;
        auto* page = uninsulated.addPage(std::make_unique<CBSMTPg>());
        uninsulated.start();
        boxes.clear();
        chooseInTurn(*page, cases[0].choices);
        EXPECT_TRUE(boxes.shown().empty());
        EXPECT_TRUE(enabled(*page, kSlabCoverage));
    }
}

// The slab row's controls, on or off: coverage, insulation, value, code, Details.
std::vector<bool> slabControlsOn(ui::Dialog& d) {
    std::vector<bool> on;
    for (int id : {kSlabCoverage, kSlabInsulation, kSlabValue, kSlabCode, kSlabDetails}) on.push_back(enabled(d, id));
    return on;
}

// Walls without insulation entered as a person enters them, a coverage
// first and its insulation next: while the walls still carry none, the slab
// row waits as it was, closed as a reset closes it, without a word, and OK
// then stores it; the insulation given next keeps the slab where the new
// walls' list holds its coverage, the row open again as before, and only a
// slab the list lacks is dropped, named in the box.
TEST_F(BasementPage, ACoverageChosenBeforeItsInsulationKeepsTheSlab) {
    constexpr int kFullHeight = 1, kBelowGrade = 3, kBatts210 = 5, kWoodBatts = 4, kBoard = 5;
    constexpr int32_t kStripOnTop = 2, kWholeUnder = 5;
    const struct {
        const char* walls;
        int32_t woodWalls;     // QemOpt(72)
        int32_t slabCoverage;  // QemOpt(52)
        bool composite;        // the slab's
        WallChoices coverages;   // chosen first: the walls still without insulation
        WallChoices insulation;  // then; none: OK pressed before it
        bool dropped;
    } cases[] = {
        {"inside full height, then batts", 2, kWholeUnder, false,
         {{kInteriorCoverage, kFullHeight}}, {{kInteriorInsulation, kBatts210}}, false},
        {"outside below grade, then board", 2, kWholeUnder, false,
         {{kExteriorCoverage, kBelowGrade}}, {{kExteriorInsulation, kBoard}}, false},
        {"a coverage taken back, another chosen, then board", 2, kWholeUnder, false,
         {{kInteriorCoverage, kFullHeight}, {kInteriorCoverage, 0}, {kExteriorCoverage, kFullHeight}},
         {{kExteriorInsulation, kBoard}}, false},
        {"a composite slab, inside full height, then batts", 2, kWholeUnder, true,
         {{kInteriorCoverage, kFullHeight}}, {{kInteriorInsulation, kBatts210}}, false},
        {"wood walls on a concrete slab, inside full height, then batts", 1, kWholeUnder, false,
         {{kInteriorCoverage, kFullHeight}}, {{kInteriorInsulation, kWoodBatts}}, false},
        {"a coverage left without insulation at OK", 2, kWholeUnder, false,
         {{kInteriorCoverage, kFullHeight}, {kExteriorCoverage, kFullHeight}}, {}, false},
        {"a strip on top, then board outside below grade, which drops it", 2, kStripOnTop, false,
         {{kExteriorCoverage, kBelowGrade}}, {{kExteriorInsulation, kBoard}}, true},
    };
    for (const bool french : {false, true}) {
        if (french) app->frame()->SwitchToFrench();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.walls) + (french ? " (fr)" : ""));
            concreteHouse();
            QEM001.QemOpt(72) = c.woodWalls;
            QEM001.QemOpt(21) = 1;
            QEM001.QemOpt(22) = 3;
            QEM001.QemOpt(73) = 1;
            QEM001.QemOpt(52) = c.slabCoverage;
            QEM001.QemOpt(51) = 6;  // board of RSI 1.32
            QEM001.QemRel(71) = 1.75f;
            QEM001.QemRelFlg(71) = c.composite ? 1 : 0;
            FlagRecordingSheet each;
            auto* page = each.addPage(std::make_unique<CBSMTPg>());
            each.start();
            const SlabRowShown before = slabRow(*page);
            const std::vector<bool> controlsBefore = slabControlsOn(*page);
            ASSERT_TRUE(before.coverage.startsWith(QString::number(c.slabCoverage - 1) + " - ")) << before;
            boxes.clear();

            chooseInTurn(*page, c.coverages);
            SlabRowShown waiting = before;
            waiting.coverageEnabled = false;
            EXPECT_EQ(slabRow(*page), waiting);
            EXPECT_EQ(slabControlsOn(*page), std::vector<bool>(5, false));
            EXPECT_TRUE(boxes.shown().empty());
            if (&c == &cases[0]) {
                page->resize(page->sizeHint());
                saveScreenshot(page, french ? QStringLiteral("lumiva-416-coverage-first-fr")
                                            : QStringLiteral("lumiva-416-coverage-first-en"));
            }

            chooseInTurn(*page, c.insulation);
            if (c.dropped) {
                EXPECT_TRUE(slabRow(*page).coverage.startsWith("0 - "));
                ASSERT_EQ(boxes.shown().size(), 1u);
                EXPECT_EQ(platform::cp1252ToUtf8(boxes.shown()[0].text),
                          droppedCoverageBox(before.coverage.toStdString().c_str()));
            } else {
                EXPECT_EQ(slabRow(*page), c.insulation.empty() ? waiting : before);
                if (!c.insulation.empty()) {
                    EXPECT_EQ(slabControlsOn(*page), controlsBefore);
                }
                EXPECT_TRUE(boxes.shown().empty());
            }
            ASSERT_TRUE(each.pressOK());
            EXPECT_EQ(QEM001.QemOpt(52), c.dropped ? 1 : c.slabCoverage);
            if (!c.dropped) {
                EXPECT_EQ(QEM001.QemOpt(51), c.composite ? 1 : 6);
                EXPECT_NEAR(QEM001.QemRel(71), QString(before.value).replace(',', '.').toFloat(), 0.005f);
                EXPECT_EQ(QEM001.QemRelFlg(71), c.composite ? 1 : 0);
            }
        }
    }
}

// A slab row reset (the walls' only insulation removed) or reopened (walls
// whose list lacks the slab's coverage) is uninsulated, its composite gone:
// the page opened again shows the slab's insulations, not the composite.
TEST_F(BasementPage, ASlabRowResetOrReopenedLosesItsComposite) {
    const struct {
        const char* change;
        WallChoices choices;
    } cases[] = {
        {"the walls' only insulation removed", {{kInteriorInsulation, 2}}},
        {"board outside full height", {{kExteriorCoverage, 1}, {kExteriorInsulation, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        concreteHouse();
        QEM001.QemOpt(52) = 2;  // a perimeter strip on top
        QEM001.QemOpt(51) = 6;
        QEM001.QemRel(71) = 1.75f;
        QEM001.QemRelFlg(71) = 1;
        FlagRecordingSheet each;
        auto* page = each.addPage(std::make_unique<CBSMTPg>());
        each.start();
        ASSERT_EQ(items(*page, kSlabInsulation),
                  QStringList{QString::fromStdString(lumiva::foundation::compositeMarker())});
        chooseInTurn(*page, c.choices);
        EXPECT_EQ(QEM001.QemRelFlg(71), 0);
        ASSERT_TRUE(each.pressOK());
        EXPECT_EQ(QEM001.QemOpt(52), 1);
        EXPECT_EQ(QEM001.QemRelFlg(71), 0);
        FlagRecordingSheet again;
        auto* reopened = again.addPage(std::make_unique<CBSMTPg>());
        again.start();
        EXPECT_TRUE(slabRow(*reopened).coverage.startsWith("0 - "));
        EXPECT_NE(items(*reopened, kSlabInsulation),
                  QStringList{QString::fromStdString(lumiva::foundation::compositeMarker())});
    }
}

// A value typed in another row and not yet read stays as typed when a new
// wall coverage drops the slab, whose row the page then shows again from its
// copy; OK stores it.
TEST_F(BasementPage, ACoverageThatDropsTheSlabKeepsAValueTypedInAnotherRow) {
    constexpr int kHeaderTyped = 2;
    const struct {
        const char* change;
        int32_t interiorCoverage, exteriorCoverage;  // QemOpt(21), QemOpt(73)
        int combo, index;
    } cases[] = {
        {"interior above grade", 2, 1, kInteriorCoverage, 3},
        {"board outside below grade", 1, 2, kExteriorCoverage, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        concreteHouse();
        QEM001.QemOpt(21) = c.interiorCoverage;
        QEM001.QemOpt(73) = c.exteriorCoverage;
        QEM001.QemOpt(74) = 7;
        QEM001.QemOpt(54) = kHeaderTyped + 1;
        QEM001.QemRel(72) = 1.1f;
        QEM001.QemOpt(52) = 2;  // a perimeter strip on top, which the new walls do not allow
        QEM001.QemOpt(51) = 6;
        FlagRecordingSheet each;
        auto* page = each.addPage(std::make_unique<CBSMTPg>());
        each.start();
        ASSERT_TRUE(enabled(*page, kHeaderValue));
        type(*page, kHeaderValue, "2.35");
        choose(*page, c.combo, c.index);
        ASSERT_TRUE(slabRow(*page).coverage.startsWith("0 - "));
        EXPECT_EQ(text(*page, kHeaderValue), "2.35");
        ASSERT_TRUE(each.pressOK());
        EXPECT_NEAR(QEM001.QemRel(72), 2.35f, 0.001f);
    }
}

class BasementDialog : public BasementPage {};

TEST_F(BasementDialog, RunsOnACopyOfTheModelInTheLibrarysUnits) {
    QEM001.QemOpt(6) = 1;
    const Qem001Record before001 = QEM001;
    const Qem002Record before002 = QEM002;
    for (int button : {ui::kIdOk, ui::kIdCancel}) {
        CBSMTDlg dialog;
        dialog.units = 1;
        dialog.values.interiorCoverage = 1;
        dialog.values.interiorInsulation = 4;
        dialog.values.headerInsulation = 3;
        dialog.values.slabCoverageCode = 3;
        dialog.values.slabInsulation = 2;
        driver.whenOpens(dialog.templateId(), [&](ui::Dialog& d) {
            EXPECT_EQ(QEM001.QemOpt(6), 2);
            EXPECT_TRUE(items(d, kInteriorInsulation).at(4).startsWith("R "));
            EXPECT_FALSE(enabled(d, kInteriorDetails));
            EXPECT_FALSE(d.control(kEdge)->isVisible());
            d.controlAs<QAbstractButton>(kStructureThird)->click();
            d.controlAs<QAbstractButton>(kStructureThird)->click();
            EXPECT_EQ(selectedIndex(d, kInteriorCoverage), 0);
            click(d, button);
        });
        EXPECT_EQ(dialog.runModal(), button);
        EXPECT_EQ(std::memcmp(&QEM001, &before001, sizeof QEM001), 0) << button;
        EXPECT_EQ(std::memcmp(&QEM002, &before002, sizeof QEM002), 0) << button;
        if (button == ui::kIdOk) {
            EXPECT_EQ(dialog.values.interiorCoverage, 0);
            EXPECT_EQ(dialog.values.interiorInsulation, 2);
            EXPECT_EQ(dialog.values.wallCode, "000000");
        }
    }
}

TEST_F(BasementDialog, OpensOnTheDefinitionsSlabCoverageAndHeaderCode) {
    CBSMTDlg dialog;
    dialog.values.interiorCoverage = 1;
    dialog.values.interiorInsulation = 4;
    dialog.values.slabCoverageCode = 3;
    dialog.values.slabInsulation = 2;
    driver.whenOpens(dialog.templateId(), [&](ui::Dialog& d) {
        const QStringList coverages = items(d, kSlabCoverage);
        const int shown = selectedIndex(d, kSlabCoverage);
        if (coverages.filter(QStringLiteral("2 - ")).isEmpty()) EXPECT_EQ(shown, -1);
        else EXPECT_TRUE(coverages.at(shown).startsWith("2 - "));
        d.done(ui::kIdCancel);
    });
    dialog.runModal();
    ASSERT_FALSE(callsOf(13).empty());
    EXPECT_EQ(callsOf(13).back().coverage, 3);
    EXPECT_EQ(callsOf(13).back().choice, 3);
}

// The library's form over the whole slab insulated under it: walls
// insulated inside full height (list 0, 2, 4), given board outside part
// height (list 0, 1, 3, 4, 2), keep the slab, which OK stores; given board
// outside below grade (list 0, 2), they drop it, say so, and OK stores an
// uninsulated slab. Walls without insulation given a coverage first keep
// the slab, its coverage closed and its insulation open as the form leaves
// them over walls without insulation, without a word; the batts given next
// keep it.
TEST_F(BasementDialog, AWallChangeKeepsTheSlabTheNewWallsAllowAndNamesTheOneDropped) {
    constexpr int kBatts = 4, kBoard = 6;
    const struct {
        const char* change;
        int interiorCoverage, interiorInsulation;  // before the change
        int coverageCombo, coverage, insulationCombo, insulation;
        int slabCode;  // what OK stores
        std::size_t messages;
    } cases[] = {
        {"board outside part height", 1, kBatts, kExteriorCoverage, 2, kExteriorInsulation, kBoard, 5, 0},
        {"board outside below grade", 1, kBatts, kExteriorCoverage, 3, kExteriorInsulation, kBoard, 1, 1},
        {"inside full height chosen first, then batts", 0, 2, kInteriorCoverage, 1, kInteriorInsulation, kBatts, 5,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        CBSMTDlg dialog;
        dialog.values.interiorCoverage = c.interiorCoverage;
        dialog.values.interiorInsulation = c.interiorInsulation;
        dialog.values.exteriorCoverage = 0;
        dialog.values.exteriorInsulation = 1;
        dialog.values.slabCoverageCode = 5;  // under the whole slab
        dialog.values.slabInsulation = 5;
        SlabRowShown before, coverageChosen, after;
        bool insulationOpen = false;
        boxes.clear();
        driver.whenOpens(dialog.templateId(), [&](ui::Dialog& d) {
            before = slabRow(d);
            choose(d, c.coverageCombo, c.coverage);
            coverageChosen = slabRow(d);
            insulationOpen = enabled(d, kSlabInsulation);
            choose(d, c.insulationCombo, c.insulation);
            after = slabRow(d);
            click(d, ui::kIdOk);
        });
        ASSERT_EQ(dialog.runModal(), ui::kIdOk);
        EXPECT_EQ(before.coverage, "4 - Under the whole slab");
        SlabRowShown waiting = before;
        waiting.coverageEnabled = c.interiorCoverage != 0;  // closed over walls still without insulation
        EXPECT_EQ(coverageChosen, waiting);
        EXPECT_TRUE(insulationOpen);
        EXPECT_EQ(dialog.values.slabCoverageCode, c.slabCode);
        EXPECT_EQ(dialog.values.slabInsulation, 5);
        ASSERT_EQ(boxes.shown().size(), c.messages);
        if (c.messages == 0) {
            EXPECT_EQ(after, before);
        } else {
            EXPECT_TRUE(after.coverage.startsWith("0 - "));
            EXPECT_EQ(boxes.shown()[0].text, droppedCoverageBox("4 - Under the whole slab"));
        }
    }
}

}  // namespace
}  // namespace ovt::testing
