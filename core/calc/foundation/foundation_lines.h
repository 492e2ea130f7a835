// The lines the foundation models write: traces for the diagnostics, and
// the reports of data that does not fit, which are routed and also shown in
// a core message box while the calculation goes on.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/services/alerts/diagnostics.h"
#include "core/services/format/format.h"

namespace ovt::foundation {

// A trace line, routed only when `on`.
void trace(bool on, std::string_view format, std::initializer_list<format::Value> items);

// A line routed whatever the switch (the router decides whether it is kept).
void route(std::string_view format, std::initializer_list<format::Value> items);

// A line shown in a core message box only.
void show(std::string_view format, std::initializer_list<format::Value> items);

// A line routed and shown in a core message box.
void routeAndShow(std::string_view format, std::initializer_list<format::Value> items);

// Numbered message `message` used as the format of a line routed and shown.
void reportMessage(int32_t message, std::initializer_list<format::Value> items);

}  // namespace ovt::foundation
