// The lines the weather routines pass to the diagnostic router; a message
// number stands for the message text, used as the line's format.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/services/format/format.h"

namespace ovt::weather {

// Written only while the diagnostics switch IODFLT(42) is set.
void diagnostic(std::string_view format, std::initializer_list<format::Value> items);
void diagnosticMessage(int32_t message, std::initializer_list<format::Value> items);

// Routed whatever the switch: the router writes it while it is active.
void routeMessage(int32_t message, std::initializer_list<format::Value> items);

}  // namespace ovt::weather
