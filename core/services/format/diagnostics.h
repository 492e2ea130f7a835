// Where the formatter's diagnostic lines go (see setDiagnosticSink).
#pragma once

#include <string_view>

namespace ovt::format::detail {

// Sends one line naming the format and what is wrong with it, or with the
// items applied to it, to the installed sink.
void reportProblem(std::string_view format, std::string_view problem);

}  // namespace ovt::format::detail
