// The empty reports database the build lays into the program folder, and the
// files the layer refuses to read as reports databases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/database/database.h"
#include "platform/database/database_error.h"
#include "reports/db/data_records.h"
#include "reports/db/extra_records.h"
#include "reports/db/upgrade_records.h"
#include "reports/reports_fixture.h"

namespace ovt::tabulo {
namespace {

using database::ColumnType;
using database::Database;
using database::DatabaseError;

// One column as the database file itself declares it, to be compared with what the record classes
// bind.
struct FileColumn {
    std::string name;
    std::string type;
    bool notNull;
};

std::vector<FileColumn> fileColumns(Database& db, const std::string& table) {
    std::vector<FileColumn> columns;
    auto info = db.connection().prepare("SELECT name, type, \"notnull\" FROM pragma_table_info(?1) ORDER BY cid");
    info.bind(1, table);
    while (info.step()) {
        columns.push_back({std::get<std::string>(info.column(0)), std::get<std::string>(info.column(1)),
                           info.wholeColumn(2) != 0});
    }
    return columns;
}

// Uses the mapping of the schema tool, so a type is compared in the same words the tool writes.
std::string declared(ColumnType type) { return tools::declaredType(type); }

// Opens the file in the built program folder, not one made for the test, so these tests fail when
// the build did not put it there. The tests only read from it.
Database openShipped() {
    Database db;
    db.open(std::string(OVT_PROGRAM_DIR) + "/Dat/Tabulo5a.mdb", kTabulo5aFile.identity);
    return db;
}

// The record objects serve as lists of bindings and never open a table. The order is compared as
// well as the names, so inserting a column in the middle of a class or of the schema, but not of
// the other, fails from that position on.
TEST(ReportsDatabaseFile, HoldsTheThreeTablesInBindingOrderWithTheirTypes) {
    Database db = openShipped();
    struct Case {
        std::string table;
        std::vector<database::BoundColumn> bound;
    };
    CTabuloDaoRec data(nullptr);
    CTabuloDaoUpgRec upgs(nullptr);
    CTabuloExtraDaoRec extra(nullptr);
    const Case cases[] = {{kTabuloData, data.bindings()}, {kTabuloUpgs, upgs.bindings()},
                          {kTabuloExtraData, extra.bindings()}};
    for (const Case& c : cases) {
        const auto columns = fileColumns(db, c.table);
        // Both lists are walked with one index, so unequal lengths must end the test here.
        ASSERT_EQ(columns.size(), c.bound.size()) << c.table;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            EXPECT_EQ(columns[i].name, c.bound[i].name) << c.table << " column " << i + 1;
            EXPECT_EQ(columns[i].type, declared(c.bound[i].type)) << c.table << " " << columns[i].name;
            // Holds in both directions: AuditID must refuse null, and each other column must allow
            // it.
            EXPECT_EQ(columns[i].notNull, columns[i].name == "AuditID") << c.table << " " << columns[i].name;
        }
    }
}

// Compares against literals and not against the record classes. If schema and classes were changed
// alike, the test above would still pass, and this one would notice the shift.
TEST(ReportsDatabaseFile, PlacesTheColumnsAsTheReportTablesGiveThem) {
    Database db = openShipped();
    const auto data = fileColumns(db, kTabuloData);
    // Guards the indexing below, which goes as far as data[110].
    ASSERT_EQ(data.size(), 111u);
    struct Expected {
        // Counted from one, hence the minus one below: number 79 is data[78].
        std::size_t number;
        const char* name;
        const char* type;
    };
    const Expected expected[] = {
        {1, "AuditID", "TEXT"},          {2, "NumOfECMs", "SMALLINT"},  {25, "AuditDate", "DATETIME"},
        {26, "StartTime", "TEXT"},       {70, "OilUpgCst", "FLOAT"},     {79, "OrigSp+DHW", "FLOAT"},
        {80, "ECMSp+DHW", "FLOAT"},      {93, "CommentExists", "SMALLINT"}, {94, "RepComments", "TEXT"},
        {107, "ASF", "FLOAT"},           {108, "BuilderName", "TEXT"},  {109, "DateConstruct", "DATETIME"},
        {111, "GHGAt68", "FLOAT"},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(data[e.number - 1].name, e.name) << e.number;
        EXPECT_EQ(data[e.number - 1].type, e.type) << e.name;
    }
    const auto upgs = fileColumns(db, kTabuloUpgs);
    ASSERT_EQ(upgs.size(), 6u);
    EXPECT_EQ(upgs[3].name + " " + upgs[3].type, "UpgCost DOUBLE");
    const auto extra = fileColumns(db, kTabuloExtraData);
    ASSERT_EQ(extra.size(), 41u);
    EXPECT_EQ(extra[1].name, "ElecHeatEn");
    EXPECT_EQ(extra[2].name, "ElecHeatEnUpg");
    EXPECT_EQ(extra[40].name + " " + extra[40].type, "WoodApplEnUpg DOUBLE");
}

// The upgrade table holds several rows for one report, so a unique index there would refuse the
// second. The other two hold at most one row for each report.
TEST(ReportsDatabaseFile, IndexesEachTableByAuditIdUniqueSaveTheUpgradeRows) {
    Database db = openShipped();
    struct Case {
        const char* table;
        bool unique;
    };
    for (const Case c : {Case{kTabuloData, true}, Case{kTabuloUpgs, false}, Case{kTabuloExtraData, true}}) {
        auto list = db.connection().prepare("SELECT name, \"unique\" FROM pragma_index_list(?1)");
        list.bind(1, std::string(c.table));
        ASSERT_TRUE(list.step()) << c.table;
        const std::string index = std::get<std::string>(list.column(0));
        EXPECT_EQ(index, std::string(c.table) + "_AuditID");
        EXPECT_EQ(list.wholeColumn(1) != 0, c.unique) << c.table;
        // SQLite also lists the indexes it makes by itself for UNIQUE and PRIMARY KEY constraints,
        // so declaring such a constraint on a table would show up here as a second index.
        EXPECT_FALSE(list.step()) << c.table << " has one index";
        auto info = db.connection().prepare("SELECT name FROM pragma_index_info(?1)");
        info.bind(1, index);
        ASSERT_TRUE(info.step());
        EXPECT_EQ(std::get<std::string>(info.column(0)), "AuditID");
    }
}

TEST(ReportsDatabaseFile, Version4LacksTheLastFourReportColumnsOnly) {
    testing::ReportsFolder folder;
    folder.database("Tabulo4.mdb", kVersion4);
    Database db;
    db.open("Tabulo4.mdb", kTabulo4File.identity);
    const auto data = fileColumns(db, kTabuloData);
    ASSERT_EQ(data.size(), 107u);
    // ASF is column 107 in the current table too, so the columns version 4 lacks are those from
    // 108 to 111.
    EXPECT_EQ(data.back().name, "ASF");
    EXPECT_EQ(fileColumns(db, kTabuloUpgs).size(), 6u);
    EXPECT_EQ(fileColumns(db, kTabuloExtraData).size(), 41u);
}

TEST(ReportsDatabaseFile, OpensOnlyAReportsDatabaseOfTheVersionAsked) {
    testing::ReportsFolder folder;
    folder.database("Tabulo5a.mdb", kCurrentVersion);
    folder.database("Tabulo4.mdb", kVersion4);
    folder.write("Garbage.mdb", std::string(4096, 'x'));
    folder.write("Empty.mdb", "");
    {
        // schemaSource() hands out one shared constant object, so the change is made on a copy.
        // Only the application id differs: the tables and the version are right, and the file must
        // still be refused.
        tools::SchemaSource foreign = testing::schemaSource();
        foreign.applicationId = 0x12345678;
        tools::writeEmptyReportsDatabase(foreign, folder / "Foreign.mdb", kCurrentVersion);
    }
    struct Case {
        const char* file;
        database::DatabaseIdentity identity;
        int number;  // 0: opens
    };
    // The valid files are also asked for under the other version's identity, so the refusal
    // depends on what is inside the file and not on its name. The empty file matters because
    // SQLite by itself accepts a file of zero length as a new database. A missing file must give
    // an error and not be created.
    const Case cases[] = {
        {"Tabulo5a.mdb", kTabulo5aFile.identity, 0},
        {"TABULO5A.MDB", kTabulo5aFile.identity, 0},  // letter case aside, as on Windows
        {"Tabulo4.mdb", kTabulo4File.identity, 0},
        {"Tabulo4.mdb", kTabulo5File.identity, database::kNotAReportsDatabase},
        {"Tabulo5a.mdb", kTabulo4File.identity, database::kNotAReportsDatabase},
        {"Garbage.mdb", kTabulo5aFile.identity, database::kNotAReportsDatabase},
        {"Empty.mdb", kTabulo5aFile.identity, database::kNotAReportsDatabase},
        {"Foreign.mdb", kTabulo5aFile.identity, database::kNotAReportsDatabase},
        {"Missing.mdb", kTabulo5aFile.identity, 14},  // SQLite's "cannot open"
    };
    for (const Case& c : cases) {
        // A new object for each case, so that no file opened before has an influence.
        Database db;
        try {
            db.open(c.file, c.identity);
            // Both ways out are checked against the same number: a file that opens must have 0,
            // and one that throws must have the error listed.
            EXPECT_EQ(c.number, 0) << c.file << " opened";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.number(), c.number) << c.file << ": " << error.description();
            EXPECT_NE(error.description().find(c.file), std::string::npos) << error.description();
        }
    }
}

}  // namespace
}  // namespace ovt::tabulo
