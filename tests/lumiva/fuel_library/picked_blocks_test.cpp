// A house's picks of rate blocks as its library changes: a block whose
// rate ID another block of its fuel shares, and a picked block deleted in
// the library window, through the menus and Alt+C.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include <array>
#include <filesystem>
#include <string>

#include "app/lumiva/fuel_library/sel_fuel_cost_dlg.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/result_dialogs.h"
#include "fuel_library_fixture.h"
#include "lumiva/host_costs.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kGas = 1, kTotal = 5;
constexpr float kCent = 0.006f;
constexpr int kRateIdEdit = 1165;  // the rate ID of the library window's block page

class PickedBlocks : public FuelLibraryFixture {
protected:
    void SetUp() override { ASSERT_TRUE(start({QString::fromStdString((folder / "USER/SAMPLE.HDF").string())})); }

    lumiva::COVTWINDoc* house() const { return lumiva::houseDocuments().front(); }

    // Select Fuel Cost Library, Yes, the library; the rate dialog: the
    // first electricity block and the gas block `gas` (from 0), OK.
    void priceFrom(const fs::path& library, int gas) {
        boxes.script({platform::kButtonYes});
        app->answers.push_back(library);
        driver.whenOpens(lumiva::kSelectFuelCostRateDialog, [gas](ui::Dialog& d) {
            d.controlAs<QComboBox>(lumiva::kRateListControl)->setCurrentIndex(0);
            d.controlAs<QComboBox>(lumiva::kRateListControl + int(kGas))->setCurrentIndex(gas);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        ASSERT_TRUE(ui::executeCommand({house()}, lumiva::kSelectFuelCostLibrary));
    }

    // Select Fuel Cost Rates: the blocks `picks` (from 1, one per fuel), OK.
    void pickRates(const std::array<int, 5>& picks) {
        driver.whenOpens(lumiva::kSelectFuelCostRateDialog, [picks](ui::Dialog& d) {
            for (std::size_t k = 0; k < picks.size(); ++k)
                d.controlAs<QComboBox>(lumiva::kRateListControl + int(k))->setCurrentIndex(picks[k] - 1);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        ASSERT_TRUE(ui::executeCommand({house()}, lumiva::kSelectFuelCostRates));
    }

    static std::array<int, 5> picks() {
        std::array<int, 5> held{};
        for (std::size_t k = 0; k < held.size(); ++k) held[k] = QEM001.QemOpt(103 + k);
        return held;
    }

    // Alt+C: the costs the result dialog shows, OK pressed.
    std::array<float, 6> calculate() {
        std::array<float, 6> costs{};
        driver.whenOpens(lumiva::kResultTemplate, [&costs](ui::Dialog& d) {
            for (std::size_t k = 0; k < costs.size(); ++k) costs[k] = d.controlText(kResultCostIds[k]).toFloat();
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        EXPECT_TRUE(app->frame()->runCommand(lumiva::kCalculationsKey));
        return costs;
    }

    // Ctrl+S to `saved`, every window closed, the house opened again.
    void saveAndReopen(const fs::path& saved) {
        ASSERT_TRUE(house()->onSaveDocument(saved));
        ASSERT_TRUE(app->closeAllDocuments(true));
        boxes.clear();
        ASSERT_NE(app->openDocumentFile(saved), nullptr);
    }

    std::string shownText() const {
        std::string all;
        for (const auto& box : boxes.shown()) all += box.text + "\n";
        return all;
    }

    DialogDriver driver;
};

// A library saved before a rate ID named one block of its fuel: two gas
// blocks under NG-SAME, a tariff of two years told apart by the comment.
// The house priced at the second, saved and opened again, costs the same,
// without a word, in the program as in the plain host.
TEST_F(PickedBlocks, AHouseSavedAtTheSecondOfTwoBlocksSharingARateIdReopensAtIt) {
    const fs::path library = writeLibrary("DUPL.FLC", {{"EL-A", 0, 99999, 0.1f},
                                                       {"NG-SAME", 1, 99999, 14.0f, "Gas 2023"},
                                                       {"NG-SAME", 1, 99999, 10.0f, "Gas 2024"}});
    priceFrom(library, 0);
    const float atFirst = calculate()[kGas];
    priceFrom(library, 1);
    const std::array<float, 6> priced = calculate();
    ASSERT_GT(priced[kGas], 0.0f) << shownText();
    ASSERT_NE(priced[kGas], atFirst) << "the two blocks price apart";

    const fs::path saved = folder / "DUP2.HDF";
    ASSERT_NO_FATAL_FAILURE(saveAndReopen(saved));
    EXPECT_EQ(calculate(), priced);
    EXPECT_TRUE(boxes.shown().empty()) << shownText();
    EXPECT_NEAR(hostCosts(saved)[kTotal], priced[kTotal], kCent);
}

// A house priced at the gas block NG-TIER; in the library window NG-TIER,
// Delete, Yes, and the library saved. Alt+C says that natural gas is priced
// at its first block, NG-CCF, and prices it there, as the plain host prices
// the house saved then; Alt+C again says nothing more.
TEST_F(PickedBlocks, AHouseWhosePickedBlockIsDeletedSaysWhichBlockPricesItsFuel) {
    const fs::path library = writeLibrary("X.FLC", {{"EL-MIN", 0, 99999, 0.1f},
                                                    {"NG-CCF", 1, 99999, 10.0f},
                                                    {"NG-TIER", 1, 99999, 14.0f},
                                                    {"NG-OTHR", 1, 99999, 12.0f}});
    priceFrom(library, 1);
    const std::array<float, 6> atTier = calculate();
    ASSERT_GT(atTier[kGas], 0.0f) << shownText();

    auto* window = dynamic_cast<lumiva::CFuelCostDoc*>(app->openDocumentFile(library));
    ASSERT_NE(window, nullptr);
    QTreeWidget* tree = windowOf(*window)->tree()->tree();
    QTreeWidgetItem* tier = tree->topLevelItem(int(kGas))->child(1);
    ASSERT_EQ(tier->text(0), QStringLiteral("NG-TIER"));
    tree->setCurrentItem(tier);
    boxes.clear();
    boxes.script({platform::kButtonYes});
    ASSERT_TRUE(ui::executeCommand({childFrameOf(*window)}, lumiva::kDeleteBlock));
    ASSERT_TRUE(window->onSaveDocument(library));
    ASSERT_EQ(boxes.shown().size(), 2u) << shownText();  // the question, then 57347

    boxes.clear();
    app->frame()->mdiArea()->setActiveSubWindow(childFrameOf(*house()));
    const std::array<float, 6> afterDelete = calculate();
    ASSERT_EQ(boxes.shown().size(), 1u) << shownText();
    const std::string& said = boxes.shown()[0].text;
    EXPECT_NE(said.find("Natural gas: the house's rate block NG-TIER is not in the fuel-cost file"), std::string::npos)
        << said;
    EXPECT_NE(said.find("the fuel is priced at its first block, NG-CCF (NG-CCF tariff)."), std::string::npos) << said;
    EXPECT_LT(afterDelete[kGas], atTier[kGas]) << "NG-CCF is the cheaper";
    EXPECT_EQ(afterDelete[0], atTier[0]) << "electricity keeps its block";

    boxes.clear();
    EXPECT_EQ(calculate(), afterDelete);
    EXPECT_TRUE(boxes.shown().empty()) << shownText();
    const fs::path saved = folder / "H3.HDF";
    ASSERT_TRUE(house()->onSaveDocument(saved));
    EXPECT_NEAR(hostCosts(saved)[kGas], afterDelete[kGas], kCent);
}

// The house priced at the second of two gas blocks under NG-SAME, Gas 2024,
// and saved; in the library window that block given its own rate ID,
// NG-2024, and the library saved. Alt+C says that natural gas is priced at
// the block that has NG-SAME, Gas 2023, and prices it there, once; the
// house saved so opens and calculates without a word.
TEST_F(PickedBlocks, AHouseWhosePickedBlockIsRenamedSaysWhichBlockPricesItsFuel) {
    const fs::path library = writeLibrary("DUPR.FLC", {{"EL-A", 0, 99999, 0.1f},
                                                       {"NG-SAME", 1, 99999, 14.0f, "Gas 2023"},
                                                       {"NG-SAME", 1, 99999, 10.0f, "Gas 2024"}});
    priceFrom(library, 0);
    const std::array<float, 6> at2023 = calculate();
    priceFrom(library, 1);
    const std::array<float, 6> at2024 = calculate();
    ASSERT_NE(at2024[kGas], at2023[kGas]) << "the two blocks price apart: " << shownText();
    ASSERT_TRUE(house()->onSaveDocument(folder / "DUPR.HDF"));

    auto* window = dynamic_cast<lumiva::CFuelCostDoc*>(app->openDocumentFile(library));
    ASSERT_NE(window, nullptr);
    QTreeWidget* tree = windowOf(*window)->tree()->tree();
    QTreeWidgetItem* gas2024 = tree->topLevelItem(int(kGas))->child(1);
    tree->setCurrentItem(gas2024);
    auto* sheet = dynamic_cast<lumiva::CFuelCostSheet*>(windowOf(*window)->rightPane());
    ASSERT_NE(sheet, nullptr);
    ui::setControlText(sheet->GetPage(0)->control(kRateIdEdit), QStringLiteral("NG-2024"));
    tree->setCurrentItem(tree->topLevelItem(0));
    ASSERT_EQ(gas2024->text(0), QStringLiteral("NG-2024"));
    boxes.clear();
    ASSERT_TRUE(window->onSaveDocument(library));

    boxes.clear();
    app->frame()->mdiArea()->setActiveSubWindow(childFrameOf(*house()));
    EXPECT_EQ(calculate(), at2023);
    ASSERT_EQ(boxes.shown().size(), 1u) << shownText();
    EXPECT_NE(boxes.shown()[0].text.find("Natural gas: the house's rate block NG-SAME is no longer at its place in the "
                                         "fuel-cost file"),
              std::string::npos)
        << shownText();
    EXPECT_NE(boxes.shown()[0].text.find("the fuel is priced at the block with that rate ID, NG-SAME (Gas 2023)."),
              std::string::npos)
        << shownText();
    boxes.clear();
    EXPECT_EQ(calculate(), at2023);
    EXPECT_TRUE(boxes.shown().empty()) << shownText();

    ASSERT_NO_FATAL_FAILURE(saveAndReopen(folder / "DUPR2.HDF"));
    EXPECT_EQ(calculate(), at2023);
    EXPECT_TRUE(boxes.shown().empty()) << shownText();
}

// Rates picked and saved before any Alt+C: the sample, calculated, saved
// and opened again, given each fuel's second block in Select Fuel Cost
// Rates, OK, Ctrl+S, opens again at those blocks and costs there what the
// plain host prices the file at; its own blocks picked back and saved so, it
// costs what it did. A library chosen and its second gas block picked,
// saved at once, opens again at that block too.
TEST_F(PickedBlocks, RatesPickedAndSavedBeforeAnyCalculationAreTheHousesWhenItOpensAgain) {
    const std::array<int, 5> own = picks();
    const std::array<float, 6> atOwn = calculate();
    ASSERT_NO_FATAL_FAILURE(saveAndReopen(folder / "PICK0.HDF"));

    const std::array<int, 5> second{2, 2, 2, 2, 2};
    ASSERT_NE(own, second);
    pickRates(second);
    ASSERT_NO_FATAL_FAILURE(saveAndReopen(folder / "PICK1.HDF"));
    EXPECT_EQ(picks(), second);
    const std::array<float, 6> atSecond = calculate();
    EXPECT_NE(atSecond[kTotal], atOwn[kTotal]);
    EXPECT_NEAR(hostCosts(folder / "PICK1.HDF")[kTotal], atSecond[kTotal], kCent);

    pickRates(own);
    ASSERT_NO_FATAL_FAILURE(saveAndReopen(folder / "PICK2.HDF"));
    EXPECT_EQ(picks(), own);
    EXPECT_EQ(calculate(), atOwn);

    const fs::path library = writeLibrary("PICK.FLC", {{"EL-A", 0, 99999, 0.1f},
                                                       {"NG-A", 1, 99999, 14.0f},
                                                       {"NG-B", 1, 99999, 10.0f}});
    priceFrom(library, 1);
    ASSERT_NO_FATAL_FAILURE(saveAndReopen(folder / "PICK3.HDF"));
    EXPECT_EQ(QEM001.QemOpt(103 + kGas), 2);
    const std::array<float, 6> atLibrary = calculate(), hosted = hostCosts(folder / "PICK3.HDF");
    for (const std::size_t k : {kGas, kTotal}) EXPECT_NEAR(hosted[k], atLibrary[k], kCent) << k;
}

}  // namespace
}  // namespace ovt::testing
