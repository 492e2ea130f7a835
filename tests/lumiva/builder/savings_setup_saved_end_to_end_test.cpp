// The savings calculator's Setup given to a house opened with an upgrade
// case but none yet: OK (the measures in which the cases differ, each with
// its cost, calculated individually), then Alt+C and Ctrl+S. The Setup is
// the house's, whatever case the calculation made working on the way:
// Calculate... stays offered after Alt+C, and the saved file calculates
// each measure's row with its cost, as Lumiva shows it opened again.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <string>

#include "app/lumiva/mechanicals/mechanicals_page.h"
#include "lumiva/builder/upgrade_case_fixture.h"

namespace ovt::testing {
namespace {

using lumiva::CUPGRDSHT;

// The Moncton 1970 two-storey house of the standard library, 10 x 9 m over
// a full basement, heated by a gas furnace.
const std::string kMonctonGasHouse =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 96\nQemOpt(2) = 1970\nQemOpt(3) = 3\nQemRel(1) = 10\nQemRel(2) = 9\n"
    "QemOpt(7) = 1\nQemOpt(10) = 2\nQemOpt(11) = 3\nQemOpt(12) = 2\nQemOpt(13) = 3\nQemOpt(161) = 0\n";

constexpr int kUpgradedCeilingList = 1052;
// The Setup's flat ceiling and heating system costs and its run option.
constexpr int kSetupCeilingCost = 1006, kSetupHeatingCost = 1017, kSetupIndividually = 1804;

class SavingsSetupSavedEndToEnd : public UpgradeCaseFixture {};

TEST_F(SavingsSetupSavedEndToEnd, TheSetupGivenBeforeAltCIsSavedWithTheHouse) {
    const std::filesystem::path file = openCopy(hostBuiltHouse(kMonctonGasHouse, ratesOf("NB-")));
    energyUpgrade([](CUPGRDSHT& sheet) {
        auto* insulation = sheet.page(CUPGRDSHT::kEnvelopeTab)->controlAs<QComboBox>(kUpgradedCeilingList);
        insulation->setCurrentIndex(insulation->count() - 1);
        ASSERT_TRUE(sheet.setActivePage(CUPGRDSHT::kMechanicalsTab));
        sheet.page(CUPGRDSHT::kMechanicalsTab)->setControlText(lumiva::mech::kEfficiency, QStringLiteral("95"));
        EXPECT_TRUE(sheet.pressOK());
    });
    viaMenu(ui::kCommandSave);
    finish();
    ASSERT_TRUE(start());
    openFile(file);
    ASSERT_EQ(QEM001.QemOpt(67), 0) << "opened without a Setup";

    {
        DialogDriver driver;
        driver.whenOpens(shownTemplate(lumiva::kSavingsSetupTemplate), [](ui::Dialog& d) {
            d.setControlText(kSetupCeilingCost, QStringLiteral("1500"));
            d.setControlText(kSetupHeatingCost, QStringLiteral("4000"));
            d.controlAs<QCheckBox>(kSetupIndividually)->setChecked(true);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        viaMenu(lumiva::kSavingsSetup);
    }
    calculateBothCases();
    {
        int shown = 0;
        DialogDriver driver;
        driver.whenOpens(shownTemplate(lumiva::kSavingsResultsTemplate), [&shown](ui::Dialog& d) {
            ++shown;
            static_cast<QDialog&>(d).reject();
        });
        viaMenu(lumiva::kSavingsCalculate);
        EXPECT_EQ(shown, 1) << "Calculate... is offered after Alt+C";
    }
    viaMenu(ui::kCommandSave);

    const HostRun printed = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                                     QString::fromStdString(file.string()), QStringLiteral("savings")});
    ASSERT_EQ(printed.exit, 0) << printed.out << printed.err;
    EXPECT_EQ(printed.out.find("Measures in which"), std::string::npos) << "the measures Setup chose are saved";
    const SavingsRows rows = hostSavingsRows(printed.out);
    EXPECT_EQ(rows.count("flat ceiling"), 1u) << printed.out;
    EXPECT_EQ(rows.count("heating system"), 1u) << printed.out;
    for (const char* cost : {" 1500.00 ", " 4000.00 ", " 5500.00 "})
        EXPECT_NE(printed.out.find(cost), std::string::npos) << cost << ": " << printed.out;

    finish();
    ASSERT_TRUE(start());
    openFile(file);
    EXPECT_EQ(QEM001.QemOpt(67), 1);
    EXPECT_EQ(QEM001.ECMopt2(2), 1500.0f);
    EXPECT_EQ(QEM001.ECMopt2(13), 4000.0f);
    EXPECT_EQ(QEM001.ECMflags(32), 1);
}

}  // namespace
}  // namespace ovt::testing
