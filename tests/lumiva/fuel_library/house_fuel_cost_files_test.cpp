// The fuel-cost files a house and a new house use, through the menus: the
// default a new house copies whatever host wrote the configuration, the
// question naming it, the folder the prompts open on for a stored path, and
// a library of the user's own folder in a comparison.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/compare_files_dlg.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/fuel_library/sel_fuel_cost_dlg.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/result_dialogs.h"
#include "app/lumiva/text_report.h"
#include "app/shell/core_lists.h"
#include "fuel_library_fixture.h"
#include "lumiva/calculated_total.h"
#include "lumiva/host_costs.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/builder/new_house_place.h"
#include "lumiva/kept_records.h"
#include "platform/cp1252.h"
#include "platform/ui/testing/dialog_driver.h"
#include "screenshots.h"

namespace ovt::testing {
namespace {

namespace fs = std::filesystem;

// The settings a start that reads the configuration changes are put back as
// the first start of the test found them, with the configuration file and
// the fuel-cost files (the fixture keeps those).
class HouseFuelCostFiles : public FuelLibraryFixture {
protected:
    bool start(QStringList arguments = {}) {
        const bool started = FuelLibraryFixture::start(std::move(arguments));
        if (!kept) kept.emplace();
        return started;
    }
    void TearDown() override {
        FuelLibraryFixture::TearDown();
        if (kept) kept->restore();
    }

    // The core of this process started once, long before: a start here
    // reads the configuration file of the program folder as the core's
    // start-up does when it finds one written for that folder.
    static void startReadingTheConfiguration() {
        lumiva::coreSeam().boot = [](int32_t& success) {
            bootOnce(success);
            if (success == 1) readConfigurationAtStartUp();
        };
    }

    static std::string shownText(const ScriptedMessageBoxes& boxes) {
        std::string all;
        for (const auto& box : boxes.shown()) all += box.text + "\n";
        return all;
    }

    std::optional<KeptRecords> kept;
    DialogDriver driver;
};

// With no house open, Select Fuel Cost Library names the library a new
// house takes: the one chosen there earlier, read back at the next start.
TEST_F(HouseFuelCostFiles, TheQuestionWithoutAHouseNamesTheLibraryANewHouseTakes) {
    ASSERT_TRUE(start());
    fs::create_directories(folder / "mine");
    const fs::path library = writeLibrary("mine/MY.FLC", {{"MY-EL", 0}, {"MY-GAS", 1}}, {0, 1});
    ASSERT_TRUE(app->closeAllDocuments(true));
    boxes.script({platform::kButtonYes});
    app->answers.push_back(library);
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kSelectFuelCostLibrary));
    finish();

    startReadingTheConfiguration();
    ASSERT_TRUE(start());
    EXPECT_EQ(lumiva::spelledPath(FILNAM.FCPTH.view()), library.string()) << "the new house of the start";
    ASSERT_TRUE(app->closeAllDocuments(true));
    boxes.clear();
    boxes.script({platform::kButtonNo});
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kSelectFuelCostLibrary));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("[" + library.string() + "]"), std::string::npos) << boxes.shown()[0].text;
}

// With no house open, the question says in the program's language that the
// library chosen is the one new houses take, not a house's.
TEST_F(HouseFuelCostFiles, WithoutAHouseTheQuestionIsAboutTheLibraryNewHousesTake) {
    struct Case {
        bool french;
        const char* current;
        const char* another;
    };
    ASSERT_TRUE(start());
    ASSERT_TRUE(app->closeAllDocuments(true));
    for (const Case c : {Case{false, "New houses take the fuel cost library",
                              "Choose another fuel cost library for new houses?"},
                         Case{true, "Les nouvelles maisons prennent la biblioth",
                              "pour les nouvelles maisons ?"}}) {
        SCOPED_TRACE(c.french ? "fr" : "en");
        if (c.french) app->frame()->SwitchToFrench();
        boxes.clear();
        boxes.script({platform::kButtonNo});
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kSelectFuelCostLibrary));
        ASSERT_EQ(boxes.shown().size(), 1u);
        const std::string question = boxes.shown()[0].text;
        EXPECT_EQ(question.rfind(c.current, 0), 0u) << question;
        EXPECT_NE(question.find(c.another), std::string::npos) << question;
        EXPECT_NE(question.find("[" + app->values().DefaultFuelCostPath.string() + "]"), std::string::npos) << question;
    }
}

// A house keeps its files as "<folder>\NAME": the folder of such a path is
// the one the fuel-cost prompt opens on, and the weather folder.
TEST_F(HouseFuelCostFiles, ThePromptsOpenOnTheFolderOfAStoredPath) {
    ASSERT_TRUE(start());
    const std::string data = (folder / "Dat").string();
    FUELC02.FCFiln.assign(data + "\\FUELRATE.CST");
    FUELC01.NUMFUEL = 0;
    FUELC01.FRSet = 1;
    FUELC01.FCCalc = 1;
    for (int32_t fuel = 1; fuel <= 5; ++fuel)
        for (int32_t month = 1; month <= 12; ++month) RAWDAT.FRSel(fuel, month) = int16_t(1);
    const fs::path house = folder / "USER/STORED.HDF";
    ASSERT_TRUE(lumiva::storePath(FILNAM.HFILE1, house));
    int32_t saved = 0;
    HSEHND(HSEHND_SAVE, saved);
    ASSERT_EQ(saved, 1);
    FILNAM.WTHPTH.assign(data + "\\OTTAWA.WTH");

    app->answers.push_back(house);
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    ASSERT_EQ(lumiva::houseDocuments().size(), 1u);
    EXPECT_EQ(lumiva::fieldText(FILNAM.FCPTH.view()), data + "\\FUELRATE.CST");
    EXPECT_EQ(app->values().WeatherFolder, folder / "Dat");
    app->fuelCostFolders.clear();
    boxes.script({platform::kButtonYes});
    ASSERT_TRUE(ui::executeCommand({lumiva::houseDocuments().front()}, lumiva::kSelectFuelCostLibrary));
    ASSERT_EQ(app->fuelCostFolders.size(), 1);
    EXPECT_EQ(app->fuelCostFolders[0].toStdString(), data);
}

TEST(StoredFolder, IsTheFolderOfAStoredPathWhateverItsSeparators) {
    const struct {
        const char* stored;
        const char* folder;
    } cases[] = {
        {"/programs/ovt/Dat\\FUELRATE.CST", "/programs/ovt/Dat"},
        {"/programs/ovt/Dat/FUELRATE.CST", "/programs/ovt/Dat"},
        {"C:\\OVT\\USER\\OTTAWA.WTH", "/OVT/USER"},
        {"FUELRATE.CST", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        PathField field;
        field.assign(c.stored);
        EXPECT_EQ(lumiva::storedFolder(field.view()), fs::path(c.folder)) << c.stored;
    }
}

// The total of the annual fuel costs of a comparison listing's first house.
float listedTotal(const QString& listing) {
    const qsizetype costs = listing.indexOf(QStringLiteral("ANNUAL FUEL COSTS"));
    const qsizetype total = listing.indexOf(QStringLiteral("Total"), costs);
    if (costs < 0 || total < 0) return -1.0f;
    const QString line = listing.mid(total, listing.indexOf(QChar('\n'), total) - total);
    return line.split(QChar(' '), Qt::SkipEmptyParts).value(1).toFloat();
}

// A house priced from a library of a folder of the user's, neither the
// house's nor the program's: Compare > View lists it with its own costs.
TEST_F(HouseFuelCostFiles, ACompareListsAHousePricedFromALibraryOfTheUsersFolder) {
    ASSERT_TRUE(start({QString::fromStdString((folder / "USER/SAMPLE.HDF").string())}));
    DEVICE.IODFLT(17) = 0;  // the edition of a program without customisation
    fs::create_directories(folder / "mine");
    fs::create_directories(folder / "houses");
    const fs::path library = writeLibrary("mine/MY.FLC", {{"MY-EL", 0, 500, 0.2f}, {"MY-GAS", 1, 500, 0.5f}}, {0, 1});
    lumiva::COVTWINDoc* house = lumiva::houseDocuments().front();
    boxes.script({platform::kButtonYes});
    app->answers.push_back(library);
    driver.whenOpens(lumiva::kSelectFuelCostRateDialog, [](ui::Dialog& d) {
        for (const int fuel : {0, 1}) d.controlAs<QComboBox>(lumiva::kRateListControl + fuel)->setCurrentIndex(0);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    ASSERT_TRUE(ui::executeCommand({house}, lumiva::kSelectFuelCostLibrary));
    const float total = calculatedTotal(*app, driver);
    ASSERT_GT(total, 0.0f) << shownText(boxes);
    const fs::path saved = folder / "houses/H.HDF";
    ASSERT_TRUE(house->onSaveDocument(saved));

    boxes.clear();
    CMPDAT.NumCase = 0;
    app->answers = {saved};
    driver.whenOpens(lumiva::kCompareFilesTemplate, [](ui::Dialog& d) {
        d.controlAs<QPushButton>(lumiva::kAddCaseButton)->click();
        d.controlAs<QPushButton>(lumiva::kCompareViewButton)->click();
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kCompareHouses));
    EXPECT_TRUE(boxes.shown().empty()) << shownText(boxes);
    const lumiva::CUserDoc* listing = nullptr;
    for (ui::Document* d : app->documents())
        if (auto* report = dynamic_cast<lumiva::CUserDoc*>(d)) listing = report;
    ASSERT_NE(listing, nullptr);
    EXPECT_NEAR(listedTotal(listing->text), total, 0.006f) << listing->text.toStdString();
}

// A copy of the text fuel-cost file `from` with every natural gas block's
// prices halved (the minimum charge kept), in the file's own layout:
// (1x,a8,3x,a30,2x,2i3,5(f8.1,f10.3)).
void writeWithGasHalved(const fs::path& from, const fs::path& to) {
    std::ifstream lines(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    constexpr int kGas = 2;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t quote = line.rfind('"');
        std::istringstream rest(quote == std::string::npos || quote + 2 > line.size() ? std::string()
                                                                                     : line.substr(quote + 2));
        int fuel = 0, units = 0;
        std::array<float, 10> pairs{};
        bool block = static_cast<bool>(rest >> fuel >> units);
        for (float& value : pairs) block = block && static_cast<bool>(rest >> value);
        if (block && fuel == kGas) {
            for (std::size_t k = 3; k < pairs.size(); k += 2) pairs[k] /= 2;
            std::string numbers = QString::asprintf("%3d%3d", fuel, units).toStdString();
            for (std::size_t k = 0; k < pairs.size(); k += 2)
                numbers += QString::asprintf("%8.1f%10.3f", double(pairs[k]), double(pairs[k + 1])).toStdString();
            line = line.substr(0, quote + 2) + numbers;
        }
        out << line << "\r\n";
    }
}

// A copy of the text fuel-cost file `from` without the block `id`: its
// first line counts one block less (the count is its first five columns),
// and the block's line, "\"ID      \",...", is left out.
void writeWithoutBlock(const fs::path& from, const fs::path& to, const std::string& id) {
    std::ifstream lines(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    std::string line;
    std::getline(lines, line);
    out << QString::asprintf("%5d", std::stoi(line.substr(0, 5)) - 1).toStdString() << line.substr(5) << "\n";
    while (std::getline(lines, line))
        if (line.compare(0, id.size() + 2, "\"" + id + " ") != 0) out << line << "\n";
}

// Main Selectors: the region, the city named `city` and the year built, then OK.
void acceptCity(ui::PropertySheet& sheet, int region, const QString& city, const QString& year) {
    auto* selectors = dynamic_cast<lumiva::CQEMSHT&>(sheet).mainSelectors();
    selectors->controlAs<QComboBox>(lumiva::selectors::kRegion)->setCurrentIndex(region - 1);
    const int index = selectors->controlAs<QComboBox>(lumiva::selectors::kCity)->findText(city);
    ASSERT_GE(index, 0) << city.toStdString();
    acceptPlaceAndYear(sheet, region, index, year);
}

// Into `shown`, the rate each list of the rate dialog shows as it opens
// (empty for none), then OK; the dialog's picture is saved as `screenshot`.
void ratesShownThenOK(DialogDriver& driver, std::array<std::string, 5>& shown, const QString& screenshot) {
    driver.whenOpens(shownTemplate(lumiva::kSelectFuelCostRateDialog), [&shown, screenshot](ui::Dialog& d) {
        for (std::size_t k = 0; k < shown.size(); ++k)
            shown[k] = d.controlAs<QComboBox>(lumiva::kRateListControl + int(k))->currentText().toStdString();
        saveScreenshot(&d, screenshot);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
}

constexpr int32_t kGeneralEdition = 1;  // IODFLT(17): a new house of a rating edition is a rating

// The shipped rates but New Brunswick's oil, as the library new houses take.
// File New in Fredericton: the house has no pick for oil, which the box
// names with the block that prices it, the library's first oil block; Alt+C
// prices the oil; Select Fuel Cost Rates shows that block, and OK moves no
// figure.
TEST_F(HouseFuelCostFiles, TheBoxTheRatesAndTheCalculationAgreeOnTheBlockOfAFuelWithoutAPick) {
    constexpr int kNewBrunswick = 7;
    constexpr std::size_t kOil = 2;
    ASSERT_TRUE(start());
    fs::create_directories(folder / "mine");
    const fs::path library = folder / "mine/NO-NB-OIL.CST";
    writeWithoutBlock(folder / "Dat/FUELRATE.CST", library, "NB-OI23");
    ASSERT_TRUE(app->closeAllDocuments(true));
    boxes.script({platform::kButtonYes});
    app->answers.push_back(library);
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kSelectFuelCostLibrary));
    DEVICE.IODFLT(17) = kGeneralEdition;

    boxes.clear();
    driver.whenSheetOpens([](ui::PropertySheet& s) {
        acceptCity(s, kNewBrunswick, QStringLiteral("Fredericton"), QStringLiteral("1950"));
    });
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandNew));
    ASSERT_EQ(boxes.shown().size(), 1u) << shownText(boxes);
    std::string oil;
    shell::GetCoreListItem(lumiva::kFuelNames, int(kOil) + 1, oil);
    EXPECT_NE(boxes.shown()[0].text.find(oil + " (BC-OI23)"), std::string::npos) << boxes.shown()[0].text;
    EXPECT_EQ(QEM001.QemOpt(103 + kOil), 0) << "the region's blocks the library holds are picked, not oil";

    std::array<QString, 6> costs;
    const auto calculate = [&] {
        driver.whenOpens(shownTemplate(lumiva::kResultTemplate), [&costs](ui::Dialog& d) {
            for (std::size_t k = 0; k < costs.size(); ++k) costs[k] = d.controlText(kResultCostIds[k]);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        EXPECT_TRUE(app->frame()->runCommand(lumiva::kCalculationsKey));
        return costs;
    };
    const std::array<QString, 6> priced = calculate();
    EXPECT_GT(priced[kOil].toFloat(), 0.0f) << "the house heats with oil";
    EXPECT_GT(priced[5].toFloat(), priced[kOil].toFloat());

    std::array<std::string, 5> shown;
    ratesShownThenOK(driver, shown, QStringLiteral("lumiva-320-oil-en"));
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kSelectFuelCostRates));
    EXPECT_EQ(shown[kOil].rfind("BC-OI23", 0), 0u) << shown[kOil];
    EXPECT_EQ(shown[0].rfind("NB-EL23", 0), 0u) << shown[0];
    EXPECT_EQ(calculate(), priced) << "OK without a change moves no figure";
}

// A default library of Quebec's five blocks; a French new house in Ontario
// gets no rate. Choosing the shipped file for it again (Select Fuel Cost
// Library, Yes, Dat/FUELRATE.CST): the rate dialog starts on Ontario's
// blocks, and OK prices the house as a new house of the same place and
// year is priced from that file.
TEST_F(HouseFuelCostFiles, AfterAnotherLibraryTheRatesStartOnTheRegionsBlocks) {
    constexpr int kOntario = 5;
    ASSERT_TRUE(start());
    app->frame()->SwitchToFrench();
    fs::create_directories(folder / "mine");
    const fs::path quebec = writeLibrary(
        "mine/QC.FLC", {{"QC-EL23", 0}, {"QC-NG23", 1}, {"QC-OI23", 2}, {"QC-PR23", 3}, {"QC-WD23", 4}});
    ASSERT_TRUE(app->closeAllDocuments(true));
    boxes.script({platform::kButtonYes});
    app->answers.push_back(quebec);
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kSelectFuelCostLibrary));
    DEVICE.IODFLT(17) = kGeneralEdition;
    const auto fileNew = [this] {
        driver.whenSheetOpens([](ui::PropertySheet& s) { acceptPlaceAndYear(s, kOntario, 0, QStringLiteral("1985")); });
        EXPECT_TRUE(app->frame()->runCommand(ui::kCommandNew));
    };
    fileNew();
    EXPECT_EQ(calculatedTotal(*app, driver), 0.0f) << "no rate";

    boxes.clear();
    boxes.script({platform::kButtonYes});
    app->answers.push_back(folder / "Dat/FUELRATE.CST");
    std::array<std::string, 5> shown;
    ratesShownThenOK(driver, shown, QStringLiteral("lumiva-320-region-fr"));
    ASSERT_TRUE(ui::executeCommand({lumiva::houseDocuments().front()}, lumiva::kSelectFuelCostLibrary));
    const char* ontario[] = {"ON-EL23", "ON-NG23", "ON-OI23", "ON-PR23", "ON-WD23"};
    for (std::size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(shown[k].rfind(ontario[k], 0), 0u) << shown[k];
    const float priced = calculatedTotal(*app, driver);
    EXPECT_GT(priced, 0.0f) << shownText(boxes);

    ASSERT_TRUE(app->closeAllDocuments(true));
    fileNew();
    EXPECT_EQ(calculatedTotal(*app, driver), priced);
}

// A house priced from the shipped file; a library made in the library
// window from a copy of that file with the gas prices halved, saved there as
// MY4.FLC, then chosen for the house: the question names the house's own
// file, the house takes the new library (its rates picked again, the house
// changed), Alt+C prices it from it as the plain host prices the saved file,
// and the saved file names it.
TEST_F(HouseFuelCostFiles, ALibrarySavedFromItsWindowThenChosenPricesTheHouse) {
    ASSERT_TRUE(start({QString::fromStdString((folder / "USER/SAMPLE.HDF").string())}));
    lumiva::COVTWINDoc* house = lumiva::houseDocuments().front();
    const float shipped = calculatedTotal(*app, driver);
    ASSERT_GT(shipped, 0.0f) << shownText(boxes);
    std::array<int32_t, 5> picks{};
    for (std::size_t k = 0; k < picks.size(); ++k) picks[k] = QEM001.QemOpt(103 + k);

    fs::create_directories(folder / "mine");
    writeWithGasHalved(folder / "Dat/FUELRATE.CST", folder / "mine/HALVED.CST");
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kNewFuelCostLibrary));
    lumiva::CFuelCostDoc* library = fuelDocuments().back();
    app->answers.push_back(folder / "mine/HALVED.CST");
    ASSERT_TRUE(ui::executeCommand({library}, lumiva::kFileImport));
    const fs::path saved = folder / "mine/MY4.FLC";
    app->answers.push_back(saved);
    ASSERT_TRUE(ui::executeCommand({library}, ui::kCommandSaveAs));
    ASSERT_TRUE(fs::exists(saved));

    app->frame()->mdiArea()->setActiveSubWindow(childFrameOf(*house));
    boxes.clear();
    boxes.script({platform::kButtonYes});
    app->answers.push_back(saved);
    QString shownLibrary;
    driver.whenOpens(lumiva::kSelectFuelCostRateDialog, [&](ui::Dialog& d) {
        shownLibrary = d.controlText(lumiva::kLibraryNameControl);
        for (std::size_t k = 0; k < picks.size(); ++k)
            d.controlAs<QComboBox>(lumiva::kRateListControl + int(k))->setCurrentIndex(picks[k] - 1);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    ASSERT_TRUE(ui::executeCommand({house}, lumiva::kSelectFuelCostLibrary));
    ASSERT_FALSE(boxes.shown().empty());
    const std::string question = boxes.shown()[0].text;
    EXPECT_NE(question.find("[" + (folder / "Dat/FUELRATE.CST").string() + "]"), std::string::npos) << question;
    EXPECT_EQ(shownLibrary.toStdString(), saved.string());
    EXPECT_TRUE(house->isModified());

    const float priced = calculatedTotal(*app, driver);
    EXPECT_LT(priced, shipped - 1.0f) << "priced from the halved gas rates";
    const fs::path file = folder / "mine/H.HDF";
    ASSERT_TRUE(house->onSaveDocument(file));
    EXPECT_NEAR(hostCosts(file)[5], priced, 0.006f) << "the saved file names the library";
}

// A library holding only Quebec's blocks, chosen for the open house, is the
// one new houses take. File New in Quebec prices the new house from its
// blocks without a word; File New in Ontario says, naming the library, that
// it holds no rate of the house's region for each fuel Ontario has one for.
TEST_F(HouseFuelCostFiles, ANewHouseSaysForWhichFuelsItsLibraryHoldsNoRateOfItsRegion) {
    constexpr int kOntario = 5, kQuebec = 6;
    ASSERT_TRUE(start());
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french ? "fr" : "en");
        if (french) app->frame()->SwitchToFrench();
        ASSERT_NE(app->openDocumentFile(folder / "USER/SAMPLE.HDF"), nullptr);
        fs::create_directories(folder / "mine");
        const fs::path library = writeLibrary(
            "mine/QC.FLC", {{"QC-EL23", 0}, {"QC-NG23", 1}, {"QC-OI23", 2}, {"QC-PR23", 3}, {"QC-WD23", 4}});
        boxes.script({platform::kButtonYes});
        app->answers.push_back(library);
        driver.whenOpens(shownTemplate(lumiva::kSelectFuelCostRateDialog),
                         [](ui::Dialog& d) { d.controlAs<QPushButton>(ui::kIdOk)->click(); });
        ASSERT_TRUE(ui::executeCommand({lumiva::houseDocuments().front()}, lumiva::kSelectFuelCostLibrary));
        ASSERT_TRUE(app->closeAllDocuments(true));
        DEVICE.IODFLT(17) = kGeneralEdition;

        const auto fileNew = [this](int region) {
            boxes.clear();
            driver.whenSheetOpens([region](ui::PropertySheet& s) { acceptPlaceAndYear(s, region, 0, QStringLiteral("1975")); });
            EXPECT_TRUE(app->frame()->runCommand(ui::kCommandNew));
        };
        fileNew(kQuebec);
        EXPECT_TRUE(boxes.shown().empty()) << shownText(boxes);
        for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(QEM001.QemOpt(103 + k), 1) << "fuel " << k;
        EXPECT_GT(calculatedTotal(*app, driver), 0.0f) << shownText(boxes);

        ASSERT_TRUE(app->closeAllDocuments(true));
        fileNew(kOntario);
        ASSERT_EQ(boxes.shown().size(), 1u) << shownText(boxes);
        const std::string text = boxes.shown()[0].text;
        EXPECT_NE(text.find(library.string()), std::string::npos) << text;
        for (int k = 1; k <= 5; ++k) {
            std::string fuel;
            shell::GetCoreListItem(lumiva::kFuelNames, k, fuel);
            // The boxes keep their texts in Windows-1252, as the core does.
            // Each fuel and its block stand on a line of their own, which
            // the box never wraps, so the block id is never broken at its
            // hyphen.
            const std::string line = "\n" + platform::utf8ToCp1252(fuel).bytes + " (";
            const std::size_t at = text.find(line);
            ASSERT_NE(at, std::string::npos) << fuel << " in " << text;
            const std::size_t end = text.find('\n', at + 1);
            ASSERT_NE(end, std::string::npos) << text;
            EXPECT_EQ(text[end - 1], ')') << text.substr(at + 1, end - at - 1);
        }
        for (const char* english : {"Choose", "Electricity"})
            EXPECT_EQ(text.find(english) == std::string::npos, french) << text;
        ASSERT_TRUE(app->closeAllDocuments(true));
    }
}

}  // namespace
}  // namespace ovt::testing
