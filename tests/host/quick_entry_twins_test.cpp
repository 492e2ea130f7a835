// ovthost's quick: a description that gives one form of what the house
// builder's pages show in another (the weather location as a station or as
// a region and a city, the storeys as a storey model or as a floors choice,
// a fuel as the fuel or as its list's entry, the floor above a crawl space
// as its code or as its page's choice, the heating capacity in kW or in
// Btu/h) builds the house the pages show, and one whose forms disagree is
// refused, naming its lines; a ventilation system given alone takes the
// flow its page sets with it; the client's province is the one given, else
// the region's; a walkout's plan is its own, not the footprint's sides.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "host/sudbury_walkout.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// Two forms of one thing, each after a plan, build one house (what `build
// calc` prints from the generated house on).
struct Forms {
    const char *one, *other;
};

class QuickTwins : public ::testing::Test {
protected:
    QuickTwins() { testing::copyShippedData(home.path()); }
    // `quick` of the lines as a description, then `commands`, as Lumiva's host.
    testing::HostRun quick(const std::string& lines, std::vector<std::string> commands = {}) {
        const std::string plan = files.write("plan.txt", lines).string();
        commands.insert(commands.begin(), {"--home", home.path().string(), "--type", "2001", "quick", plan});
        return testing::runHost(commands, outputs.path());
    }
    // The report's lines that name the place, after building and calculating.
    std::string reportedPlace(const std::string& lines) {
        const std::string report = (outputs.path() / "report.txt").string();
        const testing::HostRun run = quick(lines, {"build", "calc", "report", report});
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string text = testing::readWhole(report);
        const auto from = text.find("Weather location:");
        return from == std::string::npos ? std::string() : text.substr(from, text.find('\n', from) - from);
    }
    template <std::size_t N>
    void expectOneHouse(const std::string& plan, const Forms (&forms)[N]);
    static std::string total(const testing::HostRun& run) {
        const auto from = run.out.find("Total");
        return from == std::string::npos ? std::string() : run.out.substr(from, run.out.find('\n', from) - from);
    }
    testing::TemporaryFolder home, files, outputs;
};

// Each pair of forms after `plan` builds one house.
template <std::size_t N>
void QuickTwins::expectOneHouse(const std::string& plan, const Forms (&forms)[N]) {
    for (const Forms& f : forms) {
        SCOPED_TRACE(f.one);
        const testing::HostRun one = quick(plan + f.one, {"build", "calc"});
        const testing::HostRun other = quick(plan + f.other, {"build", "calc"});
        ASSERT_EQ(one.status, 0) << one.err;
        ASSERT_EQ(other.status, 0) << other.err;
        EXPECT_NE(total(one), "");
        EXPECT_EQ(one.out.substr(one.out.find("House generated")), other.out.substr(other.out.find("House generated")));
    }
}

constexpr const char* kHalifaxPlan = "Library = \"LVSTD.SLB\"\nQemOpt(2) = 1975\nQemOpt(7) = 9\n";

// The station alone and its region and city alone build the same house at
// Halifax Airport, in Nova Scotia; before, the first kept the default
// house's region (the report printed "Halifax Airport  British Columbia")
// and the second its station (Burnaby SFU).
TEST_F(QuickTwins, ThePlaceIsTheStationOrItsRegionAndCity) {
    const std::string station = std::string(kHalifaxPlan) + "QemOpt(36) = 99\n";
    const std::string regionAndCity = std::string(kHalifaxPlan) + "QemOpt(1) = 8\nQemOpt(26) = 2\n";
    const std::string place = "Weather location: Halifax Airport  Nova Scotia\r";
    EXPECT_EQ(reportedPlace(station), place);
    EXPECT_EQ(reportedPlace(regionAndCity), place);
    const testing::HostRun fromStation = quick(station, {"build", "calc"});
    const testing::HostRun fromRegion = quick(regionAndCity, {"build", "calc"});
    EXPECT_NE(fromRegion.out.find("House generated: station 99 Halifax Airport\n"), std::string::npos) << fromRegion.out;
    EXPECT_EQ(total(fromRegion), total(fromStation));
    EXPECT_EQ(total(fromStation), "Total             344.99 GJ        no rate");
    // A region alone is at its first location, as the page lists it.
    EXPECT_EQ(reportedPlace(std::string(kHalifaxPlan) + "QemOpt(1) = 8\n"),
              "Weather location: Greenwood NS  Nova Scotia\r");
}

// The client's province a description gives is the house's, wherever the
// house is; one it leaves out, or gives as 0 as the model holds one not
// picked, is the house's region's, which it follows (0 was refused as no
// region).
TEST_F(QuickTwins, TheClientsProvinceIsTheOneGivenElseTheRegions) {
    const std::pair<const char*, const char*> cases[] = {
        {"QemOpt(149) = 5\n", "Ontario"}, {"QemOpt(149) = 0\n", "Nova Scotia"}, {"", "Nova Scotia"}};
    for (const auto& [line, province] : cases) {
        SCOPED_TRACE(line);
        const std::string report = (outputs.path() / "report.txt").string();
        const testing::HostRun run =
            quick(std::string(kHalifaxPlan) + "QemOpt(36) = 99\n" + line, {"build", "calc", "report", report});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string text = testing::readWhole(report);
        const auto address = text.find("Address:\r\n");
        ASSERT_NE(address, std::string::npos) << text;
        const auto from = text.find_first_not_of(' ', address + 10);
        EXPECT_EQ(text.substr(from, text.find('\r', from) - from), province);
    }
}

// The storey model alone and the floors choice alone: the page shows the
// floors choice and sets the storey model from it.
TEST_F(QuickTwins, TheStoreysAreTheStoreyModelOrTheFloorsChoice) {
    const Forms forms[] = {
        {"QemOpt(3) = 1\n", "QemOpt(135) = 1\n"},
        {"QemOpt(3) = 2\n", "QemOpt(135) = 2\n"},
        {"QemOpt(3) = 4\nQemOpt(136) = 2\nQemRel(62) = 1\n", "QemOpt(135) = 6\nQemRel(62) = 1\n"},
        {"QemOpt(3) = 5\n", "QemOpt(135) = 7\n"},
    };
    expectOneHouse("Library = \"LVSTD.SLB\"\nQemOpt(2) = 1975\nQemOpt(36) = 41\n", forms);
}

// The heating fuel as its list shows it, and as the fuel with its wood
// kind; the floor above a crawl space as its insulation choice, and as the
// code of that choice: each the one its page shows.
TEST_F(QuickTwins, TheFuelsAndTheCrawlSpaceFloorAreAsTheirPagesShowThem) {
    const Forms forms[] = {
        {"QemOpt(158) = 5\n", "QemOpt(10) = 5\nQemOpt(156) = 1\n"},
        {"QemOpt(159) = 8\n", "QemOpt(12) = 5\nQemOpt(13) = 1\n"},
        {"QemOpt(71) = 5\n", "QemCod(8) = \"3231100600\"\n"},
        {"QemRel(88) = 3\n", "QemCod(8) = \"0000000000\"\nQemRel(88) = 3\n"},
    };
    expectOneHouse("Library = \"LVSTD.SLB\"\nQemOpt(2) = 1975\nQemOpt(36) = 41\nQemOpt(7) = 8\n", forms);
}

// A front walkout at Sudbury: its plan is its L1 and L2 or its measured
// perimeter and area, from which the walkout dialog's OK makes L1 the
// shorter side: 36 m and 80 m2 are L1 8 m and L2 10 m. A walkout given by
// its kind alone takes the dimensions Main Selectors gives a new walkout.
TEST_F(QuickTwins, AWalkoutsPlanIsItsSidesOrItsMeasuredPerimeterAndArea) {
    const std::string shape = testing::kSudburyWalkoutShape;
    const std::string measured = shape + "QemOpt(84) = 1\nQemRel(93) = 36\nQemRel(92) = 80\n";
    const std::string sides = shape + "QemRel(230) = 8\nQemRel(231) = 10\n";
    const std::string defaults =
        "QemOpt(81) = 1\nQemOpt(82) = 1\nQemRel(230) = 18\nQemRel(231) = 12\nQemRel(232) = 2\nQemRel(233) = 2\n"
        "QemRel(234) = 2.24\nQemRel(235) = 1\nQemRel(236) = 0.3\nQemRel(237) = 0.3\nQemRel(238) = 1\n"
        "QemRel(239) = 0.3\n";
    const Forms forms[] = {{measured.c_str(), sides.c_str()}, {"", defaults.c_str()}};
    expectOneHouse(testing::kSudburyWalkout, forms);
}

// The Regina 1978 bungalow of 44 x 28 ft over a front walkout: the
// footprint's sides are not the walkout's plan, so given without it they
// are refused, naming their lines (before, the house was built on the
// 59.06 x 39.37 ft walkout Main Selectors gives a new one); given beside
// its plan, the house is built on that plan, 28 x 44 ft, whatever they say.
// A side of 0 is "not given": the walkout given by its kind alone is built.
TEST_F(QuickTwins, AWalkoutsFootprintSidesAreNotItsPlan) {
    const std::string bungalow =
        "Library = \"LVSTD.SLB\"\nQemOpt(6) = 2\nQemOpt(36) = 34\nQemOpt(2) = 1978\nQemOpt(3) = 1\n"
        "QemRel(1) = 44\nQemRel(2) = 28\nQemOpt(7) = 3\nQemOpt(10) = 2\nQemOpt(12) = 2\n";
    const std::string plan =
        "QemRel(230) = 28\nQemRel(231) = 44\nQemRel(232) = 10\nQemRel(233) = 8\nQemRel(234) = 8.5\n"
        "QemRel(235) = 6.5\nQemRel(236) = 3\nQemRel(237) = 3\nQemRel(238) = 6.5\nQemRel(239) = 0\n";
    const std::string saved = (outputs.path() / "refused.hdf").string();
    const testing::HostRun refused = quick(bungalow, {"build", "save", saved});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("is refused, lines 6 and 7: a walkout given its dimensions needs its plan, L1 and L2 "
                               "(QemRel(230), QemRel(231)) or the measured perimeter and area (QemOpt(84) = 1, "
                               "QemRel(93), QemRel(92)), not the footprint's QemRel(1) = 44 and QemRel(2) = 28\n"),
              std::string::npos)
        << refused.err;
    EXPECT_FALSE(std::filesystem::exists(saved));

    const testing::HostRun taken = quick(bungalow + plan, {"build", "calc"});
    ASSERT_EQ(taken.status, 0) << taken.err;
    EXPECT_NE(taken.out.find("footprint area                         1232.0 ft2"), std::string::npos) << taken.out;
    const Forms footprints[] = {{"", "QemRel(1) = 30\nQemRel(2) = 20\n"}};
    expectOneHouse(bungalow + plan, footprints);

    const std::string byKind = "Library = \"LVSTD.SLB\"\nQemOpt(6) = 2\nQemOpt(36) = 34\nQemOpt(7) = 3\n";
    const Forms sidesOfZero[] = {{"", "QemRel(1) = 0\n"}, {"", "QemRel(1) = 0\nQemRel(2) = 0\n"}};
    expectOneHouse(byKind, sidesOfZero);
}

// A row unit over a walkout given footprint sides of 0, "not given", is the
// unit described without them: it saves the same file, which reopens and
// calculates as that unit's, at an end and a middle unit, metric and
// imperial, with and without its walkout's plan. Before, the model held the
// 0 depth and the foundation wall the unit shares was worked from it
// (-0.4 m at an end unit), so the house calculated but was not saved.
TEST_F(QuickTwins, ARowUnitOverAWalkoutGivenSidesOf0IsTheUnitWithoutThem) {
    const std::string london =
        "Library = \"LVSTD.SLB\"\nQemOpt(36) = 49\nQemOpt(2) = 1985\nQemOpt(3) = 3\nQemOpt(7) = 3\n";
    const std::string plan =
        "QemRel(230) = 8\nQemRel(231) = 12\nQemRel(232) = 3.05\nQemRel(233) = 2.44\nQemRel(234) = 2.59\n"
        "QemRel(235) = 1.98\nQemRel(236) = 0.91\nQemRel(237) = 0.91\nQemRel(238) = 1.98\nQemRel(239) = 0\n";
    const std::string imperial = "QemOpt(6) = 2\n";
    const std::string units[] = {london + "QemOpt(4) = 2\n", london + "QemOpt(4) = 4\n",
                                 london + imperial + "QemOpt(4) = 3\n", london + "QemOpt(4) = 2\n" + plan,
                                 london + imperial + "QemOpt(4) = 4\n" + plan};
    const std::string sides[] = {"QemRel(1) = 0\nQemRel(2) = 0\n", "QemRel(2) = 0\n", "QemRel(2) = 9\nQemRel(2) = 0\n"};
    const std::filesystem::path without = outputs.path() / "WITHOUT.HDF", given = outputs.path() / "GIVEN.HDF";
    for (const std::string& unit : units) {
        SCOPED_TRACE(unit);
        ASSERT_EQ(quick(unit, {"build", "save", without.string()}).status, 0);
        const testing::HostRun reopened =
            testing::runHost({"--home", home.path().string(), "--type", "2001", "open", without.string(), "calc"},
                             outputs.path());
        ASSERT_EQ(reopened.status, 0) << reopened.err;
        for (const std::string& side : sides) {
            SCOPED_TRACE(side);
            const testing::HostRun saved = quick(unit + side, {"build", "save", given.string()});
            ASSERT_EQ(saved.status, 0) << saved.err;
            EXPECT_EQ(testing::readWhole(given), testing::readWhole(without));
            const testing::HostRun reopenedGiven =
                testing::runHost({"--home", home.path().string(), "--type", "2001", "open", given.string(), "calc"},
                                 outputs.path());
            ASSERT_EQ(reopenedGiven.status, 0) << reopenedGiven.err;
            EXPECT_NE(total(reopenedGiven), "");
            EXPECT_EQ(total(reopenedGiven), total(reopened));
        }
    }
}

// The heating capacity given in kW (QemRel(69)) or in Btu/h (QemRel(70)),
// in a house of each unit system, is the capacity the heat pump is built
// with, reported in the house's units: 30 kW is 102,364 Btu/h. Before, a
// capacity given in the form the house's units do not show was dropped and
// the house built at its design capacity (88,716 Btu/h for 30 kW in an
// imperial house, 26.0 kW for 102,364.2 Btu/h in a metric one).
TEST_F(QuickTwins, TheHeatingCapacityIsGivenInKilowattsOrInBtuPerHour) {
    struct Case {
        const char *units, *capacity, *built;
    };
    const char* const metric = "QemOpt(6) = 1\n";
    const char* const imperial = "QemOpt(6) = 2\n";
    const char* const us = "QemOpt(6) = 3\n";
    const char* const kilowatts = "QemRel(69) = 30\n";
    const char* const btuh = "QemRel(70) = 102364.2\n";
    const Case cases[] = {
        {metric, kilowatts, "30.0 kW"},      {metric, btuh, "30.0 kW"},       {imperial, kilowatts, "102364. Btu/h"},
        {imperial, btuh, "102364. Btu/h"}, {us, kilowatts, "102364. Btu/h"}, {us, btuh, "102364. Btu/h"},
    };
    // The report's capacity line, after its rating point's.
    const auto reportedCapacity = [](const std::string& report) {
        const std::string label = "Output capacity  ";
        const auto from = report.find(label);
        if (from == std::string::npos) return std::string();
        const std::string line = report.substr(from + label.size(), report.find('\r', from) - from - label.size());
        return line.substr(line.find_first_not_of(' '));
    };
    for (const Case& c : cases) {
        const std::string plan = std::string("Library = \"LVSTD.SLB\"\nQemOpt(36) = 55\nQemOpt(2) = 1985\n") + c.units +
                                 "QemOpt(10) = 1\nQemOpt(11) = 5\nQemOpt(49) = 1\n" + c.capacity;
        SCOPED_TRACE(plan);
        const std::string report = (outputs.path() / "capacity.txt").string();
        const testing::HostRun run = quick(plan, {"build", "report", report});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(reportedCapacity(testing::readWhole(report)), c.built);
    }
}

// An exhaust-only system given alone takes the exhaust flow the Mechanicals
// page sets when it is chosen, 4.72 L/s or 10 cfm, and quick says so; a
// flow given is kept. Before, it kept the default house's 50 L/s: 181.87 GJ
// for the two-storey Ottawa house, against the page's 154.85 GJ.
TEST_F(QuickTwins, AnExhaustOnlySystemAloneTakesTheFlowThePageSets) {
    const std::string ottawa = "Library = \"LVSTD.SLB\"\nQemOpt(36) = 55\nQemOpt(2) = 1985\nQemOpt(3) = 3\n"
                               "QemOpt(7) = 1\nQemOpt(161) = 0\n";
    const std::string metric = ottawa + "QemRel(1) = 10\nQemRel(2) = 8\n";
    const std::string imperial = ottawa + "QemOpt(6) = 2\nQemRel(1) = 32.8084\nQemRel(2) = 26.2467\n";
    const Forms metricForms[] = {{"QemOpt(14) = 4\n", "QemOpt(14) = 4\nQemRel(103) = 4.72\n"}};
    const Forms imperialForms[] = {{"QemOpt(14) = 4\n", "QemOpt(14) = 4\nQemRel(103) = 10\n"}};
    expectOneHouse(metric, metricForms);
    expectOneHouse(imperial, imperialForms);
    const testing::HostRun alone = quick(metric + "QemOpt(14) = 4\n", {"build", "calc"});
    EXPECT_NE(alone.out.find("The ventilation type QemOpt(14) = 4 (Exhaust only) takes the exhaust flow the "
                             "Mechanicals page sets for it, QemRel(103) = 4.72\n"),
              std::string::npos)
        << alone.out;
    EXPECT_EQ(total(alone), "Total             154.85 GJ        no rate");
    const testing::HostRun given = quick(metric + "QemOpt(14) = 4\nQemRel(103) = 20\n", {"build", "calc"});
    EXPECT_EQ(given.out.find("The ventilation type"), std::string::npos) << given.out;
    EXPECT_NE(total(given), total(alone));
}

// Forms that disagree refuse the description, naming their lines; nothing
// is saved.
TEST_F(QuickTwins, FormsThatDisagreeAreRefusedNamingTheirLines) {
    struct Case {
        const char* lines;
        const char* refusal;
    };
    const Case cases[] = {
        {"QemOpt(36) = 99\nQemOpt(1) = 2\n",
         "lines 1 and 2: the weather location QemOpt(36) = 99 (Halifax Airport) is in the region 8 (Nova Scotia), not "
         "in QemOpt(1) = 2 (Alberta)"},
        {"QemOpt(26) = 1\n# a comment\nQemOpt(36) = 99\n",
         "lines 1 and 3: the weather location QemOpt(36) = 99 (Halifax Airport) is location 2 of its region (Nova "
         "Scotia), not QemOpt(26) = 1"},
        {"QemOpt(1) = 8\nQemOpt(26) = 99\n",
         "lines 1 and 2: the region QemOpt(1) = 8 (Nova Scotia) has 8 weather locations, none at QemOpt(26) = 99"},
        {"QemOpt(2) = 1975\nQemOpt(36) = 999\n",
         "line 2: the weather location QemOpt(36) = 999 is not a location of the weather library, 1 to 121"},
        {"QemOpt(135) = 4\nQemOpt(3) = 1\n",
         "lines 1 and 2: the floors choice QemOpt(135) = 4 builds the storey model 3, not QemOpt(3) = 1"},
        {"QemOpt(136) = 1\nQemOpt(135) = 6\n",
         "lines 1 and 2: the floors choice QemOpt(135) = 6 sets the half storey 2, not QemOpt(136) = 1"},
        {"QemOpt(3) = 6\n", "line 1: no floors choice of the house builder builds the storey model QemOpt(3) = 6"},
        {"QemOpt(3) = 3\nQemOpt(136) = 2\n",
         "lines 1 and 2: no floors choice of the house builder builds the storey model QemOpt(3) = 3 with the half "
         "storey QemOpt(136) = 2"},
        {"QemOpt(27) = 1\nQemOpt(3) = 4\n",
         "lines 1 and 2: the floors choice QemOpt(135) = 5 has a half storey, whose ceilings are all sloped (ceiling "
         "type 11), not QemOpt(27) = 1"},
        {"QemOpt(149) = 99\n", "line 1: the province QemOpt(149) = 99 is not a region of the weather library, 1 to 14"},
        {"QemOpt(158) = 5\nQemOpt(10) = 3\n",
         "lines 1 and 2: the heating fuel shown QemOpt(158) = 5 is the fuel 5 with the wood kind 1, not QemOpt(10) = 3"},
        {"QemOpt(12) = 2\nQemOpt(157) = 3\n",
         "lines 1 and 2: no hot-water fuel of the Mechanicals page is QemOpt(12) = 2 with the wood kind QemOpt(157) = 3"},
        {"QemOpt(13) = 3\nQemOpt(159) = 8\n",
         "lines 1 and 2: the hot-water type QemOpt(13) = 3 is not in the list beside the hot-water fuel "
         "QemOpt(159) = 8 (Not applicable), 1 to 1"},
        {"QemOpt(7) = 8\nQemOpt(71) = 5\nQemCod(8) = \"3231300600\"\n",
         "lines 2 and 3: the floor above the crawl space of QemOpt(71) = 5 has the code \"3231100600\", not QemCod(8) = "
         "\"3231300600\""},
        {"QemOpt(7) = 9\nQemCod(8) = \"3231100600\"\nQemRel(88) = 3\n",
         "lines 2 and 3: the floor above the crawl space of QemOpt(71) = 2 takes its resistance from its code, not an "
         "entered QemRel(88)"},
        {"QemOpt(7) = 3\nQemOpt(84) = 1\nQemRel(93) = 36\nQemRel(92) = 80\nQemRel(230) = 12\nQemRel(231) = 9\n",
         "lines 2, 3, 4, 5 and 6: the walkout's measured perimeter QemRel(93) = 36 and area QemRel(92) = 80 "
         "(QemOpt(84) = 1) make L1 8 and L2 10, not QemRel(230) = 12 and QemRel(231) = 9"},
        {"QemOpt(7) = 4\nQemRel(230) = 12\nQemRel(231) = 9\nQemRel(93) = 36\n",
         "lines 2, 3 and 4: the walkout's QemRel(230) = 12 and QemRel(231) = 9 make the perimeter 42 and the area 108, "
         "not QemRel(93) = 36 (a measured plan takes QemOpt(84) = 1)"},
        {"QemOpt(7) = 5\nQemOpt(80) = 1\nQemRel(93) = 36\nQemRel(92) = 80\n",
         "lines 2, 3 and 4: QemOpt(80) = 1, the footprint's area and perimeter, would build the walkout of QemRel(92) "
         "and QemRel(93) turned round (L1 the longer side); a walkout's plan is its L1 and L2 (QemRel(230), "
         "QemRel(231)) or the measured perimeter and area (QemOpt(84) = 1, QemRel(93), QemRel(92))"},
        {"QemOpt(7) = 6\nQemRel(234) = 2.6\nQemRel(230) = 8\n",
         "lines 2 and 3: a walkout given its dimensions needs its plan, L1 and L2 (QemRel(230), QemRel(231)) or the "
         "measured perimeter and area (QemOpt(84) = 1, QemRel(93), QemRel(92))"},
        {"QemRel(1) = 12\nQemOpt(7) = 4\nQemRel(2) = 9\nQemRel(234) = 2.6\n",
         "lines 1, 3 and 4: a walkout given its dimensions needs its plan, L1 and L2 (QemRel(230), QemRel(231)) or "
         "the measured perimeter and area (QemOpt(84) = 1, QemRel(93), QemRel(92)), not the footprint's QemRel(1) = "
         "12 and QemRel(2) = 9"},
        {"QemRel(69) = 30\nQemRel(70) = 90000\n",
         "lines 1 and 2: the heating capacity QemRel(69) = 30 kW is 102364.2 Btu/h, not QemRel(70) = 90000"},
        {"QemOpt(6) = 2\nQemRel(70) = 90000\n# in kW\nQemRel(69) = 30\n",
         "lines 2 and 4: the heating capacity QemRel(70) = 90000 Btu/h is 26.3764 kW, not QemRel(69) = 30"},
        {"QemOpt(7) = 3\nQemOpt(84) = 1\nQemRel(93) = 10\nQemRel(92) = 80\n",
         "lines 2, 3 and 4: the walkout's measured perimeter QemRel(93) = 10 and area QemRel(92) = 80 make no "
         "rectangle whose sides are at least 1 m (3.28 ft)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const std::string saved = (outputs.path() / "refused.hdf").string();
        const testing::HostRun run = quick(c.lines, {"build", "save", saved});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("is refused, " + std::string(c.refusal) + "\n"), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(saved));
    }
}

// A row unit over the library shares the foundation wall of the depth
// described, not of the library's default house: its exposed share is the
// one the generator reckons from the unit's own plan when the description
// gives the shared wall as 0, for a middle and an end unit on each
// foundation, in metric and in imperial units.
TEST_F(QuickTwins, ARowUnitSharesTheFoundationWallOfItsOwnDepth) {
    struct Case {
        const char* unit;
        const char* foundation;
        const char* footprint;  // 7 x 10 m, or 23 x 33 ft
    };
    const char* const metric = "QemRel(1) = 7\nQemRel(2) = 10\n";
    const char* const imperial = "QemOpt(6) = 2\nQemRel(1) = 23\nQemRel(2) = 33\n";
    const Case cases[] = {
        {"QemOpt(4) = 4\n", "QemOpt(7) = 1\n", metric},   {"QemOpt(4) = 4\n", "QemOpt(7) = 10\n", imperial},
        {"QemOpt(4) = 4\n", "QemOpt(7) = 9\n", metric},   {"QemOpt(4) = 2\n", "QemOpt(7) = 1\n", imperial},
        {"QemOpt(4) = 3\n", "QemOpt(7) = 10\n", metric},  {"QemOpt(4) = 2\n", "QemOpt(7) = 9\n", imperial},
    };
    // "exposed shares: above grade 0.4074 ...", "exposed share of the perimeter 0.4074".
    const auto exposedShare = [](const testing::HostRun& run) {
        const auto from = run.out.find("exposed share");
        return from == std::string::npos ? std::string() : run.out.substr(from, run.out.find('\n', from) - from);
    };
    for (const Case& c : cases) {
        const std::string plan = std::string("Library = \"LVSTD.SLB\"\nQemOpt(36) = 58\nQemOpt(2) = 1990\n") +
                                 "QemOpt(3) = 3\n" + c.footprint + c.unit + c.foundation;
        SCOPED_TRACE(plan);
        const testing::HostRun described = quick(plan, {"build", "foundation-loss"});
        const testing::HostRun ownPlan = quick(plan + "QemRel(240) = 0\n", {"build", "foundation-loss"});
        ASSERT_EQ(described.status, 0) << described.err;
        ASSERT_EQ(ownPlan.status, 0) << ownPlan.err;
        EXPECT_NE(exposedShare(described), "");
        EXPECT_EQ(exposedShare(described), exposedShare(ownPlan));
    }
}

}  // namespace
}  // namespace ovt
