// The basement page in a session of the real program: the sample house (a
// full basement) opened, its walls given a listed exterior insulation and
// its floor header a code from the code chain on the page as Build House
// hosts it, the house generated and calculated (the total falls), saved and
// opened again (the page shows those rows), and the plain core host giving
// the saved results.
#include <gtest/gtest.h>

#include <QPushButton>

#include <array>
#include <fstream>
#include <sstream>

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
#include "screenshots.h"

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

// A Thunder Bay house of 1965 from the standard library: its basement
// floor header is "Same as the main walls", and the page shows its code with
// the RSI the calculation takes for it, each time the page is shown; OK
// leaves the model as it was. In English and in French.
class LibraryHeader : public FoundationEndToEnd, public ::testing::WithParamInterface<bool> {};

TEST_P(LibraryHeader, ThePageShowsTheRsiOfTheCodeItShows) {
    const std::filesystem::path description = folder / "b65.txt", house = folder / "USER/B65.HDF";
    {
        std::ofstream(description) << "Library = \"LVSTD.SLB\"\nQemOpt(36) = 62\nQemOpt(2) = 1965\nQemOpt(7) = 1\n";
    }
    const HostRun made = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("quick"),
                                  QString::fromStdString(description.string()), QStringLiteral("build"),
                                  QStringLiteral("save"), QString::fromStdString(house.string()), QStringLiteral("check")});
    ASSERT_EQ(made.exit, 0) << made.out << made.err;
    // The floor headers' RSI of the house check (component type 14).
    std::istringstream check(made.out.substr(made.out.find("type count")));
    float calculated = 0;
    for (std::string line; std::getline(check, line);) {
        std::istringstream row(line);
        int type = 0, count = 0;
        float gross = 0, net = 0, rsi = 0;
        if (row >> type >> count >> gross >> net >> rsi && type == 14) calculated = rsi;
    }
    ASSERT_GT(calculated, 1.0f) << made.out;

    ASSERT_TRUE(start());
    if (GetParam()) app->frame()->SwitchToFrench();
    app->answers = {house};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    ASSERT_EQ(QEM001.QemOpt(54), 5) << "the header as the main walls";
    const Qem001Record model = QEM001;
    const Qem002Record codes = QEM002;
    lumiva::COVTWINApp::instance().values().SheetMode = shell::kBuilderSheetKind;
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "shown again" : "shown");
        ui::PropertySheet sheet(QStringLiteral("House Builder"));
        auto* page = sheet.addPage(std::make_unique<lumiva::CBSMTPg>());
        sheet.start();
        EXPECT_EQ(selectedIndex(*page, kHeaderInsulation), 4);
        EXPECT_EQ(page->controlText(kHeaderCode).toStdString(), std::string(codes.QemCod(27).view()));
        EXPECT_NEAR(page->controlText(kHeaderValue).toFloat(), calculated, 0.005f);
        if (again) saveScreenshot(&sheet, QStringLiteral("lumiva-basement-header-") + (GetParam() ? "fr" : "en"));
        ASSERT_TRUE(sheet.pressOK());
        EXPECT_FLOAT_EQ(QEM001.QemRel(72), model.QemRel(72)) << "the header's typed value as it was";
        EXPECT_EQ(QEM001.QemOpt(54), model.QemOpt(54));
        EXPECT_EQ(QEM002.QemCod(27).view(), codes.QemCod(27).view());
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LibraryHeader, ::testing::Bool());

}  // namespace
}  // namespace ovt::testing
