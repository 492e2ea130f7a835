// The text report documents: page breaks taken from the core, pages of a
// printed report, the running header, printing rights and the scratch
// files deleted with their window.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include "app/lumiva/house_commands.h"
#include "app/lumiva/main_frame.h"
#include "app/lumiva/text_report.h"
#include "lumiva_fixture.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/framework_commands.h"
#include "screenshots.h"

namespace ovt::testing {
namespace {

using lumiva::PrintedPage;


// Checks how a text report is split into printed pages, given its running header, limited in what
// may be done with it, and deleted with its window. The first tests call the parts directly:
// paginateReport turns the core's page starts into printed pages, and composeReportPage picks the
// header and body for one of them. The TextReports fixture then runs the application, opens
// reports from the test folder and prints one to PDF, where the same breaks and layout must show.
// The breaks come in a core record: the line total first, then starting lines closed by 9999.
struct PaginationCase {
    const char* name;
    // One-based first lines of the core's pages, closed by 9999; {1, 9999} is a single core page
    // that runs to the last line.
    std::vector<int32_t> starts;
    // Room is counted in lines, and the first printed page may hold a different number than the
    // later ones.
    int total, firstPage, laterPages;
    std::vector<PrintedPage> pages;
};

TEST(ReportPages, FollowTheCoresPageBreaks) {
    const PaginationCase cases[] = {
        {"a short report on one page", {1, 9999}, 3, 60, 60, {{1, 3}}},
        {"three core pages of 20 to a printed page", {1, 21, 41, 61, 81, 9999}, 100, 60, 60, {{1, 60}, {61, 40}}},
        {"a long core page fills printed pages", {1, 101, 9999}, 130, 60, 60, {{1, 60}, {61, 40}, {101, 30}}},
        {"a core page that does not fit moves whole", {1, 21, 41, 61, 9999}, 80, 50, 40, {{1, 40}, {41, 40}}},
        {"a break at the first line is no page", {1, 1, 30, 9999}, 50, 40, 40, {{1, 29}, {30, 21}}},
        {"no core breaks: full pages", {1, 9999}, 25, 10, 10, {{1, 10}, {11, 10}, {21, 5}}},
        {"an empty report prints nothing", {1, 9999}, 0, 60, 60, {}},
    };
    for (const PaginationCase& c : cases)
        EXPECT_EQ(lumiva::paginateReport(c.starts, c.total, c.firstPage, c.laterPages), c.pages) << c.name;
}

// The digits after "Page" are replaced together with the blanks before them, in either case of the
// word: "Page  1" becomes "Page 2", and the text after the number stays. A header without a page
// number comes back unchanged.
TEST(ReportPages, TheRunningHeaderNumbersItsPage) {
    EXPECT_EQ(lumiva::runningHeader(QStringLiteral("Lumiva 2.74   Page  1"), 2), QStringLiteral("Lumiva 2.74   Page 2"));
    EXPECT_EQ(lumiva::runningHeader(QStringLiteral("report page  1 of it"), 12), QStringLiteral("report page 12 of it"));
    EXPECT_EQ(lumiva::runningHeader(QStringLiteral("no number here"), 3), QStringLiteral("no number here"));
}

TEST(ReportPages, TheCoresBreaksFillThePageStarts) {
    PagbrkRecord breaks{};
    // Word 1 is the line total, 3, and the page starts follow. The leading 1 in PageStarts is not
    // in the record, takePageBreaks puts it there, and the 7 behind the 9999 mark must be ignored.
    const int32_t words[] = {3, 60, 120, 9999, 7};
    for (std::size_t k = 0; k < std::size(words); ++k) breaks(k + 1) = words[k];
    for (const bool print : {true, false}) {
        lumiva::CUserDoc document;
        document.takePageBreaks(breaks, print);
        EXPECT_EQ(document.TotalLines, 3);
        EXPECT_EQ(document.PageStarts, (std::vector<int32_t>{1, 60, 120, 9999}));
        EXPECT_EQ(document.PagedReport, 1);
        EXPECT_EQ(document.PrintEnabled, print ? 1 : 0);
        EXPECT_EQ(document.printAllowed(), print);
    }
    // A table that never ends keeps 256 entries, the last one ending it.
    for (std::size_t k = 2; k <= pageBreakWords; ++k) breaks(k) = int32_t(k * 10);
    // The words written above are multiples of ten, so none of them is the end mark and the size
    // limit alone stops the copying.
    lumiva::CUserDoc endless;
    endless.takePageBreaks(breaks, true);
    ASSERT_EQ(endless.PageStarts.size(), lumiva::kPageStartCount);
    EXPECT_EQ(endless.PageStarts.back(), pageBreakEnd);
}

TEST(ReportPages, LaterPagesRepeatTheHeaderByTheLayout) {
    lumiva::CUserDoc document;
    for (std::size_t k = 0; k < lumiva::kHeaderLineCount; ++k)
        document.HeaderLines[k] = QStringLiteral("head %1  Page  1").arg(k + 1);
    const QStringList lines{"a", "b", "c", "d"};
    EXPECT_TRUE(lumiva::composeReportPage(document, lines, {1, 2}, 1).header.isEmpty()) << "page 1 has no header";
    const lumiva::ReportPageText second = lumiva::composeReportPage(document, lines, {3, 2}, 2);
    EXPECT_EQ(second.header, QStringList{"head 1  Page 2"});
    EXPECT_EQ(second.body, (QStringList{"c", "d"}));
    // Layout 1 repeats the seven header lines instead of the first alone. The page number is
    // renewed in the first line; the seventh keeps its "Page  1".
    document.SetReportLayout(1);
    const lumiva::ReportPageText repeated = lumiva::composeReportPage(document, lines, {3, 2}, 2);
    ASSERT_EQ(repeated.header.size(), 7);
    EXPECT_EQ(repeated.header[0], "head 1  Page 2");
    EXPECT_EQ(repeated.header[6], "head 7  Page  1");
}

class TextReports : public LumivaFixture {
protected:
    void SetUp() override { ASSERT_TRUE(start()); }
    void TearDown() override {
        // The choice is set through a free function and outlives the test body, while the callback
        // set below refers to a path local to its loop. It must be cleared before another test can
        // print.
        lumiva::setReportPrinterChoice(nullptr);
        LumivaFixture::TearDown();
    }
    // Writes the file first, then opens it as a user would. The result is null when the document
    // is of another class, so callers assert on it before use.
    lumiva::CUserDoc* open(const std::string& name, const std::string& text) {
        folder.write(name, text);
        return dynamic_cast<lumiva::CUserDoc*>(app->openDocumentFile(folder / name));
    }
    bool enabled(int command) const { return ui::commandState(app->frame()->route(), command).enabled; }
    static void close(ui::Document* d) { d->docTemplate()->closeDocument(d); }
};

TEST_F(TextReports, ClosingTheCoresScratchReportsDeletesThem) {
    // The scratch names are matched without regard to case, and also inside a subfolder.
    for (const char* name : {"BROWSE.TXT", "browse.txt", "UPGRADE.TXT", "USER/Upgrade.Txt"}) {
        lumiva::CUserDoc* report = open(name, "report\r\n");
        ASSERT_NE(report, nullptr) << name;
        EXPECT_EQ(report->HeaderLines[0], "report");
        close(report);
        EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    }
    lumiva::CUserDoc* other = open("REPORT.TXT", "kept\r\n");
    ASSERT_NE(other, nullptr);
    close(other);
    EXPECT_TRUE(std::filesystem::exists(folder / "REPORT.TXT"));
}

TEST_F(TextReports, AViewedReportCannotBePrintedNorSaved) {
    lumiva::CUserDoc* report = open("BROWSE.TXT", "line 1\r\nline 2\r\n");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(enabled(ui::kCommandPrint)) << "a text file opened by the user prints";
    // Two lines and no page break: the end mark directly follows the line total.
    PAGBRK(1) = 2;
    PAGBRK(2) = pageBreakEnd;
    report->takePageBreaks(PAGBRK, false);
    for (const int command : {int(ui::kCommandPrint), int(ui::kCommandPrintPreview), int(ui::kCommandSave),
                              int(ui::kCommandSaveAs), int(ui::kCommandNewWindow), int(lumiva::kPreferences)})
        EXPECT_FALSE(enabled(command)) << command;
    report->takePageBreaks(PAGBRK, true);
    EXPECT_TRUE(enabled(ui::kCommandPrint));
    saveScreenshot(report->views().front(), QStringLiteral("lumiva-text-report"));
}

// The report printed to a PDF file titled as its window: every page starts
// with that title; below it, page 2 with the report's seven header lines
// when the layout repeats them, and with its first line only otherwise.
TEST_F(TextReports, APagedReportPrintedToPdfRepeatsItsHeader) {
    std::string text;
    for (int k = 1; k <= 7; ++k) text += "HEAD" + std::to_string(k) + (k == 1 ? "   Page  1" : "") + "\r\n";
    for (int k = 8; k <= 200; ++k) text += "LINE" + std::to_string(k) + "\r\n";
    for (const int layout : {0, 1}) {
        const std::filesystem::path pdf = folder / ("report" + std::to_string(layout) + ".pdf");
        lumiva::setReportPrinterChoice([&pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf.string()));
            return true;
        });
        folder.write("BROWSE.TXT", text);
        PAGBRK(1) = 200;
        PAGBRK(2) = 41;
        PAGBRK(3) = pageBreakEnd;
        ASSERT_EQ(lumiva::OpenReportText(folder / "BROWSE.TXT", true, QStringLiteral("HOUSE"), layout),
                  lumiva::ReportOpening::Done);
        EXPECT_FALSE(std::filesystem::exists(folder / "BROWSE.TXT")) << "printed and closed";
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(pdf.string()),
                                                      QStringLiteral("-")});
        ASSERT_TRUE(pdftotext.waitForFinished(20000));
        // pdftotext ends each page with a form feed, so the split leaves an empty last piece: two
        // printed pages give three pieces.
        const QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QChar('\f'));
        ASSERT_GE(pages.size(), 3) << "two printed pages at least";
        EXPECT_TRUE(pages[0].trimmed().startsWith(QStringLiteral("HOUSE\n"))) << pages[0].left(80).toStdString();
        const QString second = pages[1].trimmed();
        // The PDF's text keeps the words, not the number of blanks between them.
        EXPECT_TRUE(second.contains(QRegularExpression(QStringLiteral("^HOUSE\\s+HEAD1\\s+Page 2\\b"))))
            << second.left(80).toStdString();
        EXPECT_EQ(second.contains(QStringLiteral("HEAD7")), layout == 1) << layout;
        EXPECT_TRUE(pages[0].contains(QStringLiteral("LINE40")) && !pages[0].contains(QStringLiteral("LINE41")))
            << "the core's page 1 ends page 1";
        EXPECT_TRUE(second.contains(QStringLiteral("LINE41")));
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
        ASSERT_TRUE(pdfinfo.waitForFinished(20000));
        EXPECT_TRUE(QString::fromUtf8(pdfinfo.readAllStandardOutput())
                        .contains(QRegularExpression(QStringLiteral("(^|\\n)Title:\\s+HOUSE\\n"))));
    }
}

}  // namespace
}  // namespace ovt::testing
