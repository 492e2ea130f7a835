// Lumiva of a rating edition (line 13 of CUSTMDES.DAT beside the program):
// File New, Manitoba, Winnipeg, 1950, OK makes a new-house rating, whose
// Alt+C shows the rating's results; saved and opened again, the house shows
// the same. ovthost run as Lumiva in that folder calculates the saved house
// to the figures Alt+C shows, and writes its results tables, taking the
// edition from the customisation file as Lumiva does.
#include <gtest/gtest.h>

#include <QPushButton>

#include <array>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/lumiva/house_commands.h"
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
constexpr int32_t kRatingEdition = 10;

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

    // Alt+C: the form it opened (the rating's or the general one) and the
    // costs of the five fuels and their total that form shows.
    struct Shown {
        bool ratingForm = false;
        std::array<float, 6> costs{};
    };
    Shown calculate() {
        Shown shown;
        const auto read = [&shown](ui::Dialog& d) {
            for (std::size_t k = 0; k < shown.costs.size(); ++k) shown.costs[k] = d.controlText(kResultCostIds[k]).toFloat();
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        };
        driver.whenOpens(lumiva::kResultVentTemplate, [&](ui::Dialog& d) {
            shown.ratingForm = true;
            read(d);
        });
        driver.whenOpens(lumiva::kResultTemplate, read);
        EXPECT_TRUE(app->frame()->runCommand(lumiva::kCalculationsKey));
        return shown;
    }

    HostRun host(const QStringList& commands) {
        return runHost(QStringList{QStringLiteral("--home"), QString::fromStdString(folder.path().string()),
                                   QStringLiteral("--type"), QStringLiteral("2001")} +
                       commands);
    }

    KeptRecords kept;
    DialogDriver driver;
};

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
    std::istringstream lines(calc.out);
    const char* rows[] = {"Electricity", "Natural gas", "Oil", "Propane", "Wood", "Total"};
    std::array<float, 6> printed{};
    for (std::string line; std::getline(lines, line);)
        for (std::size_t k = 0; k < printed.size(); ++k)
            if (line.rfind(rows[k], 0) == 0) printed[k] = std::stof(line.substr(line.find_last_of(' ') + 1));
    for (std::size_t k = 0; k < printed.size(); ++k) EXPECT_NEAR(printed[k], first.costs[k], 0.006f) << rows[k];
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

}  // namespace
}  // namespace ovt::testing
