/*
 * Prints text views to PDF files and on screen, and checks a form inside a view and the window
 * placement kept in an ini file. Two tests pass a view to printView, which calls the view's
 * printing hooks page by page, and then count the pages in the PDF it wrote. The preview test has
 * to look at a modal window from a timer, since previewView returns only when that window closes.
 * The last two tests need no printer: they send values through a form's controls, and through an
 * ini file and a widget, and read them back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollArea>

#include "platform/temporary_folder.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/document.h"
#include "platform/ui/other_views.h"
#include "platform/ui/text_view.h"
#include "platform/ui/window_placement.h"

namespace ovt::ui {
namespace {

// The page loop as a view sees it.
class LoggedTextView : public TextView {
public:
    using TextView::TextView;
    bool landscape = false;
    std::vector<std::string> log;
    bool onPreparePrinting(PrintInfo& info) override {
        // Goes into the info before the base class receives it, so that the base class prepares
        // the print with the orientation the test chose.
        info.landscape = landscape;
        log.push_back("prepare");
        return TextView::onPreparePrinting(info);
    }
    void onBeginPrinting(QPainter& p, PrintInfo& info) override {
        // The base class runs first, so the logged range is the one it leaves in the info.
        TextView::onBeginPrinting(p, info);
        log.push_back("begin " + std::to_string(info.minPage) + "-" + std::to_string(info.maxPage));
    }
    void onPrint(QPainter& p, PrintInfo& info) override {
        log.push_back("page " + std::to_string(info.currentPage));
        TextView::onPrint(p, info);
    }
    void onEndPrinting(QPainter&, PrintInfo&) override { log.push_back("end"); }
};

struct PdfPages {
    int count = 0;
    bool landscape = false;
};

// Searches the raw PDF as text. Latin-1 gives one character for each byte, so binary parts do no
// harm, but only page objects written uncompressed are found. The [^s] keeps the /Pages tree node
// out of the count. The first MediaBox decides the orientation: "[0 0 842 595]" is landscape since
// 842 > 595. Without a box the result is portrait.
PdfPages pagesOf(const std::string& pdf) {
    PdfPages pages;
    const QString text = QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size()));
    pages.count = static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)")).match(text);
    pages.landscape = box.hasMatch() && box.captured(1).toDouble() > box.captured(2).toDouble();
    return pages;
}

TEST(TextViewPrinting, WholeFilePrintsPageByPageToPdf) {
    testing::TemporaryFolder folder;
    std::string text;
    for (int i = 1; i <= 150; ++i) text += "Line " + std::to_string(i) + " of the technical report\n";
    const auto file = folder.write("report.txt", text);
    Document document;
    // Each pass makes a new view, so its log starts empty.
    for (const bool landscape : {false, true}) {
        LoggedTextView view(document);
        view.landscape = landscape;
        ASSERT_TRUE(view.loadFile(file));
        EXPECT_EQ(view.text().toStdString(), text);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const std::string name = landscape ? "wide.pdf" : "tall.pdf";
        printer.setOutputFileName(QString::fromStdString((folder / name).string()));
        ASSERT_TRUE(printView(view, printer));
        const int lines = 151;  // the last line break leaves an empty line
        // Rounds up, so a partly filled last page counts: at 60 lines a page, (151 + 59) / 60
        // gives 3.
        const int expected = (lines + view.linesPerPage() - 1) / view.linesPerPage();
        // With a single page the order of the page loop would not be tested.
        ASSERT_GT(expected, 1);
        std::vector<std::string> loop{"prepare", "begin 1-" + std::to_string(expected)};
        for (int page = 1; page <= expected; ++page) loop.push_back("page " + std::to_string(page));
        loop.push_back("end");
        EXPECT_EQ(view.log, loop);
        const PdfPages pdf = pagesOf(folder.read(name));
        EXPECT_EQ(pdf.count, expected);
        EXPECT_EQ(pdf.landscape, landscape);
    }
}

// This view never sets a last page. The page loop has to ask onPrepareDC before each page and stop
// when continuePrinting comes back false.
TEST(TextViewPrinting, AnOpenLastPageEndsWhenTheViewStopsIt) {
    struct Pages : View {
        using View::View;
        std::vector<int> printed;
        // True for pages 1 to 3. Page 4 turns it false, and must then neither reach onPrint nor
        // add an empty page to the PDF.
        void onPrepareDC(QPainter&, PrintInfo& info) override { info.continuePrinting = info.currentPage <= 3; }
        void onPrint(QPainter&, PrintInfo& info) override { printed.push_back(info.currentPage); }
    };
    testing::TemporaryFolder folder;
    Document document;
    Pages view(document);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((folder / "open.pdf").string()));
    ASSERT_TRUE(printView(view, printer));
    EXPECT_EQ(view.printed, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pagesOf(folder.read("open.pdf")).count, 3);
}

TEST(TextViewPrinting, PreviewShowsThePages) {
    Document document;
    TextView view(document);
    QStringList lines;
    for (int i = 0; i < 200; ++i) lines << QStringLiteral("line %1").arg(i);
    view.setText(lines.join('\n'));
    int pages = 0;
    // Queued before previewView, which blocks, so it runs inside the preview's own event loop.
    // Closing the preview there lets previewView return. If the timer never ran, pages would stay
    // 0 and the last check would fail.
    QTimer::singleShot(0, [&] {
        QWidget* preview = QApplication::activeModalWidget();
        ASSERT_NE(preview, nullptr);
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(widget, nullptr);
        pages = widget->pageCount();
        preview->close();
    });
    previewView(view);
    EXPECT_GT(pages, 1);
}

TEST(FormViews, FormTemplateInsideAView) {
    struct Form : Dialog {
        Form() : Dialog(520) {}
        int value = 4;
        // One function serves both directions: making the form puts 4 into the control, and
        // updateData(true) reads the typed 8 back into value.
        void doDataExchange(DataExchange& dx) override { exchangeText(dx, 1201, value); }
    };
    Document document;
    FormView view(document, std::make_unique<Form>());
    ASSERT_TRUE(view.created());
    EXPECT_EQ(view.form().controlText(1201), "4");
    EXPECT_FALSE(view.form().isWindow());
    view.form().controlAs<QLineEdit>(1201)->setText("8");
    ASSERT_TRUE(view.form().updateData(true));
    EXPECT_EQ(static_cast<Form&>(view.form()).value, 8);
    // No template has this id, so the view reports that its form was not made.
    FormView missing(document, std::make_unique<Dialog>(9999));
    EXPECT_FALSE(missing.created());
}

// A key is the prefix plus a short suffix. Keys absent from the file keep the defaults passed in,
// here 80 for left and 200 for height.
TEST(WindowPlacements, TenKeysWithTheirPrefixInDeskTop) {
    IniFile ini;
    const WindowPlacement defaults;
    ini.set("DeskTop", "OVTWindowCW", "640");
    ini.set("DeskTop", "OVTWindowMaxY", "12");
    WindowPlacement p = readPlacement(ini, "OVTWindow", defaults);
    EXPECT_EQ(p.width, 640);
    EXPECT_EQ(p.maxY, 12);
    EXPECT_EQ(p.left, 80);
    EXPECT_EQ(p.height, 200);
    p.show = 3;
    writePlacement(ini, "MainWindow", p);
    for (const char* key : {"Show", "Flag", "CX", "CY", "CW", "CH", "MinX", "MinY", "MaxX", "MaxY"})
        EXPECT_TRUE(ini.value("desktop", std::string("MainWindow") + key)) << key;
    // The section is written as "DeskTop" and looked up above as "desktop", so section names must
    // match without regard to case.
    EXPECT_EQ(ini.integer("DeskTop", "MainWindowShow", 0), 3);

    QWidget window;
    applyPlacement(window, p);
    const WindowPlacement back = placementOf(window, p);
    EXPECT_EQ(back.width, 640);
    EXPECT_EQ(back.maxY, 12);
}

}  // namespace
}  // namespace ovt::ui
