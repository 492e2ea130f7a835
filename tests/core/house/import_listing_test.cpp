/*
 * Checks the text IMPLST writes to the import log, and the cost-file fields it clears as it goes.
 * A test fills the component records, calls listing() and searches the lines that come back.
 * listing() opens the log on the unit DEVICE.LO names, runs IMPLST, closes the unit and reads the
 * file again, so the unit number and file name must agree with what the constructor stored.
 * Expected lines include their column spacing, so a change of format shows up as a missing line.
 */
#include "core/house/import_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_fixture.h"
#include "core/records/caldat.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/file_units.h"

namespace ovt {
namespace {

// Used both for DEVICE.LO and for opening the file; if the two differed, IMPLST would write to a
// unit that is not the log.
constexpr int32_t kLogUnit = 31;

class ImportListing : public testing::BatchHouseTest {
protected:
    // Saves the unit system before the body changes it, because the destructor has to put back the
    // value other tests rely on. The listing is then made in metric units.
    ImportListing() : savedUnits_(ECODEA.UNTSYS) {
        ECODEA.UNTSYS = 1;
        DEVICE.LO = kLogUnit;
        // With 2000 the listing names the files and drops the cost file; the interactive test
        // changes it to 2001.
        DEVICE.IODFLT(23) = 2000;
        FILNAM.HFILE1.assign("/old/HOUSE.HSE");
        FILNAM.IMPPTH.assign(homePrefix() + "HOUSE.Txt");
    }
    ~ImportListing() override { ECODEA.UNTSYS = savedUnits_; }

    // The records must be filled before this is called. The unit is closed before the file is
    // read, so that the whole listing is in it.
    std::vector<std::string> listing() {
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(openUnit(kLogUnit, homePrefix() + "HOUSE.Txt", FileOpen{}), 0);
        IMPLST();
        closeUnit(kLogUnit);
        return lines("HOUSE.Txt");
    }

    // Matches any part of a line, so an expected text may stop before the last column. A false
    // result rules out only that exact text, spacing included.
    static bool contains(const std::vector<std::string>& lines, std::string_view text) {
        for (const auto& l : lines) {
            if (l.find(text) != std::string::npos) return true;
        }
        return false;
    }

private:
    int32_t savedUnits_;
};

// Wall j is 2.4 high and j long, so its area is 2.4 x j, 21.6 for the ninth. The differing lengths
// let a test tell one line from another.
void basementWalls(int n) {
    RAWDAT.NCOMP(10) = static_cast<int16_t>(n);
    for (int j = 1; j <= n; ++j) {
        RAWCHR.CmpCod(10, j).assign("0000000000");
        RAWCHR.LinCod(2, j).assign("N/A");
        RAWDAT.CmpInt(10, 1, j) = int16_t{2};
        RAWDAT.CmpRel(10, 1, j) = 2.4f;
        RAWDAT.CmpRel(10, 2, j) = static_cast<float>(j);
        CALDAT.ARENT(10, j) = 2.4f * static_cast<float>(j);
        CALDAT.ELANET(10, j) = 1.5f;
    }
}

// Twelve walls take the tag past one digit: B10 uses the blank that follows B9, and the columns
// after it must not shift.
TEST_F(ImportListing, EveryComponentOfATypeGetsItsOwnTag) {
    basementWalls(12);
    const auto out = listing();
    EXPECT_TRUE(contains(out, "   B9  0000000000 N/A      South   0   0     2.40     9.00     21.6    1.500"));
    EXPECT_TRUE(contains(out, "   B10 0000000000 N/A      South   0   0     2.40    10.00     24.0    1.500"));
    EXPECT_TRUE(contains(out, "   B11 0000000000 N/A      South   0   0     2.40    11.00     26.4    1.500"));
    EXPECT_TRUE(contains(out, "   B12 0000000000 N/A      South   0   0     2.40    12.00     28.8    1.500"));
}

// The expected text for the second wall ends at its area, 4.8. The last check then makes sure that
// no 0.000 is printed where the resistance would stand.
TEST_F(ImportListing, CodedComponentsShowABlankResistanceUntilTheirCodeIsEvaluated) {
    basementWalls(2);
    RAWCHR.CmpCod(10, 2).assign("2123400000");
    const auto out = listing();
    EXPECT_TRUE(contains(out, "   B1  0000000000 N/A      South   0   0     2.40     1.00      2.4    1.500"));
    EXPECT_TRUE(contains(out, "   B2  2123400000 N/A      South   0   0     2.40     2.00      4.8"));
    EXPECT_FALSE(contains(out, "4.8    0.000"));
}

// The user window follows one whose gain was looked up, so a value carried over from the line
// before would show as 0.523. The third window has the same code as the first but is located at M,
// so it must not be listed.
TEST_F(ImportListing, BasementWindowsAreListedAndAUserWindowShowsNoBorrowedGain) {
    RAWDAT.NCOMP(18) = int16_t{3};
    const char* codes[] = {"200004", "012345", "200004"};
    const char* places[] = {"B1", "B1", "M"};
    for (int j = 1; j <= 3; ++j) {
        RAWCHR.LocCod(1, j).assign(places[j - 1]);
        RAWCHR.WndCod(1, j).assign(codes[j - 1]);
        RAWDAT.WndRel(1, 3, j) = 1.2f;
        RAWDAT.WndRel(1, 6, j) = 0.6f;
    }
    const auto out = listing();
    // Double clear glazing in a fixed vinyl frame 70 mm wide (frame U 1.82):
    // frame 32.3 %, glass 67.7 % at 0.76: 0.0135 x 0.323 x 1.82 + 0.677 x 0.76.
    EXPECT_TRUE(contains(out, " S windows    1 B1   0 200004    1.20    0.60    0.00    0.00  0.523   0.000"));
    // A user window is not looked up: its column stays blank, never 0.
    EXPECT_TRUE(contains(out, " S windows    2 B1   0 012345    1.20    0.60    0.00    0.00          0.000"));
    EXPECT_FALSE(contains(out, "    3 M"));
}

// The only window is outside the basement, so even the section heading has to be left out.
TEST_F(ImportListing, WindowsAboveGradeGiveNoWindowSection) {
    RAWDAT.NCOMP(19) = int16_t{1};
    RAWCHR.LocCod(2, 1).assign("M");
    RAWCHR.WndCod(2, 1).assign("200004");
    EXPECT_FALSE(contains(listing(), "Windows in basements"));
}

// The name must be printed before the field is cleared. Afterwards the name is blank and both
// flags are 0, so nothing still points to the old cost file.
TEST_F(ImportListing, CostFileIsListedThenDropped) {
    FUELC01.FCFLdd = int16_t{1};
    FUELC01.FRSet = int16_t{1};
    FUELC02.FCFiln.assign("/old/RATES.cst");
    const auto out = listing();
    EXPECT_TRUE(contains(out, "     File: /old/RATES.cst"));
    EXPECT_TRUE(trimmed(FUELC02.FCFiln.view()).empty());
    EXPECT_EQ(FUELC01.FCFLdd, 0);
    EXPECT_EQ(FUELC01.FRSet, 0);
}

// Both a weather path and a cost file are set, so finding no "File:" covers the two of them.
// Unlike the case above, the cost file's name survives and only its flags are cleared.
TEST_F(ImportListing, InteractiveProgramGetsNoFileLinesButLosesTheFlags) {
    DEVICE.IODFLT(23) = 2001;
    RAWDAT.GenDes(320) = int16_t{-1};
    FILNAM.WTHPTH.assign("/old/USER.WTH");
    FUELC01.FCFLdd = int16_t{1};
    FUELC01.FRSet = int16_t{1};
    FUELC02.FCFiln.assign("/old/RATES.CST");
    const auto out = listing();
    EXPECT_FALSE(contains(out, "File:"));
    EXPECT_TRUE(contains(out, "quick-entry data are brought up to date"));
    EXPECT_EQ(FUELC02.FCFiln.view().substr(0, 14), "/old/RATES.CST");
    EXPECT_EQ(FUELC01.FCFLdd, 0);
    EXPECT_EQ(FUELC01.FRSet, 0);
}

// Floor headers use two indexes: their count, area and resistance are under 26, but their codes
// are under 18. The 9.9 stored under 18 is a decoy that would be printed if the resistance were
// read with the index of the codes.
TEST_F(ImportListing, FloorHeadersShowTheirOwnResistance) {
    RAWDAT.NCOMP(26) = int16_t{1};
    RAWCHR.CmpCod(18, 1).assign("0000000000");
    CALDAT.ARENT(26, 1) = 12.0f;
    CALDAT.ELANET(26, 1) = 2.5f;
    CALDAT.ELANET(18, 1) = 9.9f;  // the first south window: not a floor header
    const auto out = listing();
    bool found = false;
    for (const auto& l : out) {
        if (l.find("0000000000     12.00     2.500") != std::string::npos) found = true;
    }
    EXPECT_TRUE(found);
    EXPECT_FALSE(contains(out, "9.900"));
}

// A coded header is worked out from its layers, and the 9.9 already stored must be ignored. The
// first comes to 0.153 + 0.18 + 0.16 + 0.11 = 0.603. The second names a code that cannot be found,
// which prints -1.000 and raises one alert.
TEST_F(ImportListing, CodedComponentsShowTheResistanceTheirCodesGive) {
    RAWDAT.NCOMP(26) = int16_t{2};
    RAWCHR.CmpCod(18, 1).assign("3900000040");  // brick and a floor air space
    RAWCHR.CmpCod(18, 2).assign("3100000009");  // a user code the house does not have
    for (int j : {1, 2}) {
        CALDAT.ARENT(18, j) = 12.0f;  // what the layer calculation is given
        CALDAT.ARENT(26, j) = 12.0f;  // what the line shows
    }
    CALDAT.ELANET(26, 1) = 9.9f;
    const auto out = listing();
    // 101.6 x 0.00151 + 12 x 0.015, with the films of a floor above a basement.
    const float rsi = 101.6f * 0.00151f + 12.0f * 0.015f + 0.16f + 0.11f;
    EXPECT_TRUE(contains(out, "3900000040     12.00     " + composeLine("(f5.3)", {rsi})));
    EXPECT_TRUE(contains(out, "3100000009     12.00    -1.000"));
    EXPECT_FALSE(contains(out, "9.900"));
    EXPECT_EQ(boxes.shown().size(), 1u);  // the missing user code's alert
}

// The test stores no resistance, so the 0.390 has to come from door type 2. The second door has
// the same type and is left out because of its location, M.
TEST_F(ImportListing, OnlyBasementDoorsAreListedWithTheirTypeResistance) {
    RAWDAT.NCOMP(3) = int16_t{2};
    RAWCHR.LocCod(9, 1).assign("B1");
    RAWCHR.LocCod(9, 2).assign("M");
    RAWDAT.CmpInt(3, 1, 1) = int16_t{2};
    RAWDAT.CmpInt(3, 1, 2) = int16_t{2};
    RAWDAT.CmpRel(3, 1, 1) = 2.0f;
    RAWDAT.CmpRel(3, 2, 1) = 0.9f;
    CALDAT.ARENT(3, 1) = 1.8f;
    const auto out = listing();
    EXPECT_TRUE(contains(out, "   D1  B1                Wood, solid core     2.00     0.90      1.8    0.390"));
    EXPECT_FALSE(contains(out, "   D2"));
}

TEST_F(ImportListing, HeadOfTheLog) {
    RAWCHR.foundationLetters.assign("  B ");
    RAWDAT.settings47390(3) = int16_t{1};
    const int32_t linesBefore = DEVICE.LINCNT;
    const auto out = listing();
    // Stops the test here if the log is too short, since the lines below are read by index.
    ASSERT_GE(out.size(), 4u);
    EXPECT_EQ(out[0], " Imported house file: /old/HOUSE.HSE");
    EXPECT_EQ(out[2], " Components of the imported house, as read from the older file:");
    EXPECT_EQ(out[3], " Import log: " + homePrefix() + "HOUSE.Txt");
    // The line counter goes up by one only, although the listing writes at least four lines.
    EXPECT_EQ(DEVICE.LINCNT, linesBefore + 1);
}

}  // namespace
}  // namespace ovt
