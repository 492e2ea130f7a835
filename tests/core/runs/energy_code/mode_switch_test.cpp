/*
 * Checks how switching a house between its normal weather numbering and code-city numbering,
 * operations 2 and 3 of ECHAND, rewrites the shared house records. Each test plants values in
 * those global records, runs one or both operations through handle, and reads the records back.
 * RAWDAT.WTHRF holds a main-library location before operation 2 and a code city after it, so the
 * matching weather library has to be selected before each switch. What operation 2 stores in
 * GenDes(74) and GenDes(75) is what lets operation 3 return to the same region and location.
 */
#include <gtest/gtest.h>

#include "core/records/energy_code_city_maps.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/energy_code/energy_code_run.h"
#include "core/runs/energy_code/mode_switch.h"
#include "core/services/alerts/compose.h"
#include "energy_code_fixture.h"

namespace ovt::testing {
namespace {

class ModeSwitch : public EnergyCodeTest {
protected:
    // The status starts at -1, which no test expects, so an operation that leaves it unset cannot
    // pass for a success.
    static int32_t handle(int32_t op) {
        int32_t status = -1;
        ECHAND(op, status);
        return status;
    }
    static std::string city() { return std::string(trimmed(RAWCHR.WTHCTY.view())); }
};

// Main-library locations; the line below holds code cities. Both kinds of number go into
// RAWDAT.WTHRF, so a value means nothing without knowing which library is in use.
constexpr int16_t kBanff = 20, kCalgary = 21, kIqaluit = 72;
constexpr int16_t kCalgaryCity = 7, kIqaluitCity = 34;

// The switch to code numbering keeps the house's location and region; the
// switch back, on the main library, puts the house back there.
TEST_F(ModeSwitch, AHouseGoesToItsCodeCityAndBackToItsLocation) {
    for (const auto& [location, region, code] :
         {std::tuple{kBanff, 2, kCalgaryCity}, std::tuple{kIqaluit, 13, kIqaluitCity}}) {
        RAWDAT.WTHRF = location;
        RAWDAT.WTHREG = int16_t(region);
        RAWCHR.WTHCTY.assign("House place");
        DIRWTHC.CTYNAM(std::size_t(code)).assign("Code city");
        RAWDAT.resultsFlag() = 1;
        EXPECT_EQ(handle(2), 0);
        EXPECT_EQ(RAWDAT.WTHRF, code) << location;
        EXPECT_EQ(city(), "Code city");
        EXPECT_EQ(trimmed(ECODEC.cityName.view()), "House place");
        EXPECT_EQ(RAWDAT.GenDes(74), region);
        EXPECT_EQ(RAWDAT.GenDes(75), location);
        EXPECT_EQ(RAWDAT.resultsFlag(), 0);
        EXPECT_EQ(DEVICE.IODFLT(23), kEnergyCodeApplication);
        EXPECT_EQ(DEVICE.RPTTYP, 9);

        useLibrary("WTH910.DIR", kMainLibraryLocations);
        DIRWTHC.CTYNAM(std::size_t(location)).assign("House place");
        // Neither case uses region 99, so the region found afterwards must have been written by
        // the switch back.
        RAWDAT.WTHREG = 99;
        EXPECT_EQ(handle(3), 0);
        EXPECT_EQ(RAWDAT.WTHRF, location);
        EXPECT_EQ(city(), "House place");
        EXPECT_EQ(RAWDAT.WTHREG, region);
        EXPECT_EQ(RAWDAT.GenDes(77), code);
        // The next pass starts with operation 2 again, which takes its city name from the code
        // library.
        useLibrary("WTHECOD.DIR", kCodeCityLocations);
    }
}

// A house at a code city that the switch did not bring there from one of
// the city's locations (a house made at the code city, or one whose city
// was changed since) goes to the code city's own location, in its region.
TEST_F(ModeSwitch, AnyOtherHouseGoesToItsCodeCitysOwnLocation) {
    // Neither value leads to code city 7: 0 is no location, and 72 belongs to city 34. The stored
    // location and region 13 must therefore be ignored in favour of location 21 and its region 2.
    for (const int16_t before : {int16_t(0), kIqaluit}) {
        RAWDAT.WTHRF = kCalgaryCity;
        RAWDAT.GenDes(74) = 13;
        RAWDAT.GenDes(75) = before;
        useLibrary("WTH910.DIR", kMainLibraryLocations);
        DIRWTHC.CTYNAM(std::size_t(kCalgary)).assign("Main place");
        DIRWTH.LOCREG(std::size_t(kCalgary)) = 2;
        RAWDAT.WTHREG = 99;
        EXPECT_EQ(handle(3), 0);
        EXPECT_EQ(RAWDAT.WTHRF, kCalgary) << before;
        EXPECT_EQ(city(), "Main place");
        EXPECT_EQ(RAWDAT.WTHREG, 2) << "the location's own region";
        EXPECT_EQ(RAWDAT.GenDes(77), kCalgaryCity);
    }
}

TEST_F(ModeSwitch, EveryCodeCityIsItsOwnLocationsCodeCity) {
    for (int16_t c = 1; c <= kCodeCityLocations; ++c) {
        // Both maps are indexed from 0 but hold numbers counted from 1, hence the two
        // subtractions. For city 7, entry 6 gives location 21, and entry 20 must give 7 again.
        EXPECT_EQ(kHouseToCodeCity[std::size_t(kCodeCityToHouse[std::size_t(c - 1)] - 1)], c) << c;
    }
}

TEST_F(ModeSwitch, AHouseWithoutALibraryCityKeepsItsWeatherFileName) {
    RAWDAT.WTHRF = -1;
    FILNAM.ALTWTH().assign("/home/u/weather/Own.wth");
    RAWCHR.WTHCTY.assign("Own");
    EXPECT_EQ(handle(2), 0);
    EXPECT_EQ(RAWDAT.WTHRF, 0);
    EXPECT_EQ(city(), "");
    EXPECT_EQ(trimmed(ECODEC.cityName.view()), "/home/u/weather/Own.wth");
    EXPECT_EQ(handle(3), 0);
    EXPECT_EQ(RAWDAT.WTHRF, 0);
}

TEST_F(ModeSwitch, LocationsOutsideTheMapsStayAsTheyAre) {
    // One past the last entry of the map, the first number a wrong bound would let through.
    RAWDAT.WTHRF = kMainLibraryLocations + 1;
    EXPECT_EQ(handle(2), 0);
    EXPECT_EQ(RAWDAT.WTHRF, kMainLibraryLocations + 1);
    RAWDAT.WTHRF = kCodeCityLocations + 1;
    EXPECT_EQ(handle(3), 0);
    EXPECT_EQ(RAWDAT.WTHRF, kCodeCityLocations + 1);
}

TEST_F(ModeSwitch, OptionsOutsideOneToThreeBecomeOne) {
    ECODEA.ECOPT(1, 1) = 0;
    ECODEA.ECOPT(2, 5) = 4;
    ECODEA.ECOPT(3, 64) = 3;
    handle(2);
    EXPECT_EQ(ECODEA.ECOPT(1, 1), 1);
    EXPECT_EQ(ECODEA.ECOPT(2, 5), 1);
    EXPECT_EQ(ECODEA.ECOPT(3, 64), 3);
}

TEST_F(ModeSwitch, OnlyTheFileNamesExtensionChanges) {
    struct Case {
        const char* path;
        const char* code;
        const char* house;
    };
    // Only what follows the last dot of the last path part counts as an extension. A dot in a
    // folder name or at the start of the file name does not, so those paths stay whole.
    for (const Case& c : {Case{"h.hdf", "h.ECD", "h.HDF"},
                          Case{"/home/j.smith/.local/House.hdf", "/home/j.smith/.local/House.ECD",
                               "/home/j.smith/.local/House.HDF"},
                          Case{"/home/j.smith/House", "/home/j.smith/House", "/home/j.smith/House"},
                          Case{"C:\\a.b\\.hidden", "C:\\a.b\\.hidden", "C:\\a.b\\.hidden"},
                          Case{"house.v2.hdf", "house.v2.ECD", "house.v2.HDF"},
                          Case{"h.x", "h.ECD", "h.HDF"}}) {
        FILNAM.HFILE1.assign(c.path);
        FILNAM.ECFILE().assign("kept");
        FILNAM.LSTHSE.assign("kept");
        handle(2);
        EXPECT_EQ(trimmed(FILNAM.HFILE1.view()), c.code) << c.path;
        // One flag serves both directions, because a path without an extension is left alone by
        // either operation.
        const bool renamed = std::string(c.code) != c.path;
        EXPECT_EQ(trimmed(FILNAM.ECFILE().view()), renamed ? c.code : "kept") << c.path;
        FILNAM.HFILE1.assign(c.path);
        handle(3);
        EXPECT_EQ(trimmed(FILNAM.HFILE1.view()), c.house) << c.path;
        EXPECT_EQ(trimmed(FILNAM.LSTHSE.view()), renamed ? c.house : "kept") << c.path;
    }
}

TEST_F(ModeSwitch, OtherOperationsAnswerThemselvesAndLeaveTheHouse) {
    const RawdatRecord before = RAWDAT;
    for (int32_t op : {0, 1, 4, 5}) {
        DEVICE.IODFLT(23) = 2000;
        EXPECT_EQ(handle(op), op);
        EXPECT_EQ(DEVICE.IODFLT(23), kEnergyCodeApplication);
        EXPECT_EQ(RAWDAT.WTHRF, before.WTHRF);
    }
}

}  // namespace
}  // namespace ovt::testing
