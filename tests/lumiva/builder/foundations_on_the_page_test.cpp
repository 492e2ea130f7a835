// Foundations made on the house builder's pages as a user makes them, set
// against the same foundations described to the plain host's quick: a
// walkout typed in its dialog by its measured perimeter and area, and a row
// unit given its footprint on Main Selectors before its library record.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/main_selectors_page.h"
#include "app/lumiva/builder/outside_dimensions_dlg.h"
#include "app/shell/selector_alert.h"
#include "host/sudbury_walkout.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/host_costs.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing::foundations_on_the_page {
namespace {

constexpr int32_t kChangeAlertTemplate = 377;

class FoundationsOnThePage : public BuilderPages {
protected:
    // The house quick makes of `lines`, built and saved under USER as `name`.
    std::filesystem::path quickHouse(const char* name, const std::string& lines) {
        const std::filesystem::path text = folder / "USER" / (std::string(name) + ".txt");
        const std::filesystem::path house = folder / "USER" / (std::string(name) + ".HDF");
        std::ofstream(text) << lines;
        const HostRun run = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("quick"),
                                     QString::fromStdString(text.string()), QStringLiteral("build"),
                                     QStringLiteral("save"), QString::fromStdString(house.string())});
        EXPECT_EQ(run.exit, 0) << run.err;
        return house;
    }
    // The line `foundation-loss` prints of the exposed share of `house`'s foundation.
    static std::string exposedShare(const std::filesystem::path& house) {
        const HostRun run = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                                     QString::fromStdString(house.string()), QStringLiteral("foundation-loss")});
        EXPECT_EQ(run.exit, 0) << run.err;
        const auto from = run.out.find("exposed share");
        return from == std::string::npos ? std::string() : run.out.substr(from, run.out.find('\n', from) - from);
    }
    // Main Selectors' Dimensions button, `act` on the dialog it opens, OK.
    static void dimensions(lumiva::CQEMSHT& sheet, int32_t dialog, const std::function<void(ui::Dialog&)>& act) {
        DialogDriver driver;
        driver.whenOpens(shownTemplate(dialog), [&act](ui::Dialog& d) {
            act(d);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        sheet.mainSelectors()->controlAs<QPushButton>(lumiva::selectors::kDimensions)->click();
        EXPECT_EQ(driver.opened(), std::vector<int32_t>{shownTemplate(dialog)});
    }
};

// The front walkout at Sudbury, 1980, 12 x 9 m, made by quick, opened in
// Lumiva: Ctrl+B, Dimensions, the measured box ticked, 36 and 80 typed, OK;
// the change alert, if any, answered with Geometry; OK. The house costs to
// the cent what quick makes of the same walkout by either form: its
// measured perimeter and area (refused before), or the L1 8 m and L2 10 m
// the dialog made of them.
TEST_F(FoundationsOnThePage, AWalkoutTypedInItsDialogIsTheOneQuickMakesOfEitherForm) {
    namespace dim = lumiva::dimensions;
    const std::string walkout = std::string(kSudburyWalkout) + kSudburyWalkoutShape;
    const std::filesystem::path onPage = quickHouse("WALKOUT", walkout + "QemRel(230) = 12\nQemRel(231) = 9\n");
    app->closeAllDocuments(true);
    app->answers = {onPage};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    DialogDriver driver;
    driver.whenOpens(shownTemplate(kChangeAlertTemplate),
                     [](ui::Dialog& d) { d.controlAs<QPushButton>(shell::kIdGeometry)->click(); });
    driver.whenSheetOpens([](ui::PropertySheet& s) {
        auto& sheet = dynamic_cast<lumiva::CQEMSHT&>(s);
        dimensions(sheet, lumiva::kShapeDimensionsTemplate, [](ui::Dialog& d) {
            EXPECT_FALSE(d.controlAs<QAbstractButton>(dim::kMeasured)->isChecked());
            d.controlAs<QAbstractButton>(dim::kMeasured)->click();
            d.setControlText(dim::kPerimeter, QStringLiteral("36"));
            d.setControlText(dim::kArea, QStringLiteral("80"));
        });
        EXPECT_TRUE(sheet.pressOK()) << "the builder refused OK";
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
    ASSERT_EQ(driver.sheetsOpened(), 1);
    EXPECT_EQ(QEM001.QemRel(230).get(), 8.0f);
    EXPECT_EQ(QEM001.QemRel(231).get(), 10.0f);
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
    app->closeAllDocuments(true);

    const std::array<float, 7> page = hostResults(onPage);
    EXPECT_GT(page[6], 0.0f);
    EXPECT_EQ(hostResults(quickHouse("MEASURED", walkout + "QemOpt(84) = 1\nQemRel(93) = 36\nQemRel(92) = 80\n")),
              page);
    EXPECT_EQ(hostResults(quickHouse("SIDES", walkout + "QemRel(230) = 8\nQemRel(231) = 10\n")), page);
}

// File New at Simcoe, 1990, two storeys, a middle unit 7 m wide and 10 m
// deep given on Main Selectors, OK: the library record is applied over the
// footprint, and the unit shares the foundation wall of its 10 m depth, as
// quick's same unit over the library does (which shared that of the
// record's default house, 18 m, before: an exposed share of 0.0031).
TEST_F(FoundationsOnThePage, ARowUnitMadeOnThePageSharesTheWallQuickGivesIt) {
    constexpr int kTwoStoreys = 3, kMiddleUnit = 3;  // the lists' indexes
    app->closeAllDocuments(true);
    DialogDriver driver;
    driver.whenSheetOpens([](ui::PropertySheet& s) {
        auto& sheet = dynamic_cast<lumiva::CQEMSHT&>(s);
        lumiva::CQEMPG1* selectors = sheet.mainSelectors();
        auto* region = selectors->controlAs<QComboBox>(lumiva::selectors::kRegion);
        region->setCurrentIndex(region->findText(QStringLiteral("Ontario")));
        auto* city = selectors->controlAs<QComboBox>(lumiva::selectors::kCity);
        city->setCurrentIndex(city->findText(QStringLiteral("Simcoe")));
        selectors->setControlText(lumiva::selectors::kYearBuilt, QStringLiteral("1990"));
        selectors->controlAs<QComboBox>(lumiva::selectors::kFloors)->setCurrentIndex(kTwoStoreys);
        selectors->controlAs<QComboBox>(lumiva::selectors::kAttachment)->setCurrentIndex(kMiddleUnit);
        dimensions(sheet, lumiva::kOutsideDimensionsTemplate, [](ui::Dialog& d) {
            d.controlAs<QAbstractButton>(lumiva::dimensions::kWidthDepth)->click();
            d.setControlText(lumiva::dimensions::kWidth, QStringLiteral("7"));
            d.setControlText(lumiva::dimensions::kDepth, QStringLiteral("10"));
        });
        EXPECT_TRUE(sheet.pressOK()) << "the builder refused OK";
    });
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandNew));
    ASSERT_EQ(driver.sheetsOpened(), 1);
    const std::filesystem::path onPage = folder / "USER" / "ROWPAGE.HDF";
    app->answers = {onPage};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSaveAs));
    app->closeAllDocuments(true);

    const std::string share = exposedShare(onPage);
    EXPECT_NE(share.find("0.4074"), std::string::npos) << share;
    EXPECT_EQ(exposedShare(quickHouse("ROW", "Library = \"LVSTD.SLB\"\nQemOpt(36) = 58\nQemOpt(2) = 1990\n"
                                             "QemOpt(3) = 3\nQemRel(1) = 7\nQemRel(2) = 10\nQemOpt(4) = 4\n")),
              share);
}

}  // namespace
}  // namespace ovt::testing::foundations_on_the_page
