// A house moved to another region by Build House, saved or not: while it
// holds the rates of the region it leaves it takes those of its new region,
// and a house with a file says so in a box naming the blocks; a house whose
// picks are its user's own, or not its region's when it was opened, keeps
// them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/fuel_cost_library/region_rates.h"
#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/main_selectors_page.h"
#include "app/lumiva/fuel_library/sel_fuel_cost_dlg.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/result_dialogs.h"
#include "fuel_library_fixture.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/calculated_total.h"
#include "lumiva/host_costs.h"
#include "platform/cp1252.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kBritishColumbia = 1, kSaskatchewan = 3, kManitoba = 4;
constexpr int32_t kChangeAlertTemplate = 377;
constexpr int kGeometryOnly = 1113;  // the change alert's button

using Ids = std::array<std::string, fuelcost::kFuels>;

// The shipped blocks of a region, by the two letters their ids start with.
Ids regionIds(const std::string& region) {
    Ids ids;
    const std::array<const char*, fuelcost::kFuels> fuels{"EL", "NG", "OI", "PR", "WD"};
    for (std::size_t k = 0; k < ids.size(); ++k) ids[k] = region + "-" + fuels[k] + "23";
    return ids;
}

// The ids of the blocks the house picks, fuel by fuel ("" for no pick).
Ids pickedIds() {
    Ids ids;
    for (std::size_t k = 0; k < ids.size(); ++k) ids[k] = fuelcost::rateIdOfPick(k, QEM001.QemOpt(103 + k));
    return ids;
}

class MovedHouseRates : public FuelLibraryFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        DEVICE.IODFLT(17) = 1;  // a general edition, as the plain host's
    }

    // The sample house copied to USER/`name`, opened (its builder cancelled).
    fs::path openCopyOfSample(const std::string& name) {
        const fs::path copy = folder / "USER" / name;
        fs::copy_file(folder / "USER/SAMPLE.HDF", copy, fs::copy_options::overwrite_existing);
        EXPECT_TRUE(app->closeAllDocuments(true));
        EXPECT_NE(app->openDocumentFile(copy), nullptr);
        return copy;
    }

    // Ctrl+B: Main Selectors moves the house to `city` of `region` built in
    // `year`, OK (a change alert answered Geometry); the boxes it showed.
    std::vector<std::string> moveTo(int region, const char* city, const char* year = "1990") {
        boxes.clear();
        DialogDriver driver;
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            auto* selectors = dynamic_cast<lumiva::CQEMSHT&>(s).mainSelectors();
            selectors->controlAs<QComboBox>(lumiva::selectors::kRegion)->setCurrentIndex(region - 1);
            auto* cities = selectors->controlAs<QComboBox>(lumiva::selectors::kCity);
            cities->setCurrentIndex(cities->findText(QString::fromLatin1(city), Qt::MatchStartsWith));
            EXPECT_GE(cities->currentIndex(), 0) << city;
            selectors->setControlText(lumiva::selectors::kYearBuilt, QString::fromLatin1(year));
            EXPECT_TRUE(s.pressOK());
        });
        driver.whenOpens(shownTemplate(kChangeAlertTemplate),
                         [](ui::Dialog& d) { d.controlAs<QPushButton>(kGeometryOnly)->click(); });
        EXPECT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
        EXPECT_EQ(RAWDAT.WTHREG, region);
        std::vector<std::string> shown;
        for (const ShownBox& box : boxes.shown()) shown.push_back(box.text);
        return shown;
    }

    // Alt+C's total cost.
    float calculatedTotal() {
        DialogDriver driver;
        return testing::calculatedTotal(*app, driver);
    }

    void save() {
        EXPECT_TRUE(app->frame()->runCommand(ui::kCommandSave));
        EXPECT_FALSE(lumiva::houseDocuments().front()->isModified());
    }

    // Select Fuel Cost Rates with the house's electricity at its `pick`-th block, OK.
    void pickElectricity(int pick) {
        DialogDriver driver;
        driver.whenOpens(shownTemplate(lumiva::kSelectFuelCostRateDialog), [pick](ui::Dialog& d) {
            d.controlAs<QComboBox>(lumiva::kRateListControl)->setCurrentIndex(pick - 1);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        EXPECT_TRUE(app->frame()->runCommand(lumiva::kSelectFuelCostRates));
    }
};

// The one box a move showed names, fuel by fuel on a line of its own, the
// block left and the block taken, and says where to pick others.
void namesTheBlocks(const std::vector<std::string>& shown, const Ids& left, const Ids& taken, bool french) {
    ASSERT_EQ(shown.size(), 1u);
    std::istringstream lines(shown.front());
    std::vector<std::string> fuelLines;
    for (std::string line; std::getline(lines, line);)
        if (line.find(left[0].substr(0, 3)) != std::string::npos || line.find(taken[0].substr(0, 3)) != std::string::npos)
            fuelLines.push_back(line);
    ASSERT_EQ(fuelLines.size(), left.size()) << shown.front();
    for (std::size_t k = 0; k < left.size(); ++k) {
        const std::size_t from = fuelLines[k].find(left[k]), to = fuelLines[k].find(taken[k]);
        EXPECT_NE(from, std::string::npos) << fuelLines[k];
        EXPECT_NE(to, std::string::npos) << fuelLines[k];
        EXPECT_LT(from, to) << fuelLines[k];
    }
    // The boxes keep their texts in Windows-1252.
    const std::string where = platform::utf8ToCp1252(french ? "Sélectionner les tarifs des coûts en carburant"
                                                            : "Select Fuel Cost Rates")
                                  .bytes;
    EXPECT_NE(shown.front().find(where), std::string::npos) << shown.front();
}

// The sample (British Columbia's blocks) copied, opened, moved to Brandon
// and saved: it is priced at Manitoba's blocks, as the plain host prices the
// saved file; opened again and moved to Saskatoon it takes Saskatchewan's,
// and moved back to Burnaby British Columbia's, a box naming the blocks at
// each move, in the program's language.
TEST_F(MovedHouseRates, ASavedHouseMovedTakesEachRegionsBlocks) {
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french ? "fr" : "en");
        if (french) app->frame()->SwitchToFrench();
        const fs::path house = openCopyOfSample(french ? "S1F.HDF" : "S1.HDF");
        ASSERT_EQ(pickedIds(), regionIds("BC"));

        namesTheBlocks(moveTo(kManitoba, "Brandon"), regionIds("BC"), regionIds("MB"), french);
        EXPECT_EQ(pickedIds(), regionIds("MB"));
        EXPECT_TRUE(lumiva::houseDocuments().front()->isModified());
        const float priced = calculatedTotal();
        save();
        EXPECT_NEAR(hostCosts(house)[5], priced, 0.006f);

        ASSERT_TRUE(app->closeAllDocuments(true));
        ASSERT_NE(app->openDocumentFile(house), nullptr);
        ASSERT_EQ(pickedIds(), regionIds("MB"));
        namesTheBlocks(moveTo(kSaskatchewan, "Saskatoon"), regionIds("MB"), regionIds("SK"), french);
        EXPECT_EQ(pickedIds(), regionIds("SK"));
        namesTheBlocks(moveTo(kBritishColumbia, "Burnaby"), regionIds("SK"), regionIds("BC"), french);
        EXPECT_EQ(pickedIds(), regionIds("BC"));
        ASSERT_TRUE(app->closeAllDocuments(true));
        if (french) app->frame()->SwitchToEnglish();
    }
}

// Under a library of the user's own holding British Columbia's and
// Manitoba's blocks, the saved sample moved to Brandon takes the library's
// Manitoba blocks, the box naming them; moved on to Saskatoon, whose blocks
// the library lacks, it keeps them without a word.
TEST_F(MovedHouseRates, UnderALibraryOfItsOwnASavedHouseMovedTakesTheBlocksBearingItsNewRegionsIds) {
    const fs::path house = openCopyOfSample("LIB.HDF");
    std::vector<TestBlock> blocks;
    for (const char* region : {"BC", "MB"}) {
        const Ids ids = regionIds(region);
        for (std::size_t k = 0; k < ids.size(); ++k) blocks.push_back({ids[k], int32_t(k)});
    }
    fs::create_directories(folder / "mine");
    const fs::path library = writeLibrary("mine/BCMB.FLC", blocks);
    boxes.script({platform::kButtonYes});
    app->answers.push_back(library);
    {
        DialogDriver driver;
        driver.whenOpens(lumiva::kSelectFuelCostRateDialog,
                         [](ui::Dialog& d) { d.controlAs<QPushButton>(ui::kIdOk)->click(); });
        ASSERT_TRUE(ui::executeCommand({lumiva::houseDocuments().front()}, lumiva::kSelectFuelCostLibrary));
    }
    ASSERT_EQ(pickedIds(), regionIds("BC"));
    calculatedTotal();
    save();
    ASSERT_TRUE(app->closeAllDocuments(true));
    ASSERT_NE(app->openDocumentFile(house), nullptr);

    namesTheBlocks(moveTo(kManitoba, "Brandon"), regionIds("BC"), regionIds("MB"), false);
    EXPECT_EQ(pickedIds(), regionIds("MB"));
    const std::vector<std::string> shown = moveTo(kSaskatchewan, "Saskatoon");
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(pickedIds(), regionIds("MB"));
    EXPECT_GT(calculatedTotal(), 0.0f);
}

// A saved house keeps its picks, without a box, when they are not the
// region's set it leaves: the user's own electricity block beside the
// region's other four, or the whole set of another region, as a house
// priced across a border (made here by the plain host's quick) holds it.
TEST_F(MovedHouseRates, ASavedHouseWhosePicksAreNotItsRegionsKeepsThem) {
    const fs::path own = openCopyOfSample("OWN.HDF");
    pickElectricity(2);
    calculatedTotal();
    save();
    ASSERT_TRUE(app->closeAllDocuments(true));

    const fs::path plan = folder / "USER/BRANDON.txt";
    std::ofstream(plan) << "Library = \"LVSTD.SLB\"\nQemOpt(36) = 37\nQemOpt(2) = 1990\n";
    const fs::path across = folder / "USER/ACROSS.HDF";
    const HostRun made = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("quick"),
                                  QString::fromStdString(plan.string()), QStringLiteral("build"), QStringLiteral("rates"),
                                  QStringLiteral("BC-EL23"), QStringLiteral("BC-NG23"), QStringLiteral("BC-OI23"),
                                  QStringLiteral("BC-PR23"), QStringLiteral("BC-WD23"), QStringLiteral("save"),
                                  QString::fromStdString(across.string())});
    ASSERT_EQ(made.exit, 0) << made.err;

    const struct {
        fs::path house;
        int openedIn;
        Ids picks;
        int region;
        const char* city;
    } cases[] = {
        {own, kBritishColumbia, {"AB-EL23", "BC-NG23", "BC-OI23", "BC-PR23", "BC-WD23"}, kManitoba, "Brandon"},
        {across, kManitoba, regionIds("BC"), kSaskatchewan, "Saskatoon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.house.filename().string());
        ASSERT_NE(app->openDocumentFile(c.house), nullptr);
        ASSERT_EQ(RAWDAT.WTHREG, c.openedIn);
        ASSERT_EQ(pickedIds(), c.picks);
        const std::vector<std::string> shown = moveTo(c.region, c.city);
        EXPECT_TRUE(shown.empty()) << shown.front();
        EXPECT_EQ(pickedIds(), c.picks);
        ASSERT_TRUE(app->closeAllDocuments(true));
    }
}

}  // namespace
}  // namespace ovt::testing
