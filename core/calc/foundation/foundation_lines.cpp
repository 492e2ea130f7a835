/*
 * Each writer composes its format and values into one line with composeLine, then hands it to the
 * diagnostic router, the core message box or both; nothing is kept between calls.
 */
#include "core/calc/foundation/foundation_lines.h"

#include <string>

#include "core/records/device.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt::foundation {

void trace(bool on, std::string_view format, std::initializer_list<format::Value> items) {
    // With the switch off the line is not even composed, though the caller has still built its
    // items.
    if (on) ROUTSTR(composeLine(format, items));
}

void route(std::string_view format, std::initializer_list<format::Value> items) {
    ROUTSTR(composeLine(format, items));
}

void show(std::string_view format, std::initializer_list<format::Value> items) {
    COREMB(composeLine(format, items));
}

void routeAndShow(std::string_view format, std::initializer_list<format::Value> items) {
    // Composed once, so both outputs carry identical text.
    const std::string line = composeLine(format, items);
    ROUTSTR(line);
    COREMB(line);
}

void reportMessage(int32_t message, std::initializer_list<format::Value> items) {
    routeAndShow(messageText(message), items);
}

}  // namespace ovt::foundation
