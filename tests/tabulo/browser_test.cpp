// The main dialog's record browser over a database of four reports, in both
// languages: the moves and their messages at either end, the upgrade group
// of each kind, the title list, and what the moves write back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include <fstream>

#include "browser_fixture.h"
#include "platform/ui/controls.h"
#include "reports/bitmap_button.h"
#include "reports/help_file.h"
#include "ui/screenshots.h"

namespace ovt::tabulo {
namespace {

using BrowserTest = BrowserFixture;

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
    // Every button is its pictures, drawn whole as the button (the up one,
    // or the focused one on the button with the focus); in French they come
    // from the French module, but OK's from the program's own.
    for (int id : {1002, 1004, 1003, 1005, 1, 57670, 1001, 1000, 1007, 1006}) {
        auto* button = dialog_.controlAs<QPushButton>(id);
        EXPECT_TRUE(button->text().isEmpty()) << id;
        const std::optional<int32_t> set = pictureSet(button->accessibleName());
        ASSERT_TRUE(set) << id;
        const auto image = [](const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_RGB32); };
        const QImage drawn = image(button->grab());
        EXPECT_EQ(button->size(), ui::resourcePixmap(*set).size()) << id;
        EXPECT_TRUE(drawn == image(ui::resourcePixmap(*set)) || drawn == image(ui::resourcePixmap(*set + 2))) << id;
    }
    EXPECT_EQ(dialog_.controlAs<QPushButton>(1000)->accessibleName(), french() ? "FPreview" : "Preview");
    EXPECT_EQ(hidden(1037), french()) << "the French dialog shows no record number";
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
    // Read-only fields show the dialog's face, the notes an edit's ground.
    for (int id : {1014, 1015, 1019, 1017, 1018, 1037}) {
        const QPalette palette = dialog_.control(id)->palette();
        EXPECT_EQ(palette.color(QPalette::Base), palette.color(QPalette::Window)) << id;
    }
    const QPalette notes = dialog_.control(1012)->palette();
    EXPECT_NE(notes.color(QPalette::Base), notes.color(QPalette::Window));
    // The French pictures carry French words; the English ones are the program's.
    const QImage top = ui::resourcePixmap(403).toImage();
    resources::clearModules();
    testing::addTabuloResources();
    EXPECT_EQ(top == ui::resourcePixmap(403).toImage(), !french());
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
    // Back to the first row: its cost and savings, shown truncated, keep
    // their cents when the description is edited.
    titles().setCurrentIndex(0);
    EXPECT_EQ(text(1028), "First attic");
    dialog_.setControlText(1028, "Edited attic");
    dialog_.OnNext();
    EXPECT_EQ(sql("select UpgTitle, UpgDesc, UpgCost, UpgEnSave, UpgNum from TabuloUpgs order by rowid"),
              "Attic|Edited attic|1234.9|55.7|0\nAttic|Second attic|800.0|20.0|0\nWindows|Advice|0.0|0.0|999\n");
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
