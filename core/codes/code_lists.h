// Numbers the construction codes take out of the labels of numbered lists:
// framing sizes, spacings, deck insulation values and steel thicknesses stand
// in fixed columns of the labels, read with a format.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/services/format/format.h"

namespace ovt {

// Reads item `item` of list `list` with the format into the targets; the
// format status (format::kOk when every number was read).
int32_t readListNumbers(int32_t list, int32_t item, std::string_view format,
                        std::initializer_list<format::Target> targets);

// Trace lines of the construction-code routines go out only while the
// message level IODFLT(7) is raised.
bool tracing();
void codeTrace(std::string_view format, std::initializer_list<format::Value> items);

}  // namespace ovt
