// Pony walls chosen in the house builder as a user chooses them, in a
// metric house and in the same house turned imperial: the saved house
// calculates in the plain host, and a default height stays a default.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include <filesystem>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/envelope_check_page.h"
#include "app/lumiva/builder/geometry_details_dlg.h"
#include "app/lumiva/builder/main_selectors_page.h"
#include "app/lumiva/builder/outside_dimensions_dlg.h"
#include "app/lumiva/foundation/basement_editor.h"
#include "core/records/qem001.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/host_costs.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

class PonyWallsEndToEnd : public BuilderPages {
protected:
    void includePonyWalls(lumiva::CQEMSHT& builder, int units, DialogDriver& driver);
};

constexpr int kMetric = 0, kImperial = 1;  // the Units list of Main Selectors
constexpr int kWoodFramePony = 3;          // the first wood-frame pony wall structure
constexpr int kFirstInsulation = 1;

// Ctrl+B on the built sample house; Main Selectors: the units, then Dimensions
// and its Include Pony Walls box, OK; the foundation page: a wood-frame pony
// wall and its insulation; OK. The pony wall height is left at its default.
void PonyWallsEndToEnd::includePonyWalls(lumiva::CQEMSHT& builder, int units, DialogDriver& driver) {
    auto* selectors = builder.mainSelectors();
    selectors->controlAs<QComboBox>(lumiva::selectors::kUnits)->setCurrentIndex(units);
    driver.whenOpens(shownTemplate(lumiva::kOutsideDimensionsTemplate), [](ui::Dialog& d) {
        auto* pony = d.controlAs<QAbstractButton>(lumiva::dimensions::kPonyWalls);
        if (!pony->isChecked()) pony->click();
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    selectors->controlAs<QPushButton>(lumiva::selectors::kDimensions)->click();
    if (!builder.setActivePage(lumiva::CQEMSHT::kFoundationTab)) {
        ADD_FAILURE() << "Main Selectors kept: " << lastBox();
        builder.pressCancel();
        return;
    }
    ui::PropertyPage* basement = builder.page(lumiva::CQEMSHT::kFoundationTab);
    for (const auto& [id, index] : {std::pair{lumiva::basement::kPonyStructure, kWoodFramePony},
                                   std::pair{lumiva::basement::kPonyInsulation, kFirstInsulation}}) {
        auto* list = basement->controlAs<QComboBox>(id);
        EXPECT_TRUE(list->isEnabled()) << id;
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    EXPECT_TRUE(builder.pressOK());
}

TEST_F(PonyWallsEndToEnd, PonyWallsOfTheDefaultHeightCalculateInEitherUnits) {
    for (const int units : {kMetric, kImperial}) {
        SCOPED_TRACE(units);
        lumiva::resetCoreSeam();
        lumiva::coreSeam().boot = bootOnce;
        app->closeAllDocuments(true);
        ASSERT_NE(app->openDocumentFile(folder / "USER/SAMPLE.HDF"), nullptr);
        ASSERT_EQ(QEM001.QemOpt(6), 1) << "the sample house is metric";
        ASSERT_NE(QEM001.QemOpt(83), 2) << "the sample house has no pony walls";
        DialogDriver driver;
        // First the year the sample house lacks, OK: the change check asks
        // how to treat the changed selection, Geometry; the house takes its
        // library's defaults.
        driver.whenOpens(shownTemplate(377), [](ui::Dialog& d) { d.controlAs<QPushButton>(1113)->click(); });
        driver.whenSheetOpens([](ui::PropertySheet& s) {
            auto& builder = dynamic_cast<lumiva::CQEMSHT&>(s);
            builder.mainSelectors()->setControlText(lumiva::selectors::kYearBuilt, "1978");
            EXPECT_TRUE(builder.pressOK());
        });
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            includePonyWalls(dynamic_cast<lumiva::CQEMSHT&>(s), units, driver);
        });
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
        EXPECT_EQ(driver.sheetsOpened(), 2);
        EXPECT_EQ(QEM001.QemOpt(6), units + 1);
        EXPECT_EQ(QEM001.QemOpt(83), 2);
        const std::filesystem::path saved = folder / (units == kMetric ? "USER/PONY-M.HDF" : "USER/PONY-I.HDF");
        app->answers = {saved};
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSaveAs));
        const HostRun calc = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                                      QString::fromStdString(saved.string()), QStringLiteral("calc")});
        EXPECT_EQ(calc.exit, 0) << calc.out << calc.err;
        EXPECT_NE(calc.out.find("Total"), std::string::npos) << calc.out;
    }
}

// The pony walls of an imperial house at their default height, then Ctrl+B,
// Envelope Check, Geometry Details: the height shows as a default (two
// decimals, green), not as the user's, and the house keeps its figure.
TEST_F(PonyWallsEndToEnd, AnImperialHousesDefaultPonyWallShowsAsADefault) {
    lumiva::resetCoreSeam();
    lumiva::coreSeam().boot = bootOnce;
    app->closeAllDocuments(true);
    ASSERT_NE(app->openDocumentFile(folder / "USER/SAMPLE.HDF"), nullptr);
    DialogDriver driver;
    driver.whenOpens(shownTemplate(377), [](ui::Dialog& d) { d.controlAs<QPushButton>(1113)->click(); });
    driver.whenSheetOpens([](ui::PropertySheet& s) {
        dynamic_cast<lumiva::CQEMSHT&>(s).mainSelectors()->setControlText(lumiva::selectors::kYearBuilt, "1978");
        EXPECT_TRUE(s.pressOK());
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
    driver.whenSheetOpens([&](ui::PropertySheet& s) {
        includePonyWalls(dynamic_cast<lumiva::CQEMSHT&>(s), kImperial, driver);
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
    ASSERT_EQ(QEM001.QemOpt(83), 2);
    const float stored = QEM001.QemRel(96);
    EXPECT_NEAR(stored, 0.6f / 0.3048f, 1e-4f) << "the default height in feet";
    EXPECT_EQ(QEM001.QemRelFlg(96), 0) << "a default, not the user's";
    QString shown;
    QColor colour;
    driver.whenSheetOpens([&](ui::PropertySheet& s) {
        auto& builder = dynamic_cast<lumiva::CQEMSHT&>(s);
        ASSERT_TRUE(builder.setActivePage(lumiva::CQEMSHT::kEnvelopeCheckTab)) << lastBox();
        driver.whenOpens(shownTemplate(lumiva::kGeometryDetailsTemplate), [&](ui::Dialog& d) {
            shown = d.controlText(lumiva::geometry::kPonyWall);
            colour = d.control(lumiva::geometry::kPonyWall)->palette().color(QPalette::Text);
            d.controlAs<QPushButton>(ui::kIdCancel)->click();
        });
        builder.page(lumiva::CQEMSHT::kEnvelopeCheckTab)
            ->controlAs<QPushButton>(lumiva::envelope_check::kGeometryDetails)
            ->click();
        EXPECT_TRUE(builder.pressOK()) << lastBox();
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
    EXPECT_EQ(shown, QStringLiteral("1.97"));
    EXPECT_EQ(colour, ui::kColourDefault);
    EXPECT_EQ(QEM001.QemRel(96).get(), stored) << "the figure kept";
    EXPECT_EQ(QEM001.QemRelFlg(96), 0);
}

}  // namespace
}  // namespace ovt::testing
