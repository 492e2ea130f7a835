// The weather entries as a host reaches them in libovtcore.so: WTHFUN on the
// host's own 405-byte station record, WTHAND on the house's station.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "core/records/device.h"
#include "export/core_library.h"

namespace {

using Wthfun = void (*)(const int32_t&, char*, unsigned char*, const int32_t&, int32_t&);
using Wthand = void (*)(const int32_t&, int32_t&);

constexpr std::size_t kStationRecordBytes = 405;
constexpr std::size_t kJanuaryTemperatureAt = 96;  // TMPMON(1)
constexpr std::size_t kLatitudeAt = 348;           // WLAT
constexpr std::size_t kUnitsLetterAt = 404;

float realAt(const unsigned char* bytes, std::size_t at) {
    float value;
    std::memcpy(&value, bytes + at, sizeof value);
    return value;
}

TEST(WeatherFunctionExports, TheHostsStationRecordIsConvertedInPlace) {
    void* core = ovt::testing::coreLibrary();
    ASSERT_NE(core, nullptr) << dlerror();
    const auto wthfun = reinterpret_cast<Wthfun>(dlsym(core, "WTHFUN"));
    ASSERT_NE(wthfun, nullptr);

    std::array<unsigned char, kStationRecordBytes> record{};
    const float fahrenheit = 50.0f;
    const float latitude = 45.0f;
    std::memcpy(record.data() + kJanuaryTemperatureAt, &fahrenheit, sizeof fahrenheit);
    std::memcpy(record.data() + kLatitudeAt, &latitude, sizeof latitude);
    record[kUnitsLetterAt] = 'I';
    std::array<char, 256> name;
    name.fill(' ');
    int32_t status = -1;
    wthfun(4, name.data(), record.data(), 0, status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(realAt(record.data(), kJanuaryTemperatureAt), 10.0f, 1e-4f);
    EXPECT_EQ(realAt(record.data(), kLatitudeAt), latitude);
    EXPECT_EQ(record[kUnitsLetterAt], 'M');

    wthfun(8, name.data(), record.data(), 0, status);
    EXPECT_EQ(status, 234);
}

TEST(WeatherFunctionExports, TheHandlerMarksItsRunAndLeavesTheStatusOfAnUnknownOperation) {
    void* core = ovt::testing::coreLibrary();
    ASSERT_NE(core, nullptr) << dlerror();
    const auto wthand = reinterpret_cast<Wthand>(dlsym(core, "WTHAND"));
    ASSERT_NE(wthand, nullptr);
    int32_t status = 42;
    wthand(0, status);
    EXPECT_EQ(status, 42);
    // Read through the DEVICE this program links: the program names DEVICE,
    // so the library works on the program's copy, not on the symbol that
    // dlsym finds in the library.
    EXPECT_EQ(DEVICE.RPTTYP, 2);
}

}  // namespace
