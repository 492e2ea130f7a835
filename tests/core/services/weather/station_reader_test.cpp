/*
 * Exercises LODSTN, which fills PARM with the weather of one station. The first argument picks the
 * work: the directory unit reads a library record or a user file, -1 checks the station already in
 * PARM, and -2 derives its missing values. Library reads need the lists and the open data unit
 * that readDirectory leaves, so SetUp calls it first. PARM and the IODFLT switches carry state
 * from one load to the next, and LODSTN remembers the library location it read last, so the order
 * of loads within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/services/files/file_units.h"
#include "core/services/path_helpers.h"
#include "core/services/weather/weather.h"
#include "weather_test_support.h"

namespace ovt::testing {
namespace {

// Differs from Ottawa in the degree-days and by one degree in each month, so a test can tell which
// station is in PARM: January is -9.8 against -10.8.
StationData montreal() {
    StationData s = ottawa();
    for (float& t : s.temperature) t += 1.0f;
    s.values = {-24.0f, 7.4f, 4200.0f, 45.47f, 30.0f, 23.0f, 0.0f};
    return s;
}

const std::vector<std::string> kOttawaMontrealDirectory = {
    "    2    2     WTH910.DAT",
    pad("Ontario") + pad("Quebec"),
    "    1    2",
    pad("Ottawa") + pad("Montreal"),
};

// The record arrays count from 1 and the expected ones from 0. The comparison is exact, so it
// suits values taken unchanged from a library record, not those that went through text.
void expectSeries(const Array<R4, 12>& field, const std::array<float, 12>& expected,
                  const char* what) {
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(field(m), expected[m - 1]) << what << " " << m;
}

class StationReaderTest : public WeatherTest {
protected:
    void SetUp() override {
        WeatherTest::SetUp();
        writeLibrary(".", kOttawaMontrealDirectory, {ottawa(), montreal()});
        ASSERT_EQ(readDirectory(), 0);
    }

    // Location, name and region are passed by reference because LODSTN writes back what it found;
    // the status starts at a value no load is expected to give.
    int32_t load(int32_t unit, int32_t& location, Chars<20>& name, int32_t& region) {
        int32_t status = -99;
        LODSTN(unit, kDataUnit, location, name, region, status);
        return status;
    }

    // Takes the location and region by value, so what LODSTN writes back to them is lost; only the
    // name reaches the member. Tests that look at the location or region call load directly.
    int32_t loadLocation(int32_t location, int32_t region = 1) {
        name = blanks<20>();
        return load(kDirectoryUnit, location, name, region);
    }

    // The mode, -1 to check or -2 to derive, goes in the place of the unit number. Both work on
    // PARM, so a station has to be loaded first.
    int32_t checkOrDerive(int32_t mode) {
        int32_t location = 0;
        int32_t region = 0;
        name = blanks<20>();
        return load(mode, location, name, region);
    }

    // Opens a user weather file on the directory unit and reads it.
    int32_t loadUserFile(const std::string& text) {
        home.write("User.wth", text);
        EXPECT_EQ(openUnit(kDirectoryUnit, (home / "User.wth").native(),
                           {.status = OpenStatus::Old, .access = FileAccess::Read}),
                  0);
        // This location number makes LODSTN read the directory unit as a user weather file instead
        // of going to the library.
        int32_t location = kUserWeatherLocation;
        region = 0;
        name = blanks<20>();
        return load(kDirectoryUnit, location, name, region);
    }

    // Opens another data file on the data unit; the reader sees its bytes
    // only when it reads.
    void changeDataFile(const StationData& first) {
        // A new file name for each call, since the data unit still has the previous file open.
        ++changes_;
        const std::string file = "CHANGED" + std::to_string(changes_) + ".DAT";
        // Only the first record varies; the second stays Montreal, so the file has a record for
        // each of the two locations.
        home.write(file, dataRecord(first) + dataRecord(montreal()));
        int32_t status = -1;
        OPNFIL(5, kDataUnit, (home / file).native(), status);
        ASSERT_EQ(status, 0);
    }

    int changes_ = 0;

    Chars<20> name = blanks<20>();
    int32_t region = 0;
};

TEST_F(StationReaderTest, ALibraryRecordFillsTheWeatherFields) {
    // The three switches start opposite to the values expected, so each has to be set by the load.
    DEVICE.IODFLT(36) = 0;
    DEVICE.IODFLT(37) = 0;
    DEVICE.IODFLT(33) = 1;
    int32_t location = 1;
    region = 1;
    // The location is given by number, so this name is ignored and replaced by the one in the
    // directory.
    name = chars<20>("Old name");
    ASSERT_EQ(load(kDirectoryUnit, location, name, region), 0);
    const StationData s = ottawa();
    for (int j = 1; j <= 5; ++j) {
        for (int m = 1; m <= 12; ++m) EXPECT_EQ(PARM.SOLVRT(j, m), s.vertical[j - 1][m - 1]);
    }
    for (int m = 1; m <= 12; ++m) {
        // The record holds five directions; the other three mirror them, 6 from 4, 7 from 3 and 8
        // from 2.
        EXPECT_EQ(PARM.SOLVRT(6, m), PARM.SOLVRT(4, m));
        EXPECT_EQ(PARM.SOLVRT(7, m), PARM.SOLVRT(3, m));
        EXPECT_EQ(PARM.SOLVRT(8, m), PARM.SOLVRT(2, m));
    }
    expectSeries(PARM.TMPMON, s.temperature, "TMPMON");
    expectSeries(PARM.TMPMN2, s.secondTemperature, "TMPMN2");
    expectSeries(PARM.WNDSPD, s.wind, "WNDSPD");
    expectSeries(PARM.TDIFM1, s.firstDifference, "TDIFM1");
    expectSeries(PARM.SOLHOR, s.global, "SOLHOR");
    expectSeries(PARM.SOLDIF, s.diffuse, "SOLDIF");
    expectSeries(PARM.TDIFM2, s.secondDifference, "TDIFM2");
    EXPECT_EQ(PARM.DHDBT, -25.0f);
    EXPECT_EQ(PARM.TGRND, 6.7f);
    EXPECT_EQ(PARM.DEGDAY, 4500.0f);
    EXPECT_EQ(PARM.WLAT, 45.32f);
    EXPECT_EQ(PARM.DCDBT, 30.0f);
    EXPECT_EQ(PARM.DCWBT, 23.0f);
    EXPECT_EQ(PARM.WTHCOF, 0.0f);  // library stations are not derived
    // The latitude functions, sunset and albedo of the station.
    EXPECT_NEAR(PARM.SINLAT, std::sin(45.32 * 3.14159265 / 180.0), 1e-6);
    // The 1.0112 is the tangent of the latitude, 45.32 degrees; the result is an angle in radians.
    EXPECT_NEAR(PARM.SUNSET(1), 1.1743f, 1e-4f);  // acos(1.0112 x 0.3819)
    EXPECT_FLOAT_EQ(PARM.ALBEDO(1), 0.6f);
    EXPECT_FLOAT_EQ(PARM.ALBEDO(7), 0.2f);
    EXPECT_EQ(DEVICE.IODFLT(36), 1);
    EXPECT_EQ(DEVICE.IODFLT(37), 1);
    EXPECT_EQ(DEVICE.IODFLT(33), 0);
    EXPECT_EQ(std::string(name.view()), pad("Ottawa"));
}

TEST_F(StationReaderTest, ALocationIsFoundByNameInItsRegion) {
    int32_t location = 0;
    region = 2;
    name = chars<20>("Montreal");
    ASSERT_EQ(load(kDirectoryUnit, location, name, region), 0);
    EXPECT_EQ(location, 2);
    EXPECT_EQ(PARM.DEGDAY, 4200.0f);

    // The name still says Montreal, but the search stays within region 1, so it fails and leaves
    // the location at 0.
    location = 0;
    region = 1;
    EXPECT_EQ(load(kDirectoryUnit, location, name, region), kLocationNotFound);
    EXPECT_EQ(location, 0);
}

TEST_F(StationReaderTest, LocationsAndRegionsOutsideTheLibraryAreRefused) {
    struct Case {
        int32_t location, region;
    };
    // Location 3 is one past the two in the library, and regions 0 and 3 lie just outside 1 to 2
    // although location 1 itself exists.
    for (const Case c : {Case{3, 1}, Case{1, 0}, Case{1, 3}, Case{2000, 1}}) {
        EXPECT_EQ(loadLocation(c.location, c.region), kNoSuchLocation)
            << c.location << " in " << c.region;
    }
    // With an empty library even location 1 has to be refused.
    DIRWTH.NUMCTY = 0;
    EXPECT_EQ(loadLocation(1), kNoSuchLocation);
}

TEST_F(StationReaderTest, TheLocationReadLastIsNotReadAgain) {
    ASSERT_EQ(loadLocation(1), 0);
    StationData changed = ottawa();
    // A January value that shows in PARM only if the new file is really read.
    changed.temperature[0] = 99.0f;
    changeDataFile(changed);

    int32_t location = 1;
    region = 1;
    name = chars<20>("Renamed");
    ASSERT_EQ(load(kDirectoryUnit, location, name, region), 0);
    EXPECT_EQ(PARM.TMPMON(1), -10.8f);
    EXPECT_EQ(std::string(name.view()), pad("Ottawa"));  // the name is refreshed

    // Read again when PARM holds no station, or while IODFLT(10) is set.
    PARM.DEGDAY = 0.05f;
    ASSERT_EQ(loadLocation(1), 0);
    EXPECT_EQ(PARM.TMPMON(1), 99.0f);
    // The file has -10.8 again, but PARM holds a station and the location is the same, so 99 stays
    // until the switch below forces a read.
    changeDataFile(ottawa());
    ASSERT_EQ(loadLocation(1), 0);
    EXPECT_EQ(PARM.TMPMON(1), 99.0f);
    DEVICE.IODFLT(10) = 1;
    ASSERT_EQ(loadLocation(1), 0);
    EXPECT_EQ(PARM.TMPMON(1), -10.8f);
}

TEST_F(StationReaderTest, ALocationWithoutARecordInTheDataFileIsUnreadable) {
    // Lets location 3 pass the range check, so that the load fails at the data file, which has two
    // records.
    DIRWTH.NUMCTY = 3;
    DIRWTH.LOCREG(3) = 1;
    EXPECT_EQ(loadLocation(3), kStationUnreadable);
}

TEST_F(StationReaderTest, AMetricUserFileIsReadCheckedAndDerived) {
    DEVICE.IODFLT(37) = 1;
    const StationData s = ottawa();
    ASSERT_EQ(loadUserFile(userWeatherFile(s, "My place", "Quebec", 'M')), 0);
    EXPECT_EQ(std::string(name.view()), pad("My place"));
    // The region number comes from looking up the file's province in the directory, where Quebec
    // is second.
    EXPECT_EQ(region, 2);
    EXPECT_EQ(std::string(FILNAM.USECTY.view()), pad("My place"));
    EXPECT_EQ(std::string(FILNAM.USEPRV.view()), pad("Quebec"));
    for (int m = 1; m <= 12; ++m) {
        EXPECT_FLOAT_EQ(PARM.SOLHOR(m), s.global[m - 1]);
        EXPECT_FLOAT_EQ(PARM.TMPMON(m), s.temperature[m - 1]);
        EXPECT_GT(PARM.SOLVRT(1, m), 0.0f);
        EXPECT_EQ(PARM.SOLVRT(8, m), PARM.SOLVRT(2, m));
    }
    EXPECT_FLOAT_EQ(PARM.DEGDAY, 4500.0f);
    EXPECT_EQ(DEVICE.IODFLT(36), 1);
    EXPECT_EQ(DEVICE.IODFLT(37), 1);
    EXPECT_EQ(DEVICE.IODFLT(33), 0);  // the file has its diffuse series
    EXPECT_EQ(DEVICE.IODFLT(34), 1);  // and no station coefficient: estimated
    // The estimate adds up to 0.0810 + 1.0050 + 0.0146 = 1.1006.
    EXPECT_NEAR(PARM.WTHCOF, 0.080968f + 0.0062362f * 161.16f + 0.00020309f * 71.8f, 1e-4f);
}

TEST_F(StationReaderTest, AUserFileForgetsTheLibraryLocation) {
    ASSERT_EQ(loadLocation(1), 0);
    ASSERT_EQ(loadUserFile(userWeatherFile(montreal(), "Mine", "Quebec", 'M')), 0);
    // The user file has overwritten PARM, so location 1 has to be read again; if it still counted
    // as the last one read, January would stay at Montreal's -9.8.
    ASSERT_EQ(loadLocation(1), 0);
    EXPECT_EQ(PARM.TMPMON(1), -10.8f);
}

TEST_F(StationReaderTest, AnImperialUserFileEndsInTheUnitsIodflt36Records) {
    const std::string file = userWeatherFile(imperial(ottawa()), "Imperial", "Ontario", 'I');
    // The weather handler keeps the station in the file's units.
    DEVICE.RPTTYP = 2;
    ASSERT_EQ(loadUserFile(file), 0);
    EXPECT_EQ(DEVICE.IODFLT(36), 0);
    EXPECT_EQ(ECODEA.UNTSYS, 2);
    // -10.8 degrees Celsius is -10.8 x 1.8 + 32 = 12.56 Fahrenheit.
    EXPECT_NEAR(PARM.TMPMON(1), 12.6f, 0.06f);
    // Kept here because the next load overwrites PARM with the metric values.
    const float imperialSouth = PARM.SOLVRT(1, 1);

    // Any other caller gets it in metric units, and IODFLT(36) says so.
    DEVICE.RPTTYP = 0;
    ASSERT_EQ(loadUserFile(file), 0);
    EXPECT_EQ(DEVICE.IODFLT(36), 1);
    // The way back is looser because of rounding: 12.6 Fahrenheit gives -10.78, within 0.03 of the
    // original.
    EXPECT_NEAR(PARM.TMPMON(1), -10.8f, 0.03f);
    EXPECT_NEAR(PARM.SOLHOR(1), 5.63f, 0.01f);
    EXPECT_NEAR(PARM.WNDSPD(1), 14.8f, 0.1f);
    EXPECT_NEAR(imperialSouth, PARM.SOLVRT(1, 1) * 3.66892f, 1e-3f * imperialSouth);
}

TEST_F(StationReaderTest, ABlankUnitsLetterIsMetricWithTheDesignTemperatureFrom21) {
    StationData s = ottawa();
    // Without a units letter the file gives a difference below 21 degrees instead of a
    // temperature: 21 - 45 = -24.
    s.values[0] = 45.0f;
    ASSERT_EQ(loadUserFile(userWeatherFile(s, "Old style", "Ontario", ' ')), 0);
    EXPECT_EQ(DEVICE.IODFLT(36), 1);
    EXPECT_FLOAT_EQ(PARM.DHDBT, -24.0f);
}

TEST_F(StationReaderTest, AUserFileWithoutDiffuseValuesGetsThemDerived) {
    StationData s = ottawa();
    s.diffuse = {};
    // A coefficient in the file is used as it stands, so IODFLT(34) stays 0; with 0 here it would
    // be estimated, as for the metric file above.
    s.values[6] = 0.25f;
    ASSERT_EQ(loadUserFile(userWeatherFile(s, "No diffuse", "Ontario", 'M')), 0);
    EXPECT_EQ(DEVICE.IODFLT(33), 1);
    EXPECT_EQ(DEVICE.IODFLT(34), 0);
    EXPECT_FLOAT_EQ(PARM.WTHCOF, 0.25f);
    for (int m = 1; m <= 12; ++m) EXPECT_GT(PARM.SOLDIF(m), 0.0f) << m;
}

TEST_F(StationReaderTest, AUserFileWithoutWindIsUnreadableAndTheCheckNamesTheSeries) {
    switchRouterOn();
    StationData s = ottawa();
    s.wind = {};
    EXPECT_EQ(loadUserFile(userWeatherFile(s, "Calm", "Ontario", 'M')), kStationUnreadable);

    // The check mode reports the series: 14 + 5 for the wind.
    const int32_t savedUnits = ECODEA.UNTSYS;
    EXPECT_EQ(checkOrDerive(-1), 19);
    // The check must leave the units system as it found it.
    EXPECT_EQ(ECODEA.UNTSYS, savedUnits);
    EXPECT_NE(routedLines().find("incomplete: empty series #     12"), std::string::npos)
        << routedLines();
}

TEST_F(StationReaderTest, TheCheckModeAcceptsACompleteStation) {
    ASSERT_EQ(loadLocation(2, 2), 0);
    PARM.SOLDIF(1) = 0.0f;
    PARM.TMPMN2 = {};  // the series that may be empty
    // An empty diffuse series is accepted too, since it can be derived from the others.
    for (int m = 1; m <= 12; ++m) PARM.SOLDIF(m) = 0.0f;
    EXPECT_EQ(checkOrDerive(-1), 0);
    PARM.TMPMON = {};
    // By the same rule as the wind's 14 + 5, the monthly temperatures give 14 + 3.
    EXPECT_EQ(checkOrDerive(-1), 17);
}

TEST_F(StationReaderTest, TheDeriveModeWorksOnTheStationInParm) {
    ASSERT_EQ(loadLocation(1), 0);
    // Cleared so that the values compared below can only come from the derivation.
    for (R4& value : PARM.SOLVRT) value = 0.0f;
    DEVICE.IODFLT(37) = 0;
    EXPECT_EQ(checkOrDerive(-2), 0);
    EXPECT_EQ(DEVICE.IODFLT(37), 1);
    // The Ottawa record has a coefficient of 0, so the derivation has to estimate one.
    EXPECT_EQ(DEVICE.IODFLT(34), 1);
    EXPECT_GT(PARM.SOLVRT(1, 1), PARM.SOLVRT(5, 1));
    EXPECT_EQ(PARM.SOLVRT(7, 6), PARM.SOLVRT(3, 6));
}

TEST_F(StationReaderTest, AUserFileCutShortIsUnreadable) {
    std::string file = userWeatherFile(ottawa(), "Short", "Ontario", 'M');
    file.resize(file.size() / 2);
    EXPECT_EQ(loadUserFile(file), kStationUnreadable);
    // An empty file ends before its first value and gets the same status as one cut in the middle.
    EXPECT_EQ(loadUserFile(""), kStationUnreadable);
}

}  // namespace
}  // namespace ovt::testing
