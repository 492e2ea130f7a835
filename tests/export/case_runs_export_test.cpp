// The case memory, case runs, air-tightness and run-check routines as a
// host reaches them in libovtcore.so: by name, every argument by reference.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "export/core_library.h"

namespace {

using OpStatus = void (*)(const int32_t&, int32_t&);
using FixAsOp = void (*)(float&);

TEST(CaseRunExports, EveryRoutineIsExportedByItsName) {
    ASSERT_NE(ovt::testing::coreLibrary(), nullptr) << dlerror();
    // Looks the names up without calling them, which catches a routine left out of the exports or
    // renamed.
    for (const char* name :
         {"MEMTRAN", "LV8IMPORT", "LVFUN", "CHECK_AS_OP", "FIX_AS_OP", "CHKPGMODE", "CHECKF326"}) {
        EXPECT_NE(dlsym(ovt::testing::coreLibrary(), name), nullptr) << name;
    }
}

// Writes a record as a host does, saves it with operation 1, changes it, and restores it with
// operation 3.
TEST(CaseRunExports, CaseMemorySavesAndRestoresTheRecordsAHostWrites) {
    const auto memtran = ovt::testing::exportedRoutine<OpStatus>("MEMTRAN");
    auto* qemopt = static_cast<int32_t*>(dlsym(ovt::testing::coreLibrary(), "QEM001"));
    auto* ecodat = static_cast<unsigned char*>(dlsym(ovt::testing::coreLibrary(), "ECODAT"));
    ASSERT_NE(memtran, nullptr);
    ASSERT_NE(qemopt, nullptr);
    ASSERT_NE(ecodat, nullptr);
    qemopt[9] = 42;  // QemOpt(10)
    int32_t status = -1;
    memtran(1, status);
    EXPECT_EQ(status, 0);
    int32_t image = 0;
    // Two 4-byte values per option make 8 bytes, so the tenth option starts 8 * 9 = 72 bytes into
    // the table.
    std::memcpy(&image, ecodat + 3488 + 8 * 9, 4);  // CaseOpt(1, 10)
    EXPECT_EQ(image, 42);
    // Spoils the live value, so that 42 can return only from the case memory.
    qemopt[9] = 7;
    memtran(3, status);
    EXPECT_EQ(qemopt[9], 42);
}

}  // namespace
