/*
 * Turns a layout and a selected key into pages and sends them to a preview window, a printer or a
 * PDF. ReportEngine finds the layouts and owns the jobs; a ReportJob reads and lays out its record
 * when pages() is first called, and a new selection or parameter drops that result so that the
 * next call reads again. The printer and PDF outputs share paint() and differ in the device and in
 * how a new page starts. A print needs selectPrinter() before it; without setPrintOptions() it
 * covers the whole report.
 */
#include "platform/report/report_engine.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

#include <functional>

#include "platform/replacement_file.h"
#include "platform/report/composition.h"
#include "platform/report/preview_window.h"
#include "platform/report/selected_record.h"

namespace ovt::report {

// The layout is kept by reference and must outlive the job.
ReportJob::ReportJob(const Layout& layout, std::shared_ptr<database::Connection> connection)
    : layout_(layout), connection_(std::move(connection)) {}

ReportJob::~ReportJob() {
    // The pointer is already null if the user closed the window or its owner took it down, so it
    // is not deleted twice.
    if (window_) delete window_.data();
}

void ReportJob::setSelection(std::string key) {
    key_ = std::move(key);
    pages_.reset();
}

std::vector<std::string_view> ReportJob::parameterNames() const {
    if (layout_.unitsParameter) return {kUnitsParameter};
    return {};
}

bool ReportJob::setParameter(std::string_view name, int value) {
    if (!layout_.unitsParameter || name != kUnitsParameter) return false;
    units_ = value;
    pages_.reset();
    return true;
}

const std::vector<Page>& ReportJob::pages() {
    if (!pages_) {
        // If the read throws, pages_ stays empty and the next call tries again. The print date is
        // fixed here too, and stays the same until the pages are dropped.
        const SelectedRecord record = selectRecord(*connection_, layout_, key_);
        pages_ = paginate(composeReport(layout_, record, units_), QDate::currentDate());
    }
    return *pages_;
}

bool ReportJob::setPrintOptions(const PrintOptions& options) {
    // The options are kept even when the range is refused, because outputToPrinter() cuts the
    // range itself: 2 to 5 of a 3-page report returns false here and then prints 2 to 3.
    options_ = options;
    const int count = static_cast<int>(pages().size());
    if (options.firstPage < 1 || options.firstPage > count || options.lastPage > count) {
        lastError_ = "The page range goes past the report's " + std::to_string(count) + " page(s).";
        return false;
    }
    return true;
}

bool ReportJob::selectPrinter(QPrinter& printer) {
    // A printer that writes PDF needs a file name to write to.
    const bool noFile = printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
    if (!printer.isValid() || noFile) {
        lastError_ = "The printer cannot be used.";
        return false;
    }
    // Only the address is kept, so the printer must live until outputToPrinter() has run.
    printer_ = &printer;
    return true;
}

bool ReportJob::paint(QPaintDevice& device, double dpi, int first, int last, const std::function<bool()>& newPage) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const std::vector<Page>& all = pages();
    for (int n = first; n <= last; ++n) {
        // begin() has already started the first page, so a new one is asked for only between
        // pages: for 2 to 4, before 3 and before 4.
        if (n > first && !newPage()) return false;
        paintPage(painter, all[n - 1], dpi);
    }
    return painter.end();
}

bool ReportJob::outputToPrinter() {
    if (printer_ == nullptr) {
        lastError_ = "No printer was chosen.";
        return false;
    }
    const int count = static_cast<int>(pages().size());
    const int first = std::max(1, options_.firstPage);
    const int last = options_.lastPage == 0 ? count : std::min(options_.lastPage, count);
    // A range with nothing in it counts as done: 4 to 5 of 3 pages becomes first 4, last 3.
    if (first > last) return true;
    QPrinter& printer = *printer_;
    // The page size and the full-page origin are set before paint() begins the painter, so that
    // they hold from the first page on.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setCopyCount(options_.copies);
    printer.setCollateCopies(options_.collate);
    // While this is set, canClose() answers false to a call that arrives during the printing.
    printing_ = true;
    const bool done = paint(printer, printer.resolution(), first, last, [&printer] { return printer.newPage(); });
    printing_ = false;
    // The choice of printer serves one print; the next needs selectPrinter() again.
    printer_ = nullptr;
    if (!done) lastError_ = "The printer refused the report.";
    return done;
}

bool ReportJob::outputToPdf(const std::filesystem::path& file) {
    if (writePdf(file)) return true;
    lastError_ = file.string() + ": cannot be written.";
    return false;
}

// The file is written as a replacement: a failed write (a full disk) keeps
// the file it would have replaced.
bool ReportJob::writePdf(const std::filesystem::path& file) {
    // The pages are made first, so a database error is thrown before the replacement file is
    // begun.
    const int count = static_cast<int>(pages().size());
    std::optional<platform::ReplacementFile> replacement = platform::ReplacementFile::begin(file);
    if (!replacement) return false;
    QFile device;
    if (!device.open(replacement->stream(), QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    {
        // The writer uses the device, so the block destroys it before the device is checked and
        // closed.
        QPdfWriter writer(&device);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // At this resolution a page unit is one dot, and the page is 6120 by 7920 dots.
        writer.setResolution(static_cast<int>(kUnitsPerInch));
        writer.setTitle(QString::fromStdString(std::string(layout_.title)));
        writer.setCreator(QStringLiteral("Tabulo"));
        if (!paint(writer, writer.resolution(), 1, count, [&writer] { return writer.newPage(); })) return false;
    }
    // The error is read before close(), which can reset it.
    const bool written = device.error() == QFileDevice::NoError;
    device.close();
    return written && replacement->commit();
}

void ReportJob::outputToWindow(const QString& title, QWidget* owner) {
    // The window takes its own copy of the pages, so a later selection does not change what it
    // shows.
    auto* window = new PreviewWindow(pages(), owner);
    window->setWindowTitle(title);
    window_ = window;
    window->show();
}

bool ReportEngine::open(std::span<const std::string_view> requiredNames) {
    open_ = true;
    // One missing name leaves the engine closed; an empty list opens it.
    for (std::string_view name : requiredNames) open_ = open_ && find(name) != nullptr;
    return open_;
}

const Layout* ReportEngine::find(std::string_view name) const {
    for (const Layout& layout : layouts_)
        if (layout.name == name) return &layout;
    return nullptr;
}

ReportJob* ReportEngine::openJob(std::string_view name, std::shared_ptr<database::Connection> connection) {
    const Layout* layout = open_ ? find(name) : nullptr;
    if (layout == nullptr) return nullptr;
    // The jobs are held by pointer, so the address returned stays good as the list grows, until
    // close().
    jobs_.push_back(std::make_unique<ReportJob>(*layout, std::move(connection)));
    return jobs_.back().get();
}

bool ReportEngine::canClose() const {
    for (const auto& job : jobs_)
        if (job->printing()) return false;
    return true;
}

void ReportEngine::close() {
    // This does not ask canClose(); the caller must, since it destroys the jobs even while one is
    // printing.
    jobs_.clear();
    open_ = false;
}

}  // namespace ovt::report
