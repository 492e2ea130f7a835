// Lumiva of a rating edition (line 13 of CUSTMDES.DAT beside the program):
// File New, Manitoba, Winnipeg, 1950, OK makes a new-house rating, whose
// Alt+C shows the rating's results; saved and opened again, the house shows
// the same. ovthost run as Lumiva in that folder calculates the saved house
// to the figures Alt+C shows, and writes its results tables, taking the
// edition from the customisation file as Lumiva does. Such a rating opened
// where Lumiva runs as the general edition is made a house for the general
// use by its first Alt+C, which says so, and calculated as one by the next
// (with an upgrade case, the savings calculator's too); ovthost calculates
// it so at once, and so does a comparison, which reads the file anew.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/compare_files_dlg.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/project_id_page.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/project_tree.h"
#include "app/lumiva/result_dialogs.h"
#include "app/lumiva/savings_dialogs.h"
#include "app/lumiva/text_report.h"
#include "core/include/ovtcore.h"
#include "platform/ui/grid_control.h"
#include "host/upgrade_case.h"
#include "lumiva/builder/new_house_place.h"
#include "lumiva/host_costs.h"
#include "lumiva/kept_records.h"
#include "lumiva/lumiva_fixture.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

constexpr int kManitoba = 4, kWinnipeg = 4;  // the region's place in the weather library, the city's in the region
constexpr int kSaskatchewan = 3, kRegina = 3;
constexpr int kTwoStoreys = 3;               // in Main Selectors' floors list, from 0
constexpr int32_t kRatingEdition = 10;
constexpr int32_t kGeneralEdition = 0;       // what a core started without a configuration file runs as

// A customisation file of that edition: a title, then line 13.
std::string customisation(int32_t edition) {
    std::string text = "Rating edition\r\n";
    for (int line = 2; line <= 12; ++line) text += "\r\n";
    return text + std::to_string(edition) + "\r\n";
}

class RatingEdition : public LumivaFixture {
protected:
    void SetUp() override {
        folder.write("CUSTMDES.DAT", customisation(kRatingEdition));
        ASSERT_TRUE(start());
        ASSERT_EQ(DEVICE.IODFLT(17), kRatingEdition);
    }
    // The edition goes back for the tests that start without the file, in
    // the core and in the configuration file it writes into the folder.
    void TearDown() override {
        LumivaFixture::TearDown();
        kept.restore();
        int32_t status = -1;
        CONFIG(1, status);
    }

    // Alt+C: whether it opened a results form, which (the rating's or the
    // general one), and the costs of the five fuels and their total that
    // form shows. The form that did not open leaves its step waiting; every
    // step reads into the one `shown_`, so a waiting one reads a later
    // Alt+C's form as a new one would.
    struct Shown {
        bool form = false;
        bool ratingForm = false;
        std::array<float, 6> costs{};
    };
    Shown calculate() {
        shown_ = {};
        const auto read = [this](ui::Dialog& d) {
            shown_.form = true;
            for (std::size_t k = 0; k < shown_.costs.size(); ++k)
                shown_.costs[k] = d.controlText(kResultCostIds[k]).toFloat();
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        };
        driver.whenOpens(lumiva::kResultVentTemplate, [this, read](ui::Dialog& d) {
            shown_.ratingForm = true;
            read(d);
        });
        driver.whenOpens(lumiva::kResultTemplate, read);
        EXPECT_TRUE(app->frame()->runCommand(lumiva::kCalculationsKey));
        return shown_;
    }

    // The house tried: File New, Saskatchewan, Regina, 1960, two storeys,
    // OK in edition 10, its Alt+C the rating's form, saved as USER/R10.HDF;
    // then Lumiva started again as the general edition (the customisation
    // file and the configuration file removed).
    void saveReginaRatingThenStartAsTheGeneralEdition() {
        driver.whenSheetOpens([](ui::PropertySheet& s) {
            choosePlaceAndYear(s, kSaskatchewan, kRegina, QStringLiteral("1960"));
            auto* selectors = dynamic_cast<lumiva::CQEMSHT&>(s).mainSelectors();
            selectors->controlAs<QComboBox>(lumiva::selectors::kFloors)->setCurrentIndex(kTwoStoreys);
            EXPECT_TRUE(s.pressOK());
        });
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandNew));
        const Shown rating = calculate();
        EXPECT_TRUE(rating.ratingForm);
        // Its uninsulated basement walls take the set of siding, BCNN_2
        // ($7,671.04 with that of brick veneer).
        EXPECT_FLOAT_EQ(rating.costs[5], 7660.35f);
        app->answers = {reginaRating};
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));

        finish();
        std::filesystem::remove(folder / "CUSTMDES.DAT");
        std::filesystem::remove(folder / "CONFIG.OVT");
        DEVICE.IODFLT(17) = kGeneralEdition;  // the core of the process starts once
        ASSERT_TRUE(start());
        ASSERT_EQ(DEVICE.IODFLT(17), kGeneralEdition);
    }

    // Open, its builder left with OK.
    void openLeftWithOK(const std::filesystem::path& house) {
        driver.whenSheetOpens([](ui::PropertySheet& s) { EXPECT_TRUE(s.pressOK()); });
        app->answers = {house};
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    }

    // The project tree's line of the open house's application.
    static QString applicationLine() {
        auto* tree = dynamic_cast<lumiva::COvtTreV*>(lumiva::houseDocuments().front()->views().front());
        return tree == nullptr ? QString() : tree->item(lumiva::TreeNode::ApplicationLine)->text(0);
    }

    HostRun host(const QStringList& commands) {
        return runHost(QStringList{QStringLiteral("--home"), QString::fromStdString(folder.path().string()),
                                   QStringLiteral("--type"), QStringLiteral("2001")} +
                       commands);
    }

    KeptRecords kept;
    DialogDriver driver;
    Shown shown_;
    const std::filesystem::path reginaRating = folder / "USER/R10.HDF";
};

// What the rating's General figures are, in the second Alt+C of the
// program and in every run that calculates the file where no user can
// ($7,640.16 when its uninsulated basement walls took the set of brick
// veneer).
constexpr float kGeneralTotal = 7629.46f;
const std::string kRefusal = "The program mode \"New-house rating\" is not available in this edition of the program.\r"
                             "The house was set to the mode \"General\" and was not calculated.";
// The core's boxes speak Windows-1252.
const std::string kFrenchRefusal = "n'est pas offert dans cette \xE9" "dition du programme.";

// The costs `ovthost --type 2001 ... calc` prints, in the form's order.
constexpr std::array<const char*, 6> kCostRows{"Electricity", "Natural gas", "Oil", "Propane", "Wood", "Total"};
std::array<float, 6> printedCosts(const std::string& out) {
    std::istringstream lines(out);
    std::array<float, 6> printed{};
    for (std::string line; std::getline(lines, line);)
        for (std::size_t k = 0; k < printed.size(); ++k)
            if (line.rfind(kCostRows[k], 0) == 0) printed[k] = std::stof(line.substr(line.find_last_of(' ') + 1));
    return printed;
}

TEST_F(RatingEdition, ANewHouseIsARatingInTheProgramAndTheHost) {
    // The builder that New opens takes a place and year; the one Open opens
    // is left with Cancel, the house as it was loaded.
    bool opening = false;
    driver.whenSheetOpens([&opening](ui::PropertySheet& s) {
        if (opening) s.pressCancel();
        else acceptPlaceAndYear(s, kManitoba, kWinnipeg, QStringLiteral("1950"));
    });
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandNew));
    ASSERT_EQ(RAWDAT.programMode(), kNewHouseRating);
    const Shown first = calculate();
    EXPECT_TRUE(first.ratingForm) << "the new house is a rating";
    EXPECT_GT(first.costs[5], 0.0f);

    const std::filesystem::path saved = folder / "USER/RATED.HDF";
    app->answers = {saved};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
    // The edition is the customisation file's, not what the configuration
    // file Lumiva wrote holds: a folder without one.
    std::filesystem::remove(folder / "CONFIG.OVT");
    const QString file = QString::fromStdString(saved.string());
    const HostRun calc = host({QStringLiteral("open"), file, QStringLiteral("calc")});
    ASSERT_EQ(calc.exit, 0) << calc.out << calc.err;
    const std::array<float, 6> printed = printedCosts(calc.out);
    for (std::size_t k = 0; k < printed.size(); ++k) EXPECT_NEAR(printed[k], first.costs[k], 0.006f) << kCostRows[k];
    const HostRun results = host({QStringLiteral("results"), file});
    EXPECT_EQ(results.exit, 0) << results.out << results.err;
    EXPECT_NE(results.out.find("Results tables status 1"), std::string::npos) << results.out;

    app->closeAllDocuments(true);
    app->answers = {saved};
    opening = true;
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    const Shown reopened = calculate();
    EXPECT_TRUE(reopened.ratingForm) << "opened again, the house is the same rating";
    EXPECT_EQ(reopened.costs, first.costs);
}

// The rating saved in edition 10, opened in the general edition and left
// with OK.
TEST_F(RatingEdition, ARatingOpenedInTheGeneralEditionIsCalculatedAsAGeneralHouseFromItsSecondAltC) {
    ASSERT_NO_FATAL_FAILURE(saveReginaRatingThenStartAsTheGeneralEdition());
    ASSERT_NO_FATAL_FAILURE(openLeftWithOK(reginaRating));
    EXPECT_EQ(applicationLine(), QStringLiteral("Application :  Verdamark"));

    // The first Alt+C says the house is set to the general mode and
    // calculates nothing; the tree shows the house made for general use.
    boxes.clear();
    const Shown refused = calculate();
    EXPECT_FALSE(refused.form);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find(kRefusal), std::string::npos) << boxes.shown()[0].text;
    EXPECT_EQ(applicationLine(), QStringLiteral("Application :  General"));

    // The next Alt+C calculates it, as a house for general use, without a word.
    boxes.clear();
    const Shown general = calculate();
    EXPECT_TRUE(general.form);
    EXPECT_FALSE(general.ratingForm);
    EXPECT_FLOAT_EQ(general.costs[5], kGeneralTotal);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(calculate().costs, general.costs) << "and every one after it";

    // Project ID's application is General use.
    QString application;
    driver.whenSheetOpens([&application](ui::PropertySheet& s) {
        ASSERT_TRUE(s.setActivePage(0));
        application = s.page(0)->controlAs<QComboBox>(lumiva::project::kApplication)->currentText();
        s.pressCancel();
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kBuildHouse));
    EXPECT_EQ(application, QStringLiteral("General use"));

    // ovthost run as Lumiva in that folder says the same of the saved
    // rating and prints the figures of the second Alt+C.
    const HostRun calc =
        host({QStringLiteral("open"), QString::fromStdString(reginaRating.string()), QStringLiteral("calc")});
    EXPECT_EQ(calc.exit, 0) << calc.out << calc.err;
    EXPECT_NE(calc.err.find("The program mode \"New-house rating\" is not available in this edition"),
              std::string::npos)
        << calc.err;
    const std::array<float, 6> printed = printedCosts(calc.out);
    for (std::size_t k = 0; k < printed.size(); ++k) EXPECT_NEAR(printed[k], general.costs[k], 0.006f) << kCostRows[k];
}

// The comparison loads the saved rating anew each time, so no Alt+C can
// change what it finds: each comparison says once that the house is set to
// the general mode and lists it with the figures of the second Alt+C.
TEST_F(RatingEdition, EachComparisonInTheGeneralEditionListsTheRatingAsAGeneralHouse) {
    ASSERT_NO_FATAL_FAILURE(saveReginaRatingThenStartAsTheGeneralEdition());
    for (const int comparison : {1, 2}) {
        CMPDAT.NumCase = 0;
        app->answers = {reginaRating};
        driver.whenOpens(lumiva::kCompareFilesTemplate, [](ui::Dialog& d) {
            d.controlAs<QPushButton>(lumiva::kAddCaseButton)->click();
            d.controlAs<QPushButton>(lumiva::kCompareViewButton)->click();
        });
        boxes.clear();
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kCompareHouses));
        ASSERT_EQ(boxes.shown().size(), 1u) << comparison;
        EXPECT_NE(boxes.shown()[0].text.find(kRefusal), std::string::npos) << boxes.shown()[0].text;
        std::vector<lumiva::CUserDoc*> listings;
        for (ui::Document* d : app->documents())
            if (auto* listing = dynamic_cast<lumiva::CUserDoc*>(d)) listings.push_back(listing);
        ASSERT_EQ(listings.size(), 1u) << comparison;
        std::istringstream lines(listings[0]->text.toStdString());
        std::string line;
        while (std::getline(lines, line) && line.find("ANNUAL FUEL COSTS") == std::string::npos) {}
        while (std::getline(lines, line) && line.rfind("Total", 0) != 0) {}
        ASSERT_FALSE(line.empty()) << listings[0]->text.toStdString();
        EXPECT_FLOAT_EQ(std::stof(line.substr(line.find_last_of(' ') + 1)), kGeneralTotal) << line;
        app->closeAllDocuments(true);
    }
}

// With an upgrade case the program calculates each case, and the savings
// calculator its cases, on a copy of the house that it puts back
// afterwards: the general mode a refusal set outlives that, so both do as
// Alt+C without an upgrade case does: the first press says so, in the one
// box, shows no results and leaves the tree showing the house made for
// general use; the next shows the General figures without a word. In
// English and in French.
class RatingEditionInEitherLanguage : public RatingEdition, public ::testing::WithParamInterface<bool> {};

TEST_P(RatingEditionInEitherLanguage, WithAnUpgradeCaseTheSecondPressCalculatesTheRatingAsAGeneralHouse) {
    const bool french = GetParam();
    ASSERT_NO_FATAL_FAILURE(saveReginaRatingThenStartAsTheGeneralEdition());
    if (french) app->frame()->SwitchToFrench();
    const std::filesystem::path upgraded = folder / "USER/R10U.HDF";
    constexpr float kCondensingFurnace = 95.0f;  // QemRel(11) of the upgrade case, %
    ASSERT_NO_FATAL_FAILURE(saveWithUpgradeCase(reginaRating, upgraded, kCondensingFurnace));
    struct Press {
        int command;
        int32_t form, frenchForm;
        float (*baseTotal)(ui::Dialog&);
    };
    const Press presses[] = {
        {lumiva::kCalculationsKey, lumiva::kResultUpgTemplate, 20093,
         [](ui::Dialog& d) { return d.controlText(kResultCostIds[5]).toFloat(); }},
        {lumiva::kSavingsCalculate, lumiva::kSavingsResultsTemplate, 20091,
         [](ui::Dialog& d) {
             constexpr int kBaseRow = 1, kCostColumn = 2;
             return dynamic_cast<ui::GridControl*>(d.control(lumiva::kSavingsGrid))->cellText(kBaseRow, kCostColumn).toFloat();
         }},
    };
    const std::string refusal = french ? kFrenchRefusal : kRefusal;
    const auto refusals = [this, &refusal] {
        return std::count_if(boxes.shown().begin(), boxes.shown().end(),
                             [&refusal](const auto& box) { return box.text.find(refusal) != std::string::npos; });
    };
    for (const Press& press : presses) {
        app->closeAllDocuments(true);
        ASSERT_NO_FATAL_FAILURE(openLeftWithOK(upgraded));
        std::optional<float> total;
        driver.whenOpens(french ? press.frenchForm : press.form, [&total, &press](ui::Dialog& d) {
            total = press.baseTotal(d);
            static_cast<QDialog&>(d).reject();
        });
        boxes.clear();
        ASSERT_TRUE(app->frame()->runCommand(press.command));
        EXPECT_FALSE(total) << press.command;
        EXPECT_EQ(refusals(), 1) << press.command;
        EXPECT_EQ(boxes.shown().size(), 1u) << press.command << ": the refusal's box alone";
        EXPECT_TRUE(applicationLine().endsWith(QStringLiteral(":  General"))) << press.command;

        boxes.clear();
        ASSERT_TRUE(app->frame()->runCommand(press.command));
        ASSERT_TRUE(total) << press.command;
        EXPECT_FLOAT_EQ(*total, kGeneralTotal) << press.command;
        EXPECT_TRUE(boxes.shown().empty()) << press.command;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, RatingEditionInEitherLanguage, ::testing::Bool());

}  // namespace
}  // namespace ovt::testing
