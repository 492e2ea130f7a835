// A real of the records read from a word of a file or the command line: a
// NaN, an infinity or a number beyond the largest 4-byte real is no value a
// house, a meter or a graph can hold, and is refused as a bad number is.
#pragma once

#include <string>
#include <string_view>

namespace ovt::host {

// Empty when `text` reads whole as a finite 4-byte real (then in `value`),
// else the reason it is refused.
std::string readReal(std::string_view text, float& value);

}  // namespace ovt::host
