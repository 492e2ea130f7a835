// The main dialog's record browser over a database of four reports, in both
// languages: the moves and their messages at either end, the upgrade group
// of each kind, the title list, and what the moves write back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>

#include <sqlite3.h>

#include "platform/testing/scripted_message_boxes.h"
#include "reports/help_file.h"
#include "reports/tabulo_app.h"
#include "reports/tabulo_dlg.h"
#include "tabulo_fixture.h"
#include "ui/screenshots.h"

namespace ovt::tabulo {
namespace {

using testing::quoted;

void sqlExec(const std::string& statement) {
    sqlite3* db = nullptr;
    sqlite3_open("Tabulo5a.mdb", &db);
    sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

std::string sql(const std::string& query) {
    sqlite3* db = nullptr;
    sqlite3_open("Tabulo5a.mdb", &db);
    std::string out;
    sqlite3_exec(db, query.c_str(), [](void* o, int n, char** values, char**) {
        auto& text = *static_cast<std::string*>(o);
        for (int i = 0; i < n; ++i) text += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
        text += "\n";
        return 0;
    }, &out, nullptr);
    sqlite3_close(db);
    return out;
}

// Reports A (basic), B (the utility's upgrade report with two rows of the
// same title and a recommendation), C (an upgrade report without rows) and
// D (basic), imported one by one, then opened for viewing only.
class BrowserTest : public ::testing::TestWithParam<int> {
protected:
    BrowserTest() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder_.path());
        for (const char* id : {"A", "B", "C", "D"}) {
            const bool upgrade = id[0] == 'B' || id[0] == 'C';
            testing::writeResultsTable("H-B.Txt", {{"AuditID", quoted(id)}, {"ClientN", quoted(std::string("Client ") + id)}});
            testing::writeResultsTable("H-U.Txt", {{"AuditID", quoted(id)}, {"ElectricCst", "400.0"}});
            testing::writePassFile(upgrade ? " 1 2 1 1\r\nH-B.Txt\r\nH-U.Txt\r\n" : " 1 1 1 1\r\nH-B.Txt\r\n");
            CTabuloDlg importing(StartupContext{CommandLine{true, true, BatchAnswer::Default}, testing::kProgramFolder});
            importing.create();
        }
        sqlExec("delete from TabuloUpgs;"
                "update TabuloData set Application = 3, NumOfECMs = 3 where AuditID = 'B';"
                "update TabuloData set NumOfECMs = 0 where AuditID = 'C';"
                "update TabuloData set RepComments = 'Notes of A', CommentExists = 1 where AuditID = 'A';"
                "insert into TabuloUpgs (AuditID, UpgNum, UpgTitle, UpgDesc, UpgCost, UpgEnSave) values"
                " ('B', 0, 'Attic', 'First attic', 1234.9, 55.7),"
                " ('B', 0, 'Attic', 'Second attic', 800.0, 20.0),"
                " ('B', 999, 'Windows', 'Advice', 0.0, 0.0);");
        testing::writePassFile(" 1 0 " + std::to_string(GetParam()) + " 1\r\n");
        app_.chooseLanguage();
        boxes_.clear();
        EXPECT_TRUE(dialog_.create());
        EXPECT_EQ(dialog_.endCode(), std::nullopt);
        dialog_.OnTop();
    }
    ~BrowserTest() override {
        dialog_.m_recData.close();
        dialog_.m_recUpgs.close();
        std::filesystem::current_path(previous_);
        resources::clearModules();
        testing::addTabuloResources();
    }

    QString text(int id) const { return dialog_.controlText(id); }
    bool hidden(int id) const { return dialog_.control(id)->isHidden(); }
    QComboBox& titles() const { return *dialog_.controlAs<QComboBox>(1027); }
    bool french() const { return GetParam() == 2; }

    std::vector<std::string> boxTexts() {
        std::vector<std::string> all;
        for (const testing::ShownBox& box : boxes_.shown()) all.push_back(platform::cp1252ToUtf8(box.caption + ": " + box.text));
        boxes_.clear();
        return all;
    }

    void moveTo(const char* id) {
        dialog_.OnTop();
        while (dialog_.m_strFileID != id) dialog_.OnNext();
    }

    testing::TemporaryFolder folder_;
    std::filesystem::path previous_;
    testing::ScriptedMessageBoxes boxes_;
    CTabuloApp app_{CommandLine{true, false, BatchAnswer::Default}, testing::kProgramFolder};
    CTabuloDlg dialog_{StartupContext{CommandLine{true, false, BatchAnswer::Default}, testing::kProgramFolder}};
};

TEST_P(BrowserTest, MovesStopAtEitherEndWithTheirMessage) {
    const std::string top = french() ? "Début: Début du fichier!" : "Top: Top of file!";
    const std::string end = french() ? "Fin: Fin du fichier!" : "End: End of file!";
    EXPECT_EQ(dialog_.m_nRecordCount, 4);
    EXPECT_EQ(dialog_.m_strFileID, "A");
    dialog_.OnPrev();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{top});
    EXPECT_EQ(dialog_.m_strFileID, "A");
    EXPECT_EQ(dialog_.m_nRecordNumber, 1);
    dialog_.OnNext();
    EXPECT_EQ(dialog_.m_strFileID, "B");
    EXPECT_EQ(text(1037), "2");
    EXPECT_EQ(text(1015), "Client B");
    dialog_.OnEnd();
    EXPECT_EQ(dialog_.m_strFileID, "D");
    EXPECT_EQ(dialog_.m_nRecordNumber, 4);
    dialog_.OnNext();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{end});
    EXPECT_EQ(dialog_.m_strFileID, "D");
    EXPECT_EQ(dialog_.m_nRecordNumber, 4);
    dialog_.OnPrev();
    EXPECT_EQ(dialog_.m_strFileID, "C");
    EXPECT_EQ(dialog_.m_nRecordNumber, 3);
    EXPECT_TRUE(boxTexts().empty());
}

TEST_P(BrowserTest, UpgradeGroupFollowsTheKindOfEachRecord) {
    EXPECT_TRUE(hidden(1030));
    for (int id : {1049, 1050, 1027, 1028, 1009, 1010, 1021, 1022, 1031, 1032, 1033, 1034}) EXPECT_TRUE(hidden(id)) << id;
    dialog_.OnNext();
    dialog_.show();
    QApplication::processEvents();
    testing::saveScreenshot(&dialog_, french() ? "tabulo_browser_fr" : "tabulo_browser_en");
    EXPECT_FALSE(hidden(1030));
    EXPECT_EQ(dialog_.m_strReportType, "DP Upgrade");
    EXPECT_EQ(dialog_.m_strTemplate, "DPUpg5.crp") << "one template for both languages";
    ASSERT_EQ(titles().count(), 3);
    EXPECT_EQ(titles().itemText(2), "Windows");
    // An upgrade row: cost and, in the utility's report, energy savings; truncated.
    EXPECT_EQ(text(1027), "Attic");
    EXPECT_EQ(text(1028), "First attic");
    EXPECT_EQ(text(1009), "1234");
    EXPECT_EQ(text(1010), "55");
    EXPECT_FALSE(hidden(1009));
    EXPECT_FALSE(hidden(1010));
    EXPECT_TRUE(dialog_.controlAs<QRadioButton>(1049)->isChecked());
    // Moving to a basic report hides the group again; C, an upgrade report
    // without rows, shows no row.
    dialog_.OnNext();
    EXPECT_EQ(dialog_.m_strFileID, "C");
    EXPECT_EQ(dialog_.m_strTemplate, french() ? "Upgradef5.crp" : "Upgrade5.crp");
    EXPECT_EQ(titles().count(), 0);
    EXPECT_EQ(text(1027), "");
    EXPECT_EQ(text(1009), "0");
    EXPECT_FALSE(dialog_.controlAs<QRadioButton>(1049)->isChecked());
    EXPECT_FALSE(dialog_.controlAs<QRadioButton>(1050)->isChecked());
    dialog_.OnNext();
    EXPECT_TRUE(hidden(1030));
    EXPECT_EQ(dialog_.m_strTemplate, french() ? "Basicf5.crp" : "Basic5.crp");
}

TEST_P(BrowserTest, SelectionMovesByIndexAndKeepsTheEdits) {
    moveTo("B");
    // The second of two equal titles is reachable and shown as such.
    dialog_.OnSetfocusUpgTitle();
    titles().setCurrentIndex(1);
    EXPECT_EQ(text(1028), "Second attic");
    EXPECT_EQ(text(1009), "800");
    EXPECT_EQ(titles().currentIndex(), 1);
    // A recommendation hides cost and savings.
    titles().setCurrentIndex(2);
    EXPECT_EQ(text(1028), "Advice");
    EXPECT_TRUE(hidden(1009));
    EXPECT_TRUE(hidden(1010));
    EXPECT_TRUE(dialog_.controlAs<QRadioButton>(1050)->isChecked());
    // Back to the first row: its cost was shown truncated and is written so.
    titles().setCurrentIndex(0);
    EXPECT_EQ(text(1028), "First attic");
    dialog_.setControlText(1028, "Edited attic");
    dialog_.OnNext();
    EXPECT_EQ(sql("select UpgTitle, UpgDesc, UpgCost, UpgEnSave, UpgNum from TabuloUpgs order by rowid"),
              "Attic|Edited attic|1234.0|55.0|0\nAttic|Second attic|800.0|20.0|0\nWindows|Advice|0.0|0.0|999\n");
}

TEST_P(BrowserTest, TypedTitleIsStoredOnlyOnAShownRow) {
    moveTo("B");
    titles().setEditText("Basement");
    dialog_.OnKillfocusUpgTitle();
    EXPECT_EQ(titles().itemText(0), "Basement");
    EXPECT_EQ(text(1027), "Basement");
    EXPECT_EQ(sql("select UpgTitle from TabuloUpgs where UpgDesc = 'First attic'"), "Basement\n");
    dialog_.OnNext();
    titles().setEditText("Nowhere");
    dialog_.OnKillfocusUpgTitle();
    EXPECT_EQ(text(1027), "");
    dialog_.OnNext();
    EXPECT_EQ(sql("select count(*) from TabuloUpgs where UpgTitle = 'Nowhere'"), "0\n");
}

TEST_P(BrowserTest, NotesAreWrittenBackOnEveryMove) {
    EXPECT_EQ(text(1012), "Notes of A");
    dialog_.setControlText(1012, "");
    dialog_.OnNext();
    dialog_.setControlText(1012, "Notes of B");
    dialog_.OnPrev();
    EXPECT_EQ(sql("select AuditID, RepComments, CommentExists from TabuloData where AuditID in ('A', 'B')"),
              "A||0\nB|Notes of B|1\n");
}

TEST_P(BrowserTest, EmptyTableOnlyRefreshesOrShowsItsMessage) {
    sqlExec("delete from TabuloData");
    dialog_.m_recData.close();
    dialog_.m_recData.open("TabuloData");
    dialog_.m_recData.setCurrentIndex("AuditID");
    dialog_.OnTop();
    dialog_.OnEnd();
    EXPECT_TRUE(boxTexts().empty());
    dialog_.OnPrev();
    dialog_.OnNext();
    EXPECT_EQ(boxTexts().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Languages, BrowserTest, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "English" : "French"; });

TEST(HelpFileTest, FoundInAnyCaseOnlyInItsFolder) {
    testing::TemporaryFolder folder;
    EXPECT_EQ(findHelpFile(folder.path(), "TABULO.HLP"), std::nullopt);
    std::ofstream(folder.path() / "Tabulo.hlp") << "x";
    EXPECT_EQ(findHelpFile(folder.path(), "TABULO.HLP"), folder.path() / "Tabulo.hlp");
    EXPECT_EQ(findHelpFile(folder.path(), "FTABULO.HLP"), std::nullopt);
}

}  // namespace
}  // namespace ovt::tabulo
