#include "format_problems.h"

#include <string_view>

#include "core/services/alerts/diagnostic_router.h"
#include "core/services/format/format.h"

namespace ovt::testing {

namespace {

std::vector<std::string> collectedProblems;

}  // namespace

void collectFormatProblems() {
    ROUTSTR("");  // the router has looked at its switch file before the sink is replaced
    collectedProblems.clear();
    format::setDiagnosticSink([](std::string_view line) { collectedProblems.emplace_back(line); });
}

void routeFormatDiagnostics() {
    format::setDiagnosticSink([](std::string_view line) { ROUTSTR(line); });
}

const std::vector<std::string>& formatProblems() { return collectedProblems; }

}  // namespace ovt::testing
