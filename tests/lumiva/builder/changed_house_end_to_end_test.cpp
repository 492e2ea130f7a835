// What the user did not choose follows a house changed in the house builder
// as a user changes it (File Open, Ctrl+B, a change, the change alert
// answered "Geometry", OK, Ctrl+S): a ceiling the change brings back takes
// a roof, a half storey made full gives back the ceiling type it forced, a
// foundation moved to another page takes that page's defaults, one that
// was an open crawl space is heated, and the floor over a garage goes with
// the garage. Each changed house is set against the same house made anew
// with the new choice from the start, as the plain host's quick makes it,
// to the cent, and its pages show what is calculated.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QStringList>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/builder_prompts.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/garage_page.h"
#include "app/lumiva/builder/main_selectors_page.h"
#include "app/lumiva/foundation/basement_editor.h"
#include "app/lumiva/foundation/crawl_editor.h"
#include "app/lumiva/foundation/slab_group.h"
#include "app/shell/selector_alert.h"
#include "core/file_contents.h"
#include "core/records/case_images.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/builder/saved_house_fixture.h"
#include "lumiva/host_costs.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing::changed_house {
namespace {

using Sheet = lumiva::CQEMSHT;
constexpr int32_t kChangeAlertTemplate = 377;
constexpr int kEnvelopeTab = 2, kGarageTab = 5;
// Main Selectors' lists.
constexpr int kStoreyAndAHalf = 1, kHalfFlatCeilings = 5;  // floors, ceiling type
constexpr int kFullBasement = 0, kClosedCrawlSpace = 8, kSlab = 9;
constexpr int kTwoStoreys = 3;
constexpr int kSingleGarage = 0;  // the Garage page's sizes
// Building Envelope's sloped ceilings: roof type, insulation and code; its
// flat ceiling's.
const std::vector<int> kSlopedCeilings = {1374, 1372, 1364};
constexpr int kFlatRoof = 1051, kFlatInsulation = 1052, kFlatCode = 1371;

// The Ottawa 1985 two-storey library house, 10 x 8 m over a full basement.
const std::string kOttawa =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 55\nQemOpt(2) = 1985\nQemOpt(3) = 3\nQemRel(1) = 10\nQemRel(2) = 8\n"
    "QemOpt(7) = 1\nQemOpt(161) = 0\n";
const std::string kOneStorey = kOttawa + "QemOpt(3) = 1\n";
// The same house in feet (imperial) and in US units.
const std::string kInFeet = kOttawa + "QemOpt(6) = 2\nQemRel(1) = 32.8\nQemRel(2) = 26.25\n";
const std::string kInUsUnits = kOttawa + "QemOpt(6) = 3\nQemRel(1) = 32.8\nQemRel(2) = 26.25\n";
// A two-car garage under the house's corner, its floor exposed.
const std::string kUnderTheCorner = kOttawa + "QemOpt(8) = 1\nQemOpt(33) = 2\nQemOpt(35) = 4\n";

// The controls of each foundation page whose texts show what is calculated.
const std::vector<int> kCrawlPage = {lumiva::crawl::kWallType,        lumiva::crawl::kWallInsulation,
                                     lumiva::crawl::kWallValue,       lumiva::crawl::kWallCode,
                                     lumiva::crawl::kFloorInsulation, lumiva::crawl::kFloorValue,
                                     lumiva::crawl::kFloorCode,       lumiva::slab::kCoverage,
                                     lumiva::slab::kInsulation,       lumiva::slab::kValue};
const std::vector<int> kBasementPage = {
    lumiva::basement::kInteriorCoverage,  lumiva::basement::kInteriorInsulation, lumiva::basement::kInteriorValue,
    lumiva::basement::kWallCode,          lumiva::basement::kExteriorCoverage,   lumiva::basement::kExteriorInsulation,
    lumiva::basement::kExteriorValue,     lumiva::basement::kHeaderInsulation,   lumiva::basement::kHeaderValue,
    lumiva::basement::kSlabCoverage,      lumiva::basement::kSlabInsulation,     lumiva::basement::kSlabValue};
const std::vector<int> kSlabPage = {lumiva::slab::kCoverage, lumiva::slab::kInsulation, lumiva::slab::kValue,
                                    lumiva::slab::kCode};

class ChangedHouse : public SavedHousePages {
protected:
    // Ctrl+B on `house` opened: `act` on the sheet, each change alert
    // answered Geometry, OK, which must build the house at once; Ctrl+S.
    // The change alerts shown; with a `language`, the alert's picture.
    // With `answer`, the alerts are answered with that button.
    int change(const std::filesystem::path& house, const std::function<void(Sheet&)>& act,
               const char* language = nullptr, int answer = shell::kIdGeometry) {
        open(house);
        boxes.clear();
        DialogDriver driver;
        for (int k = 0; k < 2; ++k)
            driver.whenOpens(shownTemplate(kChangeAlertTemplate), [language, answer](ui::Dialog& d) {
                if (language != nullptr) shoot(&d, kChangeAlertTemplate, language);
                d.controlAs<QPushButton>(answer)->click();
            });
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            auto& sheet = dynamic_cast<Sheet&>(s);
            act(sheet);
            if (sheet.pressOK()) return;
            ADD_FAILURE() << "OK refused: " << lastBox();
            sheet.pressCancel();
        });
        EXPECT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
        EXPECT_TRUE(app->frame()->runCommand(ui::kCommandSave));
        app->closeAllDocuments(true);
        return int(std::count(driver.opened().begin(), driver.opened().end(), shownTemplate(kChangeAlertTemplate)));
    }

    // The texts of `ids` on page `tab` of `house`'s builder (Ctrl+B, then
    // Cancel), in one line.
    std::string shownFor(const std::filesystem::path& house, int tab, const std::vector<int>& ids) {
        open(house);
        QStringList texts;
        DialogDriver driver;
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            auto& sheet = dynamic_cast<Sheet&>(s);
            if (sheet.setActivePage(tab))
                for (const int id : ids) texts << text(sheet.page(tab), id);
            sheet.pressCancel();
        });
        EXPECT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
        app->closeAllDocuments(true);
        EXPECT_EQ(texts.size(), qsizetype(ids.size())) << "page " << tab << " refused";
        return texts.join(QStringLiteral(" | ")).toStdString();
    }

    static std::function<void(Sheet&)> choose(int id, int index) {
        return [id, index](Sheet& s) { s.mainSelectors()->controlAs<QComboBox>(id)->setCurrentIndex(index); };
    }

    // The line that gives a house made anew the height of the half storey
    // `house` was changed to: the height of the storey it was.
    std::string keptHalfStoreyHeight(const std::filesystem::path& house) {
        open(house);
        return "QemRel(181) = " + std::to_string(QEM001.QemRel(181).get()) + "\n";
    }
};

// A two-storey house made one and a half storeys (its ceilings all sloped),
// and a one-storey house's ceilings made half flat: each brings back the
// sloped ceilings the house had left without a roof. OK builds the house at
// once (the core refused it for the roof no one was asked for), and Building
// Envelope shows the sloped ceilings with the record's cathedral roof and
// insulation, as the house made anew has them; in English and in French.
// A house made one and a half storeys from the start has the height its
// storey model gives its half storey; the changed house keeps its own,
// which this change does not touch, and the house made anew is given it.
TEST_F(ChangedHouse, ACeilingBroughtBackTakesTheRecordsRoof) {
    struct Case {
        const char* name;
        const std::string& before;
        std::function<void(Sheet&)> act;
        std::string anew;
        int alerts;
        bool keptHeights;
    };
    const Case cases[] = {
        {"one and a half storeys", kOttawa, choose(lumiva::selectors::kFloors, kStoreyAndAHalf),
         kOttawa + "QemOpt(3) = 2\n", 1, true},
        {"half flat ceilings", kOneStorey, choose(lumiva::selectors::kCeiling, kHalfFlatCeilings),
         kOneStorey + "QemOpt(27) = 6\n", 0, false},
        {"half flat ceilings, US units", kInUsUnits + "QemOpt(3) = 1\n",
         choose(lumiva::selectors::kCeiling, kHalfFlatCeilings), kInUsUnits + "QemOpt(3) = 1\nQemOpt(27) = 6\n", 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inBothLanguages([&](const char* language) {
            SCOPED_TRACE(language);
            const std::filesystem::path house = made(std::string("CEILING-") + language, c.before);
            EXPECT_EQ(change(house, c.act), c.alerts);
            std::string anew = c.anew;
            if (c.keptHeights) anew += keptHalfStoreyHeight(house);
            const std::filesystem::path madeAnew = made(std::string("CEILING-ANEW-") + language, anew);
            EXPECT_EQ(shownFor(house, kEnvelopeTab, kSlopedCeilings), shownFor(madeAnew, kEnvelopeTab, kSlopedCeilings));
            EXPECT_EQ(hostResults(house), hostResults(madeAnew));
        });
    }
}

// The Ottawa 1945 library house, 8 x 9.5 m, and the Charlottetown 1955 one
// in feet, 26.25 x 31.17 ft, over full basements; each as one and a half
// storeys (with kneewalls at Ottawa), the floors index of Main Selectors and
// the choice quick takes.
struct StoreyAndAHalf {
    const char* name;
    std::string house;
    int floors;
    const char* anew;
};
const StoreyAndAHalf kStoreysAndAHalf[] = {
    {"OTTAWA1945",
     "Library = \"LVSTD.SLB\"\nQemOpt(36) = 55\nQemOpt(2) = 1945\nQemRel(1) = 8\nQemRel(2) = 9.5\nQemOpt(7) = 1\n"
     "QemOpt(161) = 0\n",
     2, "QemOpt(135) = 3\n"},
    {"CHARLOTTETOWN1955",
     "Library = \"LVSTD.SLB\"\nQemOpt(6) = 2\nQemOpt(36) = 106\nQemOpt(2) = 1955\nQemRel(1) = 26.25\n"
     "QemRel(2) = 31.17\nQemOpt(7) = 1\nQemOpt(161) = 0\n",
     kStoreyAndAHalf, "QemOpt(135) = 2\n"},
};

// A storey and a half made new has its library record's flat ceiling above
// its half storey, as the two-storey house changed to it keeps it: made by
// quick (with the height of its half storey as the change leaves it), the
// changed house's figures. A storey and a half with the default house's
// attic (saved so before) given Default All takes the record's too, and is
// the house quick makes anew; so is the house made on the pages (File New,
// Ottawa Airport, built in 1945, one and a half storeys with kneewalls).
TEST_F(ChangedHouse, AStoreyAndAHalfMadeNewIsTheTwoStoreyHouseChangedToIt) {
    app->values().StructureLibraryPath = folder / "Dat/LVSTD.SLB";
    app->closeAllDocuments(true);
    DialogDriver pages;
    pages.whenSheetOpens([](ui::PropertySheet& s) {
        ui::PropertyPage* selectors = dynamic_cast<Sheet&>(s).mainSelectors();
        auto* region = selectors->controlAs<QComboBox>(lumiva::selectors::kRegion);
        region->setCurrentIndex(region->findText(QStringLiteral("Ontario")));
        auto* city = selectors->controlAs<QComboBox>(lumiva::selectors::kCity);
        city->setCurrentIndex(city->findText(QStringLiteral("Ottawa Airport")));
        selectors->setControlText(lumiva::selectors::kYearBuilt, QStringLiteral("1945"));
        select(selectors, lumiva::selectors::kFloors, kStoreysAndAHalf[0].floors);
        EXPECT_TRUE(s.pressOK());
    });
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandNew));
    const std::filesystem::path onThePages = folder / "USER" / "PAGES1945.HDF";
    app->answers = {onThePages};
    EXPECT_TRUE(app->frame()->runCommand(ui::kCommandSaveAs));
    app->closeAllDocuments(true);
    EXPECT_EQ(hostResults(onThePages),
              hostResults(made("QUICK1945", "Library = \"LVSTD.SLB\"\nQemOpt(36) = 55\nQemOpt(2) = 1945\n"
                                            "QemOpt(135) = 3\nQemOpt(161) = 0\n")));
    const std::filesystem::path report = folder / "USER" / "PAGES1945.TXT";
    EXPECT_EQ(runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                       QString::fromStdString(onThePages.string()), QStringLiteral("report"),
                       QString::fromStdString(report.string())})
                  .exit,
              0);
    const std::string reported = fileContents(report);
    EXPECT_NE(reported.find("Ceiling01        Attic/gable  2401001000"), std::string::npos) << "the record's attic";
    EXPECT_NE(reported.find("Ceiling02        Cathedral    2421001000"), std::string::npos);

    for (const StoreyAndAHalf& h : kStoreysAndAHalf) {
        SCOPED_TRACE(h.name);
        const std::filesystem::path house = made(h.name, h.house + "QemOpt(135) = 4\n");
        EXPECT_EQ(change(house, choose(lumiva::selectors::kFloors, h.floors)), 1);
        const std::string anew = h.house + h.anew;
        const std::filesystem::path madeAnew = made(std::string(h.name) + "-ANEW", anew + keptHalfStoreyHeight(house));
        EXPECT_EQ(hostResults(house), hostResults(madeAnew));

        const std::filesystem::path attic =
            made(std::string(h.name) + "-ATTIC", anew + "QemOpt(16) = 1\nQemCod(1) = \"24015A1000\"\n");
        open(attic);
        boxes.script({platform::kButtonYes});
        DialogDriver driver;
        driver.whenOpens(shownTemplate(lumiva::kLibRecordAppliedTemplate),
                         [](ui::Dialog& d) { d.controlAs<QPushButton>(ui::kIdOk)->click(); });
        driver.whenSheetOpens([](ui::PropertySheet& s) {
            auto& sheet = dynamic_cast<Sheet&>(s);
            sheet.defaultAllButton()->click();
            EXPECT_TRUE(sheet.pressOK());
        });
        EXPECT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
        EXPECT_TRUE(app->frame()->runCommand(ui::kCommandSave));
        app->closeAllDocuments(true);
        EXPECT_EQ(hostResults(attic), hostResults(made(std::string(h.name) + "-NEW", anew)));
    }
}

// The same storeys and a half saved (with the record's flat ceiling above
// the half storey), made two storeys or one on Main Selectors: the ceiling
// type the half storey forced shows "All flat" before OK, and each answer
// gives the house made anew with those storeys, its attic the half
// storey's flat ceiling. A type the user picks once the storeys changed is
// kept: "All sloped" picked back, the house is the one made anew all
// sloped. Tried one and a half storeys and back, a two-storey house is
// itself again. In English and in French.
TEST_F(ChangedHouse, AHalfStoreyMadeFullAgainIsTheHouseMadeNew) {
    constexpr int kOneStorey = 0, kAllFlat = 0, kAllSloped = 10;
    struct Case {
        const char* name;
        int floors, answer, picked;  // picked: the ceiling type then picked, or -1
        const char* anew;
    };
    const Case cases[] = {
        {"TWO", kTwoStoreys, shell::kIdGeometry, -1, "QemOpt(135) = 4\n"},
        {"TWO-ALL", kTwoStoreys, ui::kIdOk, -1, "QemOpt(135) = 4\n"},
        {"ONE", kOneStorey, shell::kIdGeometry, -1, "QemOpt(135) = 1\n"},
        {"SLOPED", kTwoStoreys, shell::kIdGeometry, kAllSloped, "QemOpt(135) = 4\nQemOpt(27) = 11\n"},
    };
    const StoreyAndAHalf& ottawa = kStoreysAndAHalf[0];
    inBothLanguages([&](const char* language) {
        SCOPED_TRACE(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const std::string name = std::string("HALF-") + c.name + language;
            const std::filesystem::path house = made(name, ottawa.house + ottawa.anew);
            int shown = -1;
            EXPECT_EQ(change(
                          house,
                          [&](Sheet& s) {
                              auto* ceiling = s.mainSelectors()->controlAs<QComboBox>(lumiva::selectors::kCeiling);
                              choose(lumiva::selectors::kFloors, c.floors)(s);
                              shown = ceiling->currentIndex();
                              EXPECT_TRUE(ceiling->isEnabled());
                              if (c.picked >= 0) ceiling->setCurrentIndex(c.picked);
                          },
                          nullptr, c.answer),
                      1);
            EXPECT_EQ(shown, kAllFlat);
            EXPECT_EQ(hostResults(house), hostResults(made(name + "-ANEW", ottawa.house + c.anew)));
        }
        const std::string name = std::string("HALF-BACK") + language;
        const std::filesystem::path house = made(name, ottawa.house + "QemOpt(135) = 4\n");
        const std::array<float, 7> two = hostResults(house);
        EXPECT_EQ(change(house, choose(lumiva::selectors::kFloors, ottawa.floors)), 1);
        EXPECT_EQ(change(house, choose(lumiva::selectors::kFloors, kTwoStoreys)), 1);
        EXPECT_EQ(hostResults(house), two);
    });
}

// The Calgary two-storey library house of `year`, 9 x 10 m over a full
// basement, its ceilings all sloped.
std::string calgaryAllSloped(int year) {
    return "Library = \"LVSTD.SLB\"\nQemOpt(36) = 21\nQemOpt(2) = " + std::to_string(year) +
           "\nQemRel(1) = 9\nQemRel(2) = 10\nQemOpt(135) = 4\nQemOpt(7) = 1\nQemOpt(161) = 0\nQemOpt(27) = 11\n";
}

// An "All sloped" house of full storeys given a flat ceiling, by the
// ceiling type ("All flat", "50 % of area flat": no alert) or by a half
// storey ("Geometry"): Building Envelope shows the flat ceiling of the
// house's record, and the house is the one made anew with that choice, at
// the 1940 record (whose flat ceiling is a code entry: Calgary all flat
// cost 431.36 GJ for the default house's attic, 515.83 made anew) and at the
// 1960 one (an insulation level). A house saved with the default house's
// attic in its unused flat ceiling, as such houses were saved, made "All
// flat" takes the record's too.
TEST_F(ChangedHouse, AnAllSlopedHousesFlatCeilingBroughtIntoUseIsTheRecords) {
    constexpr int kAllFlat = 0;
    const std::vector<int> flatCeiling = {kFlatRoof, kFlatInsulation, kFlatCode};
    struct Case {
        const char* name;
        int year;
        std::function<void(Sheet&)> act;
        const char* anew;  // the line that makes the changed house anew
        int alerts;
        bool keptHeights, defaultAttic;
    };
    const std::function<void(Sheet&)> allFlat = choose(lumiva::selectors::kCeiling, kAllFlat);
    const std::function<void(Sheet&)> halfFlat = choose(lumiva::selectors::kCeiling, kHalfFlatCeilings);
    const std::function<void(Sheet&)> halfStorey = choose(lumiva::selectors::kFloors, kStoreyAndAHalf);
    const Case cases[] = {
        {"1940, all flat", 1940, allFlat, "QemOpt(27) = 1\n", 0, false, false},
        {"1940, half flat", 1940, halfFlat, "QemOpt(27) = 6\n", 0, false, false},
        {"1940, one and a half storeys", 1940, halfStorey, "QemOpt(135) = 2\n", 1, true, false},
        {"1960, all flat", 1960, allFlat, "QemOpt(27) = 1\n", 0, false, false},
        {"1960, half flat", 1960, halfFlat, "QemOpt(27) = 6\n", 0, false, false},
        {"1960, one and a half storeys", 1960, halfStorey, "QemOpt(135) = 2\n", 1, true, false},
        {"1940, saved with the default attic, all flat", 1940, allFlat, "QemOpt(27) = 1\n", 0, false, true},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "SLOPED" + std::to_string(++k);
        const std::filesystem::path house = made(name, calgaryAllSloped(c.year));
        if (c.defaultAttic) {
            open(house);
            QEM002.QemCod(1).assign("24015A1000");
            setCaseCode(kBaseCase, 1, QEM002.QemCod(1));
            ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
            app->closeAllDocuments(true);
        }
        EXPECT_EQ(change(house, c.act), c.alerts);
        std::string anew = calgaryAllSloped(c.year) + c.anew;
        if (c.keptHeights) anew += keptHalfStoreyHeight(house);
        const std::filesystem::path madeAnew = made(name + "-ANEW", anew);
        EXPECT_EQ(shownFor(house, kEnvelopeTab, flatCeiling), shownFor(madeAnew, kEnvelopeTab, flatCeiling));
        EXPECT_EQ(hostResults(house), hostResults(madeAnew));
    }
}

// The Winnipeg 1960 two-storey library house in feet, 32 x 28 ft, over an
// open crawl space (whose "Basement heated" the generator leaves unticked),
// made a full basement or a closed crawl space and answered Geometry: its
// basement or crawl space is heated, as the house made anew has it. A
// full basement the user left unheated stays so when it becomes a walkout.
TEST_F(ChangedHouse, AnOpenCrawlSpaceMadeHeatableIsHeated) {
    constexpr int kFrontWalkout = 2;
    const std::string winnipeg =
        "Library = \"LVSTD.SLB\"\nQemOpt(36) = 41\nQemOpt(2) = 1960\nQemOpt(6) = 2\nQemRel(1) = 32\nQemRel(2) = 28\n"
        "QemOpt(135) = 4\nQemOpt(161) = 0\n";
    struct Case {
        const char* name;
        int foundation;
        const char* anew;
    };
    const Case cases[] = {{"BASEMENT", kFullBasement, "QemOpt(7) = 1\n"},
                          {"CLOSED", kClosedCrawlSpace, "QemOpt(7) = 9\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path house = made(std::string("OPEN-") + c.name, winnipeg + "QemOpt(7) = 7\n");
        EXPECT_EQ(change(house, choose(lumiva::selectors::kFoundation, c.foundation)), 1);
        open(house);
        EXPECT_EQ(QEM001.QemOpt(29), 1);
        EXPECT_EQ(hostResults(house), hostResults(made(std::string("OPEN-ANEW-") + c.name, winnipeg + c.anew)));
    }
    const std::filesystem::path house = made("UNHEATED", winnipeg + "QemOpt(7) = 1\nQemOpt(29) = 2\n");
    EXPECT_EQ(change(house, choose(lumiva::selectors::kFoundation, kFrontWalkout)), 1);
    open(house);
    EXPECT_EQ(QEM001.QemOpt(7), 3);
    EXPECT_EQ(QEM001.QemOpt(29), 2);
}

// The flat ceiling of an all-flat house set to N/A on Building Envelope,
// with no change of storeys or ceiling type: OK is refused as before.
TEST_F(ChangedHouse, ACeilingLeftWithoutARoofIsStillRefused) {
    open(made("FLAT", kOttawa));
    DialogDriver driver;
    bool refused = false;
    driver.whenSheetOpens([&](ui::PropertySheet& s) {
        auto& sheet = dynamic_cast<Sheet&>(s);
        ASSERT_TRUE(sheet.setActivePage(kEnvelopeTab));
        sheet.page(kEnvelopeTab)->controlAs<QComboBox>(kFlatRoof)->setCurrentIndex(0);
        refused = !sheet.pressOK();
        sheet.pressCancel();
    });
    EXPECT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
    EXPECT_TRUE(refused);
    EXPECT_NE(lastBox().find("flat"), std::string::npos) << lastBox();
}

// The foundation moved from one page to another and answered Geometry: the
// new page's choices are the library's for that foundation, as the house
// made anew has them, and the house is calculated with what the page shows
// (a closed crawl space from the full basement cost 191.95 GJ for the
// basement's insulation read as the crawl space's walls, 142.18 made anew).
TEST_F(ChangedHouse, AFoundationMovedToAnotherPageTakesThatPagesDefaults) {
    struct Case {
        const char* name;
        std::string before;
        int foundation;
        std::string anew;
        const std::vector<int>& page;
    };
    const std::string crawl = kOttawa + "QemOpt(7) = 9\n", slab = kOttawa + "QemOpt(7) = 10\n";
    const Case cases[] = {
        {"basement to crawl space", kOttawa, kClosedCrawlSpace, crawl, kCrawlPage},
        {"crawl space to basement", crawl, kFullBasement, kOttawa, kBasementPage},
        {"basement to slab", kOttawa, kSlab, slab, kSlabPage},
        {"slab to crawl space", slab, kClosedCrawlSpace, crawl, kCrawlPage},
        {"basement to crawl space, in feet", kInFeet, kClosedCrawlSpace, kInFeet + "QemOpt(7) = 9\n", kCrawlPage},
        {"crawl space to basement, in US units", kInUsUnits + "QemOpt(7) = 9\n", kFullBasement, kInUsUnits,
         kBasementPage},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path house = made("FOUNDATION" + std::to_string(++k), c.before);
        EXPECT_EQ(change(house, choose(lumiva::selectors::kFoundation, c.foundation)), 1);
        const std::filesystem::path madeAnew = made("FOUNDATION-ANEW" + std::to_string(k), c.anew);
        EXPECT_EQ(shownFor(house, Sheet::kFoundationTab, c.page), shownFor(madeAnew, Sheet::kFoundationTab, c.page));
        EXPECT_EQ(hostResults(house), hostResults(madeAnew));
    }
}

// A house the wizard made is the builder's as its main selectors were last
// left, as quick's is: changed at once, its foundation made a crawl space or
// a slab or its one storey two, the change alert asks, and "Geometry" gives
// the change what it calls for, the new foundation page's defaults of the
// record of the house's place (a crawl space from the basement cost 269.15
// GJ for the basement's insulation read as the crawl space's, 105.32 so).
// The figures are those of the same change made once the builder was left
// with nothing changed, which asks nothing; the storeys' those of the house
// the wizard makes with two storeys. The shipped example, metric at Ottawa,
// and its imperial twin at Sudbury, in English and in French.
TEST_F(ChangedHouse, AWizardHouseAsksAtItsFirstChange) {
    const std::filesystem::path examples = std::filesystem::path(OVT_SOURCE_DIR) / "data/examples";
    struct House {
        const char* name;
        std::string answers;
    };
    const House houses[] = {{"WIZ", fileContents(examples / "wizard.txt")},
                            {"WIZSUD", fileContents(examples / "wizard-imperial.txt") + "iWizard(1) = 61\n"}};
    struct Change {
        const char* name;
        int id, index;
        const char* anew;  // the answer that makes the changed house anew, or nullptr
    };
    const Change changes[] = {{"CRAWL", lumiva::selectors::kFoundation, kClosedCrawlSpace, nullptr},
                              {"SLAB", lumiva::selectors::kFoundation, kSlab, nullptr},
                              {"TWO", lumiva::selectors::kFloors, kTwoStoreys, "iWizard(5) = 4\n"}};
    for (const House& h : houses) {
        for (const Change& c : changes) {
            const std::string name = std::string(h.name) + c.name;
            SCOPED_TRACE(name);
            const std::filesystem::path left = madeByWizard(name + "-LEFT", h.answers);
            EXPECT_EQ(change(left, [](Sheet&) {}), 0);
            EXPECT_EQ(change(left, choose(c.id, c.index)), 1);
            const std::array<float, 7> expected = hostResults(left);
            if (c.anew != nullptr) EXPECT_EQ(hostResults(madeByWizard(name + "-ANEW", h.answers + c.anew)), expected);
            inBothLanguages([&](const char* language) {
                SCOPED_TRACE(language);
                const std::filesystem::path house = madeByWizard(name + language, h.answers);
                EXPECT_EQ(change(house, choose(c.id, c.index), language), 1);
                EXPECT_EQ(hostResults(house), expected);
            });
        }
    }
}

// A front walkout of the house's plan (L1 8 m, L2 10 m) whose basement
// walls the user insulated inside, made a full basement: one page for both,
// so the entries stay the user's.
TEST_F(ChangedHouse, AFoundationMovedWithinItsPageKeepsTheUsersEntries) {
    const std::string walkout = "QemOpt(7) = 3\nQemRel(230) = 8\nQemRel(231) = 10\n";
    const std::string insulated = "QemOpt(21) = 2\nQemOpt(22) = 6\n";
    const std::filesystem::path house = made("WALKOUT", kOttawa + walkout + insulated);
    EXPECT_EQ(change(house, choose(lumiva::selectors::kFoundation, kFullBasement)), 1);
    open(house);
    EXPECT_EQ(QEM001.QemOpt(7), 1);
    EXPECT_EQ(QEM001.QemOpt(21), 2);
    EXPECT_EQ(QEM001.QemOpt(22), 6);
}

// The garage under the house's corner removed, moved beside the house
// (location 1) and made a single garage: the exposed floor the garage gave
// the house goes or follows, as the house made anew has it (removed, the
// house cost 161.18 GJ for the 37.2 m2 floor kept as if typed, 152.59 made
// anew); in English and in French. Built again unchanged, the house keeps
// its figures.
TEST_F(ChangedHouse, TheFloorOverAGarageGoesWithTheGarage) {
    struct Case {
        const char* name;
        std::function<void(ui::PropertyPage*)> act;
        std::string anew;
    };
    const Case cases[] = {
        {"removed", [](ui::PropertyPage* p) { click(p, lumiva::garage::kIncluded); }, kOttawa},
        {"moved beside", [](ui::PropertyPage* p) { click(p, lumiva::garage::kLocationRadios[0]); },
         kOttawa + "QemOpt(8) = 1\nQemOpt(33) = 2\nQemOpt(35) = 1\n"},
        {"made single", [](ui::PropertyPage* p) { select(p, lumiva::garage::kSize, kSingleGarage); },
         kOttawa + "QemOpt(8) = 1\nQemOpt(33) = 1\nQemOpt(35) = 4\n"},
    };
    inBothLanguages([&](const char* language) {
        SCOPED_TRACE(language);
        int k = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const std::string name = "GARAGE" + std::to_string(++k) + language;
            const std::filesystem::path house = made(name, kUnderTheCorner);
            EXPECT_EQ(change(house,
                             [&](Sheet& s) {
                                 ASSERT_TRUE(s.setActivePage(kGarageTab));
                                 c.act(s.page(kGarageTab));
                             }),
                      0);
            EXPECT_EQ(hostResults(house), hostResults(made(name + "-ANEW", c.anew)));
        }
    });
    const std::filesystem::path house = made("GARAGE", kUnderTheCorner);
    const std::array<float, 7> before = hostResults(house);
    EXPECT_EQ(change(house, [](Sheet&) {}), 0);
    open(house);
    EXPECT_EQ(QEM001.QemRelFlg(59), 0) << "the garage's floor, not typed";
    EXPECT_EQ(hostResults(house), before);
}

// A house saved before, its floor over the garage marked as typed at the
// garage's area (the model and the base case kept so): the garage removed,
// the floor goes with it.
TEST_F(ChangedHouse, AFloorSavedAsTypedAtItsGaragesAreaGoesWithTheGarage) {
    const std::filesystem::path house = made("GARAGE-SAVED", kUnderTheCorner);
    open(house);
    ASSERT_NEAR(QEM001.QemRel(59), 37.2f, 0.05f);
    QEM001.QemRelFlg(59) = 1;
    setCaseValueFlag(kBaseCase, 59, 1);
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
    EXPECT_EQ(change(house, [](Sheet& s) {
                  ASSERT_TRUE(s.setActivePage(kGarageTab));
                  click(s.page(kGarageTab), lumiva::garage::kIncluded);
              }),
              0);
    EXPECT_EQ(hostResults(house), hostResults(made("GARAGE-SAVED-ANEW", kOttawa)));
}

}  // namespace
}  // namespace ovt::testing::changed_house
