// The equipment, photovoltaic and psychrometric routines as a host reaches
// them in libovtcore.so: by name, every argument by reference.
#include <gtest/gtest.h>

#include <cstdint>

#include "export/core_library.h"

namespace {

using Spce03 = void (*)(const int32_t&, int32_t*, float*);
using Dhwcomply = int32_t (*)(const int32_t&, const int32_t&, const float&, const float&, const float&,
                              const int32_t&, float&, float&);
using Psywrh = float (*)(const float&, const float&, const float&);
using Psydbw = void (*)(const int32_t&, const float&, const float&, float&, float&, float&);

// The library handle is asserted before the loop because glibc treats a null handle as a request
// to search the whole process, so the lookups would no longer speak for this library. A missing
// name is reported by itself and the loop goes on.
TEST(EquipmentExports, EveryRoutineIsExportedByItsName) {
    ASSERT_NE(ovt::testing::coreLibrary(), nullptr) << dlerror();
    for (const char* name : {"SPCE03", "DHWCOMPLY", "PVCALC", "PVMONRAD", "PVHOUR", "PVSUNPOS", "PVCOSINC",
                             "PVACOS", "PSYPSAT", "PSYTSAT", "PSYWRH", "PSYTDP", "PSYWTP", "PSYTWD", "PSYDBW"}) {
        EXPECT_NE(dlsym(ovt::testing::coreLibrary(), name), nullptr) << name;
    }
}

TEST(EquipmentExports, HostCallsConvertAndJudge) {
    const auto spce03 = ovt::testing::exportedRoutine<Spce03>("SPCE03");
    const auto dhwcomply = ovt::testing::exportedRoutine<Dhwcomply>("DHWCOMPLY");
    ASSERT_NE(spce03, nullptr);
    ASSERT_NE(dhwcomply, nullptr);
    // Only the first two of the nine integers are set; the other seven are zero. The routine works
    // in place: realVal[0] goes in as 25.0 and must come back as 8.3.
    int32_t intVal[9] = {1, 1};
    float realVal[1] = {25.0f};
    spce03(4, intVal, realVal);
    EXPECT_NEAR(realVal[0], 8.3f, 1e-5f);

    float loss = 0.0f, allowed = 0.0f;
    // The verdict is the return value, and loss comes back by reference. It has to be checked
    // before the second call, which is handed the same two variables.
    EXPECT_NE(dhwcomply(1, 2, 0.9f, 180.0f, 0.0f, 1, loss, allowed), 0);
    EXPECT_NEAR(loss, 63.05f, 0.01f);
    EXPECT_EQ(dhwcomply(2, 2, 0.579f, 151.4f, 0.0f, 1, loss, allowed), 0);
}

TEST(EquipmentExports, HostReachesThePsychrometrics) {
    const auto psywrh = ovt::testing::exportedRoutine<Psywrh>("PSYWRH");
    const auto psydbw = ovt::testing::exportedRoutine<Psydbw>("PSYDBW");
    ASSERT_NE(psywrh, nullptr);
    ASSERT_NE(psydbw, nullptr);
    const float W = psywrh(20.0f, 0.5f, 101325.0f);
    // By hand: saturation pressure at 20 degrees is about 2339 Pa, half of it is 1170 Pa, and
    // 0.622 * 1170 / (101325 - 1170) gives 0.00726.
    EXPECT_NEAR(W, 0.00726f, 0.00005f);
    // The humidity ratio is copied because PSYDBW takes it by non-const reference, which the
    // constant W cannot bind to.
    float w = W, twb = 0.0f, tdp = 0.0f;
    psydbw(0, 20.0f, 101325.0f, w, twb, tdp);
    EXPECT_NEAR(tdp, 9.3f, 0.2f);
    // Air that is not saturated has its wet bulb between the dew point and the dry bulb, so these
    // two bounds hold without an exact figure.
    EXPECT_GT(twb, tdp);
    EXPECT_LT(twb, 20.0f);
}

}  // namespace
