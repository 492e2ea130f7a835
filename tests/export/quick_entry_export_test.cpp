// A host reaches the walkout and ceiling checks of the quick-entry model by
// name, passing every argument by address.
#include <gtest/gtest.h>

#include <cstdint>

#include "export/core_library.h"

namespace {

using WalkArea = void (*)(const int32_t*, const float*, const float*, const float*, const float*, const float*,
                          const float*, const float*, const float*, const float*, const float*, float*, int32_t*);
using TestWalkout = void (*)(const int32_t*, const float*, const float*, const float*, const float*, const float*,
                             const float*, const float*, const float*, const float*, const float*, int32_t*);

// Each name is looked up on its own, so one missing entry does not hide the others. BLDCOD is
// checked the other way round: finding it would mean that an internal routine had become visible
// to hosts.
TEST(ExportedEntries, QuickEntryChecksAreExportedByName) {
    void* core = ovt::testing::coreLibrary();
    for (const char* name : {"TESTWALKOUT", "WALKAREA", "CHECK_CEILING_HT", "CHECKFOUNDATIONDETAILS"}) {
        EXPECT_NE(dlsym(core, name), nullptr) << name;
    }
    EXPECT_EQ(dlsym(core, "BLDCOD"), nullptr) << "the window code builder serves the core only";

    // The dimensions are named variables because the entries take addresses, and a literal has
    // none.
    const float L1 = 10, L2 = 8, L3 = 3, L4 = 2, d1 = 1, d2 = 0, d3 = 0, d4 = 2, d5 = 0, H = 2.5f;
    const int32_t type = 2;
    float area[5] = {};
    int32_t status = -1;
    // The pointer type must match the routine's argument list exactly, since a cast from dlsym
    // gives the compiler nothing to check. WALKAREA fills a caller-owned array; the test provides
    // five floats and looks at the first and the last.
    reinterpret_cast<WalkArea>(dlsym(core, "WALKAREA"))(&type, &L1, &L2, &L3, &L4, &d1, &d2, &d3, &d4, &d5, &H,
                                                         area, &status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(area[0], 61.5f);
    EXPECT_FLOAT_EQ(area[4], 16.0f);

    // TESTWALKOUT takes the same ten dimensions but has no area array, so the status follows H
    // directly. Its first argument is -2 here, where WALKAREA was given type 2.
    const int32_t silent = -2;
    reinterpret_cast<TestWalkout>(dlsym(core, "TESTWALKOUT"))(&silent, &L1, &L2, &L3, &L4, &d1, &d2, &d3, &d4, &d5,
                                                              &H, &status);
    EXPECT_EQ(status, 0);
}

// The list mixes kinds: LIBREC1, LIBREC2 and WIZARD are data records, whose sizes are checked with
// the calculation records. dlsym returns an address for data and functions alike, so one loop
// serves both.
TEST(ExportedEntries, HouseWizardEntriesAreExportedByName) {
    void* core = ovt::testing::coreLibrary();
    for (const char* name : {"OVTWIZARD", "OVTWIZ", "WIZARD", "LIBREC1", "LIBREC2"}) {
        EXPECT_NE(dlsym(core, name), nullptr) << name;
    }
}

}  // namespace

namespace {

using Operation = void (*)(const int32_t*, int32_t*);
using Dimensions = void (*)(const int32_t*, float*, float*, float*, float*, int32_t*);

// The quick-entry operations, checks, library defaults and footprint
// service, reached by name with their arguments by address.
TEST(ExportedEntries, QuickEntryOperationsAreExportedByName) {
    void* core = ovt::testing::coreLibrary();
    for (const char* name : {"QEMFUN", "QEMCHK", "QEMDFLT", "LVUTIL", "DIMENSIONSF", "CHKLIBSTR"}) {
        EXPECT_NE(dlsym(core, name), nullptr) << name;
    }
    // Width and depth go in through pointers, while area and perimeter start at zero and are
    // filled by the call. An area above zero therefore shows that the routine wrote it; the test
    // does not pin its exact value.
    const int32_t function = 3;  // silent: area and perimeter from the sides
    float width = 10.0f, depth = 8.0f, area = 0.0f, perimeter = 0.0f;
    int32_t status = -1;
    reinterpret_cast<Dimensions>(dlsym(core, "DIMENSIONSF"))(&function, &width, &depth, &area, &perimeter, &status);
    EXPECT_EQ(status, 0);
    EXPECT_GT(area, 0.0f);

    // These two entries answer with the number of the operation they were given, 98 and then 4,
    // and not with 0. The status holds a different value before each call, 0 and then 98, so each
    // expected number must have been written by the call under test.
    const int32_t walkoutDefaults = 98;
    reinterpret_cast<Operation>(dlsym(core, "QEMFUN"))(&walkoutDefaults, &status);
    EXPECT_EQ(status, 98);
    const int32_t disabled = 4;
    reinterpret_cast<Operation>(dlsym(core, "QEMDFLT"))(&disabled, &status);
    EXPECT_EQ(status, 4);
}

}  // namespace
