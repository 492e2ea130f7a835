// The host's commands on the table: clear, load and save, with the status
// each answers and what a failed save leaves on disk.
#include <gtest/gtest.h>

#include <string>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/services/alerts/compose.h"
#include "core/services/fuel/fuelhand.h"
#include "fuel_fixture.h"
#include "support/file_size_limit.h"

namespace ovt::testing {
namespace {

class FuelhandTest : public FuelTest {
protected:
    // The status goes in and comes back through the same argument, so a test can tell an answer
    // from a value left alone; -5 is an answer no test here expects. RPTTYP is zeroed first, so
    // that the check proves this call set it, whatever the operation or its outcome.
    int32_t fuelhand(int32_t op, int32_t status = -5) {
        DEVICE.RPTTYP = 0;
        FUELHAND(op, status);
        EXPECT_EQ(DEVICE.RPTTYP, kHandlerDoneReportKind);
        return status;
    }
};

const Block kManitobaElectricity{"MB-EL23", "MB electricity 2023 example", 1, 1, {0, 8.85f, 99999.0f, 0.097f}};
// It has a name, a fuel and prices, so only the empty id can keep it out of a saved file.
const Block kNoId{"", "a block without an id", 2, 1, {0, 14.0f, 99999.0f, 0.38f}};
const Block kManitobaPropane{"MB-PR23", "MB propane 2023 example", 4, 2, {0, 0, 99999.0f, 0.9f}};

TEST_F(FuelhandTest, ClearEmptiesTheWholeTableAndRestoresItsCapacity) {
    setTable({kManitobaElectricity, kManitobaPropane});
    // A wrong capacity, so that the 80 below can only come from the clear. The 7 passed as status
    // comes back because clearing answers none.
    FUELC01.NMAXFUEL = 3;
    EXPECT_EQ(fuelhand(FUELHAND_CLEAR, 7), 7);
    EXPECT_EQ(FUELC01.NMAXFUEL, 80);
    EXPECT_EQ(FUELC01.NUMFUEL, 0);
    // A cleared block is not all zeros: its fuel type is 0 but its unit is 1.
    EXPECT_EQ(tableBlock(2), (Block{"", "", 0, 1}));
}

TEST_F(FuelhandTest, AnUnknownOperationLeavesTheStatus) { EXPECT_EQ(fuelhand(5, 7), 7); }

TEST_F(FuelhandTest, LoadNamesTheFileOfTheTableOnSuccess) {
    home.write("Dat/mb.cst", costFile(1, kStandardFormatLine, {blockLine(kManitobaElectricity)}));
    FILNAM.HFILE1.assign("mb.cst");
    EXPECT_EQ(fuelhand(FUELHAND_LOAD), 1);
    EXPECT_EQ(FUELC01.FCFLdd, 1);
    EXPECT_EQ(trimmed(FUELC02.FCFiln.view()), pathOf("Dat/mb.cst"));
    EXPECT_EQ(tableBlock(1), kManitobaElectricity);

    // The second load fails. The flag is reset first, as the successful load left it at 1, and the
    // name of the table's file must still be that of the last file loaded.
    FILNAM.HFILE1.assign(pathOf("none.cst"));
    FUELC01.FCFLdd = 0;
    EXPECT_EQ(fuelhand(FUELHAND_LOAD), 0);
    EXPECT_EQ(FUELC01.FCFLdd, 0);
    EXPECT_EQ(trimmed(FUELC02.FCFiln.view()), pathOf("Dat/mb.cst"));
}

TEST_F(FuelhandTest, SaveWritesOnlyTheBlocksWithAnId) {
    setTable({kManitobaElectricity, kNoId, kManitobaPropane});
    FILNAM.HFILE1.assign(pathOf("saved.cst"));
    EXPECT_EQ(fuelhand(FUELHAND_SAVE), 1);
    // The file is compared byte for byte: the header counts 2 blocks, not the table's 3, and the
    // ten characters from offset 10 give way to the quoted path saved to.
    EXPECT_EQ(home.read("saved.cst"),
              costFile(2, kStandardFormatLine, {blockLine(kManitobaElectricity), blockLine(kManitobaPropane)})
                  .replace(10, 10, "\"" + pathOf("saved.cst") + "\""));
}

TEST_F(FuelhandTest, SaveWithNoBlockToWriteFailsAndLeavesTheFileAlone) {
    home.write("kept.cst", "previous\r\n");
    // The only block has no id, so nothing is left to write, and the save must fail before it
    // touches the existing file.
    setTable({kNoId});
    FILNAM.HFILE1.assign(pathOf("kept.cst"));
    EXPECT_EQ(fuelhand(FUELHAND_SAVE), 0);
    EXPECT_EQ(home.read("kept.cst"), "previous\r\n");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"\r Read error in the fuel-cost file " +
                                                   pathOf("kept.cst") +
                                                   "  Status=    99  Lines read:  -1"});
}

TEST_F(FuelhandTest, SaveIntoAFolderThatDoesNotExistFails) {
    setTable({kManitobaElectricity});
    FILNAM.HFILE1.assign(pathOf("gone/saved.cst"));
    EXPECT_EQ(fuelhand(FUELHAND_SAVE), 0);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"\r Fuel-cost file not found or unreadable: " +
                                                   pathOf("gone/saved.cst")});
}

TEST_F(FuelhandTest, AFailedWriteRaisesTheAlertAnswersFailureAndKeepsThePreviousFile) {
    home.write("kept.cst", "previous\r\n");
    setTable({kManitobaElectricity, kManitobaPropane});
    FILNAM.HFILE1.assign(pathOf("kept.cst"));
    int32_t status = -5;
    {
        // One block line alone is 140 columns, so a limit of 100 bytes stops the save partway. The
        // inner scope ends the limit before the files are checked.
        FileSizeLimit limit(100);
        // Status goes in as 1, the success answer, so the 0 below must have been set by the failed
        // save.
        status = fuelhand(FUELHAND_SAVE, 1);
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(home.read("kept.cst"), "previous\r\n");
    // The folder holds just what it held before: no partly written file stays beside the old one.
    EXPECT_EQ(home.listing(), "Dat\nkept.cst\n");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              "\rThe file could not be written.\r\r Unable to write the fuel-cost file. Status=  6508");
}

}  // namespace
}  // namespace ovt::testing
