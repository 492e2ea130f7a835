// The fuel-rate listing of the house report: the blocks the house's months
// use, by fuel, the blocks the cost calculation priced with.
#include "core/report/fuel_rate_listing.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../services/fuel/fuel_fixture.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/file_units.h"
#include "core/services/fuel/rate_picks.h"

namespace ovt::testing {
namespace {

// Gives each test a small rate table and a house that picks the first block of every fuel.
// listing() runs RptFuel into a file of its own and returns the lines without trailing blanks, and
// blockLines() narrows them to the lines that name a block or say a fuel has none.
class FuelRateListingTest : public FuelTest {
protected:
    void SetUp() override {
        FuelTest::SetUp();
        // Electricity's blocks are 1 and 3, gas's 2; oil, propane and wood
        // have none.
        setTable({{"EL-A", "Electricity A", 1, 1, {0, 40, 1000, 0.1f, 99999, 0.12f}},
                  {"NG-A", "Gas A", 2, 4, {0, 25, 0, 0.4f}},
                  {"EL-B", "Electricity B", 1, 1, {0, 10, 99999, 0.2f}}});
        // Picks count within a fuel, so 1 means block 1 for electricity and block 2 for gas.
        for (int m = 1; m <= 12; ++m) {
            for (int f = 1; f <= 5; ++f) RAWDAT.FRSel(f, m) = 1;
        }
        FILNAM.HFILE1.assign("house.hdf");
        // The unit number is kept before it is redirected, since RptFuel writes to whatever unit
        // LO names.
        keptLo_ = DEVICE.LO;
        DEVICE.LO = kUnit;
    }
    void TearDown() override {
        DEVICE.LO = keptLo_;
        FuelTest::TearDown();
    }
    std::vector<std::string> listing(std::string_view mark) {
        EXPECT_EQ(openUnit(kUnit, pathOf("listing.rpt"), {}), 0);
        RptFuel(mark);
        // The file is closed before it is read back, so the listing is complete.
        EXPECT_EQ(closeUnit(kUnit), 0);
        std::vector<std::string> lines;
        std::istringstream in(home.read("listing.rpt"));
        // A line of blanks becomes an empty string here, because npos + 1 wraps to 0.
        for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find_last_not_of(" \r") + 1));
        return lines;
    }
    static std::vector<std::string> blockLines(const std::vector<std::string>& lines) {
        std::vector<std::string> out;
        for (const std::string& line : lines) {
            if (line.find("Rate block") != std::string::npos || line.find("No rate block") != std::string::npos) {
                out.push_back(line);
            }
        }
        return out;
    }
    static constexpr int32_t kUnit = 32;

private:
    int32_t keptLo_ = 0;
};

TEST_F(FuelRateListingTest, ABlockUsedInOneMonthIsListedOnceAndEachFuelWithoutOneSaysSo) {
    // Blocks come out by fuel and not by table number, so block 3 precedes block 2. EL-A serves
    // eleven months and still has one line.
    RAWDAT.FRSel(1, 7) = 2;  // July on the second electricity block, block 3
    const std::vector<std::string> expected = {
        " Rate block  1: Electricity  EL-A      Electricity A",
        " Rate block  3: Electricity  EL-B      Electricity B",
        " Rate block  2: Natural gas  NG-A      Gas A",
        " No rate block for Oil",
        " No rate block for Propane",
        " No rate block for Wood",
    };
    EXPECT_EQ(blockLines(listing(" ")), expected);
}

TEST_F(FuelRateListingTest, TheListingNamesTheBlocksTheCostsUse) {
    // A pick counts the fuel's blocks: pick 2 of electricity is block 3,
    // never block 2 (gas), whatever the table number 2 would name.
    for (int m = 1; m <= 12; ++m) RAWDAT.FRSel(1, m) = 2;
    EXPECT_EQ(blockInUse(1, 1), 3);
    EXPECT_EQ(blockInUse(2, 1), 2);
    EXPECT_EQ(blockInUse(3, 1), 0) << "oil has no block";
    RAWDAT.FRSel(2, 1) = 0;
    EXPECT_EQ(blockInUse(2, 1), 2) << "a pick below 1 counts as 1";
    RAWDAT.FRSel(2, 1) = 2;
    EXPECT_EQ(blockInUse(2, 1), 0) << "gas has one block";
    // With pick 2 in all twelve months, block 1 is no longer used and the listing begins with
    // block 3.
    const std::vector<std::string> lines = blockLines(listing(" "));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], " Rate block  3: Electricity  EL-B      Electricity B");
}

TEST_F(FuelRateListingTest, StepsEndAtTheFirstLimitNotAboveZero) {
    const std::vector<std::string> lines = listing(" ");
    std::size_t steps = 0;
    // A line counts just when " Step" is at its very start. EL-A has the limits 1000 and 99999,
    // which makes two; EL-B is not in use and adds none.
    for (const std::string& line : lines) steps += line.find(" Step") == 0 ? 1 : 0;
    EXPECT_EQ(steps, 2u) << "electricity's two steps; gas's first limit is 0";
}

TEST_F(FuelRateListingTest, TheFirstLineOfEachFuelCarriesTheSectionMarkAndTheNameLosesItsNuls) {
    // The length 10 is given because the constructor would otherwise stop at the NUL and keep
    // "ho". The NUL must come out as a bar in both the heading and the stored name.
    FILNAM.HFILE1.assign(std::string("ho\0use.hdf", 10));
    RAWDAT.FRSel(1, 7) = 2;
    const std::vector<std::string> lines = listing("p");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "") << "two empty lines before the heading";
    EXPECT_EQ(lines[2], "p*** Fuel-cost library ***  ho|use.hdf");
    EXPECT_EQ(std::string(trimmed(FILNAM.HFILE1.view())), "ho|use.hdf") << "the name is kept with the bar";
    const std::vector<std::string> blocks = blockLines(lines);
    // Three blocks and three fuels without one make six lines. The heading carries the mark passed
    // in, p, while a fuel's first line carries s, also where that line says there is no block.
    ASSERT_EQ(blocks.size(), 6u);
    EXPECT_EQ(blocks[0][0], 's');
    EXPECT_EQ(blocks[1][0], ' ') << "the fuel's second block";
    EXPECT_EQ(blocks[2][0], 's');
    EXPECT_EQ(blocks[3][0], 's');
}

}  // namespace
}  // namespace ovt::testing
