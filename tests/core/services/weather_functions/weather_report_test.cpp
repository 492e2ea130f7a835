/*
 * Checks the weather report line by line, and what producing it leaves in the shared records. The
 * fixture writes and reads a library of two stations, loads Lakeside and gives the report its own
 * file; report() then sets the units, runs the WTHAND request and returns the lines of Browse.Rpt.
 * Units are converted in place in PARM, so a report in other units changes what later requests
 * work on, and IODFLT(36) has to change with it.
 */
#include <gtest/gtest.h>

#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/services/reports/report_driver.h"
#include "core/services/weather/weather.h"
#include "core/services/weather_functions/weather_functions.h"
#include "weather_functions_fixture.h"

namespace ovt::testing {
namespace {

// Lines of the report: the page header, title, location, six station lines,
// the temperature table from line 11, the radiation table from line 27.
constexpr std::size_t kLocationLine = 2;
constexpr std::size_t kStationLine = 3;
// Indexes count from zero. January is at heading + 2 and the year row at heading + 14: 12 + 14 =
// 26 here, and 29 + 14 = 43 for radiation, the last of the 44 lines.
constexpr std::size_t kTemperatureHeading = 12;
constexpr std::size_t kTemperatureYear = 26;
constexpr std::size_t kRadiationHeading = 29;
constexpr std::size_t kRadiationYear = 43;
constexpr std::size_t kReportLines = 44;

class WeatherReportTest : public WeatherFunctionsTest {
protected:
    void SetUp() override {
        WeatherFunctionsTest::SetUp();
        loadTwoStationLibrary();
        // Location 2 is Lakeside. LODWTH takes the location from RAWDAT, so it is set before the
        // call.
        RAWDAT.WTHRF = 2;
        RAWDAT.WTHREG = 1;
        int32_t status = -1;
        LODWTH(1, status);
        ASSERT_EQ(status, 0);
        DEVICE.IODFLT(10) = 1;  // the report has a file of its own
    }

    // Units 1 ask for metric and 2 for imperial; with 4 the station's own are used. The status is
    // tested with EXPECT_EQ because GoogleTest's ASSERT_EQ works only in functions that return
    // void.
    std::vector<std::string> report(int32_t units) {
        DEVICE.IODFLT(4) = units;
        int32_t status = -99;
        WTHAND(WTHAND_REPORT, status);
        EXPECT_EQ(status, 1);
        return linesOf("Browse.Rpt");
    }
};

TEST_F(WeatherReportTest, ALibraryStationIsReportedInMetricUnits) {
    const std::vector<std::string> lines = report(1);
    ASSERT_EQ(lines.size(), kReportLines);
    EXPECT_EQ(lines[0], " LAKESIDE.WTH910") << "titled after the station and the library";
    EXPECT_EQ(lines[1], " WEATHER DATA");
    EXPECT_EQ(lines[kLocationLine], " Location: Lakeside  Ontario");
    // The literal is split after \xB0 because a hex escape takes in any hex digits that follow,
    // and the C would be one. The 4000 degree-days tell Lakeside from Ottawa, whose climate is
    // otherwise the same.
    EXPECT_EQ(lines[kStationLine],
              " Latitude   45.32            Degree-days \xB0"
              "C-days          4000.");
    EXPECT_EQ(lines[kStationLine + 1],
              " Design heating temperature (C)                           -25.0");
    EXPECT_EQ(lines[kStationLine + 5],
              " Station coefficient                                      0.000");
    EXPECT_EQ(lines[kTemperatureHeading + 1],
              "            (C)       (C)       (C)       (C)      km/h");
    // The columns are TMPMON, TMPMN2, TDIFM2, TDIFM1 and WNDSPD, so the second difference series
    // stands before the first.
    EXPECT_EQ(lines[kTemperatureHeading + 2],
              " Jan      -10.8     -11.4       9.2       2.9      14.8");
    EXPECT_EQ(lines[kTemperatureYear - 1],
              " Dec       -7.1      -7.9       8.1       3.2      14.4");
    // Year values weigh the months by their days: the first column adds up to 2212.6 over 365
    // days, which is 6.06. A plain mean of the twelve months would print 6.0.
    EXPECT_EQ(lines[kTemperatureYear], " Year       6.1       3.5       9.8       1.9      13.4");
    EXPECT_EQ(lines[kRadiationHeading + 1], " Mean daily radiation, MJ/m2/day");
    // SOLHOR and SOLDIF come first, then SOLVRT for S, SE, E, NE and N.
    EXPECT_EQ(lines[kRadiationHeading + 2],
              " Jan       5.63      2.94      2.50      5.00      7.50     10.00     12.50");
    EXPECT_EQ(lines[kRadiationYear],
              " Year     13.45      5.84      3.88      6.38      8.88     11.38     13.88");
    EXPECT_EQ(RAWDAT.WTHRF, 2);
    EXPECT_EQ(RAWDAT.WTHREG, 1);
}

TEST_F(WeatherReportTest, AfterAReportInOtherUnitsTheUnitsWordFollowsTheFields) {
    const std::vector<std::string> lines = report(2);
    ASSERT_EQ(lines.size(), kReportLines);
    EXPECT_EQ(lines[kStationLine + 1],
              " Design heating temperature (F)                           -13.0");
    // The temperature is -10.8 * 1.8 + 32 = 12.56; the difference 9.2 takes the factor alone and
    // gives 16.56.
    EXPECT_EQ(lines[kTemperatureHeading + 2],
              " Jan       12.6      11.5      16.6       5.2       9.2");
    EXPECT_EQ(lines[kRadiationHeading + 1], " Mean daily radiation, Btu/h/ft2");
    // IODFLT(36) tells which units the fields are in now, 0 for imperial and 1 for metric. July
    // has become 20.9 * 1.8 + 32 = 69.62.
    EXPECT_EQ(DEVICE.IODFLT(36), 0);
    EXPECT_NEAR(PARM.TMPMON(7), 69.62f, 1e-4f);

    // What follows takes the fields as imperial: a save, the calculation's
    // conversion to metric.
    FILNAM.HFILE1.assign(pathOf("Saved.WTH"));
    int32_t status = -1;
    WTHAND(WTHAND_SAVE, status);
    ASSERT_EQ(status, 1);
    // The header line of a user weather file ends with its units letter.
    EXPECT_EQ(linesOf("Saved.WTH")[0].back(), 'I');

    // A metric report converts the fields back, so July has been rounded twice and is compared
    // with a tolerance.
    report(1);
    EXPECT_EQ(DEVICE.IODFLT(36), 1);
    EXPECT_NEAR(PARM.TMPMON(7), 20.9f, 1e-4f);
}

TEST_F(WeatherReportTest, WithoutReportUnitsTheStationsOwnAreUsed) {
    // CNVRTW does not touch IODFLT(36), so it is set by hand to match the converted fields.
    CNVRTW(2);
    DEVICE.IODFLT(36) = 0;
    const float july = PARM.TMPMON(7);
    const std::vector<std::string> lines = report(4);
    EXPECT_EQ(lines[kStationLine + 1],
              " Design heating temperature (F)                           -13.0");
    EXPECT_EQ(DEVICE.IODFLT(36), 0);
    // Compared exactly: with the station's own units no conversion should have touched the field.
    EXPECT_EQ(PARM.TMPMON(7), july);
}

TEST_F(WeatherReportTest, AUserStationsReportNamesItsFile) {
    home.write("Mine.WTH", userWeatherFile(ottawa(), "Mine", "Quebec", 'M'));
    FILNAM.HFILE1.assign(pathOf("Mine.WTH"));
    int32_t status = -1;
    WTHAND(WTHAND_LOAD, status);
    ASSERT_EQ(status, 1);
    const std::vector<std::string> lines = report(1);
    // A user station's report has one more line, the file at index 2, which moves the location and
    // all below it down by one. Its title carries no library name.
    ASSERT_EQ(lines.size(), kReportLines + 1);
    EXPECT_EQ(lines[0], " MINE");
    EXPECT_EQ(lines[2], "     File: " + pathOf("Mine.WTH"));
    EXPECT_EQ(lines[kLocationLine + 1], " Location: Mine  Quebec");
    EXPECT_EQ(RAWDAT.WTHRF, kUserWeatherLocation);
    EXPECT_EQ(RAWDAT.WTHREG, -1);
}

TEST_F(WeatherReportTest, AnOtherRegionIsLeftOutAndFrenchNamesAreUsedInFrench) {
    writeLibrary(".",
                 {"    2    2     WTH910.DAT", "Ontario             Other regions", "    1    2",
                  "Ottawa              Sable Island", "Ontario-fr          Autres r\x82gions",
                  "Ottawa-fr           Ile de Sable"},
                 {ottawa(), ottawa()});
    // The directory is read again to take up the new names. WTHRF is still 2 from SetUp, which now
    // means Sable Island, in the second region.
    ASSERT_EQ(readDirectory(), 0);
    RAWDAT.WTHREG = 2;
    EXPECT_EQ(report(1)[kLocationLine], " Location: Sable Island");

    // The language is set before load(), which then brings in the French texts. The French names
    // are in the last two directory lines.
    DEVICE.IODFLT(6) = 1;
    ASSERT_EQ(load(), 1);
    RAWDAT.WTHRF = 1;
    RAWDAT.WTHREG = 1;
    const std::vector<std::string> lines = report(1);
    EXPECT_EQ(lines[0], " OTTAWA-FR.WTH910");
    EXPECT_EQ(lines[kLocationLine], " Emplacement : Ottawa-fr  Ontario-fr");
}

TEST_F(WeatherReportTest, OnThePrinterTheTitleAndTablesStartSections) {
    DEVICE.LISTUN = kPrinterDestination;
    const std::vector<std::string> lines = report(1);
    ASSERT_EQ(lines.size(), kReportLines);
    // The section letter replaces the blank in the first column, so the number of lines stays the
    // same.
    EXPECT_EQ(lines[1], "sWEATHER DATA");
    EXPECT_EQ(lines[kStationLine][0], 'p');
    EXPECT_EQ(lines[kTemperatureHeading - 1], "p");
    EXPECT_EQ(lines[kRadiationHeading - 1], "s");
}

TEST_F(WeatherReportTest, WithoutAFileOfItsOwnTheReportJoinsTheCurrentOne) {
    DEVICE.IODFLT(10) = 0;
    Chars<256> name;
    name.assign("House.HSE");
    int32_t ok = 0;
    // The report opened here supplies the page header, HOUSE, and WTHAND adds its lines below
    // without a second one, which keeps the total at 44. It is closed before Browse.Rpt is read.
    RPTDRV(kOpenReport, name, ok);
    ASSERT_EQ(ok, 1);
    int32_t status = -1;
    WTHAND(WTHAND_REPORT, status);
    RPTDRV(kCloseReport, name, ok);
    const std::vector<std::string> joined = linesOf("Browse.Rpt");
    ASSERT_EQ(joined.size(), kReportLines);
    EXPECT_EQ(joined[0], " HOUSE");
    EXPECT_EQ(joined[1], " WEATHER DATA");
}

TEST_F(WeatherReportTest, AReportFileThatCannotBeOpenedIsReported) {
    // No such folder exists, so the report file cannot be created there. The request still ends
    // with status 1, and the failure is told in a message box.
    FILNAM.HOMDIR.assign(pathOf("No folder") + "/");
    DEVICE.IODFLT(4) = 1;
    int32_t status = -1;
    WTHAND(WTHAND_REPORT, status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_NE(boxTexts()[0].find("Weather report NOT done"), std::string::npos);
}

}  // namespace
}  // namespace ovt::testing
