// The house's fuel-cost library and rates: the rate dialog over the core's
// lists, Select Fuel Cost Library, the core's receiver, and the whole path
// from a new library to a priced house through the menus.
#include <gtest/gtest.h>

#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <map>
#include <sstream>

#include "app/lumiva/fuel_library/fuel_cost_commands.h"
#include "app/lumiva/fuel_library/sel_fuel_cost_dlg.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/result_dialogs.h"
#include "core/include/rate_picks_in_use.h"
#include "fuel_library_fixture.h"
#include "lumiva/host_costs.h"
#include "platform/ui/testing/dialog_driver.h"
#include "screenshots.h"

namespace ovt::testing {
namespace {

using lumiva::kSelectFuelCostLibrary;
constexpr int kElectricityCost = 1591, kGasCost = 1593;

// The electricity and natural gas costs the plain host calculates for the
// house file priced with the first block of each from the library.
std::array<float, 2> hostLibraryCosts(const std::filesystem::path& house, const std::filesystem::path& library) {
    QProcess host;
    startHost(host, {QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                     QString::fromStdString(house.string()), QStringLiteral("fuel-library"),
                     QString::fromStdString(library.string()), QStringLiteral("rates"), QStringLiteral("1"),
                     QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                     QStringLiteral("calc")});
    EXPECT_TRUE(host.waitForFinished(60000));
    std::array<float, 2> costs{-1, -1};
    std::istringstream lines(host.readAllStandardOutput().toStdString());
    const char* rows[] = {"Electricity ", "Natural gas "};
    // The calculation's lines: the row, the consumption, its unit, the cost.
    for (std::string line; std::getline(lines, line);)
        for (std::size_t k = 0; k < 2; ++k) {
            if (line.rfind(rows[k], 0) != 0) continue;
            std::istringstream words(line.substr(std::string(rows[k]).size()));
            float consumption = 0, cost = 0;
            std::string unit;
            if (words >> consumption >> unit >> cost) costs[k] = cost;
        }
    return costs;
}
using lumiva::kSelectFuelCostRates;

constexpr int kElectricityList = 1556, kGasList = 1557, kOilList = 1558;

class FuelRateCommands : public FuelLibraryFixture {
protected:
    void SetUp() override { ASSERT_TRUE(start({QString::fromStdString((folder / "USER/SAMPLE.HDF").string())})); }

    // Three electricity blocks (the second the default), three of gas and
    // twenty of oil, as the library in use, not yet loaded.
    void useTestLibrary() {
        std::vector<TestBlock> blocks{{"EL-A", 0}, {"EL-B", 0}, {"EL-C", 0}, {"GAS-A", 1}, {"GAS-B", 1}, {"GAS-C", 1}};
        for (int k = 1; k <= 20; ++k) blocks.push_back({"OIL-" + std::to_string(k), 2});
        library = writeLibrary("rates.FLC", blocks, {1});
        lumiva::storePath(FILNAM.FCPTH, library);
        DEVICE.IODFLT(16) = 0;
        FUELC01.FCFLdd = 0;
        FUELC01.NUMFUEL = 0;
    }
    // The core's QEMFUN, recording the operations.
    void recordQuickEntry() {
        lumiva::coreSeam().quickEntry = [this](int32_t op, int32_t& status) {
            operations.push_back(op);
            QEMFUN(op, status);
        };
    }
    static int32_t pick(int k) { return QEM001.QemOpt(std::size_t(103 + k)); }
    static int selection(ui::Dialog& d, int id) { return d.controlAs<QComboBox>(id)->currentIndex(); }

    std::filesystem::path library;
    std::vector<int32_t> operations;
    DialogDriver driver;
};

// Each list shows the block that prices its fuel now, so that OK without a
// change moves no figure: the house's pick; for a fuel without one, its first
// block once another fuel has a pick (not the library's default rate, EL-B
// here), else none, and OK then keeps no pick.
TEST_F(FuelRateCommands, TheDialogShowsTheBlocksThatPriceTheHouse) {
    useTestLibrary();
    recordQuickEntry();
    struct Case {
        std::array<int32_t, 5> picks;
        std::array<int, 5> shown;
    };
    const Case cases[] = {
        {{0, 3, 0, 0, 0}, {0, 2, 0, 0, 0}},
        {{1, 0, 5, 0, 0}, {0, 0, 4, 0, 0}},
        {{3, 2, 0, 0, 1}, {2, 1, 0, 0, 0}},
        {{0, 0, 0, 0, 0}, {-1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.picks));
        for (std::size_t k = 0; k < c.picks.size(); ++k) QEM001.QemOpt(103 + k) = c.picks[k];
        const FuelRatePicks before = ratePicksInUse(houseRatePicks());
        operations.clear();
        std::array<int, 5> shown{};
        int oilItems = 0;
        driver.whenOpens(lumiva::kSelectFuelCostRateDialog, [&](ui::Dialog& d) {
            for (std::size_t k = 0; k < shown.size(); ++k) shown[k] = selection(d, kElectricityList + int(k));
            oilItems = d.controlAs<QComboBox>(kOilList)->count();
            EXPECT_EQ(d.controlText(lumiva::kLibraryNameControl).toUpper(),
                      QString::fromStdString(library.string()).toUpper());
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        ASSERT_TRUE(app->frame()->runCommand(kSelectFuelCostRates));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(oilItems, 16);
        for (std::size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(pick(int(k)), c.shown[k] + 1) << "fuel " << k;
        EXPECT_EQ(ratePicksInUse(houseRatePicks()), before);
        EXPECT_EQ(app->values().FuelRateNames[0], "EL-B");
        ASSERT_FALSE(operations.empty());
        EXPECT_EQ(operations.back(), 25);
    }
}

// A user opens the rate dialog and leaves it with OK again and again in one
// session, with a library of every fuel: each time every list holds all its
// blocks and shows the house's pick, and the picks and the total cost stay.
TEST_F(FuelRateCommands, OpeningTheDialogManyTimesKeepsItsListsAndTheCosts) {
    std::vector<TestBlock> blocks{{"EL-A", 0}, {"EL-B", 0}, {"GAS-A", 1}, {"PR-A", 3}, {"WD-A", 4}};
    for (int k = 1; k <= 16; ++k) blocks.push_back({"OIL-" + std::to_string(k), 2});
    library = writeLibrary("every-fuel.FLC", blocks);
    const std::array<int32_t, 5> picks{2, 1, 16, 1, 1};
    // Select Fuel Cost Library of it, and in the rate dialog that follows
    // the blocks of the house.
    FILNAM.FCPTH.assign("elsewhere.cst");
    boxes.script({platform::kButtonYes});
    app->answers.push_back(library);
    driver.whenOpens(lumiva::kSelectFuelCostRateDialog, [&picks](ui::Dialog& d) {
        for (std::size_t k = 0; k < picks.size(); ++k)
            d.controlAs<QComboBox>(kElectricityList + int(k))->setCurrentIndex(picks[k] - 1);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    ASSERT_TRUE(ui::executeCommand({lumiva::houseDocuments().front()}, kSelectFuelCostLibrary));
    for (std::size_t k = 0; k < picks.size(); ++k) ASSERT_EQ(pick(int(k)), picks[k]) << "fuel " << k;

    constexpr int kTotalCost = 1607;
    const auto totalCost = [this] {
        QString total;
        driver.whenOpens(lumiva::kResultTemplate, [&total](ui::Dialog& d) {
            total = d.controlText(kTotalCost);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        EXPECT_TRUE(app->frame()->runCommand(lumiva::kCalculations));
        return total;
    };
    const QString total = totalCost();
    EXPECT_GT(total.toFloat(), 0.0f) << total.toStdString();

    const std::array<int, 5> items{2, 1, 16, 1, 1};
    for (int opening = 1; opening <= 40; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        std::array<int, 5> counts{}, shown{};
        driver.whenOpens(lumiva::kSelectFuelCostRateDialog, [&](ui::Dialog& d) {
            for (std::size_t k = 0; k < counts.size(); ++k) {
                counts[k] = d.controlAs<QComboBox>(kElectricityList + int(k))->count();
                shown[k] = selection(d, kElectricityList + int(k));
            }
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        ASSERT_TRUE(app->frame()->runCommand(kSelectFuelCostRates));
        ASSERT_EQ(counts, items);
        for (std::size_t k = 0; k < shown.size(); ++k) {
            EXPECT_EQ(shown[k], picks[k] - 1) << "fuel " << k;
            ASSERT_EQ(pick(int(k)), picks[k]) << "fuel " << k;
        }
    }
    EXPECT_EQ(totalCost(), total);
}

// The question names the library in use as it is spelled, and a file that
// is neither form is refused with one box.
TEST_F(FuelRateCommands, ARefusedLibraryGivesOneBoxAfterTheQuestion) {
    useTestLibrary();
    ui::Document* house = lumiva::houseDocuments().front();
    const std::filesystem::path broken = folder.write("broken.FLC", "not a fuel cost library");
    boxes.clear();
    boxes.script({platform::kButtonYes});
    app->answers.push_back(broken);
    ASSERT_TRUE(ui::executeCommand({house}, kSelectFuelCostLibrary));
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_NE(boxes.shown()[0].text.find("[" + library.string() + "]"), std::string::npos) << boxes.shown()[0].text;
    EXPECT_NE(boxes.shown()[1].text.find(broken.string() + " !"), std::string::npos) << boxes.shown()[1].text;
    EXPECT_EQ(lumiva::fieldText(FILNAM.FCPTH.view()), library.string()) << "the library in use stays";
}

TEST_F(FuelRateCommands, CancelKeepsThePicksAndDropsTheLists) {
    useTestLibrary();
    recordQuickEntry();
    QEM001.QemOpt(104) = 2;
    driver.whenOpens(lumiva::kSelectFuelCostRateDialog, [&](ui::Dialog& d) {
        d.controlAs<QComboBox>(kGasList)->setCurrentIndex(0);
        static_cast<QDialog&>(d).reject();
    });
    ASSERT_TRUE(app->frame()->runCommand(kSelectFuelCostRates));
    EXPECT_EQ(pick(1), 2);
    EXPECT_EQ(operations.back(), 25);
    EXPECT_EQ(driver.opened().size(), 1u);
}

// The core finds no fuel-cost data (its load, QEMFUN 26, leaves none).
TEST_F(FuelRateCommands, WithoutFuelCostDataTheDialogStoresNoPicks) {
    lumiva::coreSeam().quickEntry = [this](int32_t op, int32_t&) { operations.push_back(op); };
    DEVICE.IODFLT(16) = 0;
    boxes.clear();
    ASSERT_TRUE(app->frame()->runCommand(kSelectFuelCostRates));
    EXPECT_EQ(operations, std::vector<int32_t>{26});
    EXPECT_TRUE(driver.opened().empty());
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_NE(boxes.shown().back().text.find("No fuel cost data"), std::string::npos);

    // The dialog itself, opened without data, says so and stores 0 on OK.
    QEM001.QemOpt(103) = 2;
    DEVICE.IODFLT(16) = 0;
    boxes.clear();
    driver.whenOpens(lumiva::kSelectFuelCostRateDialog, [](ui::Dialog& d) { static_cast<QDialog&>(d).accept(); });
    EXPECT_EQ(lumiva::CSelFuelCostDlg().runModal(), ui::kIdOk);
    EXPECT_EQ(pick(0), 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
}

TEST_F(FuelRateCommands, TheReceiverLoadsTheLibraryTheCoreNames) {
    useTestLibrary();
    int32_t status = 0;
    QEMFUN(26, status);
    // The 26 blocks, and the core's own block of propane and of wood.
    EXPECT_EQ(DEVICE.IODFLT(16), 28);
    EXPECT_EQ(FUELC01.NUMFUEL, 28);
    EXPECT_EQ(std::string(FUELC02.FuelID(1).view()), "EL-A    ");
    EXPECT_EQ(std::string(FUELC02.FuelID(4).view()), "GAS-A   ");
    EXPECT_EQ(app->values().FuelRateNames[0], "EL-B");
    EXPECT_EQ(app->values().FuelRateNames[1], "");

    boxes.clear();
    lumiva::NewFuelCost("");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Empty file name!");
}

// New library, two blocks, the gas default, Save As; Select Fuel Cost
// Library of it, the rate dialog with the default; Calculations; Save and
// reopen: the same library, picks and costs.
TEST_F(FuelRateCommands, ANewLibraryPricesTheHouseThroughTheMenus) {
    for (const bool french : {false, true}) {
        if (french) {
            finish();
            folder.write("Lumiva.INI", "[General]\r\nLanguage=FRN\r\n");
            ASSERT_TRUE(start({QString::fromStdString((folder / "USER/SAMPLE.HDF").string())}));
        }
        lumiva::COVTWINDoc* house = lumiva::houseDocuments().front();
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kNewFuelCostLibrary));
        lumiva::CFuelCostDoc* doc = fuelDocuments().back();
        QTreeWidget* tree = windowOf(*doc)->tree()->tree();
        ui::ChildFrame* frame = childFrameOf(*doc);
        for (int fuel : {0, 1}) {
            tree->setCurrentItem(tree->topLevelItem(fuel));
            ASSERT_TRUE(ui::executeCommand({frame}, lumiva::kAddRateBlock));
            auto* sheet = dynamic_cast<lumiva::CFuelCostSheet*>(windowOf(*doc)->rightPane());
            ui::Dialog* page = sheet->GetPage(0);
            ui::setControlText(page->control(1165), fuel == 0 ? QStringLiteral("MY-EL") : QStringLiteral("MY-GAS"));
            ui::setControlText(page->control(1168), QStringLiteral("10"));
            ui::setControlText(page->control(1169), QStringLiteral("99999"));
            ui::setControlText(page->control(1170), fuel == 0 ? QStringLiteral("0.2") : QStringLiteral("0.5"));
        }
        ASSERT_TRUE(ui::executeCommand({frame}, lumiva::kSetDefault));
        const std::filesystem::path path = folder / (french ? "mine-fr.FLC" : "mine.FLC");
        app->answers.push_back(path);
        ASSERT_TRUE(ui::executeCommand({doc}, ui::kCommandSaveAs));
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(doc->title(), QString::fromStdString(path.stem().string()));

        // The house chooses it: a new library clears the picks, the rate dialog follows.
        app->frame()->mdiArea()->setActiveSubWindow(childFrameOf(*house));
        FILNAM.FCPTH.assign("elsewhere.cst");
        boxes.script({platform::kButtonYes});
        app->answers.push_back(path);
        int shownGas = -1;
        QString shownLibrary;
        driver.whenOpens(french ? 20026 : lumiva::kSelectFuelCostRateDialog, [&](ui::Dialog& d) {
            shownGas = selection(d, kGasList);
            shownLibrary = d.controlText(lumiva::kLibraryNameControl);
            d.controlAs<QComboBox>(kElectricityList)->setCurrentIndex(0);
            saveScreenshot(&d, french ? QStringLiteral("lumiva-320-fr") : QStringLiteral("lumiva-320-en"));
            static_cast<QDialog&>(d).accept();
        });
        ASSERT_TRUE(ui::executeCommand({house}, kSelectFuelCostLibrary));
        EXPECT_EQ(shownGas, 0);
        EXPECT_EQ(shownLibrary.toStdString(), path.string()) << "spelled as on disk";
        EXPECT_EQ(pick(0), 1);
        EXPECT_EQ(pick(1), 1);
        EXPECT_EQ(lumiva::fieldText(FILNAM.FCPTH.view()).size(), path.string().size());

        const int32_t resultTemplate = french ? kFrenchResultTemplate : lumiva::kResultTemplate;
        std::array<QString, 2> shownCosts;
        const auto readCosts = [&](ui::Dialog& d) {
            shownCosts = {d.controlText(kElectricityCost), d.controlText(kGasCost)};
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        };
        driver.whenOpens(resultTemplate, readCosts);
        ASSERT_TRUE(ui::executeCommand({house}, lumiva::kCalculations));
        const std::array<QString, 2> firstCosts = shownCosts;
        EXPECT_GT(firstCosts[0].toFloat(), 10.0f);
        EXPECT_GT(firstCosts[1].toFloat(), 10.0f);
        EXPECT_EQ(std::string(FUELC02.FuelID(1).view()).substr(0, 5), "MY-EL");

        const std::filesystem::path saved = folder / (french ? "priced-fr.HDF" : "priced.HDF");
        ASSERT_TRUE(house->onSaveDocument(saved));
        ASSERT_TRUE(app->closeAllDocuments(true));
        ASSERT_NE(app->openDocumentFile(saved), nullptr);
        house = lumiva::houseDocuments().front();
        EXPECT_EQ(pick(0), 1);
        EXPECT_EQ(pick(1), 1);
        driver.whenOpens(resultTemplate, readCosts);
        ASSERT_TRUE(ui::executeCommand({house}, lumiva::kCalculations));
        EXPECT_EQ(shownCosts, firstCosts);
        // The plain host prices the saved house from the library alike.
        const std::array<float, 2> host = hostLibraryCosts(saved, path);
        EXPECT_NEAR(host[0], firstCosts[0].toFloat(), 0.006f);
        EXPECT_NEAR(host[1], firstCosts[1].toFloat(), 0.006f);
        EXPECT_EQ(QString::fromStdString(lumiva::fieldText(FILNAM.FCPTH.view())).toUpper(),
                  QString::fromStdString(path.string()).toUpper());
    }
}

// A library without electricity: the core prices the fuel with its
// placeholder rate, whether it makes one as the library loads or the
// library holds one saved from an earlier load. Calculations says which
// fuel has no rate, and the results show no cost where the placeholder
// would have given one.
TEST_F(FuelRateCommands, APlaceholderRateGivesNoCost) {
    const std::string placeholderId = std::string(1, CTLCHR.fuelLetters(1)) + "1";
    struct Case {
        const char* name;
        std::vector<TestBlock> blocks;
    };
    const Case cases[] = {
        {"gas alone", {{"MY-GAS", 1}}},
        {"gas and electricity's saved placeholder",
         {{"MY-GAS", 1}, {placeholderId, 0, 99999, 50, "Default rate $50/GJ !!!!!!!!!!"}}},
    };
    constexpr int kElectricityQuantity = 1590, kTotalCost = 1607;
    constexpr int32_t kNoRate = 62508;
    for (const bool french : {false, true}) {
        if (french) {
            finish();
            folder.write("Lumiva.INI", "[General]\r\nLanguage=FRN\r\n");
            ASSERT_TRUE(start({QString::fromStdString((folder / "USER/SAMPLE.HDF").string())}));
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (french ? " (fr)" : " (en)"));
            lumiva::COVTWINDoc* house = lumiva::houseDocuments().front();
            library = writeLibrary(std::string(french ? "fr-" : "en-") + std::to_string(&c - cases) + ".FLC", c.blocks);
            FILNAM.FCPTH.assign("elsewhere.cst");
            boxes.script({platform::kButtonYes});
            app->answers.push_back(library);
            // Gas takes the library's block; electricity keeps no pick, which
            // prices it with its first block.
            driver.whenOpens(french ? 20026 : lumiva::kSelectFuelCostRateDialog, [](ui::Dialog& d) {
                d.controlAs<QComboBox>(kGasList)->setCurrentIndex(0);
                static_cast<QDialog&>(d).accept();
            });
            ASSERT_TRUE(ui::executeCommand({house}, kSelectFuelCostLibrary));
            ASSERT_EQ(pick(1), 1) << "gas priced with the library's block";

            std::map<int, QString> shown;
            driver.whenOpens(french ? kFrenchResultTemplate : lumiva::kResultTemplate, [&shown](ui::Dialog& d) {
                for (int id : {kElectricityQuantity, kElectricityCost, kTotalCost}) shown[id] = d.controlText(id);
                d.controlAs<QPushButton>(ui::kIdOk)->click();
            });
            boxes.clear();
            ASSERT_TRUE(ui::executeCommand({house}, lumiva::kCalculations));
            ASSERT_GT(shown[kElectricityQuantity].toFloat(), 0.0f) << "the sample uses electricity";
            EXPECT_EQ(shown[kElectricityCost], ui::loadText(kNoRate));
            EXPECT_EQ(shown[kTotalCost], ui::loadText(kNoRate));
            // Boxes take their texts as the core stores them (Windows-1252).
            std::string electricity(REPTCHC.RESC11(1).view());
            electricity.erase(electricity.find_last_not_of(' ') + 1);
            const auto naming = std::count_if(boxes.shown().begin(), boxes.shown().end(), [&](const auto& box) {
                return box.text.find(electricity) != std::string::npos;
            });
            EXPECT_EQ(naming, 1) << "one box names the fuel without a rate";
        }
    }
}

}  // namespace
}  // namespace ovt::testing
