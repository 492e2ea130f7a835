// Preview, printing and OK of the main dialog in both languages: the label
// choice of families 2 and 5 and the template name put back after it, 168
// for a report kind without a template, the page range and printer checks
// (186, 187) of printing, the print dialog's PDF file, the upgrade rows of
// a report kept to the cent by viewing and printing it, a PDF cut short by
// a full disk, the report layer closed by OK, and a report layer that does
// not open.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <fstream>

#include "browser_fixture.h"
#include "support/file_size_limit.h"
#include "host/run_host.h"
#include "pdf_pages.h"
#include "platform/report/preview_window.h"
#include "platform/ui/testing/dialog_driver.h"
#include "reports/report_layouts.h"
#include "ui/screenshots.h"

namespace ovt::tabulo {
namespace {

// Report D as a report of another family and number of files.
void makeKind(int family, int files) {
    sqlExec("update TabuloData set Application = " + std::to_string(family) + ", PgmMode = " + std::to_string(files) +
            " where AuditID = 'D'");
}

class ReportOutputTest : public BrowserFixture {
protected:
    // Chooses the label (0 report, 1 preprinted stock) in dialog 158.
    void chooseLabel(int choice) {
        driver_.whenOpens(158, [choice](ui::Dialog& d) {
            d.controlAs<QRadioButton>(choice == 0 ? 1054 : 1056)->setChecked(true);
            press(d, ui::kIdOk);
        });
    }
    std::string previewed() {
        dialog_.OnPreview();
        report::ReportJob* job = dialog_.m_printEngine.currentJob();
        return job != nullptr ? std::string(job->layout().name) : std::string();
    }
    std::string english(const char* en, const char* fr) const { return french() ? fr : en; }
    // Dollars as the report prints them ("112.63" is "$112.63", "112,63 $").
    std::string dollars(std::string amount) const {
        if (!french()) return "$" + amount;
        std::replace(amount.begin(), amount.end(), '.', ',');
        return amount + " $";
    }
    // The shown report printed into `pdf` through the print dialog.
    void printInto(const std::filesystem::path& pdf) {
        dialog_.setPrintChooser([pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf.string()));
            return true;
        });
        press(dialog_, 1001);
    }

    testing::DialogDriver driver_;
};

TEST_P(ReportOutputTest, PreviewOfAFamilyOneReportUsesItsTemplateInAWindowBesideTheDialog) {
    moveTo("A");
    EXPECT_EQ(previewed(), english("Basic5.crp", "Basicf5.crp"));
    EXPECT_TRUE(std::find(driver_.opened().begin(), driver_.opened().end(), 158) == driver_.opened().end());
    QWidget* window = dialog_.m_printEngine.currentJob()->window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), english("Report", "Rapport"));
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), &dialog_) << "closed with the dialog";
    testing::saveScreenshot(window, french() ? "tabulo_preview_fr" : "tabulo_preview_en");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{});
    // Each preview is a job and a window of its own.
    EXPECT_EQ(previewed(), english("Basic5.crp", "Basicf5.crp"));
    EXPECT_NE(dialog_.m_printEngine.currentJob()->window(), window);
}

// The preview beside its owner on a 1280 x 1024 screen (the task bar takes
// its bottom 40 pixels): to the right when there is room, else to the left,
// else as far right as the screen goes, never off it.
TEST(PreviewPlacement, ThePreviewStaysOnTheScreenThatHoldsItsOwner) {
    const QRect screen(0, 0, 1280, 984);
    const QSize preview(886, 830);
    struct Case {
        const char* where;
        QRect owner;
        QPoint placed;
    };
    const Case cases[] = {
        {"room on the right", QRect(0, 0, 380, 400), QPoint(388, 0)},
        {"room on the left", QRect(900, 100, 370, 400), QPoint(6, 100)},
        {"room on neither side", QRect(300, 300, 660, 420), QPoint(394, 154)},
        {"an owner partly off the screen", QRect(-200, 900, 660, 420), QPoint(394, 154)},
    };
    for (const Case& c : cases) {
        const QRect placed = report::frameBeside(c.owner, preview, screen);
        EXPECT_EQ(placed.topLeft(), c.placed) << c.where;
        EXPECT_EQ(placed.size(), preview) << c.where;
        EXPECT_TRUE(screen.contains(placed)) << c.where;
    }
    // A screen smaller than the window: the window is cut to the screen.
    const QRect small(0, 0, 800, 600);
    EXPECT_EQ(report::frameBeside(QRect(100, 100, 400, 300), preview, small), small);
    // A second screen to the right of the first.
    const QRect second(1280, 0, 1920, 1080);
    EXPECT_EQ(report::frameBeside(QRect(1300, 50, 600, 400), preview, second).topLeft(), QPoint(1908, 50));
}

TEST_P(ReportOutputTest, ThePreviewScrollsWithPageDownAndClosesWithEscape) {
    moveTo("A");
    dialog_.show();
    dialog_.OnPreview();
    QPointer<QWidget> window = dialog_.m_printEngine.currentJob()->window();
    ASSERT_FALSE(window.isNull());
    auto* preview = static_cast<report::PreviewWindow*>(window.data());
    ASSERT_NE(preview->screen(), nullptr);
    EXPECT_TRUE(preview->screen()->availableGeometry().contains(preview->frameGeometry()));
    QScrollBar* bar = preview->scrollArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "a page is taller than the window";
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(preview, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), std::min(bar->pageStep(), bar->maximum()));
    QTest::keyClick(preview, Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(preview, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull()) << "closed and gone";
}

TEST_P(ReportOutputTest, TheLabelChoiceServesOneOutputAndTheTemplateNameComesBack) {
    struct Case {
        int family, choice;
        const char* english;
        const char* french;
    };
    const Case cases[] = {
        {2, 1, "VKLabel5.crp", "VKLabel5.crp"},
        {2, 0, "Verdamar5.crp", "Verdamarf5.crp"},
        {5, 1, "VKNHLabele.crp", "VKNHLabelf.crp"},
        {5, 0, "VerdamarNew5.crp", "VerdamarNewf5.crp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        makeKind(c.family, 1);
        moveTo("D");
        const std::string before = dialog_.m_strTemplate;
        chooseLabel(c.choice);
        EXPECT_EQ(previewed(), french() ? c.french : c.english);
        EXPECT_EQ(dialog_.m_strTemplate, before);
    }
    // Cancel outputs nothing and keeps the template name.
    report::ReportJob* last = dialog_.m_printEngine.currentJob();
    driver_.whenOpens(158, [](ui::Dialog& d) { press(d, ui::kIdCancel); });
    dialog_.OnPreview();
    driver_.whenOpens(158, [](ui::Dialog& d) { press(d, ui::kIdCancel); });
    dialog_.OnPrint();
    EXPECT_EQ(dialog_.m_printEngine.currentJob(), last);
    EXPECT_EQ(dialog_.m_strTemplate, english("VerdamarNew5.crp", "VerdamarNewf5.crp"));
}

TEST_P(ReportOutputTest, ABatchRunPrintsTheReportOrTheLabelIntoAPdfFile) {
    makeKind(2, 1);
    moveTo("D");
    const std::string report = english("Verdamar5.crp", "Verdamarf5.crp");
    const std::filesystem::path pdf = folder_.path() / "label.pdf";
    EXPECT_EQ(dialog_.printToPdf(pdf, true), 0);
    EXPECT_EQ(dialog_.m_printEngine.currentJob()->layout().name, "VKLabel5.crp");
    EXPECT_EQ(dialog_.m_strTemplate, report);
    EXPECT_EQ(testing::pdfPageCount(pdf), 1);
    EXPECT_NE(testing::flat(testing::pdfText(pdf)).find("D"), std::string::npos);
    testing::pdfPagesAsPng(pdf, french() ? "batch-label-fr" : "batch-label-en");
    EXPECT_EQ(dialog_.printToPdf(pdf, false), 0);
    EXPECT_EQ(dialog_.m_printEngine.currentJob()->layout().name, report);
    // A file that cannot be written, and a kind without a template.
    EXPECT_EQ(dialog_.printToPdf(folder_.path() / "missing" / "r.pdf", false), 1);
    makeKind(3, 1);
    moveTo("D");
    EXPECT_EQ(dialog_.printToPdf(pdf, false), 1);
    const std::vector<std::string> boxes = boxTexts();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("r.pdf: cannot be written."), std::string::npos);
    EXPECT_EQ(boxes[1], "Tabulo: " + english("Invalid report type/name!", "Rapport invalide!"));
}

TEST_P(ReportOutputTest, APdfThatCannotBeWrittenWholeKeepsThePreviousFile) {
    moveTo("A");
    const std::filesystem::path pdf = folder_.path() / "report.pdf";
    std::ofstream(pdf, std::ios::binary) << "the previous report";
    {
        const testing::FileSizeLimit fullDisk(2048);
        EXPECT_EQ(dialog_.printToPdf(pdf, false), 1);
    }
    EXPECT_EQ(testing::readWhole(pdf), "the previous report");
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
        EXPECT_EQ(entry.path().filename().string().find("report.pdf."), std::string::npos) << "a temporary left beside it";
    const std::vector<std::string> boxes = boxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("report.pdf: cannot be written."), std::string::npos);
    // With room, the whole report replaces it.
    EXPECT_EQ(dialog_.printToPdf(pdf, false), 0);
    EXPECT_GT(testing::pdfPageCount(pdf), 0);
}

TEST_P(ReportOutputTest, AReportKindWithoutATemplateGives168) {
    makeKind(3, 1);
    moveTo("D");
    EXPECT_EQ(dialog_.m_strTemplate, "Invalid");
    dialog_.OnPreview();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Tabulo: " + english("Invalid report type/name!", "Rapport invalide!")});
    EXPECT_EQ(dialog_.m_printEngine.currentJob(), nullptr);
    EXPECT_EQ(dialog_.m_strTemplate, "Invalid");
}

TEST_P(ReportOutputTest, PrintingAllPrintsEveryPageAndARangePastTheEndGives186) {
    std::string notes;
    for (int line = 1; line <= 150; ++line) notes += "Line " + std::to_string(line) + " of the notes.\n";
    moveTo("A");
    dialog_.setControlText(1012, QString::fromStdString(notes));
    const std::filesystem::path all = folder_.path() / "all.pdf";
    dialog_.setPrintChooser([&](QPrinter& printer) {
        EXPECT_EQ(printer.fromPage(), 1);
        EXPECT_EQ(printer.toPage(), 1);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(all.string()));
        return true;
    });
    dialog_.OnPrint();
    const int pages = static_cast<int>(dialog_.m_printEngine.currentJob()->pages().size());
    ASSERT_GE(pages, 3);
    EXPECT_EQ(testing::pdfPageCount(all), pages);
    testing::pdfPagesAsPng(all, french() ? "print-all-fr" : "print-all-en");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{});

    const std::filesystem::path range = folder_.path() / "range.pdf";
    dialog_.setPrintChooser([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(range.string()));
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, pages + 5);
        return true;
    });
    dialog_.OnPrint();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Tabulo: Problem setting print options"}) << "English in French too";
    EXPECT_EQ(testing::pdfPageCount(range), pages - 1);
    testing::pdfPagesAsPng(range, french() ? "print-range-fr" : "print-range-en");
    EXPECT_NE(testing::flat(testing::pdfText(range, 1)).find("Page 2 "), std::string::npos);
}

TEST_P(ReportOutputTest, APrinterThatCannotBeUsedGives187) {
    moveTo("A");
    dialog_.setPrintChooser([](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName({});
        return true;
    });
    dialog_.OnPrint();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Tabulo: Error setting printer type"}) << "one refusal";
    // A cancelled print dialog prints nothing.
    dialog_.setPrintChooser([](QPrinter&) { return false; });
    report::ReportJob* last = dialog_.m_printEngine.currentJob();
    dialog_.OnPrint();
    EXPECT_EQ(dialog_.m_printEngine.currentJob(), last);
}

// Print without a printer: the print dialog offers the toolkit's PDF file,
// and printing into it writes the whole report.
TEST_P(ReportOutputTest, ThePrintDialogOffersThePdfFileAndPrintsTheReportIntoIt) {
    moveTo("A");
    const std::filesystem::path pdf = folder_.path() / "printed.pdf";
    QStringList printers;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        auto* list = shown->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i) printers << list->itemText(i);
        const int file = list->findText(QStringLiteral("(PDF)"), Qt::MatchEndsWith);
        if (file < 0) {
            shown->reject();
            return;
        }
        list->setCurrentIndex(file);
        shown->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(QString::fromStdString(pdf.string()));
        testing::saveScreenshot(shown, french() ? "tabulo_print_fr" : "tabulo_print_en");
        shown->accept();
    });
    press(dialog_, 1001);
    EXPECT_EQ(printers.filter(QStringLiteral("(PDF)")).size(), 1) << printers.join(", ").toStdString();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{}) << "no Error setting printer type";
    report::ReportJob* job = dialog_.m_printEngine.currentJob();
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(testing::pdfPageCount(pdf), static_cast<int>(job->pages().size()));
    EXPECT_NE(testing::flat(testing::pdfText(pdf)).find("Client A"), std::string::npos);
}

// An upgrade report as the import writes it: rows numbered by category,
// their dollars with cents. The dialog shows whole dollars; previewing and
// printing write back only what the user changed, on any row shown.
TEST_P(ReportOutputTest, ViewingAnUpgradeReportKeepsItsRowsToTheCent) {
    sqlExec("update TabuloData set NumOfECMs = 3 where AuditID = 'C';"
            "insert into TabuloUpgs (AuditID, UpgNum, UpgTitle, UpgDesc, UpgCost, UpgEnSave) values"
            " ('C', 1, 'Main Walls', '', 0.0, 112.63),"
            " ('C', 2, 'Ceilings', 'Blown cellulose', 850.75, 98.27),"
            " ('C', 9, 'Hot water', '', 0.0, 49.37);");
    const std::string rows = "select UpgNum, UpgTitle, UpgDesc, UpgCost, UpgEnSave from TabuloUpgs where AuditID = 'C'";
    const std::string imported = sql(rows);
    moveTo("C");
    EXPECT_EQ(dialog_.m_strReportType, "Upgrade");
    EXPECT_TRUE(hidden(1010)) << "the savings are not shown in this report";
    press(dialog_, 1000);
    EXPECT_EQ(sql(rows), imported);
    dialog_.OnSetfocusUpgTitle();
    titles().setCurrentIndex(1);
    EXPECT_EQ(text(1009), "850");
    press(dialog_, 1000);
    const std::filesystem::path pdf = folder_.path() / "upgrade.pdf";
    printInto(pdf);
    EXPECT_EQ(sql(rows), imported);
    const std::string printed = testing::flat(testing::pdfText(pdf));
    for (const char* amount : {"112.63", "850.75", "98.27", "260.27"})
        EXPECT_NE(printed.find(dollars(amount)), std::string::npos) << amount << "\n" << printed;
    EXPECT_EQ(boxTexts(), std::vector<std::string>{});

    // A cost typed is written as typed; the row keeps its number and its
    // saving. Made a recommendation, it is numbered so, and back an upgrade
    // of the user's.
    auto* cost = dialog_.controlAs<QLineEdit>(1009);
    cost->selectAll();
    cost->insert("900");
    press(dialog_, 1000);
    EXPECT_EQ(sql(rows + " and UpgTitle = 'Ceilings'"), "2|Ceilings|Blown cellulose|900.0|98.27\n");
    press(dialog_, 1050);
    press(dialog_, 1000);
    EXPECT_EQ(sql("select UpgNum from TabuloUpgs where UpgTitle = 'Ceilings'"), "999\n");
    press(dialog_, 1049);
    press(dialog_, 1000);
    EXPECT_EQ(sql("select UpgNum, UpgCost, UpgEnSave from TabuloUpgs where UpgTitle = 'Ceilings'"), "0|900.0|98.27\n");
    EXPECT_EQ(sql(rows + " and UpgTitle <> 'Ceilings'"), "1|Main Walls||0.0|112.63\n9|Hot water||0.0|49.37\n");
}

TEST_P(ReportOutputTest, OkSavesTheNotesAndClosesTheReportLayerWithItsPreviews) {
    moveTo("A");
    dialog_.OnPreview();
    QPointer<QWidget> window = dialog_.m_printEngine.currentJob()->window();
    dialog_.setControlText(1012, "Notes saved by OK");
    dialog_.controlAs<QAbstractButton>(1)->click();
    EXPECT_EQ(sql("select RepComments from TabuloData where AuditID = 'A'"), "Notes saved by OK\n");
    EXPECT_FALSE(dialog_.m_printEngine.isOpen());
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(dialog_.result(), ui::kIdOk);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReportOutputTest, ::testing::Values(1, 2));

// A report layer without a layout of the program's tables: the message, and
// a dialog initialised all the same, without Preview and Print.
TEST(ReportLayerOpening, AMissingLayoutLeavesTheDialogWithoutPreviewAndPrint) {
    testing::TemporaryFolder folder;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    testing::writeResultsTable("H.Txt", {{"AuditID", testing::quoted("E1")}});
    testing::writePassFile(" 1 1 1 1\r\nH.Txt\r\n");
    testing::ScriptedMessageBoxes boxes;
    {
        const std::span<const report::Layout> some = reportLayouts().first(3);
        CTabuloDlg dialog(StartupContext{CommandLine{.startedByLumiva = true, .batch = false, .answer = BatchAnswer::Default}, testing::kProgramFolder}, some);
        ASSERT_TRUE(dialog.create());
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, "Report engine failed to open");
        EXPECT_FALSE(dialog.control(1000)->isEnabled());
        EXPECT_FALSE(dialog.control(1001)->isEnabled());
        EXPECT_TRUE(dialog.control(1002)->isEnabled());
        EXPECT_EQ(dialog.m_strFileID, "E1");
        EXPECT_TRUE(dialog.m_printEngine.canClose()) << "a layer that never opened closes at once";
        dialog.m_recData.close();
        dialog.m_recUpgs.close();
    }
    std::filesystem::current_path(previous);
}

}  // namespace
}  // namespace ovt::tabulo
