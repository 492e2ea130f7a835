// The envelope page in a sheet on the sample house, end to end but for the
// house builder sheet itself: a window row added in Window Details and a
// door type changed, OK, the house generated, calculated and saved; opened
// again in the next session the row and the door type are there, and the
// program's costs are those the plain host works out for the saved file.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include <array>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "app/lumiva/envelope/door_details_dlg.h"
#include "app/lumiva/envelope/envelope_page.h"
#include "app/lumiva/envelope/window_details_dlg.h"
#include "app/lumiva/app_commands.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/main_frame.h"
#include "app/lumiva/result_dialogs.h"
#include "app/shell/language_switch.h"
#include "core/cases/memtran.h"
#include "envelope_fixture.h"
#include "lumiva/host_costs.h"
#include "lumiva/selector_actions.h"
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

// A one-and-a-half-storey Sudbury house (all ceilings sloped, its half
// storey under a flat ceiling): Build House's Building Envelope offers the
// flat ceiling's typed value and entered code with their value box and code
// button, and the house built, saved and reported by the plain host has its
// flat ceiling at the value typed, then of the code entered. In English and
// in French.
class HalfStoreyFlatCeiling : public EnvelopeFixture, public ::testing::WithParamInterface<bool> {
protected:
    static constexpr int kEnvelopePage = 2;
    static constexpr int kFlatInsulation = 1052, kFlatCode = 1371, kFlatValue = 1565, kFlatDetails = 1683;
    static constexpr int kTypedValue = 1, kCodeEntry = 0;

    // A dialog's template in the language in use.
    static int32_t inLanguage(bool french, int32_t english) {
        if (french)
            for (const shell::FrenchTemplate& t : shell::kFrenchTemplates)
                if (t.english == english) return t.french;
        return english;
    }

    // The flat ceiling's line of the house report of the saved house: its
    // code and RSI.
    std::pair<std::string, float> reportedFlatCeiling(const std::filesystem::path& house) {
        const std::filesystem::path report = folder / "half.rpt";
        const HostRun run = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                                     QString::fromStdString(house.string()), QStringLiteral("report"),
                                     QString::fromStdString(report.string())});
        EXPECT_EQ(run.exit, 0) << run.out << run.err;
        std::ifstream in(report);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("Ceiling01 ", 0) != 0) continue;
            std::istringstream row(line);
            std::string name, type, code;
            float slope = 0, heel = 0, area = 0, rsi = 0;
            char over = 0;
            row >> name >> type >> code >> slope >> over >> slope >> heel >> area >> rsi;
            return {code, rsi};
        }
        ADD_FAILURE() << "no flat ceiling in the report";
        return {};
    }
};

TEST_P(HalfStoreyFlatCeiling, ItsTypedValueAndItsEnteredCodeAreBuilt) {
    const bool french = GetParam();
    const std::filesystem::path description = folder / "half.txt", house = folder / "USER/HALF.HDF";
    {
        std::ofstream(description) << "QemOpt(36) = 61\nQemOpt(2) = 1980\nQemOpt(3) = 2\nQemRel(1) = 12\n"
                                      "QemRel(2) = 9\nQemRel(63) = 2.3\nQemRel(64) = 1.0\nQemOpt(39) = 4\n"
                                      "QemOpt(40) = 4\n";
    }
    const HostRun made = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("quick"),
                                  QString::fromStdString(description.string()), QStringLiteral("build"),
                                  QStringLiteral("save"), QString::fromStdString(house.string())});
    ASSERT_EQ(made.exit, 0) << made.out << made.err;
    lumiva::resetCoreSeam();
    lumiva::coreSeam().boot = bootOnce;
    app->closeAllDocuments(true);
    if (french) app->frame()->SwitchToFrench();
    app->answers = {house};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    ASSERT_EQ(QEM001.QemOpt(27), 11) << "all ceilings sloped";
    ASSERT_EQ(QEM001.QemOpt(135), 2) << "one and a half storeys";

    std::string enteredCode;
    struct Entry {
        const char* name;
        int insulation;
        std::function<void(ui::Dialog&)> enter;
    };
    const Entry entries[] = {
        {"typed value", kTypedValue, [](ui::Dialog& page) { type(page, kFlatValue, QStringLiteral("5.5")); }},
        {"entered code", kCodeEntry,
         [this, french, &enteredCode](ui::Dialog& page) {
             // The code chain from the typed value's zeros: in each selector
             // the first entry offered.
             for (int32_t id : {192, 193, 194, 195, 196, 197, 198, 199, 200})
                 driver.whenOpens(inLanguage(french, id), [](ui::Dialog& d) {
                     if (!offered(d).isEmpty()) select(d, offered(d).at(0));
                     pressOk(d);
                 });
             EXPECT_EQ(page.controlText(kFlatCode), QStringLiteral("0000000000"));
             click(page, kFlatCode);
             enteredCode = page.controlText(kFlatCode).toStdString();
             EXPECT_NE(enteredCode, "0000000000") << "a code of the user's";
         }},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            ASSERT_TRUE(s.setActivePage(kEnvelopePage));
            ui::Dialog& page = *s.page(kEnvelopePage);
            combo(page, kFlatInsulation)->setCurrentIndex(entry.insulation);
            EXPECT_EQ(page.control(kFlatValue)->isEnabled(), entry.insulation == kTypedValue);
            EXPECT_EQ(page.control(kFlatCode)->isEnabled(), entry.insulation == kCodeEntry);
            EXPECT_TRUE(page.control(kFlatDetails)->isEnabled());
            entry.enter(page);
            if (entry.insulation == kTypedValue)
                saveScreenshot(&s, QStringLiteral("lumiva-half-storey-flat-ceiling-") + (french ? "fr" : "en"));
            EXPECT_TRUE(s.pressOK());
        });
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouse));
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
        const auto [code, rsi] = reportedFlatCeiling(house);
        if (entry.insulation == kTypedValue) {
            EXPECT_EQ(code, "0000000000");
            EXPECT_NEAR(rsi, 5.5f, 0.0005f);
        } else {
            EXPECT_EQ(code, enteredCode);
            EXPECT_GT(rsi, 0.0f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, HalfStoreyFlatCeiling, ::testing::Bool());

}  // namespace
}  // namespace ovt::testing
