// The core's own shared records are exported from libovtcore.so by their
// exact names with their exact sizes, as a host imports them.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "export/core_library.h"

namespace {

// Sizes are in bytes and cover the whole record. Other tests reach into RAWDAT, RAWCHR and DEVICE
// by fixed byte offsets, so a field moved inside a record can break them while its size here still
// matches.
constexpr ovt::testing::ExportedRecord coreRecords[] = {
    {"DEVICE", 424},   {"FILNAM", 14424}, {"CTLCHR", 568},    {"CONDAT", 10832},
    {"CONDATC", 3040}, {"REPTCH", 45464}, {"REPTCHC", 4032},  {"PAGBRK", 1440},
    {"DIRWTH", 1048},  {"DIRWTHC", 12800}, {"FUELC01", 5040}, {"FUELC02", 3296},
    {"RAWDAT", 49352}, {"RAWCHR", 54608}, {"BSMT96", 147072}, {"BSMT96C", 106496},
    {"CODAT1", 16848}, {"CODAT2", 7472},  {"JUSTIFYDLG", 1344},
};

TEST(ExportedRecords, CoreRecordsAreExportedByNameWithTheirSizes) {
    ASSERT_NE(ovt::testing::coreLibrary(), nullptr) << dlerror();
    for (const auto& record : coreRecords) {
        EXPECT_EQ(ovt::testing::exportedSize(record.name), record.size) << record.name;
    }
}

// Reads the live records, so it depends on tests that alter DEVICE or FILNAM putting them back.
TEST(ExportedRecords, HostSeesTheShippedValuesThroughTheExportedNames) {
    const auto* device = static_cast<const unsigned char*>(dlsym(ovt::testing::coreLibrary(), "DEVICE"));
    const auto* filnam = static_cast<const char*>(dlsym(ovt::testing::coreLibrary(), "FILNAM"));
    ASSERT_NE(device, nullptr);
    ASSERT_NE(filnam, nullptr);
    int32_t weatherChannel;
    std::memcpy(&weatherChannel, device + 32, 4);
    EXPECT_EQ(weatherChannel, 9);
    // These are the last eight bytes of FILNAM, as 14416 + 8 = 14424. memcmp is needed because a
    // string comparison would stop at the first of the three zero bytes after "9.33 ".
    EXPECT_EQ(std::memcmp(filnam + 14416, "9.33 \0\0\0", 8), 0);
}

}  // namespace
