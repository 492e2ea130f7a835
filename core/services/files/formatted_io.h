// Formatted read and write statements on Formatted units, through the
// core's one format interpreter (core/services/format/format.h).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/services/format/format.h"

namespace ovt {

// Writes the items with the format, one line per output record; after "\"
// the last line stays open for the next write. A format the items do not
// fit writes nothing and answers the formatter's status.
int32_t writeFormatted(int32_t unit, std::string_view format,
                       std::span<const format::Value> items);
int32_t writeFormatted(int32_t unit, std::string_view format,
                       std::initializer_list<format::Value> items);

// Reads the lines the format's data items need, one after another, and the
// values out of them. The end of the file before a needed line answers
// kIoEndOfFile; a bad field answers the formatter's status.
int32_t readFormatted(int32_t unit, std::string_view format,
                      std::span<const format::Target> targets);
int32_t readFormatted(int32_t unit, std::string_view format,
                      std::initializer_list<format::Target> targets);

}  // namespace ovt
