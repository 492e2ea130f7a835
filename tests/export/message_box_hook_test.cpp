// Runs against libovtcore.so as a host would: the hook installed through the
// exported entry is the one the core uses.
#include <gtest/gtest.h>

#include "export/core_library.h"

namespace {

TEST(ExportedEntries, MessageBoxHookIsExportedByName) {
    void* core = ovt::testing::coreLibrary();
    ASSERT_NE(core, nullptr) << dlerror();
    EXPECT_NE(dlsym(core, "OvtSetMessageBoxHook"), nullptr);
    EXPECT_EQ(dlsym(core, "_ZN3ovt8platform18setMessageBoxHookEPFiPKcS3_iiPvES4_"), nullptr)
        << "internal routines stay hidden";
}

}  // namespace
