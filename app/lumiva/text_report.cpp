/*
 * Reads a report into memory, shows it as text and lays it out afresh for paper. A document holds
 * core page breaks only after takePageBreaks; without them its report prints as one unbroken core
 * page. Printing a CUserView passes from onPreparePrinting, which splits the text, to
 * onBeginPrinting, which measures the font on the printer and computes the pages, then to
 * onPrepareDC and onPrint for a page at a time. The later steps rely on lines_, pages_,
 * lineHeight_ and margin_ as the earlier ones left them. CPRTView's counterpart CPRTVw keeps the
 * base view's layout and changes only font size and orientation.
 */
#include "app/lumiva/text_report.h"

#include <QFontMetrics>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <fstream>

#include "platform/cp1252.h"
#include "platform/ui/dialog.h"
#include "platform/ui/framework_commands.h"

namespace ovt::lumiva {
namespace {

// The printer's margins are those of a 600-dots-per-inch printer: 120 dots
// at the sides, 80 at the top.
constexpr double kReferenceDpi = 600.0;
constexpr int kSideMarginDots = 120;
constexpr int kTopMarginDots = 80;
// The title line of a printed page and the gap below it.
constexpr int kTitleLines = 2;
constexpr int kFailedDeleteBeeps = 3;

// One instance serves both views; it starts empty, which chooseReportPrinter takes to mean the
// print dialog.
PrinterChoice& printerChoice() {
    static PrinterChoice choice;
    return choice;
}

// The file's bytes as text (the core writes Windows-1252); nothing when it cannot be read.
std::optional<QString> readReport(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    QString text = QString::fromStdString(platform::cp1252ToUtf8(bytes));
    // With the carriage returns gone, a split at the line feed alone gives clean lines.
    text.remove(QChar('\r'));
    return text;
}

// Only the path's tail is upper-cased, so `name` must be given in capitals.
bool endsWithName(const std::filesystem::path& path, const QString& name) {
    return QString::fromStdString(path.string()).right(int(name.size())).toUpper() == name;
}

// The entry at k, the end marker standing for the line after the report.
int startAt(const std::vector<int32_t>& starts, std::size_t k, int totalLines) {
    // In a report of 120 lines the end marker gives 121, so the difference of two starts is a line
    // count for the last core page too.
    if (k >= starts.size() || starts[k] == pageBreakEnd) return totalLines + 1;
    return starts[k];
}

}  // namespace

std::vector<PrintedPage> paginateReport(const std::vector<int32_t>& pageStarts, int totalLines, int firstPageLines,
                                        int linesPerPage) {
    std::vector<PrintedPage> pages;
    std::size_t k = 0;  // the core page that holds line s
    for (int s = 1; s <= totalLines;) {
        // At least one line per page, or a page too low for its text would keep s from advancing
        // and the loop from ending.
        const int cap = std::max(1, pages.empty() ? firstPageLines : linesPerPage);
        while (startAt(pageStarts, k + 1, totalLines) <= s) ++k;
        int n;
        if (totalLines - s + 1 <= cap) {
            n = totalLines - s + 1;
        } else if (startAt(pageStarts, k + 1, totalLines) - s > cap) {
            n = cap;
        } else {
            // The scan cannot run past the end marker: the rest of the report does not fit here,
            // so totalLines + 1 lies more than cap lines from s.
            std::size_t m = k + 1;
            while (startAt(pageStarts, m + 1, totalLines) - s <= cap) ++m;
            n = startAt(pageStarts, m, totalLines) - s;
            k = m;
        }
        pages.push_back({s, n});
        s += n;
    }
    return pages;
}

// Works in two steps, first to the placeholder "&p" and then to the number: on page 3 "Page  1"
// becomes "Page &p" and then "Page 3". A line with neither marker nor placeholder comes back
// unchanged.
QString runningHeader(QString firstLine, int page) {
    for (const char* marker : {"Page  1", "page  1"}) {
        const QString from = QString::fromLatin1(marker);
        if (const qsizetype at = firstLine.indexOf(from); at >= 0)
            firstLine.replace(at, from.size(), from.left(4) + QStringLiteral(" &p"));
    }
    if (const qsizetype at = firstLine.indexOf(QStringLiteral("&p")); at >= 0)
        firstLine.replace(at, 2, QString::number(page));
    return firstLine;
}

CUserDoc::CUserDoc() {
    const auto never = [](ui::CommandState& s) { s.enabled = false; };
    updateWith(ui::kCommandSave, never);
    updateWith(ui::kCommandSaveAs, never);
}

bool CUserDoc::onNewDocument() {
    if (!Document::onNewDocument()) return false;
    PagedReport = 0;
    PrintEnabled = 1;
    return true;
}

bool CUserDoc::onOpenDocument(const std::filesystem::path& path) {
    const std::optional<QString> read = readReport(path);
    if (!read) return false;
    text = *read;
    const QStringList lines = text.split(QChar('\n'));
    // A report shorter than the header gets empty strings, so no lines of an earlier text stay
    // behind.
    for (std::size_t k = 0; k < kHeaderLineCount; ++k)
        HeaderLines[k] = qsizetype(k) < lines.size() ? lines[qsizetype(k)] : QString();
    return true;
}

void CUserDoc::onCloseDocument() {
    const std::filesystem::path closed = path();
    if (!endsWithName(closed, QStringLiteral("BROWSE.TXT")) && !endsWithName(closed, QStringLiteral("UPGRADE.TXT")))
        return;
    std::error_code failed;
    // remove also answers false when the file is already gone, so that case beeps as well.
    if (!std::filesystem::remove(closed, failed) || failed)
        for (int k = 0; k < kFailedDeleteBeeps; ++k) ui::Dialog::beep();
}

// Entry 1 is the report's line count and the later entries are the starts of core pages 2 onwards,
// so the first start, 1, is added here. Entries 120, 31, 51, 9999 give TotalLines 120 and
// PageStarts 1, 31, 51, 9999.
void CUserDoc::takePageBreaks(const PagbrkRecord& breaks, bool print) {
    TotalLines = breaks(1);
    PageStarts.assign(1, 1);
    for (std::size_t i = 2; i <= kPageStartCount && PageStarts.size() < kPageStartCount; ++i) {
        PageStarts.push_back(breaks(i));
        if (breaks(i) == pageBreakEnd) break;
    }
    // A table without its end marker ends at the last entry it holds.
    if (PageStarts.back() != pageBreakEnd) PageStarts.back() = pageBreakEnd;
    PagedReport = 1;
    PrintEnabled = print ? 1 : 0;
}

ReportPageText composeReportPage(const CUserDoc& document, const QStringList& lines, const PrintedPage& page,
                                 int pageNumber) {
    ReportPageText shown;
    shown.title = document.title();
    // Page 1 needs no running header, as its body begins with those same lines.
    if (pageNumber > 1) {
        shown.header.push_back(runningHeader(document.HeaderLines[0], pageNumber));
        if (document.ReportLayout == 1)
            for (std::size_t k = 1; k < kHeaderLineCount; ++k) shown.header.push_back(document.HeaderLines[k]);
    }
    // page.lines can come from the core's own line count, so the second bound stops at the lines
    // the file really has.
    for (int k = 0; k < page.lines && page.firstLine - 1 + k < lines.size(); ++k)
        shown.body.push_back(lines[page.firstLine - 1 + k]);
    return shown;
}

CUserView::CUserView(CUserDoc& document, QWidget* parent) : TextView(document, parent), doc_(document) {
    const auto printable = [this](ui::CommandState& s) { s.enabled = doc_.printAllowed(); };
    updateWith(ui::kCommandPrint, printable);
    updateWith(ui::kCommandPrintPreview, printable);
    handle(ui::kCommandPrint, [this] { DoPrint(); });
}

void CUserView::onInitialUpdate() { setText(doc_.text); }

bool CUserView::DoPrint() {
    QPrinter printer;
    return chooseReportPrinter(printer) && ui::printView(*this, printer);
}

bool CUserView::onPreparePrinting(ui::PrintInfo& info) {
    lines_ = doc_.text.split(QChar('\n'));
    // A text ending in a line feed splits into one empty string too many, which would count as a
    // line of a report without page breaks.
    if (!lines_.isEmpty() && lines_.back().isEmpty()) lines_.removeLast();
    info.minPage = 1;
    info.maxPage = ui::kOpenLastPage;
    return true;
}

void CUserView::onBeginPrinting(QPainter& painter, ui::PrintInfo& info) {
    pages_.clear();
    const bool paged = doc_.PagedReport == 1;
    // A line count outside 1 to 5000 ends the job before any page is laid out.
    if (paged && (doc_.TotalLines <= 0 || doc_.TotalLines > kMostPrintedReportLines)) {
        info.continuePrinting = false;
        info.maxPage = 0;
        return;
    }
    painter.setFont(QFont(textFont(), painter.device()));
    const QFontMetrics metrics(painter.font(), painter.device());
    lineHeight_ = std::max(1, metrics.lineSpacing());
    const double dots = painter.device()->logicalDpiY() / kReferenceDpi;
    margin_ = int(kTopMarginDots * dots);
    // Room is kept for the top margin, the title lines, and a bottom margin plus two lines. At 600
    // dots per inch, a height of 6400 and a line height of 100 leave 5840 dots, or 58 lines on
    // page 1.
    const int usable = info.pageRect.height() - margin_ - (2 * lineHeight_ + margin_) - kTitleLines * lineHeight_;
    const int headerLines = doc_.ReportLayout == 1 ? int(kHeaderLineCount) : 0;
    const int firstPageLines = usable / lineHeight_;
    // Must match the space onPrint uses above a later body: nine lines with the layout on (seven
    // of header, two of gap), otherwise two (one and one).
    const int laterPageLines = (usable - (headerLines + 2) * lineHeight_) / lineHeight_;
    const std::vector<int32_t> starts = paged ? doc_.PageStarts : std::vector<int32_t>{1, pageBreakEnd};
    const int total = paged ? doc_.TotalLines : int(lines_.size());
    pages_ = paginateReport(starts, total, firstPageLines, laterPageLines);
    info.maxPage = std::max(1, int(pages_.size()));
}

void CUserView::onPrepareDC(QPainter&, ui::PrintInfo& info) {
    // onPrint indexes pages_ by page number, so a page past the end has to be stopped here. This
    // also covers an empty report, where maxPage is still 1.
    info.continuePrinting = info.currentPage <= int(pages_.size());
}

void CUserView::onPrint(QPainter& painter, ui::PrintInfo& info) {
    const int page = info.currentPage;
    const ReportPageText shown = composeReportPage(doc_, lines_, pages_[std::size_t(page - 1)], page);
    const QFontMetrics metrics(painter.font(), painter.device());
    const int x = info.pageRect.left() + int(kSideMarginDots * painter.device()->logicalDpiX() / kReferenceDpi);
    int y = info.pageRect.top() + margin_;
    // drawText takes the baseline, while y is the top of the line, hence the ascent.
    painter.drawText(x, y + metrics.ascent(), shown.title);
    y += kTitleLines * lineHeight_;
    for (const QString& line : shown.header) {
        painter.drawText(x, y + metrics.ascent(), line);
        y += lineHeight_;
    }
    if (page > 1) y += (doc_.ReportLayout == 1 ? 2 : 1) * lineHeight_;
    for (const QString& line : shown.body) {
        painter.drawText(x, y + metrics.ascent(), line);
        y += lineHeight_;
    }
}

bool CPRTDoc::onOpenDocument(const std::filesystem::path& path) {
    const std::optional<QString> read = readReport(path);
    if (read) text = *read;
    return read.has_value();
}

CPRTVw::CPRTVw(CPRTDoc& document, QWidget* parent) : TextView(document, parent) {
    QFont printFont = textFont();
    printFont.setPointSize(10);
    setTextFont(printFont);
    handle(ui::kCommandPrint, [this] { DoPrint(); });
}

void CPRTVw::onInitialUpdate() { setText(static_cast<CPRTDoc&>(document()).text); }

bool CPRTVw::DoPrint() {
    QPrinter printer;
    return chooseReportPrinter(printer) && ui::printView(*this, printer);
}

bool CPRTVw::onPreparePrinting(ui::PrintInfo& info) {
    info.landscape = true;
    return TextView::onPreparePrinting(info);
}

void setReportPrinterChoice(PrinterChoice choice) { printerChoice() = std::move(choice); }

// An installed choice replaces the dialog entirely, and its answer decides whether DoPrint goes on
// to print.
bool chooseReportPrinter(QPrinter& printer) {
    if (printerChoice()) return printerChoice()(printer);
    QPrintDialog ask(&printer);
    return ask.exec() == QDialog::Accepted;
}

}  // namespace ovt::lumiva
