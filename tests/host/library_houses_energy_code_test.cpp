// Houses made over the standard library, checked against the energy code as
// a user checks them (`quick`, `build`, `code-mode code-check house-mode`):
// the foundations of every era and foundation type reach the comparison of
// RSI values, and slabs and the floors of heated crawl spaces are held to
// the code's value for floors on the ground above the frost line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"
#include "tests/support/text_occurrences.h"

namespace ovt {
namespace {

// An envelope above the foundations that meets the code in every zone:
// energy tight, ceilings of "RSI 14.0", 38 x 140 mm walls with batts and
// 64 mm of XPS, floor headers of RSI 3.5 batts.
constexpr const char* kCompliantAbove =
    "QemOpt(23) = 7\nQemOpt(16) = 15\nQemOpt(17) = 4\nQemOpt(18) = 10\n"
    "QemCod(17) = \"1800300000\"\nQemCod(18) = \"1800300000\"\n";

// A location of each climate zone of the code (4, 5, 6, 7A, 7B, 8).
struct City {
    const char* name;
    int station;
};
constexpr City kCityOfEachZone[] = {{"Vancouver", 17}, {"Kamloops", 7},        {"Montreal", 81},
                                    {"Quebec City", 84}, {"Fort McMurray", 24}, {"Yellowknife", 117}};

// Foundation types of the house builder (QemOpt(7)); the check does not
// take walkout basements.
enum Foundation : int { kFullBasement = 1, kShallowBasement = 2, kOpenCrawl = 7, kVentedCrawl = 8,
                        kClosedCrawl = 9, kSlab = 10 };

class LibraryHousesEnergyCode : public ::testing::Test {
protected:
    LibraryHousesEnergyCode() { testing::copyShippedData(home.path()); }

    // The description of a library house of `year` at `station` on
    // `foundation`, the code-meeting envelope above it, and `more`.
    static std::string house(int station, int year, int foundation, const std::string& more = "") {
        return "Library = \"LVSTD.SLB\"\nQemOpt(36) = " + std::to_string(station) + "\nQemOpt(2) = " +
               std::to_string(year) + "\nQemOpt(7) = " + std::to_string(foundation) + "\n" + kCompliantAbove +
               more;
    }

    // The commands that build each description and check it at its code city.
    std::vector<std::string> checks(const std::vector<std::string>& descriptions) {
        std::vector<std::string> commands{"--home", home.path().string()};
        for (std::size_t k = 0; k < descriptions.size(); ++k) {
            const std::string plan = files.write("plan" + std::to_string(k) + ".txt", descriptions[k]).string();
            commands.insert(commands.end(), {"quick", plan, "build", "code-mode", "code-check", "house-mode"});
        }
        return commands;
    }
    testing::HostRun check(const std::string& description) {
        return testing::runHost(checks({description}), outputs.path());
    }

    testing::TemporaryFolder home;
    testing::TemporaryFolder files;
    testing::TemporaryFolder outputs;
};

// Every era's record on every foundation type the check takes, and the
// basements of the eras whose records follow the climate zone at a city of
// each zone: the check passes, or names the foundation's shortfall; it
// never finds a foundation code missing. The basements of 1945 and 1960,
// whose walls hold no insulation, are refused by the coverage rule, as any
// basement wall no insulation covers; the others' insulation, inside above
// grade, covers their walls.
TEST_F(LibraryHousesEnergyCode, EveryEraAndFoundationReachesTheComparisonOfResistances) {
    struct Case {
        int station, year, foundation;
    };
    std::vector<Case> cases;
    for (int year : {1945, 1960, 1977, 1990, 2005, 2015, 2025}) {
        for (int foundation : {kFullBasement, kShallowBasement, kOpenCrawl, kVentedCrawl, kClosedCrawl, kSlab})
            cases.push_back({81, year, foundation});
    }
    for (const City& city : kCityOfEachZone) {
        for (int year : {2015, 2020}) cases.push_back({city.station, year, kFullBasement});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE("station " + std::to_string(c.station) + ", " + std::to_string(c.year) + ", foundation " +
                     std::to_string(c.foundation));
        const testing::HostRun run = check(house(c.station, c.year, c.foundation));
        ASSERT_NE(run.out.find("energy-code check: status"), std::string::npos) << run.out << run.err;
        EXPECT_EQ(run.out.find("code is missing"), std::string::npos) << run.out;
        const bool uninsulatedBasement = c.foundation <= kShallowBasement && c.year <= 1960;
        if (uninsulatedBasement) {
            EXPECT_NE(run.out.find("energy-code check: status 228"), std::string::npos) << run.out;
        } else if (run.status != 0) {
            EXPECT_NE(run.out.find("is below the required"), std::string::npos) << run.out << run.err;
        }
        if (c.foundation == kFullBasement && c.year >= 2015) {
            EXPECT_EQ(run.status, 0) << "walls insulated to the zone's requirement" << run.out << run.err;
        }
    }
}

// Slabs insulated under their whole area and closed and vented crawl spaces
// whose floors are, with the slab page's boards, at a city of each zone:
// RSI 1.05, the least board that meets the requirement of 1.96 x 0.6 -
// 0.173 = 1.00, passes (the crawl spaces' walls of RSI 3.77); RSI 0.78, the
// board below it, is refused.
TEST_F(LibraryHousesEnergyCode, SlabsAndHeatedCrawlSpaceFloorsAreHeldToTheFrostLineFloorValue) {
    constexpr int kBoard105 = 3, kBoard078 = 9, kUnderTheWholeSlab = 5, kCrawlWall377 = 3;
    struct Kind {
        int foundation, status;
        const char* label;
    };
    const Kind kinds[] = {{kSlab, 222, "Slab on grade  1"},
                          {kClosedCrawl, 220, "Closed crawl space  1"},
                          {kVentedCrawl, 220, "Vented crawl space  1"}};
    auto floor = [](int board) {
        return "QemOpt(52) = " + std::to_string(kUnderTheWholeSlab) + "\nQemOpt(51) = " + std::to_string(board) +
               "\nQemOpt(22) = " + std::to_string(kCrawlWall377) + "\n";
    };
    std::vector<std::string> passing;
    for (const City& city : kCityOfEachZone) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(std::string(city.name) + ", " + kind.label);
            passing.push_back(house(city.station, 2020, kind.foundation, floor(kBoard105)));
            const testing::HostRun refused = check(house(city.station, 2020, kind.foundation, floor(kBoard078)));
            EXPECT_EQ(refused.status, 1);
            EXPECT_NE(refused.out.find("energy-code check: status " + std::to_string(kind.status) + "\n" + kind.label +
                                       ": RSI   0.78 is below the required    1.00"),
                      std::string::npos)
                << refused.out;
        }
    }
    const testing::HostRun passed = testing::runHost(checks(passing), outputs.path());
    EXPECT_EQ(passed.status, 0) << passed.out << passed.err;
    EXPECT_EQ(testing::occurrences(passed.out, "energy-code check: status 0\n"), passing.size()) << passed.out;
}

// The reference house's slab is the code's floor less the film, RSI 1.79,
// beside the design's board.
TEST_F(LibraryHousesEnergyCode, TheReferenceSlabIsTheFrostLineFloorValue) {
    const std::string plan = files.write("slab.txt", house(81, 2020, kSlab, "QemOpt(52) = 4\nQemOpt(51) = 3\n")).string();
    const std::string report = (files.path() / "ec.txt").string();
    const testing::HostRun run = testing::runHost(
        {"--home", home.path().string(), "quick", plan, "build", "code-mode", "energy-code", report, "house-mode"},
        outputs.path());
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::string text = testing::readWhole(report);
    const std::size_t at = text.find("Slab Floor");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string line = text.substr(at, text.find('\n', at) - at);
    EXPECT_NE(line.find("1.05"), std::string::npos) << line;
    EXPECT_NE(line.find("1.79"), std::string::npos) << line;
}

}  // namespace
}  // namespace ovt
