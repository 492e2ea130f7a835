// Every field of the Energy Upgrade sheet is kept as the upgrade and priced
// in its savings row: each changed alone, and beside a raised flat ceiling,
// the upgrade case stays, and Alt+C, the savings calculator's rows and the
// plain host's `savings` of the saved house agree to the cent. The base
// loads are the base case's: the sheet shows them and does not edit them.
#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>

#include <cmath>
#include <sstream>
#include <string>

#include "app/lumiva/core_fields.h"
#include "app/lumiva/envelope/blower_door_dlg.h"
#include "app/lumiva/mechanicals/mechanicals_page.h"
#include "app/lumiva/savings_report.h"
#include "app/shell/core_lists.h"
#include "lumiva/builder/upgrade_case_fixture.h"
#include "screenshots.h"

namespace ovt::testing {
namespace {

using lumiva::CUPGRDSHT;
using namespace lumiva::mech;

constexpr int kFlatCeilingInsulation = 1052;
constexpr std::size_t kRaisedCeilingMeasure = 2, kAllMeasuresRow = 18;

const std::string kOttawa1990 = "Library = \"LVSTD.SLB\"\nQemOpt(36) = 55\nQemOpt(2) = 1990\nQemOpt(3) = 3\n";
const std::string kLethbridge1975 = "Library = \"LVSTD.SLB\"\nQemOpt(36) = 27\nQemOpt(2) = 1975\nQemOpt(3) = 1\n"
                                    "QemRel(1) = 12\nQemRel(2) = 9\nQemOpt(7) = 1\n";
// Imperial, 32 x 26 ft over a heated crawl space.
const std::string kOttawaCrawl1970 = "Library = \"LVSTD.SLB\"\nQemOpt(36) = 55\nQemOpt(2) = 1970\nQemOpt(3) = 3\n"
                                     "QemOpt(6) = 2\nQemRel(1) = 32\nQemRel(2) = 26\nQemOpt(7) = 8\n"
                                     "QemOpt(29) = 1\n";

// Positions of the heating fuel list: a wood pellet stove and a wood stove.
constexpr int kWoodPelletStove = 4, kWoodStove = 5;

// Cents of a shown amount.
long cents(double amount) { return std::lround(amount * 100.0); }

ui::PropertyPage* mechanicals(CUPGRDSHT& sheet) {
    EXPECT_TRUE(sheet.setActivePage(CUPGRDSHT::kMechanicalsTab));
    return sheet.page(CUPGRDSHT::kMechanicalsTab);
}
void choose(ui::PropertyPage* page, int id, int position) { page->controlAs<QComboBox>(id)->setCurrentIndex(position); }
void click(ui::PropertyPage* page, int id) { page->controlAs<QAbstractButton>(id)->click(); }

// The flat ceiling's insulation raised to the list's highest.
void raiseFlatCeiling(CUPGRDSHT& sheet) {
    auto* insulation = sheet.page(CUPGRDSHT::kEnvelopeTab)->controlAs<QComboBox>(kFlatCeilingInsulation);
    ASSERT_LT(insulation->currentIndex() + 1, insulation->count());
    insulation->setCurrentIndex(insulation->count() - 1);
}

struct FieldChange {
    const char* what;
    std::string house, province;  // the description and the rates
    std::function<void(CUPGRDSHT&)> edit;
    std::size_t measure;
};

class UpgradeMeasuresEndToEnd : public UpgradeCaseFixture {
protected:
    static std::filesystem::path built(const FieldChange& c) {
        return hostBuiltHouse(c.house, ratesOf(c.province.c_str()));
    }
    // The change (and a raised flat ceiling beside it) in Energy Upgrade,
    // OK: the upgrade case kept with its measures; then Alt+C, the savings
    // rows and the host's savings of the saved file. Alt+C's upgrade case.
    BothCases expectPricedAlike(const FieldChange& c, bool withCeiling) {
        SCOPED_TRACE(std::string(c.what) + (withCeiling ? ", beside a raised flat ceiling" : ", alone"));
        finish();  // each change on the house as built
        if (!start()) {
            ADD_FAILURE() << "Lumiva did not start";
            return {};
        }
        const std::filesystem::path file = openCopy(built(c));
        energyUpgrade([&](CUPGRDSHT& sheet) {
            if (withCeiling) raiseFlatCeiling(sheet);
            c.edit(sheet);
            EXPECT_TRUE(sheet.pressOK());
        });
        if (QEM001.QemOpt(66) != 1) {
            ADD_FAILURE() << "the upgrade case is dropped";
            return {};
        }
        const std::vector<std::size_t> expected =
            withCeiling ? std::vector<std::size_t>{kRaisedCeilingMeasure, c.measure} : std::vector<std::size_t>{c.measure};
        EXPECT_EQ(flaggedMeasures(), expected);
        const BothCases shown = calculateBothCases();
        const SavingsRows rows = calculateSavings();
        const SavingsRows printed = savedThenHostSavings(file);
        const std::string measure = savingsRowName(int32_t(c.measure));
        const std::string all = savingsRowName(int32_t(kAllMeasuresRow));
        EXPECT_EQ(rows.count(measure), 1u) << measure;
        EXPECT_EQ(cents(rows.at(all).cost), cents(shown.upgradeCost)) << "All Measures is the upgrade case";
        EXPECT_EQ(cents(rows.at(all).costSaved), cents(shown.saving));
        if (!withCeiling) {
            EXPECT_EQ(cents(rows.at(measure).cost), cents(shown.upgradeCost)) << "the measure alone is the upgrade";
        }
        for (const auto& [name, row] : rows) {
            if (printed.count(name) != 1) {
                ADD_FAILURE() << name << " is not a row of the host's savings";
                continue;
            }
            EXPECT_EQ(cents(printed.at(name).cost), cents(row.cost)) << name << ": the host's savings";
            EXPECT_NEAR(printed.at(name).energy, row.energy, 0.051) << name;
        }
        return shown;
    }
};

TEST_F(UpgradeMeasuresEndToEnd, EachFieldAloneAndBesideAnotherMeasureIsKeptAndPricedAsAltCPricesIt) {
    const FieldChange changes[] = {
        {"a wood stove changed to a pellet stove, its type and efficiency kept", kOttawa1990 + "QemOpt(158) = 5\n",
         "ON-", [](CUPGRDSHT& s) { choose(mechanicals(s), kHeatingFuel, kWoodPelletStove); }, 13},
        {"a water heater's wood stove changed to a pellet stove", kOttawa1990 + "QemOpt(159) = 5\n", "ON-",
         [](CUPGRDSHT& s) { choose(mechanicals(s), kHotWaterFuel, kWoodPelletStove); }, 14},
        {"a heated crawl space from 66.2 F to 55.4 F", kOttawaCrawl1970, "ON-",
         [](CUPGRDSHT& s) { mechanicals(s)->setControlText(kBasementHeating, QStringLiteral("55.4")); }, 17},
        {"the basement no longer heated, without air conditioning", kLethbridge1975, "AB-",
         [](CUPGRDSHT& s) { click(mechanicals(s), kBasementHeated); }, 17},
        {"an exhaust-only fan from 30 to 10 L/s", kLethbridge1975 + "QemOpt(14) = 4\nQemRel(103) = 30\n", "AB-",
         [](CUPGRDSHT& s) { mechanicals(s)->setControlText(kExhaust, QStringLiteral("10")); }, 15},
        {"heating and hot water co-vented", kLethbridge1975, "AB-",
         [](CUPGRDSHT& s) { click(mechanicals(s), kCoVented); }, 13},
        {"the fireplace's damper closed", kLethbridge1975 + "QemOpt(56) = 1\nQemRel(80) = 200\n", "AB-",
         [](CUPGRDSHT& s) {
             constexpr int kBlowerDoorButton = 1249, kDamper = 1879;
             DialogDriver driver;
             driver.whenOpens(shownTemplate(lumiva::kBlowerDoorTemplate), [](ui::Dialog& d) {
                 d.controlAs<QAbstractButton>(kDamper)->click();
                 d.controlAs<QPushButton>(ui::kIdOk)->click();
             });
             s.page(CUPGRDSHT::kEnvelopeTab)->controlAs<QPushButton>(kBlowerDoorButton)->click();
             EXPECT_EQ(driver.opened().size(), 1u);
         },
         11},
    };
    for (const FieldChange& c : changes)
        for (const bool withCeiling : {false, true}) expectPricedAlike(c, withCeiling);
}

// A wood system's upgrade is priced at the upgrade's kind of wood: a wood
// stove changed to a pellet stove costs what the house built with a pellet
// stove costs, and a gas furnace changed to a wood stove what the house
// built with the wood stove costs.
TEST_F(UpgradeMeasuresEndToEnd, AWoodUpgradeIsPricedAtItsOwnKindOfWood) {
    struct Wood {
        const char* what;
        std::string base, upgraded;
        int position;
    };
    const Wood cases[] = {
        {"a wood stove to a pellet stove", kOttawa1990 + "QemOpt(158) = 5\n", kOttawa1990 + "QemOpt(158) = 4\n",
         kWoodPelletStove},
        {"a gas furnace to a wood stove", kOttawa1990, kOttawa1990 + "QemOpt(158) = 5\n", kWoodStove},
    };
    for (const Wood& c : cases) {
        const FieldChange change{c.what, c.base, "ON-",
                                 [&c](CUPGRDSHT& s) { choose(mechanicals(s), kHeatingFuel, c.position); }, 13};
        const BothCases shown = expectPricedAlike(change, false);
        const float builtCost = hostCosts(hostBuiltHouse(c.upgraded, ratesOf("ON-")))[5];
        EXPECT_EQ(cents(shown.upgradeCost), cents(builtCost)) << c.what;
    }
}

// The figures after a row's name in the savings printout's text; empty
// when no row has that name.
std::string printedFigures(const std::string& printout, const std::string& name) {
    constexpr std::size_t kNameWidth = 26;
    std::istringstream lines(printout);
    for (std::string line; std::getline(lines, line);) {
        if (line.size() > kNameWidth && QString::fromStdString(line.substr(0, kNameWidth)).trimmed().toStdString() == name)
            return line.substr(kNameWidth);
    }
    return {};
}

// Each combination system (natural gas, oil, propane): a furnace and tank
// upgraded to it beside hot water "Not applicable", its tankless coil; and
// the reverse, to a condensing gas furnace at 90 % and the gas water heater
// the page picks. Priced by the savings calculator, each measure alone, the
// heating system costing 4000 and the water heater 1500, the row whose
// house would heat no water at all (the furnace beside "Not applicable", or
// the coil gone with the combination system) takes the other measure too
// and prices All Measures, the upgrade, at both systems' cost and payback,
// in the grid and in the printout, also when Setup keeps that measure
// alone; the other row prices the house with that measure alone, as the
// host builds it, at its own system's cost. Each fuel and each direction in
// English and in French.
TEST_F(UpgradeMeasuresEndToEnd, NoSavingsRowPricesAHouseThatHeatsNoWater) {
    constexpr int kCombination = 10, kCondensingFurnace = 8, kNotApplicable = 8, kNaturalGas = 1;
    // Setup's boxes and cost edits of the heating and hot-water systems.
    constexpr int kHeatingSystemBox = 1798, kHotWaterSystemBox = 1799, kHeatingSystemCost = 1017,
                  kHotWaterSystemCost = 1018;
    constexpr long kHeatingCents = 400000, kHotWaterCents = 150000;
    struct Direction {
        int fuel;  // QemOpt(10) of the combination system
        bool toCombination;
        const char* language;
    };
    const Direction directions[] = {{2, true, "en"}, {2, false, "fr"}, {3, true, "fr"},
                                    {3, false, "en"}, {4, true, "en"}, {4, false, "fr"}};
    for (const Direction& d : directions) {
        const std::string combination =
            kOttawa1990 + "QemOpt(10) = " + std::to_string(d.fuel) + "\nQemOpt(11) = 11\n";
        SCOPED_TRACE(combination + (d.toCombination ? "upgraded to" : "upgraded from") + " it, in " + d.language);
        finish();
        ASSERT_TRUE(start());
        const bool french = std::string(d.language) == "fr";
        if (french) app->frame()->SwitchToFrench();
        else app->frame()->SwitchToEnglish();
        const std::string base = d.toCombination ? kOttawa1990 : combination + "QemOpt(159) = 8\n";
        openCopy(hostBuiltHouse(base, ratesOf("ON-")));
        energyUpgrade([&d](CUPGRDSHT& sheet) {
            ui::PropertyPage* page = mechanicals(sheet);
            if (d.toCombination) {
                choose(page, kHeatingFuel, d.fuel - 1);
                choose(page, kHeatingType, kCombination);
                choose(page, kHotWaterFuel, kNotApplicable);
            } else {
                choose(page, kHeatingFuel, kNaturalGas);
                choose(page, kHeatingType, kCondensingFurnace);
                page->setControlText(kEfficiency, QStringLiteral("90"));
                choose(page, kHotWaterFuel, kNaturalGas);
            }
            EXPECT_TRUE(sheet.pressOK());
        });
        EXPECT_EQ(flaggedMeasures(), (std::vector<std::size_t>{13, 14}));
        const BothCases shown = calculateBothCases();
        const auto costs = [](ui::Dialog& setup) {
            setup.setControlText(kHeatingSystemCost, QStringLiteral("4000"));
            setup.setControlText(kHotWaterSystemCost, QStringLiteral("1500"));
        };
        const SavingsRows rows = calculateSavings(costs, true);
        // The row that takes both measures, and the one of its measure alone.
        const std::size_t bothMeasure = d.toCombination ? 14 : 13, aloneMeasure = d.toCombination ? 13 : 14;
        const std::string both = savingsRowName(int32_t(bothMeasure)), alone = savingsRowName(int32_t(aloneMeasure));
        const std::string all = savingsRowName(int32_t(kAllMeasuresRow));
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(cents(rows.at(all).cost), cents(shown.upgradeCost)) << "All Measures is the upgrade case";
        EXPECT_EQ(cents(rows.at(both).cost), cents(rows.at(all).cost)) << both;
        EXPECT_NEAR(rows.at(both).energy, rows.at(all).energy, 0.051) << both;
        EXPECT_EQ(cents(rows.at(all).upgradeCost), kHeatingCents + kHotWaterCents);
        EXPECT_EQ(cents(rows.at(both).upgradeCost), kHeatingCents + kHotWaterCents) << both;
        EXPECT_EQ(rows.at(both).payback, rows.at(all).payback) << both;
        EXPECT_NEAR(rows.at(all).payback, rows.at(all).upgradeCost / rows.at(all).costSaved, 0.051);
        // The combination system beside the base's tank, or beside the gas
        // water heater the page picks (induced draft fan).
        const std::string aloneHouse =
            d.toCombination ? combination : combination + "QemOpt(12) = 2\nQemOpt(13) = 7\n";
        EXPECT_EQ(cents(rows.at(alone).cost), cents(hostCosts(hostBuiltHouse(aloneHouse, ratesOf("ON-")))[5]))
            << alone;
        EXPECT_EQ(cents(rows.at(alone).upgradeCost), d.toCombination ? kHeatingCents : kHotWaterCents) << alone;
        EXPECT_NEAR(rows.at(alone).payback, rows.at(alone).upgradeCost / rows.at(alone).costSaved, 0.051) << alone;

        // The printout of the same table: saved, upgrade cost and payback.
        lumiva::SavingsReportHeading heading;
        heading.columns = {0, 0, 0, 1, 1, 1, 0};
        heading.french = french;
        const std::string printout = lumiva::savingsReportText(heading);
        std::string bothName, allName;
        ASSERT_TRUE(shell::GetCoreListItem(lumiva::kSavingsRowNames, int(bothMeasure), bothName));
        ASSERT_TRUE(shell::GetCoreListItem(lumiva::kSavingsRowNames, int(kAllMeasuresRow), allName));
        EXPECT_FALSE(printedFigures(printout, allName).empty()) << printout;
        EXPECT_EQ(printedFigures(printout, bothName), printedFigures(printout, allName)) << printout;

        // Setup keeping the measure that takes both alone: its row and All
        // Measures price both systems, at both systems' cost.
        const int aloneBox = d.toCombination ? kHeatingSystemBox : kHotWaterSystemBox;
        const SavingsRows one = calculateSavings(
            [&costs, aloneBox](ui::Dialog& setup) {
                costs(setup);
                setup.controlAs<QCheckBox>(aloneBox)->setChecked(false);
            },
            true);
        ASSERT_EQ(one.size(), 3u);
        for (const std::string& row : {both, all}) {
            EXPECT_EQ(cents(one.at(row).costSaved), cents(rows.at(all).costSaved)) << row << ", alone in Setup";
            EXPECT_EQ(cents(one.at(row).upgradeCost), kHeatingCents + kHotWaterCents) << row << ", alone in Setup";
            EXPECT_EQ(one.at(row).payback, rows.at(all).payback) << row << ", alone in Setup";
        }
    }
}

// The base loads are no upgrade measure: in Energy Upgrade their controls
// show the base case's and are disabled. A house saved with an upgrade
// holding base loads of its own (a raised flat ceiling and 15 kWh/day)
// says so on Mechanicals; Cancel leaves the saved upgrade as it was, OK
// gives it the base case's, and then Alt+C, the flat ceiling's row and All
// Measures price it alike to the cent. In English and in French.
TEST_F(UpgradeMeasuresEndToEnd, BaseLoadsAreTheBaseCasesAndAnUpgradeOfItsOwnSaysSo) {
    const std::filesystem::path built = hostBuiltHouse(kLethbridge1975, ratesOf("AB-"));
    const std::filesystem::path file = openCopy(built);
    energyUpgrade([](CUPGRDSHT& sheet) {
        raiseFlatCeiling(sheet);
        EXPECT_TRUE(sheet.pressOK());
    });
    viaMenu(ui::kCommandSave);
    finish();
    // The upgrade image as a house saved before kept its own base load.
    ASSERT_TRUE(lumiva::storePath(FILNAM.HFILE1, file));
    int32_t done = 0;
    HSEHND(HSEHND_LOAD, done);
    ASSERT_EQ(done, 1);
    ASSERT_EQ(QEM001.QemOpt(66), 1) << "a house with an upgrade case";
    const float baseLoad = ECODAT.CaseRel(1, 3);
    ASSERT_GT(std::fabs(baseLoad - 15.0f), 1.0f);
    ECODAT.CaseRel(2, 3) = 15.0f;
    ECODAT.CaseOpt(2, 25) = 2;  // user specified
    HSEHND(HSEHND_SAVE, done);
    ASSERT_EQ(done, 1);

    for (const char* language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(start());
        if (std::string(language) == "fr") app->frame()->SwitchToFrench();
        openFile(file);
        // Shown and disabled, and the line; Cancel keeps the saved upgrade.
        energyUpgrade([&](CUPGRDSHT& sheet) {
            ui::PropertyPage* page = mechanicals(sheet);
            EXPECT_NEAR(shownNumber(page->controlText(kBaseLoad)), baseLoad, 0.051);
            for (const int id : {kBaseLoadMode, kBaseLoad, kOccupants, kApplianceFuel, kGasStove, kGasDryer})
                EXPECT_FALSE(page->control(id)->isEnabled()) << id;
            EXPECT_TRUE(page->control(kBaseLoadsNote)->isVisible());
            EXPECT_EQ(page->controlText(kBaseLoadsNote).toStdString(),
                      std::string(language) == "fr" ? "Les charges de base sont celles du scénario de base : "
                                                      "elles ne sont pas une mesure d'amélioration"
                                                    : "Base loads are the base case's: they are not an upgrade "
                                                      "measure");
            saveScreenshot(&sheet, QStringLiteral("lumiva-%1-upgrade-base-loads-%2")
                                       .arg(lumiva::kMechanicalsTemplate)
                                       .arg(QLatin1String(language)));
            sheet.pressCancel();
        });
        EXPECT_EQ(ECODAT.CaseRel(2, 3), 15.0f) << "Cancel leaves the saved upgrade";
        finish();
    }

    ASSERT_TRUE(start());
    openFile(file);
    energyUpgrade([](CUPGRDSHT& sheet) {
        EXPECT_TRUE(mechanicals(sheet)->control(kBaseLoadsNote)->isVisible());
        EXPECT_TRUE(sheet.pressOK());
    });
    EXPECT_EQ(ECODAT.CaseRel(2, 3), baseLoad) << "OK gives the upgrade the base case's";
    EXPECT_EQ(flaggedMeasures(), std::vector<std::size_t>{kRaisedCeilingMeasure});
    const BothCases shown = calculateBothCases();
    const SavingsRows rows = calculateSavings();
    for (const char* row : {"flat ceiling", "all measures"}) {
        ASSERT_EQ(rows.count(row), 1u) << row;
        EXPECT_EQ(cents(rows.at(row).cost), cents(shown.upgradeCost)) << row;
        EXPECT_EQ(cents(rows.at(row).costSaved), cents(shown.saving)) << row;
    }
    // A house without such an upgrade shows no line.
    energyUpgrade([](CUPGRDSHT& sheet) {
        EXPECT_FALSE(mechanicals(sheet)->control(kBaseLoadsNote)->isVisible());
        sheet.pressCancel();
    });
}

}  // namespace
}  // namespace ovt::testing
