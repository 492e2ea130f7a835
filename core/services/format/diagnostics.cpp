/*
 * Holds one process-wide sink, set by setDiagnosticSink and used by reportProblem, which drops the
 * problem when none is set.
 */
#include "core/services/format/diagnostics.h"

#include <atomic>
#include <string>

#include "core/services/format/format.h"

namespace ovt::format {

namespace {

std::atomic<DiagnosticSink> installedSink{nullptr};

}  // namespace

void setDiagnosticSink(DiagnosticSink sink) { installedSink.store(sink); }

namespace detail {

void reportProblem(std::string_view format, std::string_view problem) {
    // Loaded once, so the null test and the call see the same pointer even if another thread
    // changes the sink.
    const DiagnosticSink sink = installedSink.load();
    if (sink == nullptr) return;
    std::string line = "Format \"";
    line.append(format);
    line.append("\": ");
    line.append(problem);
    sink(line);
}

}  // namespace detail
}  // namespace ovt::format
