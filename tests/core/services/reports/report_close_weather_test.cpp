// Closing a report for the interactive program writes its text copy while the
// weather library's data file stays open for the station reads that follow.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/records/device.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/services/files/file_units.h"
#include "core/services/reports/report_driver.h"
#include "core/services/weather/weather.h"
#include "core/services/weather_functions/weather_functions.h"
#include "core/services/weather_functions/weather_functions_fixture.h"

namespace ovt::testing {
namespace {

class ReportCloseWeatherTest : public WeatherFunctionsTest {
protected:
    void SetUp() override {
        WeatherFunctionsTest::SetUp();
        loadTwoStationLibrary();
        DEVICE.IODFLT(23) = kInteractiveProgram;
        dataFile_ = unitFileName(DEVICE.LUNTAB(5));
        ASSERT_FALSE(dataFile_.empty());
    }

    // A one-line report opened and closed as the interactive program does.
    void writeReport() {
        Chars<256> name;
        name.assign("house");
        int32_t ok = -1;
        RPTDRV(kOpenReport, name, ok);
        ASSERT_EQ(ok, 1);
        ASSERT_EQ(writeLine(DEVICE.LO, " body   "), 0);
        RPTDRV(kCloseReport, name, ok);
        ASSERT_EQ(ok, 1);
    }

    std::string dataFile_;
};

TEST_F(ReportCloseWeatherTest, TheWeatherDataFileStaysOpenOnItsUnit) {
    writeReport();
    EXPECT_EQ(unitFileName(DEVICE.LUNTAB(5)), dataFile_);
    EXPECT_EQ(linesOf("Browse.Txt").back(), "body");
}

TEST_F(ReportCloseWeatherTest, LibraryStationsAreStillReadAfterTheReport) {
    writeReport();
    WthrecRecord record{};
    std::array<char, kWeatherFileNameSize> noName;
    noName.fill(' ');
    int32_t status = -99;
    WTHFUN(WTHFUN_READBIN, noName.data(), record, 2, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(record.DEGDAY, 4000.0f);

    RAWDAT.WTHRF = 2;
    RAWDAT.WTHREG = 1;
    LODWTH(1, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(PARM.DEGDAY, 4000.0f);
}

}  // namespace
}  // namespace ovt::testing
