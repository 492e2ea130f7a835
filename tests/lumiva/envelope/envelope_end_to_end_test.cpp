// The envelope page in a sheet on the sample house, end to end but for the
// house builder sheet itself: a window row added in Window Details and a
// door type changed, OK, the house generated, calculated and saved; opened
// again in the next session the row and the door type are there, and the
// program's costs are those the plain host works out for the saved file.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include <array>

#include "app/lumiva/envelope/door_details_dlg.h"
#include "app/lumiva/envelope/envelope_page.h"
#include "app/lumiva/envelope/window_details_dlg.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/main_frame.h"
#include "app/lumiva/result_dialogs.h"
#include "core/cases/memtran.h"
#include "envelope_fixture.h"
#include "lumiva/host_costs.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/property_sheet.h"

namespace ovt::testing {
namespace {

using EnvelopeEndToEnd = EnvelopeFixture;

TEST_F(EnvelopeEndToEnd, AWindowRowAndADoorTypeReachTheSavedHouseAndItsResults) {
    lumiva::resetCoreSeam();
    lumiva::coreSeam().boot = bootOnce;
    const std::filesystem::path house = folder / "USER/SAMPLE.HDF";
    QEM001.QemOptFlg(1) = 0;
    QEM001.QemOptFlg(2) = 0;

    ui::PropertySheet sheet(QStringLiteral("Build House"));
    auto* page = static_cast<lumiva::CQEMPG3*>(sheet.addPage(std::make_unique<lumiva::CQEMPG3>()));
    sheet.start();
    driver.whenOpens(lumiva::kWindowDetailsTemplate, [](ui::Dialog& d) {
        auto* list = d.controlAs<QTreeWidget>(1698);
        int empty = 0;
        while (empty < 9 && !list->topLevelItem(empty)->text(0).isEmpty()) ++empty;
        list->setCurrentItem(list->topLevelItem(empty));
        combo(d, 1689)->setCurrentIndex(0);
        type(d, 1690, "2");
        type(d, 1691, "800");
        type(d, 1692, "900");
        combo(d, 1693)->setCurrentIndex(1);
        click(d, ui::kIdOk);
    });
    click(*page, 1369);
    driver.whenOpens(lumiva::kDoorDetailsTemplate, [](ui::Dialog& d) {
        combo(d, 1114)->setCurrentIndex(4);
        click(d, ui::kIdOk);
    });
    click(*page, 1370);
    ASSERT_TRUE(sheet.pressOK());
    ASSERT_EQ(QEM001.QemOptFlg(1), 1) << "the added row customised the windows";
    int row = 0;
    while (row < 10 && !(QEM001.WinOpt(1, 2, row + 1) == 2 && QEM001.WinRel(1, 1, row + 1) == 800.0f)) ++row;
    ASSERT_LT(row, 10);
    EXPECT_EQ(QEM001.QemOpt(89), 5);

    lumiva::COVTWINDoc* document = lumiva::houseDocuments().front();
    // As Build House does after its sheet: the generated house becomes the base case.
    ASSERT_TRUE(document->GenerateHouse());
    int32_t status = -1;
    lumiva::coreSeam().cases(MEMTRAN_SAVBASE, status);
    std::array<QString, 6> costs;
    driver.whenOpens(lumiva::kResultTemplate, [&costs](ui::Dialog& d) {
        for (std::size_t k = 0; k < costs.size(); ++k) costs[k] = d.controlText(kResultCostIds[k]);
        click(d, ui::kIdOk);
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kCalculations));
    EXPECT_EQ(QEM001.WinOpt(1, 2, row + 1), 2) << "after the calculation";
    EXPECT_EQ(QEM001.QemOpt(89), 5) << "after the calculation";
    const auto written = std::filesystem::last_write_time(house);
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
    EXPECT_NE(std::filesystem::last_write_time(house), written) << "saved";
    finish();

    ASSERT_TRUE(start({QString::fromStdString(house.string())}));
    EXPECT_EQ(QEM001.WinOpt(1, 1, row + 1), 1);
    EXPECT_EQ(QEM001.WinOpt(1, 2, row + 1), 2);
    EXPECT_FLOAT_EQ(QEM001.WinRel(1, 2, row + 1), 900.0f);
    EXPECT_EQ(QEM001.QemOpt(89), 5);
    const std::array<float, 6> host = hostCosts(house);
    EXPECT_GT(host[5], 0.0f);
    for (std::size_t k = 0; k < costs.size(); ++k) EXPECT_NEAR(costs[k].toFloat(), host[k], 0.006f) << "cost " << k;
}

}  // namespace
}  // namespace ovt::testing
