// The table-type record objects as the report program moves through its
// tables: index order with the rows of one key in insertion order, seeks,
// moves, deletes, bookmarks, the field cache, limits and transactions.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "platform/database/database.h"
#include "platform/database/database_error.h"
#include "reports/db/data_records.h"
#include "reports/db/upgrade_records.h"
#include "reports/reports_fixture.h"

namespace ovt::tabulo {
namespace {

using database::DatabaseError;

// Gives each test a fresh database file, a Database on it and an upgrade record object that is not
// yet open. The tests work through the record object and use sql to look at, or change, the same
// tables behind its back.
class CursorTest : public ::testing::Test {
protected:
    // The file has to exist before it is opened, and it is opened by its bare name, which relies
    // on the current folder being that of folder_.
    CursorTest() {
        folder_.database("Tabulo5a.mdb", kCurrentVersion);
        db_.open("Tabulo5a.mdb", kTabulo5aFile.identity);
    }

    // Opened without a database object: the default file of the current folder.
    void openUpgs() {
        upgs_.open(kTabuloUpgs);
        upgs_.setCurrentIndex(kAuditIdIndex);
    }

    // Fields set between addNew and update are what gets stored; the others stay null. The new row
    // does not become the current one, so callers move or seek to it.
    void addUpg(const std::string& key, const std::string& title) {
        upgs_.addNew();
        upgs_.m_AuditID = key;
        upgs_.m_UpgTitle = title;
        upgs_.update();
    }

    // An empty bound text means that nothing is bound, so an empty string cannot be passed as a
    // parameter. The statement is stepped once: enough to carry out an UPDATE or INSERT, which
    // give an empty Value, or to fetch the first column of the first row.
    database::Value sql(const std::string& query, const std::string& bound = "") {
        auto statement = db_.connection().prepare(query);
        if (!bound.empty()) statement.bind(1, bound);
        return statement.step() ? statement.column(0) : database::Value{};
    }

    // The titles from the current row to the end.
    std::vector<std::string> titlesFromHere() {
        // The walk leaves the cursor past the last row, so a caller has to move or seek before
        // reading fields again.
        std::vector<std::string> titles;
        for (; !upgs_.isEOF(); upgs_.moveNext()) titles.push_back(upgs_.m_UpgTitle);
        return titles;
    }

    template <class F>
    int errorNumber(F&& f) {
        // Gives 0 when nothing is thrown, so comparing with an error number also fails if the call
        // succeeds. Exceptions of other types pass through and fail the test.
        try {
            f();
        } catch (const DatabaseError& error) {
            return error.number();
        }
        return 0;
    }

    // Members are destroyed in reverse order: the record object goes first, then the database, and
    // the folder with the file last.
    testing::ReportsFolder folder_;
    database::Database db_;
    CTabuloDaoUpgRec upgs_{nullptr};
};

TEST_F(CursorTest, RowsOfOneKeyFollowInInsertionOrderBetweenOtherKeys) {
    openUpgs();
    addUpg("B", "b1");
    addUpg("A", "a1");
    addUpg("B", "b2");
    addUpg("C", "c1");
    addUpg("B", "b3");
    upgs_.moveFirst();
    // The index sorts by key, and rows of equal key keep the order they were added in: b1, b2, b3
    // stay in that order though A and C were added between them.
    EXPECT_EQ(titlesFromHere(), (std::vector<std::string>{"a1", "b1", "b2", "b3", "c1"}));

    // A seek for equality lands on the first row of the key. Positions count from 0, so a1 is 0,
    // b1 is 1 and b3, two moves on, is 3.
    ASSERT_TRUE(upgs_.seek("=", "B"));
    EXPECT_EQ(upgs_.m_UpgTitle.value(), "b1");
    EXPECT_EQ(upgs_.position(), 1);
    upgs_.moveNext();
    upgs_.moveNext();
    EXPECT_EQ(upgs_.m_UpgTitle.value(), "b3");
    EXPECT_EQ(upgs_.position(), 3);
    EXPECT_EQ(upgs_.recordCount(), 5);
    // From position 3, moving by -3 reaches 0, which is a1; moving by 4 from there reaches the
    // last of the five rows, c1.
    upgs_.move(-3);
    EXPECT_EQ(upgs_.m_UpgTitle.value(), "a1");
    upgs_.move(4);
    EXPECT_EQ(upgs_.m_UpgTitle.value(), "c1");
    upgs_.moveLast();
    EXPECT_EQ(upgs_.m_UpgTitle.value(), "c1");

    // A seek that finds nothing leaves the fields as they were, still showing c1.
    const std::string titleBefore = upgs_.m_UpgTitle;
    EXPECT_FALSE(upgs_.seek("=", "b"));  // keys compare exactly: case counts
    EXPECT_FALSE(upgs_.seek("=", "B "));  // and so do trailing blanks
    EXPECT_EQ(upgs_.m_UpgTitle.value(), titleBefore);
}

TEST_F(CursorTest, AfterADeleteTheNextMoveLandsOnTheFollowingRow) {
    openUpgs();
    for (const char* title : {"r1", "r2", "r3"}) addUpg("K", title);
    ASSERT_TRUE(upgs_.seek("=", "K"));
    upgs_.moveNext();
    // Deleting r2 leaves no current row but keeps the place, so bookmark and edit fail while
    // moveNext lands on r3 without skipping it.
    upgs_.deleteRow();
    EXPECT_EQ(errorNumber([&] { upgs_.bookmark(); }), database::kNoCurrentRow);
    EXPECT_EQ(errorNumber([&] { upgs_.edit(); }), database::kNoCurrentRow);
    upgs_.moveNext();
    EXPECT_EQ(upgs_.m_UpgTitle.value(), "r3");
    upgs_.deleteRow();
    // The place of the deleted r3 is now the end of the table; with r2 gone as well, the row
    // before it is r1.
    upgs_.movePrev();
    EXPECT_EQ(upgs_.m_UpgTitle.value(), "r1");
    EXPECT_EQ(upgs_.recordCount(), 1);
}

TEST_F(CursorTest, BeginningAndEndOfTable) {
    openUpgs();
    // An empty table is at its beginning and its end at once, and moving in it is an error rather
    // than a silent stop.
    EXPECT_TRUE(upgs_.isBOF());
    EXPECT_TRUE(upgs_.isEOF());
    EXPECT_EQ(errorNumber([&] { upgs_.moveNext(); }), database::kNoCurrentRow);
    EXPECT_EQ(errorNumber([&] { upgs_.position(); }), database::kNoCurrentRow);

    addUpg("A", "a");
    addUpg("B", "b");
    upgs_.moveFirst();
    // Stepping off the first row is allowed and only sets isBOF; one step back the other way
    // returns to that row. The end of the table behaves alike.
    upgs_.movePrev();
    EXPECT_TRUE(upgs_.isBOF());
    EXPECT_FALSE(upgs_.isEOF());
    upgs_.moveNext();
    EXPECT_EQ(upgs_.m_UpgTitle.value(), "a");
    upgs_.moveLast();
    upgs_.moveNext();
    EXPECT_TRUE(upgs_.isEOF());
    EXPECT_FALSE(upgs_.isBOF());
    upgs_.movePrev();
    EXPECT_EQ(upgs_.m_UpgTitle.value(), "b");
}

TEST_F(CursorTest, BookmarksAndTheLastModifiedRow) {
    openUpgs();
    addUpg("M", "m");
    upgs_.moveFirst();
    const database::Bookmark shown = upgs_.bookmark();
    // Key A sorts before M, so the new row enters the index ahead of the current one. The cursor
    // stays on m, and lastModifiedBookmark is the way to the row just added.
    addUpg("A", "new");
    EXPECT_EQ(upgs_.m_UpgTitle.value(), "m") << "the row current before AddNew stays current";
    upgs_.setBookmark(upgs_.lastModifiedBookmark());
    EXPECT_EQ(upgs_.m_UpgTitle.value(), "new");
    upgs_.setBookmark(shown);
    EXPECT_EQ(upgs_.m_UpgTitle.value(), "m");
    upgs_.deleteRow();
    // A bookmark does not keep its row alive: once the row is deleted, going back to it fails.
    EXPECT_EQ(errorNumber([&] { upgs_.setBookmark(shown); }), database::kNoCurrentRow);
}

TEST_F(CursorTest, UpdateWritesOnlyTheFieldsSetSinceAddNewOrEdit) {
    openUpgs();
    upgs_.addNew();
    upgs_.m_AuditID = "F";
    // Zero is a value like others and must be stored as 0, while the title and the cost, which
    // were not set, become null.
    upgs_.m_UpgNum = 0;
    upgs_.update();
    EXPECT_EQ(sql("SELECT count(*) FROM TabuloUpgs WHERE UpgTitle IS NULL AND UpgCost IS NULL AND UpgNum = 0"),
              database::Value{int64_t{1}});
    upgs_.moveFirst();
    EXPECT_TRUE(upgs_.m_UpgTitle.isNull());
    EXPECT_FALSE(upgs_.m_UpgNum.isNull());

    upgs_.edit();
    // This changes the title between edit and update. As update writes only the cost, the new
    // title survives, and the fields show the row as it is stored afterwards.
    sql("UPDATE TabuloUpgs SET UpgTitle = 'written meanwhile'");
    upgs_.m_UpgCost = 12.5;
    upgs_.update();
    EXPECT_EQ(upgs_.m_UpgTitle.value(), "written meanwhile");
    EXPECT_EQ(upgs_.m_UpgCost.value(), 12.5);
    EXPECT_EQ(errorNumber([&] { upgs_.update(); }), database::kNoCurrentRow) << "update without AddNew or Edit";
}

TEST_F(CursorTest, IntegerAndSingleLimits) {
    openUpgs();
    for (const int16_t number : {int16_t(-32768), int16_t(32767)}) {
        upgs_.addNew();
        upgs_.m_AuditID = std::to_string(number);
        upgs_.m_UpgNum = number;
        upgs_.update();
        ASSERT_TRUE(upgs_.seek("=", std::to_string(number)));
        EXPECT_EQ(upgs_.m_UpgNum.value(), number);
    }
    // The check is made on assignment, before any update; cut to 16 bits, 32768 would turn into
    // -32768.
    EXPECT_EQ(errorNumber([&] { upgs_.m_UpgNum = 32768; }), database::kValueOutOfRange) << "never wrapped";
    EXPECT_EQ(errorNumber([&] { upgs_.m_UpgNum = -32769L; }), database::kValueOutOfRange);
    // Plain SQL can store a number the field cannot hold, so the range is checked on reading too:
    // the seek finds the row and fails while loading it.
    sql("INSERT INTO TabuloUpgs (AuditID, UpgNum) VALUES ('over', 32768)");
    EXPECT_EQ(errorNumber([&] { upgs_.seek("=", "over"); }), database::kValueOutOfRange);

    CTabuloDaoRec data(nullptr);
    data.open(kTabuloData);
    data.setCurrentIndex(kAuditIdIndex);
    data.addNew();
    data.m_AuditID = "single";
    // 0.1 has no exact binary form, so 0.1f widened to double differs from the double 0.1; the
    // query below tells the two apart.
    data.m_Volume = 0.1f;
    data.m_DesHtl = FLT_MAX;
    data.update();
    EXPECT_EQ(sql("SELECT Volume FROM TabuloData"), database::Value{double(0.1f)}) << "rounded through float";
    ASSERT_TRUE(data.seek("=", "single"));
    EXPECT_EQ(data.m_Volume.value(), 0.1f);
    EXPECT_EQ(data.m_DesHtl.value(), FLT_MAX);
    // FLT_MAX is about 3.4e38, so 1e39 does not fit and is refused rather than becoming infinity.
    EXPECT_EQ(errorNumber([&] { data.m_Volume = 1e39; }), database::kValueOutOfRange);
    data.m_Volume = 0.1;  // a double is rounded through float
    EXPECT_EQ(data.m_Volume.value(), 0.1f);
    sql("UPDATE TabuloData SET Volume = 1e39");
    EXPECT_EQ(errorNumber([&] { data.seek("=", "single"); }), database::kValueOutOfRange);
}

TEST_F(CursorTest, DatesAreDayNumbersAndAnImpossibleDateIsEmpty) {
    CTabuloDaoRec data(nullptr);
    data.open(kTabuloData);
    data.setCurrentIndex(kAuditIdIndex);
    data.addNew();
    data.m_AuditID = "dated";
    // The whole part counts days and the fraction is the time of day, so .5 is noon. The number is
    // stored as it stands.
    data.m_AuditDate = database::OleDateTime{38735.5};  // 19 January 2006, noon
    // The status decides, not the number: 0.0 would be a day of its own, yet an invalid date is
    // stored as null.
    data.m_DateConstruct = database::OleDateTime{0.0, database::OleDateTime::Status::Invalid};
    data.update();
    EXPECT_EQ(sql("SELECT AuditDate FROM TabuloData"), database::Value{38735.5});
    EXPECT_EQ(sql("SELECT count(*) FROM TabuloData WHERE DateConstruct IS NULL"), database::Value{int64_t{1}});
    ASSERT_TRUE(data.seek("=", "dated"));
    EXPECT_EQ(data.m_AuditDate.value(), (database::OleDateTime{38735.5}));
    EXPECT_TRUE(data.m_DateConstruct.isNull());
}

TEST_F(CursorTest, KeysWithQuotesAndSemicolonsAreStoredVerbatim) {
    openUpgs();
    // Pasted into SQL text, the first key would end its string and drop the table, so keys have to
    // travel as bound values. The last one also checks that trailing blanks are kept.
    const std::string keys[] = {"x'; DROP TABLE \"TabuloUpgs\"; --", "\"quoted\"", "a;b", "O'Brien  "};
    for (const std::string& key : keys) addUpg(key, "t");
    for (const std::string& key : keys) {
        ASSERT_TRUE(upgs_.seek("=", key)) << key;
        EXPECT_EQ(upgs_.m_AuditID.value(), key);
        EXPECT_EQ(sql("SELECT count(*) FROM TabuloUpgs WHERE AuditID = ?1", key), database::Value{int64_t{1}});
    }
    EXPECT_EQ(upgs_.recordCount(), 4);
}

TEST_F(CursorTest, OneReportRowPerAuditId) {
    CTabuloDaoRec data(nullptr);
    data.open(kTabuloData);
    data.addNew();
    data.m_AuditID = "ONE";
    data.update();
    data.addNew();
    data.m_AuditID = "ONE";
    EXPECT_EQ(errorNumber([&] { data.update(); }), 2067);  // SQLite's unique-constraint failure
    // A new addNew starts afresh after the refused update. This time no AuditID is set, so the
    // not-null rule is hit instead of the unique one.
    data.addNew();
    EXPECT_EQ(errorNumber([&] { data.update(); }), 1299) << "a row needs its AuditID";  // not-null failure
    EXPECT_EQ(data.recordCount(), 1);
}

TEST_F(CursorTest, OneTransactionCoversTheDatabaseObjectAndItsRecordObjects) {
    openUpgs();
    EXPECT_TRUE(upgs_.canUpdate());
    // The transaction is begun on db_, while upgs_ was opened without a database object. Its row
    // still vanishes on rollback, because both work on one connection.
    db_.beginTrans();
    addUpg("T", "rolled back");
    db_.rollback();
    EXPECT_EQ(upgs_.recordCount(), 0);
    db_.beginTrans();
    addUpg("T", "kept");
    db_.commitTrans();
    // Opened by its full path instead of the bare name, the same file gives the same shared
    // connection.
    database::Database again;
    again.open(folder_ / "Tabulo5a.mdb", kTabulo5aFile.identity);
    EXPECT_EQ(again.sharedConnection(), db_.sharedConnection());
    EXPECT_EQ(upgs_.recordCount(), 1);
}

TEST_F(CursorTest, OpeningRefusesAMissingTableColumnOrIndex) {
    CTabuloDaoUpgRec wrongTable(nullptr);
    EXPECT_EQ(errorNumber([&] { wrongTable.open("NoSuchTable"); }), database::kUnknownColumn);
    sql("DROP INDEX TabuloUpgs_AuditID");
    // Opening the table succeeds without the index; the error comes only when the index is chosen.
    // The seek after it fails as well, since no index is current.
    upgs_.open(kTabuloUpgs);
    EXPECT_EQ(errorNumber([&] { upgs_.setCurrentIndex("AuditID"); }), database::kUnknownColumn);
    EXPECT_EQ(errorNumber([&] { upgs_.seek("=", "A"); }), database::kUnknownColumn) << "no current index";
}

}  // namespace
}  // namespace ovt::tabulo
