// Houses made for Lumiva, by the plain host from a quick-entry description
// or the wizard's answers, or by Lumiva itself, opened there as a user opens
// a file: the builder's pages show the house as it was made (its place, its
// storeys, its client's province), and every page shown and the builder
// left with OK raises no change alert and moves no figure of the house, nor
// a code of its model; Energy Upgrade left with OK makes no upgrade case.
// Moved on Main Selectors, the house reports the province it is moved to.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/builder_prompts.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/main_selectors_page.h"
#include "app/lumiva/builder/project_id_page.h"
#include "app/lumiva/builder/upgrade_sheet.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/shell/selector_alert.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawchr.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/host_costs.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing::quick_house {
namespace {

constexpr int32_t kChangeAlertTemplate = 377;

struct Plan {
    const char* name;
    const char* lines;  // what the maker reads: a description's lines, the wizard's answers
    const char* region;
    const char* city;
    int floors;     // the floors list's index
    int units = 0;  // the units list's index: metric, imperial, US
};

// A home folder of the plain host whose reports are in French.
const std::filesystem::path& frenchHostHome() {
    static const HostHome home;
    static const bool french =
        runHost({QStringLiteral("--home"), QString::fromStdString(home.folder.path().string()),
                 QStringLiteral("language"), QStringLiteral("fr")})
            .exit == 0;
    EXPECT_TRUE(french);
    return home.folder.path();
}

// The house report the plain host writes of `house` into `report`, line by
// line (without the line ends), in French with `french`.
std::vector<std::string> houseReport(const std::filesystem::path& house, const std::filesystem::path& report,
                                     bool french = false) {
    QStringList arguments{QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                          QString::fromStdString(house.string()), QStringLiteral("calc"), QStringLiteral("report"),
                          QString::fromStdString(report.string())};
    if (french) arguments = QStringList{QStringLiteral("--home"), QString::fromStdString(frenchHostHome().string())} + arguments;
    const HostRun run = runHost(arguments);
    EXPECT_EQ(run.exit, 0) << run.err;
    std::vector<std::string> lines;
    std::ifstream in(report);
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find_last_not_of("\r ") + 1));
    return lines;
}

// The labels of the report's weather location and of the client's address,
// as the report file holds them (French in Windows-1252).
struct ReportLabels {
    std::string weather, address;
};
const ReportLabels kEnglishReport{"Weather location: ", "Address:"};
const ReportLabels kFrenchReport{"Emplacement m\xe9t\xe9o : ", "Adresse :"};

// The report's weather location and the client's province (on the line
// after the address, without a city).
std::pair<std::string, std::string> reportedPlaces(const std::vector<std::string>& report,
                                                   const ReportLabels& labels = kEnglishReport) {
    std::pair<std::string, std::string> places;
    for (std::size_t k = 0; k + 1 < report.size(); ++k) {
        if (report[k].rfind(labels.weather, 0) == 0 && places.first.empty())
            places.first = report[k].substr(labels.weather.size());
        if (report[k] == labels.address && places.second.empty())
            places.second = report[k + 1].substr(report[k + 1].find_first_not_of(' '));
    }
    return places;
}

class QuickHouseInBuilder : public BuilderPages {
protected:
    // The plan as a description file, built into a house by the plain host
    // and saved for Lumiva under USER.
    std::filesystem::path made(const Plan& plan) {
        const std::filesystem::path text = folder / "USER" / (std::string(plan.name) + ".txt");
        const std::filesystem::path house = folder / "USER" / (std::string(plan.name) + ".HDF");
        std::ofstream(text) << "Library = \"LVSTD.SLB\"\nQemOpt(2) = 1975\n" << plan.lines;
        const HostRun run = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("quick"),
                                     QString::fromStdString(text.string()), QStringLiteral("build"), QStringLiteral("save"),
                                     QString::fromStdString(house.string())});
        EXPECT_EQ(run.exit, 0) << run.err;
        return house;
    }
    // The house quick makes of the plan, opened in Lumiva: its pages show
    // the plan's place and are left with OK, which moves no figure.
    void opensAsDescribed(const Plan& plan);
};

// Main Selectors shows the plan's place and floors (where the house has no
// year built, `year` is typed there) and Project ID the province of its
// place, or `province`; the other pages are shown in turn and the builder
// left with OK, any change alert answered with Geometry (and counted). A
// page that cannot be left cancels the builder.
void showEveryPageAndLeave(lumiva::CQEMSHT& sheet, const Plan& plan, const char* year = nullptr,
                           const char* province = nullptr) {
    lumiva::CQEMPG1* selectors = sheet.mainSelectors();
    EXPECT_EQ(selectors->controlAs<QComboBox>(lumiva::selectors::kRegion)->currentText().toStdString(), plan.region);
    EXPECT_EQ(selectors->controlAs<QComboBox>(lumiva::selectors::kCity)->currentText().toStdString(), plan.city);
    EXPECT_EQ(selectors->controlAs<QComboBox>(lumiva::selectors::kFloors)->currentIndex(), plan.floors);
    EXPECT_EQ(selectors->controlAs<QComboBox>(lumiva::selectors::kUnits)->currentIndex(), plan.units);
    if (year != nullptr) selectors->setControlText(lumiva::selectors::kYearBuilt, QString::fromLatin1(year));
    bool shown = sheet.setActivePage(0);
    EXPECT_TRUE(shown) << "Main Selectors left";
    EXPECT_EQ(sheet.page(0)->controlAs<QComboBox>(lumiva::project::kProvince)->currentText().toStdString(),
              province != nullptr ? province : plan.region);
    for (int page = 2; shown && page < sheet.pageCount(); ++page) {
        shown = sheet.setActivePage(page);
        EXPECT_TRUE(shown) << page;
    }
    if (shown && sheet.pressOK()) return;
    ADD_FAILURE() << "the builder refused OK";
    sheet.pressCancel();
}

void QuickHouseInBuilder::opensAsDescribed(const Plan& plan) {
    SCOPED_TRACE(plan.name);
    const std::filesystem::path house = made(plan);
    const std::array<float, 7> before = hostResults(house);
    EXPECT_GT(before[6], 0.0f);
    const std::filesystem::path report = folder / "USER" / "QUICK.TXT";
    const std::pair<std::string, std::string> places{std::string(plan.city) + "  " + plan.region, plan.region};
    EXPECT_EQ(reportedPlaces(houseReport(house, report)), places);

    DialogDriver driver;
    driver.whenOpens(shownTemplate(kChangeAlertTemplate),
                     [](ui::Dialog& d) { d.controlAs<QPushButton>(shell::kIdGeometry)->click(); });
    driver.whenSheetOpens(
        [&plan](ui::PropertySheet& s) { showEveryPageAndLeave(dynamic_cast<lumiva::CQEMSHT&>(s), plan); });
    app->answers = {house};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    EXPECT_EQ(driver.sheetsOpened(), 1);
    EXPECT_EQ(std::count(driver.opened().begin(), driver.opened().end(), shownTemplate(kChangeAlertTemplate)), 0)
        << "a change alert";
    EXPECT_EQ(lumiva::fieldText(RAWCHR.CLTPRV.view()), plan.region);
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
    app->closeAllDocuments(true);

    EXPECT_EQ(hostResults(house), before);
    EXPECT_EQ(reportedPlaces(houseReport(house, report)), places);
}

// The station alone, the region and city alone (both Halifax Airport, a
// crawl space), the storey model alone at Winnipeg (one storey, and two and
// a half with kneewalls), and there a crawl space's floor by its code, wood
// heating of the second kind and no water heater, and electric heating
// and hot water, whose water heater quick takes from the Mechanicals page's
// list for that fuel; and there houses described
// in imperial and in US units, their values (a footprint in feet, a set
// point in F) in those units.
TEST_F(QuickHouseInBuilder, OpensAsDescribedAndOkMovesNoFigure) {
    const Plan plans[] = {
        {"STATION", "QemOpt(36) = 99\nQemOpt(7) = 9\n", "Nova Scotia", "Halifax Airport", 3},
        {"REGIONCITY", "QemOpt(1) = 8\nQemOpt(26) = 2\nQemOpt(7) = 9\n", "Nova Scotia", "Halifax Airport", 3},
        {"ONESTOREY", "QemOpt(36) = 41\nQemOpt(3) = 1\nQemRel(1) = 9.1\nQemRel(2) = 12.2\n", "Manitoba", "Winnipeg", 0},
        {"HALFSTOREY", "QemOpt(36) = 41\nQemOpt(3) = 4\nQemOpt(136) = 2\nQemRel(62) = 1\nQemRel(1) = 9.1\n",
         "Manitoba", "Winnipeg", 5},
        {"PAGES", "QemOpt(36) = 41\nQemOpt(7) = 8\nQemCod(8) = \"3231100600\"\nQemOpt(10) = 5\nQemOpt(156) = 1\n"
         "QemOpt(159) = 8\n", "Manitoba", "Winnipeg", 3},
        {"ELECTRIC", "QemOpt(36) = 41\nQemOpt(10) = 1\nQemOpt(11) = 1\nQemOpt(12) = 1\n", "Manitoba", "Winnipeg", 3},
        {"IMPERIAL", "QemOpt(6) = 2\nQemOpt(36) = 41\nQemRel(1) = 29.9\nQemRel(2) = 40\nQemRel(7) = 68\n", "Manitoba",
         "Winnipeg", 3, 1},
        {"US", "QemOpt(6) = 3\nQemOpt(36) = 41\nQemRel(1) = 29.9\nQemRel(2) = 40\nQemRel(7) = 68\n", "Manitoba",
         "Winnipeg", 3, 2},
    };
    app->closeAllDocuments(true);
    for (const Plan& plan : plans) opensAsDescribed(plan);
}

// The envelope a description gives, opened in the builder: the pages make
// the same code of the same choices (a main wall code alone, a ceiling
// code alone, a crawl space's wall type alone, pony walls of a type and
// its insulation), the same exposed floor of its area alone and the same
// garage of its size and place, and keep basement walls insulated inside
// full height and outside part height over a strip under the slab, or
// outside below grade over the whole slab on top, and wood walls insulated
// inside full height over the whole wood floor, outside part height over
// the whole concrete slab under, or outside below grade over a wood floor
// beside an interior coverage without insulation, so OK moves no figure.
TEST_F(QuickHouseInBuilder, TheEnvelopeDescribedIsWhatThePagesMakeOfTheSameChoices) {
    const Plan plans[] = {
        {"ENVELOPE", "QemOpt(36) = 41\nQemCod(3) = \"1221391120\"\nQemCod(1) = \"2401J91000\"\nQemRel(59) = 20\n",
         "Manitoba", "Winnipeg", 3},
        {"CRAWLWALL", "QemOpt(36) = 41\nQemOpt(7) = 9\nQemOpt(21) = 6\n", "Manitoba", "Winnipeg", 3},
        {"PONY", "QemOpt(36) = 41\nQemOpt(83) = 2\nQemRel(96) = 0.6\nQemOpt(75) = 4\nQemOpt(76) = 3\n", "Manitoba",
         "Winnipeg", 3},
        {"GARAGE", "QemOpt(36) = 41\nQemOpt(8) = 1\nQemOpt(33) = 2\nQemOpt(34) = 2\nQemOpt(35) = 4\n", "Manitoba",
         "Winnipeg", 3},
        {"FULLPART", "QemOpt(36) = 41\nQemOpt(21) = 2\nQemOpt(22) = 5\nQemOpt(73) = 3\nQemOpt(74) = 7\nQemOpt(52) = 4\n"
         "QemOpt(51) = 6\n", "Manitoba", "Winnipeg", 3},
        {"FULLBELOW", "QemOpt(36) = 41\nQemOpt(21) = 2\nQemOpt(22) = 5\nQemOpt(73) = 4\nQemOpt(74) = 7\n"
         "QemOpt(52) = 3\nQemOpt(51) = 6\n", "Manitoba", "Winnipeg", 3},
        {"WOODFLOOR", "QemOpt(36) = 41\nQemOpt(72) = 1\nQemOpt(69) = 1\nQemOpt(21) = 2\nQemOpt(22) = 5\n"
         "QemOpt(52) = 3\nQemOpt(51) = 6\n", "Manitoba", "Winnipeg", 3},
        {"WOODOUTSIDE", "QemOpt(36) = 41\nQemOpt(72) = 1\nQemOpt(69) = 2\nQemOpt(21) = 1\nQemOpt(73) = 3\n"
         "QemOpt(74) = 7\nQemOpt(52) = 5\nQemOpt(51) = 6\n", "Manitoba", "Winnipeg", 3},
        {"WOODBELOW", "QemOpt(36) = 41\nQemOpt(72) = 1\nQemOpt(69) = 1\nQemOpt(21) = 2\nQemOpt(22) = 3\n"
         "QemOpt(73) = 4\nQemOpt(74) = 7\n", "Manitoba", "Winnipeg", 3},
    };
    app->closeAllDocuments(true);
    for (const Plan& plan : plans) opensAsDescribed(plan);
}

// The component codes of the quick-entry model.
std::vector<std::string> modelCodes() {
    std::vector<std::string> codes;
    for (std::size_t n = 1; n <= 32; ++n) codes.emplace_back(QEM002.QemCod(n).view());
    return codes;
}

// Energy Upgrade of the open house left with OK at once: the measures of 2
// to 17 in which the upgrade case then differs from the base case.
std::vector<std::size_t> measuresOfUnchangedUpgrade(lumiva::COVTWINApp& app) {
    DialogDriver driver;
    driver.whenSheetOpens([](ui::PropertySheet& s) {
        EXPECT_NE(dynamic_cast<lumiva::CUPGRDSHT*>(&s), nullptr);
        if (s.pressOK()) return;
        ADD_FAILURE() << "the upgrade sheet refused OK";
        s.pressCancel();
    });
    EXPECT_TRUE(app.frame()->runCommand(lumiva::kEnergyUpgrade));
    EXPECT_EQ(driver.sheetsOpened(), 1);
    std::vector<std::size_t> flagged;
    for (std::size_t m = 2; m <= 17; ++m)
        if (QEM001.ECMflags(m) != 0) flagged.push_back(m);
    return flagged;
}

// The wizard's answers of a metric one-storey detached house, 10 x 8 m, on
// a full basement, gas heated, built in 1990; a row's lines follow them
// (a later line wins).
constexpr const char* kWizardAnswers =
    "iWizard(2) = 1\niWizard(3) = 3\niWizard(4) = 1\niWizard(5) = 1\niWizard(6) = 1\niWizard(7) = 1\n"
    "iWizard(8) = 1\niWizard(9) = 1\niWizard(10) = 1\niWizard(11) = 2\niWizard(12) = 1\niWizard(13) = 2\n"
    "iWizard(14) = 2\niWizard(15) = 1\niWizard(16) = 4\niWizard(17) = 2\niWizard(22) = 2\niWizard(23) = 1990\n"
    "iWizard(24) = 1\niWizard(25) = 2\n"
    "rWizard(1) = 10\nrWizard(2) = 8\nrWizard(10) = 1.2\nrWizard(11) = 2.44\nrWizard(12) = 1.83\n"
    "rWizard(13) = 2.44\nrWizard(14) = 2.44\nrWizard(15) = 2.44\nrWizard(16) = 1.2\nrWizard(17) = 1.2\n"
    "rWizard(18) = 0.25\nrWizard(19) = 0.25\nrWizard(20) = 0.2\nrWizard(21) = 0.2\nrWizard(22) = 0.15\n"
    "rWizard(23) = 0.15\nrWizard(24) = 0.15\nrWizard(31) = 900\nrWizard(32) = 1200\nrWizard(33) = 0.6\n"
    "rWizard(34) = 0.3\n";

// The makers of a house file, each as its user uses it.
enum class Maker {
    Wizard,     // the plain host's wizard on kWizardAnswers and the row's lines
    Quick,      // the plain host's quick on the row's lines, built
    HostNew,    // the plain host's new house, built
    FileNew,    // Lumiva's File New at the row's place, built in 1960
    Import,     // Lumiva's Import of the quick house of the row's lines, saved as another file
    BatchSave,  // Lumiva's report of a File New house whose client's postal code asks for the batch save
    Transfer,   // Lumiva's Default All on the quick house of the row's lines: its library record transferred
};

struct MadeHouse {
    Maker maker;
    Plan plan;
    // A house never given its library record takes it when Main Selectors
    // is first left, once the year built is typed there (nullptr: the house
    // has its record, and OK moves no figure).
    const char* year = nullptr;
    const char* province = nullptr;  // Project ID's, when not the place's region
};

class MadeHouseInBuilder : public QuickHouseInBuilder {
protected:
    std::filesystem::path fileOf(const Plan& plan, const char* extension) const {
        return folder / "USER" / (std::string(plan.name) + extension);
    }
    QString written(const Plan& plan, const std::string& text) const {
        std::ofstream(fileOf(plan, ".txt")) << text;
        return QString::fromStdString(fileOf(plan, ".txt").string());
    }
    std::filesystem::path hostMade(const Plan& plan, const QStringList& commands) {
        const std::filesystem::path house = fileOf(plan, ".HDF");
        const HostRun run = runHost(QStringList{QStringLiteral("--type"), QStringLiteral("2001")} + commands +
                                    QStringList{QStringLiteral("save"), QString::fromStdString(house.string())});
        EXPECT_EQ(run.exit, 0) << run.err;
        return house;
    }
    std::filesystem::path quickHouse(const Plan& plan) {
        return hostMade(plan, {QStringLiteral("quick"), written(plan, plan.lines), QStringLiteral("build")});
    }
    // File New at the plan's place, built in 1960; `more` fills other pages
    // before OK.
    void newHouseAt(const Plan& plan, const std::function<void(lumiva::CQEMSHT&)>& more = {}) {
        DialogDriver driver;
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            auto& sheet = dynamic_cast<lumiva::CQEMSHT&>(s);
            auto* region = sheet.mainSelectors()->controlAs<QComboBox>(lumiva::selectors::kRegion);
            region->setCurrentIndex(region->findText(QString::fromLatin1(plan.region)));
            auto* city = sheet.mainSelectors()->controlAs<QComboBox>(lumiva::selectors::kCity);
            city->setCurrentIndex(city->findText(QString::fromLatin1(plan.city)));
            sheet.mainSelectors()->setControlText(lumiva::selectors::kYearBuilt, QStringLiteral("1960"));
            if (more) more(sheet);
            EXPECT_TRUE(sheet.pressOK());
        });
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandNew));
    }
    void saveAs(const std::filesystem::path& house) {
        app->answers = {house};
        EXPECT_TRUE(lumiva::houseDocuments().front()->doSave(true));
        app->closeAllDocuments(true);
    }

    std::filesystem::path made(const MadeHouse& row) {
        const Plan& plan = row.plan;
        switch (row.maker) {
            case Maker::Wizard:
                return hostMade(plan, {QStringLiteral("wizard"), written(plan, std::string(kWizardAnswers) + plan.lines)});
            case Maker::Quick: return quickHouse(plan);
            case Maker::HostNew: return hostMade(plan, {QStringLiteral("new"), QStringLiteral("build")});
            case Maker::FileNew:
                newHouseAt(plan);
                saveAs(fileOf(plan, ".HDF"));
                return fileOf(plan, ".HDF");
            case Maker::Import:
                app->answers = {quickHouse(plan)};
                EXPECT_TRUE(app->frame()->runCommand(lumiva::kImportHouse));
                saveAs(fileOf(plan, "-IMPORTED.HDF"));
                return fileOf(plan, "-IMPORTED.HDF");
            case Maker::BatchSave: {
                // A client outside the country takes any postal code, the
                // batch save's word among them.
                newHouseAt(plan, [&plan](lumiva::CQEMSHT& sheet) {
                    EXPECT_TRUE(sheet.setActivePage(0));
                    ui::PropertyPage* project = sheet.page(0);
                    project->controlAs<QComboBox>(lumiva::project::kProvince)
                        ->setCurrentIndex(lumiva::project::kOutsideRegion);
                    project->setControlText(lumiva::project::kLastName, QString::fromLatin1(plan.name));
                    project->setControlText(lumiva::project::kPostalCode, QStringLiteral("SAVEAS"));
                });
                EXPECT_TRUE(app->frame()->runCommand(lumiva::kTechReportViewKey));
                // The house file is named after the client, in the program folder.
                const std::string client = lumiva::fieldText(RAWCHR.HseId0(1).view());
                app->closeAllDocuments(true);
                return folder / (client + ".Hdf");
            }
            case Maker::Transfer: {
                const std::filesystem::path house = quickHouse(plan);
                app->values().StructureLibraryPath = folder / "Dat/LVSTD.SLB";
                boxes.script({platform::kButtonYes});
                DialogDriver driver;
                driver.whenOpens(lumiva::kLibRecordAppliedTemplate,
                                 [](ui::Dialog& d) { d.controlAs<QPushButton>(ui::kIdOk)->click(); });
                driver.whenSheetOpens([](ui::PropertySheet& s) {
                    auto& sheet = dynamic_cast<lumiva::CQEMSHT&>(s);
                    sheet.defaultAllButton()->click();
                    EXPECT_TRUE(sheet.pressOK());
                });
                app->answers = {house};
                EXPECT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
                EXPECT_EQ(driver.opened(), (std::vector<int32_t>{lumiva::kLibRecordAppliedTemplate}));
                EXPECT_TRUE(app->frame()->runCommand(ui::kCommandSave));
                app->closeAllDocuments(true);
                return house;
            }
        }
        return {};
    }
};

// The wizard at three stations of three provinces, none its region's first
// location (Quebec's first, Kuujjuaq, lies among Ontario's in the library):
// Ottawa Airport as the example answers give it (its ceilings all flat),
// Regina one and a half storeys with kneewalls on wood heat, Bagotville two
// storeys in imperial units on a crawl space, its ceilings all sloped (the
// wizard gives both ceilings a roof and an insulation, whatever the ceiling
// type: the one the type leaves out keeps its code). Then each other maker
// of a house; the houses never given their library record (a quick house
// without one, the new house) take it in Lumiva, where they keep their
// place.
TEST_F(MadeHouseInBuilder, OpensAsMadeAndOkMovesNothing) {
    const MadeHouse rows[] = {
        {Maker::Wizard, {"WIZOTTAWA", "iWizard(1) = 55\n", "Ontario", "Ottawa Airport", 0}},
        {Maker::Wizard,
         {"WIZREGINA",
          "iWizard(1) = 34\niWizard(5) = 3\niWizard(9) = 11\niWizard(11) = 5\niWizard(12) = 1\n"
          "rWizard(9) = 1\nrWizard(16) = 1\nrWizard(17) = 2.2\n",
          "Saskatchewan", "Regina", 2}},
        {Maker::Wizard,
         {"WIZBAGOT", "iWizard(1) = 70\niWizard(5) = 4\niWizard(4) = 2\niWizard(8) = 7\niWizard(9) = 11\n", "Quebec",
          "Bagotville", 3, 1}},
        {Maker::Quick, {"QUICK", "QemOpt(36) = 67\nQemOpt(2) = 1945\n", "Nfld. and Labrador", "St. John's", 3}, "1945"},
        {Maker::Quick,
         {"QUICKLIB", "Library = \"LVSTD.SLB\"\nQemOpt(2) = 1975\nQemOpt(36) = 22\n", "Alberta", "Edmonton Airport", 3}},
        {Maker::HostNew, {"NEW", "", "British Columbia", "Burnaby SFU", 3}, "1990"},
        {Maker::FileNew, {"FILENEW", "", "Saskatchewan", "Regina", 3}},
        {Maker::Import,
         {"IMPORT", "Library = \"LVSTD.SLB\"\nQemOpt(2) = 1985\nQemOpt(36) = 99\nQemOpt(135) = 1\n", "Nova Scotia",
          "Halifax Airport", 0}},
        {Maker::BatchSave, {"BATCHED", "", "Manitoba", "Winnipeg", 3}, nullptr, "OTHER..."},
        {Maker::Transfer, {"TRANSFER", "QemOpt(36) = 62\nQemOpt(2) = 1975\n", "Ontario", "Thunder Bay", 3}},
    };
    app->closeAllDocuments(true);
    for (const MadeHouse& row : rows) {
        const Plan& plan = row.plan;
        SCOPED_TRACE(plan.name);
        const std::filesystem::path house = made(row);
        ASSERT_TRUE(std::filesystem::exists(house));
        const std::array<float, 7> before = hostResults(house);
        EXPECT_GT(before[6], 0.0f);
        const std::filesystem::path report = folder / "USER" / "MADE.TXT";
        const std::string place = std::string(plan.city) + "  " + plan.region;
        const std::string province = row.province != nullptr ? row.province : plan.region;
        const auto expectPlaces = [&] {
            const std::pair<std::string, std::string> places = reportedPlaces(houseReport(house, report));
            EXPECT_EQ(places.first, place);
            EXPECT_EQ(places.second.substr(0, province.size()), province);
        };
        expectPlaces();

        // Opened as Open leaves it when its builder is cancelled.
        ASSERT_NE(app->openDocumentFile(house), nullptr);
        EXPECT_EQ(measuresOfUnchangedUpgrade(*app), std::vector<std::size_t>{});
        EXPECT_EQ(QEM001.QemOpt(66), 0) << "no upgrade case";
        app->closeAllDocuments(true);

        DialogDriver driver;
        driver.whenOpens(shownTemplate(kChangeAlertTemplate),
                         [](ui::Dialog& d) { d.controlAs<QPushButton>(shell::kIdGeometry)->click(); });
        std::vector<std::string> opened;
        driver.whenSheetOpens([&row, &opened](ui::PropertySheet& s) {
            opened = modelCodes();
            showEveryPageAndLeave(dynamic_cast<lumiva::CQEMSHT&>(s), row.plan, row.year, row.province);
        });
        app->answers = {house};
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
        EXPECT_EQ(driver.sheetsOpened(), 1);
        EXPECT_EQ(std::count(driver.opened().begin(), driver.opened().end(), shownTemplate(kChangeAlertTemplate)), 0)
            << "a change alert";
        if (row.year == nullptr) { EXPECT_EQ(modelCodes(), opened) << "OK moved a code"; }
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
        app->closeAllDocuments(true);

        if (row.year == nullptr) { EXPECT_EQ(hostResults(house), before); }
        expectPlaces();
    }
}

// A house moved on Main Selectors to Alberta, Edmonton Airport (OK asks
// nothing; Ctrl+S) and its report written again: its client's province
// follows the region, whatever made the house: quick (the Prince George
// house in US units), the wizard there, the pages (File New there); the
// quick and wizard houses' reports said "British Columbia", the province
// they were made in kept as if picked. A province the description gives
// stays. Moved in English and in French, the report in that language.
TEST_F(MadeHouseInBuilder, AMovedHousesProvinceFollowsItsRegion) {
    constexpr int kAlberta = 1;  // the regions list's index
    const char* const princeGeorge = "QemOpt(36) = 11\n";
    const std::string quick = std::string("Library = \"LVSTD.SLB\"\nQemOpt(6) = 3\nQemOpt(2) = 1999\nQemOpt(3) = 1\n"
                                          "QemRel(1) = 52\nQemRel(2) = 30\nQemOpt(7) = 10\n") + princeGeorge;
    const std::string given = quick + "QemOpt(149) = 1\nQemOpt(150) = 1\n";
    const std::string wizard = "iWizard(1) = 11\n";
    inBothLanguages([&](const char* language) {
        SCOPED_TRACE(language);
        const bool french = std::string(language) == "fr";
        const char* const britishColumbia = french ? "Colombie-Britannique" : "British Columbia";
        const std::string l = language;
        const std::string names[] = {"PGQUICK" + l, "PGWIZARD" + l, "PGPAGES" + l, "PGGIVEN" + l};
        const MadeHouse rows[] = {
            {Maker::Quick, {names[0].c_str(), quick.c_str(), britishColumbia, "Prince George", 0}},
            {Maker::Wizard, {names[1].c_str(), wizard.c_str(), britishColumbia, "Prince George", 0}},
            {Maker::FileNew, {names[2].c_str(), "", britishColumbia, "Prince George", 0}},
            {Maker::Quick, {names[3].c_str(), given.c_str(), britishColumbia, "Prince George", 0}, nullptr,
             britishColumbia},
        };
        const std::string edmonton = french ? "Edmonton (a\xe9roport)  Alberta" : "Edmonton Airport  Alberta";
        for (const MadeHouse& row : rows) {
            SCOPED_TRACE(row.plan.name);
            const std::filesystem::path house = made(row);
            DialogDriver driver;
            driver.whenSheetOpens([french](ui::PropertySheet& s) {
                lumiva::CQEMPG1* selectors = dynamic_cast<lumiva::CQEMSHT&>(s).mainSelectors();
                selectors->controlAs<QComboBox>(lumiva::selectors::kRegion)->setCurrentIndex(kAlberta);
                auto* city = selectors->controlAs<QComboBox>(lumiva::selectors::kCity);
                city->setCurrentIndex(city->findText(french ? QStringLiteral("Edmonton (a\u00e9roport)")
                                                            : QStringLiteral("Edmonton Airport")));
                EXPECT_TRUE(s.pressOK());
            });
            app->answers = {house};
            ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
            EXPECT_EQ(driver.opened(), std::vector<int32_t>{}) << "no alert";
            ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
            app->closeAllDocuments(true);
            const std::string province = row.province != nullptr ? row.province : "Alberta";
            const std::filesystem::path report = folder / "USER" / "MOVED.TXT";
            EXPECT_EQ(reportedPlaces(houseReport(house, report, french), french ? kFrenchReport : kEnglishReport),
                      std::make_pair(edmonton, province));
        }
    });
}

}  // namespace
}  // namespace ovt::testing::quick_house
