// TXTINT: a one- or two-digit number written after a leading column of a
// three-character text, as the report and calculation code keep them.
#pragma once

#include <cstdint>
#include <string_view>

namespace ovt {

// value = the number in column 2 of `text` when the text without trailing
// blanks is shorter than 3 characters, else the number in columns 2-3.
// Blanks in the field count as nothing; anything else unreadable gives 0.
void TXTINT(std::string_view text, int32_t& value);

}  // namespace ovt
