// CALCHK as the house check of a host reaches it in libovtcore.so: by name,
// every argument by reference, working on the exported records.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "export/core_library.h"

namespace {

using Calchk = void (*)(const int32_t&, int32_t&, int32_t&);

constexpr std::size_t kHouseVolume = 47258;   // RAWDAT
constexpr std::size_t kNetVolume = 18548;     // CALDAT
constexpr std::size_t kUnitSystem = 145680;   // ECODEA, 1 metric

float realAt(const char* record, std::size_t offset) {
    float value = 0.0f;
    std::memcpy(&value, static_cast<const char*>(dlsym(ovt::testing::coreLibrary(), record)) + offset, 4);
    return value;
}

TEST(CalchkExport, RaisesTheHouseVolumeThroughItsExportedName) {
    void* core = ovt::testing::coreLibrary();
    ASSERT_NE(core, nullptr) << dlerror();
    const auto calchk = reinterpret_cast<Calchk>(dlsym(core, "CALCHK"));
    ASSERT_NE(calchk, nullptr);
    auto* rawdat = static_cast<char*>(dlsym(core, "RAWDAT"));
    auto* ecodea = static_cast<char*>(dlsym(core, "ECODEA"));
    ASSERT_TRUE(rawdat && ecodea);
    const float saved = realAt("RAWDAT", kHouseVolume);
    const float small = 5.0f;
    std::memcpy(rawdat + kHouseVolume, &small, 4);
    int32_t savedUnits = 0;
    std::memcpy(&savedUnits, ecodea + kUnitSystem, 4);
    const int32_t metric = 1;  // the least volume is 10 m3
    std::memcpy(ecodea + kUnitSystem, &metric, 4);

    const int32_t op = 3;
    int32_t ok = -1;
    int32_t error = -7;
    calchk(op, ok, error);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(error, -7);
    EXPECT_FLOAT_EQ(realAt("RAWDAT", kHouseVolume), 10.0f);
    EXPECT_FLOAT_EQ(realAt("CALDAT", kNetVolume), 10.0f);
    std::memcpy(rawdat + kHouseVolume, &saved, 4);
    std::memcpy(ecodea + kUnitSystem, &savedUnits, 4);
}

}  // namespace
