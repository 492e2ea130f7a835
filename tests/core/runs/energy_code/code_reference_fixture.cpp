/*
 * Fills the global energy-code tables with known requirements and sets up the house at a code
 * city. The fixture calls setTables once in SetUp; a test then calls codeHouse for an unchecked
 * house, or checkedCodeHouse for one that has passed its house check and has its component kinds
 * recorded.
 */
#include "code_reference_fixture.h"

#include <gtest/gtest.h>

namespace ovt::testing {

using namespace code_reference;

void CodeReferenceHouse::setTables() {
    EcodeaRecord& a = ECODEA;
    for (int city = 1; city <= kCodeCities; ++city) {
        for (int col = 1; col <= 4; ++col) {
            a.ecRSI(col, 1, city) = kAttic;
            a.ecRSI(col, 2, city) = kCathedral;
            a.ecRSI(col, 3, city) = kWall;
            a.ecRSI(col, 6, city) = kFloor;
            a.ecRSI(col, 7, city) = kOtherFloor;
            a.ecRSI(col, 8, city) = kOrdinaryRating;
            a.ecRSI(col, 9, city) = kBetterRating;
            a.ecRSI(col, 11, city) = kCrawlWall;
            a.ecHRV(col, city) = 0;
        }
        for (int fuelCase = 1; fuelCase <= 7; ++fuelCase) a.ecFuelCol(fuelCase, city) = 1;
        for (int iFloor = 1; iFloor <= 4; ++iFloor) {
            for (int fuel = 1; fuel <= 7; ++fuel) {
                for (int inPlace = 1; inPlace <= 2; ++inPlace) {
                    a.ecFnd1(city, iFloor, fuel, inPlace, 1) = kWall1;
                    a.ecFnd1(city, iFloor, fuel, inPlace, 2) = kFloor1;
                    a.ecFnd2(city, iFloor, fuel, inPlace, 1) = kWall2;
                    a.ecFnd2(city, iFloor, fuel, inPlace, 2) = kFloor2;
                    a.ecFnd3(city, iFloor, fuel, inPlace, 1) = kSlab;
                    a.ecAltFnd1(iFloor, fuel, inPlace, 1) = kAltWall;
                    a.ecAltFnd1(iFloor, fuel, inPlace, 2) = kAltFloor;
                    // The second alternative tables lie 0.5 higher, so reading the wrong pair
                    // changes the result.
                    a.ecAltFnd2(iFloor, fuel, inPlace, 1) = kAltWall + 0.5f;
                    a.ecAltFnd2(iFloor, fuel, inPlace, 2) = kAltFloor + 0.5f;
                    for (int nameCase = 1; nameCase <= 3; ++nameCase) {
                        ECODEC.ecFndName(city, iFloor, fuel, inPlace, nameCase).assign(kSetName);
                        // The alternative names have two name cases, not three.
                        if (nameCase < 3) ECODEC.ecAltName(iFloor, fuel, inPlace, nameCase).assign(kSetName);
                    }
                }
            }
        }
    }
    PARMCH.PRMNAM(kNamedSet).assign(kSetName);
    // Raises the count of sets to take in set 7 and never lowers it.
    DIRWTH.NPARM = std::max<int32_t>(DIRWTH.NPARM, kNamedSet);
}

void CodeReferenceHouse::codeHouse(int16_t city) {
    rateableHouse();
    // Library name, city count and city go together, since the code check limits the city by the
    // library.
    FILNAM.WTHDIR().assign("/home/j.smith/.local/Dat/WTHECOD.DIR");
    DIRWTH.NUMCTY = kCodeCities;
    RAWDAT.WTHRF = city;
}

void CodeReferenceHouse::checkedCodeHouse(int16_t city) {
    codeHouse(city);
    // On failure this leaves only this function; the calling test goes on.
    ASSERT_EQ(checkHouse(), 0);
    ECODEA.ECRES(1, 1) = 2;  // a cathedral ceiling
    ECODEA.ECRES(2, 1) = 1;  // a framed wall
    // Foundation kinds start unset, so a test sets those it needs.
    for (int row = 5; row <= 10; ++row) {
        for (int j = 1; j <= 64; ++j) ECODEA.ECRES(row, j) = 0;
    }
}

}  // namespace ovt::testing
