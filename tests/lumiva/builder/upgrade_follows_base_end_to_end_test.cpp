// The upgrade case follows the base case the House Builder corrects: after
// the builder's OK it is the new base case with the measures the user
// upgraded, each with all of its upgrade values, so that Alt+C, the savings
// calculator's All Measures and the plain host's `case upgrade calc` price
// it alike to the cent, and the calculator finds no measure the user never
// made.
#include <QPushButton>

#include <cmath>

#include "app/lumiva/envelope/blower_door_dlg.h"
#include "app/lumiva/envelope/window_details_dlg.h"
#include "app/lumiva/mechanicals/mechanicals_page.h"
#include "lumiva/builder/new_house_place.h"
#include "lumiva/builder/upgrade_case_fixture.h"

namespace ovt::testing {
namespace {

using lumiva::CUPGRDSHT;

constexpr int kBuilderEnvelopeTab = 2;
constexpr int kSlopedCeilingInsulation = 1372, kFlatInsulation = 1052, kWallInsulation = 1054, kDoors = 1022,
              kBlowerDoorButton = 1249, kAirChangesAt50Pa = 1250, kWindowDetailsButton = 1369;
constexpr int kInteriorCoverage = 1819, kInteriorInsulation = 1821;  // the basement page's walls
// Window Details: the facade buttons, the row's count, frame and glazing, Enter.
constexpr int kFrontFacade = 1700, kRightFacade = 1703, kWindowCount = 1690, kFrame = 1693, kGlazing = 1694,
              kEnterRow = 1699;
constexpr int kVinylFrame = 3, kDoubleLowEArgon = 9;
constexpr int kHeatRecoveryVentilator = 1;  // position in the ventilation list

long inCents(double amount) { return std::lround(amount * 100.0); }

class UpgradeFollowsBaseEndToEnd : public UpgradeCaseFixture {
protected:
    // Alt+C, All Measures and the host's upgrade case priced alike, and the
    // savings calculator's rows those of the measures `upgraded` (2 to 17).
    void expectUpgradePricedAlike(const std::filesystem::path& file, const std::vector<std::size_t>& upgraded) {
        const BothCases shown = calculateBothCases();
        const SavingsRows rows = calculateSavings();
        EXPECT_EQ(flaggedMeasures(), upgraded) << "the measures in which the cases differ";
        ASSERT_EQ(rows.count("all measures"), 1u);
        EXPECT_EQ(inCents(rows.at("all measures").cost), inCents(shown.upgradeCost));
        EXPECT_EQ(inCents(rows.at("all measures").costSaved), inCents(shown.saving));
        viaMenu(ui::kCommandSave);
        EXPECT_EQ(inCents(hostUpgradeCost(file)), inCents(shown.upgradeCost)) << "case upgrade calc";
    }
    static void onBuilderEnvelope(ui::PropertySheet& sheet, const std::function<void(ui::PropertyPage*)>& edit) {
        ASSERT_TRUE(sheet.setActivePage(kBuilderEnvelopeTab));
        edit(sheet.page(kBuilderEnvelopeTab));
        EXPECT_TRUE(sheet.pressOK());
    }
};

// A Winnipeg 1960 storey-and-a-half house over a back walkout, upgraded in
// its sloped ceiling, main walls, basement walls, furnace and ventilation;
// then the base case corrected twice in the builder, its doors and its
// measured air tightness. The upgrade case takes each correction, and keeps
// its own five measures.
TEST_F(UpgradeFollowsBaseEndToEnd, TheBaseCorrectedTwiceInTheBuilderTheUpgradeKeepsItsMeasuresAndTakesTheCorrections) {
    const std::filesystem::path file =
        openCopy(hostBuiltHouse("Library = \"LVSTD.SLB\"\nQemOpt(36) = 41\nQemOpt(2) = 1960\nQemOpt(3) = 2\n"
                                "QemOpt(7) = 4\nQemRel(230) = 11\nQemRel(231) = 8.5\nQemOpt(161) = 0\n",
                                ratesOf("MB-")));
    energyUpgrade([](CUPGRDSHT& sheet) {
        ui::PropertyPage* envelope = sheet.page(CUPGRDSHT::kEnvelopeTab);
        EXPECT_TRUE(chooseItem(envelope, kSlopedCeilingInsulation, QStringLiteral("RSI 4.9")));
        EXPECT_TRUE(chooseItem(envelope, kWallInsulation, QStringLiteral("RSI 2.1 batt + 51 mm EPS")));
        ASSERT_TRUE(sheet.setActivePage(CUPGRDSHT::kFoundationTab));
        ui::PropertyPage* basement = sheet.page(CUPGRDSHT::kFoundationTab);
        EXPECT_TRUE(chooseItem(basement, kInteriorCoverage, QStringLiteral("1 - Full height")));
        EXPECT_TRUE(chooseItem(basement, kInteriorInsulation, QStringLiteral("RSI 2.10: 89 mm batts, 38x89 studs")));
        ASSERT_TRUE(sheet.setActivePage(CUPGRDSHT::kMechanicalsTab));
        ui::PropertyPage* systems = sheet.page(CUPGRDSHT::kMechanicalsTab);
        EXPECT_TRUE(chooseItem(systems, lumiva::mech::kHeatingType, QStringLiteral("Condensing furnace")));
        systems->setControlText(lumiva::mech::kEfficiency, QStringLiteral("90"));
        systems->controlAs<QComboBox>(lumiva::mech::kVentilationType)->setCurrentIndex(kHeatRecoveryVentilator);
        systems->setControlText(lumiva::mech::kRecoveryEfficiency, QStringLiteral("55"));
        systems->setControlText(lumiva::mech::kSupply, QStringLiteral("50"));
        systems->setControlText(lumiva::mech::kExhaust, QStringLiteral("50"));
        EXPECT_TRUE(sheet.pressOK());
    });
    const std::vector<std::size_t> upgraded{3, 4, 5, 13, 15};
    expectUpgradePricedAlike(file, upgraded);

    buildHouse([](ui::PropertySheet& sheet) {
        onBuilderEnvelope(sheet, [](ui::PropertyPage* envelope) {
            EXPECT_TRUE(chooseItem(envelope, kDoors, QStringLiteral("Steel, polyurethane")));
        });
    });
    EXPECT_EQ(ECODAT.CaseOpt(2, 41), ECODAT.CaseOpt(1, 41)) << "the upgrade's doors are the corrected ones";
    expectUpgradePricedAlike(file, upgraded);

    buildHouse([](ui::PropertySheet& sheet) {
        onBuilderEnvelope(sheet, [](ui::PropertyPage* envelope) {
            DialogDriver driver;
            driver.whenOpens(shownTemplate(lumiva::kBlowerDoorTemplate), [](ui::Dialog& d) {
                d.setControlText(kAirChangesAt50Pa, QStringLiteral("4.5"));
                d.controlAs<QPushButton>(ui::kIdOk)->click();
            });
            envelope->controlAs<QPushButton>(kBlowerDoorButton)->click();
        });
    });
    EXPECT_EQ(ECODAT.CaseRel(2, 5), 4.5f) << "the upgrade's air changes are the measured ones";
    EXPECT_EQ(ECODAT.CaseOpt(2, 41), ECODAT.CaseOpt(1, 41));
    expectUpgradePricedAlike(file, upgraded);
}

// The sample house given its highest flat ceiling insulation in Energy
// Upgrade, then its year built, 1990, in the builder, whose OK applies the
// library's record of Burnaby 1990 to the base case: the upgrade case takes
// the record too, but for its flat ceiling, which keeps every value of its
// upgrade. In English and in French.
TEST_F(UpgradeFollowsBaseEndToEnd, TheSamplesYearBuiltGivesBothCasesItsRecordButTheUpgradedCeiling) {
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french ? "fr" : "en");
        finish();
        ASSERT_TRUE(start());
        if (french) app->frame()->SwitchToFrench();
        std::filesystem::copy_file(folder / "USER/SAMPLE.HDF", folder / "MINE.HDF",
                                   std::filesystem::copy_options::overwrite_existing);
        const std::filesystem::path file = openCopy(folder / "MINE.HDF");
        energyUpgrade([](CUPGRDSHT& sheet) {
            auto* insulation = sheet.page(CUPGRDSHT::kEnvelopeTab)->controlAs<QComboBox>(kFlatInsulation);
            insulation->setCurrentIndex(insulation->count() - 1);
            EXPECT_TRUE(sheet.pressOK());
        });
        const float upgradedCeiling = ECODAT.CaseRel(2, 104);
        buildHouse([](ui::PropertySheet& sheet) {
            auto* selectors = dynamic_cast<lumiva::CQEMSHT&>(sheet).mainSelectors();
            selectors->setControlText(lumiva::selectors::kYearBuilt, QStringLiteral("1990"));
            EXPECT_TRUE(sheet.pressOK());
        });
        EXPECT_EQ(ECODAT.CaseOpt(2, 2), 1990);
        EXPECT_EQ(ECODAT.CaseRel(2, 104), upgradedCeiling) << "the upgraded ceiling keeps its value";
        for (const int32_t n : {17, 18, 41, 10, 11})
            EXPECT_EQ(ECODAT.CaseOpt(2, n), ECODAT.CaseOpt(1, n)) << "QemOpt " << n;
        expectUpgradePricedAlike(file, {2});
        const SavingsRows rows = calculateSavings();
        EXPECT_EQ(inCents(rows.at("flat ceiling").cost), inCents(rows.at("all measures").cost));
    }
}

// Window Details in Energy Upgrade gives the front's first row a vinyl frame
// and low-e argon glazing. Then the base case is corrected in the builder:
// in its Window Details, the right side's first row to three windows; or
// its doors alone. The upgrade keeps its front and takes the correction,
// every other side holding the base case's windows. (A base case whose
// window table was never filled still has the savings calculator mark the
// four sides, as it did for the upgrade before the correction: the three
// left alone save nothing.)
TEST_F(UpgradeFollowsBaseEndToEnd, AFrontWindowUpgradeKeepsItsFrontAndTakesTheCorrection) {
    const auto windowDetails = [](ui::PropertyPage* envelope, const std::function<void(ui::Dialog&)>& edit) {
        DialogDriver driver;
        driver.whenOpens(shownTemplate(lumiva::kWindowDetailsTemplate), [&edit](ui::Dialog& d) {
            edit(d);
            d.controlAs<QPushButton>(kEnterRow)->click();
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        envelope->controlAs<QPushButton>(kWindowDetailsButton)->click();
        EXPECT_EQ(driver.opened().size(), 1u);
    };
    struct Correction {
        const char* what;
        std::function<void(ui::PropertyPage*)> edit;
        int32_t rightWindows;  // the right side's first row, corrected or not
        std::vector<std::size_t> marked;
    };
    const Correction corrections[] = {
        {"three windows on the right",
         [&](ui::PropertyPage* envelope) {
             windowDetails(envelope, [](ui::Dialog& d) {
                 d.controlAs<QPushButton>(kRightFacade)->click();
                 d.setControlText(kWindowCount, QStringLiteral("3"));
             });
         },
         3, {7}},
        {"steel doors",
         [](ui::PropertyPage* envelope) {
             EXPECT_TRUE(chooseItem(envelope, kDoors, QStringLiteral("Steel, polyurethane")));
         },
         1, {7, 8, 9, 10}},
    };
    for (const Correction& c : corrections) {
        SCOPED_TRACE(c.what);
        finish();
        ASSERT_TRUE(start());
        const std::filesystem::path file = openCopy(hostBuiltHouse(
            "Library = \"LVSTD.SLB\"\nQemOpt(36) = 55\nQemOpt(2) = 1990\nQemOpt(3) = 3\n", ratesOf("ON-")));
        energyUpgrade([&](CUPGRDSHT& sheet) {
            windowDetails(sheet.page(CUPGRDSHT::kEnvelopeTab), [](ui::Dialog& d) {
                d.controlAs<QPushButton>(kFrontFacade)->click();
                d.controlAs<QComboBox>(kFrame)->setCurrentIndex(kVinylFrame);
                d.controlAs<QComboBox>(kGlazing)->setCurrentIndex(kDoubleLowEArgon);
            });
            EXPECT_TRUE(sheet.pressOK());
        });
        const int32_t upgradedGlazing = ECODAT.CaseWinOpt(2, 1, 4, 1);
        ASSERT_NE(upgradedGlazing, ECODAT.CaseWinOpt(1, 1, 4, 1));
        buildHouse([&](ui::PropertySheet& sheet) { onBuilderEnvelope(sheet, c.edit); });
        EXPECT_EQ(ECODAT.CaseOpt(2, 41), ECODAT.CaseOpt(1, 41)) << "the base case's doors";
        EXPECT_EQ(ECODAT.CaseWinOpt(2, 2, 2, 1), c.rightWindows) << "the right side's first row";
        EXPECT_EQ(ECODAT.CaseWinOpt(2, 1, 4, 1), upgradedGlazing) << "the upgrade's front";
        expectUpgradePricedAlike(file, c.marked);
    }
}

}  // namespace
}  // namespace ovt::testing
