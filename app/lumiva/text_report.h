// The text report documents: a report the core wrote (BROWSE.TXT,
// UPGRADE.TXT, the comparison listing), shown in a window or printed with
// the core's page breaks (template 136), and the plain print text of the
// savings report (template 138). A printed report keeps whole core pages
// together as long as they fit a printed page; later pages repeat the
// report's first line (and, with the report layout on, its first seven)
// as a running header. Every printed page is headed by the title of the
// report's window, which names the house and the case.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <QStringList>

#include "core/records/pagbrk.h"
#include "platform/ui/document.h"
#include "platform/ui/text_view.h"

class QPrinter;

namespace ovt::lumiva {

inline constexpr int32_t kTextReportTemplate = 136;
inline constexpr int32_t kPrintTextTemplate = 138;
inline constexpr std::size_t kPageStartCount = 256;
inline constexpr int32_t kMostPrintedReportLines = 5000;
inline constexpr std::size_t kHeaderLineCount = 7;

// One printed page: its first line (1-based) and its number of lines.
struct PrintedPage {
    int firstLine;
    int lines;
    bool operator==(const PrintedPage&) const = default;
};

// The printed pages of a report of `totalLines` lines whose core pages
// start at `pageStarts` (1, then each later core page, ending with 9999):
// page 1 holds `firstPageLines`, every later page `linesPerPage`. Whole
// core pages share a printed page while they fit; a longer core page fills
// printed pages and goes on.
std::vector<PrintedPage> paginateReport(const std::vector<int32_t>& pageStarts, int totalLines, int firstPageLines,
                                        int linesPerPage);

// The first line of the report as the running header of page `page`: its
// first "Page  1" (or "page  1") becomes that page's number.
QString runningHeader(QString firstLine, int page);

// A core report's text document.
class CUserDoc : public ui::Document {
public:
    CUserDoc();

    bool onNewDocument() override;
    bool onOpenDocument(const std::filesystem::path& path) override;
    // BROWSE.TXT and UPGRADE.TXT are scratch files: closing their window deletes them.
    void onCloseDocument() override;

    // The core's page breaks (PAGBRK) into the page-start table, for
    // printing (`print`) or for viewing only.
    void takePageBreaks(const PagbrkRecord& breaks, bool print);

    int32_t GetReportLayout() const { return ReportLayout; }
    void SetReportLayout(int32_t flag) { ReportLayout = flag; }
    // Printing is off for a core report opened for viewing.
    bool printAllowed() const { return !(PagedReport == 1 && PrintEnabled == 0); }

    QString text;  // the whole file
    std::array<QString, kHeaderLineCount> HeaderLines;
    int32_t PagedReport = 0;
    int32_t PrintEnabled = 1;
    int32_t TotalLines = 0;
    std::vector<int32_t> PageStarts;
    int32_t ReportLayout = 0;
};

// What one printed page shows: the title of the report's window, then,
// below a gap of a line, the running header lines and the body (lines of
// the report) below a gap of two lines.
struct ReportPageText {
    QString title;
    QStringList header;
    QStringList body;
};
ReportPageText composeReportPage(const CUserDoc& document, const QStringList& lines, const PrintedPage& page,
                                 int pageNumber);

class CUserView : public ui::TextView {
public:
    explicit CUserView(CUserDoc& document, QWidget* parent = nullptr);

    void onInitialUpdate() override;
    // Prints the report through the printer the user chooses.
    bool DoPrint();

    bool onPreparePrinting(ui::PrintInfo& info) override;
    void onBeginPrinting(QPainter& painter, ui::PrintInfo& info) override;
    void onPrepareDC(QPainter& painter, ui::PrintInfo& info) override;
    void onPrint(QPainter& painter, ui::PrintInfo& info) override;

private:
    CUserDoc& doc_;
    QStringList lines_;
    std::vector<PrintedPage> pages_;
    int lineHeight_ = 0;
    int margin_ = 0;
};

// The savings report's print text document: no deletion, no page breaks.
class CPRTDoc : public ui::Document {
public:
    bool onOpenDocument(const std::filesystem::path& path) override;
    QString text;
};

class CPRTVw : public ui::TextView {
public:
    explicit CPRTVw(CPRTDoc& document, QWidget* parent = nullptr);
    void onInitialUpdate() override;
    bool DoPrint();
    // The savings report's columns need the width of a landscape page.
    bool onPreparePrinting(ui::PrintInfo& info) override;
};

// Where reports print: by default the print dialog. Answers false when
// the user cancelled. Tests give a PDF file printer.
using PrinterChoice = std::function<bool(QPrinter&)>;
void setReportPrinterChoice(PrinterChoice choice);
bool chooseReportPrinter(QPrinter& printer);

}  // namespace ovt::lumiva
