// The flues of a tested house as the house check narrows them to fit its
// measured leakage, run as a user runs the plain host: a flue is narrowed
// only until the set-up passes, so the monthly balance never gives a flue
// entered wider less air than a narrower one that fits, nor an open
// fireplace less than the same one dampered; and the report names each
// flue narrowed or closed, with the diameter entered and the one used.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// Tested with a "Quick test": 3.5 air changes at 50 Pa and 700 cm2 at 10 Pa
// (the Thunder Bay 1985 two-storey library house, gas furnace at 90 %).
const char* const kThunderBayHouse =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 62\nQemOpt(2) = 1985\nQemOpt(3) = 3\nQemRel(1) = 10\nQemRel(2) = 8\n"
    "QemOpt(10) = 2\nQemOpt(11) = 2\nQemRel(11) = 90\n"
    "QemOpt(23) = 1\nQemRel(5) = 3.5\nQemRel(6) = 700\nQemOpt(28) = 1\nQemOpt(65) = 2\n";
// Regina 1975, one storey of 11 x 8.5 m, gas furnace at 80 %, tested at 5
// air changes and 600 cm2: its furnace and water-heater flues alone do not
// fit as entered.
const char* const kReginaHouse =
    "QemOpt(36) = 34\nQemOpt(2) = 1975\nQemOpt(3) = 1\nQemRel(1) = 11\nQemRel(2) = 8.5\n"
    "QemOpt(10) = 2\nQemOpt(11) = 1\nQemRel(11) = 80\n"
    "QemOpt(23) = 1\nQemRel(5) = 5\nQemRel(6) = 600\nQemOpt(28) = 1\nQemOpt(65) = 2\n";
// The Lethbridge 1975 library house of 12 x 9 m tested at 1.0 air change
// and 211.1 cm2: the water heater's flue is closed, the furnace's narrowed.
const char* const kLethbridgeHouse =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 27\nQemOpt(2) = 1975\nQemOpt(3) = 1\nQemRel(1) = 12\nQemRel(2) = 9\n"
    "QemOpt(10) = 2\nQemRel(11) = 90\n"
    "QemOpt(23) = 1\nQemRel(5) = 1.0\nQemRel(6) = 211.1\nQemOpt(28) = 1\nQemOpt(65) = 2\n";

constexpr const char* kHeading = "Flues narrowed to fit the tested leakage, mm   Entered      Used";

std::string fireplace(int flue, bool dampered) {
    return "QemOpt(56) = 1\nQemRel(80) = " + std::to_string(flue) + "\nQemOpt(138) = " + (dampered ? "1" : "2") + "\n";
}

// The lines of the report after the one beginning with `heading` up to the
// one beginning with `end`, empty lines and page headings left out.
std::vector<std::string> block(const std::string& report, const std::string& heading, const std::string& end) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!inside) {
            inside = line.rfind(heading, 0) == 0;
            continue;
        }
        if (line.rfind(end, 0) == 0) break;
        if (!line.empty() && line.find("     Page ") == std::string::npos) lines.push_back(line);
    }
    return lines;
}

class TestedHouseFlues : public ::testing::Test {
protected:
    TestedHouseFlues() { testing::copyShippedData(home.path()); }

    // Builds each house and writes its report with the monthly tables in
    // one run of the host (`language` first, when given); the reports.
    std::vector<std::string> reports(const std::vector<std::string>& houses, const std::string& language = "") {
        std::vector<std::string> arguments{"--home", home.path().string(), "--type", "2001", "report-option", "7"};
        if (!language.empty()) arguments.insert(arguments.end(), {"language", language});
        for (std::size_t k = 0; k < houses.size(); ++k) {
            const std::string name = "house" + std::to_string(k);
            arguments.insert(arguments.end(), {"quick", files.write(name + ".txt", houses[k]).string(), "build",
                                               "report", (files.path() / (name + ".rpt")).string()});
        }
        const testing::HostRun run = testing::runHost(arguments, outputs.path());
        EXPECT_EQ(run.status, 0) << run.err;
        std::vector<std::string> texts;
        for (std::size_t k = 0; k < houses.size(); ++k) {
            texts.push_back(testing::readWhole(files.path() / ("house" + std::to_string(k) + ".rpt")));
        }
        return texts;
    }

    testing::TemporaryFolder home, files, outputs;
};

struct Balance {
    std::array<double, 13> airChanges{};  // natural, each month and the year
    double heatingAndHotWater = 0;        // MJ
};

Balance balance(const std::string& report) {
    Balance b;
    static const char* const kRows[13] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
                                          "Aug", "Sep", "Oct", "Nov", "Dec", "Year"};
    const std::vector<std::string> table = block(report, "ZONE TEMPERATURES", "SPACE HEATING");
    for (std::size_t m = 0; m < 13; ++m) {
        bool found = false;
        for (const std::string& line : table) {
            if (line.rfind(kRows[m], 0) != 0) continue;
            std::istringstream row(line);
            std::string label;
            double crawlSpace = 0, basement = 0, walkout = 0;
            row >> label >> crawlSpace >> basement >> walkout >> b.airChanges[m];
            found = !row.fail();
        }
        EXPECT_TRUE(found) << "no air changes of " << kRows[m];
    }
    const std::size_t total = report.find("Space heating and hot water");
    EXPECT_NE(total, std::string::npos);
    if (total != std::string::npos) b.heatingAndHotWater = std::atof(report.c_str() + total + 28);
    return b;
}

// The narrowed flues the report names under `heading`, before the heights
// of the site (`end`), as "name entered used" with the blanks squeezed.
std::vector<std::string> narrowedFlues(const std::string& report, const std::string& heading = kHeading,
                                       const std::string& end = "Heights") {
    std::vector<std::string> flues;
    for (const std::string& line : block(report, heading, end)) {
        std::istringstream words(line);
        std::string word, squeezed;
        while (words >> word) squeezed += (squeezed.empty() ? "" : " ") + word;
        flues.push_back(squeezed);
    }
    return flues;
}

TEST_F(TestedHouseFlues, AFlueNarrowedNeverGivesLessAirThanOneThatFitsNorAnOpenFireplaceLessThanDampered) {
    const std::string house = kThunderBayHouse;
    const std::vector<std::string> texts = reports({house + fireplace(100, false), house + fireplace(250, false),
                                                    house + fireplace(200, true), house + fireplace(250, true)});
    ASSERT_EQ(texts.size(), 4u);
    // 100 mm open and 200 mm dampered fit as entered; 250 mm does in neither.
    EXPECT_TRUE(narrowedFlues(texts[0]).empty());
    EXPECT_EQ(narrowedFlues(texts[1]), std::vector<std::string>{"1. Fireplace 250.0 109.0"});
    EXPECT_TRUE(narrowedFlues(texts[2]).empty());
    EXPECT_EQ(narrowedFlues(texts[3]), std::vector<std::string>{"1. Fireplace 250.0 214.7"});
    // The heating block gives the flue used.
    EXPECT_NE(texts[1].find("1. Fireplace                                   109.0"), std::string::npos);

    const Balance openFits = balance(texts[0]), openNarrowed = balance(texts[1]);
    const Balance dampedFits = balance(texts[2]), dampedNarrowed = balance(texts[3]);
    struct Pair {
        const char* what;
        const Balance& more;
        const Balance& less;
    };
    for (const Pair& p : {Pair{"250 mm open against 100 mm open", openNarrowed, openFits},
                          Pair{"250 mm dampered against 200 mm dampered", dampedNarrowed, dampedFits},
                          Pair{"250 mm open against 250 mm dampered", openNarrowed, dampedNarrowed}}) {
        SCOPED_TRACE(p.what);
        for (std::size_t m = 0; m < 13; ++m) EXPECT_GE(p.more.airChanges[m], p.less.airChanges[m]) << "month " << m + 1;
        EXPECT_GE(p.more.heatingAndHotWater, p.less.heatingAndHotWater);
    }
    EXPECT_GT(openNarrowed.airChanges[12], openFits.airChanges[12]);
}

TEST_F(TestedHouseFlues, TheReportNamesEachFlueNarrowedOrClosed) {
    const std::vector<std::string> texts = reports({kReginaHouse, std::string(kReginaHouse) + fireplace(200, false),
                                                    kLethbridgeHouse});
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(narrowedFlues(texts[0]), std::vector<std::string>{"Primary water heater 76.2 56.0"});
    EXPECT_NE(texts[0].find("  Flue diameter                         56.0 mm"), std::string::npos)
        << "the hot-water block gives the flue used";
    // The fireplace comes first, and with the others it cannot fit.
    EXPECT_EQ(narrowedFlues(texts[1]),
              (std::vector<std::string>{"1. Fireplace 200.0 closed", "Primary water heater 76.2 56.0"}));
    EXPECT_EQ(narrowedFlues(texts[2]),
              (std::vector<std::string>{"Primary water heater 76.2 closed", "Space-heating appliance 152.4 143.0"}));

    const std::vector<std::string> french = reports({kLethbridgeHouse}, "fr");
    ASSERT_EQ(french.size(), 1u);
    // Windows-1252: é is \xe9.
    EXPECT_EQ(narrowedFlues(french[0], "Conduits r\xe9tr\xe9" "cis selon la fuite mesur\xe9" "e, mm     Saisi   Utilis\xe9",
                            "Hauteurs"),
              (std::vector<std::string>{"Chauffe-eau primaire 76.2 ferm\xe9", "Appareil de chauffage 152.4 143.0"}));
}

}  // namespace
}  // namespace ovt
