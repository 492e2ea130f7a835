// The comparison, economics, energy-code, reconciliation and graphics records
// as a host sees them in libovtcore.so: exported by name, of their exact
// size, and zero at load.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstddef>

#include "export/core_library.h"

namespace {

struct ExportedRecord {
    const char* name;
    std::size_t size;
};

constexpr ExportedRecord kRecords[] = {
    {"PFILE1", 46360},  {"AUDECM", 96},       {"CMPDAT", 2180},  {"CMPDA2", 1184},
    {"ECODAT", 14880},  {"ECODATC", 60},      {"ECODEA", 145868}, {"ECODEC", 109618},
    {"METER01", 5232},  {"METER02", 240},     {"MCP001", 34432}, {"MCP002", 3488},
    {"ASCIIT", 32},     {"ASCIITC", 208},
};

TEST(ExportedRecords, OtherSharedRecordsAreExportedByNameWithTheirSize) {
    for (const auto& record : kRecords) {
        EXPECT_EQ(ovt::testing::exportedSize(record.name), record.size) << record.name;
    }
}

// On a copy of the library loaded afresh in a namespace of its own: the
// copy the test program runs with holds what earlier tests left in it.
TEST(ExportedRecords, OtherSharedRecordsAreZeroAtLoad) {
    void* fresh = dlmopen(LM_ID_NEWLM, OVT_CORE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(fresh, nullptr) << dlerror();
    for (const auto& record : kRecords) {
        const auto* bytes = static_cast<const unsigned char*>(dlsym(fresh, record.name));
        ASSERT_NE(bytes, nullptr) << record.name;
        EXPECT_TRUE(std::all_of(bytes, bytes + record.size, [](unsigned char b) { return b == 0; }))
            << record.name;
    }
    dlclose(fresh);
}

}  // namespace
