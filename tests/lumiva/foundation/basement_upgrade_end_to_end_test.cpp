// A basement wall upgrade made in Energy Upgrade as a person makes it: the
// slab keeps its insulation, so the Foundation measure saves what the walls
// save, priced alike by the savings calculator and the plain host.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/lumiva/builder/upgrade_sheet.h"
#include "app/lumiva/foundation/basement_editor.h"
#include "lumiva/builder/upgrade_case_fixture.h"
#include "foundation_fixture.h"

namespace ovt::testing {
namespace {

using lumiva::CUPGRDSHT;
using namespace lumiva::basement;

using BasementUpgradeEndToEnd = UpgradeCaseFixture;

// The Sherbrooke 1948 two-storey house of 7.5 x 9.0 m heated with oil, its
// basement walls insulated inside full height (RSI 2.10 batts) and outside
// below grade (board RSI 1.32) over the whole slab insulated on top (board
// RSI 1.32), given batts of RSI 4.20 inside in Energy Upgrade.
TEST_F(BasementUpgradeEndToEnd, TheInteriorWallUpgradeKeepsTheSlabAndSaves) {
    constexpr int kBatts420 = 7;
    const std::filesystem::path file = openCopy(hostBuiltHouse(
        "Library = \"LVSTD.SLB\"\nQemOpt(36) = 89\nQemOpt(2) = 1948\nQemOpt(3) = 3\nQemOpt(6) = 1\n"
        "QemOpt(7) = 1\nQemRel(1) = 7.5\nQemRel(2) = 9.0\nQemOpt(21) = 2\nQemOpt(22) = 6\nQemOpt(73) = 4\n"
        "QemOpt(74) = 7\nQemOpt(52) = 3\nQemOpt(51) = 6\nQemOpt(10) = 3\nQemOpt(12) = 3\n",
        ratesOf("QC-")));
    energyUpgrade([](CUPGRDSHT& sheet) {
        ASSERT_TRUE(sheet.setActivePage(CUPGRDSHT::kFoundationTab));
        ui::PropertyPage* basement = sheet.page(CUPGRDSHT::kFoundationTab);
        const auto shown = [basement](int id) { return basement->controlText(id).toStdString(); };
        const std::string insulation = shown(kSlabInsulation), value = shown(kSlabValue);
        ASSERT_EQ(shown(kSlabCoverage), "2 - On top of the whole slab");
        choose(*basement, kInteriorInsulation, kBatts420);
        EXPECT_EQ(shown(kInteriorInsulation), "RSI 4.20: batts + 89 mm batts");
        EXPECT_EQ(shown(kSlabCoverage), "2 - On top of the whole slab");
        EXPECT_EQ(shown(kSlabInsulation), insulation);
        EXPECT_EQ(shown(kSlabValue), value);
        EXPECT_TRUE(sheet.pressOK());
    });
    for (const std::size_t slab : {51, 52})
        EXPECT_EQ(ECODAT.CaseOpt(2, slab), ECODAT.CaseOpt(1, slab)) << "the upgrade's slab is the base case's: " << slab;
    EXPECT_EQ(flaggedMeasures(), std::vector<std::size_t>{5}) << "the foundation alone";
    const SavingsRows rows = calculateSavings();
    ASSERT_EQ(rows.count("foundation"), 1u);
    EXPECT_GT(rows.at("foundation").energySaved, 0.0);
    EXPECT_GT(rows.at("foundation").costSaved, 0.0);
    const SavingsRows host = savedThenHostSavings(file);
    ASSERT_EQ(host.count("foundation"), 1u);
    EXPECT_NEAR(host.at("foundation").costSaved, rows.at("foundation").costSaved, 0.006);
}

}  // namespace
}  // namespace ovt::testing
