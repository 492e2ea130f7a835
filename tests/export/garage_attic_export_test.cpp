// The attic heat loss and the garage manager, check and window routines are
// exported by their names, as the calculation and other hosts call them.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "export/core_library.h"

namespace {

TEST(ExportedEntries, AtticAndGarageRoutinesAreExportedByName) {
    void* core = ovt::testing::coreLibrary();
    ASSERT_NE(core, nullptr) << dlerror();
    for (const char* name : {"ATTICHL", "GARAGE_MANAGER", "GARAGE_CHECK", "GARAGE_WINDOWS"}) {
        EXPECT_NE(dlsym(core, name), nullptr) << name;
    }
}

}  // namespace
