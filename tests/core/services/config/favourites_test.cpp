/*
 * Exercises FAVFIL through its two operations: 1 writes the favourites held in the CONDAT and
 * CONDATC records to FAVOURIT.DAT, and 0 reads them back. The tests fill the shared records, call
 * the operation, then compare either the exact bytes of the file or the records after reading. The
 * records outlive a test, so the fixture clears the counts before each one.
 */
#include "core/services/config/favourites.h"

#include <gtest/gtest.h>

#include <string>

#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/services/startup/core_state_fixture.h"

namespace ovt {
namespace {

class FavouritesTest : public testing::CoreStateTest {
protected:
    FavouritesTest() {
        FILNAM.AltPath(1).assign(homeFolder() + "Dat/");
        std::filesystem::create_directories(home / "Dat");
        // Entries need no clearing: the counts say how many entries of each group are written.
        for (I4& n : CONDAT.FAVNUM) n = 0;
    }
    int32_t favfil(int32_t op) {
        // Starts at -1 so that a call that sets no status is not taken for success, which is 0.
        int32_t status = -1;
        FAVFIL(op, status);
        return status;
    }
    void setFavourite(int k, int j, int32_t value, std::string_view code, std::string_view description) {
        CONDAT.FAVVAL(k, j) = value;
        CONDATC.FAVCOD(k, j).assign(code);
        CONDATC.FAVDSC(k, j).assign(description);
    }
};

TEST_F(FavouritesTest, NoFavouritesWriteOneLineOfSixZeros) {
    ASSERT_EQ(favfil(1), 0);
    EXPECT_EQ(home.read("Dat/FAVOURIT.DAT"), "     0     0     0     0     0     0\r\n");
    EXPECT_EQ(DEVICE.IODFLT(8), kFavouritesWritten);
}

TEST_F(FavouritesTest, EachFavouriteIsALineOfValueCodeAndDescription) {
    CONDAT.FAVNUM(2) = 2;
    CONDAT.FAVNUM(6) = 1;
    setFavourite(2, 1, 7, "1211321120", "Wood frame wall");
    setFavourite(2, 2, 12, "12", "");
    setFavourite(6, 1, -3, "2401591000", "Attic R50");
    ASSERT_EQ(favfil(1), 0);
    // The first line holds six counts of six columns. Each favourite then has its value in 4
    // columns, its code padded to 10 and its description padded to 30, with a blank between them.
    // Group 2 comes before group 6.
    EXPECT_EQ(home.read("Dat/FAVOURIT.DAT"),
              "     0     2     0     0     0     1\r\n"
              "   7 1211321120 Wood frame wall               \r\n"
              "  12 12                                       \r\n"
              "  -3 2401591000 Attic R50                     \r\n");

    // Clears the counts and one entry, so that the values checked below for them can only have
    // come from the file.
    for (I4& n : CONDAT.FAVNUM) n = 0;
    setFavourite(2, 2, 0, "", "");
    ASSERT_EQ(favfil(0), 0);
    EXPECT_EQ(CONDAT.FAVNUM(2), 2);
    EXPECT_EQ(CONDAT.FAVNUM(6), 1);
    EXPECT_EQ(CONDAT.FAVVAL(2, 2), 12);
    EXPECT_EQ(std::string(CONDATC.FAVCOD(6, 1).view()), "2401591000");
    EXPECT_EQ(std::string(CONDATC.FAVDSC(2, 1).view()).substr(0, 15), "Wood frame wall");
}

TEST_F(FavouritesTest, AMissingFileChangesNothing) {
    CONDAT.FAVNUM(1) = 3;
    EXPECT_NE(favfil(0), 0);
    EXPECT_EQ(CONDAT.FAVNUM(1), 3);
}

TEST_F(FavouritesTest, CountsBeyondTenFavouritesAreRefused) {
    // Eleven is one more than a group may have; the refused read leaves the count at 0.
    home.write("Dat/FAVOURIT.DAT", "    11     0     0     0     0     0\r\n");
    EXPECT_EQ(favfil(0), kFavouriteCountRefused);
    EXPECT_EQ(CONDAT.FAVNUM(1), 0);

    CONDAT.FAVNUM(4) = 11;
    // A successful write sets this flag, so its staying 0 shows the refusal came first. The file
    // also keeps its earlier line.
    DEVICE.IODFLT(8) = 0;
    EXPECT_EQ(favfil(1), kFavouriteCountRefused);
    EXPECT_EQ(DEVICE.IODFLT(8), 0);
    EXPECT_EQ(home.read("Dat/FAVOURIT.DAT"), "    11     0     0     0     0     0\r\n");
}

TEST_F(FavouritesTest, WithoutADatFolderTheCurrentFolderIsUsed) {
    FILNAM.AltPath(1).blank();
    ASSERT_EQ(favfil(1), 0);
    EXPECT_EQ(home.read("FAVOURIT.DAT"), "     0     0     0     0     0     0\r\n");
}

}  // namespace
}  // namespace ovt
