// The builder's dialogs that show a value rounded or in other units, shown
// and left with OK in a new house of either units: the model keeps every
// value and entered mark it held, and the saved house calculates to the
// same totals as before.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include <cstring>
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
#include "app/lumiva/house_document.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/main_frame.h"
#include "app/shell/selector_alert.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/host_costs.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing::left_alone {
namespace {

using Sheet = lumiva::CQEMSHT;
constexpr int kOntario = 5;
constexpr int kMetric = 0, kImperial = 1;               // the Units list of Main Selectors
constexpr int kFullBasement = 0, kWalkout = 3;          // the Foundation list
constexpr int32_t kChangeAlertTemplate = 377;
constexpr int kEnvelopeCheckTab = Sheet::kEnvelopeCheckTab, kMainSelectorsTab = Sheet::kMainSelectorsTab;

struct Case {
    const char* dialog;
    int units;
    int foundation;
    int tab;
    int button;
    int32_t dialogTemplate;
};

// The elements of the quick-entry model that differ, named, for a failure's message.
std::string differences(const Qem001Record& before, const Qem002Record& codes, const Qem005Record& texts) {
    std::ostringstream out;
    const Qem001Record& now = QEM001;
    for (std::size_t k = 1; k <= now.QemRel.count; ++k) {
        if (std::memcmp(&before.QemRel(k), &now.QemRel(k), sizeof(float)) != 0)
            out << " QemRel(" << k << ") " << before.QemRel(k) << " -> " << now.QemRel(k) << ";";
        if (before.QemRelFlg(k) != now.QemRelFlg(k))
            out << " QemRelFlg(" << k << ") " << before.QemRelFlg(k) << " -> " << now.QemRelFlg(k) << ";";
    }
    for (std::size_t k = 1; k <= now.QemOpt.count; ++k)
        if (before.QemOpt(k) != now.QemOpt(k)) out << " QemOpt(" << k << ") " << before.QemOpt(k) << " -> " << now.QemOpt(k) << ";";
    if (std::memcmp(&before, &now, sizeof before) != 0 && out.str().empty()) out << " other QEM001 bytes;";
    if (std::memcmp(&codes, &QEM002, sizeof codes) != 0) out << " QEM002;";
    if (std::memcmp(&texts, &QEM005, sizeof texts) != 0) out << " QEM005;";
    return out.str();
}

class DialogsLeftAlone : public BuilderPages {
protected:
    // File New in Ottawa, built in 1960, on the case's foundation and in its units; OK.
    void newHouse(const Case& c) {
        lumiva::resetCoreSeam();
        lumiva::coreSeam().boot = bootOnce;
        app->closeAllDocuments(true);
        DialogDriver driver;
        driver.whenSheetOpens([&c](ui::PropertySheet& s) {
            lumiva::CQEMPG1* selectors = dynamic_cast<Sheet&>(s).mainSelectors();
            selectors->controlAs<QComboBox>(lumiva::selectors::kRegion)->setCurrentIndex(kOntario - 1);
            auto* cities = selectors->controlAs<QComboBox>(lumiva::selectors::kCity);
            cities->setCurrentIndex(cities->findText(QStringLiteral("Ottawa"), Qt::MatchStartsWith));
            EXPECT_GE(cities->currentIndex(), 0);
            selectors->setControlText(lumiva::selectors::kYearBuilt, QStringLiteral("1960"));
            selectors->controlAs<QComboBox>(lumiva::selectors::kFoundation)->setCurrentIndex(c.foundation);
            selectors->controlAs<QComboBox>(lumiva::selectors::kUnits)->setCurrentIndex(c.units);
            EXPECT_TRUE(s.pressOK()) << "a new house";
        });
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandNew));
        ASSERT_EQ(QEM001.QemOpt(6), c.units + 1);
    }
    // Build House: `inSheet` acts on the builder's sheet, which is then left
    // with OK; a changed size's alert is answered with Geometry.
    void buildHouse(const std::function<void(Sheet&)>& inSheet) {
        DialogDriver driver;
        driver.whenOpens(shownTemplate(kChangeAlertTemplate),
                         [](ui::Dialog& d) { d.controlAs<QPushButton>(shell::kIdGeometry)->click(); });
        driver.whenSheetOpens([&inSheet](ui::PropertySheet& s) {
            inSheet(dynamic_cast<Sheet&>(s));
            EXPECT_TRUE(s.pressOK());
        });
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouse));
    }
    // The house saved under `name` and its totals as the plain host calculates them: energy and cost.
    std::pair<float, float> savedTotals(const char* name) {
        const std::filesystem::path saved = folder / "USER" / name;
        app->answers = {saved};
        EXPECT_TRUE(app->frame()->runCommand(ui::kCommandSaveAs));
        return {hostResults(saved)[6], hostCosts(saved)[5]};
    }
    // The page's button opens the dialog, which is left with OK as it was shown.
    void showAndLeave(Sheet& sheet, const Case& c) {
        ASSERT_TRUE(sheet.setActivePage(c.tab)) << lastBox();
        ui::PropertyPage* page = sheet.page(c.tab);
        Qem001Record q1 = QEM001;
        const Qem002Record q2 = QEM002;
        const Qem005Record q5 = QEM005;
        DialogDriver driver;
        bool shown = false;
        driver.whenOpens(shownTemplate(c.dialogTemplate), [&shown](ui::Dialog& d) {
            shown = true;
            d.controlAs<QPushButton>(ui::kIdOk)->click();
            EXPECT_FALSE(d.isVisible()) << "left with OK";
        });
        page->controlAs<QPushButton>(c.button)->click();
        EXPECT_TRUE(shown);
        // A new house never had a footprint area and perimeter nor the
        // choice of pony walls (a walkout: of measured sizes): the dimensions
        // dialogs work them out from the sides and store the choice shown.
        const std::size_t choice = c.foundation == kWalkout ? 84 : 83;
        if (c.tab == kMainSelectorsTab && q1.QemRel(92) == 0.0f && q1.QemRel(93) == 0.0f && q1.QemOpt(choice) == 0) {
            q1.QemRel(92) = QEM001.QemRel(92);
            q1.QemRel(93) = QEM001.QemRel(93);
            q1.QemOpt(choice) = QEM001.QemOpt(choice);
        }
        const std::string moved = differences(q1, q2, q5);
        EXPECT_TRUE(moved.empty()) << moved;
    }
};

TEST_F(DialogsLeftAlone, ADialogShownAndLeftWithOkMovesNoFigure) {
    const Case cases[] = {
        {"Geometry Details", kImperial, kFullBasement, kEnvelopeCheckTab, lumiva::envelope_check::kGeometryDetails,
         lumiva::kGeometryDetailsTemplate},
        {"Geometry Details", kMetric, kFullBasement, kEnvelopeCheckTab, lumiva::envelope_check::kGeometryDetails,
         lumiva::kGeometryDetailsTemplate},
        {"Door Details", kImperial, kFullBasement, kEnvelopeCheckTab, lumiva::envelope_check::kDoorDetails,
         lumiva::kDoorDetailsTemplate},
        {"Door Details", kMetric, kFullBasement, kEnvelopeCheckTab, lumiva::envelope_check::kDoorDetails, lumiva::kDoorDetailsTemplate},
        {"Dimensions", kImperial, kFullBasement, kMainSelectorsTab, lumiva::selectors::kDimensions,
         lumiva::kOutsideDimensionsTemplate},
        {"Dimensions", kMetric, kFullBasement, kMainSelectorsTab, lumiva::selectors::kDimensions,
         lumiva::kOutsideDimensionsTemplate},
        {"Shape Dimensions", kImperial, kWalkout, kMainSelectorsTab, lumiva::selectors::kDimensions,
         lumiva::kShapeDimensionsTemplate},
        {"Shape Dimensions", kMetric, kWalkout, kMainSelectorsTab, lumiva::selectors::kDimensions,
         lumiva::kShapeDimensionsTemplate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + (c.units == kMetric ? ", metric" : ", imperial"));
        newHouse(c);
        // A metric width the dialogs show rounded.
        if (c.units == kMetric && c.foundation == kFullBasement) QEM001.QemRel(1) = 12.345f;
        buildHouse([](Sheet&) {});
        const std::pair<float, float> before = savedTotals("LEFT-A.HDF");
        EXPECT_GT(before.second, 0.0f);
        buildHouse([&](Sheet& sheet) { showAndLeave(sheet, c); });
        EXPECT_EQ(savedTotals("LEFT-B.HDF"), before);
    }
}

// Every page of the builder shown in turn, the builder left with OK: the
// saved house's totals as they were (the pages may fill choices a new house
// never had).
TEST_F(DialogsLeftAlone, EveryPageShownAndLeftWithOkMovesNoFigure) {
    for (const int units : {kImperial, kMetric}) {
        SCOPED_TRACE(units == kMetric ? "metric" : "imperial");
        newHouse({"", units, kFullBasement, 0, 0, 0});
        buildHouse([](Sheet&) {});
        const std::pair<float, float> before = savedTotals("PAGES-A.HDF");
        buildHouse([](Sheet& sheet) {
            for (int page = 0; page < sheet.pageCount(); ++page) EXPECT_TRUE(sheet.setActivePage(page)) << page;
        });
        EXPECT_EQ(savedTotals("PAGES-B.HDF"), before);
    }
}

}  // namespace
}  // namespace ovt::testing::left_alone
