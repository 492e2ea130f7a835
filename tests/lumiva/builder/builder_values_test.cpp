// What the house builder shows through the menus, in English and in French:
// the values of the crawl-space page and of Window Details in the form of
// the Building Envelope page, the model's values kept where the user types
// nothing; a new house's client and mailing province following its region
// until the user picks one, and the reports naming it in their language.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

#include <array>
#include <functional>
#include <string>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/envelope_check_page.h"
#include "app/lumiva/builder/main_selectors_page.h"
#include "app/lumiva/builder/project_id_page.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/envelope/envelope_page.h"
#include "app/lumiva/envelope/window_details_dlg.h"
#include "app/lumiva/foundation/composite_rsi_dlg.h"
#include "app/lumiva/foundation/crawl_editor.h"
#include "app/lumiva/foundation/crawl_page.h"
#include "app/lumiva/foundation/slab_group.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/main_frame.h"
#include "app/lumiva/text_report.h"
#include "app/shell/field_text.h"
#include "core/records/dirwth.h"
#include "core/records/rawchr.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/builder/new_house_place.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using Sheet = lumiva::CQEMSHT;
constexpr int kProjectIdTab = 0, kEnvelopeTab = 2, kMechanicalsTab = 4;
constexpr int kQuebec = 6, kOntario = 5, kAlberta = 2;

// A value as the Building Envelope page shows it: two decimals.
bool twoDecimals(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^-?[0-9]+\\.[0-9]{2}$"));
    return form.match(text).hasMatch();
}

class BuilderValues : public BuilderPages {
protected:
    void inEachLanguage(const std::function<void(const char*)>& run) {
        for (const char* language : {"en", "fr"}) {
            SCOPED_TRACE(language);
            if (std::string(language) == "fr") app->frame()->SwitchToFrench();
            run(language);
        }
    }
    // File New: `inSheet` works in the builder's sheet; the house is new.
    void newHouse(const std::function<void(Sheet&)>& inSheet) {
        lumiva::resetCoreSeam();
        lumiva::coreSeam().boot = bootOnce;
        app->closeAllDocuments(true);
        DialogDriver driver;
        driver.whenSheetOpens([&inSheet](ui::PropertySheet& s) { inSheet(dynamic_cast<Sheet&>(s)); });
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandNew));
        ASSERT_EQ(lumiva::houseDocuments().size(), 1u);
    }
    static void placeHouse(Sheet& sheet, int region, const char* year) {
        ASSERT_TRUE(sheet.setActivePage(Sheet::kMainSelectorsTab));
        lumiva::CQEMPG1* selectors = sheet.mainSelectors();
        select(selectors, lumiva::selectors::kRegion, region - 1);
        select(selectors, lumiva::selectors::kCity, 0);
        type(selectors, lumiva::selectors::kYearBuilt, QString::fromLatin1(year));
    }
    // The region's name in the program's language.
    static std::string regionName(int region) {
        const bool french = shell::AppLanguage() == shell::kFrench;
        return lumiva::fieldText((french ? DIRWTHC.REGNMF(region) : DIRWTHC.REGNAM(region)).view());
    }
    // Whether a province's text names the region, in either language.
    static bool namesRegion(const Chars<20>& province, int region) {
        const std::string text = lumiva::fieldText(province.view());
        return text == lumiva::fieldText(DIRWTHC.REGNAM(region).view()) ||
               text == lumiva::fieldText(DIRWTHC.REGNMF(region).view());
    }
    // The technical report of the open house, as View Report shows it.
    QString viewedReport() {
        for (ui::Document* d : app->documents())
            if (dynamic_cast<lumiva::CUserDoc*>(d) != nullptr) d->docTemplate()->closeDocument(d);
        EXPECT_TRUE(app->frame()->runCommand(lumiva::kTechReportView));
        for (ui::Document* d : app->documents())
            if (auto* report = dynamic_cast<lumiva::CUserDoc*>(d)) return report->text;
        ADD_FAILURE() << "no report";
        return {};
    }
};

// Project ID seen first, while the new house still has the region it was
// made with; Main Selectors then moves it: both provinces follow until OK.
// A province the user picks stays.
TEST_F(BuilderValues, ANewHousesProvincesFollowItsRegionUntilPicked) {
    inEachLanguage([this](const char* language) {
        newHouse([&](Sheet& sheet) {
            // A year built lets Main Selectors be left; the region is still the new house's.
            type(sheet.mainSelectors(), lumiva::selectors::kYearBuilt, QStringLiteral("1975"));
            if (!sheet.setActivePage(kProjectIdTab)) {
                ADD_FAILURE() << "Main Selectors kept";
                sheet.pressCancel();
                return;
            }
            ui::PropertyPage* project = sheet.page(kProjectIdTab);
            EXPECT_EQ(selected(project, lumiva::project::kProvince), QEM001.QemOpt(1) - 1);
            placeHouse(sheet, kQuebec, "1975");
            ASSERT_TRUE(sheet.setActivePage(kProjectIdTab));
            EXPECT_EQ(selected(project, lumiva::project::kProvince), kQuebec - 1);
            EXPECT_EQ(selected(project, lumiva::project::kMailProvince), kQuebec - 1);
            shoot(&sheet, lumiva::kProjectIdTemplate, language);
            select(project, lumiva::project::kMailProvince, kOntario - 1);  // picked
            placeHouse(sheet, kAlberta, "1975");
            EXPECT_TRUE(sheet.pressOK());
        });
        EXPECT_LT(QEM001.QemOpt(149), 1) << "still to be picked";
        EXPECT_TRUE(namesRegion(RAWCHR.CLTPRV, kAlberta)) << lumiva::fieldText(RAWCHR.CLTPRV.view());
        EXPECT_EQ(QEM001.QemOpt(150), kOntario) << "the picked province";
        EXPECT_EQ(lumiva::fieldText(RAWCHR.MALPRV.view()), regionName(kOntario));
    });
}

// Project ID only looked at and the builder closed with OK: a later Build
// House that moves the house to another region takes both provinces along,
// and the report names the new one.
TEST_F(BuilderValues, ProvincesOnlyLookedAtFollowALaterMoveOfTheHouse) {
    inEachLanguage([this](const char*) {
        newHouse([](Sheet& sheet) {
            placeHouse(sheet, kQuebec, "1975");
            ASSERT_TRUE(sheet.setActivePage(kProjectIdTab));
            EXPECT_TRUE(sheet.pressOK());
        });
        DialogDriver driver;
        driver.whenSheetOpens([](ui::PropertySheet& s) {
            auto& sheet = dynamic_cast<Sheet&>(s);
            placeHouse(sheet, kAlberta, "1975");
            EXPECT_TRUE(sheet.pressOK());
        });
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouse));
        EXPECT_EQ(QEM001.QemOpt(1), kAlberta);
        for (const std::size_t word : {std::size_t(149), std::size_t(150)})
            EXPECT_LT(QEM001.QemOpt(word), 1) << word << ": only looked at, not picked";
        EXPECT_TRUE(namesRegion(RAWCHR.CLTPRV, kAlberta)) << lumiva::fieldText(RAWCHR.CLTPRV.view());
        EXPECT_TRUE(namesRegion(RAWCHR.MALPRV, kAlberta)) << lumiva::fieldText(RAWCHR.MALPRV.view());
        const QString report = viewedReport();
        EXPECT_TRUE(report.contains(QString::fromStdString(regionName(kAlberta)))) << report.left(2000).toStdString();
        EXPECT_FALSE(report.contains(QString::fromStdString(regionName(kQuebec))));
    });
}

// A new house whose Project ID was never shown: its provinces stay to be
// picked, and the report names the house's region in its language.
TEST_F(BuilderValues, ANewHouseNeverShownProjectIdNamesItsRegion) {
    inEachLanguage([this](const char*) {
        newHouse([](Sheet& sheet) { acceptPlaceAndYear(sheet, kQuebec, 0, QStringLiteral("1975")); });
        EXPECT_LT(QEM001.QemOpt(149), 1) << "not picked";
        const QString client = viewedReport();
        EXPECT_TRUE(client.contains(QString::fromStdString(regionName(kQuebec)))) << client.left(2000).toStdString();
        for (const int other : {1, kAlberta})
            EXPECT_FALSE(client.contains(QString::fromStdString(regionName(other)))) << other;
    });
}

// A new house saved with its provinces not picked and opened again: they
// are still not picked, so Project ID only looked at and left with Cancel
// changes nothing, and a move to Ontario takes them along; Project ID then
// shows Ontario and the report names it.
TEST_F(BuilderValues, ASavedHousesProvincesFollowAMoveAfterItIsOpenedAgain) {
    inEachLanguage([this](const char* language) {
        newHouse([](Sheet& sheet) { acceptPlaceAndYear(sheet, kQuebec, 0, QStringLiteral("1975")); });
        const std::filesystem::path saved = folder / (std::string("QC-") + language + ".HDF");
        ASSERT_TRUE(lumiva::houseDocuments().front()->onSaveDocument(saved));
        ASSERT_TRUE(app->closeAllDocuments(true));
        ASSERT_NE(app->openDocumentFile(saved), nullptr);
        lumiva::COVTWINDoc* house = lumiva::houseDocuments().front();
        for (const std::size_t word : {std::size_t(149), std::size_t(150)})
            EXPECT_LT(QEM001.QemOpt(word), 1) << word << ": kept as not picked";

        DialogDriver driver;
        driver.whenSheetOpens([this](ui::PropertySheet& s) {
            auto& sheet = dynamic_cast<Sheet&>(s);
            ASSERT_TRUE(sheet.setActivePage(kProjectIdTab));
            app->idle();  // the program's idle turn while the page is shown
            sheet.pressCancel();
        });
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouse));
        house->raiseModifiedFromCore();
        EXPECT_FALSE(house->isModified()) << "Project ID only looked at, then Cancel";

        std::array<int, 2> shown{-1, -1};
        driver.whenSheetOpens([&shown](ui::PropertySheet& s) {
            auto& sheet = dynamic_cast<Sheet&>(s);
            placeHouse(sheet, kOntario, "1975");
            ASSERT_TRUE(sheet.setActivePage(kProjectIdTab));
            for (std::size_t k = 0; k < shown.size(); ++k)
                shown[k] = sheet.page(kProjectIdTab)
                               ->controlAs<QComboBox>(k == 0 ? lumiva::project::kProvince
                                                             : lumiva::project::kMailProvince)
                               ->currentIndex();
            EXPECT_TRUE(sheet.pressOK());
        });
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouse));
        EXPECT_EQ(shown, (std::array<int, 2>{kOntario - 1, kOntario - 1})) << "Project ID's provinces";
        EXPECT_TRUE(namesRegion(RAWCHR.CLTPRV, kOntario)) << lumiva::fieldText(RAWCHR.CLTPRV.view());
        EXPECT_TRUE(namesRegion(RAWCHR.MALPRV, kOntario)) << lumiva::fieldText(RAWCHR.MALPRV.view());
        const QString report = viewedReport();
        EXPECT_TRUE(report.contains(QString::fromStdString(regionName(kOntario)))) << report.left(2000).toStdString();
        EXPECT_FALSE(report.contains(QString::fromStdString(regionName(kQuebec))));
    });
}

// Ctrl+B on the sample house, a closed crawl space on Main Selectors: the
// crawl-space page shows its values as the envelope page does, every
// insulation by its name, and leaving it keeps the values the core worked
// out; a typed value is taken as typed.
TEST_F(BuilderValues, TheCrawlSpacePageShowsTwoDecimalsAndKeepsTheModelsValues) {
    inEachLanguage([this](const char* language) {
        lumiva::resetCoreSeam();
        lumiva::coreSeam().boot = bootOnce;
        DialogDriver driver;
        // The change check asks how to treat the changed selections: Geometry.
        driver.whenOpens(shownTemplate(377), [](ui::Dialog& d) { d.controlAs<QPushButton>(1113)->click(); });
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            auto& sheet = dynamic_cast<Sheet&>(s);
            type(sheet.mainSelectors(), lumiva::selectors::kYearBuilt, QStringLiteral("1978"));
            select(sheet.mainSelectors(), lumiva::selectors::kFoundation, 8);  // closed crawl space
            if (!sheet.setActivePage(Sheet::kFoundationTab)) {
                ADD_FAILURE() << "Main Selectors kept";
                sheet.pressCancel();
                return;
            }
            ui::PropertyPage* crawl = sheet.page(Sheet::kFoundationTab);
            ASSERT_NE(dynamic_cast<lumiva::CFdtnCraw*>(crawl), nullptr);
            const float wall = QEM001.QemRel(107);
            const QString floor = text(crawl, lumiva::crawl::kFloorValue);
            for (const int edit : {lumiva::crawl::kWallValue, lumiva::crawl::kFloorValue, lumiva::slab::kValue})
                EXPECT_TRUE(twoDecimals(text(crawl, edit))) << edit << " " << text(crawl, edit).toStdString();
            for (const int combo :
                 {lumiva::crawl::kWallType, lumiva::crawl::kWallInsulation, lumiva::crawl::kFloorInsulation}) {
                EXPECT_GE(selected(crawl, combo), 0) << combo;
                EXPECT_FALSE(crawl->controlAs<QComboBox>(combo)->currentText().trimmed().isEmpty()) << combo;
            }
            shoot(&sheet, lumiva::kCrawlPageTemplate, language);
            ASSERT_TRUE(sheet.setActivePage(kMechanicalsTab));
            EXPECT_EQ(float(QEM001.QemRel(107)), wall) << "as the core worked it out";
            EXPECT_EQ(shell::FieldValueText(QEM001.QemRel(88), 1), floor);
            EXPECT_NE(float(QEM001.QemRel(88)), floor.toFloat()) << "the worked-out value, not the text shown";
            ASSERT_TRUE(sheet.setActivePage(Sheet::kFoundationTab));
            select(crawl, lumiva::crawl::kFloorInsulation, 2);  // the typed value
            type(crawl, lumiva::crawl::kFloorValue, "3.456");
            ASSERT_TRUE(sheet.setActivePage(kMechanicalsTab));
            EXPECT_EQ(float(QEM001.QemRel(88)), 3.456f) << "a typed value as typed";
            sheet.pressCancel();
        });
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
        EXPECT_EQ(driver.sheetsOpened(), 1);
    });
}

// Window Details from Envelope Check: sizes of a customised row with
// several decimals (as inches and feet worked out from metric sizes) show
// with two decimals in the list and in the fields; OK without typing
// leaves the window table as it was, a typed width is taken.
TEST_F(BuilderValues, WindowDetailsShowsTwoDecimalsAndKeepsTheTable) {
    inEachLanguage([this](const char* language) {
        lumiva::resetCoreSeam();
        lumiva::coreSeam().boot = bootOnce;
        std::array<float, 4> loaded{};
        DialogDriver driver;
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            auto& sheet = dynamic_cast<Sheet&>(s);
            type(sheet.mainSelectors(), lumiva::selectors::kYearBuilt, QStringLiteral("1978"));
            if (!sheet.setActivePage(Sheet::kEnvelopeCheckTab)) {
                ADD_FAILURE() << "a page kept";
                sheet.pressCancel();
                return;
            }
            const auto details = [&sheet] {
                sheet.page(Sheet::kEnvelopeCheckTab)
                    ->controlAs<QPushButton>(lumiva::envelope_check::kWindowDetails)
                    ->click();
            };
            driver.whenOpens(shownTemplate(lumiva::kWindowDetailsTemplate), [&](ui::Dialog& d) {
                auto* list = d.controlAs<QTreeWidget>(1698);
                for (int row = 0; row < list->topLevelItemCount(); ++row) {
                    if (list->topLevelItem(row)->text(0).isEmpty()) continue;
                    for (int column = 3; column <= 6; ++column) {
                        const QString cell = list->topLevelItem(row)->text(column);
                        EXPECT_TRUE(twoDecimals(cell)) << row << "," << column << " " << cell.toStdString();
                    }
                }
                for (const int edit : {1691, 1692, 1696, 1697})
                    EXPECT_TRUE(twoDecimals(text(&d, edit))) << edit << " " << text(&d, edit).toStdString();
                for (std::size_t k = 0; k < loaded.size(); ++k) loaded[k] = QEM001.WinRel(1, int(k) + 1, 1);
                saveScreenshot(&d, QStringLiteral("lumiva-375-%1").arg(QLatin1String(language)));
                d.controlAs<QPushButton>(ui::kIdOk)->click();
            });
            details();
            for (std::size_t k = 0; k < loaded.size(); ++k)
                EXPECT_EQ(float(QEM001.WinRel(1, int(k) + 1, 1)), loaded[k]) << "size " << k;
            driver.whenOpens(shownTemplate(lumiva::kWindowDetailsTemplate), [](ui::Dialog& d) {
                d.setControlText(1691, "40");
                d.controlAs<QPushButton>(ui::kIdOk)->click();
            });
            details();
            EXPECT_EQ(float(QEM001.WinRel(1, 1, 1)), 40.0f);
            sheet.pressCancel();
        });
        QEM001.QemOptFlg(1) = 1;
        QEM001.WinOpt(1, 1, 1) = 1;
        QEM001.WinOpt(1, 2, 1) = 1;
        QEM001.WinRel(1, 1, 1) = 39.3701f;
        QEM001.WinRel(1, 2, 1) = 47.2441f;
        QEM001.WinRel(1, 3, 1) = 1.9685f;
        QEM001.WinRel(1, 4, 1) = 8.9895f;
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
        EXPECT_EQ(driver.sheetsOpened(), 1);
    });
}

// The exposed floor's Details button on the Building Envelope page opens
// the composite calculator; its caption and values in both languages.
TEST_F(BuilderValues, TheExposedFloorsCompositeCalculator) {
    inEachLanguage([this](const char* language) {
        lumiva::resetCoreSeam();
        lumiva::coreSeam().boot = bootOnce;
        DialogDriver driver;
        QString result;
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            auto& sheet = dynamic_cast<Sheet&>(s);
            type(sheet.mainSelectors(), lumiva::selectors::kYearBuilt, QStringLiteral("1978"));
            if (!sheet.setActivePage(kEnvelopeTab)) {
                ADD_FAILURE() << "Main Selectors kept";
                sheet.pressCancel();
                return;
            }
            driver.whenOpens(shownTemplate(lumiva::kCompositeRsiTemplate), [&](ui::Dialog& d) {
                result = text(&d, 1671);
                shoot(&d, lumiva::kCompositeRsiTemplate, language);
                d.controlAs<QPushButton>(ui::kIdCancel)->click();
            });
            ui::PropertyPage* envelope = sheet.page(kEnvelopeTab);
            if (enabled(envelope, 1684)) click(envelope, 1684);
            sheet.pressCancel();
        });
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
        EXPECT_TRUE(twoDecimals(result)) << result.toStdString();
    });
}

}  // namespace
}  // namespace ovt::testing
