// The calculation and quick-entry records are exported by their exact names
// with their exact sizes, as a host links them.
#include <gtest/gtest.h>

#include <cstddef>

#include "export/core_library.h"

namespace {

// A host lays its own declaration over these addresses, so a field added, removed or widened
// breaks it even when the name still resolves.
TEST(ExportedRecords, CalculationAndQuickEntryRecordsHaveTheirNamesAndSizes) {
    ASSERT_NE(ovt::testing::coreLibrary(), nullptr) << dlerror();
    // The sizes of QEM001, QEM002 and QEM005 are repeated in the new-house test, which saves and
    // restores that many bytes. A change to one of them has to be made in both places.
    const ovt::testing::ExportedRecord records[] = {
        {"CALDAT", 18568},    {"CALDATC", 192},       {"SUMMR1", 14520},   {"HRVDAT", 368},
        {"HEATPM", 496},      {"COOLCM", 724},        {"ROOMDAT", 2187400}, {"ROOMDATC", 1029120},
        {"GARAGEDAT", 40588}, {"GARAGEDATC", 15776},  {"RETSCR", 336},     {"PARM", 67552},
        {"PARMCH", 2048},     {"QEM001", 8384},       {"QEM002", 5936},    {"QEM005", 240},
        {"LIBREC1", 928},     {"LIBREC2", 512},       {"WIZARD", 512},
    };
    for (const auto& record : records)
        EXPECT_EQ(ovt::testing::exportedSize(record.name), record.size) << record.name;
}

TEST(ExportedEntries, CalzerIsExportedByName) {
    void* core = ovt::testing::coreLibrary();
    ASSERT_NE(core, nullptr) << dlerror();
    EXPECT_NE(dlsym(core, "CALZER"), nullptr);
}

}  // namespace
