// The house builder end to end: its pages in a sheet of their own, then
// the builder's sheet through the menus (Open, Build House, New), in
// English and in French, down to the saved house and its results.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "app/fuel_cost_library/region_rates.h"
#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/envelope_check_page.h"
#include "app/lumiva/builder/geometry_details_dlg.h"
#include "app/lumiva/builder/main_selectors_page.h"
#include "app/lumiva/builder/outside_dimensions_dlg.h"
#include "app/lumiva/foundation/crawl_page.h"
#include "app/lumiva/builder/garage_page.h"
#include "app/lumiva/builder/project_id_page.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/mechanicals/mechanicals_page.h"
#include "app/lumiva/result_dialogs.h"
#include "app/lumiva/text_report.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/envelope/window_details_dlg.h"
#include "app/lumiva/fuel_library/sel_fuel_cost_dlg.h"
#include "app/shell/language_switch.h"
#include "core/records/justifydlg.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "lumiva/host_costs.h"
#include "lumiva/kept_records.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/builder/new_house_place.h"
#include "platform/paths.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using BuilderEndToEnd = BuilderPages;

// The Build House command runs the three pages in a recording sheet as the
// user would fill them, then accepts it.
TEST_F(BuilderEndToEnd, ThreePagesChangedCalculatedSavedAndOpenedAgain) {
    lumiva::COVTWINDoc* house = lumiva::houseDocuments().front();
    QEM001.QemOpt(63) = 1;  // the library defaults were applied
    lumiva::coreSeam().builderSheet = [this](const QString&, lumiva::COVTWINDoc*) {
        sheet = std::make_unique<RecordingSheet>();
        auto* mechanicals = static_cast<lumiva::CQEMPG4*>(sheet->addPage(std::make_unique<lumiva::CQEMPG4>()));
        auto* project = static_cast<lumiva::CQFileID*>(sheet->addPage(std::make_unique<lumiva::CQFileID>()));
        auto* garage = static_cast<lumiva::CPGGragA*>(sheet->addPage(std::make_unique<lumiva::CPGGragA>()));
        sheet->start();
        select(mechanicals, lumiva::mech::kHeatingFuel, 2);  // oil
        EXPECT_TRUE(sheet->setActivePage(1));
        type(project, lumiva::project::kFirstName, "Marie");
        type(project, lumiva::project::kLastName, "Tremblay");
        select(project, lumiva::project::kProvince, 5);
        type(project, lumiva::project::kPostalCode, "h2x1y4");
        leaveControl(project, lumiva::project::kPostalCode);
        select(project, lumiva::project::kVermiculite, 1);
        EXPECT_TRUE(sheet->setActivePage(2));
        if (!checked(garage, lumiva::garage::kIncluded)) click(garage, lumiva::garage::kIncluded);
        select(garage, lumiva::garage::kSize, 1);  // two-car
        click(garage, lumiva::garage::kFirstLocationPicture + 3);
        const bool accepted = sheet->pressOK();
        EXPECT_TRUE(accepted);
        sheet.reset();
        return accepted ? ui::kIdOk : ui::kIdCancel;
    };
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouse));
    EXPECT_EQ(RAWDAT.GenDes(165), 1) << "the vermiculite answer reaches the house";
    DialogDriver driver;
    driver.whenOpens(lumiva::kResultTemplate, [](ui::Dialog& d) { d.controlAs<QPushButton>(ui::kIdOk)->click(); });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kCalculations));
    ASSERT_TRUE(app->frame()->runCommand(57603));
    EXPECT_FALSE(house->isModified());
    finish();

    ASSERT_TRUE(start());
    ASSERT_NE(app->openDocumentFile(folder / "USER/SAMPLE.HDF"), nullptr);
    EXPECT_EQ(QEM001.QemOpt(10), 3);
    EXPECT_EQ(QEM001.QemOpt(158), 2);
    EXPECT_EQ(QEM001.QemOpt(11), 5);
    EXPECT_FLOAT_EQ(QEM001.QemRel(11), 83.0f);
    EXPECT_EQ(lumiva::fieldText(RAWCHR.HseId0(1).view()), "Tremblay, Marie");
    EXPECT_EQ(lumiva::fieldText(RAWCHR.CLTPC.view()), "H2X 1Y4");
    EXPECT_EQ(QEM001.QemOpt(149), 6);
    EXPECT_EQ(QEM001.QemOpt(161), 1);
    EXPECT_EQ(QEM001.QemOpt(8), 1);
    EXPECT_EQ(QEM001.QemOpt(33), 2);
    EXPECT_EQ(QEM001.QemOpt(35), 4);
    EXPECT_NEAR(QEM001.QemRel(15), QEM001.QemRel(13), 1e-4f) << "location 4: the whole width attached";
    EXPECT_NEAR(QEM001.QemRel(16), QEM001.QemRel(14), 1e-4f);
}

// Adds a row of two 800 x 900 windows of the first location and frame type
// on the front facade of Window Details, and accepts it.
void addWindowRow(ui::Dialog& d) {
    auto* list = d.controlAs<QTreeWidget>(1698);
    int empty = 0;
    while (empty < 9 && !list->topLevelItem(empty)->text(0).isEmpty()) ++empty;
    list->setCurrentItem(list->topLevelItem(empty));
    d.controlAs<QComboBox>(1689)->setCurrentIndex(0);
    d.setControlText(1690, "2");
    d.setControlText(1691, "800");
    d.setControlText(1692, "900");
    d.controlAs<QComboBox>(1693)->setCurrentIndex(1);
    d.controlAs<QPushButton>(ui::kIdOk)->click();
}

// The front facade's row of 800 x 900 windows, or -1.
int addedWindowRow() {
    for (int row = 1; row <= 10; ++row)
        if (QEM001.WinOpt(1, 2, row) == 2 && QEM001.WinRel(1, 1, row) == 800.0f && QEM001.WinRel(1, 2, row) == 900.0f)
            return row;
    return -1;
}

// Through the menus with the builder's own sheet: Ctrl+O ends in the
// sheet; year and a crawl space on Main Selectors (the fourth tab follows),
// oil heating on Mechanicals, a window row in Window Details from Envelope
// Check, OK; the house is generated, Alt+C calculates it, Ctrl+S saves it;
// opened again (the sheet cancelled), the changes are there and the
// results are those the plain host works out for the saved file.
void openChangeCalculateSaveAndOpenAgain(TestLumiva& app, const std::filesystem::path& house) {
    lumiva::resetCoreSeam();
    lumiva::coreSeam().boot = bootOnce;
    app.closeAllDocuments(true);
    app.answers = {house};
    bool sawCrawlPage = false;
    DialogDriver driver;
    // The change check asks how to treat the changed selections: Geometry.
    driver.whenOpens(shownTemplate(377), [](ui::Dialog& d) { d.controlAs<QPushButton>(1113)->click(); });
    driver.whenSheetOpens([&](ui::PropertySheet& s) {
        auto& builder = dynamic_cast<lumiva::CQEMSHT&>(s);
        EXPECT_EQ(builder.activeIndex(), lumiva::CQEMSHT::kMainSelectorsTab);
        auto* selectors = builder.mainSelectors();
        selectors->setControlText(lumiva::selectors::kYearBuilt, "1978");
        selectors->controlAs<QComboBox>(lumiva::selectors::kFoundation)->setCurrentIndex(8);  // closed crawl space
        ASSERT_TRUE(builder.setActivePage(lumiva::CQEMSHT::kFoundationTab));
        sawCrawlPage = dynamic_cast<lumiva::CFdtnCraw*>(builder.page(lumiva::CQEMSHT::kFoundationTab)) != nullptr;
        ASSERT_TRUE(builder.setActivePage(4));
        builder.page(4)->controlAs<QComboBox>(lumiva::mech::kHeatingFuel)->setCurrentIndex(2);  // oil
        ASSERT_TRUE(builder.setActivePage(lumiva::CQEMSHT::kEnvelopeCheckTab));
        driver.whenOpens(shownTemplate(lumiva::kWindowDetailsTemplate), addWindowRow);
        builder.page(lumiva::CQEMSHT::kEnvelopeCheckTab)
            ->controlAs<QPushButton>(lumiva::envelope_check::kWindowDetails)
            ->click();
        EXPECT_TRUE(builder.pressOK());
    });
    ASSERT_TRUE(app.frame()->runCommand(ui::kCommandOpen));
    EXPECT_EQ(driver.sheetsOpened(), 1);
    EXPECT_TRUE(sawCrawlPage);
    const int row = addedWindowRow();
    ASSERT_GT(row, 0);
    std::array<QString, 6> costs;
    driver.whenOpens(shownTemplate(lumiva::kResultTemplate), [&costs](ui::Dialog& d) {
        for (std::size_t k = 0; k < costs.size(); ++k) costs[k] = d.controlText(kResultCostIds[k]);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    ASSERT_TRUE(app.frame()->runCommand(lumiva::kCalculationsKey));
    ASSERT_TRUE(app.frame()->runCommand(ui::kCommandSave));
    EXPECT_FALSE(lumiva::houseDocuments().front()->isModified());
    app.closeAllDocuments(true);

    ASSERT_NE(app.openDocumentFile(house), nullptr);
    EXPECT_EQ(QEM001.QemOpt(7), 9);
    EXPECT_EQ(QEM001.QemOpt(2), 1978);
    EXPECT_EQ(QEM001.QemOpt(10), 3);
    EXPECT_EQ(addedWindowRow(), row);
    const std::array<float, 6> host = hostCosts(house);
    EXPECT_GT(host[5], 0.0f);
    for (std::size_t k = 0; k < costs.size(); ++k) EXPECT_NEAR(costs[k].toFloat(), host[k], 0.006f) << "cost " << k;
}

TEST_F(BuilderEndToEnd, TheBuilderSheetOfOpenChangesTheHouse) {
    openChangeCalculateSaveAndOpenAgain(*app, folder / "USER/SAMPLE.HDF");
}

TEST_F(BuilderEndToEnd, TheBuilderSheetOfOpenChangesTheHouseInFrench) {
    app->frame()->SwitchToFrench();
    openChangeCalculateSaveAndOpenAgain(*app, folder / "USER/SAMPLE.HDF");
}

// The crawl-space wall's code and RSI in the house report of `house` the
// plain host writes into `report`.
std::pair<std::string, float> reportedCrawlWall(const std::filesystem::path& house,
                                                const std::filesystem::path& report) {
    const HostRun run = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                                 QString::fromStdString(house.string()), QStringLiteral("calc"), QStringLiteral("report"),
                                 QString::fromStdString(report.string())});
    EXPECT_EQ(run.exit, 0) << run.out << run.err;
    std::ifstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string head, code;
        float rsi = -1;
        if (words >> head >> code >> rsi && head == "Wall:") return {code, rsi};
    }
    return {};
}

// A closed crawl space in place of the basement: the crawl-space page shows
// the code and value of the wall insulation it names, as picking that item
// again shows them, and the generated house takes that code and RSI.
TEST_F(BuilderEndToEnd, ACrawlSpaceInPlaceOfTheBasementShowsTheWallInsulationTheHouseTakes) {
    lumiva::resetCoreSeam();
    lumiva::coreSeam().boot = bootOnce;
    ASSERT_LT(QEM001.QemOpt(7), 7) << "the sample house has a basement";
    std::string shownCode;
    float shownValue = 0, pickedValue = -1;
    DialogDriver driver;
    // The change check asks how to treat the changed selections: Geometry.
    driver.whenOpens(shownTemplate(377), [](ui::Dialog& d) { d.controlAs<QPushButton>(1113)->click(); });
    driver.whenSheetOpens([&](ui::PropertySheet& s) {
        auto& builder = dynamic_cast<lumiva::CQEMSHT&>(s);
        auto* selectors = builder.mainSelectors();
        selectors->setControlText(lumiva::selectors::kYearBuilt, "1978");
        selectors->controlAs<QComboBox>(lumiva::selectors::kFoundation)->setCurrentIndex(8);  // closed crawl space
        ui::PropertyPage* crawl = builder.setActivePage(lumiva::CQEMSHT::kFoundationTab)
                                      ? builder.page(lumiva::CQEMSHT::kFoundationTab)
                                      : nullptr;
        if (dynamic_cast<lumiva::CFdtnCraw*>(crawl) == nullptr) {
            ADD_FAILURE() << "no crawl-space page";
            builder.pressCancel();
            return;
        }
        EXPECT_GE(selected(crawl, lumiva::crawl::kWallType), 2) << "a listed wall type";
        shownCode = text(crawl, lumiva::crawl::kWallCode).toStdString();
        shownValue = text(crawl, lumiva::crawl::kWallValue).toFloat();
        auto* insulation = crawl->controlAs<QComboBox>(lumiva::crawl::kWallInsulation);
        emit insulation->activated(insulation->currentIndex());  // the same item, picked again
        pickedValue = text(crawl, lumiva::crawl::kWallValue).toFloat();
        EXPECT_EQ(text(crawl, lumiva::crawl::kWallCode).toStdString(), shownCode);
        EXPECT_TRUE(builder.pressOK());
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
    EXPECT_EQ(driver.sheetsOpened(), 1);
    EXPECT_EQ(QEM001.QemOpt(7), 9);
    EXPECT_NE(shownCode, "0000000000");
    EXPECT_GT(shownValue, 0.1f);
    EXPECT_NEAR(shownValue, pickedValue, 0.005f);
    EXPECT_EQ(std::string(QEM002.QemCod(4).view()), shownCode) << "the generated house's crawl-space walls";
    const std::filesystem::path saved = folder / "USER/CRAWL.HDF";
    app->answers = {saved};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSaveAs));
    const auto [code, rsi] = reportedCrawlWall(saved, folder / "USER/CRAWL.RPT");
    EXPECT_EQ(code, shownCode);
    EXPECT_NEAR(rsi, shownValue, 0.0051f) << "the page shows two decimals, the report three";
}

// The floor above the crawl space the plain host reads in `house`: the RSI
// of the check's floor above the crawl space (type 7), and the code and RSI
// of the report's "Floor above" line.
struct FloorAbove {
    std::string code;
    float rsi = -1;
};
float checkedFloorAbove(const std::filesystem::path& house) {
    const HostRun run = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                                 QString::fromStdString(house.string()), QStringLiteral("check")});
    EXPECT_EQ(run.exit, 0) << run.out << run.err;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        int type = 0, count = 0;
        float gross = 0, net = 0, rsi = -1;
        if (words >> type >> count >> gross >> net >> rsi && type == 7) return rsi;
    }
    ADD_FAILURE() << "no floor above a crawl space in\n" << run.out;
    return -1;
}
FloorAbove reportedFloorAbove(const std::filesystem::path& house, const std::filesystem::path& report) {
    const HostRun run = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                                 QString::fromStdString(house.string()), QStringLiteral("calc"), QStringLiteral("report"),
                                 QString::fromStdString(report.string())});
    EXPECT_EQ(run.exit, 0) << run.out << run.err;
    std::ifstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string floorWord, aboveWord;
        FloorAbove floor;
        if (words >> floorWord >> aboveWord >> floor.code >> floor.rsi && floorWord == "Floor" && aboveWord == "above:") {
            return floor;
        }
    }
    ADD_FAILURE() << "no floor above in the report";
    return {};
}

// File New over a closed and over a vented crawl space (Halifax, 1975):
// the house is calculated with the floor above the crawl space that the
// crawl-space page shows, as the plain host's check and report read it in
// the saved house, and the Foundation tab shown and left with OK moves no
// figure.
TEST_F(BuilderEndToEnd, ANewCrawlSpaceHouseIsCalculatedWithTheFloorItsPageShows) {
    constexpr int kNovaScotia = 8;
    for (const int foundation : {8, 7}) {  // closed, vented crawl space
        SCOPED_TRACE(foundation == 8 ? "closed" : "vented");
        lumiva::resetCoreSeam();
        lumiva::coreSeam().boot = bootOnce;
        app->closeAllDocuments(true);
        // A general edition, the plain host's, whatever earlier tests left in
        // the core: a rating edition makes the new house a rating the host refuses.
        DEVICE.IODFLT(17) = 1;
        DialogDriver driver;
        // The annual energy and the total cost that Alt+C shows.
        const auto calculatedTotals = [&] {
            std::pair<QString, QString> totals;
            driver.whenOpens(shownTemplate(lumiva::kResultTemplate), [&totals](ui::Dialog& d) {
                totals = {d.controlText(1588), d.controlText(kResultCostIds[5])};
                d.controlAs<QPushButton>(ui::kIdOk)->click();
            });
            EXPECT_TRUE(app->frame()->runCommand(lumiva::kCalculationsKey));
            return totals;
        };
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            auto* selectors = dynamic_cast<lumiva::CQEMSHT&>(s).mainSelectors();
            selectors->controlAs<QComboBox>(lumiva::selectors::kRegion)->setCurrentIndex(kNovaScotia - 1);
            auto* city = selectors->controlAs<QComboBox>(lumiva::selectors::kCity);
            city->setCurrentIndex(city->findText(QStringLiteral("Halifax Airport")));
            selectors->setControlText(lumiva::selectors::kYearBuilt, QStringLiteral("1975"));
            selectors->controlAs<QComboBox>(lumiva::selectors::kFoundation)->setCurrentIndex(foundation);
            EXPECT_TRUE(s.pressOK());
        });
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandNew));
        ASSERT_EQ(lumiva::houseDocuments().size(), 1u);
        ASSERT_EQ(QEM001.QemOpt(7), foundation + 1);
        const auto built = calculatedTotals();
        const std::string builtFloor(QEM002.QemCod(8).view());

        FloorAbove shown;
        driver.whenSheetOpens([&shown](ui::PropertySheet& s) {
            auto& builder = dynamic_cast<lumiva::CQEMSHT&>(s);
            ui::PropertyPage* crawl = builder.setActivePage(lumiva::CQEMSHT::kFoundationTab)
                                          ? builder.page(lumiva::CQEMSHT::kFoundationTab)
                                          : nullptr;
            if (dynamic_cast<lumiva::CFdtnCraw*>(crawl) == nullptr) {
                ADD_FAILURE() << "no crawl-space page";
                builder.pressCancel();
                return;
            }
            shown = {text(crawl, lumiva::crawl::kFloorCode).toStdString(), text(crawl, lumiva::crawl::kFloorValue).toFloat()};
            EXPECT_TRUE(builder.pressOK());
        });
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
        EXPECT_EQ(calculatedTotals(), built) << "the page shown and left with OK";
        EXPECT_EQ(builtFloor, shown.code) << "the floor the new house was built with";
        EXPECT_NE(shown.code, "3600000000") << "a slab is no floor above a crawl space";
        EXPECT_GT(shown.rsi, 0.1f);

        const std::filesystem::path saved = folder / "USER/HALIFAX-CRAWL.HDF";
        app->answers = {saved};
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSaveAs));
        EXPECT_NEAR(checkedFloorAbove(saved), shown.rsi, 0.0051f) << "the page shows two decimals";
        const FloorAbove reported = reportedFloorAbove(saved, folder / "USER/HALIFAX-CRAWL.RPT");
        EXPECT_EQ(reported.code, shown.code);
        EXPECT_NEAR(reported.rsi, shown.rsi, 0.0051f) << "the page shows two decimals, the report three";
    }
}

// The records the sheet's pages write, byte for byte.
struct BuilderRecords {
    Qem001Record qem001 = QEM001;
    Qem002Record qem002 = QEM002;
    Qem005Record qem005 = QEM005;
    RawchrRecord rawchr = RAWCHR;
    JustifydlgRecord justify = JUSTIFYDLG;
};
template <typename Record>
bool sameBytes(const Record& a, const Record& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Ctrl+B, a change on every page (and through the detail dialogs of
// Envelope Check), Cancel: the house is as it was.
TEST_F(BuilderEndToEnd, CancelledBuildHouseLeavesTheHouseAsItWas) {
    lumiva::resetCoreSeam();
    lumiva::coreSeam().boot = bootOnce;
    QEM001.QemOpt(63) = 1;  // the library defaults were applied
    const auto before = std::make_unique<BuilderRecords>();
    std::vector<int> changed;
    DialogDriver driver;
    driver.whenSheetOpens([&](ui::PropertySheet& s) {
        auto& builder = dynamic_cast<lumiva::CQEMSHT&>(s);
        // Whether the page just left changed the records since the one before.
        auto last = std::make_unique<BuilderRecords>();
        const auto pageChanged = [&last, &changed](int page) {
            auto now = std::make_unique<BuilderRecords>();
            if (!sameBytes(now->qem001, last->qem001) || !sameBytes(now->qem002, last->qem002) ||
                !sameBytes(now->qem005, last->qem005) || !sameBytes(now->rawchr, last->rawchr))
                changed.push_back(page);
            last = std::move(now);
        };
        // A page that refuses to be left ends the run.
        const auto go = [&builder, this](int page) {
            if (builder.setActivePage(page)) return true;
            ADD_FAILURE() << "page " << builder.activeIndex() << " kept";
            for (const auto& b : boxes.shown()) ADD_FAILURE() << b.text;
            builder.pressCancel();
            return false;
        };
        builder.mainSelectors()->setControlText(lumiva::selectors::kYearBuilt, "1961");
        if (!go(0)) return;
        pageChanged(1);
        builder.page(0)->setControlText(lumiva::project::kFirstName, "Marie");
        for (int page = 2; page <= 5; ++page) {
            if (!go(page)) return;
            pageChanged(page == 2 ? 0 : page - 1);
            if (page == 4) {
                builder.page(4)->controlAs<QComboBox>(lumiva::mech::kHeatingFuel)->setCurrentIndex(2);
            } else if (page == 5) {
                builder.page(5)->controlAs<QAbstractButton>(lumiva::garage::kIncluded)->click();
            } else {
                // The first combo box the page offers takes its next choice.
                for (QComboBox* box : builder.page(page)->findChildren<QComboBox*>()) {
                    if (!box->isEnabled() || box->count() < 2) continue;
                    box->setCurrentIndex((box->currentIndex() + 1) % box->count());
                    break;
                }
            }
        }
        if (!go(lumiva::CQEMSHT::kEnvelopeCheckTab)) return;
        pageChanged(5);
        ui::PropertyPage* check = builder.page(lumiva::CQEMSHT::kEnvelopeCheckTab);
        driver.whenOpens(lumiva::kGeometryDetailsTemplate, [](ui::Dialog& d) {
            d.setControlText(lumiva::geometry::kExposedFloor, "12");
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        check->controlAs<QPushButton>(lumiva::envelope_check::kGeometryDetails)->click();
        driver.whenOpens(lumiva::kWindowDetailsTemplate, addWindowRow);
        check->controlAs<QPushButton>(lumiva::envelope_check::kWindowDetails)->click();
        pageChanged(6);
        builder.pressCancel();
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
    EXPECT_EQ(driver.sheetsOpened(), 1);
    EXPECT_EQ(changed, (std::vector<int>{1, 0, 2, 3, 4, 5, 6})) << "every page changed the house";
    const auto after = std::make_unique<BuilderRecords>();
    EXPECT_TRUE(sameBytes(before->qem001, after->qem001));
    EXPECT_TRUE(sameBytes(before->qem002, after->qem002));
    EXPECT_TRUE(sameBytes(before->qem005, after->qem005));
    EXPECT_TRUE(sameBytes(before->rawchr, after->rawchr));
    EXPECT_TRUE(sameBytes(before->justify, after->justify));
}

// Ctrl+B, entries on two pages, a half storey the builder cannot build
// (its flat ceiling above its ridge, however the model came to hold it),
// OK: the core says why and the sheet stays open with every entry; the
// user lowers the flat ceiling in Geometry Details, OK: the house is
// generated with the session's entries.
TEST_F(BuilderEndToEnd, TheBuilderStaysOpenWithItsEntriesWhileItCannotBuildTheHouse) {
    lumiva::resetCoreSeam();
    lumiva::coreSeam().boot = bootOnce;
    QEM001.QemOpt(63) = 1;  // the library defaults were applied
    bool keptOpen = false;
    std::string told;
    DialogDriver driver;
    driver.whenSheetOpens([&](ui::PropertySheet& s) {
        auto& builder = dynamic_cast<lumiva::CQEMSHT&>(s);
        builder.mainSelectors()->setControlText(lumiva::selectors::kYearBuilt, "1961");
        ASSERT_TRUE(builder.setActivePage(0));
        builder.page(0)->setControlText(lumiva::project::kFirstName, "Marie");
        ASSERT_TRUE(builder.setActivePage(lumiva::CQEMSHT::kEnvelopeCheckTab));
        makeHalfStoreyHouse(6.0f);
        boxes.clear();
        keptOpen = !builder.pressOK() && builder.isVisible();
        told = lastBox();
        driver.whenOpens(lumiva::kGeometryDetailsTemplate, [](ui::Dialog& d) {
            d.setControlText(1719, "2.2");
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        builder.page(lumiva::CQEMSHT::kEnvelopeCheckTab)
            ->controlAs<QPushButton>(lumiva::envelope_check::kGeometryDetails)
            ->click();
        EXPECT_TRUE(builder.pressOK()) << lastBox();
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
    EXPECT_EQ(driver.sheetsOpened(), 1);
    EXPECT_TRUE(keptOpen);
    EXPECT_NE(told.find("must be above its flat ceiling height"), std::string::npos) << told;
    EXPECT_EQ(QEM001.QemOpt(2), 1961);
    EXPECT_FLOAT_EQ(QEM001.QemRel(63), 2.2f);
    EXPECT_NE(lumiva::fieldText(RAWCHR.HseId0(1).view()).find("Marie"), std::string::npos);
    EXPECT_GT(QEM001.QemRel(45), 0.0f) << "the generated house's areas";
}

// File New, 1985, two and a half storeys with a kneewall; Geometry
// Details takes a flat ceiling just below the ridge; Dimensions makes the
// house narrower, which lowers the ridge below that ceiling; leaving Main
// Selectors, the change alert's Geometry: the core names the flat ceiling
// height and the house keeps its areas (no zeros for Geometry Details to
// refuse), so Geometry Details' OK takes a lower flat ceiling and the
// builder's OK generates the house. In metres and in feet.
TEST_F(BuilderEndToEnd, TheChangeAlertsGeometryKeepsAHouseWhoseHalfStoreyNoLongerFits) {
    struct Case {
        const char* units;
        int unitsIndex;
        const char *narrower, *nearRidge, *lower;
        float lowered;
        const char* named;
    };
    const Case cases[] = {
        {"metric", 0, "8", "5.7", "3", 3.0f, "5.70)."},
        {"imperial", 1, "26.25", "18.7", "9.8", 9.8f, "18.70)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        lumiva::resetCoreSeam();
        lumiva::coreSeam().boot = bootOnce;
        app->closeAllDocuments(true);
        bool nearRidgeTaken = false, lowerTaken = false;
        std::string told;
        std::array<QString, 3> areasShown;  // basement floor, main floor, flat ceiling
        DialogDriver driver;
        driver.whenOpens(shownTemplate(377), [](ui::Dialog& d) { d.controlAs<QPushButton>(1113)->click(); });
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            auto& builder = dynamic_cast<lumiva::CQEMSHT&>(s);
            auto* selectors = builder.mainSelectors();
            selectors->controlAs<QComboBox>(lumiva::selectors::kUnits)->setCurrentIndex(c.unitsIndex);
            selectors->controlAs<QComboBox>(lumiva::selectors::kFloors)->setCurrentIndex(5);
            selectors->setControlText(lumiva::selectors::kYearBuilt, "1985");
            ASSERT_TRUE(builder.setActivePage(lumiva::CQEMSHT::kEnvelopeCheckTab));
            auto* check = builder.page(lumiva::CQEMSHT::kEnvelopeCheckTab);
            const auto geometryDetails = [&](const char* flatCeiling, bool& taken) {
                driver.whenOpens(shownTemplate(lumiva::kGeometryDetailsTemplate), [&](ui::Dialog& d) {
                    areasShown = {d.controlText(1304), d.controlText(1307), d.controlText(1316)};
                    d.setControlText(1719, flatCeiling);
                    d.controlAs<QPushButton>(ui::kIdOk)->click();
                    taken = !d.isVisible();
                    if (!taken) d.controlAs<QPushButton>(ui::kIdCancel)->click();
                });
                check->controlAs<QPushButton>(lumiva::envelope_check::kGeometryDetails)->click();
            };
            geometryDetails(c.nearRidge, nearRidgeTaken);
            ASSERT_TRUE(builder.setActivePage(lumiva::CQEMSHT::kMainSelectorsTab));
            driver.whenOpens(shownTemplate(lumiva::kOutsideDimensionsTemplate), [&](ui::Dialog& d) {
                d.setControlText(lumiva::dimensions::kWidth, c.narrower);
                d.controlAs<QPushButton>(ui::kIdOk)->click();
            });
            click(selectors, lumiva::selectors::kDimensions);
            boxes.clear();
            EXPECT_TRUE(builder.setActivePage(lumiva::CQEMSHT::kEnvelopeCheckTab));
            told = lastBox();
            geometryDetails(c.lower, lowerTaken);
            EXPECT_TRUE(builder.pressOK()) << lastBox();
        });
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandNew));
        EXPECT_TRUE(nearRidgeTaken) << "a flat ceiling below the ridge";
        EXPECT_NE(told.find("must be above its flat ceiling height"), std::string::npos) << told;
        EXPECT_NE(told.find(c.named), std::string::npos) << told;
        for (const QString& area : areasShown) EXPECT_GT(area.toFloat(), 0.0f) << "after Geometry: " << area.toStdString();
        EXPECT_TRUE(lowerTaken) << lastBox();
        EXPECT_FLOAT_EQ(QEM001.QemRel(63), c.lowered);
        EXPECT_GT(QEM001.QemRel(45), 0.0f) << "the generated house's areas";
    }
}

// A copy of the sample house, which never had its default library's record
// applied: Ctrl+O ends in the builder, the year 1990 alone and OK apply the
// record of its place and that year to the whole house, as for a new house,
// and Alt+C gives the total the README quotes, which the plain host gives
// for the saved copy.
TEST_F(BuilderEndToEnd, TheSamplesFirstOkAppliesItsLibraryRecord) {
    lumiva::resetCoreSeam();
    lumiva::coreSeam().boot = bootOnce;
    app->closeAllDocuments(true);
    const std::filesystem::path copy = folder / "USER/SAMPLE1990.HDF";
    std::filesystem::copy_file(folder / "USER/SAMPLE.HDF", copy, std::filesystem::copy_options::overwrite_existing);
    app->answers = {copy};
    DialogDriver driver;
    int32_t appliedBefore = -1;
    driver.whenSheetOpens([&](ui::PropertySheet& s) {
        appliedBefore = QEM001.QemOpt(63);
        dynamic_cast<lumiva::CQEMSHT&>(s).mainSelectors()->setControlText(lumiva::selectors::kYearBuilt, "1990");
        EXPECT_TRUE(s.pressOK()) << lastBox();
    });
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    EXPECT_EQ(driver.sheetsOpened(), 1);
    EXPECT_LT(appliedBefore, 1) << "the sample never had its record applied";
    EXPECT_EQ(QEM001.QemOpt(63), 1);
    QString total;
    driver.whenOpens(shownTemplate(lumiva::kResultTemplate), [&total](ui::Dialog& d) {
        total = d.controlText(kResultCostIds[5]).trimmed();
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kCalculationsKey));
    EXPECT_EQ(total, QStringLiteral("3633.55"));
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
    EXPECT_NEAR(hostCosts(copy)[5], 3633.55f, 0.006f);
}

// File New: region, city and year on Main Selectors, OK; the new house
// takes the default library's record of its place and era (applying that
// record again changes none of its codes, while another era's would) and
// calculates.
TEST_F(BuilderEndToEnd, ANewHouseTakesTheLibraryRecordOfItsPlaceAndEra) {
    lumiva::resetCoreSeam();
    lumiva::coreSeam().boot = bootOnce;
    app->closeAllDocuments(true);
    DialogDriver driver;
    driver.whenSheetOpens([](ui::PropertySheet& s) { acceptPlaceAndYear(s, 2, 1, QStringLiteral("1950")); });
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandNew));
    ASSERT_EQ(lumiva::houseDocuments().size(), 1u);
    EXPECT_EQ(QEM001.QemOpt(2), 1950);
    EXPECT_EQ(QEM001.QemOpt(63), 1) << "the library defaults were applied";
    float energy = 0;
    driver.whenOpens(lumiva::kResultTemplate, [&energy](ui::Dialog& d) {
        energy = d.controlText(1588).toFloat();  // the annual energy
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kCalculationsKey));
    EXPECT_GT(energy, 0.0f);


    std::string place;
    ASSERT_TRUE(lumiva::GetWeatherLocationName(QEM001.QemOpt(1), QEM001.QemOpt(26), place, shell::kEnglish));
    const std::string library = app->values().StructureLibraryPath.string();
    // The ceiling, main wall, crawl-space wall and window codes the record
    // gives (QemCod(1) to (5)), as applying a record again leaves them.
    using Codes = std::array<std::string, 5>;
    const auto houseCodes = [] {
        Codes codes;
        for (std::size_t k = 0; k < codes.size(); ++k) codes[k] = std::string(QEM002.QemCod(k + 1).view());
        return codes;
    };
    const auto codesWithRecord = [&](int32_t year) {
        const Qem001Record q1 = QEM001;
        const Qem002Record q2 = QEM002;
        EXPECT_TRUE(lumiva::coreSeam().transferLibraryRecord(library, place, year)) << place << " " << year;
        int32_t status = -1;
        QEMDFLT(2, status);
        const Codes codes = houseCodes();
        QEM001 = q1;
        QEM002 = q2;
        return codes;
    };
    EXPECT_EQ(codesWithRecord(1950), houseCodes()) << "the house holds the record of " << place << ", 1950";
    EXPECT_NE(codesWithRecord(2010), houseCodes()) << "another era has other codes";
}

// A house without a client's name: File New, a place and year, the Project
// ID tab looked at, OK, Alt+C, Ctrl+R. The report leaves the
// client blank rather than print a lone comma, in both languages, and the
// name the report program's results take from the house stays empty.
TEST_F(BuilderEndToEnd, AClientWithoutANameStaysBlankInTheReport) {
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french ? "French" : "English");
        lumiva::resetCoreSeam();
        lumiva::coreSeam().boot = bootOnce;
        app->closeAllDocuments(true);
        if (french) app->frame()->SwitchToFrench();
        DialogDriver driver;
        driver.whenSheetOpens([](ui::PropertySheet& s) {
            choosePlaceAndYear(s, 2, 1, QStringLiteral("1950"));
            ASSERT_TRUE(s.setActivePage(0)) << "Project ID";
            EXPECT_TRUE(s.pressOK());
        });
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandNew));
        ASSERT_EQ(lumiva::houseDocuments().size(), 1u);
        EXPECT_EQ(lumiva::fieldText(RAWCHR.HseId0(1).view()), "");
        driver.whenOpens(shownTemplate(lumiva::kResultTemplate),
                         [](ui::Dialog& d) { d.controlAs<QPushButton>(ui::kIdOk)->click(); });
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kCalculationsKey));
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kTechReportViewKey));
        const lumiva::CUserDoc* report = nullptr;
        for (ui::Document* d : app->documents())
            if (auto* r = dynamic_cast<lumiva::CUserDoc*>(d)) report = r;
        ASSERT_NE(report, nullptr);
        int clientLines = 0;
        for (const QString& line : report->text.split(QChar('\n'))) {
            const QString words = line.trimmed();
            if (!words.startsWith(QStringLiteral("Client"))) continue;
            ++clientLines;
            EXPECT_FALSE(words.contains(QChar(','))) << words.toStdString();
        }
        EXPECT_GT(clientLines, 0) << report->text.toStdString();
        app->closeAllDocuments(true);
        if (french) app->frame()->SwitchToEnglish();
    }
}

// File New with a region, city and year, OK: the new house holds its
// region's shipped rates. Select Fuel Cost Rates shows them (OK there
// without a change keeps them); Alt+C prices every fuel the house uses, and
// Ctrl+S saves a house the plain host prices alike.
void newHousePricedWithItsRegionsRates(TestLumiva& app, int region, const QString& year, const char* rates,
                                       const std::filesystem::path& saved) {
    lumiva::resetCoreSeam();
    lumiva::coreSeam().boot = bootOnce;
    app.closeAllDocuments(true);
    // A general edition, the plain host's, whatever earlier tests left in
    // the core: a rating edition makes the new house a rating the host refuses.
    constexpr int32_t kGeneralEdition = 1;  // IODFLT(17)
    DEVICE.IODFLT(17) = kGeneralEdition;
    DialogDriver driver;
    driver.whenSheetOpens([&](ui::PropertySheet& s) { acceptPlaceAndYear(s, region, 0, year); });
    ASSERT_TRUE(app.frame()->runCommand(ui::kCommandNew));
    ASSERT_EQ(lumiva::houseDocuments().size(), 1u);
    ASSERT_EQ(RAWDAT.WTHREG, region);

    std::array<int32_t, 5> picks{};
    for (std::size_t k = 0; k < picks.size(); ++k) picks[k] = QEM001.QemOpt(103 + k);
    QString electricity;
    driver.whenOpens(shownTemplate(lumiva::kSelectFuelCostRateDialog), [&electricity](ui::Dialog& d) {
        electricity = d.controlAs<QComboBox>(1556)->currentText();
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    ASSERT_TRUE(app.frame()->runCommand(lumiva::kSelectFuelCostRates));
    EXPECT_TRUE(electricity.startsWith(QString::fromLatin1(rates))) << electricity.toStdString();
    for (std::size_t k = 0; k < picks.size(); ++k) EXPECT_EQ(QEM001.QemOpt(103 + k), picks[k]) << "fuel " << k;

    std::array<QString, 6> costs;
    driver.whenOpens(shownTemplate(lumiva::kResultTemplate), [&costs](ui::Dialog& d) {
        for (std::size_t k = 0; k < costs.size(); ++k) costs[k] = d.controlText(kResultCostIds[k]);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    ASSERT_TRUE(app.frame()->runCommand(lumiva::kCalculationsKey));
    EXPECT_GT(costs[5].toFloat(), 0.0f) << costs[5].toStdString();
    app.answers = {saved};
    ASSERT_TRUE(app.frame()->runCommand(ui::kCommandSave));
    ASSERT_TRUE(std::filesystem::exists(saved));
    const QString file = QString::fromStdString(saved.string());
    const HostRun calc = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"), file,
                                  QStringLiteral("calc")});
    ASSERT_EQ(calc.exit, 0) << calc.out << calc.err;
    const std::array<float, 6> host = hostCosts(saved);
    for (std::size_t k = 0; k < costs.size(); ++k) EXPECT_NEAR(costs[k].toFloat(), host[k], 0.006f) << "cost " << k;
}

TEST_F(BuilderEndToEnd, ANewHouseIsPricedWithItsRegionsRates) {
    newHousePricedWithItsRegionsRates(*app, 2, QStringLiteral("1950"), "AB-EL23", folder / "USER/NEW-AB.HDF");
}

TEST_F(BuilderEndToEnd, ANewHouseIsPricedWithItsRegionsRatesInFrench) {
    app->frame()->SwitchToFrench();
    newHousePricedWithItsRegionsRates(*app, 6, QStringLiteral("1975"), "QC-EL23", folder / "USER/NEW-QC.HDF");
}

// The plain host run first in a fresh program folder writes the core's
// configuration without a default fuel-cost file; the next start of the
// program reads it. File New, Alberta, 1950, OK: the new house is priced,
// as the host prices the saved file, and the configuration written back
// names the shipped file again, so the folder mends itself.
TEST_F(BuilderEndToEnd, ANewHouseIsPricedAfterThePlainHostRanFirst) {
    KeptRecords kept;
    finish();
    std::filesystem::remove(folder / "CONFIG.OVT");
    const HostRun host = runHost({QStringLiteral("--home"), QString::fromStdString(folder.path().string()),
                                  QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                                  QString::fromStdString((folder / "USER/SAMPLE.HDF").string()), QStringLiteral("calc")});
    ASSERT_EQ(host.exit, 0) << host.out << host.err;
    // The core of this process started long before: this start reads the
    // configuration as the core's start-up does in a folder holding one.
    lumiva::coreSeam().boot = [](int32_t& success) {
        bootOnce(success);
        if (success == 1) readConfigurationAtStartUp();
    };
    ASSERT_TRUE(start());
    newHousePricedWithItsRegionsRates(*app, 2, QStringLiteral("1950"), "AB-EL23", folder / "USER/NEW-FIRST.HDF");
    finish();

    FILNAM.FCDFLT.blank();
    EXPECT_EQ(readConfiguration(), 0);
    const std::optional<std::filesystem::path> named = platform::resolveExisting(lumiva::fieldText(FILNAM.FCDFLT.view()));
    ASSERT_TRUE(named.has_value()) << lumiva::fieldText(FILNAM.FCDFLT.view());
    EXPECT_TRUE(std::filesystem::equivalent(*named, folder / "Dat/FUELRATE.CST")) << named->string();
    kept.restore();
}

// The rate picks the house holds, fuel by fuel.
std::array<int32_t, fuelcost::kFuels> ratePicks() {
    std::array<int32_t, fuelcost::kFuels> picks{};
    for (std::size_t k = 0; k < picks.size(); ++k) picks[k] = QEM001.QemOpt(103 + k);
    return picks;
}

// File New in Alberta, then Build House moves the unsaved house to Quebec:
// it takes Quebec's rates in place of those it was given for Alberta,
// without a box. Once
// the user picked another electricity rate, a move back keeps the picks.
TEST_F(BuilderEndToEnd, ANewHouseMovedToAnotherRegionTakesThatRegionsRates) {
    lumiva::resetCoreSeam();
    lumiva::coreSeam().boot = bootOnce;
    app->closeAllDocuments(true);
    constexpr int32_t kGeneralEdition = 1;  // IODFLT(17), as the plain host
    DEVICE.IODFLT(17) = kGeneralEdition;
    constexpr int kAlberta = 2, kQuebec = 6;
    int region = kAlberta;
    DialogDriver driver;
    driver.whenSheetOpens([&region](ui::PropertySheet& s) { acceptPlaceAndYear(s, region, 0, QStringLiteral("1975")); });
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandNew));
    ASSERT_EQ(RAWDAT.WTHREG, kAlberta);
    EXPECT_EQ(ratePicks(), fuelcost::regionRatePicks(kAlberta));

    region = kQuebec;
    boxes.clear();
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
    ASSERT_EQ(RAWDAT.WTHREG, kQuebec);
    EXPECT_EQ(ratePicks(), fuelcost::regionRatePicks(kQuebec));
    EXPECT_TRUE(boxes.shown().empty()) << "a house without a file is told nothing";

    driver.whenOpens(shownTemplate(lumiva::kSelectFuelCostRateDialog), [](ui::Dialog& d) {
        auto* electricity = d.controlAs<QComboBox>(lumiva::kRateListControl);
        electricity->setCurrentIndex(electricity->currentIndex() == 0 ? 1 : 0);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kSelectFuelCostRates));
    const std::array<int32_t, fuelcost::kFuels> picked = ratePicks();
    ASSERT_NE(picked, fuelcost::regionRatePicks(kQuebec));
    region = kAlberta;
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
    ASSERT_EQ(RAWDAT.WTHREG, kAlberta);
    EXPECT_EQ(ratePicks(), picked) << "the user's picks stay";
}

}  // namespace
}  // namespace ovt::testing
