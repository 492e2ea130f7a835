// The foundation heat-loss routines are exported by their names, as the
// interactive program and the calculation call them.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "export/core_library.h"

namespace {

TEST(ExportedEntries, FoundationHeatLossRoutinesAreExportedByName) {
    void* core = ovt::testing::coreLibrary();
    ASSERT_NE(core, nullptr) << dlerror();
    for (const char* name : {"BASEMENT_AREAS", "BASESIMP", "BasementU_Values", "BASEMENT2_Design_Heat_Loss_Gain",
                             "BASEMENTHL", "INIT_BASEMENTHL", "BASEMENT_BIN", "CRAWLHL", "SLABHL"}) {
        EXPECT_NE(dlsym(core, name), nullptr) << name;
    }
}

}  // namespace
