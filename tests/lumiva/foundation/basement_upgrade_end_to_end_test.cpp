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
#include "lumiva/host_costs.h"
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

// The Québec City 1960 two-storey house of 8 x 10 m heated as the library
// has it, its basement walls uninsulated over the whole slab insulated under
// it (board RSI 1.32), given in Energy Upgrade the interior coverage first,
// then batts of RSI 2.10: the slab stays, without a word, and the Foundation
// measure saves what the same walls save over it: the saving the plain host
// prices for the house described with them.
TEST_F(BasementUpgradeEndToEnd, ACoverageChosenBeforeItsInsulationKeepsTheSlabAndSaves) {
    constexpr int kFullHeight = 1, kBatts210 = 5;
    const auto house = [](int interiorCoverage, int interiorInsulation) {
        return "Library = \"LVSTD.SLB\"\nQemOpt(36) = 84\nQemOpt(2) = 1960\nQemOpt(3) = 3\nQemOpt(6) = 1\n"
               "QemOpt(7) = 1\nQemRel(1) = 8\nQemRel(2) = 10\nQemOpt(73) = 1\nQemOpt(52) = 5\nQemOpt(51) = 6\n"
               "QemOpt(21) = " + std::to_string(interiorCoverage) + "\nQemOpt(22) = " +
               std::to_string(interiorInsulation) + "\n";
    };
    const std::filesystem::path file = openCopy(hostBuiltHouse(house(1, 3), ratesOf("QC-")));
    boxes.clear();
    energyUpgrade([](CUPGRDSHT& sheet) {
        ASSERT_TRUE(sheet.setActivePage(CUPGRDSHT::kFoundationTab));
        ui::PropertyPage* basement = sheet.page(CUPGRDSHT::kFoundationTab);
        const auto shown = [basement](int id) { return basement->controlText(id).toStdString(); };
        const std::string insulation = shown(kSlabInsulation), value = shown(kSlabValue);
        ASSERT_EQ(shown(kSlabCoverage), "4 - Under the whole slab");
        choose(*basement, kInteriorCoverage, kFullHeight);
        EXPECT_EQ(shown(kSlabCoverage), "4 - Under the whole slab");
        choose(*basement, kInteriorInsulation, kBatts210);
        EXPECT_EQ(shown(kInteriorInsulation), "RSI 2.10: 89 mm batts, 38x89 studs");
        EXPECT_EQ(shown(kSlabCoverage), "4 - Under the whole slab");
        EXPECT_EQ(shown(kSlabInsulation), insulation);
        EXPECT_EQ(shown(kSlabValue), value);
        EXPECT_TRUE(sheet.pressOK());
    });
    EXPECT_TRUE(boxes.shown().empty());
    for (const std::size_t slab : {51, 52})
        EXPECT_EQ(ECODAT.CaseOpt(2, slab), ECODAT.CaseOpt(1, slab)) << "the upgrade's slab is the base case's: " << slab;
    EXPECT_EQ(flaggedMeasures(), std::vector<std::size_t>{5}) << "the foundation alone";
    const SavingsRows rows = calculateSavings();
    ASSERT_EQ(rows.count("foundation"), 1u);
    const float described = hostCosts(hostBuiltHouse(house(2, 6), ratesOf("QC-")))[5];
    EXPECT_NEAR(rows.at("foundation").cost, described, 0.006);
    EXPECT_NEAR(rows.at("foundation").costSaved, rows.at("base case").cost - described, 0.011);
    const SavingsRows host = savedThenHostSavings(file);
    ASSERT_EQ(host.count("foundation"), 1u);
    EXPECT_NEAR(host.at("foundation").costSaved, rows.at("foundation").costSaved, 0.006);
}

}  // namespace
}  // namespace ovt::testing
