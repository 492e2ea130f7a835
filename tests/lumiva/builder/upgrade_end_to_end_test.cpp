// Energy Upgrade from Lumiva's menus: SAMPLE.HDF opened; the upgrade sheet
// raises the ceiling insulation, OK; Calculations shows both cases, the
// upgrade using less energy; saved. Opened again, the sheet shows the raised
// insulation; Reset answered Yes shows the base case's, and Cancel leaves
// the house without an upgrade case. In English and in French.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/upgrade_sheet.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/envelope/blower_door_dlg.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/mechanicals/mechanicals_page.h"
#include "app/lumiva/result_dialogs.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/builder/new_house_place.h"
#include "lumiva/host_costs.h"
#include "lumiva/lumiva_fixture.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"
#include "screenshots.h"

namespace ovt::testing {
namespace {

using lumiva::CUPGRDSHT;

// The envelope page's ceiling insulation and the RSI it gives: the flat
// ceiling's, or the sloped one's when every ceiling is sloped.
struct Ceiling {
    int insulation, value;
    std::size_t option;  // the insulation's QemOpt element
};
constexpr Ceiling kFlatCeiling{1052, 1565, 16}, kSlopedCeiling{1372, 1564, 40};
constexpr int32_t kAllSloped = 11;
// The energy of the house as the two-case dialog shows it: base and upgrade.
constexpr int kBaseEnergy = 1588, kUpgradeEnergy = 1622;
// The two-case dialog's fuel rows (electricity, gas, oil, propane, wood,
// total): quantity and cost of each case; and the cost savings.
struct CaseCells {
    std::array<int, 6> quantity, cost;
};
constexpr CaseCells kBaseCells{{1590, 1592, 1596, 1594, 1598, 1605}, {1591, 1593, 1597, 1595, 1599, 1607}};
constexpr CaseCells kUpgradeCells{{1616, 1617, 1618, 1619, 1620, 1621}, {1610, 1611, 1612, 1613, 1614, 1615}};
constexpr int kCostSavings = 1625;
constexpr int kAirTightness = 1059;

// The lines of the plain host's calculation summary: the energies, each
// fuel's consumption and cost, the rating.
std::string summaryOf(const std::string& printed) {
    std::istringstream lines(printed);
    std::string summary;
    for (std::string line; std::getline(lines, line);)
        for (const char* head : {"Annual", "Electricity", "Natural gas", "Oil", "Propane", "Wood", "Total", "Rating"})
            if (line.rfind(head, 0) == 0) summary += line + "\n";
    return summary;
}

// The costs of the five fuels and their total in the plain host's
// calculation summary, in cents.
std::array<long, 6> costsInCents(const std::string& printed) {
    std::array<long, 6> cents{};
    std::istringstream lines(printed);
    const char* rows[] = {"Electricity", "Natural gas", "Oil", "Propane", "Wood", "Total"};
    for (std::string line; std::getline(lines, line);)
        for (std::size_t k = 0; k < cents.size(); ++k)
            if (line.rfind(rows[k], 0) == 0) cents[k] = std::lround(std::stod(line.substr(line.find_last_of(' '))) * 100);
    return cents;
}

double number(QString shown) { return shown.remove(QChar(' ')).replace(QChar(','), QChar('.')).toDouble(); }
bool isNumber(QString shown) {
    bool ok = false;
    shown.remove(QChar(' ')).replace(QChar(','), QChar('.')).toDouble(&ok);
    return ok;
}

// Both cases priced: each fuel a case uses, and each total, shows a cost,
// and the savings are the difference of the totals.
void expectBothCasesPriced(std::map<int, QString>& shown) {
    for (const CaseCells* cells : {&kBaseCells, &kUpgradeCells}) {
        const char* which = cells == &kBaseCells ? "base case" : "upgrade case";
        EXPECT_GT(number(shown[cells->quantity[5]]), 0.0) << which;
        for (std::size_t row = 0; row < 6; ++row)
            if (number(shown[cells->quantity[row]]) > 0.0) {
                EXPECT_TRUE(isNumber(shown[cells->cost[row]])) << which << ", row " << row << ": "
                                                               << shown[cells->cost[row]].toStdString();
            }
    }
    ASSERT_TRUE(isNumber(shown[kCostSavings])) << shown[kCostSavings].toStdString();
    EXPECT_GT(number(shown[kBaseCells.cost[5]]), 0.0);
    EXPECT_NEAR(number(shown[kCostSavings]), number(shown[kBaseCells.cost[5]]) - number(shown[kUpgradeCells.cost[5]]),
                0.011);
}

// Where the two case images differ: "O(n)", "R(n) a/b" and "C(n)" entries.
std::string caseDifferences() {
    std::ostringstream found;
    for (int32_t n = 1; n <= 256; ++n) {
        if (ECODAT.CaseOpt(1, n) != ECODAT.CaseOpt(2, n)) found << " O(" << n << ")";
        if (ECODAT.CaseRel(1, n) != ECODAT.CaseRel(2, n))
            found << " R(" << n << ") " << ECODAT.CaseRel(1, n) << "/" << ECODAT.CaseRel(2, n);
    }
    for (int32_t n = 1; n <= 32; ++n)
        if (ECODAT.CaseCod(1, n).view() != ECODAT.CaseCod(2, n).view()) found << " C(" << n << ")";
    return found.str();
}

// The savings calculator's measures set, of 2 to 17.
std::vector<std::size_t> measuresFlagged() {
    std::vector<std::size_t> flagged;
    for (std::size_t m = 2; m <= 17; ++m)
        if (QEM001.ECMflags(m) != 0) flagged.push_back(m);
    return flagged;
}

constexpr std::size_t kFlatCeilingMeasure = 2, kSlopedCeilingMeasure = 3;

// Foundation, mechanicals and the envelope again, each left in turn.
void showEveryPage(CUPGRDSHT& sheet) {
    for (const int tab : {CUPGRDSHT::kFoundationTab, CUPGRDSHT::kMechanicalsTab, CUPGRDSHT::kEnvelopeTab})
        EXPECT_TRUE(sheet.setActivePage(tab));
}

class UpgradeEndToEnd : public LumivaFixture, public ::testing::WithParamInterface<const char*> {
protected:
    bool french() const { return std::string(GetParam()) == "fr"; }
    void startProgram() {
        ASSERT_TRUE(start());
        if (french()) app->frame()->SwitchToFrench();
    }
    // Open through the menu; the house builder it ends in is cancelled.
    void openSample() { openHouse(folder / "USER/SAMPLE.HDF"); }
    void openHouse(const std::filesystem::path& file) {
        app->answers = {file};
        DialogDriver driver;
        driver.whenSheetOpens([](ui::PropertySheet& s) {
            EXPECT_NE(dynamic_cast<lumiva::CQEMSHT*>(&s), nullptr);
            s.pressCancel();
        });
        viaMenu(ui::kCommandOpen);
        EXPECT_EQ(driver.sheetsOpened(), 1);
        ASSERT_EQ(lumiva::houseDocuments().size(), 1u);
    }
    // File New in Alberta, its first city, built in 1950 (the plain host's
    // general edition, whatever earlier tests left in the core).
    void newHouse() {
        constexpr int32_t kGeneralEdition = 1;  // IODFLT(17)
        DEVICE.IODFLT(17) = kGeneralEdition;
        DialogDriver driver;
        driver.whenSheetOpens([](ui::PropertySheet& s) { acceptPlaceAndYear(s, 2, 0, QStringLiteral("1950")); });
        viaMenu(ui::kCommandNew);
        ASSERT_EQ(lumiva::houseDocuments().size(), 1u);
        EXPECT_EQ(RAWDAT.WTHREG, 2) << "Alberta";
    }
    // Energy Upgrade with `edit` run on its sheet once it shows.
    void energyUpgrade(const std::function<void(CUPGRDSHT&)>& edit) {
        DialogDriver driver;
        int upgrades = 0;
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            auto* sheet = dynamic_cast<CUPGRDSHT*>(&s);
            ++upgrades;
            if (sheet != nullptr) edit(*sheet);
            else s.pressCancel();
        });
        viaMenu(lumiva::kEnergyUpgrade);
        EXPECT_EQ(upgrades, 1);
    }
    static Ceiling ceiling() { return QEM001.QemOpt(27) == kAllSloped ? kSlopedCeiling : kFlatCeiling; }
    static QComboBox* insulation(CUPGRDSHT& sheet) {
        return sheet.page(CUPGRDSHT::kEnvelopeTab)->controlAs<QComboBox>(ceiling().insulation);
    }
    static QString rsi(CUPGRDSHT& sheet) {
        return sheet.page(CUPGRDSHT::kEnvelopeTab)->controlText(ceiling().value).trimmed();
    }
    // Calculations of a house with an upgrade case: the cells of the
    // two-case dialog of the house's layout, in the language shown.
    std::map<int, QString> calculateBothCases() {
        std::map<int, QString> shown;
        DialogDriver driver;
        const bool rating = lumiva::ratingApplication();
        const int32_t dialog = rating ? (french() ? 20100 : lumiva::kResultUpgVentTemplate)
                                      : (french() ? 20093 : lumiva::kResultUpgTemplate);
        driver.whenOpens(dialog, [&shown](ui::Dialog& d) {
            std::vector<int> ids{kBaseEnergy, kUpgradeEnergy, kCostSavings};
            for (const CaseCells& cells : {kBaseCells, kUpgradeCells}) {
                ids.insert(ids.end(), cells.quantity.begin(), cells.quantity.end());
                ids.insert(ids.end(), cells.cost.begin(), cells.cost.end());
            }
            for (int id : ids) shown[id] = d.controlText(id);
            saveScreenshot(&d, QStringLiteral("lumiva-%1-priced").arg(d.templateId()));
            d.done(ui::kIdOk);
        });
        viaMenu(lumiva::kCalculations);
        EXPECT_EQ(driver.opened(), std::vector<int32_t>{dialog}) << "both cases in one dialog";
        return shown;
    }
    // The quick-entry house `description` made by the plain host, `then`
    // run after its generation, and saved as USER/<name>.HDF.
    std::filesystem::path hostHouse(const std::string& name, const std::string& description, QStringList then) {
        const std::filesystem::path text = folder / ("USER/" + name + ".txt"), file = folder / ("USER/" + name + ".HDF");
        std::ofstream(text) << description;
        QStringList commands{QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("quick"),
                             QString::fromStdString(text.string()), QStringLiteral("build")};
        commands << then << QStringLiteral("save") << QString::fromStdString(file.string());
        const HostRun made = runHost(commands);
        EXPECT_EQ(made.exit, 0) << made.err;
        return file;
    }
    // Blower Door Input from the envelope page: the air change rate at 50 Pa
    // typed, OK.
    static void typeAirChangeRate(CUPGRDSHT& sheet, const QString& rate) {
        constexpr int kBlowerDoorButton = 1249, kAirChangesAt50Pa = 1250;
        DialogDriver driver;
        driver.whenOpens(shownTemplate(lumiva::kBlowerDoorTemplate), [&rate](ui::Dialog& d) {
            d.setControlText(kAirChangesAt50Pa, rate);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        sheet.page(CUPGRDSHT::kEnvelopeTab)->controlAs<QPushButton>(kBlowerDoorButton)->click();
    }
};

TEST_P(UpgradeEndToEnd, RaisedCeilingInsulationCalculatedSavedOpenedAgainAndReset) {
    startProgram();
    openSample();
    lumiva::COVTWINDoc* house = lumiva::houseDocuments().front();
    ASSERT_EQ(QEM001.QemOpt(66), 0) << "the sample has no upgrade case";
    const QString title = house->title();

    int baseChoice = -1, raisedChoice = -1;
    QString baseRsi, raisedRsi;
    energyUpgrade([&](CUPGRDSHT& sheet) {
        const QString caption = french() ? QStringLiteral("Lumiva-Améliorations - %1 (Scénario avec améliorations)")
                                         : QStringLiteral("Lumiva-Upgrades - %1 (Upgrade Case)");
        EXPECT_EQ(sheet.caption(), caption.arg(title));
        EXPECT_EQ(sheet.activeIndex(), CUPGRDSHT::kEnvelopeTab);
        EXPECT_TRUE(sheet.resetButton()->isEnabled());
        QComboBox* choice = insulation(sheet);
        baseChoice = choice->currentIndex();
        baseRsi = rsi(sheet);
        EXPECT_LT(baseChoice + 1, choice->count()) << "a higher insulation to choose";
        choice->setCurrentIndex(choice->count() - 1);
        raisedChoice = choice->currentIndex();
        raisedRsi = rsi(sheet);
        EXPECT_GT(number(raisedRsi), number(baseRsi));
        EXPECT_TRUE(sheet.pressOK());
    });
    EXPECT_EQ(QEM001.QemOpt(66), 1) << "a measure makes the upgrade case";
    EXPECT_EQ(DEVICE.CALDON, 1);
    EXPECT_TRUE(house->isModified());

    std::map<int, QString> shown = calculateBothCases();
    EXPECT_GT(number(shown[kUpgradeEnergy]), 0.0);
    EXPECT_LT(number(shown[kUpgradeEnergy]), number(shown[kBaseEnergy]));
    expectBothCasesPriced(shown);
    // The base case is the sample, priced as the plain host prices it.
    EXPECT_NEAR(number(shown[kBaseCells.cost[5]]), hostCosts(folder / "USER/SAMPLE.HDF")[5], 0.006);
    EXPECT_LT(number(shown[kUpgradeCells.cost[5]]), number(shown[kBaseCells.cost[5]]));
    viaMenu(ui::kCommandSave);
    EXPECT_FALSE(house->isModified());
    finish();

    startProgram();
    openSample();
    house = lumiva::houseDocuments().front();
    EXPECT_EQ(QEM001.QemOpt(66), 1) << "the upgrade case was saved with the house";
    std::map<int, QString> reopened = calculateBothCases();
    expectBothCasesPriced(reopened);
    for (const CaseCells& cells : {kBaseCells, kUpgradeCells})
        EXPECT_EQ(reopened[cells.cost[5]], shown[cells.cost[5]]) << "the same totals once saved and opened again";
    energyUpgrade([&](CUPGRDSHT& sheet) {
        QComboBox* choice = insulation(sheet);
        EXPECT_EQ(choice->currentIndex(), raisedChoice);
        EXPECT_NEAR(number(rsi(sheet)), number(raisedRsi), 0.01);
        EXPECT_EQ(sheet.resetButton()->text(), french() ? "Réinitialiser" : "Reset");
        boxes.clear();
        boxes.script({platform::kButtonYes});
        QTest::mouseClick(sheet.resetButton(), Qt::LeftButton, {}, sheet.resetButton()->rect().center());
        QCoreApplication::processEvents();
        // Message boxes take their texts in Windows-1252.
        EXPECT_EQ(boxes.shown().empty() ? std::string() : boxes.shown().back().text,
                  french() ? "R\xE9initialiser toutes les donn\xE9" "es d'am\xE9liorations aux valeurs du "
                             "sc\xE9nario de base?"
                           : "Reset all upgrade data to Base case values?");
        EXPECT_EQ(choice->currentIndex(), baseChoice);
        EXPECT_NEAR(number(rsi(sheet)), number(baseRsi), 0.01);
        sheet.pressCancel();
    });
    EXPECT_EQ(QEM001.QemOpt(66), 0) << "the reset stays when the sheet is cancelled";
    EXPECT_TRUE(house->isModified()) << "closing asks to save the reset";
    int32_t ignored = -1;
    MEMTRAN(MEMTRAN_GETUPG, ignored);
    EXPECT_EQ(QEM001.QemOpt(ceiling().option), baseChoice + 1) << "the upgrade case is the base case";
    MEMTRAN(MEMTRAN_GETBASE, ignored);
}

// The sheet accepted without a change leaves the house without an upgrade
// case, and the savings calculator without measures, whether OK comes at
// once or after every page was shown: the sample holds 0 in options its
// foundation and mechanicals pages show as their lists' "no" (wood walls
// and floor, exterior insulation, appliances, the heat-pump and fuel
// choices), and a page leaves in the case only what the user changed.
TEST_P(UpgradeEndToEnd, AcceptedUnchangedTheSheetLeavesNoUpgradeCase) {
    for (const bool visitEveryPage : {false, true}) {
        startProgram();
        openSample();
        energyUpgrade([visitEveryPage](CUPGRDSHT& sheet) {
            if (visitEveryPage) showEveryPage(sheet);
            EXPECT_TRUE(sheet.pressOK());
        });
        EXPECT_EQ(QEM001.QemOpt(66), 0) << "every page visited: " << visitEveryPage;
        EXPECT_EQ(measuresFlagged(), std::vector<std::size_t>{}) << caseDifferences();
        finish();
    }
}

// A house from File New (Calgary, 1950) holds its library record's ceiling
// and wall RSIs, worked out for a house of the record's own size; the
// envelope page works them out again for this house. Every page shown and
// OK: no upgrade case. The ceiling insulation raised: that measure alone,
// not the main walls whose RSI the page also worked out, and Calculations
// prices both cases with the region's rates.
TEST_P(UpgradeEndToEnd, ANewHouseTakesAMeasureOnlyWhereTheUserChangedIt) {
    struct Edit {
        bool raiseCeiling;
        int upgrade;  // QemOpt(66) after the sheet
    };
    for (const Edit e : {Edit{false, 0}, Edit{true, 1}}) {
        startProgram();
        newHouse();
        std::size_t ceilingMeasure = 0;
        energyUpgrade([&](CUPGRDSHT& sheet) {
            ceilingMeasure = ceiling().option == kFlatCeiling.option ? kFlatCeilingMeasure : kSlopedCeilingMeasure;
            if (e.raiseCeiling) {
                QComboBox* choice = insulation(sheet);
                choice->setCurrentIndex(choice->count() - 1);
            }
            showEveryPage(sheet);
            EXPECT_TRUE(sheet.pressOK());
        });
        EXPECT_EQ(QEM001.QemOpt(66), e.upgrade) << caseDifferences();
        const std::vector<std::size_t> expected =
            e.raiseCeiling ? std::vector<std::size_t>{ceilingMeasure} : std::vector<std::size_t>{};
        EXPECT_EQ(measuresFlagged(), expected) << caseDifferences();
        if (e.upgrade == 1) {
            std::map<int, QString> shown = calculateBothCases();
            expectBothCasesPriced(shown);
        }
        finish();
    }
}

// Energy Upgrade accepted, then Ctrl+S: the stored detailed house is the
// base case's, whole (its systems, rates and air tightness), so the plain
// host calculates and rates the saved file as it did the sample, whether
// the sheet was accepted unchanged or with another air tightness.
TEST_P(UpgradeEndToEnd, TheHouseSavedAfterTheSheetIsTheBaseCaseWhole) {
    const QString sample = QString::fromStdString((folder / "USER/SAMPLE.HDF").string());
    const QStringList calc{QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"), sample,
                           QStringLiteral("calc")};
    const HostRun before = runHost(calc);
    ASSERT_EQ(before.exit, 0) << before.out << before.err;
    ASSERT_NE(summaryOf(before.out).find("Total"), std::string::npos) << before.out;
    struct Edit {
        const char* name;
        std::function<void(CUPGRDSHT&)> edit;
    };
    const Edit edits[] = {
        {"unchanged", [](CUPGRDSHT& sheet) { EXPECT_TRUE(sheet.pressOK()); }},
        {"another air tightness",
         [](CUPGRDSHT& sheet) {
             auto* tightness = sheet.page(CUPGRDSHT::kEnvelopeTab)->controlAs<QComboBox>(kAirTightness);
             tightness->setCurrentIndex(tightness->currentIndex() == 1 ? 2 : 1);
             EXPECT_TRUE(sheet.pressOK());
         }},
    };
    for (const Edit& e : edits) {
        startProgram();
        openSample();
        energyUpgrade(e.edit);
        viaMenu(ui::kCommandSave);
        finish();
        const HostRun after = runHost(calc);
        EXPECT_EQ(after.exit, 0) << e.name << "\n" << after.out << after.err;
        EXPECT_EQ(summaryOf(after.out), summaryOf(before.out)) << e.name;
        const HostRun rated = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"), sample,
                                       QStringLiteral("rate")});
        EXPECT_EQ(rated.exit, 0) << e.name << "\n" << rated.out << rated.err;
    }
}

// A house whose air tightness was tested ("Quick test", its volume left at
// 0), upgraded with its ceiling insulation raised and, in Blower Door
// Input, a lower air change rate alone: the sheet takes it, and both cases
// calculate, the upgrade using less energy.
TEST_P(UpgradeEndToEnd, ATestedHouseIsUpgradedByItsNewAirChangeRateAlone) {
    const std::filesystem::path file =
        hostHouse("TESTED",
                  "Library = \"LVSTD.SLB\"\nQemOpt(36) = 55\nQemOpt(2) = 1985\nQemOpt(3) = 3\nQemRel(1) = 10\n"
                  "QemRel(2) = 8\nQemOpt(7) = 1\nQemOpt(10) = 2\nQemOpt(11) = 2\nQemRel(11) = 80\nQemOpt(23) = 1\n"
                  "QemRel(5) = 4.5\nQemRel(6) = 950\nQemOpt(28) = 1\nQemOpt(65) = 2\n",
                  {QStringLiteral("rates"), QStringLiteral("ON-EL23"), QStringLiteral("ON-NG23"), QStringLiteral("0"),
                   QStringLiteral("0"), QStringLiteral("0")});
    for (const char* airChanges : {"2.5", "1.5"}) {
        SCOPED_TRACE(airChanges);
        startProgram();
        openHouse(file);
        boxes.clear();
        energyUpgrade([&](CUPGRDSHT& sheet) {
            QComboBox* choice = insulation(sheet);
            choice->setCurrentIndex(choice->count() - 1);
            typeAirChangeRate(sheet, QString::fromLatin1(airChanges));
            const bool accepted = sheet.pressOK();
            EXPECT_TRUE(accepted) << (boxes.shown().empty() ? std::string() : boxes.shown().back().text);
            if (!accepted) sheet.pressCancel();
        });
        ASSERT_EQ(QEM001.QemOpt(66), 1) << "the sheet took the new rate";
        std::map<int, QString> shown = calculateBothCases();
        EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text;
        EXPECT_GT(number(shown[kUpgradeEnergy]), 0.0);
        EXPECT_LT(number(shown[kUpgradeEnergy]), number(shown[kBaseEnergy]));
        finish();
    }
}

// The Saskatoon 1965 house tested at 6.5 air changes and 1577 cm2: in
// Energy Upgrade, Blower Door Input shows the leakage area the upgrade is
// calculated at, worked out again from the rate typed (2.5 gives 606.5
// cm2), greyed; the same once OK reopens it, after the sheet's OK and after
// Alt+C, and the upgrade's report prints it. The base case's dialog keeps
// the test's area, open to typing.
TEST_P(UpgradeEndToEnd, ATestedHousesUpgradeShowsTheLeakageAreaItIsCalculatedAt) {
    constexpr int kBlowerDoorButton = 1249, kAirChangesAt50Pa = 1250, kLeakageArea = 1251;
    constexpr int kBuilderEnvelopeTab = 2;  // the house builder's Building Envelope
    const std::filesystem::path file =
        hostHouse("SK65",
                  "Library = \"LVSTD.SLB\"\nQemOpt(36) = 35\nQemOpt(2) = 1965\nQemOpt(3) = 3\nQemRel(1) = 11\n"
                  "QemRel(2) = 8.5\nQemOpt(10) = 2\nQemOpt(11) = 1\nQemOpt(12) = 2\nQemOpt(13) = 2\nQemOpt(23) = 1\n"
                  "QemRel(5) = 6.5\nQemRel(6) = 1577\nQemOpt(28) = 1\nQemOpt(65) = 2\nQemOpt(161) = 0\n",
                  {QStringLiteral("rates"), QStringLiteral("SK-EL23"), QStringLiteral("SK-NG23"), QStringLiteral("0"),
                   QStringLiteral("0"), QStringLiteral("0")});
    startProgram();
    openHouse(file);
    // Blower Door Input from the sheet's envelope page: `act` on it, then OK.
    struct Shown {
        QString area;
        bool typable = true;
    };
    const auto blowerDoor = [this](CUPGRDSHT& sheet, const std::function<void(ui::Dialog&)>& act) {
        Shown shown;
        DialogDriver driver;
        driver.whenOpens(shownTemplate(lumiva::kBlowerDoorTemplate), [&](ui::Dialog& d) {
            act(d);
            shown = {d.controlText(kLeakageArea).trimmed(), d.control(kLeakageArea)->isEnabled()};
            saveScreenshot(&d, QStringLiteral("lumiva-207-upgrade-%1").arg(QString::fromLatin1(GetParam())));
            d.controlAs<QPushButton>(ui::kIdOk)->click();
            if (d.isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                for (const auto& b : boxes.shown()) ADD_FAILURE() << "BOX " << b.text;
                d.controlAs<QPushButton>(ui::kIdCancel)->click();
            }
        });
        sheet.page(CUPGRDSHT::kEnvelopeTab)->controlAs<QPushButton>(kBlowerDoorButton)->click();
        return shown;
    };
    const auto typeRate = [](ui::Dialog& d) {
        auto* rate = d.controlAs<QLineEdit>(kAirChangesAt50Pa);
        rate->selectAll();
        rate->insert(QStringLiteral("2.5"));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(rate, &out);
    };
    const auto look = [](ui::Dialog&) {};
    const QString asOperated = QStringLiteral("606.5");
    energyUpgrade([&](CUPGRDSHT& sheet) {
        const Shown typed = blowerDoor(sheet, typeRate);
        EXPECT_EQ(typed.area, asOperated);
        EXPECT_FALSE(typed.typable);
        EXPECT_EQ(blowerDoor(sheet, look).area, asOperated) << "reopened";
        EXPECT_TRUE(sheet.pressOK());
    });
    ASSERT_EQ(QEM001.QemOpt(66), 1);
    energyUpgrade([&](CUPGRDSHT& sheet) {
        EXPECT_EQ(blowerDoor(sheet, look).area, asOperated) << "the upgrade reopened";
        sheet.pressCancel();
    });
    calculateBothCases();
    energyUpgrade([&](CUPGRDSHT& sheet) {
        EXPECT_EQ(blowerDoor(sheet, look).area, asOperated) << "once calculated";
        sheet.pressCancel();
    });
    viaMenu(ui::kCommandSave);
    const std::filesystem::path report = folder / "USER/SK65.RPT";
    const HostRun reported = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                                      QString::fromStdString(file.string()), QStringLiteral("case"),
                                      QStringLiteral("upgrade"), QStringLiteral("calc"), QStringLiteral("report"),
                                      QString::fromStdString(report.string())});
    ASSERT_EQ(reported.exit, 0) << reported.err;
    std::ifstream lines(report);
    std::string area;
    for (std::string line; std::getline(lines, line) && area.empty();)
        if (line.rfind("Equivalent leakage area", 0) == 0) area = line;
    EXPECT_NE(area.find(" " + asOperated.toStdString() + " cm2"), std::string::npos) << "the upgrade's report: " << area;
    DialogDriver driver;
    driver.whenSheetOpens([&](ui::PropertySheet& s) {
        auto* sheet = dynamic_cast<lumiva::CQEMSHT*>(&s);
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(sheet->setActivePage(kBuilderEnvelopeTab));
        DialogDriver dialogs;
        Shown base;
        dialogs.whenOpens(shownTemplate(lumiva::kBlowerDoorTemplate), [&base](ui::Dialog& d) {
            base = {d.controlText(kLeakageArea).trimmed(), d.control(kLeakageArea)->isEnabled()};
            d.controlAs<QPushButton>(ui::kIdCancel)->click();
        });
        sheet->page(kBuilderEnvelopeTab)->controlAs<QPushButton>(kBlowerDoorButton)->click();
        EXPECT_EQ(base.area, QStringLiteral("1577"));
        EXPECT_TRUE(base.typable);
        s.pressCancel();
    });
    viaMenu(lumiva::kBuildHouse);
    EXPECT_EQ(driver.sheetsOpened(), 1);
}

// A Sault Ste. Marie 1988 two-storey house over a back walkout, tested at
// 3.5 air changes and 750 cm2, with an open fireplace of 200 mm and its
// damper, upgraded in Energy Upgrade to 2.0 air changes (the leakage area
// left as it was) and a condensing furnace of 90 %: the first Calculations
// shows what the next one shows, and the plain host calculates the saved
// upgrade case to the same cent.
TEST_P(UpgradeEndToEnd, ATestedUpgradeCalculatesTheFirstTimeAsEveryTime) {
    const std::filesystem::path file =
        hostHouse("SSM88B",
                  "Library = \"LVSTD.SLB\"\nQemOpt(36) = 57\nQemOpt(2) = 1988\nQemOpt(3) = 3\nQemOpt(7) = 4\n"
                  "QemRel(230) = 10.4\nQemRel(231) = 8.5\nQemRel(234) = 2.44\nQemOpt(10) = 2\nQemOpt(11) = 3\n"
                  "QemOpt(12) = 2\nQemOpt(13) = 3\nQemOpt(23) = 1\nQemOpt(28) = 1\nQemOpt(65) = 2\nQemRel(5) = 3.5\n"
                  "QemRel(6) = 750\nQemOpt(56) = 1\nQemRel(80) = 200\nQemOpt(138) = 2\n",
                  {QStringLiteral("rates"), QStringLiteral("ON-EL23"), QStringLiteral("ON-NG23"),
                   QStringLiteral("ON-OI23"), QStringLiteral("ON-PR23"), QStringLiteral("ON-WD23"),
                   QStringLiteral("calc")});
    startProgram();
    openHouse(file);
    energyUpgrade([this](CUPGRDSHT& sheet) {
        typeAirChangeRate(sheet, QStringLiteral("2.0"));
        EXPECT_TRUE(sheet.setActivePage(CUPGRDSHT::kMechanicalsTab));
        ui::PropertyPage* mechanicals = sheet.page(CUPGRDSHT::kMechanicalsTab);
        auto* type = mechanicals->controlAs<QComboBox>(lumiva::mech::kHeatingType);
        const int condensing =
            type->findText(french() ? QStringLiteral("Fournaise à condensation") : QStringLiteral("Condensing furnace"));
        EXPECT_GE(condensing, 0);
        type->setCurrentIndex(condensing);
        mechanicals->setControlText(lumiva::mech::kEfficiency, QStringLiteral("90"));
        EXPECT_TRUE(sheet.pressOK());
    });
    ASSERT_EQ(QEM001.QemOpt(66), 1);
    EXPECT_FLOAT_EQ(ECODAT.CaseRel(2, 5), 2.0f);
    EXPECT_FLOAT_EQ(ECODAT.CaseRel(2, 11), 90.0f);

    std::map<int, QString> first = calculateBothCases();
    const std::map<int, QString> second = calculateBothCases();
    expectBothCasesPriced(first);
    EXPECT_LT(number(first[kUpgradeCells.cost[5]]), number(first[kBaseCells.cost[5]]));
    for (const auto& [id, shown] : second)
        EXPECT_EQ(first[id].toStdString(), shown.toStdString()) << "control " << id;
    viaMenu(ui::kCommandSave);
    finish();

    const HostRun upgrade = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                                     QString::fromStdString(file.string()), QStringLiteral("case"),
                                     QStringLiteral("upgrade"), QStringLiteral("calc")});
    ASSERT_EQ(upgrade.exit, 0) << upgrade.err;
    const std::array<long, 6> host = costsInCents(upgrade.out);
    EXPECT_GT(host[5], 0) << upgrade.out;
    for (std::size_t row = 0; row < host.size(); ++row)
        if (host[row] > 0) {
            EXPECT_EQ(std::lround(number(first[kUpgradeCells.cost[row]]) * 100), host[row]) << "row " << row;
        }
}

INSTANTIATE_TEST_SUITE_P(Languages, UpgradeEndToEnd, ::testing::Values("en", "fr"));

}  // namespace
}  // namespace ovt::testing
