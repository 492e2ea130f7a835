// A half storey that a narrower house no longer clears, met by the change
// alert's Geometry when Main Selectors is left by a click on a tab: the
// core names the height, and the sheet shows Envelope Check whatever tab
// was clicked, with the new width (and no figures of the house that was),
// so that Geometry Details lowers the height and the builder's OK builds
// the house. While the user is asked,
// the tab strip shows the tab of the page under it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <string>
#include <vector>

#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/envelope_check_page.h"
#include "app/lumiva/builder/geometry_details_dlg.h"
#include "app/lumiva/builder/main_selectors_page.h"
#include "app/lumiva/builder/outside_dimensions_dlg.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/main_frame.h"
#include "app/shell/selector_alert.h"
#include "core/include/ovtcore.h"
#include "lumiva/builder/builder_fixture.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing::half_storey_alert {
namespace {

using Sheet = lumiva::CQEMSHT;
constexpr int kMainSelectorsTab = Sheet::kMainSelectorsTab, kEnvelopeTab = 2, kGarageTab = 5,
              kEnvelopeCheckTab = Sheet::kEnvelopeCheckTab;
constexpr int32_t kChangeAlertTemplate = 377;
constexpr int kTwoAndAHalfWithKneewall = 5;  // the # of Floors list
constexpr int kFlatCeilingHeight = 1719;     // Geometry Details
constexpr int kFootprintArea = 1076;         // Envelope Check

struct Units {
    const char* name;
    int index;  // the Units list
    const char *nearRidge, *narrower, *lower;
    float width, lowered;
    const char* named;  // the flat ceiling as the core names it
};
const Units kUnits[] = {
    {"metric", 0, "5.7", "8", "3", 8.0f, 3.0f, "5.70)."},
    {"imperial", 1, "7.9", "16.4", "6.5", 16.4f, 6.5f, "7.90)."},
};

class HalfStoreyAlert : public BuilderPages {
protected:
    static QTabBar* tabsOf(Sheet& sheet) { return sheet.findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly); }
    static void clickTab(Sheet& sheet, int tab) {
        QTabBar* tabs = tabsOf(sheet);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    }
    // File New in the units, built in 1985, two and a half storeys with a
    // kneewall; `inSheet` acts on the builder's sheet.
    void newHouse(const Units& u, DialogDriver& driver, const std::function<void(Sheet&)>& inSheet) {
        lumiva::resetCoreSeam();
        lumiva::coreSeam().boot = bootOnce;
        app->closeAllDocuments(true);
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            auto& sheet = dynamic_cast<Sheet&>(s);
            sheet.show();
            lumiva::CQEMPG1* selectors = sheet.mainSelectors();
            selectors->controlAs<QComboBox>(lumiva::selectors::kUnits)->setCurrentIndex(u.index);
            selectors->controlAs<QComboBox>(lumiva::selectors::kFloors)->setCurrentIndex(kTwoAndAHalfWithKneewall);
            selectors->setControlText(lumiva::selectors::kYearBuilt, "1985");
            inSheet(sheet);
        });
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandNew));
    }
    // Envelope Check's Geometry Details takes the flat ceiling height; whether it closed.
    bool flatCeiling(Sheet& sheet, DialogDriver& driver, const char* height) {
        bool taken = false;
        driver.whenOpens(shownTemplate(lumiva::kGeometryDetailsTemplate), [&](ui::Dialog& d) {
            typeOver(&d, kFlatCeilingHeight, height);
            click(&d, ui::kIdOk);
            taken = !d.isVisible();
            if (!taken) click(&d, ui::kIdCancel);
        });
        click(sheet.page(kEnvelopeCheckTab), lumiva::envelope_check::kGeometryDetails);
        return taken;
    }
    // A flat ceiling just below the ridge, then Main Selectors' Dimensions
    // makes the house narrower, which lowers the ridge below it.
    void narrowerUnderTheCeiling(Sheet& sheet, DialogDriver& driver, const Units& u) {
        ASSERT_TRUE(sheet.setActivePage(kEnvelopeCheckTab)) << lastBox();
        ASSERT_TRUE(flatCeiling(sheet, driver, u.nearRidge)) << lastBox();
        ASSERT_TRUE(sheet.setActivePage(kMainSelectorsTab));
        narrower(sheet, driver, u);
        ASSERT_FLOAT_EQ(QEM001.QemRel(1), u.width);
        boxes.clear();
    }
    static void narrower(Sheet& sheet, DialogDriver& driver, const Units& u) {
        driver.whenOpens(shownTemplate(lumiva::kOutsideDimensionsTemplate), [&u](ui::Dialog& d) {
            typeOver(&d, lumiva::dimensions::kWidth, u.narrower);
            click(&d, ui::kIdOk);
        });
        click(sheet.mainSelectors(), lumiva::selectors::kDimensions);
    }
};

// The builder's Building Envelope refuses to be left while the geometry
// check fails; after the alert's box the sheet shows Envelope Check in its
// place, whose Geometry Details lowers the ceiling with the width kept.
TEST_F(HalfStoreyAlert, AfterTheBoxTheSheetShowsEnvelopeCheckWhateverTabWasClicked) {
    for (const Units& u : kUnits) {
        SCOPED_TRACE(u.name);
        DialogDriver driver;
        std::vector<std::string> told;
        int shown = -1, tabShown = -1;
        bool lowerTaken = false, okTaken = false;
        float widthKept = 0.0f;
        QString footprintRefused, footprintLowered;
        newHouse(u, driver, [&](Sheet& sheet) {
            narrowerUnderTheCeiling(sheet, driver, u);
            driver.whenOpens(shownTemplate(kChangeAlertTemplate), [](ui::Dialog& d) { click(&d, shell::kIdGeometry); });
            clickTab(sheet, kEnvelopeTab);
            for (const auto& box : boxes.shown()) told.push_back(box.text);
            shown = sheet.activeIndex();
            tabShown = tabsOf(sheet)->currentIndex();
            widthKept = QEM001.QemRel(1);
            if (shown != kEnvelopeCheckTab) {
                sheet.pressCancel();
                return;
            }
            ui::PropertyPage* check = sheet.page(kEnvelopeCheckTab);
            footprintRefused = text(check, kFootprintArea);
            lowerTaken = flatCeiling(sheet, driver, u.lower);
            footprintLowered = text(check, kFootprintArea);
            okTaken = sheet.pressOK();
            if (!okTaken) sheet.pressCancel();
        });
        ASSERT_FALSE(told.empty()) << "the core names the height";
        EXPECT_NE(told.front().find("must be above its flat ceiling height"), std::string::npos) << told.front();
        EXPECT_NE(told.front().find(u.named), std::string::npos) << told.front();
        EXPECT_EQ(shown, kEnvelopeCheckTab);
        EXPECT_EQ(tabShown, kEnvelopeCheckTab);
        EXPECT_FLOAT_EQ(widthKept, u.width) << "the width kept, not typed again";
        EXPECT_TRUE(footprintRefused.isEmpty()) << "no figures of the wider house: " << footprintRefused.toStdString();
        EXPECT_TRUE(lowerTaken) << "a flat ceiling below the narrower house's ridge";
        EXPECT_NEAR(footprintLowered.toFloat(), u.width * QEM001.QemRel(2), 0.05f) << "the narrower house's";
        EXPECT_TRUE(okTaken) << lastBox();
        EXPECT_FLOAT_EQ(QEM001.QemRel(1), u.width);
        EXPECT_FLOAT_EQ(QEM001.QemRel(63), u.lowered);
        EXPECT_NEAR(QEM001.QemRel(21), u.width * QEM001.QemRel(2), 0.05f) << "the house built on the new width";
    }
}

// While a page is asked to leave, which may ask the user first, the tab
// strip shows that page's tab; it follows only the page it shows.
TEST_F(HalfStoreyAlert, TheTabStripShowsThePageUnderTheAlertAndTheBox) {
    struct TabsDuringBox {
        QTabBar* tabs = nullptr;
        ScriptedMessageBoxes* boxes = nullptr;
        std::vector<int> seen;
        static int32_t hook(const char* caption, const char* text, int32_t style, int32_t owner, void* self) {
            auto* me = static_cast<TabsDuringBox*>(self);
            me->seen.push_back(me->tabs->currentIndex());
            return ScriptedMessageBoxes::hook(caption, text, style, owner, me->boxes);
        }
    } duringBox{.tabs = nullptr, .boxes = &boxes, .seen = {}};
    const Units& u = kUnits[0];
    DialogDriver driver;
    int tabDuringAlert = -1;
    std::vector<std::pair<int, int>> after;  // page shown and tab selected
    newHouse(u, driver, [&](Sheet& sheet) {
        narrowerUnderTheCeiling(sheet, driver, u);
        duringBox.tabs = tabsOf(sheet);
        // The alert answered Cancel: the change undone, Main Selectors stays.
        driver.whenOpens(shownTemplate(kChangeAlertTemplate), [&](ui::Dialog& d) {
            tabDuringAlert = duringBox.tabs->currentIndex();
            click(&d, ui::kIdCancel);
        });
        clickTab(sheet, kEnvelopeTab);
        after.emplace_back(sheet.activeIndex(), duringBox.tabs->currentIndex());
        // Answered Geometry: the box, over Main Selectors, then Envelope Check.
        narrower(sheet, driver, u);
        driver.whenOpens(shownTemplate(kChangeAlertTemplate), [](ui::Dialog& d) { click(&d, shell::kIdGeometry); });
        OvtSetMessageBoxHook(TabsDuringBox::hook, &duringBox);
        clickTab(sheet, kEnvelopeTab);
        after.emplace_back(sheet.activeIndex(), duringBox.tabs->currentIndex());
        // Building Envelope, reached from Envelope Check with the ceiling
        // still too high, refuses to be left, with its own box.
        clickTab(sheet, kEnvelopeTab);
        clickTab(sheet, kGarageTab);
        after.emplace_back(sheet.activeIndex(), duringBox.tabs->currentIndex());
        OvtSetMessageBoxHook(ScriptedMessageBoxes::hook, &boxes);
        sheet.pressCancel();
    });
    EXPECT_EQ(tabDuringAlert, kMainSelectorsTab);
    ASSERT_EQ(duringBox.seen.size(), 3u) << "the change check's box, Envelope Check's, Building Envelope's";
    EXPECT_EQ(duringBox.seen[0], kMainSelectorsTab);
    EXPECT_EQ(duringBox.seen[1], kEnvelopeCheckTab);
    EXPECT_EQ(duringBox.seen[2], kEnvelopeTab);
    const std::vector<std::pair<int, int>> expected = {
        {kMainSelectorsTab, kMainSelectorsTab}, {kEnvelopeCheckTab, kEnvelopeCheckTab}, {kEnvelopeTab, kEnvelopeTab}};
    EXPECT_EQ(after, expected);
}

}  // namespace
}  // namespace ovt::testing::half_storey_alert
