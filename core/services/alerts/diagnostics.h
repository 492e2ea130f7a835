// The diagnostics switch (IODFLT(42) of DEVICE) and the trace lines it turns
// on: extra lines for the diagnostic router that the models, checks and runs
// write only while the switch is set.
#pragma once

#include <initializer_list>
#include <string_view>

#include "core/records/device.h"
#include "core/services/format/format.h"

namespace ovt {

inline bool diagnosticsOn() { return DEVICE.diagnosticsSwitch() != 0; }

// The items in the format, routed as one line while the switch is set.
void trace(std::string_view format, std::initializer_list<format::Value> items);

}  // namespace ovt
