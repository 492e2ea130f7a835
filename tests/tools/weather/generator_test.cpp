/*
 * Runs the weather library generator into the fixture's home folder and reads the result back with
 * the core's own reader, so the two are held to the same file format. A test generates first, then
 * calls readDirectory to fill DIRWTH and DIRWTHC, then sets a location and its region in RAWDAT
 * before LODWTH loads that station into PARM. These records are globals that the next load
 * overwrites, so a test copies PARM before it derives anything again. Where generation is refused,
 * the returned problems and the files present or absent are the result. The last tests cover the
 * energy-code library and its city maps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "core/records/dirwth.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/weather/weather.h"
#include "core/services/weather/weather_test_support.h"
#include "tools/weather/code_cities.h"
#include "tools/weather/generator.h"
#include "core/records/energy_code_city_maps.h"
#include "weather_source_fixture.h"

namespace ovt::testing {
namespace {

constexpr int kShippedLocations = 121;  // every station of the source

// The helpers write to fixed places under home, so a second call in the same test meets the files
// of the first.
class WeatherLibraryGenerator : public WeatherTest {
protected:
    std::vector<std::string> generate(const std::filesystem::path& source) {
        return weather_tool::generateWeatherLibrary(source, home / "Dat", home / "report.txt");
    }

    // The text has to reach the generator as a file, since it takes a path; each call replaces
    // source.txt.
    std::vector<std::string> generateFrom(const std::string& text) {
        home.write("source.txt", text);
        return generate(home / "source.txt");
    }

    std::string report() const { return home.read("report.txt"); }
};

TEST_F(WeatherLibraryGenerator, TheShippedLibraryLoadsWithEveryStation) {
    const std::vector<std::string> problems = generate(OVT_WEATHER_SOURCE);
    // The message after << is evaluated only when the assertion fails, so front() is not called on
    // an empty list.
    ASSERT_TRUE(problems.empty()) << problems.front();
    ASSERT_EQ(readDirectory(), 0);
    ASSERT_EQ(DIRWTH.NUMCTY, kShippedLocations);
    ASSERT_EQ(DIRWTH.NUMREG, 14);
    EXPECT_EQ(trimmedName(DIRWTHC.REGNAM(1)), "British Columbia");
    // The literal is split because c is a hexadecimal digit: unsplit, the escape would read on as
    // \xc9c.
    EXPECT_EQ(trimmedName(DIRWTHC.REGNMF(8)), "Nouvelle-\xc9" "cosse");
    EXPECT_EQ(trimmedName(DIRWTHC.REGNAM(13)), "Nunavut");
    // Places outside the country: a region without locations.
    EXPECT_EQ(trimmedName(DIRWTHC.REGNAM(14)), "OTHER...");
    EXPECT_EQ(trimmedName(DIRWTHC.REGNMF(14)), "AUTRE...");
    // Region 14 is counted in NUMREG although no location belongs to it, so code that walks the
    // regions has to cope with an empty one.
    for (int location = 1; location <= kShippedLocations; ++location) EXPECT_NE(DIRWTH.LOCREG(location), 14);
    // The locations the readers' table of renamed cities names.
    EXPECT_EQ(trimmedName(DIRWTHC.CTYNAM(45)), "Kuujjuaq");
    // These positions are checked by number because the readers look renamed cities up by
    // location; inserting a station before one of them would shift the name to another place.
    EXPECT_EQ(trimmedName(DIRWTHC.CTYNAM(67)), "St. John's");
    EXPECT_EQ(trimmedName(DIRWTHC.CTYNAM(72)), "Iqaluit");
    EXPECT_EQ(DIRWTH.LOCREG(72), 13);
    EXPECT_NE(report().find("Stations left out:\n  none"), std::string::npos);

    for (int location = 1; location <= kShippedLocations; ++location) {
        // LODWTH finds the station through these two fields, so both must be set before the call,
        // and the region must be the one the directory gives for the location.
        RAWDAT.WTHRF = int16_t(location);
        RAWDAT.WTHREG = int16_t(DIRWTH.LOCREG(location));
        // Starting from -1 makes a call that never sets the status fail the check for 0.
        int32_t status = -1;
        LODWTH(1, status);
        ASSERT_EQ(status, 0) << location;
        const std::string where = std::to_string(location) + " " + trimmedName(RAWCHR.WTHCTY);
        // These are wide plausibility limits, not expected values. They catch columns that are
        // shifted, swapped or in the wrong unit at a station nobody looks at by hand, and the
        // location and city in the message tell which one it was.
        EXPECT_GT(PARM.WLAT, 41.0f) << where;
        EXPECT_LT(PARM.WLAT, 83.0f) << where;
        EXPECT_GT(PARM.DEGDAY, 2000.0f) << where;
        EXPECT_LE(PARM.DEGDAY, 14000.0f) << where;
        // The design values must keep their order against the others: DHDBT is colder than the
        // January mean, and DCDBT lies above DCWBT.
        EXPECT_LT(PARM.DHDBT, PARM.TMPMON(1)) << where;
        EXPECT_GT(PARM.DCDBT, PARM.DCWBT) << where;
        EXPECT_GT(PARM.WTHCOF, 0.1f) << where;
        for (int m = 1; m <= 12; ++m) {
            EXPECT_GT(PARM.TMPMON(m), -45.0f) << where << " month " << m;
            EXPECT_LT(PARM.TMPMON(m), 30.0f) << where << " month " << m;
            // The tolerance of 0.01 allows for rounding when the two values are equal.
            EXPECT_LE(PARM.TMPMN2(m), PARM.TMPMON(m) + 0.01f) << where << " month " << m;
            EXPECT_GT(PARM.TMPMN2(m), PARM.TMPMON(m) - 10.0f) << where << " month " << m;
            // A TDIFM1 below 0.2 K leaves no degree-days to work out, so no station may come near
            // that limit.
            EXPECT_GT(PARM.TDIFM1(m), 0.2f) << where << " month " << m;
            EXPECT_GT(PARM.TDIFM2(m), 2.0f) << where << " month " << m;
            EXPECT_GT(PARM.WNDSPD(m), 0.0f) << where << " month " << m;
            EXPECT_GE(PARM.SOLHOR(m), 0.0f) << where << " month " << m;
            EXPECT_LT(PARM.SOLHOR(m), 35.0f) << where << " month " << m;
            // Diffuse radiation is a part of the global radiation and cannot exceed it. Both may
            // be zero in a month of polar night, hence the comparisons that allow equality.
            EXPECT_LE(PARM.SOLDIF(m), PARM.SOLHOR(m)) << where << " month " << m;
            for (int j = 1; j <= 8; ++j) EXPECT_GE(PARM.SOLVRT(j, m), 0.0f) << where;
        }
        // In winter a south wall gets more sun than a north wall.
        EXPECT_GT(PARM.SOLVRT(1, 3), PARM.SOLVRT(5, 3)) << where;
    }
}

TEST_F(WeatherLibraryGenerator, LibraryRadiationIsWhatTheCoreDerivesForTheStation) {
    ASSERT_TRUE(generate(OVT_WEATHER_SOURCE).empty());
    ASSERT_EQ(readDirectory(), 0);
    // A few locations are enough here, since each one is loaded and then derived a second time.
    for (int location : {1, 45, 72, 118}) {  // one without diffuse values among them
        RAWDAT.WTHRF = int16_t(location);
        RAWDAT.WTHREG = int16_t(DIRWTH.LOCREG(location));
        int32_t status = -1;
        LODWTH(1, status);
        ASSERT_EQ(status, 0);
        // LODSTN writes its results into PARM, so the values loaded from the library have to be
        // copied first.
        const ParmRecord library = PARM;
        int32_t region = 0;
        Chars<20> station = blanks<20>();
        LODSTN(-2, kDataUnit, location, station, region, status);  // derive again
        ASSERT_EQ(status, 0);
        for (int m = 1; m <= 12; ++m) {
            for (int j = 1; j <= 8; ++j) {
                // The comparison is exact: the library must hold the very numbers the core derives
                // from the same monthly data, not values that are merely close.
                EXPECT_EQ(PARM.SOLVRT(j, m), library.SOLVRT(j, m)) << location << " " << j << " " << m;
            }
        }
        EXPECT_EQ(PARM.WTHCOF, library.WTHCOF) << location;
    }
}

// A station without a diffuse series of its own keeps the one its vertical
// radiation was made with, the series the core derives for a station
// without one, to the hundredth a user weather file holds: the core
// derives nothing for a library station, and a year saved from it (which
// carries the series) calculates as the station. The report names it.
TEST_F(WeatherLibraryGenerator, AStationWithoutDiffuseRadiationKeepsTheSeriesItsRadiationWasMadeWith) {
    // Gatineau has a diffuse series and lies only 18 km away, but it must not lend it: Ottawa's
    // series has to fit Ottawa's own global radiation.
    const std::vector<std::string> problems =
        generateFrom(sourceWithRegions(sourceStation("A", "Ottawa", "ON", 45.32, -75.67, {"SOLDIF"}) +
                                       sourceStation("B", "Gatineau", "QC", 45.48, -75.70)));
    ASSERT_TRUE(problems.empty()) << problems.front();
    ASSERT_EQ(readDirectory(), 0);
    RAWDAT.WTHRF = 1;
    RAWDAT.WTHREG = int16_t(DIRWTH.LOCREG(1));
    int32_t status = -1;
    LODWTH(1, status);
    ASSERT_EQ(status, 0);
    const ParmRecord library = PARM;
    for (int m = 1; m <= 12; ++m) {
        EXPECT_GT(library.SOLDIF(m), 0.0f) << m;
        // Rounding to hundredths must change nothing. A value of 1.234 would come back as 1.23 and
        // fail.
        EXPECT_EQ(library.SOLDIF(m), std::round(library.SOLDIF(m) * 100.0f) / 100.0f) << m;
    }
    int32_t region = 0, location = 1;
    Chars<20> station = blanks<20>();
    // PARM still carries the library's diffuse series here, so the core must keep it and arrive at
    // the same vertical radiation.
    LODSTN(-2, kDataUnit, location, station, region, status);  // as for a year saved from it
    ASSERT_EQ(status, 0);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(PARM.SOLDIF(m), library.SOLDIF(m)) << m;
        for (int j = 1; j <= 8; ++j) EXPECT_EQ(PARM.SOLVRT(j, m), library.SOLVRT(j, m)) << j << " " << m;
    }
    // A series of zeros stands for a station without one, so the same call now derives it. This
    // has to follow the check above, because it wipes the series that check relies on.
    for (int m = 1; m <= 12; ++m) PARM.SOLDIF(m) = 0.0f;
    LODSTN(-2, kDataUnit, location, station, region, status);  // as for a station without one
    ASSERT_EQ(status, 0);
    // The core's series is unrounded and the library's is held to hundredths, so they may differ
    // by half a hundredth: 1.234 against 1.23 is 0.004 apart.
    for (int m = 1; m <= 12; ++m) EXPECT_NEAR(PARM.SOLDIF(m), library.SOLDIF(m), 0.005f) << m;
    // The blank line right after Ottawa closes the section, so the match also shows that Gatineau,
    // with its own series, is not listed.
    EXPECT_NE(report().find("Diffuse series worked out from the station's own global radiation (the core's SUNGEO):\n"
                            "  Ottawa (A) SOLDIF\n\n"),
              std::string::npos)
        << report();
}

TEST_F(WeatherLibraryGenerator, TheReportListsSubstitutesFillsWorkedValuesAndStationsLeftOut) {
    // The origin line belongs to the station just before it, so the report ties the DHDBT note to
    // Ottawa. Gatineau lacks two fields that are completed in different ways, and Nameless lacks
    // the temperatures a station cannot do without.
    const std::vector<std::string> problems = generateFrom(sourceWithRegions(
        sourceStation("A", "Ottawa", "ON", 45.32, -75.67) +
        "origin DHDBT \"annual 99.6 % design value\"\n" +
        sourceStation("B", "Gatineau", "QC", 45.48, -75.70, {"WNDSPD", "DEGDAY"}) +
        sourceStation("C", "Nameless", "ON", 45.40, -75.60, {"TMPMON"})));
    ASSERT_TRUE(problems.empty()) << problems.front();
    const std::string text = report();
    EXPECT_NE(text.find("Weather library: 2 locations in 2 regions."), std::string::npos) << text;
    EXPECT_NE(text.find("  2  QC  B  Gatineau | Gatineau"), std::string::npos) << text;
    EXPECT_NE(text.find("  Ottawa (A) DHDBT: annual 99.6 % design value"), std::string::npos);
    // Nameless is nearer to Gatineau, about 12 km against 18, but a station that is left out lends
    // nothing. No other station lies in QC either, so the wind comes from Ottawa and the report
    // says it is from another region.
    EXPECT_NE(text.find("  Gatineau (B) WNDSPD = 14.80 14.80 14.80 15.50 13.70 11.90 11.20 10.80 "
                        "11.50 13.30 14.00 14.40\n      from Ottawa (A), 18 km, another region\n"),
              std::string::npos)
        << text;
    // The degree-days are not borrowed from Ottawa, which has 4500. They are worked out as 4607.9
    // and rounded to whole degree-days.
    EXPECT_NE(text.find("Values worked out from the station's own monthly data:\n"
                        "  Gatineau (B) DEGDAY = 4608, degree-days below 18 C from its monthly "
                        "TMPMON and TDIFM1\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  Nameless (C): no monthly temperatures"), std::string::npos);
    ASSERT_EQ(readDirectory(), 0);
    // The directory agrees with the report: the station left out takes no location number.
    EXPECT_EQ(DIRWTH.NUMCTY, 2);
}

TEST_F(WeatherLibraryGenerator, ABrokenConstraintWritesNoLibrary) {
    const std::string stations = sourceStation("A", "Ottawa", "ON", 45.32, -75.67) +
                                 sourceStation("B", "Gatineau", "QC", 45.48, -75.70);
    // The two stations become locations 1 and 2. The first case asks for more than there are, the
    // second puts B in A's place, and the third names a location past the end.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"require locations 3 10\n", "the library has 2 locations, not 3 to 10"},
        {"require location 1 B\n", "B is not location 1"},
        {"require location 3 A\n", "A is not location 3"},
    };
    for (const auto& [requirement, expected] : cases) {
        // The requirement stands before the stations it names, so it can only be judged once the
        // whole source has been read.
        const std::vector<std::string> problems =
            generateFrom(sourceWithRegions(requirement + stations));
        ASSERT_EQ(problems.size(), 1u) << requirement;
        EXPECT_EQ(problems[0], expected);
        // The report is written although the library is not, so the list of locations can be
        // consulted to find out which requirement failed. All three cases share one home folder,
        // so a library written by an earlier case would show up here too.
        EXPECT_FALSE(std::filesystem::exists(home / "Dat/WTH910.DIR"));
        EXPECT_FALSE(std::filesystem::exists(home / "Dat/WTH910.DAT"));
        EXPECT_TRUE(std::filesystem::exists(home / "report.txt"));
    }
}

// A source that cannot be parsed or opened stops the run before there is anything to report,
// unlike a broken requirement, which still leaves a report.
TEST_F(WeatherLibraryGenerator, AnUnreadableSourceWritesNothing) {
    EXPECT_FALSE(generateFrom("station\n").empty());
    EXPECT_FALSE(generate(home / "missing.txt").empty());
    EXPECT_FALSE(std::filesystem::exists(home / "report.txt"));
    EXPECT_FALSE(std::filesystem::exists(home / "Dat/WTH910.DIR"));
}

// The energy-code library: the 34 code cities of their list, in its order,
// and the two city maps the core compiles in, recomputed from the sources.
TEST_F(WeatherLibraryGenerator, TheCodeCityLibraryAndItsMapsFollowTheirSources) {
    const std::string cities = std::string(OVT_ENERGY_CODE_SOURCES) + "/code-cities.csv";
    // The optional last argument adds the energy-code library to the run: the list of code cities
    // to read and the review file to write.
    const std::vector<std::string> problems = weather_tool::generateWeatherLibrary(
        OVT_WEATHER_SOURCE, home / "Dat", home / "report.txt",
        weather_tool::CodeCityFiles{cities, home / "review.txt"});
    ASSERT_TRUE(problems.empty()) << problems.front();
    const std::string directory = home.read("Dat/WTHECOD.DIR");
    // The first line, cut at its carriage return, holds the number of cities, the number of
    // regions and the name of the data file. All 14 regions are kept although there are only 34
    // cities.
    EXPECT_EQ(directory.substr(0, directory.find('\r')), "   34   14     WTHECOD.DAT");  // the regions of the library
    EXPECT_NE(directory.find("Vancouver Airport"), std::string::npos);
    EXPECT_NE(directory.find("Iqaluit"), std::string::npos);
    EXPECT_EQ(directory.find("Abbotsford"), std::string::npos);
    const std::string review = home.read("review.txt");
    // The review shows the choice made for each house location: location 20, Banff, in zone 7A, is
    // given code city 7, Calgary.
    EXPECT_NE(review.find("   20 Banff                7A ->  7 Calgary"), std::string::npos) << review;

    // The maps are recomputed step by step: read the source, complete the stations, pick those of
    // the library, then match them with the code cities. The steps that can report problems share
    // one list, checked once at the end.
    std::vector<std::string> read;
    const weather_tool::LibrarySource source = weather_tool::readLibrarySource(OVT_WEATHER_SOURCE, read);
    const weather_tool::Completion completion = weather_tool::completeStations(source);
    std::vector<weather_tool::Exclusion> left;
    const auto stations = weather_tool::libraryStations(completion.stations, left);
    const auto maps = weather_tool::cityMaps(weather_tool::readCodeCities(cities, read), stations,
                                             completion.stations, read);
    ASSERT_TRUE(read.empty()) << read.front();
    // The sizes are compared first so that the loop cannot index past the end of the compiled
    // table. If these checks fail after a change to the sources, the compiled maps no longer match
    // them.
    ASSERT_EQ(maps.houseToCode.size(), kHouseToCodeCity.size());
    for (std::size_t n = 0; n < maps.houseToCode.size(); ++n) {
        EXPECT_EQ(maps.houseToCode[n].codeCity, kHouseToCodeCity[n]) << "location " << n + 1;
    }
    ASSERT_EQ(maps.codeToHouse.size(), kCodeCityToHouse.size());
    for (std::size_t c = 0; c < maps.codeToHouse.size(); ++c) {
        EXPECT_EQ(maps.codeToHouse[c], kCodeCityToHouse[c]) << "code city " << c + 1;
        // Map values count from 1 and the arrays from 0, hence the - 1. The house location chosen
        // for a code city must lead back to that city. The reverse cannot hold for every location,
        // as 121 of them share 34 cities.
        EXPECT_EQ(maps.houseToCode[std::size_t(maps.codeToHouse[c] - 1)].codeCity, int(c + 1)) << "and back";
    }
}

TEST_F(WeatherLibraryGenerator, ACodeCityWhoseZoneItsDegreeDaysContradictIsRefused) {
    std::string cities;
    std::ifstream in(std::string(OVT_ENERGY_CODE_SOURCES) + "/code-cities.csv");
    cities.assign(std::istreambuf_iterator<char>(in), {});
    // The 21 characters cover the row's number, name and zone, and only the zone digit changes. If
    // the row were missing, find would return npos and replace would throw, failing the test
    // instead of passing an unedited list.
    cities.replace(cities.find("1,VANCOUVER_INT_L_A,4"), 21, "1,VANCOUVER_INT_L_A,5");
    home.write("cities.csv", cities);
    const std::vector<std::string> problems = weather_tool::generateWeatherLibrary(
        OVT_WEATHER_SOURCE, home / "Dat", home / "report.txt",
        weather_tool::CodeCityFiles{home / "cities.csv", home / "review.txt"});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find("code city 1 (VANCOUVER_INT_L_A): zone 5, but its 2800 degree-days make zone 4"),
              std::string::npos)
        << problems.front();
    // A limit belongs to the colder zone: 2999.9 is still zone 4 and 3000 is already zone 5. In
    // the same way 5000 begins 7A and 7000 begins 8.
    for (const auto& [degreeDays, zone] : {std::pair{2999.9f, "4"}, std::pair{3000.0f, "5"}, std::pair{4999.0f, "6"},
                                           std::pair{5000.0f, "7A"}, std::pair{6999.0f, "7B"}, std::pair{7000.0f, "8"}}) {
        EXPECT_EQ(weather_tool::climateZone(degreeDays), zone) << degreeDays;
    }
}

}  // namespace
}  // namespace ovt::testing
