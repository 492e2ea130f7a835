// The basement page in a session of the real program: the sample house (a
// full basement) opened, its walls given a listed exterior insulation and
// its floor header a code from the code chain on the page as Build House
// hosts it, the house generated and calculated (the total falls), saved and
// opened again (the page shows those rows), and the plain core host giving
// the saved results.
#include <gtest/gtest.h>

#include <QPushButton>

#include <array>

#include "app/lumiva/core_fields.h"
#include "app/lumiva/foundation/basement_page.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/main_frame.h"
#include "app/lumiva/result_dialogs.h"
#include "app/shell/running_sheet.h"
#include "foundation_fixture.h"
#include "lumiva/host_costs.h"
#include "lumiva/selector_actions.h"
#include "platform/ui/property_sheet.h"

namespace ovt::testing {
namespace {

using namespace lumiva::basement;

class FoundationEndToEnd : public LumivaFixture {
protected:
    float calculate() {
        QString total;
        driver.whenOpens(lumiva::kResultTemplate, [&total](ui::Dialog& d) {
            total = d.controlText(1605);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        EXPECT_TRUE(app->frame()->runCommand(lumiva::kCalculationsKey));
        return total.toFloat();
    }
    DialogDriver driver;
};

TEST_F(FoundationEndToEnd, ExteriorInsulationAndAHeaderCodeFromTheBasementPage) {
    const std::filesystem::path sample = folder / "USER/SAMPLE.HDF";
    ASSERT_TRUE(start());
    app->answers = {sample};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    lumiva::COVTWINDoc* house = lumiva::houseDocuments().front();
    ASSERT_GE(QEM001.QemOpt(7), 1);
    ASSERT_LE(QEM001.QemOpt(7), 6) << "the sample house has a basement";
    const float before = calculate();
    ASSERT_GT(before, 0.0f);

    lumiva::COVTWINApp::instance().values().SheetMode = shell::kBuilderSheetKind;
    QString headerCode;
    {
        ui::PropertySheet sheet(QStringLiteral("House Builder"));
        auto* page = sheet.addPage(std::make_unique<lumiva::CBSMTPg>());
        sheet.start();
        // Interior insulation none, the exterior insulated full height with
        // the list's best board.
        choose(*page, kInteriorCoverage, 0);
        choose(*page, kExteriorCoverage, 1);
        ASSERT_EQ(selectedIndex(*page, kExteriorCoverage), 1);
        choose(*page, kExteriorInsulation, 7);
        EXPECT_GT(page->controlText(kExteriorValue).toFloat(), 2.0f);
        // The header: the user's code, made with the code chain.
        choose(*page, kHeaderInsulation, 1);
        driver.whenOpens(192, pick('8'));
        driver.whenOpens(195, pick('3'));
        for (int32_t id : {196, 198, 199}) driver.whenOpens(id, accept());
        page->controlAs<QPushButton>(kHeaderCode)->click();
        headerCode = page->controlText(kHeaderCode);
        EXPECT_TRUE(headerCode.startsWith(QStringLiteral("18"))) << headerCode.toStdString();
        EXPECT_EQ(headerCode.at(4), QChar('3'));
        ASSERT_TRUE(sheet.pressOK());
    }
    EXPECT_EQ(QEM001.QemOpt(73), 2);
    EXPECT_EQ(QEM001.QemOpt(74), 8);
    EXPECT_EQ(QEM001.QemOpt(54), 2);
    ASSERT_TRUE(house->GenerateHouse());
    int32_t ignored = -1;
    lumiva::coreSeam().cases(MEMTRAN_SAVBASE, ignored);
    const float after = calculate();
    EXPECT_LT(after, before);
    ASSERT_TRUE(app->frame()->runCommand(57603));
    finish();

    ASSERT_TRUE(start());
    app->answers = {sample};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    {
        ui::PropertySheet sheet(QStringLiteral("House Builder"));
        auto* page = sheet.addPage(std::make_unique<lumiva::CBSMTPg>());
        sheet.start();
        EXPECT_EQ(selectedIndex(*page, kExteriorCoverage), 1);
        EXPECT_EQ(selectedIndex(*page, kExteriorInsulation), 7);
        EXPECT_EQ(selectedIndex(*page, kHeaderInsulation), 1);
        EXPECT_EQ(page->controlText(kHeaderCode), headerCode);
        sheet.pressCancel();
    }
    finish();

    const std::array<float, 7> host = hostResults(sample);
    ASSERT_TRUE(lumiva::storePath(FILNAM.HFILE1, sample));
    int32_t loaded = 0;
    HSEHND(HSEHND_LOAD, loaded);
    ASSERT_EQ(loaded, 1);
    for (std::size_t k = 0; k < 7; ++k) EXPECT_NEAR(RAWDAT.GenDat(71 + k), host[k], 0.06f) << 71 + k;
    EXPECT_NEAR(host[6], after, 0.06f);
}

}  // namespace
}  // namespace ovt::testing
