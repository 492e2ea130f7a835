// The record classes: their field counts and initial values, and which file
// and table each binds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/database/database.h"
#include "platform/database/database_error.h"
#include "reports/db/data_records.h"
#include "reports/db/extra_records.h"
#include "reports/db/text_records.h"
#include "reports/db/upgrade_records.h"
#include "reports/reports_fixture.h"

namespace ovt::tabulo {
namespace {

using database::DatabaseError;
using database::Value;

// The classes are built without a database, so the values seen are those the constructors set and
// no file is involved. The counts are written out as literals, so a column added to or dropped
// from a class fails here until the number is changed on purpose.
TEST(RecordClasses, FieldCountsAndInitialValues) {
    struct Case {
        const char* name;
        // A factory and not an object, so each record is created fresh inside the loop and looked
        // at through the common base.
        std::function<std::unique_ptr<database::Record>()> make;
        int fields;
    };
    const Case cases[] = {
        {"CTabuloDaoRec", [] { return std::make_unique<CTabuloDaoRec>(nullptr); }, 111},
        {"CTabuloDaoRecV4", [] { return std::make_unique<CTabuloDaoRecV4>(nullptr); }, 107},
        {"CTabuloDaoText", [] { return std::make_unique<CTabuloDaoText>(nullptr); }, 85},
        {"CTabuloDaoUpgRec", [] { return std::make_unique<CTabuloDaoUpgRec>(nullptr); }, 6},
        {"CTabuloDaoUpgRecV3", [] { return std::make_unique<CTabuloDaoUpgRecV3>(nullptr); }, 6},
        {"CTabuloExtraDaoRec", [] { return std::make_unique<CTabuloExtraDaoRec>(nullptr); }, 41},
        {"CTabuloExtraDaoRecV3", [] { return std::make_unique<CTabuloExtraDaoRecV3>(nullptr); }, 41},
        {"CTabuloExtraDaoText", [] { return std::make_unique<CTabuloExtraDaoText>(nullptr); }, 21},
    };
    for (const Case& c : cases) {
        const auto record = c.make();
        EXPECT_EQ(record->m_nFields, c.fields) << c.name;
        const auto bound = record->bindings();
        // Stops the test on a mismatch, because front() and the indexing below rely on the list
        // having its full size.
        ASSERT_EQ(bound.size(), std::size_t(c.fields)) << c.name;
        EXPECT_EQ(bound.front().name, "AuditID") << c.name;
        const auto values = record->values();
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (bound[i].type == database::ColumnType::Text) {
                // An empty string, not a null: the two are different values, and a new record
                // starts with the former.
                EXPECT_EQ(values[i], Value{std::string()}) << c.name << " " << bound[i].name;
            } else {
                // Integer, Single and Double 0; a date the valid day 0, 30 December 1899.
                EXPECT_EQ(database::doubleFrom(values[i], bound[i].name), 0.0) << c.name << " " << bound[i].name;
            }
        }
    }
    CTabuloDaoRec data(nullptr);
    EXPECT_EQ(data.m_DateConstruct.value(), database::OleDateTime{});
    EXPECT_FALSE(data.m_DateConstruct.isNull());
    // Index 78 is column 79 counted from one. The column name has a plus sign, which a C++ member
    // name cannot have, so the member is spelled with an underscore and the binding carries the
    // real name.
    EXPECT_EQ(data.bindings()[78].name, "OrigSp+DHW");
    EXPECT_EQ(data.m_OrigSp_DHW.value(), 0.0f);
}

// Two databases are open while the version-4 record is given neither, so it has to find its own
// file by name and not take the one already open.
TEST(RecordClasses, TheVersion4ClassesReadTheVersion4FileByItsName) {
    testing::ReportsFolder folder;
    folder.database("Tabulo4.mdb", kVersion4);
    folder.database("Tabulo5a.mdb", kCurrentVersion);
    database::Database current;  // whatever the caller has open
    current.open("Tabulo5a.mdb", kTabulo5aFile.identity);
    database::Database old;
    old.open("Tabulo4.mdb", kTabulo4File.identity);
    // Written through the other connection before the record opens the table. 7.25 and 0.5 are
    // exact in single precision, so the comparisons below can be exact.
    old.connection().execute("INSERT INTO TabuloData (AuditID, NumOfECMs, OilUpgCst, ASF) VALUES ('V4', 2, 7.25, 0.5)");

    CTabuloDaoRecV4 data(nullptr);
    data.open(kTabuloData);
    // seek() searches the current index, so the index is chosen first.
    data.setCurrentIndex(kAuditIdIndex);
    // Ends the test when the row is not found, since the fields would then not hold the values of
    // V4.
    ASSERT_TRUE(data.seek("=", "V4"));
    EXPECT_EQ(data.m_NumOfECMs.value(), 2);
    EXPECT_EQ(data.m_OilUpgCst.value(), 7.25f);
    EXPECT_EQ(data.m_ASF.value(), 0.5f);

    CTabuloDaoUpgRecV3 upgs(&old);
    upgs.open(kTabuloUpgs);
    CTabuloExtraDaoRecV3 extra(&old);
    extra.open(kTabuloExtraData);
    // Nothing was inserted into these two tables, so an empty recordset stands at its end as soon
    // as it is opened. That both opened shows that their bindings fit the version-4 tables.
    EXPECT_TRUE(upgs.isEOF() && extra.isEOF());

    // The opposite direction: the current class asks for 111 columns and the version-4 table has
    // 107. BuilderName is the first of the four it lacks, so the error must name that one.
    CTabuloDaoRec current5(&old);
    try {
        current5.open(kTabuloData);
        ADD_FAILURE() << "the current class bound the version-4 table";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.number(), database::kUnknownColumn);
        EXPECT_NE(error.description().find("BuilderName"), std::string::npos) << error.description();
    }
}

TEST(RecordClasses, WithoutADatabaseObjectTheCurrentClassesOpenTabulo5aOfTheCurrentFolder) {
    testing::ReportsFolder folder;
    folder.database("Tabulo5a.mdb", kCurrentVersion);
    CTabuloDaoRec data(nullptr);
    data.open(kTabuloData);
    // addNew() starts a row, the assignment fills its key, and update() writes it. The other
    // fields are left as addNew() gives them.
    data.addNew();
    data.m_AuditID = "here";
    data.update();
    database::Database check;
    // A second database object, opened by full path, reads the row back. The count can be 1 only
    // if the record wrote to the file in this folder and not merely to its own buffer.
    check.open(folder / "Tabulo5a.mdb", kTabulo5aFile.identity);
    auto count = check.connection().prepare("SELECT count(*) FROM TabuloData WHERE AuditID = 'here'");
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.wholeColumn(0), 1);

    CTabuloDaoRecV4 old(nullptr);  // no Tabulo4.mdb here
    try {
        old.open(kTabuloData);
        ADD_FAILURE() << "opened a file that does not exist";
    } catch (const DatabaseError& error) {
        // The message names the file the class looked for, which shows that the version-4 class
        // has a default file of its own.
        EXPECT_NE(error.description().find("Tabulo4.mdb"), std::string::npos);
    }
}

}  // namespace
}  // namespace ovt::tabulo
