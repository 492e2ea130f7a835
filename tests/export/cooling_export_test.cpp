// The cooling routines as a host reaches them in libovtcore.so: by name,
// every argument by reference.
#include <gtest/gtest.h>

#include <cstdint>

#include "export/core_library.h"

namespace {

using Hair = float (*)(const float&, const float&);
using Wfrwb = float (*)(const float&, const float&);
using Coilrt = void (*)(const float&, const float&, const float&, const float&, float&, const float&, float&,
                        float&, float&, float&, float&, float&, const int32_t&, int32_t&);

TEST(CoolingExports, EveryRoutineIsExportedByItsName) {
    ASSERT_NE(ovt::testing::coreLibrary(), nullptr) << dlerror();
    // The lookup is case-sensitive: Plf_Heat_Pump is exported in mixed case, unlike the others.
    for (const char* name : {"HGVAP", "HAIR", "CPAIR", "PATM", "PDRY", "RHOAIR", "WFRWB", "BYPASS_FACTOR_R",
                             "SENS_HEAT_RATIO", "PART_LOAD_RATIO", "Plf_Heat_Pump", "ACPERF", "ACPOLD", "COILRT",
                             "COOLSET", "COOLMON"}) {
        EXPECT_NE(dlsym(ovt::testing::coreLibrary(), name), nullptr) << name;
    }
}

TEST(CoolingExports, HostCallsTheMoistAirAndTheCoilRating) {
    // Each routine is looked up through an alias that has to repeat its parameters exactly, since
    // the cast cannot check them.
    const auto hair = ovt::testing::exportedRoutine<Hair>("HAIR");
    const auto wfrwb = ovt::testing::exportedRoutine<Wfrwb>("WFRWB");
    const auto coilrt = ovt::testing::exportedRoutine<Coilrt>("COILRT");
    ASSERT_NE(hair, nullptr);
    ASSERT_NE(wfrwb, nullptr);
    ASSERT_NE(coilrt, nullptr);
    EXPECT_FLOAT_EQ(hair(25.0f, 0.01f), 50611.25f);
    EXPECT_NEAR(wfrwb(20.0f, 30.0f), 0.01095956f, 2e-7f);
    float flow = 0, cap = 0, shr = 0, bf = 0, fanh = 0, dhad = 0, mflow = 0;
    // Starts at -1, so the status compared below must have been set by the call.
    int32_t status = -1;
    // The literals bind to const references as temporaries that last until the call returns;
    // results need variables.
    coilrt(0.3f, 600.0f, 5200.0f, 0.6f, flow, 0.0f, cap, shr, bf, fanh, dhad, mflow, 0, status);
    EXPECT_EQ(status, 10520);
    // The flow is filled in although the status is not 0: 0.3 * 600 = 180.
    EXPECT_FLOAT_EQ(flow, 180.0f);
}

}  // namespace
