/*
 * Puts the global records into a known state for the energy-code tests: requirement tables alike
 * for every code city, the energy-code library in use and a house that just meets them. The
 * fixture's members copy the records before the constructor body changes anything, and the
 * destructor writes the copies back, so changes to those records do not reach the next test. Tests
 * depart from this state through useLibrary, foundation or direct writes.
 */
#include "energy_code_fixture.h"

#include "core/services/params/foundation_configurations.h"

namespace ovt::testing {

namespace {

// Each fuel case filled here leads to column 1, so a test that wants another column must overwrite
// ecFuelCol for its city. The loop over col fills entries 8 to 11 and 16 to 19, the one over
// fuelCase 1 to 6; entries 7 and 12 to 15 keep what they held.
void setTables() {
    EcodeaRecord& a = ECODEA;
    for (int city = 1; city <= kCodeCities; ++city) {
        for (int col = 1; col <= 4; ++col) {
            a.ecRSI(col, 1, city) = kAtticRequirement;
            a.ecRSI(col, 2, city) = kCathedralRequirement;
            a.ecRSI(col, 3, city) = kWallRequirement;
            a.ecRSI(col, 6, city) = kFloorRequirement;
            a.ecRSI(col, 7, city) = kOtherFloorRequirement;
            a.ecRSI(col, 11, city) = kCrawlWallRequirement;
            a.ecFuelCol(col + 7, city) = 1;
            a.ecFuelCol(col + 15, city) = 1;
        }
        for (int fuelCase = 1; fuelCase <= 6; ++fuelCase) {
            a.ecFuelCol(fuelCase, city) = 1;
            a.ecFuelOK(fuelCase, city) = 1.0f;
        }
        for (int iFloor = 1; iFloor <= 4; ++iFloor) {
            for (int fuel = 1; fuel <= 7; ++fuel) {
                for (int inPlace = 1; inPlace <= 2; ++inPlace) {
                    a.ecFnd1(city, iFloor, fuel, inPlace, 1) = kBasementWall1;
                    a.ecFnd1(city, iFloor, fuel, inPlace, 2) = kBasementFloor1;
                    a.ecFnd2(city, iFloor, fuel, inPlace, 1) = kBasementWall2;
                    a.ecFnd2(city, iFloor, fuel, inPlace, 2) = kBasementFloor2;
                    a.ecFnd3(city, iFloor, fuel, inPlace, 1) = kSlabRequirement;
                    a.ecAltFnd1(iFloor, fuel, inPlace, 1) = kCityTwoWall;
                    a.ecAltFnd1(iFloor, fuel, inPlace, 2) = kCityTwoFloor;
                    a.ecAltFnd2(iFloor, fuel, inPlace, 1) = kCityTwoWall;
                    a.ecAltFnd2(iFloor, fuel, inPlace, 2) = kCityTwoFloor;
                    for (int nameCase = 1; nameCase <= 3; ++nameCase) {
                        ECODEC.ecFndName(city, iFloor, fuel, inPlace, nameCase).assign("BCIN_1");
                    }
                }
            }
        }
    }
    DEVICE.IODFLT(15) = 1;
}

void component(int32_t t, std::string_view code, float rsi) {
    RAWDAT.NCOMP(t) = 1;
    RAWCHR.CmpCod(t, 1).assign(code);
    CALDAT.ELANET(t, 1) = rsi;
}

}  // namespace

EnergyCodeTest::EnergyCodeTest() {
    DIRWTH.NPARM = 145;  // the shipped configuration sets, whose feature codes the texts hold
    resetFoundationConfigurations();
    reset();
}

void EnergyCodeTest::reset() {
    setTables();
    useLibrary("/home/j.smith/.local/Dat/WTHECOD.DIR", kCodeCities);
    compliantHouse();
}

EnergyCodeTest::~EnergyCodeTest() {
    ECODEA = *ecodea_;
    ECODEC = *ecodec_;
    CALDAT = *caldat_;
    BSMT96 = *bsmt96_;
    BSMT96C = *bsmt96c_;
    PARM = *parm_;
    DIRWTH = *dirwth_;
    DIRWTHC = *dirwthc_;
    FILNAM = *filnam_;
    DEVICE = *device_;
    // Comes last, once PARM and DIRWTH hold their former contents again, just as the constructor
    // calls it after setting NPARM.
    resetFoundationConfigurations();
}

void EnergyCodeTest::useLibrary(std::string_view directory, int32_t locations) {
    FILNAM.WTHDIR().assign(directory);
    DIRWTH.NUMCTY = locations;
}

void EnergyCodeTest::compliantHouse() {
    for (std::size_t t = 1; t <= componentTypes; ++t) RAWDAT.NCOMP(t) = 0;
    for (std::size_t f = 1; f <= maxFoundations; ++f) BSMT96.iFndatn(f, 1) = 1;
    RAWDAT.WTHRF = 5;
    RAWDAT.SpcFuel() = 2;
    RAWDAT.HTGSUB = 1;
    RAWCHR.HTPUMP.assign("N");
    RAWDAT.GenDes(62) = 1;
    // The ceiling's RSI of 4 covers both the cathedral requirement, 4, and the attic one, 2; wall
    // and floor equal theirs exactly, so a lower value falls short.
    component(1, "2221230000", kCathedralRequirement);
    component(2, "1231020000", kWallRequirement);
    component(4, "4231020000", kFloorRequirement);
    CALDAT.Sarea = 400.0f;
    CALDAT.ELACAL = 400.0f;
}

// The set number selects the row of PARM.PRMFLG whose switches describe the foundation; those
// switches are left to the test.
void EnergyCodeTest::foundation(int32_t f, int32_t type, int32_t set) {
    BSMT96.iFndatn(f, 1) = type;
    BSMT96.iFndatn(f, 11) = set;
    BSMT96C.FndOptCh(f).assign("11");
    BSMT96C.FndCfgCode(f).assign("12345");
    BSMT96C.FndBsmCode(f).assign("1234567");
    BSMT96C.FndCrwCode(f).assign("1234567890");
    BSMT96C.FndFlrCode(f).assign("1234567890");
    BSMT96.wallHeight(f) = 2.4f;
    BSMT96.depthBelowGrade(f) = 2.0f;
}

}  // namespace ovt::testing
