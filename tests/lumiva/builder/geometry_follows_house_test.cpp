// What the user never typed follows the house as a user changes it in
// Lumiva: the storey heights and the highest ceiling when the storeys or a
// walkout's heights change, a row unit's shared foundation wall when the
// unit changes or Restore Defaults is pressed, a new walkout's dimensions
// in the house's units. Each house changed on the pages costs, at Alt+C, to
// the cent what the plain host's quick gives the same house made anew, and
// no box speaks of a ceiling no one typed.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/envelope_check_page.h"
#include "app/lumiva/builder/geometry_details_dlg.h"
#include "app/lumiva/builder/main_selectors_page.h"
#include "app/lumiva/builder/outside_dimensions_dlg.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/result_dialogs.h"
#include "app/shell/selector_alert.h"
#include "core/records/device.h"
#include "core/records/qem001.h"
#include "core/records/rawdat.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/host_costs.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing::geometry_follows {
namespace {

using Sheet = lumiva::CQEMSHT;
using Costs = std::array<float, 6>;  // the five fuels and the total, as hostCosts gives them
constexpr int32_t kChangeAlertTemplate = 377;
constexpr int kYesAll = ui::kIdOk, kGeometry = shell::kIdGeometry;
// The lists of Main Selectors: Floors, Attachment, Foundation, Units.
constexpr int kOneStorey = 0, kStoreyAndAHalf = 1, kTwoStoreys = 3;
constexpr int kRightEndUnit = 1, kMiddleUnit = 3;
constexpr int kLeftWalkout = 4;

// Ottawa, 1985, over the standard library, priced with Ontario's 2023
// electricity and gas blocks.
constexpr const char* kOttawa = "Library = \"LVSTD.SLB\"\nQemOpt(36) = 55\nQemOpt(2) = 1985\nQemOpt(161) = 0\n";
// A two-storey house 10 x 8 m over a full basement.
constexpr const char* kDetached = "QemRel(1) = 10\nQemRel(2) = 8\nQemOpt(7) = 1\n";

class GeometryFollowsTheHouse : public GeneralEditionPages {
protected:
    // The house quick makes of `lines`, built, priced with Ontario's blocks
    // (unless `priced` is false) and saved under USER.
    std::filesystem::path quickHouse(const std::string& name, const std::string& lines, bool priced = true) {
        const std::filesystem::path text = folder / "USER" / (name + ".txt");
        const std::filesystem::path house = folder / "USER" / (name + ".HDF");
        std::ofstream(text) << lines;
        QStringList arguments{QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("quick"),
                              QString::fromStdString(text.string()), QStringLiteral("build")};
        if (priced)
            arguments << QStringLiteral("rates") << QStringLiteral("ON-EL23") << QStringLiteral("ON-NG23")
                      << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0");
        arguments << QStringLiteral("save") << QString::fromStdString(house.string());
        const HostRun run = runHost(arguments);
        EXPECT_EQ(run.exit, 0) << run.err;
        return house;
    }
    // What the same house made anew by quick costs.
    Costs madeAnew(const std::string& lines) { return hostCosts(quickHouse("ANEW", lines)); }

    // The house as Lumiva has it, saved under USER as `name`.
    std::filesystem::path saved(const std::string& name) {
        const std::filesystem::path house = folder / "USER" / (name + ".HDF");
        app->answers = {house};
        EXPECT_TRUE(app->frame()->runCommand(ui::kCommandSaveAs));
        return house;
    }

    // File Open of `house`; `act` on its builder, every change alert
    // answered with `answer`; the builder left with `leave`, OK or Cancel.
    // The alerts shown; `boxes` holds the boxes.
    int changed(const std::filesystem::path& house, int answer, const std::function<void(Sheet&, DialogDriver&)>& act,
                int leave = ui::kIdOk) {
        app->closeAllDocuments(true);
        boxes.clear();
        DialogDriver driver;
        for (int k = 0; k < 3; ++k)
            driver.whenOpens(shownTemplate(kChangeAlertTemplate),
                             [answer](ui::Dialog& d) { d.controlAs<QPushButton>(answer)->click(); });
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            auto& sheet = dynamic_cast<Sheet&>(s);
            act(sheet, driver);
            const bool left = leave == ui::kIdOk && sheet.pressOK();
            EXPECT_EQ(left, leave == ui::kIdOk) << lastBox();
            if (!left) sheet.pressCancel();
        });
        app->answers = {house};
        EXPECT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
        EXPECT_EQ(driver.sheetsOpened(), 1);
        return static_cast<int>(std::count(driver.opened().begin(), driver.opened().end(),
                                           shownTemplate(kChangeAlertTemplate)));
    }

    // Alt+C: the costs the results dialog shows; no box on the way.
    Costs calculated() {
        boxes.clear();
        DialogDriver driver;
        Costs costs{};
        driver.whenOpens(shownTemplate(lumiva::kResultTemplate), [&costs](ui::Dialog& d) {
            for (std::size_t k = 0; k < costs.size(); ++k) costs[k] = shownAmount(d.controlText(kResultCostIds[k]));
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        EXPECT_TRUE(app->frame()->runCommand(lumiva::kCalculationsKey));
        EXPECT_EQ(driver.opened(), std::vector<int32_t>{shownTemplate(lumiva::kResultTemplate)}) << lastBox();
        EXPECT_TRUE(boxes.shown().empty()) << lastBox();
        return costs;
    }

    static void floors(Sheet& sheet, int index) { select(sheet.mainSelectors(), lumiva::selectors::kFloors, index); }
};

// The storeys changed on Main Selectors, answered "Yes - All" or
// "Geometry": a storey's height kept from the storeys before (a second
// storey's in a house made one storey, a half storey's in one made two) is
// neither built nor counted in the building's height, and the highest
// ceiling the last build wrote is worked out again without a box.
TEST_F(GeometryFollowsTheHouse, StoreysChangedAreTheHouseMadeAnew) {
    struct Case {
        const char* what;
        const char* from;  // QemOpt(3) of the house opened
        int floorsIndex;
        const char* anew;  // the house made anew
    };
    const Case cases[] = {
        {"two storeys made one", "QemOpt(3) = 3\n", kOneStorey, "QemOpt(3) = 1\n"},
        {"one storey made two", "QemOpt(3) = 1\n", kTwoStoreys, "QemOpt(3) = 3\n"},
        // The "All sloped" the half storey forced goes with it.
        {"a storey and a half made two", "QemOpt(3) = 2\n", kTwoStoreys, "QemOpt(3) = 3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path house = quickHouse("STOREYS", std::string(kOttawa) + kDetached + c.from);
        const Costs anew = madeAnew(std::string(kOttawa) + kDetached + c.anew);
        EXPECT_GT(anew[5], 0.0f);
        for (const int answer : {kGeometry, kYesAll}) {
            SCOPED_TRACE(answer == kGeometry ? "Geometry" : "Yes - All");
            EXPECT_EQ(changed(house, answer, [&c](Sheet& sheet, DialogDriver&) { floors(sheet, c.floorsIndex); }), 1);
            EXPECT_TRUE(boxes.shown().empty()) << lastBox();
            EXPECT_EQ(calculated(), anew);
        }
    }
}

// Made a storey and a half, the house has the storeys and heights of the
// storey and a half made anew, answered either way: a half storey of the
// height of a half storey, never the second storey's, and the highest
// ceiling the height they make, as Envelope Check works them out and
// Geometry Details shows them.
TEST_F(GeometryFollowsTheHouse, TwoStoreysMadeAStoreyAndAHalfHaveItsHeights) {
    using Heights = std::array<float, 4>;  // QemRel(180..182) and the highest ceiling QemRel(241)
    const auto atEnvelopeCheck = [this](const std::filesystem::path& house, int answer, int floorsIndex) {
        Heights shown{};
        changed(
            house, answer,
            [&](Sheet& sheet, DialogDriver&) {
                if (floorsIndex >= 0) floors(sheet, floorsIndex);
                EXPECT_TRUE(sheet.setActivePage(Sheet::kEnvelopeCheckTab)) << lastBox();
                const Qem001Record& m = QEM001;
                shown = {m.QemRel(180), m.QemRel(181), m.QemRel(182), m.QemRel(241)};
            },
            ui::kIdCancel);
        return shown;
    };
    const std::filesystem::path anew = quickHouse("HALF", std::string(kOttawa) + kDetached + "QemOpt(3) = 2\n");
    const Heights expected = atEnvelopeCheck(anew, kGeometry, -1);
    EXPECT_NEAR(expected[1], 1.3f, 1e-5f) << "the library's half storey";
    EXPECT_EQ(expected[2], 0.0f);
    const std::filesystem::path house = quickHouse("STOREYS", std::string(kOttawa) + kDetached + "QemOpt(3) = 3\n");
    for (const int answer : {kGeometry, kYesAll}) {
        SCOPED_TRACE(answer == kGeometry ? "Geometry" : "Yes - All");
        EXPECT_EQ(atEnvelopeCheck(house, answer, kStoreyAndAHalf), expected);
    }
}

// The back walkout at Kingston, 1985, of the defaults Main Selectors gives
// a walkout (H 2.24 m), with H lowered and raised in the walkout dialog:
// the highest ceiling the last build wrote is no ceiling the user typed,
// so the house is built to its new height, no box says otherwise, and it
// costs what the walkout made anew with that H costs.
TEST_F(GeometryFollowsTheHouse, AWalkoutsHeightChangedIsTheWalkoutMadeAnew) {
    const std::string kingston =
        "Library = \"LVSTD.SLB\"\nQemOpt(36) = 47\nQemOpt(2) = 1985\nQemOpt(3) = 3\nQemOpt(7) = 4\n";
    const std::filesystem::path house = quickHouse("WALKOUT", kingston);
    for (const char* height : {"1.9", "3.4"}) {
        SCOPED_TRACE(height);
        const Costs anew =
            madeAnew(kingston + "QemRel(230) = 18\nQemRel(231) = 12\nQemRel(234) = " + height + "\n");
        EXPECT_GT(anew[5], 0.0f);
        EXPECT_EQ(changed(house, kGeometry,
                          [height](Sheet& sheet, DialogDriver& driver) {
                              driver.whenOpens(shownTemplate(lumiva::kShapeDimensionsTemplate), [height](ui::Dialog& d) {
                                  EXPECT_EQ(d.controlText(lumiva::dimensions::kHeight).trimmed(), "2.24");
                                  d.setControlText(lumiva::dimensions::kHeight, QString::fromLatin1(height));
                                  d.controlAs<QPushButton>(ui::kIdOk)->click();
                              });
                              click(sheet.mainSelectors(), lumiva::selectors::kDimensions);
                          }),
                  0);
        EXPECT_TRUE(boxes.shown().empty()) << lastBox();
        EXPECT_EQ(QEM001.QemRelFlg(241), 0);
        EXPECT_EQ(calculated(), anew);
    }
}

// A new walkout chosen on Main Selectors of a new house takes its ten
// default dimensions in the house's units: at Mont-Joli, 1975, a left
// walkout chosen by its kind alone, in metres, feet and US units, the
// dialog shows 18 x 12 m or 59.06 x 39.37 ft, and the house built uses as
// much energy as quick's same walkout, and the same in every unit.
TEST_F(GeometryFollowsTheHouse, ANewWalkoutsDefaultsAreInTheHousesUnits) {
    struct Case {
        const char* what;
        int unitsIndex;
        const char *l1, *l2, *h;
    };
    const Case cases[] = {
        {"metric", 0, "18.00", "12.00", "2.24"},
        {"imperial", 1, "59.06", "39.37", "7.35"},
        {"US", 2, "59.06", "39.37", "7.35"},
    };
    std::array<float, 7> metric{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lumiva::resetCoreSeam();
        lumiva::coreSeam().boot = bootOnce;
        app->closeAllDocuments(true);
        std::array<QString, 3> shown;
        DialogDriver driver;
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            auto& sheet = dynamic_cast<Sheet&>(s);
            lumiva::CQEMPG1* selectors = sheet.mainSelectors();
            auto* regions = selectors->controlAs<QComboBox>(lumiva::selectors::kRegion);
            regions->setCurrentIndex(regions->findText(QStringLiteral("Quebec")));
            auto* cities = selectors->controlAs<QComboBox>(lumiva::selectors::kCity);
            cities->setCurrentIndex(cities->findText(QStringLiteral("Mont-Joli")));
            EXPECT_GE(cities->currentIndex(), 0);
            selectors->setControlText(lumiva::selectors::kYearBuilt, QStringLiteral("1975"));
            select(selectors, lumiva::selectors::kUnits, c.unitsIndex);
            select(selectors, lumiva::selectors::kFoundation, kLeftWalkout);
            driver.whenOpens(shownTemplate(lumiva::kShapeDimensionsTemplate), [&](ui::Dialog& d) {
                namespace dim = lumiva::dimensions;
                shown = {d.controlText(dim::kLengths[0]).trimmed(), d.controlText(dim::kLengths[1]).trimmed(),
                         d.controlText(dim::kHeight).trimmed()};
                if (c.unitsIndex == 1) shoot(&d, lumiva::kShapeDimensionsTemplate, "en");
                d.controlAs<QPushButton>(ui::kIdOk)->click();
            });
            click(selectors, lumiva::selectors::kDimensions);
            EXPECT_TRUE(sheet.pressOK()) << lastBox();
        });
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandNew));
        ASSERT_EQ(driver.sheetsOpened(), 1);
        EXPECT_EQ(shown, (std::array<QString, 3>{c.l1, c.l2, c.h}));
        const std::array<float, 7> page = hostResults(saved("NEWWALKOUT"));
        EXPECT_GT(page[6], 0.0f);
        const std::string units = "QemOpt(6) = " + std::to_string(c.unitsIndex + 1) + "\n";
        EXPECT_EQ(hostResults(quickHouse(
                      "KIND", "Library = \"LVSTD.SLB\"\nQemOpt(36) = 77\nQemOpt(2) = 1975\nQemOpt(7) = 5\n" + units,
                      false)),
                  page);
        if (c.unitsIndex == 0) metric = page;
        // The same house in every unit: its electricity to a few kWh in a
        // hundred thousand, its total energy to the hundredth of a GJ.
        EXPECT_NEAR(page[1], metric[1], 1.0f);
        EXPECT_NEAR(c.unitsIndex == 0 ? page[6] : page[6] * 1.055056f, metric[6], 0.015f);
    }
}

// Geometry Details' Restore Defaults on a row middle unit made by quick, in
// metres, feet and US units: the shared foundation wall shown is the one of
// the unit's own depth, in the house's units and as a default, and the
// house costs at Alt+C what it cost as made.
TEST_F(GeometryFollowsTheHouse, RestoreDefaultsGivesARowUnitItsOwnSharedWall) {
    struct Case {
        const char* what;
        const char* lines;
        float shown;  // the shared foundation wall: 2 x 10 m - 4 x 0.2 m, or 2 x 33 ft - 4 x 0.2 m in feet
    };
    const std::string simcoe = "Library = \"LVSTD.SLB\"\nQemOpt(36) = 58\nQemOpt(2) = 1990\nQemOpt(3) = 3\n"
                               "QemOpt(4) = 4\nQemOpt(7) = 1\n";
    const Case cases[] = {
        {"metric", "QemRel(1) = 7\nQemRel(2) = 10\n", 19.2f},
        {"imperial", "QemOpt(6) = 2\nQemRel(1) = 23\nQemRel(2) = 33\n", 63.38f},
        {"US", "QemOpt(6) = 3\nQemRel(1) = 23\nQemRel(2) = 33\n", 63.38f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path house = quickHouse("ROW", simcoe + c.lines);
        const Costs made = hostCosts(house);
        EXPECT_GT(made[5], 0.0f);
        QString shown;
        EXPECT_EQ(changed(house, kGeometry,
                          [&](Sheet& sheet, DialogDriver& driver) {
                              EXPECT_TRUE(sheet.setActivePage(Sheet::kEnvelopeCheckTab)) << lastBox();
                              driver.whenOpens(shownTemplate(lumiva::kGeometryDetailsTemplate), [&](ui::Dialog& d) {
                                  click(&d, lumiva::geometry::kRestoreDefaults);
                                  shown = d.controlText(lumiva::geometry::kAttachment).trimmed();
                                  EXPECT_EQ(d.control(lumiva::geometry::kAttachment)->palette().color(QPalette::Text),
                                            ui::kColourDefault);
                                  click(&d, ui::kIdOk);
                              });
                              click(sheet.page(Sheet::kEnvelopeCheckTab), lumiva::envelope_check::kGeometryDetails);
                          }),
                  0);
        EXPECT_NEAR(shown.toFloat(), c.shown, 0.005f) << shown.toStdString();
        EXPECT_EQ(calculated(), made);
    }
}

// A row unit changed on Main Selectors and answered "Geometry", on a
// basement, a crawl space and a slab: an end unit made a middle unit, a
// middle unit made an end unit, a middle unit made deeper. Its shared
// foundation wall is the changed unit's, and it costs what the same unit
// made anew costs.
TEST_F(GeometryFollowsTheHouse, ARowUnitChangedSharesTheWallOfTheUnitMadeAnew) {
    struct Change {
        const char* what;
        const char *from, *to;  // the unit opened, the unit made anew
        std::function<void(Sheet&, DialogDriver&)> act;
    };
    const auto attachment = [](int index) {
        return [index](Sheet& sheet, DialogDriver&) { select(sheet.mainSelectors(), lumiva::selectors::kAttachment, index); };
    };
    const auto deeper = [](Sheet& sheet, DialogDriver& driver) {
        driver.whenOpens(shownTemplate(lumiva::kOutsideDimensionsTemplate), [](ui::Dialog& d) {
            d.setControlText(lumiva::dimensions::kDepth, QStringLiteral("14"));
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        click(sheet.mainSelectors(), lumiva::selectors::kDimensions);
    };
    const Change changes[] = {
        {"end unit made a middle unit", "QemOpt(4) = 2\nQemRel(2) = 11\n", "QemOpt(4) = 4\nQemRel(2) = 11\n",
         attachment(kMiddleUnit)},
        {"middle unit made an end unit", "QemOpt(4) = 4\nQemRel(2) = 11\n", "QemOpt(4) = 2\nQemRel(2) = 11\n",
         attachment(kRightEndUnit)},
        {"middle unit made deeper", "QemOpt(4) = 4\nQemRel(2) = 11\n", "QemOpt(4) = 4\nQemRel(2) = 14\n", deeper},
    };
    const std::string ottawa = std::string(kOttawa) + "QemOpt(3) = 3\nQemRel(1) = 6\n";
    for (const char* foundation : {"QemOpt(7) = 1\n", "QemOpt(7) = 9\n", "QemOpt(7) = 10\n"}) {
        for (const Change& c : changes) {
            SCOPED_TRACE(std::string(c.what) + ", " + foundation);
            const std::filesystem::path house = quickHouse("UNIT", ottawa + foundation + c.from);
            const Costs anew = madeAnew(ottawa + foundation + c.to);
            EXPECT_GT(anew[5], 0.0f);
            EXPECT_EQ(changed(house, kGeometry, c.act), 1);
            EXPECT_EQ(calculated(), anew);
        }
    }
}

// A row middle unit saved by the previous version, whose library defaults
// gave it the shared foundation wall of the default house's 18 m depth:
// opened, Alt+C builds it again with the wall of its own 10 m depth, and
// saved it uses what the same unit made anew uses.
TEST_F(GeometryFollowsTheHouse, ARowUnitSavedBeforeTakesItsOwnWallAtAltC) {
    const std::filesystem::path previous = folder / "USER" / "ROW-PREVIOUS.HDF";
    std::filesystem::copy_file(std::filesystem::path(OVT_SOURCE_DIR) / "tests/fixtures/ROW-MIDDLE-PREVIOUS.HDF",
                               previous);
    std::filesystem::permissions(previous, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    app->closeAllDocuments(true);
    app->answers = {previous};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    calculated();
    const std::array<float, 7> again = hostResults(saved("ROW-AGAIN"));
    EXPECT_GT(again[6], 0.0f);
    EXPECT_EQ(again,
              hostResults(quickHouse("ROW-ANEW",
                                     "Library = \"LVSTD.SLB\"\nQemOpt(36) = 58\nQemOpt(2) = 1990\nQemOpt(3) = 3\n"
                                     "QemRel(1) = 7\nQemRel(2) = 10\nQemOpt(4) = 4\nQemOpt(10) = 2\nQemOpt(11) = 9\n"
                                     "QemRel(11) = 90\n",
                                     false)));
}

}  // namespace
}  // namespace ovt::testing::geometry_follows
