// The results import through the main dialog's initialisation, in a folder
// of its own: what it stores, read back by SQL, and what it refuses.
#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "platform/testing/scripted_message_boxes.h"
#include "reports/results_import.h"
#include "reports/tabulo_dlg.h"
#include "support/file_size_limit.h"
#include "tabulo_fixture.h"

namespace ovt::tabulo {
namespace {

using testing::quoted;
using testing::sql;

// Each test writes results tables and a pass file into a temporary working folder, lets start()
// run the dialog's initialisation on them, and reads the resulting database back by SQL. The
// second number on the pass file's first line selects the work: 0 only views, 1 imports a base
// case, 2 a base and an upgrade case, 3 a single file of the upgrade case. The database stays in
// the folder between calls of start(), so a second import of the same house meets the existing
// report and asks about it. Message boxes are recorded and answered by boxes_.
class ImportTest : public ::testing::Test {
protected:
    // The old working directory is saved before the change, since the files are written and looked
    // up by relative names.
    ImportTest() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(folder_.path()); }
    // The body runs before the members are destroyed, so the process has left the temporary folder
    // by the time folder_ goes away.
    ~ImportTest() override { std::filesystem::current_path(previous_); }

    // Runs the start by Lumiva; the end code, if initialisation ended the program.
    std::optional<int> start(bool batch = true) {
        CTabuloDlg dialog(StartupContext{CommandLine{.startedByLumiva = true, .batch = batch, .answer = BatchAnswer::Default}, testing::kProgramFolder});
        dialog.create();
        // The dialog lives only inside this function, so what the tests check later is copied out
        // first.
        recordCount_ = dialog.m_nRecordCount;
        recordNumber_ = dialog.m_nRecordNumber;
        template_ = dialog.m_strTemplate;
        return dialog.endCode();
    }

    // Besides the rows of the three tables it lists the names in the schema, so a leftover table
    // or a new trigger also changes the result.
    std::string dump() {
        return sql("select * from TabuloData order by AuditID") + sql("select * from TabuloUpgs order by rowid") +
               sql("select * from TabuloExtraData order by AuditID") +
               sql("select name from sqlite_master order by name");
    }

    void upgradeReport(int family, testing::Row upgrade = {}) {
        testing::writeResultsTable("H-B.Txt", {});
        // The cheaper electricity is only a default: try_emplace leaves a value given by the
        // caller alone. Against the base case's 500.0 it makes a yearly saving of 100.0.
        upgrade.try_emplace("ElectricCst", "400.0");
        testing::writeResultsTable("H-U.Txt", upgrade);
        testing::writePassFile(" " + std::to_string(family) + " 2 1 1\r\nH-B.Txt\r\nH-U.Txt\r\n");
    }

    // Unlike the reading of boxes_ followed by clear(), this leaves the record as it is, so it can
    // be called repeatedly.
    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const testing::ShownBox& box : boxes_.shown()) all.push_back(box.text);
        return all;
    }

    testing::TemporaryFolder folder_;
    std::filesystem::path previous_;
    testing::ScriptedMessageBoxes boxes_;
    int recordCount_ = 0;
    int recordNumber_ = 0;
    std::string template_;
};

TEST_F(ImportTest, BasicReportFieldByField) {
    // The file's PgmMode 7 and Application 9 must not be stored; the row gets 1 and 1. Some values
    // land in columns of other names: DepressExhaust in AuditCR, with -12.34 kept to one decimal
    // as -12.3, PV_Credit in StartTime and GreenHouseGas in GHGBase. CeilUpgHL is NULL as there is
    // no upgrade case.
    testing::writeResultsTable("H-B.Txt", {{"DepressExhaust", "-12.34"}, {"PV_Credit", "12.5"}, {"Air50P", "3.5"},
                                           {"PgmMode", "7"}, {"Application", "9"}, {"GreenHouseGas", "4.5"}});
    testing::writePassFile(" 1 1 1 1\r\nH-B.Txt\r\n");
    EXPECT_EQ(start(), std::nullopt);
    EXPECT_EQ(sql("select AuditID, ClientN, ElectricCst, PgmMode, Application, NumOfECMs, CommentExists, "
                  "AuditDate, DateConstruct, AuditCR, StartTime, Air50P, GHGBase, CeilUpgHL from TabuloData"),
              "HOUSE-1|Smith|500.0|1|1|0|0|38346|35961|-12.3|12.5|3.5|4.5|NULL\n");
    EXPECT_EQ(recordCount_, 1);
    EXPECT_EQ(recordNumber_, 1);
    EXPECT_TRUE(boxes_.shown().empty());
    // The import's temporary link must be gone when it ends.
    EXPECT_EQ(sql("select count(*) from sqlite_master where name = 'Import Data'"), "0\n");
}

// One results file of the upgrade case: the row keeps that (PgmMode 3) for
// its report to say so, and shows as a one-file report.
TEST_F(ImportTest, OneFileOfTheUpgradeCaseIsKeptAsSuch) {
    testing::writeResultsTable("H.Txt", {});
    testing::writePassFile(" 1 3 1 1\r\nH.Txt\r\n");
    EXPECT_EQ(start(), std::nullopt);
    // Even though the file is of the upgrade case, the upgrade column stays NULL.
    EXPECT_EQ(sql("select AuditID, PgmMode, CeilUpgHL from TabuloData"), "HOUSE-1|3|NULL\n");
    EXPECT_EQ(template_, "Basic5.crp");
    EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(ImportTest, LeftoverLinkIsRemovedFirst) {
    testing::writeResultsTable("H-B.Txt", {});
    testing::writePassFile(" 1 1 1 1\r\nH-B.Txt\r\n");
    // No run has yet put a database in this folder, so the program's own is copied in to hold the
    // leftover. It is an SQLite file despite its extension.
    std::filesystem::copy_file(testing::kProgramFolder / "Dat/Tabulo5a.mdb", "Tabulo5a.mdb");
    sql("create table \"Import Data\" (row, column, value)");
    EXPECT_EQ(start(), std::nullopt);
    EXPECT_EQ(sql("select count(*) from sqlite_master where name = 'Import Data'"), "0\n");
    EXPECT_EQ(sql("select AuditID from TabuloData"), "HOUSE-1\n");
}

TEST_F(ImportTest, NoFuelCostsWarnsOnce) {
    // Both costs have to be set to zero, as the table's default electricity cost is 500.0.
    testing::writeResultsTable("H-B.Txt", {{"ElectricCst", "0.0"}, {"NatGasCst", "0.0"}});
    testing::writePassFile(" 1 1 1 1\r\nH-B.Txt\r\n");
    start();
    EXPECT_EQ(texts(), std::vector<std::string>{
                           " The house file does not contain fuel costing data. The report will not reflect fuel costs."});
}

TEST_F(ImportTest, UpgradeRowsAndRecommendations) {
    // Walls lose 20% of their heat loss; natural gas at 0.5 a unit.
    upgradeReport(1, {{"MainWallHL", "80.0"}});
    // These tables replace the ones upgradeReport wrote; its pass file stays in use. Gas costs
    // 50.0 / 100.0 = 0.5 a unit and the walls lose 100.0 - 80.0 = 20.0 less, which gives the
    // saving of 20.0 * 0.5 = 10.0 below.
    testing::writeResultsTable("H-B.Txt", {{"MainWallHL", "100.0"}, {"NatGasCst", "50.0"}, {"NatGasEn", "100.0"}});
    testing::writeResultsTable("H-U.Txt", {{"MainWallHL", "80.0"}, {"NatGasCst", "50.0"}, {"NatGasEn", "100.0"},
                                           {"ElectricCst", "400.0"}});
    EXPECT_EQ(start(), std::nullopt);
    EXPECT_EQ(sql("select UpgNum, UpgTitle, UpgEnSave from TabuloUpgs where UpgNum <> 999"), "1|Main Walls|10.0\n");
    EXPECT_EQ(sql("select count(*) from TabuloUpgs where UpgNum = 999"), "12\n");
    // The count covers both kinds of row: 1 upgrade and 12 recommendations make 13.
    EXPECT_EQ(sql("select NumOfECMs, ElectricUpgCst, PgmMode from TabuloData"), "13|400.0|2\n");
}

TEST_F(ImportTest, RecommendationSetsOfTheFamilies) {
    // Each pair is a family and the number of recommendation rows it must produce.
    const std::pair<int, int> cases[] = {{1, 12}, {2, 11}, {4, 14}};
    for (const auto& [family, rows] : cases) {
        SCOPED_TRACE(family);
        // Without this the next family would find HOUSE-1 already stored and ask whether to
        // replace it.
        std::filesystem::remove("Tabulo5a.mdb");
        upgradeReport(family);
        if (family == 4) {
            // The two extensions differ in case on purpose: both files must be found. The base
            // value goes to ElecHeatEn and the upgrade value to ElecHeatEnUpg of one row.
            testing::writeSupplementaryTable("H-B.sup", {{"ElecHeatEn", "812.5"}});
            testing::writeSupplementaryTable("H-U.Sup", {{"ElecHeatEn", "700.25"}});
        }
        EXPECT_EQ(start(), std::nullopt);
        EXPECT_EQ(sql("select count(*) from TabuloUpgs where UpgNum = 999"), std::to_string(rows) + "\n");
    }
    // The database left by the loop is that of family 4, the last case.
    EXPECT_EQ(sql("select AuditID, ElecHeatEn, ElecHeatEnUpg from TabuloExtraData"), "HOUSE-1|812.5|700.25\n");
}

TEST_F(ImportTest, IgnoreFileAndVermiculite) {
    upgradeReport(1, {});
    testing::writeResultsTable("H-B.Txt", {{"AudCompany", quoted("Vermiculite")}});
    // The file is empty, so its mere presence must suppress the recommendations.
    std::ofstream(kIgnoreRecommendationsFile) << "";
    start();
    // The 12 usual recommendations of family 1 are gone, but the row that comes from the company
    // name remains.
    EXPECT_EQ(sql("select UpgTitle from TabuloUpgs"), "Vermiculite\n");
}

TEST_F(ImportTest, OtherRowOfFamily3) {
    upgradeReport(3, {});
    start();
    // No heat loss differs between the two cases, so the whole drop in electricity cost, 500.0 -
    // 400.0 = 100.0, goes to this row.
    EXPECT_EQ(sql("select UpgNum, UpgEnSave from TabuloUpgs where UpgNum = 12"), "12|100.0\n");
}

// A gas-heated house whose ceiling's heat loss halves, imported as the
// upgrade report writes it: the Ceilings row prices the heat-loss change at
// gas's cost per kWh, whatever the furnace's efficiency, so it falls short
// of the yearly costs' difference; only family 3's row "Other" makes up
// the rest.
TEST_F(ImportTest, UpgradeRowsPriceTheHeatLossAtTheFuelsUnitCost) {
    // Gas costs 1751.47 / 35029.4 = 0.05 per kWh. The ceiling loses 2640.0 - 1320.0 = 1320.0 less,
    // so its row is 1320.0 * 0.05 = 66.0, with SHeff playing no part.
    const testing::Row base = {{"CeilHL", "2640.0"},      {"SHeff", "0.724"},       {"NatGasEn", "35029.4"},
                               {"NatGasCst", "1751.47"},  {"ElectricEn", "15000.0"}, {"ElectricCst", "1500.00"}};
    const testing::Row upgrade = {{"CeilHL", "1320.0"},     {"SHeff", "0.724"},       {"NatGasEn", "33241.8"},
                                  {"NatGasCst", "1662.09"}, {"ElectricEn", "14965.8"}, {"ElectricCst", "1496.58"}};
    // The yearly costs differ by 3251.47 - 3158.67 = 92.80; after the ceiling's 66.0 there remain
    // 26.8 for family 3's extra row.
    const std::pair<int, const char*> families[] = {{1, "2|Ceilings|66.0\n"}, {3, "2|Ceilings|66.0\n12|Other|26.8\n"}};
    for (const auto& [family, rows] : families) {
        SCOPED_TRACE(family);
        std::filesystem::remove("Tabulo5a.mdb");
        // Called for its pass file; the two tables it writes are replaced at once.
        upgradeReport(family);
        testing::writeResultsTable("H-B.Txt", base);
        testing::writeResultsTable("H-U.Txt", upgrade);
        EXPECT_EQ(start(), std::nullopt);
        EXPECT_EQ(sql("select round(ElectricCst + NatGasCst, 2), round(ElectricUpgCst + NatGasUpgCst, 2) "
                      "from TabuloData"),
                  "3251.47|3158.67\n");
        EXPECT_EQ(sql("select UpgNum, UpgTitle, round(UpgEnSave, 2) from TabuloUpgs where UpgNum <> 999 "
                      "order by UpgNum"),
                  rows);
    }
}

TEST_F(ImportTest, ExistingReportYesNoCancel) {
    upgradeReport(1, {});
    start();
    // The note marks the stored report, so it shows whether a later import kept or replaced the
    // row.
    sql("update TabuloData set RepComments = 'kept', CommentExists = 1");
    const std::string before = dump();

    boxes_.script({platform::kButtonNo});
    EXPECT_EQ(start(), std::nullopt);
    // No keeps the stored row and goes on to show it; the 12 are the recommendations of the first
    // import.
    EXPECT_EQ(sql("select RepComments, NumOfECMs from TabuloData"), "kept|12\n");
    EXPECT_EQ(boxes_.shown().front().caption, " Warning! ");
    // The mask keeps the button set and the default-button bits and drops the icon bits between
    // them. 0x100 makes the second button, No, the default.
    EXPECT_EQ(boxes_.shown().front().style & 0xF0F, platform::kButtonsYesNoCancel | 0x100);

    boxes_.script({platform::kButtonCancel});
    // Cancel ends the program with code 1 and leaves the database as it was.
    EXPECT_EQ(start(), 1);
    EXPECT_EQ(dump(), before);

    // Yes in a one-file import leaves no upgrade rows behind.
    testing::writePassFile(" 1 1 1 1\r\nH-B.Txt\r\n");
    boxes_.script({platform::kButtonYes});
    EXPECT_EQ(start(), std::nullopt);
    // Yes replaces the row as a whole, so the note is lost and the count of upgrade rows goes back
    // to 0.
    EXPECT_EQ(sql("select RepComments, NumOfECMs from TabuloData"), "|0\n");
    EXPECT_EQ(sql("select count(*) from TabuloUpgs"), "0\n");
}

TEST_F(ImportTest, RefusedFilesImportNothing) {
    upgradeReport(1, {});
    start();
    const std::string before = dump();
    // Each damage function spoils one thing in an otherwise valid import.
    struct Case { const char* name; std::function<void()> damage; };
    const Case cases[] = {
        {"missing upgrade case", [] { std::filesystem::remove("H-U.Txt"); }},
        {"empty AuditID", [] { testing::writeResultsTable("H-B.Txt", {{"AuditID", quoted("   ")}}); }},
        {"bad number", [] { testing::writeResultsTable("H-B.Txt", {{"CeilHL", "abc"}}); }},
        {"upgrade case without row", [] { std::ofstream("H-U.Txt", std::ios::binary) << "\"AuditID\"\r\n"; }},
        {"missing line 3", [] { testing::writePassFile(" 1 2 1 1\r\nH-B.Txt\r\n"); }},
        {"supplementary of another house", [] {
             // Family 4 reads a supplementary file; this one names the house OTHER while the
             // results table is for HOUSE-1, and the import must refuse the pair.
             testing::writePassFile(" 4 1 1 1\r\nH-B.Txt\r\n");
             testing::writeSupplementaryTable("H-B.Sup", {{"AuditID", quoted("OTHER")}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes good files again, so the damage of the previous case does not carry over.
        upgradeReport(1, {});
        c.damage();
        // Only boxes of the coming run may count for the check that the refusal was reported.
        boxes_.clear();
        EXPECT_EQ(start(), 1) << "a batch run ends on a refusal";
        EXPECT_EQ(dump(), before);
        EXPECT_FALSE(boxes_.shown().empty());
        // The same bad files in a run that is not a batch: the import is refused again, but the
        // dialog stays open on the report stored earlier.
        EXPECT_EQ(start(false), std::nullopt) << "the dialog views the database";
    }
}

TEST_F(ImportTest, DatabaseErrorRollsTheImportBack) {
    upgradeReport(1, {});
    start();
    const std::string before = dump();
    // The trigger fails the import only when it inserts upgrade rows, after the user has agreed to
    // replace the stored report, so a rollback has to bring the old rows back.
    sql("create trigger refuse before insert on TabuloUpgs begin select raise(abort, 'injected'); end");
    // The trigger's own name is in the dump, so the comparison needs a state taken after its
    // creation.
    const std::string withTrigger = dump();
    boxes_.script({platform::kButtonYes});
    EXPECT_EQ(start(), 1);
    EXPECT_EQ(dump(), withTrigger);
    // The first box is the question about the existing report, and the database's error text
    // follows it at index 1.
    ASSERT_GE(boxes_.shown().size(), 3u);
    EXPECT_NE(boxes_.shown()[1].text.find("injected"), std::string::npos);
    EXPECT_NE(before, withTrigger);
}

TEST_F(ImportTest, AFullDiskRollsTheImportBackAndEndsABatchRun) {
    upgradeReport(1, {});
    start();
    const std::string before = dump();
    // Another AuditID makes this a new report, so no question about an existing one mixes with the
    // error boxes counted below.
    testing::writeResultsTable("H-B.Txt", {{"AuditID", quoted("OTHER")}});
    testing::writeResultsTable("H-U.Txt", {{"AuditID", quoted("OTHER")}, {"ElectricCst", "400.0"}});
    std::optional<int> end;
    {
        // The limit holds only inside this block, so it is lifted again before the database is
        // read back.
        const testing::FileSizeLimit fullDisk(1000);
        end = start();
    }
    EXPECT_EQ(end, 1);
    EXPECT_EQ(dump(), before);
    // The database's own error, as its two boxes: its text, then its number
    // (a write past the limit is an I/O error to the database; on a full
    // disk it is "database or disk is full", then 13).
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_NE(texts()[0].find("disk"), std::string::npos) << texts()[0];
    // atoi gives 0 for text that is no number, so this also checks that the second box does hold a
    // number.
    EXPECT_NE(std::atoi(texts()[1].c_str()), 0) << texts()[1];
}

TEST_F(ImportTest, ViewOnlyWithAnEmptyDatabaseEnds) {
    // A view-only pass file names no results files, and a database without reports then leaves
    // nothing to show.
    testing::writePassFile(" 1 0 1 1\r\n");
    EXPECT_EQ(start(), 1);
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(boxes_.shown()[0].text, "No data to view!");
    EXPECT_EQ(boxes_.shown()[0].caption, " Database Empty ");
    // Without a pass file: message 113, then the same view-only end.
    std::filesystem::remove("TolvarTabulo.OVT");
    // Drops the boxes of the first run, so front() below is the first message of the second.
    boxes_.clear();
    EXPECT_EQ(start(), 1);
    EXPECT_EQ(boxes_.shown().front().text, "Missing or invalid Pass File!");
}

TEST_F(ImportTest, AddUpgradeRecordThreshold) {
    testing::writeResultsTable("H-B.Txt", {});
    testing::writePassFile(" 1 1 1 1\r\nH-B.Txt\r\n");
    // Built here rather than through start(), because the dialog has to stay alive for direct
    // calls of AddUpgradeRecord.
    CTabuloDlg dialog(StartupContext{CommandLine{.startedByLumiva = true, .batch = true, .answer = BatchAnswer::Default}, testing::kProgramFolder});
    ASSERT_TRUE(dialog.create());
    struct Case { double base; double upgrade; int upgNum; bool added; };
    // The change is taken relative to the base and counts in either direction. 100.0 to 99.0 is
    // 0.01, above the 0.005 passed below; 99.5 gives exactly 0.005 and is not enough. 0.0 / 0.0 is
    // not a number and fails the comparison, while a change from a zero base is infinite and
    // passes.
    const Case cases[] = {
        {100.0, 99.0, 1, true},    {100.0, 99.5, 2, false} /* exactly the threshold */,
        {100.0, 101.0, 3, true},   {0.0, 0.0, 4, false} /* not a number */,
        {0.0, 5.0, 5, true} /* an infinite change */, {100.0, 10.0, 999, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialog.AddUpgradeRecord(c.base, c.upgrade, 0.005, "T", "D", 7.5f, c.upgNum), c.added) << c.upgNum;
    // The dialog's record set is closed before the table is read back through sql.
    dialog.m_recUpgs.close();
    // The saving is base minus upgrade, negative where the cost rises: 100.0 - 101.0 = -1.0.
    // Number 999 marks a recommendation, which stores 0.0 instead of its 90.0.
    EXPECT_EQ(sql("select AuditID, UpgNum, UpgEnSave, UpgCost from TabuloUpgs order by rowid"),
              "HOUSE-1|1|1.0|7.5\nHOUSE-1|3|-1.0|7.5\nHOUSE-1|5|-5.0|7.5\nHOUSE-1|999|0.0|7.5\n");
}

TEST_F(ImportTest, RecordNumberAndCountFollowTheNewRow) {
    // The houses arrive out of order, and their IDs differ, so no run asks about an existing
    // report.
    for (const char* id : {"B", "D", "A"}) {
        testing::writeResultsTable("H-B.Txt", {{"AuditID", quoted(id)}});
        testing::writePassFile(" 1 1 1 1\r\nH-B.Txt\r\n");
        start();
    }
    EXPECT_EQ(recordCount_, 3);
    EXPECT_EQ(recordNumber_, 1) << "A is first in AuditID order";
    testing::writeResultsTable("H-B.Txt", {{"AuditID", quoted("C")}});
    start();
    EXPECT_EQ(recordCount_, 4);
    // In AuditID order the rows are now A, B, C, D, which puts the new C third of four.
    EXPECT_EQ(recordNumber_, 3);
}

}  // namespace
}  // namespace ovt::tabulo
