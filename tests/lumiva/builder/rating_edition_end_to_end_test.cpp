// Lumiva of a rating edition (line 13 of CUSTMDES.DAT beside the program):
// File New, Manitoba, Winnipeg, 1950, OK makes a new-house rating, whose
// Alt+C shows the rating's results; saved and opened again, the house shows
// the same. ovthost run as Lumiva in that folder calculates the saved house
// to the figures Alt+C shows, and writes its results tables, taking the
// edition from the customisation file as Lumiva does. Such a rating opened
// where Lumiva runs as the general edition is made a house for the general
// use by its first Alt+C, which says so, and calculated as one by the next;
// ovthost calculates it so at once.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <array>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/project_id_page.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/project_tree.h"
#include "app/lumiva/result_dialogs.h"
#include "core/include/ovtcore.h"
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

    HostRun host(const QStringList& commands) {
        return runHost(QStringList{QStringLiteral("--home"), QString::fromStdString(folder.path().string()),
                                   QStringLiteral("--type"), QStringLiteral("2001")} +
                       commands);
    }

    KeptRecords kept;
    DialogDriver driver;
    Shown shown_;
};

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

// The house: File New, Saskatchewan, Regina, 1960, two storeys, OK
// in edition 10, saved; then Lumiva started again as the general edition
// (the customisation file and the configuration file removed), the house
// opened and left with OK.
TEST_F(RatingEdition, ARatingOpenedInTheGeneralEditionIsCalculatedAsAGeneralHouseFromItsSecondAltC) {
    driver.whenSheetOpens([](ui::PropertySheet& s) {
        choosePlaceAndYear(s, kSaskatchewan, kRegina, QStringLiteral("1960"));
        auto* selectors = dynamic_cast<lumiva::CQEMSHT&>(s).mainSelectors();
        selectors->controlAs<QComboBox>(lumiva::selectors::kFloors)->setCurrentIndex(kTwoStoreys);
        EXPECT_TRUE(s.pressOK());
    });
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandNew));
    const Shown rating = calculate();
    EXPECT_TRUE(rating.ratingForm);
    EXPECT_FLOAT_EQ(rating.costs[5], 7655.93f);
    const std::filesystem::path saved = folder / "USER/R10.HDF";
    app->answers = {saved};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));

    finish();
    std::filesystem::remove(folder / "CUSTMDES.DAT");
    std::filesystem::remove(folder / "CONFIG.OVT");
    DEVICE.IODFLT(17) = kGeneralEdition;  // the core of the process starts once
    ASSERT_TRUE(start());
    ASSERT_EQ(DEVICE.IODFLT(17), kGeneralEdition);
    driver.whenSheetOpens([](ui::PropertySheet& s) { EXPECT_TRUE(s.pressOK()); });
    app->answers = {saved};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    auto* tree = dynamic_cast<lumiva::COvtTreV*>(lumiva::houseDocuments().front()->views().front());
    ASSERT_NE(tree, nullptr);
    const auto applicationLine = [tree] { return tree->item(lumiva::TreeNode::ApplicationLine)->text(0); };
    EXPECT_EQ(applicationLine(), QStringLiteral("Application :  Verdamark"));

    // The first Alt+C says the house is set to the general mode and
    // calculates nothing; the tree shows the house made for general use.
    boxes.clear();
    const Shown refused = calculate();
    EXPECT_FALSE(refused.form);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find(
                  "The program mode \"New-house rating\" is not available in this edition of the program.\r"
                  "The house was set to the mode \"General\" and was not calculated."),
              std::string::npos)
        << boxes.shown()[0].text;
    EXPECT_EQ(applicationLine(), QStringLiteral("Application :  General"));

    // The next Alt+C calculates it, as a house for general use, without a word.
    boxes.clear();
    const Shown general = calculate();
    EXPECT_TRUE(general.form);
    EXPECT_FALSE(general.ratingForm);
    EXPECT_FLOAT_EQ(general.costs[5], 7625.05f);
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
    const HostRun calc = host({QStringLiteral("open"), QString::fromStdString(saved.string()), QStringLiteral("calc")});
    EXPECT_EQ(calc.exit, 0) << calc.out << calc.err;
    EXPECT_NE(calc.err.find("The program mode \"New-house rating\" is not available in this edition"),
              std::string::npos)
        << calc.err;
    const std::array<float, 6> printed = printedCosts(calc.out);
    for (std::size_t k = 0; k < printed.size(); ++k) EXPECT_NEAR(printed[k], general.costs[k], 0.006f) << kCostRows[k];
}

}  // namespace
}  // namespace ovt::testing
