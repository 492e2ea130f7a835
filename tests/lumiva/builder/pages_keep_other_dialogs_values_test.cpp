// Build House's pages opened on values that another dialog set, or that a
// description gave within the pages' lists: the sample house, and houses
// after Geometry Details, Window Details, Door Details, Outside Dimensions
// and the composite calculators of Building Envelope and of the basement,
// crawl-space and slab pages, every tab visited and the builder left with OK, in English and in
// French. No stored choice moves, and neither do the figures of the saved
// house; customised windows keep the glass allocation they replace for the
// day they are restored.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/envelope_check_page.h"
#include "app/lumiva/builder/geometry_details_dlg.h"
#include "app/lumiva/builder/main_selectors_page.h"
#include "app/lumiva/builder/outside_dimensions_dlg.h"
#include "app/lumiva/envelope/door_details_dlg.h"
#include "app/lumiva/envelope/window_details_dlg.h"
#include "app/lumiva/foundation/basement_editor.h"
#include "app/lumiva/foundation/composite_rsi_dlg.h"
#include "app/lumiva/foundation/crawl_editor.h"
#include "app/lumiva/foundation/slab_group.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "host/sudbury_walkout.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/builder/saved_house_fixture.h"
#include "lumiva/host_costs.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing::other_dialogs {
namespace {

using Sheet = lumiva::CQEMSHT;
constexpr int kEnvelopeTab = 2;
constexpr int kFlatCeilingDetails = 1683;  // Building Envelope
// The composite calculator's first two sections: share and value.
constexpr int kShare1 = 1673, kValue1 = 1674, kShare2 = 1675, kValue2 = 1676;
// Window Details: the rows, a row's facade location, count, width, height
// and frame, and Restore Defaults; Door Details: the basement row's door type, size and
// number.
constexpr int kWindowRows = 1698, kWindowLocation = 1689, kWindowCount = 1690, kWindowWidth = 1691,
              kWindowHeight = 1692, kWindowFrame = 1693, kRestoreWindowDefaults = 1710;
constexpr int kBasementDoorType = 1116, kBasementDoorHeight = 1446, kBasementDoorWidth = 1447, kBasementDoors = 1448,
              kSteelDoor = 3;

// The Ottawa 1985 two-storey library house, 10 x 8 m over a full basement.
const std::string kOttawa =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 55\nQemOpt(2) = 1985\nQemOpt(3) = 3\nQemRel(1) = 10\nQemRel(2) = 8\n"
    "QemOpt(7) = 1\nQemOpt(161) = 0\n";
// The Kamloops 1970 library bungalow, 10 x 12 m over a full basement.
const std::string kKamloops =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 7\nQemOpt(2) = 1970\nQemRel(1) = 10\nQemRel(2) = 12\nQemOpt(135) = 1\n"
    "QemOpt(7) = 1\n";

// What the builder keeps of the house: the stored choices, their marks and
// the marks of the values, the codes, and the figures of the saved house.
struct Kept {
    Qem001Record model;
    Qem002Record codes;
    std::array<float, 7> figures;
};

// QemOpt(122) to QemOpt(131): the main selections as the change check took
// them last, which it takes again each time Main Selectors is left.
bool takenSelection(std::size_t k) { return k >= 122 && k <= 131; }

// The stored choices and marks that moved, named.
std::string moved(const Kept& before, const Kept& after) {
    std::ostringstream out;
    for (std::size_t k = 1; k <= before.model.QemOpt.count; ++k) {
        if (before.model.QemOpt(k) != after.model.QemOpt(k) && !takenSelection(k))
            out << " QemOpt(" << k << ") " << before.model.QemOpt(k) << " -> " << after.model.QemOpt(k) << ";";
        if (before.model.QemOptFlg(k) != after.model.QemOptFlg(k))
            out << " QemOptFlg(" << k << ") " << before.model.QemOptFlg(k) << " -> " << after.model.QemOptFlg(k) << ";";
    }
    for (std::size_t k = 1; k <= before.model.QemRelFlg.count; ++k)
        if (before.model.QemRelFlg(k) != after.model.QemRelFlg(k))
            out << " QemRelFlg(" << k << ") " << before.model.QemRelFlg(k) << " -> " << after.model.QemRelFlg(k) << ";";
    for (std::size_t k = 1; k <= before.codes.QemCod.count; ++k)
        if (before.codes.QemCod(k).view() != after.codes.QemCod(k).view())
            out << " QemCod(" << k << ") " << before.codes.QemCod(k).view() << " -> " << after.codes.QemCod(k).view()
                << ";";
    return out.str();
}

using Act = BuilderAct;

// The page `tab`'s button `button` opens the dialog `dialogTemplate`, on
// which `act` types, then OK.
Act throughDialog(int tab, int button, int32_t dialogTemplate, std::function<void(ui::Dialog&)> act) {
    return [=](Sheet& sheet, DialogDriver& driver) {
        ASSERT_TRUE(sheet.setActivePage(tab));
        bool shown = false;
        driver.whenOpens(shownTemplate(dialogTemplate), [&shown, act](ui::Dialog& d) {
            shown = true;
            act(d);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
            EXPECT_FALSE(d.isVisible()) << "the dialog refused OK";
        });
        sheet.page(tab)->controlAs<QPushButton>(button)->click();
        EXPECT_TRUE(shown);
    };
}

Act windowDetails(std::function<void(ui::Dialog&)> act) {
    return throughDialog(Sheet::kEnvelopeCheckTab, lumiva::envelope_check::kWindowDetails,
                         lumiva::kWindowDetailsTemplate, std::move(act));
}

// A row of two 800 x 900 mm windows on the front, which customises them.
void addWindowRow(ui::Dialog& d) {
    auto* rows = d.controlAs<QTreeWidget>(kWindowRows);
    int empty = 0;
    while (empty < 9 && !rows->topLevelItem(empty)->text(0).isEmpty()) ++empty;
    rows->setCurrentItem(rows->topLevelItem(empty));
    d.controlAs<QComboBox>(kWindowLocation)->setCurrentIndex(0);
    d.setControlText(kWindowCount, QStringLiteral("2"));
    d.setControlText(kWindowWidth, QStringLiteral("800"));
    d.setControlText(kWindowHeight, QStringLiteral("900"));
    d.controlAs<QComboBox>(kWindowFrame)->setCurrentIndex(1);
}

void twoSections(ui::Dialog& d) {
    d.setControlText(kShare1, QStringLiteral("80"));
    d.setControlText(kValue1, QStringLiteral("5"));
    d.setControlText(kShare2, QStringLiteral("20"));
    d.setControlText(kValue2, QStringLiteral("1.5"));
}

// Every tab of the builder shown in turn: the pages fill the choices a
// house made by quick never had (a check box's "No" for 0).
void everyTab(Sheet& sheet, DialogDriver&) {
    for (int page = 0; page < sheet.pageCount(); ++page) EXPECT_TRUE(sheet.setActivePage(page)) << page;
}

// The year built, which the sample house lacks: its first OK applies its
// library record to the whole house.
void yearBuilt(Sheet& sheet, DialogDriver&) {
    ASSERT_TRUE(sheet.setActivePage(Sheet::kMainSelectorsTab));
    sheet.mainSelectors()->setControlText(lumiva::selectors::kYearBuilt, QStringLiteral("1990"));
}

struct Case {
    const char* name;
    std::string house;  // quick's lines; empty: the sample house
    Act set;            // in the builder, every tab shown first; none for a house as described
    bool (*holds)();    // the house holds what was set
    Act first = nullptr;  // before every tab is shown
};

// The marks of customised windows and doors, of a footprint given by its
// perimeter and area, of a walkout's measured plan, and of composite values.
bool customisedWindows() { return QEM001.QemOptFlg(1) == 1; }
bool customisedDoors() { return QEM001.QemOptFlg(2) == 1; }
bool perimeterAndArea() { return QEM001.QemOpt(80) == 1; }
bool measuredWalkout() { return QEM001.QemOpt(84) == 1; }
bool compositeFlatCeiling() { return QEM001.QemRelFlg(104) == 1; }
bool compositeFoundationWalls() { return QEM001.QemRelFlg(107) == 1; }
bool compositeSlab() { return QEM001.QemRelFlg(71) == 1; }
bool typedCeilingAreas() { return QEM001.QemOpt(27) == 12 && QEM001.QemRel(57) == 80.0f; }
bool recordApplied() { return QEM001.QemOpt(63) == 1 && QEM001.QemOpt(2) == 1990; }
bool listedChoices() {
    const Qem001Record& m = QEM001;
    return m.QemOpt(153) == 4 && m.QemOpt(161) == 2 && m.QemOpt(15) == 5 && m.QemOpt(39) == 6;
}

class PagesKeepOtherDialogsValues : public SavedHousePages {
protected:
    Kept kept(const std::filesystem::path& house) {
        open(house);
        return {QEM001, QEM002, hostResults(house)};
    }

    std::filesystem::path houseOf(const Case& c, const std::string& name) {
        if (!c.house.empty()) return made(name, c.house);
        const std::filesystem::path copy = folder / "USER" / (name + ".HDF");
        std::filesystem::copy_file(folder / "USER/SAMPLE.HDF", copy, std::filesystem::copy_options::overwrite_existing);
        return copy;
    }
};

TEST_F(PagesKeepOtherDialogsValues, EveryTabVisitedAndOkMovesNoChoiceAndNoFigure) {
    const Case cases[] = {
        {"the sample house", "", nullptr, recordApplied, yearBuilt},
        {"Geometry Details' ceiling areas", kKamloops,
         throughDialog(Sheet::kEnvelopeCheckTab, lumiva::envelope_check::kGeometryDetails,
                       lumiva::kGeometryDetailsTemplate,
                       [](ui::Dialog& d) {
                           d.setControlText(lumiva::geometry::kFlatCeiling, QStringLiteral("80"));
                           d.setControlText(lumiva::geometry::kSlopedCeiling, QStringLiteral("40"));
                       }),
         typedCeilingAreas},
        {"Window Details' rows", kOttawa, windowDetails(addWindowRow), customisedWindows},
        {"Door Details' doors", kOttawa,
         throughDialog(Sheet::kEnvelopeCheckTab, lumiva::envelope_check::kDoorDetails, lumiva::kDoorDetailsTemplate,
                       [](ui::Dialog& d) {
                           d.controlAs<QComboBox>(kBasementDoorType)->setCurrentIndex(kSteelDoor);
                           d.setControlText(kBasementDoorHeight, QStringLiteral("2000"));
                           d.setControlText(kBasementDoorWidth, QStringLiteral("800"));
                           d.setControlText(kBasementDoors, QStringLiteral("1"));
                       }),
         customisedDoors},
        {"Outside Dimensions' perimeter and area", kOttawa,
         throughDialog(Sheet::kMainSelectorsTab, lumiva::selectors::kDimensions, lumiva::kOutsideDimensionsTemplate,
                       [](ui::Dialog& d) {
                           d.controlAs<QAbstractButton>(lumiva::dimensions::kPerimeterArea)->click();
                           d.setControlText(lumiva::dimensions::kPerimeter, QStringLiteral("38"));
                           d.setControlText(lumiva::dimensions::kArea, QStringLiteral("88"));
                       }),
         perimeterAndArea},
        {"a walkout's measured plan in Outside Dimensions",
         std::string(kSudburyWalkout) + kSudburyWalkoutShape + "QemRel(230) = 12\nQemRel(231) = 9\n",
         throughDialog(Sheet::kMainSelectorsTab, lumiva::selectors::kDimensions, lumiva::kShapeDimensionsTemplate,
                       [](ui::Dialog& d) {
                           d.controlAs<QAbstractButton>(lumiva::dimensions::kMeasured)->click();
                           d.setControlText(lumiva::dimensions::kPerimeter, QStringLiteral("36"));
                           d.setControlText(lumiva::dimensions::kArea, QStringLiteral("80"));
                       }),
         measuredWalkout},
        {"Building Envelope's composite flat ceiling", kOttawa,
         throughDialog(kEnvelopeTab, kFlatCeilingDetails, lumiva::kCompositeRsiTemplate, twoSections),
         compositeFlatCeiling},
        {"the basement page's composite walls", kOttawa,
         throughDialog(Sheet::kFoundationTab, lumiva::basement::kInteriorDetails, lumiva::kCompositeRsiTemplate,
                       twoSections),
         compositeFoundationWalls},
        {"the crawl-space page's composite walls", kOttawa + "QemOpt(7) = 8\nQemOpt(21) = 4\nQemOpt(22) = 4\n",
         throughDialog(Sheet::kFoundationTab, lumiva::crawl::kWallDetails, lumiva::kCompositeRsiTemplate, twoSections),
         compositeFoundationWalls},
        {"the slab page's composite slab", kOttawa + "QemOpt(7) = 10\nQemOpt(52) = 2\nQemOpt(51) = 4\n",
         throughDialog(Sheet::kFoundationTab, lumiva::slab::kDetails, lumiva::kCompositeRsiTemplate, twoSections),
         compositeSlab},
        {"Project ID's last ownership and vermiculite answer, a flat roof and a scissor truss", kOttawa +
         "QemOpt(153) = 4\nQemOpt(161) = 2\nQemOpt(15) = 5\nQemOpt(27) = 6\nQemOpt(39) = 6\n", nullptr, listedChoices},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inBothLanguages([&](const char* language) {
            SCOPED_TRACE(language);
            const std::filesystem::path house = houseOf(c, std::string("OTHER-") + language);
            buildAndSave(house, [&c](Sheet& sheet, DialogDriver& driver) {
                if (c.first) c.first(sheet, driver);
                everyTab(sheet, driver);
                if (c.set) c.set(sheet, driver);
            });
            const Kept before = kept(house);
            EXPECT_TRUE(c.holds());
            EXPECT_GT(before.figures[6], 0.0f);
            buildAndSave(house, everyTab);
            const Kept after = kept(house);
            EXPECT_EQ(moved(before, after), "");
            EXPECT_EQ(after.figures, before.figures);
        });
    }
}

// Windows customised, the builder left on every tab in a later session,
// then their details restored to the package in another: the house is the
// one it was, with the glass allocation it had ("most front & back"). The
// page stored "See window details" in its place, which the data fix made
// the first allocation, and showed it once the windows were no longer
// customised (158.31 GJ for 152.59 at Ottawa).
TEST_F(PagesKeepOtherDialogsValues, WindowsCustomisedAndRestoredKeepTheGlassAllocation) {
    inBothLanguages([&](const char* language) {
        SCOPED_TRACE(language);
        const std::filesystem::path house =
            made(std::string("RESTORED-") + language, kOttawa + "QemOpt(37) = 2\n");
        buildAndSave(house, everyTab);
        const Kept original = kept(house);
        buildAndSave(house, windowDetails(addWindowRow));
        buildAndSave(house, everyTab);
        open(house);
        EXPECT_TRUE(customisedWindows());
        buildAndSave(house, [](Sheet& sheet, DialogDriver& driver) {
            windowDetails([](ui::Dialog& d) { d.controlAs<QPushButton>(kRestoreWindowDefaults)->click(); })(sheet,
                                                                                                               driver);
            everyTab(sheet, driver);
        });
        const Kept restored = kept(house);
        EXPECT_FALSE(customisedWindows());
        EXPECT_EQ(restored.model.QemOpt(37), 2);
        EXPECT_EQ(restored.figures, original.figures);
    });
}

}  // namespace
}  // namespace ovt::testing::other_dialogs
