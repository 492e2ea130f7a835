// Lines for message boxes and diagnostics, composed through the formatter.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/services/format/format.h"

namespace ovt {

// The items written with the format; a format that writes several records
// gives them joined by carriage returns, the line separator of the boxes.
std::string composeLine(std::string_view format, std::initializer_list<format::Value> items);

// The text without its trailing blanks and NULs.
std::string_view trimmed(std::string_view text);

// The text a host left in a fixed buffer: without trailing blanks (at least
// one character); a NUL that ends it is not part of it and becomes a blank
// in the buffer.
std::string_view hostText(std::span<char> buffer);

}  // namespace ovt
