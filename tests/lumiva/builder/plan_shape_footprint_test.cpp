// A saved house given another plan shape as a user gives it (File Open,
// Ctrl+B, Main Selectors' Plan Shape, Dimensions, OK, the change alert
// answered "Geometry", Ctrl+S): the footprint follows the plan shape, so
// Dimensions shows the four figures, and the house is, that the same house
// made anew with that plan shape has; in each entry mode and units, to an
// L and back to the rectangle.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/main_selectors_page.h"
#include "app/lumiva/builder/outside_dimensions_dlg.h"
#include "app/shell/selector_alert.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/builder/saved_house_fixture.h"
#include "lumiva/host_costs.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing::plan_shape_footprint {
namespace {

using Sheet = lumiva::CQEMSHT;
namespace dim = lumiva::dimensions;
constexpr int32_t kChangeAlertTemplate = 377;
constexpr int kRectangular = 0, kLShaped = 1;  // Main Selectors' Plan Shape list
constexpr int kKeepTheMode = 0;                 // no radio button clicked in Dimensions

// The Ottawa 1985 two-storey library house over a full basement.
const std::string kOttawa =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 55\nQemOpt(2) = 1985\nQemOpt(3) = 3\nQemOpt(7) = 1\n";
const std::string kLShapedLine = "QemOpt(5) = 3\n";

// Dimensions' width, depth, perimeter and area as it shows them.
using Figures = std::array<std::string, 4>;

class PlanShapeFootprint : public SavedHousePages {
protected:
    // Ctrl+B on `house` opened (its builder at the opening cancelled):
    // Plan Shape `shape` when not negative, Dimensions, whose figures are
    // read, then `mode`'s radio button clicked when given and OK when
    // `keep`, else Cancel; the builder's OK, each change alert answered
    // Geometry, and Ctrl+S when `keep`, else the builder's Cancel. The
    // figures, and the change alerts shown in `alerts`.
    Figures dimensions(const std::filesystem::path& house, int shape, int mode, bool keep, int* alerts = nullptr) {
        open(house);
        Figures shown;
        DialogDriver driver;
        for (int k = 0; k < 2; ++k)
            driver.whenOpens(shownTemplate(kChangeAlertTemplate),
                             [](ui::Dialog& d) { d.controlAs<QPushButton>(shell::kIdGeometry)->click(); });
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            lumiva::CQEMPG1* selectors = dynamic_cast<Sheet&>(s).mainSelectors();
            if (shape >= 0) select(selectors, lumiva::selectors::kPlanShape, shape);
            driver.whenOpens(shownTemplate(lumiva::kOutsideDimensionsTemplate), [&](ui::Dialog& d) {
                int k = 0;
                for (const int id : {dim::kWidth, dim::kDepth, dim::kPerimeter, dim::kArea}) shown[k++] = text(&d, id).toStdString();
                if (mode != kKeepTheMode) click(&d, mode);
                click(&d, keep ? ui::kIdOk : ui::kIdCancel);
            });
            click(selectors, lumiva::selectors::kDimensions);
            if (keep && s.pressOK()) return;
            EXPECT_FALSE(keep) << "OK refused: " << lastBox();
            s.pressCancel();
        });
        EXPECT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
        if (keep) EXPECT_TRUE(app->frame()->runCommand(ui::kCommandSave));
        app->closeAllDocuments(true);
        if (alerts != nullptr)
            *alerts = int(std::count(driver.opened().begin(), driver.opened().end(),
                                     shownTemplate(kChangeAlertTemplate)));
        return shown;
    }
    // Dimensions as `house` shows it, nothing changed.
    Figures shownBy(const std::filesystem::path& house) { return dimensions(house, -1, kKeepTheMode, false); }
    // `house` given the plan `shape`; the figures Dimensions shows then.
    Figures reshaped(const std::filesystem::path& house, int shape, int mode = kKeepTheMode) {
        int alerts = 0;
        const Figures shown = dimensions(house, shape, mode, true, &alerts);
        EXPECT_EQ(alerts, 1) << "a new plan shape asks";
        return shown;
    }
};

// A rectangle of 12 x 9 m (39.37 x 29.53 ft) made an L: Dimensions showed
// the rectangle's 42.00 m and 108.00 m2 (137.80 ft, 1162.50 ft2), the L's
// being 39.84 m and 97.20 m2 (130.72 ft, 1046.25 ft2), and the house stayed
// the rectangle's; given by its perimeter and area the L keeps them and
// takes wider sides. Made a rectangle again, the house is the one it was.
TEST_F(PlanShapeFootprint, TheFootprintFollowsThePlanShapeBothWays) {
    struct Case {
        const char* name;
        std::string rectangle;
        const char *perimeter, *area;  // the L's, as Dimensions shows them
    };
    const std::string metric = kOttawa + "QemRel(1) = 12\nQemRel(2) = 9\n";
    const std::string us = kOttawa + "QemOpt(6) = 3\nQemRel(1) = 39.3701\nQemRel(2) = 29.5276\n";
    const Case cases[] = {
        {"metric, width and depth", metric, "39.84", "97.20"},
        {"metric, perimeter and area", metric + "QemOpt(80) = 1\nQemRel(93) = 42\nQemRel(92) = 108\n", "42.00",
         "108.00"},
        {"US, width and depth", us, "130.72", "1046.25"},
        {"US, perimeter and area", us + "QemOpt(80) = 1\nQemRel(93) = 137.8\nQemRel(92) = 1162.5\n", "137.80",
         "1162.50"},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "PLAN" + std::to_string(++k);
        const std::filesystem::path house = made(name, c.rectangle);
        const std::filesystem::path anew = made(name + "-L", c.rectangle + kLShapedLine);
        const Figures asRectangle = shownBy(house), asL = shownBy(anew);
        const std::array<float, 7> rectangleResults = hostResults(house);
        EXPECT_EQ(asL[2], c.perimeter);
        EXPECT_EQ(asL[3], c.area);

        EXPECT_EQ(reshaped(house, kLShaped), asL);
        EXPECT_EQ(hostResults(house), hostResults(anew));
        EXPECT_EQ(reshaped(house, kRectangular), asRectangle);
        EXPECT_EQ(hostResults(house), rectangleResults);
    }
}

// The rectangle made an L whose Dimensions is switched to Perimeter/Area
// and accepted with nothing typed: the L made anew by the perimeter and
// area Dimensions showed (177.36 GJ, where the rectangle's 108.0 m2 kept
// gave 186.69; a footprint given by its perimeter and area has the longer
// side for its depth, the L 12 m wide given by its sides 177.45); in
// English and in French.
TEST_F(PlanShapeFootprint, TheLsPerimeterAndAreaAcceptedAreTheLsHouse) {
    const std::string rectangle = kOttawa + "QemRel(1) = 12\nQemRel(2) = 9\n";
    inBothLanguages([&](const char* language) {
        SCOPED_TRACE(language);
        const std::string name = std::string("PLAN-PA-") + language;
        const std::filesystem::path house = made(name, rectangle);
        const Figures shown = reshaped(house, kLShaped, dim::kPerimeterArea);
        EXPECT_EQ(shown[2], "39.84");
        EXPECT_EQ(shown[3], "97.20");
        open(house);
        EXPECT_EQ(QEM001.QemOpt(80), 1);
        const std::filesystem::path anew =
            made(name + "-L", rectangle + kLShapedLine + "QemOpt(80) = 1\nQemRel(93) = " +
                                  std::to_string(QEM001.QemRel(93).get()) +
                                  "\nQemRel(92) = " + std::to_string(QEM001.QemRel(92).get()) + "\n");
        EXPECT_EQ(shownBy(house), shownBy(anew));
        EXPECT_EQ(hostResults(house), hostResults(anew));
    });
}

}  // namespace
}  // namespace ovt::testing::plan_shape_footprint
