// A house given its upgrade case in Lumiva, then saved by the plain host
// with the upgrade case working (`case upgrade`, then `calc` and `save`),
// opens in Lumiva again with its base case as the house and its upgrade
// case beside it: Alt+C shows both cases and the saving as before. Before,
// the host's save made the upgrade case the file's house, which Lumiva
// opened as a house whose upgrade saved nothing.
#include <QAbstractButton>
#include <QString>
#include <QStringList>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/lumiva/mechanicals/mechanicals_page.h"
#include "lumiva/builder/upgrade_case_fixture.h"

namespace ovt::testing {
namespace {

using lumiva::CUPGRDSHT;

// The Moncton 1970 two-storey house of the standard library, 10 x 9 m over
// a heated full basement.
const std::string kMoncton1970 =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 96\nQemOpt(2) = 1970\nQemOpt(3) = 3\nQemRel(1) = 10\nQemRel(2) = 9\n"
    "QemOpt(7) = 1\nQemOpt(10) = 2\nQemOpt(11) = 3\nQemOpt(12) = 2\nQemOpt(13) = 3\nQemOpt(14) = 4\n"
    "QemRel(103) = 30\nQemOpt(56) = 1\nQemRel(80) = 200\nQemOpt(161) = 0\n";

long cents(double amount) { return std::lround(amount * 100.0); }

class HostSavedUpgradeEndToEnd : public UpgradeCaseFixture {};

TEST_F(HostSavedUpgradeEndToEnd, AFileTheHostSavedAfterCaseUpgradeOpensWithBothCasesAsBefore) {
    const std::filesystem::path file = openCopy(hostBuiltHouse(kMoncton1970, ratesOf("NB-")));
    energyUpgrade([](CUPGRDSHT& sheet) {
        EXPECT_TRUE(sheet.setActivePage(CUPGRDSHT::kMechanicalsTab));
        sheet.page(CUPGRDSHT::kMechanicalsTab)->controlAs<QAbstractButton>(lumiva::mech::kBasementHeated)->click();
        EXPECT_TRUE(sheet.pressOK());
    });
    const BothCases before = calculateBothCases();
    EXPECT_EQ(cents(before.baseCost), 623428);
    EXPECT_EQ(cents(before.upgradeCost), 602779);
    viaMenu(ui::kCommandSave);
    finish();

    const std::filesystem::path saved = folder / "USER" / "HOSTSAVED.HDF";
    const HostRun host = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                                  QString::fromStdString(file.string()), QStringLiteral("case"),
                                  QStringLiteral("upgrade"), QStringLiteral("calc"), QStringLiteral("save"),
                                  QString::fromStdString(saved.string())});
    ASSERT_EQ(host.exit, 0) << host.out << host.err;

    ASSERT_TRUE(start());
    openFile(saved);
    const BothCases after = calculateBothCases();
    EXPECT_EQ(cents(after.baseCost), cents(before.baseCost));
    EXPECT_EQ(cents(after.upgradeCost), cents(before.upgradeCost));
    EXPECT_EQ(cents(after.saving), cents(before.saving));
    EXPECT_NEAR(after.baseEnergy, before.baseEnergy, 0.0051);
    EXPECT_NEAR(after.upgradeEnergy, before.upgradeEnergy, 0.0051);
}

}  // namespace
}  // namespace ovt::testing
