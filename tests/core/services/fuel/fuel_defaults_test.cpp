// Default blocks for the fuels a table lacks: what they hold, what the
// caller learns, the messages with diagnostics on, and a table too full to
// take them, which keeps every block it has.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/records/device.h"
#include "core/services/fuel/fcstfun.h"
#include "core/services/fuel/fuel_defaults.h"
#include "fuel_fixture.h"

namespace ovt::testing {
namespace {

using FuelDefaultsTest = FuelTest;
using Found = std::array<int32_t, kFuelTypes>;

// One entry per fuel, in the order of the fuel types: the fuel's own number if it was given a
// default block, 0 if not. ok is 1 when no fuel had to go without.
struct DefaultsResult {
    Found found;
    int32_t ok;
};

// Both outputs start at -1, a value no test expects, so an entry the routine failed to set would
// show up in the comparison.
DefaultsResult completeTable() {
    DefaultsResult result{{-1, -1, -1, -1, -1}, -1};
    FUELDF(result.found, result.ok);
    return result;
}

// All blocks are electricity, so however many there are, the other four fuels are missing and need
// defaults.
std::vector<Block> electricityBlocks(int32_t count) {
    std::vector<Block> blocks;
    for (int32_t g = 1; g <= count; ++g) {
        blocks.push_back({"E" + std::to_string(g), "user block", 1, 1, {0, 5, 99999.0f, 0.1f}});
    }
    return blocks;
}

// Gas stands before electricity to show that a fuel is found by its type, wherever its block is.
// The default ids join the fuel's letter and its type number: O3, P4, W5.
TEST_F(FuelDefaultsTest, EachMissingFuelGetsABlockAfterTheLastAndIsNamedInFound) {
    setTable({{"GAS", "", 2}, {"E-1", "", 1}});
    const DefaultsResult result = completeTable();
    EXPECT_EQ(result.ok, 1);
    EXPECT_EQ(result.found, (Found{0, 0, 3, 4, 5}));
    EXPECT_EQ(tableIds(), (std::vector<std::string>{"GAS", "E-1", "O3", "P4", "W5"}));
    EXPECT_TRUE(boxes.shown().empty());
}

// Found holds zeros, not the -1 it started with, so the routine clears it even when it has nothing
// to add.
TEST_F(FuelDefaultsTest, ATableWithEveryFuelIsLeftAsItIs) {
    setTable({{"E", "", 1}, {"G", "", 2}, {"O", "", 3}, {"P", "", 4}, {"W", "", 5}});
    const DefaultsResult result = completeTable();
    EXPECT_EQ(result.ok, 1);
    EXPECT_EQ(result.found, (Found{}));
    EXPECT_EQ(FUELC01.NUMFUEL, 5);
}

// There is one free place and four missing fuels: gas, the lowest type, gets block 80 and the
// others get none. Found says 2 for gas and its id is G2, so both carry the fuel's number and not
// the block's place in the table.
TEST_F(FuelDefaultsTest, ANearlyFullTableTakesWhatFitsAndReportsNoRoomForTheRest) {
    setTable(electricityBlocks(79));
    const DefaultsResult result = completeTable();
    EXPECT_EQ(result.ok, 0);
    EXPECT_EQ(result.found, (Found{0, 2, 0, 0, 0}));
    EXPECT_EQ(FUELC01.NUMFUEL, 80);
    EXPECT_EQ(tableBlock(79).id, "E79");
    EXPECT_EQ(tableBlock(80).id, "G2");
}

// The last place is the one at risk, since a default written without a check for room would land
// on or beyond block 80.
TEST_F(FuelDefaultsTest, AFullTableKeepsEveryBlockInTheTableAndInTheHostBuffer) {
    setTable(electricityBlocks(80));
    EXPECT_EQ(completeTable().ok, 0);
    EXPECT_EQ(FUELC01.NUMFUEL, 80);
    EXPECT_EQ(tableBlock(80), electricityBlocks(80).back());

    // The host's buffer is then filled from a file of 80 blocks, which shows that its last place
    // can be used as well.
    std::vector<std::string> lines;
    for (const Block& block : electricityBlocks(80)) lines.push_back(blockLine(block));
    home.write("full.cst", costFile(80, kStandardFormatLine, lines));
    auto buffer = std::make_unique<FcstrecRecord>();
    ASSERT_EQ(fcstfun(FCSTFUN_READ, pathOf("full.cst"), *buffer), 0);
    EXPECT_EQ(buffer->blockCount, 80);
    EXPECT_EQ(bufferBlock(*buffer, 80), electricityBlocks(80).back());
    // The one box comes from the defaults; reading the full file added none.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              "\r The fuel-cost table is full ( 80 rate blocks): no room for default rates\r"
              " The remaining fuels have no rates.");
}

TEST_F(FuelDefaultsTest, MoreBlocksCountedThanTheTableHoldsAreCutToItsCapacity) {
    setTable(electricityBlocks(80));
    // The count is raised without adding blocks, so it claims ten places that do not exist. It
    // must be cut before anything walks the table by it; the box shows the wrong count and then
    // the limit.
    FUELC01.NUMFUEL = 90;
    completeTable();
    EXPECT_EQ(FUELC01.NUMFUEL, 80);
    ASSERT_GE(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("    90    80"), std::string::npos);
}

TEST_F(FuelDefaultsTest, WithDiagnosticsOnEachDefaultAndTheirListAreShown) {
    // This switch turns the messages on. The first test of this group also adds three defaults,
    // but without the switch it shows no box.
    DEVICE.IODFLT(42) = 1;
    setTable({{"E-1", "", 1}, {"GAS", "", 2}});
    completeTable();
    const auto assumed = [](const char* fuel) {
        return std::string("\rDefault rate of $50/GJ has been assumed for \r") + fuel +
               "\r(Library did not specify rates for this fuel).";
    };
    // There is one box for each fuel added, in type order, and then one box with the whole list.
    // Electricity and gas have blocks of their own and are not named.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{
                              assumed("Oil"), assumed("Propane"), assumed("Wood"),
                              "\r Default rates of $50 per unit were assumed for: Oil,Propane,Wood"}));
}

// Four of the five picked ids do not exist until the defaults are added, so the picks can be
// resolved only after the table is complete.
TEST_F(FuelDefaultsTest, TheHousesPicksFollowTheCompletedTable) {
    setTable({{"E-A", "", 1}, {"E-B", "", 1}});
    const char* ids[] = {"E-B", "G2", "O3", "P4", "W5"};
    for (int32_t k = 1; k <= kFuelTypes; ++k) FRSelID(k, 1).assign(ids[k - 1]);
    FUELC01.FRSet = 1;
    FUELC01.FCFLdd = 1;
    RAWDAT.GenDes(21) = 1;
    completeTable();
    // Ids were given only for second index 1, yet entry 12 is filled too. The number counts within
    // the fuel: E-B is the second electricity block, and W5 is the first wood block although it is
    // sixth in the table.
    EXPECT_EQ(RAWDAT.FRSel(1, 12), 2);
    EXPECT_EQ(RAWDAT.FRSel(5, 1), 1);
    EXPECT_EQ(FUELC01.FRSet, 1);
}

}  // namespace
}  // namespace ovt::testing
