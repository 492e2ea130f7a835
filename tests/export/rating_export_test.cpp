// The home energy rating as a host reaches it in libovtcore.so: by name,
// every argument by reference.
#include <gtest/gtest.h>

#include <cstdint>

#include "export/core_library.h"

namespace {

using OpStatus = void (*)(const int32_t&, int32_t&);

TEST(RatingExports, EveryRoutineIsExportedByItsName) {
    ASSERT_NE(ovt::testing::coreLibrary(), nullptr) << dlerror();
    for (const char* name : {"HERSHAND", "HERSCALRPT", "SETHERS", "HERSTAB", "HERSCHECK"}) {
        EXPECT_NE(dlsym(ovt::testing::coreLibrary(), name), nullptr) << name;
    }
}

TEST(RatingExports, AnUnknownOperationAnswersTheGeneralFailure) {
    const auto hershand = reinterpret_cast<OpStatus>(dlsym(ovt::testing::coreLibrary(), "HERSHAND"));
    ASSERT_NE(hershand, nullptr);
    int32_t status = -1;
    hershand(7, status);
    EXPECT_EQ(status, 234);
}

}  // namespace
