// The house data check is internal to the library: the calculation runs call
// it. Only the plain host's entry carries it out of the library.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "export/core_library.h"

namespace {

TEST(ExportedEntries, TheHouseCheckReachesOnlyThePlainHost) {
    void* core = ovt::testing::coreLibrary();
    ASSERT_NE(core, nullptr) << dlerror();
    EXPECT_EQ(dlsym(core, "HSECHK"), nullptr);
    EXPECT_NE(dlsym(core, "OVTHOST_HSECHK"), nullptr);
    EXPECT_NE(dlsym(core, "BSMCFG"), nullptr);
}

}  // namespace
