/*
 * Adds the full message texts to the weather fixture and supplies stations in two more forms: a
 * host record filled from a StationData, and the literal lines of a user file. SetUp builds on the
 * base fixture, then generates the text files and loads them. Tests that need a library call
 * loadTwoStationLibrary afterwards, which writes the files and reads the directory.
 */
#include "weather_functions_fixture.h"

#include <algorithm>

#include "core/records/filnam.h"
#include "core/records/rawdat.h"
#include "support/text_file_lines.h"
#include "tools/texts/generator.h"

namespace ovt::testing {

namespace {

void copySeries(Array<R4, 12>& into, const std::array<float, 12>& from) {
    std::copy(from.begin(), from.end(), into.begin());
}

}  // namespace

WthrecRecord stationRecord(const StationData& s, const std::string& location,
                           const std::string& region, char unitsLetter) {
    WthrecRecord r{};
    copySeries(r.SOLHOR, s.global);
    copySeries(r.SOLDIF, s.diffuse);
    copySeries(r.TMPMON, s.temperature);
    copySeries(r.TMPMN2, s.secondTemperature);
    copySeries(r.WNDSPD, s.wind);
    copySeries(r.TDIFM1, s.firstDifference);
    copySeries(r.TDIFM2, s.secondDifference);
    // These pointers must keep the order of StationData::values, because the loop pairs them by
    // index.
    R4* values[] = {&r.DHDBT, &r.TGRND, &r.DEGDAY, &r.WLAT, &r.DCDBT, &r.DCWBT, &r.WTHCOF};
    for (std::size_t k = 0; k < 7; ++k) *values[k] = s.values[k];
    r.locationName.assign(location);
    r.regionName.assign(region);
    r.unitsLetter(1) = unitsLetter;
    return r;
}

const std::vector<std::string>& ottawaMetricLines() {
    // Literal text, independent of userWeatherFile, so a mistake in the format code cannot hide on
    // both sides of a comparison. The line ends are left out.
    static const std::vector<std::string> lines = {
        "Ottawa              Ontario              -25.0  6.70  4500.  45.32  30.0  23.0 0.00M",
        "  5.63  9.41 13.27 18.36 20.71 21.35 21.50 18.76 14.03  8.91  5.27  3.96",
        "  2.94  4.30  6.85  8.17  8.92  8.91  7.77  7.36  5.54  4.09  2.71  2.40",
        " -10.8  -8.7  -2.5   5.7  13.4  18.3  20.9  19.5  14.3   7.8   1.0  -7.1",
        " -11.4  -9.6  -4.0   2.6   9.1  14.1  16.6  15.9  11.2   5.3  -0.6  -7.9",
        "  14.8  14.8  14.8  15.5  13.7  11.9  11.2  10.8  11.5  13.3  14.0  14.4",
        "   2.9   2.7   2.4   1.9   1.9   1.3   1.1   1.1   1.3   1.5   1.7   3.2",
        "   9.2   9.2   9.3  10.2  11.4  11.1  11.1  10.8  10.4   9.5   7.6   8.1",
    };
    return lines;
}

void WeatherFunctionsTest::SetUp() {
    WeatherTest::SetUp();
    savedPfile1_ = PFILE1;
    // The base SetUp has loaded a short set of messages; the second load() takes up the generated
    // files. GoogleTest evaluates the streamed front() only on failure, so an empty list is no
    // problem.
    const std::vector<std::string> problems =
        texts_tool::generateTextFiles(OVT_TEXT_SOURCES, home / "Dat", OVT_WINDOW_SOURCES);
    ASSERT_TRUE(problems.empty()) << problems.front();
    ASSERT_EQ(load(), 1);
    FILNAM.CFGPTH.assign(pathOf("CONFIG.OVT"));
    FILNAM.OVTFIL(2).assign("WTH910.DIR");
    FILNAM.OVTFIL(4).assign("WTH910.DAT");
    DEVICE.IODFLT(23) = 2000;
    DEVICE.LISTUN = 5;
}

void WeatherFunctionsTest::TearDown() {
    PFILE1 = savedPfile1_;
    WeatherTest::TearDown();
}

void WeatherFunctionsTest::loadTwoStationLibrary() {
    StationData lakeside = ottawa();
    lakeside.values[2] = 4000.0f;
    // The directory lines give the counts of locations and regions, the region names, the region
    // number of each location and the location names. Names sit in columns of 20, hence the
    // padding, and the data records follow the order of the location names.
    writeLibrary(".",
                 {"    2    1     WTH910.DAT", pad("Ontario"), "    1    1",
                  pad("Ottawa") + pad("Lakeside")},
                 {ottawa(), lakeside});
    ASSERT_EQ(readDirectory(), 0);
}

std::vector<std::string> WeatherFunctionsTest::linesOf(const std::string& name) const {
    return crlfLines(home.read(name), name);
}

std::string WeatherFunctionsTest::pathOf(const std::string& name) const {
    return (home / name).native();
}

}  // namespace ovt::testing
