// The copy of Tabulo4.mdb and Tabulo5.mdb into the current reports database
// at start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/database/database.h"
#include "platform/testing/scripted_message_boxes.h"
#include "reports/db/version_upgrade.h"
#include "reports/reports_fixture.h"

namespace ovt::tabulo {
namespace {

using database::Value;

// Stands in for the running program: the current database with its three recordsets, the count of
// reports, and hooks that record what the user would be asked or told. Tests set answer_ before an
// upgrade and read asked_, told_ and boxes_ after it.
class VersionUpgradeTest : public ::testing::Test {
protected:
    // The order matters. The file must exist before the records open, since they are given no
    // database and find Tabulo5a.mdb through the current folder. Each index is chosen after its
    // table is opened, and the tests' seek() calls rely on it.
    VersionUpgradeTest() {
        folder_.database("Tabulo5a.mdb", kCurrentVersion);
        db_.open("Tabulo5a.mdb", kTabulo5aFile.identity);
        data_.open(kTabuloData);
        data_.setCurrentIndex(kAuditIdIndex);
        extra_.open(kTabuloExtraData);
        extra_.setCurrentIndex(kAuditIdIndex);
        upgs_.open(kTabuloUpgs);
        upgs_.setCurrentIndex(kAuditIdIndex);
        // Reads answer_ when the question comes, not when the hook is set, so a test can change it
        // at any time before the upgrade.
        hooks_.askToCopy = [this](int message) {
            asked_.push_back(message);
            return answer_;
        };
        hooks_.tellReportsAlreadyHeld = [this](int reports) { told_.push_back(reports); };
    }

    // An old file with the given statements run on it.
    void oldFile(const database::DatabaseFile& file, const std::vector<std::string>& statements) {
        // Name and version both come from the file's description, so the file passes the identity
        // check of the upgrade that looks for it. The local database object ends with this
        // function, before the upgrade opens the file.
        folder_.database(file.name.string(), file.identity.version);
        database::Database old;
        old.open(file.name, file.identity);
        for (const std::string& sql : statements) old.connection().execute(sql);
    }

    // Gives the first column of the first row, or an empty Value when there is no row.
    Value current(const std::string& query) {
        auto statement = db_.connection().prepare(query);
        return statement.step() ? statement.column(0) : Value{};
    }
    // The default condition "1" is true for each row, so the whole table is counted. A condition
    // is pasted into the SQL as it stands, which suits the fixed texts used here.
    int64_t count(const std::string& table, const std::string& where = "1") {
        return std::get<int64_t>(current("SELECT count(*) FROM " + table + " WHERE " + where));
    }

    void addCurrentReport(const std::string& key) {
        data_.addNew();
        data_.m_AuditID = key;
        data_.update();
        // The fixture keeps the count itself here, so that the upgrade starts from the right
        // number and the tests can check how far it grew.
        ++recordCount_;
    }

    testing::ReportsFolder folder_;
    ovt::testing::ScriptedMessageBoxes boxes_;
    database::Database db_;
    CTabuloDaoRec data_{nullptr};
    CTabuloExtraDaoRec extra_{nullptr};
    CTabuloDaoUpgRec upgs_{nullptr};
    int recordCount_ = 0;
    // Built from the members above it, so it must stay declared after them. The upgrades change
    // recordCount_ through it, which is how the tests see the new count.
    CurrentDatabase current_{db_, data_, extra_, upgs_, recordCount_};
    UpgradeHooks hooks_;
    bool answer_ = true;
    std::vector<int> asked_;
    std::vector<int> told_;
};

// R1 has a supplementary row and two upgrade rows; R2 has no supplementary row and one upgrade
// row. The row of R2 is inserted before those of R1, so a copy that relied on the upgrade rows
// following the order of the reports would mix them up.
const std::vector<std::string> kVersion4Reports = {
    "INSERT INTO TabuloData (AuditID, NumOfECMs, ClientN, OilUpgCst, ASF, AuditDate) "
    "VALUES ('R1', 2, 'Roy', 123.5, 0.25, 38735)",
    "INSERT INTO TabuloData (AuditID, NumOfECMs, ClientN) VALUES ('R2', 1, 'Lee')",
    "INSERT INTO TabuloExtraData (AuditID, ElecHeatEn, ElecHeatEnUpg, WoodApplEnUpg) VALUES ('R1', 10, 8, 3)",
    "INSERT INTO TabuloUpgs (AuditID, UpgNum, UpgTitle, UpgCost, UpgEnSave) VALUES ('R2', 999, 'r2 advice', 0, 0)",
    "INSERT INTO TabuloUpgs (AuditID, UpgNum, UpgTitle, UpgCost, UpgEnSave) VALUES ('R1', 1, 'r1 first', 500, 40)",
    "INSERT INTO TabuloUpgs (AuditID, UpgNum, UpgTitle, UpgCost, UpgEnSave) VALUES ('R1', 2, 'r1 second', 90, 4)",
};

// A missing file gives false, while the next test gets true for a file that is there but empty.
TEST_F(VersionUpgradeTest, WithoutOldFilesNothingHappens) {
    EXPECT_FALSE(UpgradeFromV4(current_, hooks_));
    EXPECT_FALSE(UpgradeFromV5(current_, hooks_));
    EXPECT_TRUE(asked_.empty());
    EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(VersionUpgradeTest, AnEmptyOldFileIsDoneWithoutAQuestion) {
    oldFile(kTabulo4File, {});
    oldFile(kTabulo5File, {});
    EXPECT_TRUE(UpgradeFromV4(current_, hooks_));
    EXPECT_TRUE(UpgradeFromV5(current_, hooks_));
    EXPECT_TRUE(asked_.empty());
    EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(VersionUpgradeTest, CancelCopiesNothingAndLeavesTheFileToAskAgain) {
    oldFile(kTabulo4File, kVersion4Reports);
    answer_ = false;
    EXPECT_FALSE(UpgradeFromV4(current_, hooks_));
    // Asked a second time within the same run: declining must not be remembered, so the same
    // question appears twice in asked_.
    EXPECT_FALSE(UpgradeFromV4(current_, hooks_));
    EXPECT_EQ(asked_, (std::vector<int>{kAskCopyVersion4, kAskCopyVersion4}));
    EXPECT_EQ(count("TabuloData"), 0);
    EXPECT_EQ(recordCount_, 0);
}

TEST_F(VersionUpgradeTest, AVersion4ReportIsCopiedWholeWithTheValuesVersion4Lacks) {
    oldFile(kTabulo4File, kVersion4Reports);
    addCurrentReport("SHOWN");
    // Makes SHOWN the current row, so the check after the upgrade can tell whether the position
    // was put back.
    ASSERT_TRUE(data_.seek("=", "SHOWN"));

    EXPECT_TRUE(UpgradeFromV4(current_, hooks_));
    EXPECT_EQ(asked_, std::vector<int>{kAskCopyVersion4});
    EXPECT_TRUE(boxes_.shown().empty());
    // One report added by the fixture and two copied.
    EXPECT_EQ(recordCount_, 3);
    EXPECT_EQ(data_.m_AuditID.value(), "SHOWN") << "the row shown before stays current";

    ASSERT_TRUE(data_.seek("=", "R1"));
    EXPECT_EQ(data_.m_NumOfECMs.value(), 2);
    EXPECT_EQ(data_.m_ClientN.value(), "Roy");
    EXPECT_EQ(data_.m_OilUpgCst.value(), 123.5f);
    EXPECT_EQ(data_.m_ASF.value(), 0.25f);
    EXPECT_EQ(data_.m_AuditDate.value(), (database::OleDateTime{38735.0}));
    EXPECT_TRUE(data_.m_Phone.isNull()) << "empty in the old row, empty here";
    // The four columns missing in version 4 must get real values, an empty text and zeros. In SQL
    // a comparison with NULL is not true, so the row is counted only if none of the four was left
    // null.
    EXPECT_EQ(count("TabuloData", "AuditID = 'R1' AND BuilderName = '' AND DateConstruct = 0 AND GHGBase = 0 "
                                  "AND GHGAt68 = 0"),
              1);

    ASSERT_TRUE(extra_.seek("=", "R1"));
    EXPECT_EQ(extra_.m_ElecHeatEn.value(), 10.0);
    EXPECT_EQ(extra_.m_ElecHeatEnUpg.value(), 8.0) << "the upgrade-case energies are copied too";
    EXPECT_EQ(extra_.m_WoodApplEnUpg.value(), 3.0);
    EXPECT_FALSE(extra_.seek("=", "R2")) << "R2 had no supplementary row";

    ASSERT_TRUE(upgs_.seek("=", "R1"));
    EXPECT_EQ(upgs_.m_UpgTitle.value(), "r1 first");
    EXPECT_EQ(upgs_.m_UpgCost.value(), 500.0);
    // seek() stands on the first row of R1 in the index, and the next one must be its second, so
    // the copy keeps the order of the upgrade rows within a report.
    upgs_.moveNext();
    EXPECT_EQ(upgs_.m_UpgTitle.value(), "r1 second");
    EXPECT_EQ(count("TabuloUpgs"), 3);
}

TEST_F(VersionUpgradeTest, AVersion5ReportKeepsItsLastFourColumns) {
    // The name has a letter outside ASCII, so a conversion of the text on the way would show. 5.5
    // and 4.5 are exact in single precision and can be compared directly.
    oldFile(kTabulo5File, {"INSERT INTO TabuloData (AuditID, NumOfECMs, BuilderName, DateConstruct, GHGBase, GHGAt68) "
                           "VALUES ('N1', 0, 'Bâtisseur', 37681, 5.5, 4.5)"});
    EXPECT_TRUE(UpgradeFromV5(current_, hooks_));
    EXPECT_EQ(asked_, std::vector<int>{kAskCopyVersion5});
    ASSERT_TRUE(data_.seek("=", "N1"));
    EXPECT_EQ(data_.m_BuilderName.value(), "Bâtisseur");
    EXPECT_EQ(data_.m_DateConstruct.value(), (database::OleDateTime{37681.0}));
    EXPECT_EQ(data_.m_GHGBase.value(), 5.5f);
    EXPECT_EQ(data_.m_GHGAt68.value(), 4.5f);
    EXPECT_EQ(recordCount_, 1);
    EXPECT_EQ(data_.m_AuditID.value(), "N1") << "an empty table gets its first row current";
}

TEST_F(VersionUpgradeTest, AReportTheCurrentDatabaseHoldsIsNotCopiedAgain) {
    oldFile(kTabulo4File, kVersion4Reports);
    // R2 is also in the old file, there with the client Lee and an upgrade row.
    addCurrentReport("R2");
    EXPECT_TRUE(UpgradeFromV4(current_, hooks_));
    EXPECT_EQ(told_, std::vector<int>{1});
    // One report was there, R1 is added and R2 passed over: 1 + 1 = 2, not 1 + 2.
    EXPECT_EQ(recordCount_, 2) << "grown by the report really added";
    EXPECT_EQ(count("TabuloData", "AuditID = 'R2'"), 1);
    // The fixture set only the key, so ClientN is null here. Overwriting or merging the row would
    // have brought in Lee.
    EXPECT_EQ(count("TabuloData", "AuditID = 'R2' AND ClientN IS NULL"), 1) << "the current row is left alone";
    // A report that is passed over is passed over whole: copying its upgrade rows alone would
    // attach them to a report they do not belong to.
    EXPECT_EQ(count("TabuloUpgs", "AuditID = 'R2'"), 0);
    EXPECT_EQ(count("TabuloUpgs", "AuditID = 'R1'"), 2);
}

TEST_F(VersionUpgradeTest, OnlyAReportsOwnUpgradeRowsAreCopied) {
    // A claims five upgrades but has two, with the row of B between them. Reading five rows
    // onwards from the first of A would take in b1 and count it twice, so the rows must be chosen
    // by key and not by NumOfECMs.
    oldFile(kTabulo5File, {
                              "INSERT INTO TabuloData (AuditID, NumOfECMs) VALUES ('A', 5)",
                              "INSERT INTO TabuloData (AuditID, NumOfECMs) VALUES ('B', 1)",
                              "INSERT INTO TabuloUpgs (AuditID, UpgTitle) VALUES ('A', 'a1')",
                              "INSERT INTO TabuloUpgs (AuditID, UpgTitle) VALUES ('B', 'b1')",
                              "INSERT INTO TabuloUpgs (AuditID, UpgTitle) VALUES ('A', 'a2')",
                          });
    EXPECT_TRUE(UpgradeFromV5(current_, hooks_));
    EXPECT_EQ(count("TabuloUpgs", "AuditID = 'A'"), 2) << "NumOfECMs 5 does not reach into B's rows";
    EXPECT_EQ(count("TabuloUpgs", "AuditID = 'B'"), 1);
    EXPECT_EQ(count("TabuloUpgs"), 3);
}

TEST_F(VersionUpgradeTest, AFailedCopyLeavesTheCurrentDatabaseAsItWas) {
    oldFile(kTabulo4File, kVersion4Reports);
    addCurrentReport("SHOWN");
    ASSERT_TRUE(data_.seek("=", "SHOWN"));
    // The second upgrade row of R1 fails, after R1's report and supplementary rows were written.
    db_.connection().execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON TabuloUpgs WHEN NEW.UpgTitle = 'r1 second' "
        "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");

    EXPECT_FALSE(UpgradeFromV4(current_, hooks_));
    // A failure is shown in two boxes, first the message and then the error number alone.
    ASSERT_EQ(boxes_.shown().size(), 2u);
    EXPECT_NE(boxes_.shown()[0].text.find("disk trouble"), std::string::npos) << boxes_.shown()[0].text;
    // SQLite's extended code, 19 + 7 * 256 = 1811, where 19 is the general constraint failure.
    EXPECT_EQ(boxes_.shown()[1].text, "1811");  // SQLite's constraint failure raised by a trigger
    EXPECT_EQ(boxes_.shown()[0].caption, "Tabulo");
    // Only SHOWN is left. The rows of R1 written before the failure must be undone along with the
    // rest, because a report left half copied would count as already held at the next try.
    EXPECT_EQ(count("TabuloData"), 1);
    EXPECT_EQ(count("TabuloExtraData"), 0);
    EXPECT_EQ(count("TabuloUpgs"), 0);
    // The count in memory is not covered by a database rollback, so it is checked separately.
    EXPECT_EQ(recordCount_, 1);
    EXPECT_EQ(data_.m_AuditID.value(), "SHOWN");
    // A transaction left open would keep later writes from being committed and would get in the
    // way of the next attempt.
    EXPECT_FALSE(db_.connection().inTransaction());

    db_.connection().execute("DROP TRIGGER refuse");
    boxes_.clear();
    EXPECT_TRUE(UpgradeFromV4(current_, hooks_)) << "offered again, it goes through";
    EXPECT_EQ(count("TabuloUpgs"), 3);
    // Again 1 + 2: the failed attempt left nothing behind that would make R1 or R2 pass for
    // already held.
    EXPECT_EQ(recordCount_, 3);
}

TEST_F(VersionUpgradeTest, AFileThatIsNoReportsDatabaseOfItsVersionIsShownAndKept) {
    struct Case {
        const char* what;
        std::function<void()> write;
        // Each case names the upgrade that looks for its file, since each of the two functions
        // reads only its own old file.
        std::function<bool()> upgrade;
    };
    const Case cases[] = {
        {"a version-5 file named Tabulo4.mdb",
         [&] { folder_.database("Tabulo4.mdb", kCurrentVersion); },
         [&] { return UpgradeFromV4(current_, hooks_); }},
        {"a version-4 file named Tabulo5.mdb",
         [&] { folder_.database("Tabulo5.mdb", kVersion4); },
         [&] { return UpgradeFromV5(current_, hooks_); }},
        {"not a database", [&] { folder_.write("Tabulo4.mdb", std::string(2048, 'j')); },
         [&] { return UpgradeFromV4(current_, hooks_); }},
    };
    for (const Case& c : cases) {
        // Both files are removed so that each case starts with only the one it writes. The first
        // and third cases share a name. remove() simply returns false when the file is not there,
        // as on the first pass.
        std::filesystem::remove(folder_ / "Tabulo4.mdb");
        std::filesystem::remove(folder_ / "Tabulo5.mdb");
        // Cleared for each case, because exactly two boxes are expected below. asked_ is not
        // cleared: it has to stay empty through all the cases, since a file must be refused before
        // the user is asked about it.
        boxes_.clear();
        c.write();
        EXPECT_FALSE(c.upgrade()) << c.what;
        ASSERT_EQ(boxes_.shown().size(), 2u) << c.what;
        EXPECT_EQ(boxes_.shown()[1].text, std::to_string(database::kNotAReportsDatabase)) << c.what;
        EXPECT_TRUE(asked_.empty()) << c.what;
    }
}

}  // namespace
}  // namespace ovt::tabulo
