/*
 * Loads the weather of a house through LODWTH and checks what it writes back into the house
 * records and the file names. Op 2 reads the user weather file named in HFILE1, and the other ops
 * tried take the location from the library that SetUp has read. The house gives its location by
 * number, or by name and region when the number is 0. The results appear in PARM, RAWDAT, RAWCHR
 * and FILNAM, which the tests share with the code under test.
 */
#include <gtest/gtest.h>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/files/file_units.h"
#include "core/services/path_helpers.h"
#include "core/services/weather/weather.h"
#include "weather_test_support.h"

namespace ovt::testing {
namespace {

class LoadWeatherTest : public WeatherTest {
protected:
    void SetUp() override {
        WeatherTest::SetUp();
        StationData montreal = ottawa();
        // The degree-days, the value that tells Montreal from Ottawa in PARM.
        montreal.values[2] = 4200.0f;
        writeLibrary(".",
                     {"    2    2     WTH910.DAT", pad("Ontario") + pad("Quebec"),
                      "    1    2", pad("Ottawa") + pad("Montreal")},
                     {ottawa(), montreal});
        ASSERT_EQ(readDirectory(), 0);
        // Stale user file names, which a library load has to blank.
        FILNAM.USECTY.assign("Left over");
        FILNAM.USEPRV.assign("Left over");
    }

    int32_t loadWeather(int32_t op) {
        // A status no load is expected to give, so a call that fails to set it shows.
        int32_t status = -99;
        LODWTH(op, status);
        return status;
    }

    void setHouse(int16_t location, int16_t region, std::string_view name = "") {
        RAWDAT.WTHRF = location;
        RAWDAT.WTHREG = region;
        RAWCHR.WTHCTY.assign(name);
    }
};

TEST_F(LoadWeatherTest, TheHousesLibraryLocationIsLoaded) {
    for (const int32_t op : {1, 0, 7}) {  // any op but 2 reads the library
        setHouse(2, 2);
        // Removes the name, which leaves the number to pick the location; the load then fills in
        // "Montreal".
        RAWCHR.WTHCTY.c[0] = '\0';
        ASSERT_EQ(loadWeather(op), 0) << op;
        EXPECT_EQ(PARM.DEGDAY, 4200.0f);
        EXPECT_EQ(RAWDAT.WTHRF, 2);
        EXPECT_EQ(RAWDAT.WTHREG, 2);
        EXPECT_EQ(std::string(RAWCHR.WTHCTY.view()), pad("Montreal"));
        EXPECT_EQ(std::string(FILNAM.USECTY.view()), pad(""));
        EXPECT_EQ(std::string(FILNAM.USEPRV.view()), pad(""));
    }
}

TEST_F(LoadWeatherTest, ALocationByNameIsStoredBackWithItsNumber) {
    // Number 0 asks for a search by name within region 1.
    setHouse(0, 1, "Ottawa");
    ASSERT_EQ(loadWeather(1), 0);
    EXPECT_EQ(RAWDAT.WTHRF, 1);
}

TEST_F(LoadWeatherTest, AFailedLoadRoutesTheStatusAndTheLocation) {
    switchRouterOn();
    // Location 5 is beyond the two in the library. The routed line repeats the 5, the region 1 and
    // the name, and the house keeps its number.
    setHouse(5, 1, "Nowhere");
    EXPECT_EQ(loadWeather(1), kNoSuchLocation);
    const std::string log = routedLines();
    EXPECT_NE(log.find("Weather station not loaded, status  1000"), std::string::npos) << log;
    EXPECT_NE(log.find("    2    5    1   =Nowhere"), std::string::npos) << log;
    EXPECT_EQ(RAWDAT.WTHRF, 5);
}

TEST_F(LoadWeatherTest, AUserWeatherFileIsFoundAlongTheAlternateFolders) {
    home.write("User/Mine.wth", userWeatherFile(ottawa(), "Mine", "Quebec", 'M'));
    setHouse(1, 1, "Ottawa");
    // The folder does not exist here, so only the last part of the path is of use; the file turns
    // up in User, and both path fields then get the place found.
    FILNAM.HFILE1.assign("C:\\Somewhere\\Mine.wth");
    ASSERT_EQ(loadWeather(2), 0);
    const std::string found = (home.path() / "User/").native() + "Mine.wth";
    EXPECT_EQ(std::string(FILNAM.HFILE1.view()), pad(found, 256));
    EXPECT_EQ(std::string(FILNAM.WTHPTH.view()), pad(found, 256));
    EXPECT_EQ(RAWDAT.WTHRF, kUserWeatherLocation);
    // Quebec, the province in the file, is the second region of the directory and replaces the
    // house's region 1.
    EXPECT_EQ(RAWDAT.WTHREG, 2);
    EXPECT_EQ(std::string(RAWCHR.WTHCTY.view()), pad("Mine"));
    EXPECT_EQ(std::string(FILNAM.USECTY.view()), pad("Mine"));
    EXPECT_FALSE(isUnitOpen(kDirectoryUnit));
}

TEST_F(LoadWeatherTest, AMissingUserWeatherFileIsShownAndLeavesNoLocation) {
    setHouse(1, 1, "Ottawa");
    FILNAM.HFILE1.assign("Gone.wth");
    EXPECT_EQ(loadWeather(2), kFileNotFound);  // larger than 1078
    // The location is cleared, but the region of the house stays.
    EXPECT_EQ(RAWDAT.WTHRF, 0);
    EXPECT_EQ(RAWDAT.WTHREG, 1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("File not opened: "), std::string::npos);
    EXPECT_NE(boxes.shown()[0].text.find("Gone.wth"), std::string::npos);
}

}  // namespace
}  // namespace ovt::testing
