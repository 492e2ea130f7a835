// Record editing through the main dialog in both languages: a new upgrade
// row with its dialog, deleting the shown row or report, and Find, each
// keeping what the user typed before; the two dialogs are filled by the
// dialog driver and pictured.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPrinter>
#include <QTimer>

#include "browser_fixture.h"
#include "pdf_pages.h"
#include "platform/ui/qt_message_boxes.h"
#include "platform/ui/testing/dialog_driver.h"
#include "reports/messages.h"
#include "ui/screenshots.h"

namespace ovt::tabulo {
namespace {

// Each test drives one main dialog, built by the fixture once per language, through its handlers
// or buttons and then checks both the visible fields and the stored rows. A handler that opens a
// further dialog returns only after that dialog closes, so the test registers its input with the
// driver before making the call. Message boxes are answered from a script or a default answer, and
// boxTexts() hands over the texts shown since it was last called. The tests mostly begin by moving
// to report B, the one with three upgrade rows.
class EditingTest : public BrowserFixture {
protected:
    std::string text(int id) const { return dialog_.controlText(id).toStdString(); }

    testing::DialogDriver driver_;
};

TEST_P(EditingTest, AddRefusesAnEmptyTitleThenShowsTheNewRow) {
    moveTo("B");
    const std::string refusal = french() ? "Titre invalide ou vierge : Veuillez introduire un titre valide"
                                         : " Invalid or blank title! : Please enter a valid title";
    // Registered before OnAdd, because the callback runs while OnAdd is still waiting for the
    // dialog. The first OK is refused and leaves the dialog open, so the same dialog is then
    // filled in and accepted.
    driver_.whenOpens(132, [&](ui::Dialog& d) {
        EXPECT_FALSE(d.control(1014)->isHidden()) << "energy savings in the utility's report";
        d.show();
        testing::saveScreenshot(&d, french() ? "tabulo_add_fr" : "tabulo_add_en");
        press(d, ui::kIdOk);
        EXPECT_EQ(boxTexts(), std::vector<std::string>{refusal});
        d.setControlText(1008, "Furnace");
        d.setControlText(1035, "3000");
        d.setControlText(1014, "250");
        press(d, ui::kIdOk);
    });
    dialog_.OnAdd();
    // B starts with three rows; the stored count must rise to 4 together with the new row in
    // TabuloUpgs.
    EXPECT_EQ(sql("select NumOfECMs from TabuloData where AuditID = 'B'"), "4\n");
    EXPECT_EQ(sql("select UpgNum, UpgTitle, UpgCost, UpgEnSave from TabuloUpgs where AuditID = 'B' order by rowid"),
              "0|Attic|1234.9|55.7\n0|Attic|800.0|20.0\n999|Windows|0.0|0.0\n0|Furnace|3000.0|250.0\n");
    EXPECT_EQ(titles().count(), 4);
    // The selection counts from 0, so 3 is the fourth row, the one just added.
    EXPECT_EQ(dialog_.m_nUpgSel, 3);
    EXPECT_EQ(text(1027), "Furnace");
    EXPECT_EQ(text(1009), "3000");
    // Cancel adds nothing.
    driver_.whenOpens(132, [](ui::Dialog& d) { press(d, ui::kIdCancel); });
    dialog_.OnAdd();
    EXPECT_EQ(sql("select NumOfECMs from TabuloData where AuditID = 'B'"), "4\n");
}

// The refusal's box as the user sees it is as wide as its caption, which a
// title bar would cut otherwise.
TEST_P(EditingTest, TheRefusalBoxIsAsWideAsItsCaption) {
    const QString caption = resourceText(130), refusal = resourceText(129);
    int width = 0;
    // The box blocks its caller, so a zero-delay timer looks at it from inside the box's own event
    // loop. Accepting it there is what lets showQtMessageBox return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        testing::saveScreenshot(box, french() ? "tabulo_add_refusal_fr" : "tabulo_add_refusal_en");
        box->accept();
    });
    // The box takes Windows-1252 bytes, while Qt gives UTF-8, so both texts are converted first.
    ui::showQtMessageBox(platform::utf8ToCp1252(caption.toStdString()).bytes.c_str(),
                         platform::utf8ToCp1252(refusal.toStdString()).bytes.c_str(), platform::kButtonsOk, 0, nullptr);
    QFont bold = QApplication::font();
    bold.setBold(true);
    // If the timer found no box, width is still 0 and this check fails as well.
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(caption) + 100);
}

TEST_P(EditingTest, DeleteAsksAndActsOnlyOnAShownRow) {
    moveTo("B");
    // With No, both the rows and the count kept in TabuloData must stay at 3.
    boxes_.script({platform::kButtonNo});
    dialog_.OnDelete();
    EXPECT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(sql("select count(*), (select NumOfECMs from TabuloData where AuditID = 'B') from TabuloUpgs"), "3|3\n");
    boxes_.script({platform::kButtonYes});
    dialog_.OnDelete();
    // Two rows are titled Attic; only the shown one, First attic, may go, so deletion must not
    // work by title.
    EXPECT_EQ(sql("select UpgDesc from TabuloUpgs order by rowid"), "Second attic\nAdvice\n");
    EXPECT_EQ(sql("select NumOfECMs from TabuloData where AuditID = 'B'"), "2\n");
    EXPECT_EQ(text(1028), "Second attic");
    // C has no rows: nothing is asked.
    boxTexts();
    // The boxes shown so far were taken by the call above, so an empty list after OnDelete means
    // that no question was asked.
    dialog_.OnNext();
    dialog_.OnDelete();
    EXPECT_TRUE(boxTexts().empty());
}

TEST_P(EditingTest, DelRemovesTheReportAndItsRowsButNeverTheLast) {
    moveTo("B");
    boxes_.setDefaultAnswer(platform::kButtonYes);
    dialog_.OnDel();
    EXPECT_EQ(sql("select AuditID from TabuloData order by AuditID"), "A\nC\nD\n");
    // All three upgrade rows in the database belong to B, so none may be left once B is gone.
    EXPECT_EQ(sql("select count(*) from TabuloUpgs"), "0\n");
    // The report after the deleted one takes its place: C becomes number 2 of A, C, D.
    EXPECT_EQ(dialog_.m_strFileID, "C");
    EXPECT_EQ(dialog_.m_nRecordNumber, 2);
    // Deleting the last report, D, has no successor to show, so the dialog falls back to C, now
    // number 2 of 2.
    dialog_.OnEnd();
    dialog_.OnDel();
    EXPECT_EQ(dialog_.m_strFileID, "C");
    EXPECT_EQ(dialog_.m_nRecordNumber, 2);
    EXPECT_EQ(dialog_.m_nRecordCount, 2);
    EXPECT_EQ(dialog_.m_strTemplate, french() ? "Upgradef5.crp" : "Upgrade5.crp") << "the kind is re-read";
    // The first of these two calls removes C; the second meets A as the only report left and must
    // keep it, even though every question is answered Yes.
    dialog_.OnDel();
    dialog_.OnDel();
    EXPECT_EQ(sql("select AuditID from TabuloData"), "A\n");
    EXPECT_EQ(dialog_.m_nRecordCount, 1);
}

TEST_P(EditingTest, DelStopsAtARowThatCannotBeDeleted) {
    moveTo("B");
    // The trigger makes any delete from TabuloUpgs fail, while the rest of the database keeps
    // working.
    sqlExec("create trigger keep before delete on TabuloUpgs begin select raise(abort, 'kept'); end");
    boxes_.setDefaultAnswer(platform::kButtonYes);
    dialog_.OnDel();
    EXPECT_EQ(sql("select count(*) from TabuloUpgs"), "3\n");
}

TEST_P(EditingTest, FindNeedsTextAndAnExactFileId) {
    const std::string refusal = french() ? " Invalide code d’identification de recherche : "
                                           "Veuillez introduire une chaîne de recherche valide"
                                         : " Invalid search ID : Please enter a valid search string";
    // OK without text is refused and the dialog stays open, so the same dialog can then search for
    // C.
    driver_.whenOpens(150, [&](ui::Dialog& d) {
        d.show();
        testing::saveScreenshot(&d, french() ? "tabulo_find_fr" : "tabulo_find_en");
        press(d, ui::kIdOk);
        EXPECT_EQ(boxTexts(), std::vector<std::string>{refusal});
        d.setControlText(1040, "C");
        press(d, ui::kIdOk);
    });
    dialog_.OnFind();
    EXPECT_EQ(dialog_.m_strFileID, "C");
    EXPECT_EQ(dialog_.m_nRecordNumber, 3);
    EXPECT_EQ(dialog_.m_strTemplate, french() ? "Upgradef5.crp" : "Upgrade5.crp");
    driver_.whenOpens(150, [](ui::Dialog& d) {
        // A lower-case c must not find C: the match is case-sensitive, and a failed search leaves
        // the shown report where it was.
        d.setControlText(1040, "c");
        press(d, ui::kIdOk);
    });
    dialog_.OnFind();
    // The earlier refusal was already taken by boxTexts(), so exactly one box is left, and index 0
    // below is valid.
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(platform::cp1252ToUtf8(boxes_.shown()[0].text),
              french() ? "Code d’identification de vérification introuvable : correspondance exacte obligatoire!"
                       : "Audit ID not found - requires an exact match!");
    EXPECT_EQ(dialog_.m_strFileID, "C");
    EXPECT_EQ(dialog_.m_nRecordNumber, 3);
}

// What the user typed (the notes, the shown row's description and cost) is
// written before Add, Delete and Find show the stored values again, and is
// what the report prints.
TEST_P(EditingTest, AddDeleteAndFindKeepWhatWasTypedForThePrintedReport) {
    moveTo("B");
    // Both queries are kept as text because they are run again after later steps; rowid order
    // lists the rows as they were added.
    const std::string notes = "select RepComments, CommentExists from TabuloData where AuditID = 'B'";
    const std::string rows = "select UpgTitle, UpgDesc, UpgCost from TabuloUpgs where AuditID = 'B' order by rowid";
    dialog_.setControlText(1012, "Client wants a quote");
    dialog_.setControlText(1028, "Attic to R-56");
    dialog_.setControlText(1009, "2500");
    driver_.whenOpens(132, [](ui::Dialog& d) {
        d.setControlText(1008, "Basement insulation");
        d.setControlText(1035, "3000");
        press(d, ui::kIdOk);
    });
    // The buttons are pressed, rather than the handlers called, so that the link from control to
    // handler is tested too.
    press(dialog_, 1021);
    EXPECT_EQ(text(1012), "Client wants a quote");
    EXPECT_EQ(text(1027), "Basement insulation");
    EXPECT_EQ(sql(notes), "Client wants a quote|1\n");
    // Only the row shown while typing changes, its cost going from 1234.9 to 2500.0; the new row
    // has an empty description because none was typed.
    EXPECT_EQ(sql(rows), "Attic|Attic to R-56|2500.0\nAttic|Second attic|800.0\nWindows|Advice|0.0\n"
                         "Basement insulation||3000.0\n");

    // Delete, answered Yes, removes the shown row and keeps the notes typed since.
    dialog_.setControlText(1012, "Quote by Friday");
    // The row added above is still the shown one, so it is the one deleted.
    boxes_.script({platform::kButtonYes});
    press(dialog_, 1022);
    EXPECT_EQ(text(1012), "Quote by Friday");
    EXPECT_EQ(sql(notes), "Quote by Friday|1\n");
    EXPECT_EQ(sql("select count(*) from TabuloUpgs where UpgTitle = 'Basement insulation'"), "0\n");

    // Find leaves the report with its notes written, also when it finds none.
    const auto find = [this](const char* id) {
        // A callback is registered for each search, and id is captured by value, as the callback
        // runs later, while the button press is being handled.
        driver_.whenOpens(150, [id](ui::Dialog& d) {
            d.setControlText(1040, id);
            press(d, ui::kIdOk);
        });
        press(dialog_, 1006);
    };
    dialog_.setControlText(1012, "Quote sent");
    find("Nobody");
    EXPECT_EQ(text(1012), "Quote sent");
    EXPECT_EQ(sql(notes), "Quote sent|1\n");
    dialog_.setControlText(1012, "Quote sent on Monday");
    find("A");
    EXPECT_EQ(dialog_.m_strFileID, "A");
    EXPECT_EQ(sql(notes), "Quote sent on Monday|1\n");
    // Going to A and back makes the dialog load B from the database, so these fields prove what
    // was stored and not what was left on screen.
    find("B");
    EXPECT_EQ(text(1012), "Quote sent on Monday");
    EXPECT_EQ(text(1028), "Attic to R-56");
    EXPECT_EQ(text(1009), "2500");

    const std::filesystem::path pdf = folder_.path() / "typed.pdf";
    // The chooser stands in for the printer dialog: it directs the output to a PDF file, and
    // returning true lets printing go on. The path is captured by value since dialog_ outlives
    // this test body.
    dialog_.setPrintChooser([pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        return true;
    });
    press(dialog_, 1001);
    const std::string printed = testing::flat(testing::pdfText(pdf));
    // The utility's report is bilingual, its dollars written as in English.
    for (const char* typed : {"Quote sent on Monday", "Attic to R-56", "$2500.00"})
        EXPECT_NE(printed.find(typed), std::string::npos) << typed << "\n" << printed;
    // The deleted row must not reach the printed report either.
    EXPECT_EQ(printed.find("Basement insulation"), std::string::npos);
}

// Every test runs twice, with parameter 1 for English and 2 for French.
INSTANTIATE_TEST_SUITE_P(Languages, EditingTest, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "English" : "French"; });

}  // namespace
}  // namespace ovt::tabulo
