// ovthost rate [FILE] on a generated house, run as a user runs it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

class RatingCommand : public ::testing::Test {
protected:
    RatingCommand() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }
    std::string file(const std::string& name) const { return (files.path() / name).string(); }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
    testing::TemporaryFolder files;
};

// The printed rating follows from the printed energies, and the stars from
// the rating.
TEST_F(RatingCommand, PrintsTheRatingItsStarsAndBothEnergies) {
    const std::string house = file("h.hdf");
    const testing::HostRun rated = run({"new", "build", "save", house, "rate"});
    ASSERT_EQ(rated.status, 0) << rated.err;
    float rating = 0, stars = 0, design = 0, reference = 0;
    const std::size_t at = rated.out.find("HERS rating ");
    ASSERT_NE(at, std::string::npos) << rated.out;
    ASSERT_EQ(std::sscanf(rated.out.c_str() + at, "HERS rating %f\nStars %f\nEnergyDesign %f MJ\nEnergyReference %f MJ",
                          &rating, &stars, &design, &reference),
              4)
        << rated.out;
    EXPECT_GT(reference, 0.0f);
    EXPECT_NEAR(rating, 100.0f - 20.0f * design / reference, 0.06f);
    EXPECT_GE(stars, 1.0f);
    EXPECT_FALSE(std::filesystem::exists(home.path() / "HERSTmp.hdf"));

    const std::string report = file("rating.txt");
    const testing::HostRun reported = run({"open", house, "rate", report});
    ASSERT_EQ(reported.status, 0) << reported.err;
    EXPECT_NE(reported.out.find("HERS rating "), std::string::npos);
    std::ifstream in(report);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(text.find("Weather location"), std::string::npos) << "the report of the rated house";
}

// A house rated on the standard inputs of an existing-house rating (the
// wizard's example, a quick house of that program mode) holds no bedrooms,
// which the rating's hot water counts as three. The F326 check before its
// calculation counts the rooms for the required capacity without raising
// the house's own counts: `rate` gives one rating whether a calculation ran
// before it or not, in the run and in the file saved after it. Before, the
// calculation left the house one bedroom, and `calc rate` 63.3 for 65.0.
TEST_F(RatingCommand, ARatingDoesNotDependOnACalculationBeforeIt) {
    const std::string description = file("house.txt");
    std::ofstream(description) << "Library = \"LVSTD.SLB\"\nQemOpt(36) = 81\nQemOpt(2) = 2015\nQemOpt(3) = 1\n"
                                  "QemOpt(7) = 1\nQemOpt(62) = 5\n";
    const std::string wizard = (std::filesystem::path(OVT_SOURCE_DIR) / "data/examples/wizard.txt").string();
    struct Case {
        std::vector<std::string> made;
        const char* rating;
    };
    const Case cases[] = {{{"wizard", wizard}, "65.0"}, {{"quick", description, "build"}, "79.1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made.front());
        const std::string saved = file("rated.hdf");
        std::vector<std::string> commands{"--type", "2001"};
        commands.insert(commands.end(), c.made.begin(), c.made.end());
        commands.insert(commands.end(), {"rate", "calc", "rate", "rate", "save", saved, "open", saved, "rate", "open",
                                         saved, "build", "rate"});
        const testing::HostRun rated = run(commands);
        ASSERT_EQ(rated.status, 0) << rated.err;
        std::vector<std::string> ratings;
        for (std::size_t at = rated.out.find("\nHERS rating "); at != std::string::npos;
             at = rated.out.find("\nHERS rating ", at + 1)) {
            ratings.push_back(rated.out.substr(at + 13, rated.out.find('\n', at + 1) - at - 13));
        }
        EXPECT_EQ(ratings, std::vector<std::string>(5, c.rating)) << rated.out;
    }
}

TEST_F(RatingCommand, AHouseTheRatingCannotTakeFails) {
    const testing::HostRun refused = run({"new", "rate"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("the rating did not complete, status 1"), std::string::npos) << refused.err;
    EXPECT_EQ(refused.out.find("rating "), std::string::npos);
}

// A new house built from the standard library's current practice rates in
// every climate zone: its basement's interior walls carry construction
// codes, from which the reference house is built (a typed RSI without a
// code once refused every such house with status 220). A year after the
// last record's limit (but not in the future, which the main selectors
// refuse) takes that record.
TEST_F(RatingCommand, ANewHouseFromTheStandardLibraryRates) {
    struct Case {
        int32_t station, year;
        const char* record;
    };
    const Case cases[] = {{1, 2020, "BC COAST 4, year limit 2025"},
                          {10, 2016, "BC COAST 5, year limit 2025"},
                          {30, 2025, "PRAIRIES 7A, year limit 2025"},
                          {50, 2026, "ONTARIO 7B, year limit 2025"},
                          {120, 2020, "NORTH 8, year limit 2025"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        std::ofstream(file("plan.txt")) << "Library = \"LVSTD.SLB\"\nQemOpt(2) = " << c.year
                                        << "\nQemOpt(36) = " << c.station << "\n";
        const testing::HostRun rated = run({"quick", file("plan.txt"), "build", "rate"});
        EXPECT_EQ(rated.status, 0) << rated.err;
        EXPECT_NE(rated.out.find(std::string("Library record ") + c.record), std::string::npos) << rated.out;
        EXPECT_NE(rated.out.find("\nHERS rating "), std::string::npos) << rated.out;
    }
}

}  // namespace
}  // namespace ovt
