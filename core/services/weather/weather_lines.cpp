/*
 * Composes a line from a format, or from the message text a number stands for, and passes it to
 * the router; the two diagnostic functions test the switch first, so while it is off they compose
 * nothing.
 */
#include "core/services/weather/weather_lines.h"

#include "core/records/device.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/texts/text_store.h"

namespace ovt::weather {

namespace {
}  // namespace

void diagnostic(std::string_view format, std::initializer_list<format::Value> items) {
    if (diagnosticsOn()) ROUTSTR(composeLine(format, items));
}

void diagnosticMessage(int32_t message, std::initializer_list<format::Value> items) {
    if (diagnosticsOn()) ROUTSTR(composeLine(messageText(message), items));
}

void routeMessage(int32_t message, std::initializer_list<format::Value> items) {
    ROUTSTR(composeLine(messageText(message), items));
}

}  // namespace ovt::weather
