/*
 * Checks the routines that hand station values through plain buffers, convert them between unit
 * systems and class a location for heat pumps. Apart from GETSER, which is given its series as
 * arguments, the routines work on the global records PARM, DEVICE, FILNAM and RAWDAT, so a test
 * sets the fields it needs, calls the routine and reads the results back. The fixture restores
 * those records after each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/services/weather/weather.h"

namespace ovt {
namespace {

// The copies are taken by the member initialisers, before the test body runs. GoogleTest builds a
// new fixture object for each test, so they hold the state from just before that test.
class StationValuesTest : public ::testing::Test {
protected:
    void TearDown() override {
        PARM = savedParm_;
        DEVICE = savedDevice_;
        FILNAM = savedFilnam_;
        RAWDAT = savedRawdat_;
    }

    ParmRecord savedParm_ = PARM;
    DeviceRecord savedDevice_ = DEVICE;
    FilnamRecord savedFilnam_ = FILNAM;
    RawdatRecord savedRawdat_ = RAWDAT;
};

TEST_F(StationValuesTest, TheBufferHoldsLatitudeAndDegreeDaysFirst) {
    // The station files keep another order, with DEGDAY third and WLAT fourth. The seven values
    // all differ, so a swapped pair would show.
    const std::array<R4, 7> in = {45.0f, 4500.0f, -25.0f, 6.7f, 30.0f, 23.0f, 1.2f};
    WTHSCL(in);
    EXPECT_EQ(PARM.WLAT, 45.0f);
    EXPECT_EQ(PARM.DEGDAY, 4500.0f);
    EXPECT_EQ(PARM.DHDBT, -25.0f);
    EXPECT_EQ(PARM.TGRND, 6.7f);
    EXPECT_EQ(PARM.DCDBT, 30.0f);
    EXPECT_EQ(PARM.DCWBT, 23.0f);
    EXPECT_EQ(PARM.WTHCOF, 1.2f);
    std::array<R4, 7> out{};
    GETSCL(out);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(out[i], in[i]) << i;
}

TEST_F(StationValuesTest, GetserCopiesTheSeriesOfItsNumber) {
    std::array<Array<R4, 12>, 7> series{};
    // Month 3 of each series carries the number of the series, so buffer(3) tells which one was
    // copied: number 4 has to give series[3] and the value 4.
    for (int s = 0; s < 7; ++s) series[s](3) = float(s + 1);
    for (int32_t s = 1; s <= 7; ++s) {
        Array<R4, 12> buffer{};
        GETSER(series[0], series[1], series[2], series[3], series[4], series[5], series[6],
               buffer, s);
        EXPECT_EQ(buffer(3), float(s));
    }
}

// Each weather field with a metric value and its imperial counterpart.
struct Conversion {
    const char* field;
    R4* value;
    float metric;
    float imperial;
};

TEST_F(StationValuesTest, CnvrtwConvertsEachFieldByItsKind) {
    const Conversion conversions[] = {
        {"TMPMON", &PARM.TMPMON(1), -10.0f, 14.0f},    {"TMPMN2", &PARM.TMPMN2(12), 5.0f, 41.0f},
        {"DHDBT", &PARM.DHDBT, -25.0f, -13.0f},        {"TGRND", &PARM.TGRND, 10.0f, 50.0f},
        {"DCDBT", &PARM.DCDBT, 30.0f, 86.0f},          {"DCWBT", &PARM.DCWBT, 20.0f, 68.0f},
        {"DEGDAY", &PARM.DEGDAY, 4500.0f, 8100.0f},    {"TDIFM1", &PARM.TDIFM1(2), 2.0f, 3.6f},
        {"TDIFM2", &PARM.TDIFM2(7), 10.0f, 18.0f},     {"SOLHOR", &PARM.SOLHOR(6), 20.0f, 73.3784f},
        {"SOLDIF", &PARM.SOLDIF(1), 3.0f, 11.00676f},  {"WNDSPD", &PARM.WNDSPD(4), 16.0f, 9.941936f},
        {"SOLVRT", &PARM.SOLVRT(8, 12), 10.0f, 36.6892f},
    };
    // With 1 here SOLVRT counts as valid and is converted; with 0 CNVRTW leaves it alone, as the
    // next test shows.
    DEVICE.IODFLT(37) = 1;
    PARM.WLAT = 45.0f;
    PARM.WTHCOF = 1.5f;
    for (const Conversion& c : conversions) *c.value = c.metric;
    CNVRTW(2);
    for (const Conversion& c : conversions) {
        // The tolerance grows with the value: about 0.162 for 8100 degree-days, 0.000172 for a
        // difference of 3.6.
        EXPECT_NEAR(*c.value, c.imperial, 2e-5f * std::fabs(c.imperial) + 1e-4f) << c.field;
    }
    EXPECT_EQ(PARM.WLAT, 45.0f);
    EXPECT_EQ(PARM.WTHCOF, 1.5f);
    CNVRTW(1);
    for (const Conversion& c : conversions) {
        EXPECT_NEAR(*c.value, c.metric, 2e-5f * std::fabs(c.metric) + 1e-4f) << c.field;
    }
}

TEST_F(StationValuesTest, CnvrtwLeavesAnInvalidSolvrtAndUnknownCodesAlone) {
    DEVICE.IODFLT(37) = 0;
    DEVICE.IODFLT(36) = 1;
    PARM.SOLVRT(1, 1) = 10.0f;
    PARM.TMPMON(1) = 20.0f;
    CNVRTW(2);
    EXPECT_EQ(PARM.SOLVRT(1, 1), 10.0f);
    EXPECT_EQ(PARM.TMPMON(1), 68.0f);
    EXPECT_EQ(DEVICE.IODFLT(36), 1);  // the caller's to keep
    // A code wrongly taken as imperial would turn 68 into 154.4, one taken as metric into 20.
    for (const int32_t code : {0, 3, -1}) {
        CNVRTW(code);
        EXPECT_EQ(PARM.TMPMON(1), 68.0f) << code;
    }
}

TEST_F(StationValuesTest, HeatPumpClassOfTheLocation) {
    struct Case {
        const char* path;
        int16_t location;
        int32_t zoneClass;
    };
    // Class 2 needs both a certain library and a location inside its range: with WTH720, 80 gives
    // 2 and 81 gives 1; with USWTH72, 209 gives 2 and 210 gives 1. In the last pair the name
    // starts at character 2, too early to be found, and then at character 3.
    const Case cases[] = {
        {"C:\\Ovt\\Dat\\WTH910.DIR", 80, 1},   {"C:\\Ovt\\Dat\\WTH720.DIR", 80, 2},
        {"C:\\Ovt\\Dat\\WTH720.DIR", 81, 1},   {"C:\\Ovt\\Dat\\WTH860.DIR", 90, 2},
        {"C:\\Ovt\\Dat\\USWTH72.DIR", 150, 2}, {"C:\\Ovt\\Dat\\USWTH72.DIR", 209, 2},
        {"C:\\Ovt\\Dat\\USWTH72.DIR", 210, 1}, {"C:\\Ovt\\Dat\\WTH720.DIR", 0, 1},
        {"C:\\Ovt\\Dat\\WTH720.DIR", -13, 1},
        // Looked for from the third character on.
        {"\\WTH720.DIR", 80, 1},  {"C:WTH720.DIR", 80, 2},
    };
    for (const Case& c : cases) {
        FILNAM.WDRPTH.assign(c.path);
        RAWDAT.WTHRF = c.location;
        int32_t zoneClass = 0;
        HPZONE(zoneClass);
        EXPECT_EQ(zoneClass, c.zoneClass) << c.path << " " << c.location;
    }
}

}  // namespace
}  // namespace ovt
