/*
 * Builds what the weather tests run on: sample station data, the binary and text files that hold
 * it, and the state the weather routines expect. A StationData goes through dataRecord into the
 * records of a library, or through userWeatherFile into a text file. SetUp saves the shared
 * records, sets folder and file names and loads the message texts; a test can then write a library
 * and read its directory. TearDown closes the units and puts the records back.
 */
#include "weather_test_support.h"

#include <cstring>
#include <fstream>

#include "core/records/filnam.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/files/file_units.h"
#include "core/services/format/format.h"
#include "core/services/weather/weather.h"

namespace ovt::testing {

namespace {

// Copies the four bytes of the float as they lie in memory, so the byte order is that of the
// machine running the test. The string must already hold at least at + 4 bytes, as nothing here
// makes it longer.
void put(std::string& bytes, std::size_t at, float value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

void put(std::string& bytes, std::size_t at, const std::array<float, 12>& series) {
    for (std::size_t m = 0; m < 12; ++m) put(bytes, at + 4 * m, series[m]);
}

// Twelve values fill exactly one record of the formats used here, so taking the first record loses
// nothing.
std::string seriesLine(const char* format, const std::array<float, 12>& series) {
    std::vector<format::Value> items(series.begin(), series.end());
    return format::write(format, items).records.at(0) + "\r\n";
}

}  // namespace

StationData ottawa() {
    StationData s;
    s.temperature = {-10.8f, -8.7f, -2.5f, 5.7f, 13.4f, 18.3f, 20.9f, 19.5f, 14.3f, 7.8f, 1.0f, -7.1f};
    s.secondTemperature = {-11.4f, -9.6f, -4.0f, 2.6f, 9.1f, 14.1f, 16.6f, 15.9f, 11.2f, 5.3f, -0.6f, -7.9f};
    s.wind = {14.8f, 14.8f, 14.8f, 15.5f, 13.7f, 11.9f, 11.2f, 10.8f, 11.5f, 13.3f, 14.0f, 14.4f};
    s.firstDifference = {2.9f, 2.7f, 2.4f, 1.9f, 1.9f, 1.3f, 1.1f, 1.1f, 1.3f, 1.5f, 1.7f, 3.2f};
    s.global = {5.63f, 9.41f, 13.27f, 18.36f, 20.71f, 21.35f, 21.50f, 18.76f, 14.03f, 8.91f, 5.27f, 3.96f};
    s.diffuse = {2.94f, 4.30f, 6.85f, 8.17f, 8.92f, 8.91f, 7.77f, 7.36f, 5.54f, 4.09f, 2.71f, 2.40f};
    s.secondDifference = {9.2f, 9.2f, 9.3f, 10.2f, 11.4f, 11.1f, 11.1f, 10.8f, 10.4f, 9.5f, 7.6f, 8.1f};
    s.values = {-25.0f, 6.7f, 4500.0f, 45.32f, 30.0f, 23.0f, 0.0f};
    for (std::size_t j = 0; j < 5; ++j) {
        // Quarters are exact in a float, so no rounding blurs a comparison: January runs 2.5, 5,
        // 7.5, 10, 12.5 over the five orientations, and December of the first is 21 / 4 = 5.25.
        for (std::size_t m = 0; m < 12; ++m) s.vertical[j][m] = float(10 * (j + 1) + m) / 4.0f;
    }
    return s;
}

std::string dataRecord(const StationData& s) {
    // The orientation series take bytes 0 to 239, the seven other series 240 to 575 at 48 bytes
    // each, and the single values 576 to 603. The last four bytes stay zero.
    std::string bytes(608, '\0');
    for (std::size_t j = 0; j < 5; ++j) put(bytes, 48 * j, s.vertical[j]);
    put(bytes, 240, s.temperature);
    put(bytes, 288, s.secondTemperature);
    put(bytes, 336, s.wind);
    put(bytes, 384, s.firstDifference);
    put(bytes, 432, s.global);
    put(bytes, 480, s.diffuse);
    put(bytes, 528, s.secondDifference);
    for (std::size_t k = 0; k < 7; ++k) put(bytes, 576 + 4 * k, s.values[k]);
    return bytes;
}

std::string userWeatherFile(const StationData& s, const std::string& location,
                            const std::string& region, char unitsLetter) {
    const std::string letter(1, unitsLetter);
    // The header keeps the order of StationData::values and is 84 characters wide: 40 + 6 + 6 + 7
    // + 7 + 12 + 5 + 1.
    std::string file =
        format::write("(2A20,F6.1,F6.2,F7.0,F7.2,2F6.1,F5.2,A1)",
                      {chars<20>(location), chars<20>(region), s.values[0], s.values[1], s.values[2], s.values[3],
                       s.values[4], s.values[5], s.values[6], letter})
            .records.at(0) +
        "\r\n";
    // Radiation comes first, with two decimals; the other series have one. The orientation
    // radiation is not written to this file.
    file += seriesLine("(12F6.2)", s.global) + seriesLine("(12F6.2)", s.diffuse);
    for (const auto* series : {&s.temperature, &s.secondTemperature, &s.wind,
                               &s.firstDifference, &s.secondDifference}) {
        file += seriesLine("(12F6.1)", *series);
    }
    return file;
}

// Temperatures take the factor and the offset, differences and degree-days the factor alone: -25
// becomes -13, but a difference of 2.9 becomes 5.22. WLAT, WTHCOF and the orientation series are
// left as they are. The station is passed by value, so the caller's metric one is not changed.
StationData imperial(StationData s) {
    const auto fahrenheit = [](float& t) { t = t * 1.8f + 32.0f; };
    for (auto* series : {&s.temperature, &s.secondTemperature}) {
        for (float& t : *series) fahrenheit(t);
    }
    for (float* t : {&s.values[0], &s.values[1], &s.values[4], &s.values[5]}) fahrenheit(*t);
    s.values[2] *= 1.8f;
    for (auto* series : {&s.firstDifference, &s.secondDifference}) {
        for (float& d : *series) d *= 1.8f;
    }
    for (auto* series : {&s.global, &s.diffuse}) {
        for (float& h : *series) h *= 3.66892f;
    }
    for (float& w : s.wind) w *= 0.621371f;
    return s;
}

void WeatherTest::SetUp() {
    // The base fixture goes first, since the steps below need its home folder.
    TextStoreTest::SetUp();
    solar_.emplace(home.path());
    savedDirwth_ = DIRWTH;
    savedDirwthc_ = DIRWTHC;
    savedRawdat_ = RAWDAT;
    savedRawchr_ = RAWCHR;
    savedEcodea_ = ECODEA;
    forgetLastLocation();
    DEVICE.IODFLT(10) = 0;
    DEVICE.RPTTYP = 0;
    FILNAM.CURFIL(2).assign("WTH910.DIR");
    FILNAM.CURFIL(4).assign("WTH910.DAT");
    std::fill(folder.begin(), folder.end(), ' ');
    // The folder is a field padded with blanks, without a closing zero. Joining an empty name
    // gives the path its final separator; the whole path has to fit in 256 characters.
    const std::string homeFolder = (home.path() / "").native();
    std::copy(homeFolder.begin(), homeFolder.end(), folder.begin());

    TextPairSource texts;
    const auto add = [&](int32_t number, std::string text) {
        texts.messages[number] = PlacedMessage{std::move(text)};
    };
    add(1078, "(A,1X,A,A)");
    add(1221, "(' Directory File ',A,'  Loaded with',I4,' City Files', I4,'  Regions')");
    add(1222, "('  Problem with File ',a,'  Status=',I5)");
    add(1223, "('  Cannot open file ',A,'  Status=',I5)");
    add(1224, "('   Weather File ',A,'  Opened on Unit #',I3)");
    add(1227, "(' Weather location number out of range:',I6)");
    add(1228, "(' Weather location not found: ',A)");
    add(1229, "(' Weather location',I4,1X,A,' loaded, degree-days',F8.0)");
    add(1230, "(' Diffuse radiation derived')");
    add(1231, "(' Station coefficient derived:',F8.4)");
    add(1232, "(' User weather station ',A,' loaded, degree-days',F8.0)");
    add(1233, "(' Weather station read error',I6,' at location',I5,1X,A)");
    add(1327, "(' Weather station incomplete: empty series ',A)");
    add(1410, "(' Weather station not loaded, status',I6)");
    add(10022, "File not opened:");
    // The texts have to be on disk before load() reads them.
    writeTexts(texts);
    ASSERT_EQ(load(), 1);
}

// The units are closed before anything else is undone, and solar_ is released before the base
// fixture whose home folder it was built with.
void WeatherTest::TearDown() {
    closeUnit(kDirectoryUnit);
    closeUnit(kDataUnit);
    forgetLastLocation();
    DIRWTH = savedDirwth_;
    DIRWTHC = savedDirwthc_;
    RAWDAT = savedRawdat_;
    RAWCHR = savedRawchr_;
    ECODEA = savedEcodea_;
    solar_.reset();
    TextStoreTest::TearDown();
}

void WeatherTest::writeLibrary(const std::string& where,
                               const std::vector<std::string>& directoryLines,
                               const std::vector<StationData>& records) const {
    std::string directory;
    for (const std::string& line : directoryLines) directory += line + "\r\n";
    home.write(where + "/WTH910.DIR", directory);
    std::string data;
    // Records lie end to end without separators, so location n starts at byte 608 * (n - 1).
    for (const StationData& station : records) data += dataRecord(station);
    home.write(where + "/WTH910.DAT", data);
}

int32_t WeatherTest::readDirectory() {
    int32_t status = -99;
    WFDIR(kDirectoryUnit, kDataUnit, folder, fullName, status);
    return status;
}

void WeatherTest::switchRouterOn() const {
    // The switch file is written before the reset, so the router starts again with it in place.
    home.write("ROutStr.Ovt", "      \r\n");
    resetDiagnosticRouter();
}

std::string WeatherTest::routedLines() const { return home.read("ROutStr.Txt"); }

}  // namespace ovt::testing
