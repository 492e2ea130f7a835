// The report layer: layouts found by name, and jobs that print one layout
// for one selected record to a preview window, a printer or a PDF file, all
// through the one page painter.
//
// The engine opens when every layout a program needs is present; each
// preview or print opens a job, which stays open (its preview window too)
// until the engine closes. A job lays its pages out once, on first output.
#pragma once

#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/connection.h"
#include "platform/report/layout.h"
#include "platform/report/pages.h"

class QPrinter;

namespace ovt::report {

inline constexpr std::string_view kUnitsParameter = "UnitsParam";

// Pages first..last (from 1; last 0: to the end), copies and collation.
struct PrintOptions {
    int firstPage = 1;
    int lastPage = 0;
    int copies = 1;
    bool collate = false;
};

class ReportJob {
public:
    ReportJob(const Layout& layout, std::shared_ptr<database::Connection> connection);
    ~ReportJob();

    const Layout& layout() const { return layout_; }
    // The record: the rows whose key column holds `key` exactly.
    void setSelection(std::string key);
    // The parameters the layout declares ("UnitsParam" or none).
    std::vector<std::string_view> parameterNames() const;
    // False for a parameter the layout does not declare.
    bool setParameter(std::string_view name, int value);

    // The pages of the selected record; throws database::DatabaseError.
    const std::vector<Page>& pages();

    // False, with lastError() set, when the pages of the range do not all
    // exist; the output then prints the pages of the range that do.
    bool setPrintOptions(const PrintOptions& options);
    // False when the printer cannot be used.
    bool selectPrinter(QPrinter& printer);
    bool outputToPrinter();
    // Replaces the file only once the whole report is written; a failure
    // leaves the file as it was.
    bool outputToPdf(const std::filesystem::path& file);
    // A window titled `title` beside `owner`, closed with it or with the
    // engine; throws database::DatabaseError as pages() does.
    void outputToWindow(const QString& title, QWidget* owner);
    QWidget* window() const { return window_; }

    const std::string& lastError() const { return lastError_; }
    bool printing() const { return printing_; }

private:
    bool writePdf(const std::filesystem::path& file);
    bool paint(QPaintDevice& device, double dpi, int first, int last, const std::function<bool()>& newPage);

    const Layout& layout_;
    std::shared_ptr<database::Connection> connection_;
    std::string key_;
    int units_ = 1;
    std::optional<std::vector<Page>> pages_;
    PrintOptions options_;
    QPrinter* printer_ = nullptr;
    QPointer<QWidget> window_;
    std::string lastError_;
    bool printing_ = false;
};

class ReportEngine {
public:
    explicit ReportEngine(std::span<const Layout> layouts) : layouts_(layouts) {}
    ~ReportEngine() { close(); }

    // Opens when every name has a layout; false (and closed) otherwise.
    bool open(std::span<const std::string_view> requiredNames);
    bool isOpen() const { return open_; }
    const Layout* find(std::string_view name) const;
    // A new job on the layout of that name, kept as the current one;
    // nothing when the engine is closed or there is no such layout.
    ReportJob* openJob(std::string_view name, std::shared_ptr<database::Connection> connection);
    ReportJob* currentJob() const { return jobs_.empty() ? nullptr : jobs_.back().get(); }
    // False while a job is printing.
    bool canClose() const;
    // Closes every job (their windows too), then the engine.
    void close();

private:
    std::span<const Layout> layouts_;
    std::vector<std::unique_ptr<ReportJob>> jobs_;
    bool open_ = false;
};

}  // namespace ovt::report
