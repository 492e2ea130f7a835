// A letter handed over by a host or a caller, compared the way fixed-length
// texts compare: trailing blanks do not count.
#pragma once

#include <cstdint>
#include <string_view>

namespace ovt::units {

std::string_view withoutTrailingBlanks(std::string_view text);

// The host's text of `length` characters; none when the length is not
// positive.
std::string_view hostLetter(const char* text, int32_t length);

bool sameLetter(std::string_view a, std::string_view b);

}  // namespace ovt::units
