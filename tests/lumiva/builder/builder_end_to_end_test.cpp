// The house builder's pages end to end but for the builder's own sheet:
// SAMPLE.HDF open, Mechanicals, Project ID and Garage changed in one sheet,
// OK, the house generated, calculated and saved; opened again, every value
// is there.
#include <gtest/gtest.h>

#include <QPushButton>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/main_selectors_page.h"
#include "app/lumiva/foundation/crawl_page.h"
#include "app/lumiva/builder/garage_page.h"
#include "app/lumiva/builder/project_id_page.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/mechanicals/mechanicals_page.h"
#include "app/lumiva/result_dialogs.h"
#include "lumiva/builder/builder_fixture.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using BuilderEndToEnd = BuilderPages;

// The Build House command runs the three pages in a recording sheet as the
// user would fill them, then accepts it.
TEST_F(BuilderEndToEnd, ThreePagesChangedCalculatedSavedAndOpenedAgain) {
    lumiva::COVTWINDoc* house = lumiva::houseDocuments().front();
    QEM001.QemOpt(63) = 1;  // the library defaults were applied
    lumiva::coreSeam().builderSheet = [this](const QString&, lumiva::COVTWINDoc*) {
        sheet = std::make_unique<RecordingSheet>();
        auto* mechanicals = static_cast<lumiva::CQEMPG4*>(sheet->addPage(std::make_unique<lumiva::CQEMPG4>()));
        auto* project = static_cast<lumiva::CQFileID*>(sheet->addPage(std::make_unique<lumiva::CQFileID>()));
        auto* garage = static_cast<lumiva::CPGGragA*>(sheet->addPage(std::make_unique<lumiva::CPGGragA>()));
        sheet->start();
        select(mechanicals, lumiva::mech::kHeatingFuel, 2);  // oil
        EXPECT_TRUE(sheet->setActivePage(1));
        type(project, lumiva::project::kFirstName, "Marie");
        type(project, lumiva::project::kLastName, "Tremblay");
        select(project, lumiva::project::kProvince, 5);
        type(project, lumiva::project::kPostalCode, "h2x1y4");
        leaveControl(project, lumiva::project::kPostalCode);
        select(project, lumiva::project::kVermiculite, 1);
        EXPECT_TRUE(sheet->setActivePage(2));
        if (!checked(garage, lumiva::garage::kIncluded)) click(garage, lumiva::garage::kIncluded);
        select(garage, lumiva::garage::kSize, 1);  // two-car
        click(garage, lumiva::garage::kFirstLocationPicture + 3);
        const bool accepted = sheet->pressOK();
        EXPECT_TRUE(accepted);
        sheet.reset();
        return accepted ? ui::kIdOk : ui::kIdCancel;
    };
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouse));
    EXPECT_EQ(RAWDAT.GenDes(165), 1) << "the vermiculite answer reaches the house";
    DialogDriver driver;
    driver.whenOpens(lumiva::kResultTemplate, [](ui::Dialog& d) { d.controlAs<QPushButton>(ui::kIdOk)->click(); });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kCalculations));
    ASSERT_TRUE(app->frame()->runCommand(57603));
    EXPECT_FALSE(house->isModified());
    finish();

    ASSERT_TRUE(start());
    ASSERT_NE(app->openDocumentFile(folder / "USER/SAMPLE.HDF"), nullptr);
    EXPECT_EQ(QEM001.QemOpt(10), 3);
    EXPECT_EQ(QEM001.QemOpt(158), 2);
    EXPECT_EQ(QEM001.QemOpt(11), 5);
    EXPECT_FLOAT_EQ(QEM001.QemRel(11), 83.0f);
    EXPECT_EQ(lumiva::fieldText(RAWCHR.HseId0(1).view()), "Tremblay, Marie");
    EXPECT_EQ(lumiva::fieldText(RAWCHR.CLTPC.view()), "H2X 1Y4");
    EXPECT_EQ(QEM001.QemOpt(149), 6);
    EXPECT_EQ(QEM001.QemOpt(161), 1);
    EXPECT_EQ(QEM001.QemOpt(8), 1);
    EXPECT_EQ(QEM001.QemOpt(33), 2);
    EXPECT_EQ(QEM001.QemOpt(35), 4);
    EXPECT_NEAR(QEM001.QemRel(15), QEM001.QemRel(13), 1e-4f) << "location 4: the whole width attached";
    EXPECT_NEAR(QEM001.QemRel(16), QEM001.QemRel(14), 1e-4f);
}

// Through the menus with the builder's own sheet: Open ends in the sheet;
// year and a crawl space on Main Selectors (the fourth tab follows), oil
// heating on Mechanicals, OK; the house is generated, calculated and saved;
// opened again (the sheet cancelled), the changes are there.
TEST_F(BuilderEndToEnd, TheBuilderSheetOfOpenChangesTheHouse) {
    app->closeAllDocuments(true);
    lumiva::resetCoreSeam();
    app->answers = {folder / "USER/SAMPLE.HDF"};
    bool sawCrawlPage = false;
    DialogDriver driver;
    // The change check asks how to treat the changed selections: Geometry.
    driver.whenOpens(377, [](ui::Dialog& d) { d.controlAs<QPushButton>(1113)->click(); });
    driver.whenSheetOpens([&](ui::PropertySheet& s) {
        auto& builder = dynamic_cast<lumiva::CQEMSHT&>(s);
        EXPECT_EQ(builder.activeIndex(), lumiva::CQEMSHT::kMainSelectorsTab);
        auto* selectors = builder.mainSelectors();
        type(selectors, lumiva::selectors::kYearBuilt, "1978");
        select(selectors, lumiva::selectors::kFoundation, 8);  // closed crawl space
        ASSERT_TRUE(builder.setActivePage(lumiva::CQEMSHT::kFoundationTab));
        sawCrawlPage = dynamic_cast<lumiva::CFdtnCraw*>(builder.page(lumiva::CQEMSHT::kFoundationTab)) != nullptr;
        ASSERT_TRUE(builder.setActivePage(4));
        select(builder.page(4), lumiva::mech::kHeatingFuel, 2);  // oil
        EXPECT_TRUE(builder.pressOK());
    });
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    EXPECT_EQ(driver.sheetsOpened(), 1);
    EXPECT_TRUE(sawCrawlPage);
    lumiva::COVTWINDoc* house = lumiva::houseDocuments().front();
    EXPECT_EQ(QEM001.QemOpt(7), 9);
    EXPECT_EQ(QEM001.QemOpt(2), 1978);
    driver.whenOpens(lumiva::kResultTemplate, [](ui::Dialog& d) { d.controlAs<QPushButton>(ui::kIdOk)->click(); });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kCalculations));
    ASSERT_TRUE(app->frame()->runCommand(57603));
    EXPECT_FALSE(house->isModified());
    finish();

    ASSERT_TRUE(start());
    ASSERT_NE(app->openDocumentFile(folder / "USER/SAMPLE.HDF"), nullptr);
    EXPECT_EQ(QEM001.QemOpt(7), 9);
    EXPECT_EQ(QEM001.QemOpt(2), 1978);
    EXPECT_EQ(QEM001.QemOpt(10), 3);
}

}  // namespace
}  // namespace ovt::testing
