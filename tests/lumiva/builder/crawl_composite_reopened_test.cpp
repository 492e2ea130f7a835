// A crawl-space house whose walls carry a composite value, made in the house
// builder as a user makes it, saved and opened again: each Build House of the
// reopened house shows its Foundation page without a box from the core, at
// the values saved, in metres and in feet, in English and in French.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include <filesystem>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/main_selectors_page.h"
#include "app/lumiva/foundation/composite_rsi_dlg.h"
#include "app/lumiva/foundation/crawl_editor.h"
#include "core/records/qem001.h"
#include "lumiva/builder/builder_fixture.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using Sheet = lumiva::CQEMSHT;
namespace crawl = lumiva::crawl;

constexpr int kMetric = 0, kImperial = 1;  // the Units list of Main Selectors
constexpr int kVentilatedCrawlSpace = 7;   // the Foundation list
constexpr int kChangeAlertTemplate = 377, kGeometryAnswer = 1113;
constexpr int kConcreteInsulatedOutside = 3, kFiftyMillimetresOfEps = 3, kEnteredFloorValue = 2;
// The composite calculator's first two sections: share and value.
constexpr int kShare1 = 1673, kValue1 = 1674, kShare2 = 1675, kValue2 = 1676;

// 100 / (95 / 9.55 + 5 / 1.5), walls without films, in either unit.
constexpr float kCompositeWalls = 7.53f;
constexpr float kFloorValue = 20.0f;

class CrawlCompositeReopened : public BuilderPages {
protected:
    static void choose(ui::Dialog* d, int id, int index) {
        auto* list = d->controlAs<QComboBox>(id);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // A value as the page shows it, in either language's decimal mark.
    static float shown(ui::Dialog* d, int id) { return text(d, id).replace(QLatin1Char(','), QLatin1Char('.')).toFloat(); }

    // Ctrl+B on the sample house: Main Selectors' year, units and a
    // ventilated crawl space (the change alert: Geometry); Foundation: walls
    // of concrete insulated outside with 2 in. (51 mm) of EPS, their Details
    // two sections making a composite, the floor above an entered value;
    // OK; then Save As `name`.
    std::filesystem::path makeHouse(int units, const char* name) {
        lumiva::resetCoreSeam();
        lumiva::coreSeam().boot = bootOnce;
        app->closeAllDocuments(true);
        EXPECT_NE(app->openDocumentFile(folder / "USER/SAMPLE.HDF"), nullptr);
        DialogDriver driver;
        driver.whenOpens(shownTemplate(kChangeAlertTemplate),
                         [](ui::Dialog& d) { d.controlAs<QPushButton>(kGeometryAnswer)->click(); });
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            auto& builder = dynamic_cast<Sheet&>(s);
            lumiva::CQEMPG1* selectors = builder.mainSelectors();
            selectors->setControlText(lumiva::selectors::kYearBuilt, QStringLiteral("1985"));
            selectors->controlAs<QComboBox>(lumiva::selectors::kUnits)->setCurrentIndex(units);
            selectors->controlAs<QComboBox>(lumiva::selectors::kFoundation)->setCurrentIndex(kVentilatedCrawlSpace);
            if (!builder.setActivePage(Sheet::kFoundationTab)) {
                ADD_FAILURE() << "Main Selectors kept: " << lastBox();
                builder.pressCancel();
                return;
            }
            ui::PropertyPage* page = builder.page(Sheet::kFoundationTab);
            choose(page, crawl::kWallType, kConcreteInsulatedOutside);
            choose(page, crawl::kWallInsulation, kFiftyMillimetresOfEps);
            driver.whenOpens(shownTemplate(lumiva::kCompositeRsiTemplate), [](ui::Dialog& d) {
                d.setControlText(kShare1, QStringLiteral("95"));
                d.setControlText(kValue1, QStringLiteral("9.55"));
                d.setControlText(kShare2, QStringLiteral("5"));
                d.setControlText(kValue2, QStringLiteral("1.5"));
                d.controlAs<QPushButton>(ui::kIdOk)->click();
            });
            click(page, crawl::kWallDetails);
            choose(page, crawl::kFloorInsulation, kEnteredFloorValue);
            type(page, crawl::kFloorValue, QStringLiteral("20"));
            EXPECT_TRUE(builder.pressOK()) << lastBox();
        });
        EXPECT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
        EXPECT_EQ(QEM001.QemOpt(6), units + 1);
        EXPECT_EQ(QEM001.QemOpt(7), 8) << "a ventilated crawl space";
        EXPECT_NE(QEM001.QemRelFlg(107), 0) << "the walls' composite";
        EXPECT_NEAR(QEM001.QemRel(107), kCompositeWalls, 0.005f);
        EXPECT_FLOAT_EQ(QEM001.QemRel(88), kFloorValue);
        const std::filesystem::path saved = folder / "USER" / name;
        app->answers = {saved};
        EXPECT_TRUE(app->frame()->runCommand(ui::kCommandSaveAs));
        return saved;
    }

    // File Open of `house` (its builder left with Cancel), then Ctrl+B and
    // the Foundation tab: the page's picture, its boxes and its values.
    struct Reopened {
        std::size_t boxes = 0;
        float walls = 0.0f, floor = 0.0f;
        bool wallsComposite = false;
    };
    Reopened reopen(const std::filesystem::path& house, const QString& picture) {
        app->closeAllDocuments(true);
        DialogDriver driver;
        driver.whenSheetOpens([](ui::PropertySheet& s) { s.pressCancel(); });
        app->answers = {house};
        EXPECT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
        boxes.clear();
        Reopened r;
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            auto& builder = dynamic_cast<Sheet&>(s);
            EXPECT_TRUE(builder.setActivePage(Sheet::kFoundationTab)) << lastBox();
            ui::PropertyPage* page = builder.page(Sheet::kFoundationTab);
            saveScreenshot(page, picture);
            r.walls = shown(page, crawl::kWallValue);
            r.floor = shown(page, crawl::kFloorValue);
            r.wallsComposite = !enabled(page, crawl::kWallType) && !enabled(page, crawl::kWallValue);
            builder.pressCancel();
        });
        EXPECT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
        r.boxes = boxes.shown().size();
        return r;
    }
};

TEST_F(CrawlCompositeReopened, ShowsItsFoundationPageWithoutABoxAtTheValuesSaved) {
    for (const int units : {kMetric, kImperial}) {
        const char* unitName = units == kMetric ? "metric" : "imperial";
        SCOPED_TRACE(unitName);
        const std::filesystem::path saved = makeHouse(units, units == kMetric ? "CRAWL-M.HDF" : "CRAWL-I.HDF");
        inBothLanguages([&](const char* language) {
            SCOPED_TRACE(language);
            const Reopened r =
                reopen(saved, QStringLiteral("lumiva-415-composite-%1-%2").arg(QLatin1String(unitName), QLatin1String(language)));
            EXPECT_EQ(r.boxes, 0u) << lastBox();
            EXPECT_NEAR(r.walls, kCompositeWalls, 0.005f);
            EXPECT_FLOAT_EQ(r.floor, kFloorValue);
            EXPECT_TRUE(r.wallsComposite) << "the walls show the composite marker";
        });
    }
}

}  // namespace
}  // namespace ovt::testing
