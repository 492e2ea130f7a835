// The base-load routines as the interactive program and the quick-entry
// builder reach them in libovtcore.so: by name, every argument by reference.
#include <gtest/gtest.h>

#include <cstdint>

#include "export/core_library.h"

namespace {

using Baseloads = void (*)(const int32_t&, const int32_t&, const int32_t&, int32_t&, float&, float&,
                           float&, float&, float&, float&, float&);
using Arcbas = float (*)(const int32_t&, const int32_t&, const int32_t&);

// Lookup by name checks no types, so the aliases above must match the exported signatures exactly.
TEST(BaseLoadsExports, HostGetsTheDailyBaseLoadByName) {
    void* core = ovt::testing::coreLibrary();
    // Must come before the lookups: on Linux dlsym takes a null handle as a search of the whole
    // program.
    ASSERT_NE(core, nullptr) << dlerror();
    const auto baseloads = reinterpret_cast<Baseloads>(dlsym(core, "BASELOADS"));
    const auto arcbas = reinterpret_cast<Arcbas>(dlsym(core, "ARCBAS"));
    ASSERT_NE(baseloads, nullptr);
    ASSERT_NE(arcbas, nullptr);

    const int32_t three = 3, none = 0, fuel = 1;
    EXPECT_FLOAT_EQ(arcbas(three, none, none), 21.7f);

    const int32_t four = 4, electric = 1;
    // Passed by non-const reference, so it needs a variable of its own even as an input.
    int32_t vent = 1;
    // All start at 0, so the expected values can come only from the call.
    float day = 0, p12 = 0, p13 = 0, p14 = 0, extra = 0, stove = 0, dryer = 0;
    baseloads(four, electric, fuel, vent, day, p12, p13, p14, extra, stove, dryer);
    EXPECT_FLOAT_EQ(day, 24.0f);
    EXPECT_FLOAT_EQ(p13, 14.0f);
    EXPECT_FLOAT_EQ(extra, 4.0f);
}

}  // namespace
