// The house's date as text, day/month/year: "05/03/2006" on output, one or
// two digits for day and month on input.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/export.h"

namespace ovt {

// Statuses of the date checks (besides the status of a failed number read).
inline constexpr int32_t kDateUnparsable = 234;
inline constexpr int32_t kDateOutOfRange = 609;

// Reads day, month and year out of a date text; status 0 when all three were
// read.
void PRSDAT(std::string_view text, int32_t& day, int32_t& month, int32_t& year, int32_t& status);

}  // namespace ovt

inline constexpr std::size_t kDateTextSize = 10;
inline constexpr std::size_t kHouseDateTextSize = 1024;

// Checks the date text of the caller's kDateTextSize-byte buffer; status 0
// when valid, else reported in the diagnostics and a message box.
OVT_API void CHECK_DATE_STRING(const char* text, int32_t& status);

// op 1: the house's date (today when it has none) into the caller's
// kHouseDateTextSize-byte buffer, NUL-terminated after its 10 characters;
// any other op: checks the buffer's date and, when valid, makes it the
// house's date.
OVT_API void EDATESTR(const int32_t& op, int32_t& status, char* text);
