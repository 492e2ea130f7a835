// A house wider than it is deep, made with File New and the sizes typed in
// Dimensions, saved and opened again as a user does: it comes back with the
// width and depth typed, so Lumiva's total, the plain host's total of the
// saved file and the host's total of the file built again are one; and the
// builder's OK, or leaving Main Selectors, with nothing changed raises no
// change alert and keeps the windows and doors typed, while a changed width
// still raises it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/main_selectors_page.h"
#include "app/lumiva/builder/outside_dimensions_dlg.h"
#include "app/lumiva/envelope/door_details_dlg.h"
#include "app/lumiva/envelope/window_details_dlg.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/main_frame.h"
#include "app/lumiva/result_dialogs.h"
#include "core/records/device.h"
#include "core/records/qem001.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/host_costs.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing::wide_house {
namespace {

using Sheet = lumiva::CQEMSHT;
constexpr int32_t kChangeAlertTemplate = 377;
constexpr int kAnnualEnergy = 1588;  // on the results dialog
constexpr int kProjectIdTab = 0, kEnvelopeTab = 2;  // Project ID, Building Envelope
constexpr int kMetric = 0, kImperial = 1;  // the Units list of Main Selectors
constexpr int kOneStorey = 0, kTwoStoreys = 3;  // the Floors list
constexpr int kFullBasement = 0, kClosedCrawlSpace = 8;  // the Foundation list
// Building Envelope's buttons; Window Details' row list and fields; Door
// Details' first row's first size.
constexpr int kWindowDetailsButton = 1369, kDoorDetailsButton = 1370;
constexpr int kWindowList = 1698, kWindowWidth = 1691, kOverhang = 1696, kDoorSize = 1443;

// A new house: its place and era, storeys, foundation, units and the
// outside width and depth typed in Dimensions, wider than deep.
struct House {
    const char* name;
    const char* region;
    const char* city;
    const char* year;
    int floors, foundation, units;
    const char *width, *depth;
};

const House kWinnipeg{"Winnipeg", "Manitoba", "Winnipeg", "1975", kOneStorey, kFullBasement, kMetric, "12.2", "8.5"};
const House kHalifaxCrawlSpace{"Halifax, closed crawl space", "Nova Scotia", "Halifax Airport", "1950", kTwoStoreys,
                               kClosedCrawlSpace, kMetric, "9.8", "7.3"};
const House kOttawaInFeet{"Ottawa, in feet", "Ontario", "Ottawa Airport", "1960", kTwoStoreys, kFullBasement,
                          kImperial, "40", "28"};

// The total cost the plain host prints for the house file after `commands`
// (`open FILE` first).
float hostTotal(const std::filesystem::path& house, const QStringList& commands) {
    QStringList arguments{QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                          QString::fromStdString(house.string())};
    arguments += commands;
    const HostRun run = runHost(arguments);
    EXPECT_EQ(run.exit, 0) << run.err;
    std::istringstream lines(run.out);
    float total = -1.0f;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Total", 0) == 0) total = std::stof(line.substr(line.find_last_of(' ') + 1));
    return total;
}

// The first front row of windows and the first row of doors as the model holds them.
struct Openings {
    float windowWidth, overhang;
    int32_t secondRowCount;
    float doorSize;
    bool operator==(const Openings&) const = default;
};
Openings openings() {
    const Qem001Record& m = QEM001;
    return {m.WinRel(1, 1, 1), m.WinRel(1, 3, 1), m.WinOpt(1, 2, 2), m.QemRel(74)};
}
std::ostream& operator<<(std::ostream& out, const Openings& o) {
    return out << "window " << o.windowWidth << ", overhang " << o.overhang << ", second row " << o.secondRowCount
               << ", door " << o.doorSize;
}

class WideHouseReopened : public GeneralEditionPages {
protected:

    // The change alerts shown while `act` runs, each answered with `answer`.
    int alertsDuring(const std::function<void(DialogDriver&)>& act, int answer = ui::kIdCancel) {
        DialogDriver driver;
        for (int k = 0; k < 3; ++k)
            driver.whenOpens(shownTemplate(kChangeAlertTemplate),
                             [answer](ui::Dialog& d) { d.controlAs<QPushButton>(answer)->click(); });
        act(driver);
        return static_cast<int>(std::count(driver.opened().begin(), driver.opened().end(),
                                           shownTemplate(kChangeAlertTemplate)));
    }

    // Dimensions of Main Selectors: `typed` width and depth, or none, then
    // `leave` (OK or Cancel); the width and depth it showed.
    static std::pair<QString, QString> dimensions(Sheet& sheet, DialogDriver& driver, const char* width,
                                                  const char* depth, int leave = ui::kIdOk) {
        std::pair<QString, QString> shown;
        driver.whenOpens(shownTemplate(lumiva::kOutsideDimensionsTemplate), [&](ui::Dialog& d) {
            shown = {d.controlText(lumiva::dimensions::kWidth).trimmed(),
                     d.controlText(lumiva::dimensions::kDepth).trimmed()};
            if (width != nullptr) d.setControlText(lumiva::dimensions::kWidth, QString::fromLatin1(width));
            if (depth != nullptr) d.setControlText(lumiva::dimensions::kDepth, QString::fromLatin1(depth));
            d.controlAs<QPushButton>(leave)->click();
        });
        click(sheet.mainSelectors(), lumiva::selectors::kDimensions);
        return shown;
    }

    // File New: Main Selectors as the house has it, Dimensions typed,
    // `more` on the sheet, the builder's OK. No change alert comes.
    void newHouse(const House& h, const std::function<void(Sheet&, DialogDriver&)>& more = {}) {
        lumiva::resetCoreSeam();
        lumiva::coreSeam().boot = bootOnce;
        app->closeAllDocuments(true);
        const int alerts = alertsDuring([&](DialogDriver& driver) {
            driver.whenSheetOpens([&](ui::PropertySheet& s) {
                auto& sheet = dynamic_cast<Sheet&>(s);
                lumiva::CQEMPG1* selectors = sheet.mainSelectors();
                auto* regions = selectors->controlAs<QComboBox>(lumiva::selectors::kRegion);
                regions->setCurrentIndex(regions->findText(QString::fromLatin1(h.region)));
                auto* cities = selectors->controlAs<QComboBox>(lumiva::selectors::kCity);
                cities->setCurrentIndex(cities->findText(QString::fromLatin1(h.city)));
                EXPECT_GE(cities->currentIndex(), 0) << h.city;
                selectors->setControlText(lumiva::selectors::kYearBuilt, QString::fromLatin1(h.year));
                selectors->controlAs<QComboBox>(lumiva::selectors::kUnits)->setCurrentIndex(h.units);
                selectors->controlAs<QComboBox>(lumiva::selectors::kFloors)->setCurrentIndex(h.floors);
                selectors->controlAs<QComboBox>(lumiva::selectors::kFoundation)->setCurrentIndex(h.foundation);
                dimensions(sheet, driver, h.width, h.depth);
                if (more) more(sheet, driver);
                leaveWithOk(sheet);
            });
            ASSERT_TRUE(app->frame()->runCommand(ui::kCommandNew));
        });
        EXPECT_EQ(alerts, 0) << "a new house";
        ASSERT_EQ(QEM001.QemOpt(6), h.units + 1);
        EXPECT_EQ(QEM001.QemRel(1), QString::fromLatin1(h.width).toFloat());
        EXPECT_EQ(QEM001.QemRel(2), QString::fromLatin1(h.depth).toFloat());
    }

    // Alt+C: the total cost the results dialog shows.
    float calculatedTotal() {
        DialogDriver driver;
        QString total;
        driver.whenOpens(shownTemplate(lumiva::kResultTemplate), [&total](ui::Dialog& d) {
            total = d.controlText(kResultCostIds[5]);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        EXPECT_TRUE(app->frame()->runCommand(lumiva::kCalculationsKey));
        EXPECT_FALSE(total.isEmpty());
        return shownAmount(total);
    }

    // Alt+C: the annual energy the results dialog shows.
    QString calculatedEnergy() {
        DialogDriver driver;
        QString energy;
        driver.whenOpens(shownTemplate(lumiva::kResultTemplate), [&energy](ui::Dialog& d) {
            energy = d.controlText(kAnnualEnergy);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        EXPECT_TRUE(app->frame()->runCommand(lumiva::kCalculationsKey));
        return energy;
    }

    std::filesystem::path saveAs(const char* name) {
        const std::filesystem::path saved = folder / "USER" / name;
        app->answers = {saved};
        EXPECT_TRUE(app->frame()->runCommand(ui::kCommandSaveAs));
        return saved;
    }

    // File Open of `house`: the builder shows, and `inSheet` acts on it.
    // The change alerts shown.
    int reopen(const std::filesystem::path& house, const std::function<void(Sheet&, DialogDriver&)>& inSheet) {
        app->closeAllDocuments(true);
        app->answers = {house};
        return alertsDuring([&](DialogDriver& driver) {
            driver.whenSheetOpens([&](ui::PropertySheet& s) {
                auto& sheet = dynamic_cast<Sheet&>(s);
                EXPECT_EQ(sheet.activeIndex(), Sheet::kMainSelectorsTab);
                inSheet(sheet, driver);
            });
            EXPECT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
            EXPECT_EQ(driver.sheetsOpened(), 1);
        });
    }

    // The builder's OK; a builder that stays (the change alert cancelled) is
    // left with Cancel.
    static void leaveWithOk(Sheet& sheet) {
        const bool left = sheet.pressOK();
        EXPECT_TRUE(left);
        if (!left) sheet.pressCancel();
    }

    // Build House, `inSheet` acting on the builder; the change alerts shown.
    int buildHouse(const std::function<void(Sheet&, DialogDriver&)>& inSheet) {
        return alertsDuring([&](DialogDriver& driver) {
            driver.whenSheetOpens([&](ui::PropertySheet& s) { inSheet(dynamic_cast<Sheet&>(s), driver); });
            EXPECT_TRUE(app->frame()->runCommand(lumiva::kBuildHouse));
        });
    }
};

// File New, the sizes typed, OK, Alt+C, Save As: the plain host gives the
// saved file the total Lumiva showed, and the same once it builds the house
// again from the file's model; opened again, Dimensions shows the width and
// depth typed. A metric house, a crawl-space house of two storeys and a
// house in feet.
TEST_F(WideHouseReopened, KeepsItsSizeAndItsTotalThroughTheFile) {
    for (const House& h : {kWinnipeg, kHalifaxCrawlSpace, kOttawaInFeet}) {
        SCOPED_TRACE(h.name);
        newHouse(h);
        const float total = calculatedTotal();
        EXPECT_GT(total, 0.0f);
        const std::filesystem::path saved = saveAs("WIDE.HDF");
        EXPECT_FLOAT_EQ(hostTotal(saved, {QStringLiteral("calc")}), total) << "the saved house";
        EXPECT_FLOAT_EQ(hostTotal(saved, {QStringLiteral("build"), QStringLiteral("calc")}), total)
            << "the saved house built again";

        std::pair<QString, QString> shown;
        reopen(saved, [&](Sheet& sheet, DialogDriver& driver) {
            shown = dimensions(sheet, driver, nullptr, nullptr, ui::kIdCancel);
            sheet.pressCancel();
        });
        EXPECT_FLOAT_EQ(shown.first.toFloat(), QString::fromLatin1(h.width).toFloat()) << "width";
        EXPECT_FLOAT_EQ(shown.second.toFloat(), QString::fromLatin1(h.depth).toFloat()) << "depth";
        EXPECT_FLOAT_EQ(calculatedTotal(), total) << "opened again";
    }
}

// A width typed to the millimetre shows rounded to the centimetre, the same
// before the house is saved and after it is opened again.
TEST_F(WideHouseReopened, ATypedWidthShowsTheSameAfterAReopen) {
    House h = kWinnipeg;
    h.width = "12.345";
    newHouse(h);
    std::pair<QString, QString> before;
    buildHouse([&](Sheet& sheet, DialogDriver& driver) {
        before = dimensions(sheet, driver, nullptr, nullptr, ui::kIdCancel);
        sheet.pressCancel();
    });
    EXPECT_EQ(before.first, QStringLiteral("12.35"));
    const std::filesystem::path saved = saveAs("WIDE-MM.HDF");
    std::pair<QString, QString> after;
    reopen(saved, [&](Sheet& sheet, DialogDriver& driver) {
        after = dimensions(sheet, driver, nullptr, nullptr, ui::kIdCancel);
        sheet.pressCancel();
    });
    EXPECT_EQ(after, before);
    EXPECT_EQ(QEM001.QemRel(1), 12.345f);
}

// File New, the sizes typed, the first front row of windows made wider with
// a deeper overhang on Building Envelope and the first row of doors wider,
// OK, save; opened again, the builder's OK with nothing touched and then
// Build House and a click on Project ID raise no change alert, and the
// windows, doors and total stay as typed; a width changed in Dimensions
// still raises it. In metres and in feet.
TEST_F(WideHouseReopened, NothingChangedRaisesNoChangeAlert) {
    struct Typed {
        const House& house;
        const char *windowWidth, *overhang, *doorSize;  // mm and m, or inches and feet
        float doorSizeStored;  // m or ft
        const char* newWidth;
    };
    for (const Typed& c : {Typed{kWinnipeg, "1500", "0.90", "900", 0.9f, "13"},
                           Typed{kOttawaInFeet, "59", "2.95", "36", 3.0f, "42"}}) {
        SCOPED_TRACE(c.house.name);
        newHouse(c.house, [&](Sheet& sheet, DialogDriver& driver) {
            ASSERT_TRUE(sheet.setActivePage(kEnvelopeTab)) << lastBox();
            ui::PropertyPage* envelope = sheet.page(kEnvelopeTab);
            driver.whenOpens(shownTemplate(lumiva::kWindowDetailsTemplate), [&](ui::Dialog& d) {
                auto* rows = d.controlAs<QTreeWidget>(kWindowList);
                rows->setCurrentItem(rows->topLevelItem(0));
                d.setControlText(kWindowWidth, QString::fromLatin1(c.windowWidth));
                d.setControlText(kOverhang, QString::fromLatin1(c.overhang));
                d.controlAs<QPushButton>(ui::kIdOk)->click();
                EXPECT_FALSE(d.isVisible()) << "Window Details took the row";
            });
            click(envelope, kWindowDetailsButton);
            driver.whenOpens(shownTemplate(lumiva::kDoorDetailsTemplate), [&](ui::Dialog& d) {
                d.setControlText(kDoorSize, QString::fromLatin1(c.doorSize));
                d.controlAs<QPushButton>(ui::kIdOk)->click();
                EXPECT_FALSE(d.isVisible()) << "Door Details took the row";
            });
            click(envelope, kDoorDetailsButton);
        });
        const Openings typed = openings();
        EXPECT_FLOAT_EQ(typed.windowWidth, QString::fromLatin1(c.windowWidth).toFloat());
        EXPECT_NEAR(typed.overhang, QString::fromLatin1(c.overhang).toFloat(), 1e-5f);
        EXPECT_EQ(QEM001.QemOptFlg(1), 1) << "the windows customised";
        EXPECT_NEAR(typed.doorSize, c.doorSizeStored, 1e-5f);
        const float total = calculatedTotal();
        const std::filesystem::path saved = saveAs("WIDE-OPENINGS.HDF");

        EXPECT_EQ(reopen(saved, [](Sheet& sheet, DialogDriver&) { leaveWithOk(sheet); }), 0) << "the builder's OK";
        EXPECT_EQ(openings(), typed);
        EXPECT_FLOAT_EQ(calculatedTotal(), total);

        EXPECT_EQ(buildHouse([](Sheet& sheet, DialogDriver&) {
                      EXPECT_TRUE(sheet.setActivePage(kProjectIdTab));
                      leaveWithOk(sheet);
                  }),
                  0)
            << "Project ID";
        EXPECT_EQ(openings(), typed);
        EXPECT_FLOAT_EQ(calculatedTotal(), total);

        // A real change: the alert asks, Cancel puts the width back.
        EXPECT_EQ(buildHouse([&](Sheet& sheet, DialogDriver& driver) {
                      dimensions(sheet, driver, c.newWidth, nullptr);
                      EXPECT_FALSE(sheet.setActivePage(kProjectIdTab)) << "Cancel stays on Main Selectors";
                      sheet.pressCancel();
                  }),
                  1)
            << "a changed width";
        EXPECT_EQ(QEM001.QemRel(1), QString::fromLatin1(c.house.width).toFloat());
        EXPECT_EQ(openings(), typed);
    }
}

// The change alert's Cancel puts the footprint back whole: Dimensions
// shows the width and depth the house has again and the perimeter and area
// they make, not those of the cancelled width, and its Perimeter/Area then
// takes the house's own.
TEST_F(WideHouseReopened, TheChangeAlertsCancelPutsThePerimeterAndAreaBack) {
    House h = kWinnipeg;
    h.width = "14.6";
    h.depth = "9.1";
    newHouse(h);
    struct Shown {
        QString width, depth, perimeter, area;
    } shown;
    float area = 0, perimeter = 0, longer = 0, shorter = 0;
    EXPECT_EQ(buildHouse([&](Sheet& sheet, DialogDriver& driver) {
                  dimensions(sheet, driver, "13", nullptr);
                  EXPECT_FALSE(sheet.setActivePage(kProjectIdTab)) << "Cancel stays on Main Selectors";
                  driver.whenOpens(shownTemplate(lumiva::kOutsideDimensionsTemplate), [&](ui::Dialog& d) {
                      namespace dim = lumiva::dimensions;
                      shown = {d.controlText(dim::kWidth).trimmed(), d.controlText(dim::kDepth).trimmed(),
                               d.controlText(dim::kPerimeter).trimmed(), d.controlText(dim::kArea).trimmed()};
                      d.controlAs<QAbstractButton>(dim::kPerimeterArea)->click();
                      d.controlAs<QPushButton>(ui::kIdOk)->click();
                  });
                  click(sheet.mainSelectors(), lumiva::selectors::kDimensions);
                  area = QEM001.QemRel(92);
                  perimeter = QEM001.QemRel(93);
                  longer = std::max(QEM001.QemRel(1).get(), QEM001.QemRel(2).get());
                  shorter = std::min(QEM001.QemRel(1).get(), QEM001.QemRel(2).get());
                  sheet.pressCancel();
              }),
              1);
    EXPECT_EQ(shown.width.toStdString(), "14.60");
    EXPECT_EQ(shown.depth.toStdString(), "9.10");
    EXPECT_EQ(shown.perimeter.toStdString(), "47.40");
    EXPECT_EQ(shown.area.toStdString(), "132.86");
    EXPECT_NEAR(area, 132.86f, 0.005f);
    EXPECT_NEAR(perimeter, 47.4f, 0.005f);
    EXPECT_NEAR(longer, 14.6f, 0.01f) << "the sides the perimeter and area give";
    EXPECT_NEAR(shorter, 9.1f, 0.01f);
}

// Houses the plain host's `quick` describes over the standard library, one
// wider than it is deep and one by its area and perimeter, built and saved
// for Lumiva: opened, the builder's OK raises no change alert, and Alt+C
// gives the annual energy of the house the host built.
TEST_F(WideHouseReopened, AHouseDescribedToThePlainHostOpensWithoutAChangeAlert) {
    const char* descriptions[] = {
        "Library = \"LVSTD.SLB\"\nQemOpt(2) = 1975\nQemRel(1) = 12.2\nQemRel(2) = 8.5\n",
        "Library = \"LVSTD.SLB\"\nQemOpt(2) = 1975\nQemOpt(80) = 1\nQemRel(92) = 100\nQemRel(93) = 41\n",
    };
    for (const char* description : descriptions) {
        SCOPED_TRACE(description);
        const std::filesystem::path plan = folder / "USER/PLAN.TXT", house = folder / "USER/PLAN.HDF";
        std::ofstream(plan) << description;
        const HostRun made = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("quick"),
                                     QString::fromStdString(plan.string()), QStringLiteral("build"),
                                     QStringLiteral("calc"), QStringLiteral("save"),
                                     QString::fromStdString(house.string())});
        ASSERT_EQ(made.exit, 0) << made.err;
        lumiva::resetCoreSeam();
        lumiva::coreSeam().boot = bootOnce;
        EXPECT_EQ(reopen(house, [](Sheet& sheet, DialogDriver&) { sheet.pressCancel(); }), 0);
        const QString built = calculatedEnergy();
        EXPECT_FALSE(built.isEmpty());
        EXPECT_EQ(buildHouse([](Sheet& sheet, DialogDriver&) { leaveWithOk(sheet); }), 0);
        EXPECT_EQ(calculatedEnergy(), built) << "built again by the builder";
    }
}

}  // namespace
}  // namespace ovt::testing::wide_house
