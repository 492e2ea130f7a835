/*
 * Formats a trace line and hands it to the router, skipping both while the switch is off.
 */
#include "core/services/alerts/diagnostics.h"

#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt {

void trace(std::string_view format, std::initializer_list<format::Value> items) {
    if (diagnosticsOn()) ROUTSTR(composeLine(format, items));
}

}  // namespace ovt
