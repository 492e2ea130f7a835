// The results and supplementary tables the core writes for the reference
// house (the golden files of the core's results-table tests) linked and read
// through the report program's record classes: the two sides of the file
// contract agree on every name, width and value form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/database/database.h"
#include "platform/database/text_link.h"
#include "reports/db/text_records.h"
#include "reports/reports_fixture.h"

namespace ovt::tabulo {
namespace {

// A file that cannot be opened gives an empty string and no error, so a wrong name shows up only
// in the checks made after linking.
std::string golden(const char* name) {
    std::ifstream in(std::filesystem::path(OVT_GOLDEN_DIR) / "results_tables" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test links a golden text file into a fresh database as a table and reads it through a
// record object.
class GoldenTablesTest : public ::testing::Test {
protected:
    GoldenTablesTest() {
        folder_.database("Tabulo5a.mdb", kCurrentVersion);
        db_.open("Tabulo5a.mdb", kTabulo5aFile.identity);
    }

    // The order matters: the file has to be there to be linked, and the link has to exist before
    // the record opens it. The record's own bindings describe the columns, so the file is read
    // with the names and types the record class expects.
    void link(database::LinkedRecordset& record, const std::string& name, const std::string& bytes) {
        const auto file = folder_.write(name, bytes);
        database::linkTextTable(db_, kImportLink, file, record.bindings());
        record.open(kImportLink);
    }

    testing::ReportsFolder folder_;
    database::Database db_;
};

TEST_F(GoldenTablesTest, TheReferenceHousesResultsTableReadsWhole) {
    CTabuloDaoText text(&db_);
    // The results table is put together from two golden files, the header first and then the
    // values of the house.
    link(text, "REFHOUSE-B.Txt", golden("header.txt") + golden("reference_values.txt"));
    ASSERT_FALSE(text.isEOF());
    EXPECT_EQ(text.m_AuditID.value(), "REF-HOUSE");
    EXPECT_EQ(text.m_CTYNAM.value(), "Ottawa Airport");
    EXPECT_EQ(text.m_HouseType.value(), "Single detached");
    EXPECT_EQ(text.m_NumStorey.value(), 1);
    EXPECT_FLOAT_EQ(text.m_Volume.value(), 730.0f);
    EXPECT_FLOAT_EQ(text.m_NatGasEn.value(), 13270.0f);
    EXPECT_FLOAT_EQ(text.m_Air50P.value(), 3.5f);
    EXPECT_FLOAT_EQ(text.m_DesHtl.value(), 8567.6f);
    // This field is text, so the form "0.0" has to come through unchanged.
    EXPECT_EQ(text.m_PV_Credit.value(), "0.0");
    // Bindings and values run in parallel, so one index serves both. An empty Value means a column
    // yielded nothing, which the few fields checked above would not reveal; the message names the
    // column.
    const auto bound = text.bindings();
    const auto values = text.values();
    for (std::size_t i = 0; i < bound.size(); ++i)
        EXPECT_FALSE(values[i] == database::Value{}) << bound[i].name << " read as no value";
    // The record lets go of the linked table before the link is removed.
    text.close();
    database::unlinkTextTable(db_, kImportLink);
}

TEST_F(GoldenTablesTest, TheReferenceHousesSupplementaryTableReadsWhole) {
    CTabuloExtraDaoText extra(&db_);
    link(extra, "REFHOUSE-B.Sup", golden("reference_supplementary.txt"));
    ASSERT_FALSE(extra.isEOF());
    EXPECT_EQ(extra.m_AuditID.value(), "REF-HOUSE");
    EXPECT_DOUBLE_EQ(extra.m_ElecApplEn.value(), 8760.0);
    // This and the next value add up to 13270.0, the m_NatGasEn of the results table: 11385.2 +
    // 1884.8.
    EXPECT_DOUBLE_EQ(extra.m_NGasHeatEn.value(), 11385.2);
    EXPECT_DOUBLE_EQ(extra.m_NGasDHWEn.value(), 1884.8);
    extra.close();
    database::unlinkTextTable(db_, kImportLink);
}

}  // namespace
}  // namespace ovt::tabulo
