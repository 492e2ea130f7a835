// Houses the plain host makes from a quick-entry description and saves for
// Lumiva, opened there as a user opens a file: the builder's pages show the
// house described (its place, its storeys, its client's province), and every
// page shown and the builder left with OK raises no change alert and moves
// no figure of the house.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/main_selectors_page.h"
#include "app/lumiva/builder/project_id_page.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/house_document.h"
#include "app/shell/selector_alert.h"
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
    const char* lines;  // after the library and the year built
    const char* region;
    const char* city;
    int floors;     // the floors list's index
    int units = 0;  // the units list's index: metric, imperial, US
};

// The house report the plain host writes of `house` into `report`, line by
// line (without the line ends).
std::vector<std::string> houseReport(const std::filesystem::path& house, const std::filesystem::path& report) {
    const HostRun run = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                                 QString::fromStdString(house.string()), QStringLiteral("calc"), QStringLiteral("report"),
                                 QString::fromStdString(report.string())});
    EXPECT_EQ(run.exit, 0) << run.err;
    std::vector<std::string> lines;
    std::ifstream in(report);
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find_last_not_of("\r ") + 1));
    return lines;
}

// The report's weather location and the client's province (on the line
// after the address, without a city).
std::pair<std::string, std::string> reportedPlaces(const std::vector<std::string>& report) {
    std::pair<std::string, std::string> places;
    for (std::size_t k = 0; k + 1 < report.size(); ++k) {
        if (report[k].rfind("Weather location: ", 0) == 0 && places.first.empty()) places.first = report[k].substr(18);
        if (report[k] == "Address:" && places.second.empty())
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
};

// Main Selectors shows the plan's place and floors and Project ID the
// province of its place; the other pages are shown in turn and the builder
// left with OK, any change alert answered with Geometry (and counted).
void showEveryPageAndLeave(lumiva::CQEMSHT& sheet, const Plan& plan) {
    ASSERT_TRUE(sheet.setActivePage(0));
    EXPECT_EQ(sheet.page(0)->controlAs<QComboBox>(lumiva::project::kProvince)->currentText().toStdString(), plan.region);
    ASSERT_TRUE(sheet.setActivePage(lumiva::CQEMSHT::kMainSelectorsTab));
    lumiva::CQEMPG1* selectors = sheet.mainSelectors();
    EXPECT_EQ(selectors->controlAs<QComboBox>(lumiva::selectors::kRegion)->currentText().toStdString(), plan.region);
    EXPECT_EQ(selectors->controlAs<QComboBox>(lumiva::selectors::kCity)->currentText().toStdString(), plan.city);
    EXPECT_EQ(selectors->controlAs<QComboBox>(lumiva::selectors::kFloors)->currentIndex(), plan.floors);
    EXPECT_EQ(selectors->controlAs<QComboBox>(lumiva::selectors::kUnits)->currentIndex(), plan.units);
    for (int page = 2; page < sheet.pageCount(); ++page) EXPECT_TRUE(sheet.setActivePage(page)) << page;
    if (sheet.pressOK()) return;
    ADD_FAILURE() << "the builder refused OK";
    sheet.pressCancel();
}

// The station alone, the region and city alone (both Halifax Airport, a
// crawl space), the storey model alone at Winnipeg (one storey, and two and
// a half with kneewalls), and there a crawl space's floor by its code, wood
// heating of the second kind and no water heater; and there houses described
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
        {"IMPERIAL", "QemOpt(6) = 2\nQemOpt(36) = 41\nQemRel(1) = 29.9\nQemRel(2) = 40\nQemRel(7) = 68\n", "Manitoba",
         "Winnipeg", 3, 1},
        {"US", "QemOpt(6) = 3\nQemOpt(36) = 41\nQemRel(1) = 29.9\nQemRel(2) = 40\nQemRel(7) = 68\n", "Manitoba",
         "Winnipeg", 3, 2},
    };
    app->closeAllDocuments(true);
    for (const Plan& plan : plans) {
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
}

}  // namespace
}  // namespace ovt::testing::quick_house
