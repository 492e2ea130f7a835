// The comparison, economics, energy-code, reconciliation and graphics records
// as a host sees them in libovtcore.so: exported by name, of their exact
// size, and zero at load.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>

#include "export/core_library.h"

namespace {

constexpr ovt::testing::ExportedRecord kRecords[] = {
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

// In a process of its own: the copy of the library this test program runs
// with holds what earlier tests left in it.
TEST(ExportedRecords, OtherSharedRecordsAreZeroAtLoad) {
    std::string command = OVT_RECORDS_PROBE;
    command.append(" ").append(OVT_CORE_LIBRARY);
    for (const auto& record : kRecords) {
        command.append(" ").append(record.name).append("=").append(std::to_string(record.size));
    }
    FILE* probe = popen(command.c_str(), "r");
    ASSERT_NE(probe, nullptr);
    std::string findings;
    char line[256];
    while (std::fgets(line, sizeof line, probe) != nullptr) findings += line;
    EXPECT_EQ(pclose(probe), 0) << findings;
    EXPECT_EQ(findings, "");
}

}  // namespace
