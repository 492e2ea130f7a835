// The host's entry to the text form: statuses of reads, writes and copies
// into the table, and what each leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/services/files/io_status.h"
#include "core/services/fuel/cost_file_form.h"
#include "core/services/fuel/fcstfun.h"
#include "fuel_fixture.h"

namespace ovt::testing {
namespace {

// GoogleTest builds a new fixture object for each test, so no test sees blocks or a count that
// another one left in the buffer.
class FcstfunTest : public FuelTest {
protected:
    std::unique_ptr<FcstrecRecord> buffer = std::make_unique<FcstrecRecord>();
};

// Types 3 and 5 are oil and wood in the fixture's list of fuel names; the two differ in type,
// units and values so that swapped or mixed blocks would show.
const Block kOntarioOil{"ON-OI23", "ON heating oil 2023 example", 3, 2, {0, 0, 99999.0f, 1.75f}};
const Block kOntarioWood{"ON-WD23", "ON firewood 2023 example", 5, 4, {0, 0, 99999.0f, 330.0f}};

TEST_F(FcstfunTest, AnUnknownOperationAnswers234) {
    EXPECT_EQ(fcstfun(4, pathOf("x.cst"), *buffer), kFcstfunUnknownOperation);
    EXPECT_EQ(fcstfun(0, pathOf("x.cst"), *buffer), kFcstfunUnknownOperation);
}

// The name is empty because this operation works between the buffer and the table, with no file
// involved.
TEST_F(FcstfunTest, SetCoreCopiesTheBufferIntoTheTable) {
    setBlock(*buffer, 1, kOntarioOil);
    setBlock(*buffer, 2, kOntarioWood);
    buffer->blockCount = 2;
    EXPECT_EQ(fcstfun(FCSTFUN_SETCORE, "", *buffer), 0);
    EXPECT_EQ(FUELC01.NUMFUEL, 2);
    EXPECT_EQ(tableBlock(1), kOntarioOil);
    EXPECT_EQ(tableBlock(2), kOntarioWood);
}

// The answer is kFcstfunNoBlocks, yet the table's count has gone to 0. The next test gets the same
// status with the table unchanged, so the status alone does not tell what the table holds.
TEST_F(FcstfunTest, SetCoreOfAnEmptyBufferEmptiesTheCount) {
    setTable({kOntarioOil});
    buffer->blockCount = 0;
    EXPECT_EQ(fcstfun(FCSTFUN_SETCORE, "", *buffer), kFcstfunNoBlocks);
    EXPECT_EQ(FUELC01.NUMFUEL, 0);
}

TEST_F(FcstfunTest, SetCoreOfMoreBlocksThanTheTableHoldsChangesNothing) {
    setTable({kOntarioOil});
    // The limit is the table's current NMAXFUEL, not a constant: 51 is one more than it allows.
    // The count is checked before any block is copied, so the old block stays, and the message
    // gives the count and then the limit.
    FUELC01.NMAXFUEL = 50;
    setBlock(*buffer, 1, kOntarioWood);
    buffer->blockCount = 51;
    EXPECT_EQ(fcstfun(FCSTFUN_SETCORE, "", *buffer), kFcstfunNoBlocks);
    EXPECT_EQ(tableIds(), std::vector<std::string>{"ON-OI23"});
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "\rFCSTFUN 3 Error: NUMFUEL too big        51        50");
}

TEST_F(FcstfunTest, WritingAnEmptyBufferAnswers99AndLeavesTheFileAlone) {
    home.write("kept.cst", "previous contents\r\n");
    buffer->blockCount = 0;
    EXPECT_EQ(fcstfun(FCSTFUN_WRITE, pathOf("kept.cst"), *buffer), kFcstfunNoBlocks);
    EXPECT_EQ(home.read("kept.cst"), "previous contents\r\n");
}

// Here the surplus is dropped and the status stays 0, unlike the copy into the table, which
// refuses as a whole. The header must state 1, the number of lines written, and not the buffer's
// 2.
TEST_F(FcstfunTest, WritingMoreBlocksThanTheTableHoldsWritesTheBlocksItHoldsAndCountsThem) {
    FUELC01.NMAXFUEL = 1;
    setBlock(*buffer, 1, kOntarioOil);
    setBlock(*buffer, 2, kOntarioWood);
    buffer->blockCount = 2;
    ASSERT_EQ(fcstfun(FCSTFUN_WRITE, pathOf("one.cst"), *buffer), 0);
    // costFile puts "test.cst" with its quotes, 10 characters, after the 10 columns of i5,5x; the
    // replacement puts the real path in that place.
    EXPECT_EQ(home.read("one.cst"), costFile(1, kStandardFormatLine, {blockLine(kOntarioOil)})
                                        .replace(10, 10, "\"" + pathOf("one.cst") + "\""));
}

TEST_F(FcstfunTest, WritingIntoAMissingFolderAnswersTheOpenStatus) {
    buffer->blockCount = 1;
    setBlock(*buffer, 1, kOntarioOil);
    EXPECT_EQ(fcstfun(FCSTFUN_WRITE, pathOf("no/such/folder/x.cst"), *buffer), kIoCannotOpen);
}

// The three files fail at successive stages: opening, the count in the header, and a block.
TEST_F(FcstfunTest, ReadStatusesSayHowFarTheReadGot) {
    home.write("header.cst", "count\r\n");
    // Offset 60 lies inside the second block's first f10.3 field, columns 59 to 68, so its id and
    // name are still good and only a number is unreadable.
    home.write("block.cst", costFile(2, kStandardFormatLine,
                                     {blockLine(kOntarioOil), blockLine(kOntarioWood).replace(60, 4, "x.y.")}));
    EXPECT_EQ(fcstfun(FCSTFUN_READ, pathOf("missing.cst"), *buffer), kIoFileNotFound);
    EXPECT_EQ(fcstfun(FCSTFUN_READ, pathOf("header.cst"), *buffer), kCostFileNotRead);
    EXPECT_EQ(fcstfun(FCSTFUN_READ, pathOf("block.cst"), *buffer), kCostFileReadFailed);
    // After a failed block the count is still the header's 2, and the block read before the
    // failure stays in the buffer. A caller must go by the status and not take the count as the
    // number of good blocks.
    EXPECT_EQ(buffer->blockCount, 2);
    EXPECT_EQ(bufferBlock(*buffer, 1), kOntarioOil);
}

}  // namespace
}  // namespace ovt::testing
