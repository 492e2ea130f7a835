// A house with every conditional statement present, saved and read back:
// the file holds each statement once, reading it puts every byte back where
// it came from, and a loaded house saves to the same file.
#include <gtest/gtest.h>

#include <string>

#include "core/records/bsmt96.h"
#include "core/records/meters.h"
#include "core/records/roomdat.h"
#include "house_file_support.h"

namespace ovt::testing {
namespace {

// The filled house's file: the statements always written, then those its
// values add, statement by statement.
constexpr std::size_t kFullHouseFileBytes =
    44310                              // the statements always written
    + 2 * 40                           // 3: two fuel-rate rows
    + 1 * 3                            // 4: one door
    + 10 * 16 + 15 * 8                 // 5: ten types of 1..25, fifteen entries
    + 12 * 24                          // 6: twelve entries of types 1..17
    + 7 * 12                           // 7: seven of them with section rows
    + 568 + 384                        // 8, 9: ceilings, wall codes
    + 16 + 2 * 44                      // 10: two entries of type 26
    + 2 * 4 + 3 * 43                   // 11: window groups 1 and 3, three windows
    + 3 * 58                           // 12: three window code entries
    + 296                              // 17: the user weather file
    + 88 + 156 + 380 + 70 + 424 + 592  // 18, 19, 21, 22, 23, 24
    + 312 + 2 * 54                     // 25: fuel costs of two devices
    + 3 * 722 + 2 * 70 + 3780 + 2066   // 26, 27, 28, 32
    + 2 * 14 * 4 + 2064                // 33 (fourteen entries of types 1..17 and 26), 34
    + 3 * (257 + 3 * 16 + 16 + 3 * 4 + 4)  // F: three foundations
    + 2560 + 516 + 1536 + 1520         // 39-42
    + 100 + (30 + 3 * 8) + (30 + 2 * 8)  // 43, 44: meters 1 and 3
    + 256 + 12512 + 256                // 45-47
    + 1344                             // 59
    + 2 * 172                          // R: the room list
    + 3 + 9 * 8 + 5 * 62 + 2 * 8 + 512 + 2 * 3 + 3 * 77  //    room 1
    + 8 + 62 + 3                       //    room 2
    + 124;                             // 60

class HouseRoundTripTest : public HouseFileTest {
protected:
    void SetUp() override {
        HouseFileTest::SetUp();
        fillEveryStatement();
        ASSERT_EQ(save("full.hdf"), 0);
    }
};

TEST_F(HouseRoundTripTest, FileHoldsEveryConditionalStatement) {
    EXPECT_EQ(fileBytes("full.hdf").size(), kFullHouseFileBytes);
}

TEST_F(HouseRoundTripTest, ReadingPutsEveryByteBackWhereItCameFrom) {
    const CarriedRecords saved = CarriedRecords::now();
    ASSERT_EQ(read("full.hdf"), 0);
    EXPECT_EQ(differences(saved, CarriedRecords::now()), std::vector<std::string>{});
}

TEST_F(HouseRoundTripTest, LoadedHouseSavesToTheSameFile) {
    // Fields of the foundation block, a meter's readings and the room block.
    const std::string attachment = fieldBytes(BSMT96.FndAtt(3, 2, 4));
    const std::string exposed = fieldBytes(BSMT96.rSpecExposed(2, 3));
    const std::string reading = fieldBytes(METER01.MTRVAL(3, 2));
    const std::string roomWindow = fieldBytes(ROOMDATC.windowText(1, 4, 2, 1));
    ASSERT_EQ(load("full.hdf"), 0);
    EXPECT_EQ(fieldBytes(BSMT96.FndAtt(3, 2, 4)), attachment);
    EXPECT_EQ(fieldBytes(BSMT96.rSpecExposed(2, 3)), exposed);
    EXPECT_EQ(fieldBytes(METER01.MTRVAL(3, 2)), reading);
    EXPECT_EQ(fieldBytes(ROOMDATC.windowText(1, 4, 2, 1)), roomWindow);
    ASSERT_EQ(save("again.hdf"), 0);
    EXPECT_EQ(fileBytes("again.hdf"), fileBytes("full.hdf"));
}

}  // namespace
}  // namespace ovt::testing
