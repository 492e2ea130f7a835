// The weather entries as a host reaches them in libovtcore.so: WTHFUN on the
// host's own 405-byte station record, WTHAND on the house's station.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "core/records/device.h"
#include "core/services/weather_functions/weather_functions.h"
#include "export/core_library.h"

namespace {

// Offsets count from zero, so the units letter at 404 is the last byte of the 405-byte station
// record. They repeat the record's layout by hand and must follow any change to it.
constexpr std::size_t kJanuaryTemperatureAt = 96;  // TMPMON(1)
constexpr std::size_t kLatitudeAt = 348;           // WLAT
constexpr std::size_t kUnitsLetterAt = 404;
constexpr std::size_t kHouseWeatherAt = 48060;     // WTHRF and WTHREG in RAWDAT

// Copies the bytes rather than casting the pointer, because a float read through a cast needs an
// aligned address.
float realAt(const unsigned char* bytes, std::size_t at) {
    float value;
    std::memcpy(&value, bytes + at, sizeof value);
    return value;
}

TEST(WeatherFunctionExports, BothEntriesAreExportedByName) {
    void* core = ovt::testing::coreLibrary();
    ASSERT_NE(core, nullptr) << dlerror();
    for (const char* name : {"WTHFUN", "WTHAND"}) EXPECT_NE(dlsym(core, name), nullptr) << name;
}

TEST(WeatherFunctionExports, TheHostsStationRecordIsConvertedInPlace) {
    ovt::WthrecRecord record{};
    auto* bytes = reinterpret_cast<unsigned char*>(&record);  // as the host addresses it
    const float fahrenheit = 50.0f;
    const float latitude = 45.0f;
    std::memcpy(bytes + kJanuaryTemperatureAt, &fahrenheit, sizeof fahrenheit);
    std::memcpy(bytes + kLatitudeAt, &latitude, sizeof latitude);
    bytes[kUnitsLetterAt] = 'I';
    // The name is a fixed-width field padded with blanks, with no terminator.
    std::array<char, kWeatherFileNameSize> name;
    name.fill(' ');
    int32_t status = -1;
    WTHFUN(ovt::WTHFUN_TOMETRIC, name.data(), record, 0, status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(realAt(bytes, kJanuaryTemperatureAt), 10.0f, 1e-4f);
    EXPECT_EQ(realAt(bytes, kLatitudeAt), latitude);
    EXPECT_EQ(bytes[kUnitsLetterAt], 'M');

    // Status is 0 from the call before, so the error code must have been set by this one.
    WTHFUN(8, name.data(), record, 0, status);
    EXPECT_EQ(status, ovt::kUnknownWeatherFunction);
}

TEST(WeatherFunctionExports, TheHandlerMarksItsRunAndLeavesTheStatusOfAnUnknownOperation) {
    auto* rawdat = static_cast<unsigned char*>(dlsym(ovt::testing::coreLibrary(), "RAWDAT"));
    auto* ecodea = static_cast<unsigned char*>(dlsym(ovt::testing::coreLibrary(), "ECODEA"));
    ASSERT_TRUE(rawdat && ecodea);
    // Four bytes from 48060 cover both weather fields of the house. They, the units word and
    // DEVICE are saved before the handler runs, since other tests share these records.
    std::array<unsigned char, 4> savedHouseWeather;
    std::memcpy(savedHouseWeather.data(), rawdat + kHouseWeatherAt, savedHouseWeather.size());
    // The handler sets the units word from the units of the weather.
    std::array<unsigned char, 4> savedUnitsWord;
    std::memcpy(savedUnitsWord.data(), ecodea + ovt::testing::kUnitsWordAt, savedUnitsWord.size());
    const ovt::DeviceRecord savedDevice = DEVICE;
    // 42 is a marker: unlike WTHFUN, WTHAND leaves the status alone for an operation it does not
    // know, yet it still sets RPTTYP to 2.
    int32_t status = 42;
    WTHAND(0, status);
    EXPECT_EQ(status, 42);
    EXPECT_EQ(DEVICE.RPTTYP, 2);
    // The restore comes after the checks, because it overwrites the RPTTYP value they read.
    DEVICE = savedDevice;
    std::memcpy(rawdat + kHouseWeatherAt, savedHouseWeather.data(), savedHouseWeather.size());
    std::memcpy(ecodea + ovt::testing::kUnitsWordAt, savedUnitsWord.data(), savedUnitsWord.size());
}

}  // namespace
